#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace SyxToXml
{

/** One line of the preset template, with what the renderer needs to know of it. */
struct TemplateLine
{
    std::string text;     ///< the line without its line end
    bool isClose = false; ///< the line is "</PARAM>" apart from white space
    std::string id;       ///< the id of the first non-empty `<PARAM id="` on the line
    bool hasId = false;
    bool isParam = false; ///< the whole line is one PARAM start tag
    bool selfClosing = false;
    std::string indent; ///< white space before the tag
    std::string paramId;
    bool isVoice = false; ///< paramId is "V" + voice number + suffix
    int64_t voice = 0;    ///< 1000000 for more than six digits
    std::string suffix;
};

/** The parsed preset template. */
struct Template
{
    std::vector<TemplateLine> lines; ///< including the piece after the last line end
    std::vector<std::string> ids;    ///< every line's id, in order
    std::set<std::string> idSet;
};

/** The embedded template, parsed on the first call (thread-safe) and shared read-only. */
const Template& getTemplate();

/** Parses a template document; line ends CR LF and CR count as LF. */
Template parseTemplate (const char* text, size_t numBytes);

/** Finds the id of the first non-empty `<PARAM id="..."` on a line. */
bool findParamId (const std::string& line, std::string& id);

/** Fills isParam, selfClosing, indent and paramId when the whole line is one PARAM start tag. */
bool parseParamLine (TemplateLine& line);

/** True for ASCII white space as the template understands it (bytes 9..13 and 28..32). */
constexpr bool isTemplateSpace (unsigned char c) noexcept
{
    return (c >= 9 && c <= 13) || (c >= 28 && c <= 32);
}

} // namespace SyxToXml
