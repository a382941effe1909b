#include "PresetRenderer.h"

#include "ValueText.h"

#include <algorithm>
#include <array>

namespace SyxToXml
{
namespace
{

constexpr size_t bytesReservedPerLine = 48;
constexpr size_t idsShownInErrors = 5;
constexpr int firstVoice = 1;

const std::string sysexCollection = "\"Sysex\"";

void appendParam (std::string& out, const TemplateLine& line, const std::string& value,
                  const std::vector<Mapping>* routings, int& mappings)
{
    out += line.indent;
    out += "<PARAM id=\"";
    out += line.paramId;
    out += "\" value=\"";
    out += value;

    if (routings == nullptr)
    {
        out += "\"/>";
        return;
    }

    out += "\">\n";
    out += line.indent;
    out += "  <MODULATION>";

    for (const auto& m : *routings)
    {
        out += '\n';
        out += line.indent;
        out += "    <MAPPING slot=\"";
        out += std::to_string (m.slot);
        out += "\" source=\"";
        out += std::to_string (m.source);
        out += "\" amt=\"";
        out += m.amt;
        out += "\" quant=\"";
        out += std::to_string (m.quant);
        out += "\"/>";
        ++mappings;
    }

    out += '\n';
    out += line.indent;
    out += "  </MODULATION>\n";
    out += line.indent;
    out += "</PARAM>";
}

/** The value a parameter line is rewritten with, and its routings; null when the line stays. */
const std::string* lookUpValue (const TemplateLine& line, const VoiceRefs& voices, const Overrides& overrides,
                                const std::vector<Mapping>*& routings)
{
    routings = nullptr;

    if (!line.isParam)
        return nullptr;

    if (!line.isVoice)
    {
        const auto found = overrides.find (line.paramId);
        return found != overrides.end() ? &found->second : nullptr;
    }

    if (line.voice < firstVoice || line.voice > numTemplateVoices)
        return nullptr;

    const auto* voice = voices[(size_t) (line.voice - firstVoice)];

    if (voice == nullptr)
        return nullptr;

    const auto found = voice->values.find (line.suffix);

    if (found == voice->values.end())
        return nullptr;

    const auto mods = voice->mods.find (line.suffix);

    if (mods != voice->mods.end() && !mods->second.empty())
        routings = &mods->second;

    return &found->second;
}

bool sameIdsInOrder (const Template& tmpl, const std::vector<const std::string*>& outputIds)
{
    if (outputIds.size() != tmpl.ids.size())
        return false;

    for (size_t i = 0; i < outputIds.size(); ++i)
        if (*outputIds[i] != tmpl.ids[i])
            return false;

    return true;
}

bool checkParameterSet (const Template& tmpl, const std::vector<const std::string*>& outputIds, std::string& error)
{
    // The usual case, cheaply: every template id written once, in template order.
    if (sameIdsInOrder (tmpl, outputIds))
        return true;

    std::set<std::string> outputSet;

    for (const auto* id : outputIds)
        outputSet.insert (*id);

    std::set<std::string> missing, extra;
    std::set_difference (tmpl.idSet.begin(), tmpl.idSet.end(), outputSet.begin(), outputSet.end(),
                         std::inserter (missing, missing.end()));
    std::set_difference (outputSet.begin(), outputSet.end(), tmpl.idSet.begin(), tmpl.idSet.end(),
                         std::inserter (extra, extra.end()));

    if (!missing.empty())
    {
        error = "internal: " + std::to_string (missing.size()) + " template parameter(s) missing from output, e.g. " +
                pyListRepr (missing, idsShownInErrors);
        return false;
    }

    if (!extra.empty())
    {
        error = "internal: " + std::to_string (extra.size()) + " parameter(s) in output not in template, e.g. " +
                pyListRepr (extra, idsShownInErrors);
        return false;
    }

    if (outputIds.size() != tmpl.ids.size())
    {
        error = "internal: parameter count changed (" + std::to_string (tmpl.ids.size()) + " -> " +
                std::to_string (outputIds.size()) + ")";
        return false;
    }

    return true;
}

struct AttributeSpan
{
    size_t start = 0, end = 0; // from the attribute's name through its closing quote
    std::string replacement;
};

} // namespace

std::string quoteAttr (const std::u32string& text)
{
    std::string escaped;

    for (auto cp : text)
    {
        switch (cp)
        {
            case U'&':
                escaped += "&amp;";
                break;
            case U'<':
                escaped += "&lt;";
                break;
            case U'>':
                escaped += "&gt;";
                break;
            case U'\t':
                escaped += "&#9;";
                break;
            case U'\n':
                escaped += "&#10;";
                break;
            case U'\r':
                escaped += "&#13;";
                break;
            default:
                appendUtf8 (escaped, cp);
                break;
        }
    }

    const auto hasQuote = escaped.find ('"') != std::string::npos;
    const auto hasApostrophe = escaped.find ('\'') != std::string::npos;

    if (hasQuote && hasApostrophe)
    {
        std::string quoted = "\"";

        for (auto c : escaped)
            quoted += c == '"' ? std::string ("&quot;") : std::string (1, c);

        return quoted + "\"";
    }

    if (hasQuote)
        return "'" + escaped + "'";

    return "\"" + escaped + "\"";
}

void replaceFirstAttribute (std::string& element, const std::string& attribute, const std::string& quotedValue)
{
    const auto start = element.find (attribute + "=\"");

    if (start == std::string::npos)
        return;

    const auto quote = element.find ('"', start + attribute.size() + 2);

    if (quote == std::string::npos)
        return;

    element.replace (start, quote + 1 - start, attribute + "=" + quotedValue);
}

std::string pyListRepr (const std::set<std::string>& set, size_t limit)
{
    std::string text = "[";
    size_t count = 0;

    for (const auto& member : set)
    {
        if (count == limit)
            break;

        if (count++ > 0)
            text += ", ";

        text += "'" + member + "'";
    }

    return text + "]";
}

bool patchMetadata (std::string& xml, const std::u32string& name, const std::u32string& notes, std::string& error)
{
    size_t start = 0;

    for (start = xml.find ("<metadata"); start != std::string::npos; start = xml.find ("<metadata", start + 1))
        if (start + 9 < xml.size() && isTemplateSpace ((unsigned char) xml[start + 9]))
            break;

    const auto close = start == std::string::npos ? std::string::npos : xml.find ("/>", start);

    if (close == std::string::npos)
    {
        error = "internal: could not find <metadata> element in doz2ede_template.xml template";
        return false;
    }

    // Every attribute is located in the element as it stands before any value is
    // substituted: a name that itself reads like `collection="...` must not move
    // where the next replacement lands.
    const auto element = xml.substr (start, close + 2 - start);
    std::vector<AttributeSpan> spans;

    for (auto [attribute, value] : { std::pair<std::string, std::string> { "name", quoteAttr (name) },
                                     { "collection", sysexCollection },
                                     { "notes", quoteAttr (notes) } })
    {
        const auto at = element.find (attribute + "=\"");
        const auto quote = at == std::string::npos ? at : element.find ('"', at + attribute.size() + 2);

        if (quote != std::string::npos)
            spans.push_back ({ at, quote + 1, attribute + "=" + value });
    }

    std::sort (spans.begin(), spans.end(), [] (const auto& a, const auto& b) { return a.start < b.start; });

    std::string patched;
    size_t pos = 0;

    for (const auto& span : spans)
    {
        if (span.start < pos)
            continue; // overlapping matches: the earlier one wins

        patched.append (element, pos, span.start - pos);
        patched += span.replacement;
        pos = span.end;
    }

    patched.append (element, pos, std::string::npos);
    xml.replace (start, element.size(), patched);
    return true;
}

bool renderXml (const Template& tmpl, const VoiceRefs& voices, const Overrides& overrides, const std::u32string& name,
                const std::u32string& notes, std::string& xml, int& written, int& mappings, std::string& error)
{
    xml.clear();
    xml.reserve (bytesReservedPerLine * tmpl.lines.size());
    written = 0;
    mappings = 0;

    std::vector<const std::string*> outputIds;
    outputIds.reserve (tmpl.ids.size());

    const auto& lines = tmpl.lines;

    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (i > 0)
            xml += '\n';

        const auto& line = lines[i];
        const std::vector<Mapping>* routings = nullptr;

        if (const auto* value = lookUpValue (line, voices, overrides, routings))
        {
            // The template's own routing block and closing line are replaced too.
            if (!line.selfClosing)
                while (i + 1 < lines.size() && !lines[++i].isClose)
                {
                }

            appendParam (xml, line, *value, routings, mappings);
            outputIds.push_back (&line.paramId);
            ++written;
            continue;
        }

        xml += line.text;

        if (line.hasId)
            outputIds.push_back (&line.id);
    }

    if (xml.empty() || xml.back() != '\n')
        xml += '\n';

    if (!patchMetadata (xml, name, notes, error))
        return false;

    return checkParameterSet (tmpl, outputIds, error);
}

bool renderXml (const VoiceRefs& voices, const Overrides& overrides, const std::u32string& name,
                const std::u32string& notes, std::string& xml, int& written, int& mappings, std::string& error)
{
    return renderXml (getTemplate(), voices, overrides, name, notes, xml, written, mappings, error);
}

} // namespace SyxToXml
