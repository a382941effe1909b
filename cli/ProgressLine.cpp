/*
 * Draws progress by returning to the start of the line and erasing it before each new text. Both
 * clear and the destructor erase what is left, and the shown flag makes a second erase do nothing.
 * When the stream is no terminal, show returns early and nothing is written at all.
 */
#include "ProgressLine.h"

#include "TerminalText.h"

#include <unistd.h>

namespace
{
// Long enough to name the file, short enough not to wrap on a narrow terminal,
// which \r could not undo.
constexpr int maxLineCharacters = 72;
const char* const eraseLine = "\r\x1b[K";
} // namespace

ProgressLine::ProgressLine (std::ostream& terminal, bool isTerminal)
    : stream (terminal)
    , enabled (isTerminal)
{
}

ProgressLine::~ProgressLine()
{
    clear();
}

bool ProgressLine::standardErrorIsTerminal()
{
    return isatty (STDERR_FILENO) == 1;
}

// The callback captures this, so it must not be called after the ProgressLine is gone.
std::function<void (int, int, const juce::File&)> ProgressLine::reporter (const juce::String& verb)
{
    return [this, verb] (int index, int count, const juce::File& file)
    { show (verb + " " + juce::String (index + 1) + "/" + juce::String (count) + ": " + file.getFileName()); };
}

void ProgressLine::show (const juce::String& text)
{
    if (!enabled)
        return;

    // A text of 80 characters becomes its first 69 and three dots, 72 in all.
    const auto line = text.length() > maxLineCharacters ? text.substring (0, maxLineCharacters - 3) + "..." : text;
    stream << eraseLine << escapeControlCharacters (line.toStdString()) << std::flush;
    shown = true;
}

void ProgressLine::clear()
{
    if (shown)
        stream << eraseLine << std::flush;

    shown = false;
}
