#pragma once

#include "PresetTemplate.h"
#include "VoiceData.h"
#include "VoiceKeys.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace SyxToXml
{

/** Where the metadata element of a document is: from `<metadata` through its "/>". */
struct MetadataSpan
{
    size_t start = 0, end = 0;
};

/** Finds the first `<metadata` followed by white space, and the first "/>" after it.
    @returns false when either is missing.
*/
bool findMetadataElement (std::string_view text, MetadataSpan& span);

/** The attributes of a metadata element that rendering replaces, in the order they
    appear in it. Each is located in the element as it stands before any value is
    substituted; of two overlapping matches the earlier one wins.
*/
struct MetadataAttribute
{
    enum class Which
    {
        name,
        collection,
        notes
    };

    Which which;
    size_t start, end; // from the attribute's name through its closing quote
};

/** The replaced attributes of a metadata element, in order, without overlaps. */
std::vector<MetadataAttribute> locateMetadataAttributes (std::string_view element);

/** The value of the collection attribute of every rendered preset, with its quotes. */
inline constexpr std::string_view sysexCollection = "\"Sysex\"";

/** A template with the renderer's work on it done once: what each parameter
    line becomes when it is rewritten, which text stays around it, where the
    metadata element sits, and the proof that no rewrite can change the
    template's parameter set.

    The renderer walks the plan instead of the template: it looks up no text keys
    for voice lines of VoiceTable input, copies the text between two parameters
    in one piece, and needs no set comparison afterwards. A plan keeps views into
    the template, which must outlive it.
*/
class RenderPlan
{
public:
    enum class Kind : uint8_t
    {
        voiceParam, ///< rewritten from the voice's value of its suffix, when there is one
        otherParam  ///< rewritten from the overrides, when they hold its id
    };

    /** A line that a rewrite may replace, with the text up to the next such line. */
    struct Param
    {
        Kind kind = Kind::otherParam;
        uint8_t voice = 0;           ///< voice lines: 0 for V1
        VoiceKey key = noVoiceKey;   ///< voice lines: the decoders' key of the suffix
        uint16_t suffix = 0;         ///< voice lines: index into suffixes()
        uint16_t other = 0;          ///< other lines: index among the other lines
        std::string_view head;       ///< indent + `<PARAM id="` + id + `" value="`
        std::string_view indent;     ///< the white space before the element
        std::string_view kept;       ///< the line and the text after it, when it stays
        std::string_view following;  ///< the text after the lines a rewrite replaces
        std::string_view closed;     ///< `"/>` and following: the end of a rewrite without routings
        std::string_view closedHead; ///< closed and the next parameter's head, when that is rewritten too
        const std::string* paramId = nullptr;
    };

    /** The part of a rendered metadata element up to one replaced attribute value
        (or, for the last piece, up to the end of the element).
    */
    struct MetadataPiece
    {
        std::string_view literal;
        enum class Value
        {
            none,
            name,
            collection,
            notes
        } value = Value::none;
    };

    explicit RenderPlan (const Template& tmpl);
    RenderPlan (const RenderPlan&) = delete;
    RenderPlan& operator= (const RenderPlan&) = delete;

    /** False when the template is laid out so that the plan cannot stand in for
        the plain renderer (an element swallowing ids, no metadata element before
        the first parameter); the plain renderer must then run.
    */
    bool usable() const noexcept { return isUsable; }

    /** The text before the first parameter line: before the metadata element, the
        element's pieces, and the rest.
    */
    std::string_view beforeMetadata() const noexcept { return prefix.substr (0, metadata.start); }
    const std::vector<MetadataPiece>& metadataPieces() const noexcept { return pieces; }
    std::string_view afterMetadata() const noexcept { return prefix.substr (metadata.end); }

    const std::vector<Param>& params() const noexcept { return paramList; }

    /** The distinct suffixes of the voice lines, and the index of one (or -1). */
    const std::vector<std::string_view>& suffixes() const noexcept { return suffixList; }
    int findSuffix (std::string_view suffix) const;

    /** Number of other (non-voice) parameter lines, and the indices of those with an id. */
    size_t numOtherParams() const noexcept { return otherCount; }
    template <typename Visit>
    void forEachOtherWithId (std::string_view id, Visit&& visit) const
    {
        const auto [first, last] = othersById.equal_range (id);

        for (auto i = first; i != last; ++i)
            visit (i->second);
    }

    /** The template the plan was made from. */
    const Template& source() const noexcept { return tmpl; }

    /** The plan of the embedded template, built on first use (thread-safe). */
    static const RenderPlan& forEmbeddedTemplate();

private:
    /** Where a parameter's kept and following texts start in the document. */
    struct TextSpan
    {
        size_t kept, following;
    };

    TextSpan planParam (size_t line, const std::vector<size_t>& lineStarts);
    void cutTexts (const std::vector<TextSpan>& spans);
    void planSuffix (Param& param, const TemplateLine& line);
    bool planPrefix();

    const Template& tmpl;
    std::string document, headTexts, closeTexts;
    std::string_view prefix;
    MetadataSpan metadata;
    std::vector<MetadataPiece> pieces;
    std::vector<Param> paramList;
    std::vector<std::string_view> suffixList;
    std::unordered_map<std::string_view, int> suffixIndex;
    std::unordered_multimap<std::string_view, uint16_t> othersById;
    size_t otherCount = 0;
    bool isUsable = true;
};

} // namespace SyxToXml
