#include "RenderPlan.h"

#include <algorithm>

namespace SyxToXml
{
namespace
{

constexpr std::string_view paramMarker = "<PARAM id=\"";
constexpr std::string_view valueMarker = "\" value=\"";
constexpr std::string_view metadataOpen = "<metadata";
constexpr std::string_view elementClose = "/>";
constexpr std::string_view elementEnd = "\"/>";

struct AttributeName
{
    MetadataAttribute::Which which;
    std::string_view name;
    RenderPlan::MetadataPiece::Value value;
};

constexpr AttributeName replacedAttributes[] = {
    { MetadataAttribute::Which::name, "name", RenderPlan::MetadataPiece::Value::name },
    { MetadataAttribute::Which::collection, "collection", RenderPlan::MetadataPiece::Value::collection },
    { MetadataAttribute::Which::notes, "notes", RenderPlan::MetadataPiece::Value::notes },
};

const AttributeName& attributeName (MetadataAttribute::Which which)
{
    return *std::find_if (std::begin (replacedAttributes), std::end (replacedAttributes),
                          [which] (const auto& a) { return a.which == which; });
}

bool isRewritable (const TemplateLine& line) noexcept
{
    if (!line.isParam)
        return false;

    return !line.isVoice || (line.voice >= 1 && line.voice <= numTemplateVoices);
}

/** The line a rewrite of line index continues at: an element with children is
    replaced through its closing line, or through the end when it has none.
*/
size_t resumeAfterRewrite (const std::vector<TemplateLine>& lines, size_t index)
{
    if (lines[index].selfClosing)
        return index + 1;

    auto last = index + 1;

    while (last < lines.size() && !lines[last].isClose)
        ++last;

    return std::min (last, lines.size() - 1) + 1;
}

/** The document as the plain walk copies it: the lines joined by line ends. */
std::string joinLines (const std::vector<TemplateLine>& lines, std::vector<size_t>& starts)
{
    std::string text;

    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (i > 0)
            text += '\n';

        starts.push_back (text.size());
        text += lines[i].text;
    }

    return text;
}

} // namespace

bool findMetadataElement (std::string_view text, MetadataSpan& span)
{
    auto start = text.find (metadataOpen);

    while (start != std::string_view::npos && !(start + metadataOpen.size() < text.size() &&
                                                isTemplateSpace ((unsigned char) text[start + metadataOpen.size()])))
        start = text.find (metadataOpen, start + 1);

    if (start == std::string_view::npos)
        return false;

    const auto close = text.find (elementClose, start);

    if (close == std::string_view::npos)
        return false;

    span = { start, close + elementClose.size() };
    return true;
}

std::vector<MetadataAttribute> locateMetadataAttributes (std::string_view element)
{
    std::vector<MetadataAttribute> found;

    for (const auto& attribute : replacedAttributes)
    {
        const auto at = element.find (std::string (attribute.name) + "=\"");

        if (at == std::string_view::npos)
            continue;

        const auto quote = element.find ('"', at + attribute.name.size() + 2);

        if (quote != std::string_view::npos)
            found.push_back ({ attribute.which, at, quote + 1 });
    }

    std::sort (found.begin(), found.end(), [] (const auto& a, const auto& b) { return a.start < b.start; });

    std::vector<MetadataAttribute> kept;
    size_t pos = 0;

    for (const auto& a : found)
    {
        if (a.start < pos)
            continue;

        kept.push_back (a);
        pos = a.end;
    }

    return kept;
}

RenderPlan::RenderPlan (const Template& templateToUse)
    : tmpl (templateToUse)
{
    const auto& lines = tmpl.lines;
    std::vector<size_t> lineStarts;
    document = joinLines (lines, lineStarts);

    size_t headBytes = 0;

    for (const auto& line : lines)
        headBytes += line.indent.size() + paramMarker.size() + line.paramId.size() + valueMarker.size();

    // Views into the heads are taken as they are appended, so the text must never move.
    headTexts.reserve (headBytes);

    std::vector<TextSpan> spans;

    for (size_t i = 0; i < lines.size(); ++i)
        if (isRewritable (lines[i]))
            spans.push_back (planParam (i, lineStarts));

    cutTexts (spans);
    isUsable = isUsable && planPrefix();
}

void RenderPlan::cutTexts (const std::vector<TextSpan>& spans)
{
    // Each parameter's texts run up to the next parameter's line.
    const std::string_view text (document);

    for (size_t p = 0; p < paramList.size(); ++p)
    {
        const auto end = p + 1 < spans.size() ? spans[p + 1].kept : text.size();
        const auto following = std::min (spans[p].following, end);
        paramList[p].kept = text.substr (spans[p].kept, end - spans[p].kept);
        paramList[p].following = text.substr (following, end - following);
    }

    prefix = text.substr (0, spans.empty() ? text.size() : spans.front().kept);

    size_t closeBytes = 0;

    for (size_t p = 0; p < paramList.size(); ++p)
        closeBytes += 2 * (elementEnd.size() + paramList[p].following.size()) +
                      (p + 1 < paramList.size() ? paramList[p + 1].head.size() : 0);

    // As with the heads: the views are taken as the text grows, so it must never move.
    closeTexts.reserve (closeBytes);

    for (size_t p = 0; p < paramList.size(); ++p)
    {
        auto& param = paramList[p];
        const auto start = closeTexts.size();
        closeTexts.append (elementEnd).append (param.following);
        param.closed = std::string_view (closeTexts).substr (start);

        const auto bridgeStart = closeTexts.size();
        closeTexts.append (elementEnd).append (param.following);

        if (p + 1 < paramList.size())
            closeTexts.append (paramList[p + 1].head);

        param.closedHead = std::string_view (closeTexts).substr (bridgeStart);
    }
}

RenderPlan::TextSpan RenderPlan::planParam (size_t index, const std::vector<size_t>& lineStarts)
{
    const auto& lines = tmpl.lines;
    const auto& line = lines[index];
    const auto resume = resumeAfterRewrite (lines, index);

    // A rewrite drops the lines up to the element's close; the plan stands in
    // for the self-check only when those carry no ids and the element's own id
    // is the one the rewrite writes. Then every rendered document holds the
    // template's ids in the template's order.
    for (auto j = index + 1; j < resume; ++j)
        isUsable = isUsable && !lines[j].hasId;

    isUsable = isUsable && line.hasId && line.id == line.paramId;

    Param param;
    param.kind = line.isVoice ? Kind::voiceParam : Kind::otherParam;
    param.paramId = &line.paramId;
    param.indent = line.indent;

    const auto headStart = headTexts.size();
    headTexts.append (line.indent).append (paramMarker).append (line.paramId).append (valueMarker);
    param.head = std::string_view (headTexts).substr (headStart);

    if (line.isVoice)
    {
        planSuffix (param, line);
    }
    else
    {
        param.other = (uint16_t) otherCount++;
        othersById.emplace (line.paramId, param.other);
    }

    paramList.push_back (param);

    // Only where the texts start is known yet: they end where the next parameter starts.
    return { lineStarts[index], lineStarts[resume - 1] + lines[resume - 1].text.size() };
}

void RenderPlan::planSuffix (Param& param, const TemplateLine& line)
{
    param.voice = (uint8_t) (line.voice - 1);
    param.key = findVoiceKey (line.suffix);

    const auto known = suffixIndex.find (line.suffix);

    if (known != suffixIndex.end())
    {
        param.suffix = (uint16_t) known->second;
        return;
    }

    param.suffix = (uint16_t) suffixList.size();
    suffixIndex.emplace (line.suffix, (int) suffixList.size());
    suffixList.push_back (line.suffix);
}

bool RenderPlan::planPrefix()
{
    // The element must lie wholly in the text before the first parameter: only
    // then is it the one the plain renderer finds in its output.
    if (!findMetadataElement (prefix, metadata))
        return false;

    const auto element = prefix.substr (metadata.start, metadata.end - metadata.start);
    size_t pos = 0;

    for (const auto& attribute : locateMetadataAttributes (element))
    {
        const auto& name = attributeName (attribute.which);
        pieces.push_back ({ element.substr (pos, attribute.start + name.name.size() + 1 - pos), name.value });
        pos = attribute.end;
    }

    pieces.push_back ({ element.substr (pos), MetadataPiece::Value::none });
    return true;
}

int RenderPlan::findSuffix (std::string_view suffix) const
{
    const auto found = suffixIndex.find (suffix);
    return found != suffixIndex.end() ? found->second : -1;
}

const RenderPlan& RenderPlan::forEmbeddedTemplate()
{
    // A function-local static: concurrent first callers wait until it is built.
    static const RenderPlan plan (getTemplate());
    return plan;
}

} // namespace SyxToXml
