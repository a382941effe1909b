#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <ostream>

/** One line of progress ("reading 12/300: Bank.syx"), rewritten in place and erased
    when done; shown only when the stream is a terminal, so that pipes and files
    receive diagnostics alone.
*/
class ProgressLine
{
public:
    /** @param terminal  the stream to draw on; @param isTerminal whether it is a terminal */
    ProgressLine (std::ostream& terminal, bool isTerminal);
    ~ProgressLine();

    /** True when standard error is a terminal. */
    static bool standardErrorIsTerminal();

    /** A progress callback of the import and the collection writer that shows verb,
        position and file name.
    */
    std::function<void (int index, int count, const juce::File& file)> reporter (const juce::String& verb);

    /** Erases the line, if one is shown. */
    void clear();

private:
    void show (const juce::String& text);

    std::ostream& stream;
    const bool enabled;
    bool shown = false;

    JUCE_DECLARE_NON_COPYABLE (ProgressLine)
};
