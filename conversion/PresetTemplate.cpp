/*
 * Splits a template document into lines and works out, once for each line, what a renderer needs
 * to rewrite it. parseTemplate cuts the text and passes each piece to makeLine, which looks for an
 * id anywhere on the line and then tests whether the whole line is a single PARAM tag. A line that
 * passes has its id split into voice number and suffix where it has that form. The ids are
 * gathered once all lines exist, both in order and as a set.
 */
#include "PresetTemplate.h"

#include <BinaryData.h>

#include <string_view>

namespace SyxToXml
{
namespace
{

constexpr std::string_view paramMarker = "<PARAM id=\"";
// Begins with the quote that ends the id, so parseParamLine matches it from that quote and not
// from the character after it.
constexpr std::string_view valueMarker = "\" value=\"";
constexpr int64_t voiceNumberOverflow = 1000000;
constexpr size_t maxVoiceDigits = 6;

bool isCloseLine (std::string_view line)
{
    size_t start = 0, end = line.size();

    while (start < end && isTemplateSpace ((unsigned char) line[start]))
        ++start;

    while (end > start && isTemplateSpace ((unsigned char) line[end - 1]))
        --end;

    return line.substr (start, end - start) == "</PARAM>";
}

/** "V" + digits + suffix: the digits are greedy but leave the suffix at least one character. */
void splitVoiceId (TemplateLine& line)
{
    const auto& id = line.paramId;

    if (id.size() < 3 || id[0] != 'V')
        return;

    size_t digits = 0;

    while (1 + digits < id.size() && id[1 + digits] >= '0' && id[1 + digits] <= '9')
        ++digits;

    // Digits up to the end would leave no suffix, so the last one is given back: V12 becomes voice
    // 1 with suffix 2, while V12Pan is voice 12 with suffix Pan.
    if (1 + digits == id.size())
        --digits;

    if (digits == 0)
        return;

    int64_t voice = 0;

    if (digits > maxVoiceDigits)
        voice = voiceNumberOverflow;
    else
        for (size_t i = 1; i <= digits; ++i)
            voice = voice * 10 + (id[i] - '0');

    line.isVoice = true;
    line.voice = voice;
    line.suffix = id.substr (1 + digits);
}

TemplateLine makeLine (std::string text)
{
    TemplateLine line;
    line.text = std::move (text);
    line.isClose = isCloseLine (line.text);
    // This search is looser than parseParamLine: a line with other text around its tag still has
    // an id that counts, though the line itself can't be rewritten.
    line.hasId = findParamId (line.text, line.id);

    if (parseParamLine (line))
        splitVoiceId (line);

    return line;
}

} // namespace

bool findParamId (const std::string& line, std::string& id)
{
    for (auto marker = line.find (paramMarker); marker != std::string::npos;
         marker = line.find (paramMarker, marker + 1))
    {
        const auto start = marker + paramMarker.size();

        if (start >= line.size())
            return false;

        const auto quote = line.find ('"', start);

        if (quote == std::string::npos)
            return false;

        // An empty id is passed over and the search goes on one character later, so a second tag
        // on the line can still supply the id.
        if (quote > start)
        {
            id = line.substr (start, quote - start);
            return true;
        }
    }

    return false;
}

bool parseParamLine (TemplateLine& line)
{
    const std::string_view text = line.text;
    size_t pos = 0;

    while (pos < text.size() && isTemplateSpace ((unsigned char) text[pos]))
        ++pos;

    const auto indentEnd = pos;

    if (text.substr (pos, paramMarker.size()) != paramMarker)
        return false;

    pos += paramMarker.size();
    const auto idEnd = text.find ('"', pos);

    // An empty id is refused here, whereas an empty value is accepted further down.
    if (idEnd == std::string_view::npos || idEnd == pos)
        return false;

    const auto idStart = pos;
    pos = idEnd;

    if (text.substr (pos, valueMarker.size()) != valueMarker)
        return false;

    pos += valueMarker.size();
    const auto valueEnd = text.find ('"', pos);

    if (valueEnd == std::string_view::npos)
        return false;

    pos = valueEnd + 1;

    while (pos < text.size() && isTemplateSpace ((unsigned char) text[pos]))
        ++pos;

    bool selfClosing = false;

    if (pos < text.size() && text[pos] == '/')
    {
        selfClosing = true;
        ++pos;
    }

    if (pos >= text.size() || text[pos] != '>')
        return false;

    ++pos;

    while (pos < text.size() && isTemplateSpace ((unsigned char) text[pos]))
        ++pos;

    if (pos != text.size())
        return false;

    // Fields are set once the whole line has matched, so a failed parse leaves them untouched. For
    // two spaces and then <PARAM id="A" value="1"/>, the indent is 2 characters, the id is at 13
    // and the value at 23.
    line.isParam = true;
    line.selfClosing = selfClosing;
    line.indent = std::string (text.substr (0, indentEnd));
    line.paramId = std::string (text.substr (idStart, idEnd - idStart));
    return true;
}

Template parseTemplate (const char* text, size_t numBytes)
{
    Template result;
    std::string current;

    const auto finishLine = [&]
    {
        result.lines.push_back (makeLine (std::move (current)));
        // A moved-from string has unspecified content, so it is emptied before the next line is
        // collected.
        current.clear();
    };

    for (size_t i = 0; i < numBytes; ++i)
    {
        const auto c = text[i];

        if (c == '\r')
        {
            // The line feed of a CR LF pair is skipped, or the pair would yield an additional
            // empty line.
            if (i + 1 < numBytes && text[i + 1] == '\n')
                ++i;

            finishLine();
        }
        else if (c == '\n')
        {
            finishLine();
        }
        else
        {
            current += c;
        }
    }

    // Runs even when nothing is left, so a text that ends in a line end gets a last empty line and
    // empty input gives one line. Joining the lines with line feeds then restores the final one.
    finishLine();

    for (const auto& line : result.lines)
    {
        if (line.hasId)
        {
            // ids keeps repeated ids and their order, while idSet holds each once.
            result.ids.push_back (line.id);
            result.idSet.insert (line.id);
        }
    }

    return result;
}

const Template& getTemplate()
{
    // A function-local static: concurrent first callers wait until it is built.
    static const Template parsed =
        parseTemplate (BinaryData::doz2ede_template_xml, (size_t) BinaryData::doz2ede_template_xmlSize);
    return parsed;
}

} // namespace SyxToXml
