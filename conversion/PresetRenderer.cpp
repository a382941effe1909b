/*
 * Turns a template and voice data into one XML document by either of two routes. The planned route
 * walks a RenderPlan twice through the same templates, first into a SizeCounter and then into a
 * BufferWriter, with TableSource or RecordSource supplying voice values. The plain route joins the
 * template's lines, swaps in values from lookUpValue, then stamps the metadata and compares ids.
 * renderPlanned returns false for an unusable plan before touching its outputs, and the caller
 * then takes the plain route over the plan's source. Both routes must give the same bytes, so a
 * change in the output format belongs in both.
 */
#include "PresetRenderer.h"

#include "ValueText.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <list>

namespace SyxToXml
{
namespace
{

// An estimate for the plain walk's first reservation. It affects how often the string reallocates,
// not what it holds, since appends still grow it past this size.
constexpr size_t bytesReservedPerLine = 48;
constexpr size_t idsShownInErrors = 5;
constexpr int firstVoice = 1;

// Writes the element without a line end, because the walk puts one before each line after the
// first. The value is inserted as it stands, with no escaping. A null routings gives a
// self-closing tag, otherwise a MODULATION block follows, with the same text that putRoutings
// writes on the planned route.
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
    // Cleared before any early return, so a line without routings can't inherit the pointer of an
    // earlier one.
    routings = nullptr;

    if (!line.isParam)
        return nullptr;

    // A voice parameter never falls back to the overrides: if its voice has no value for the
    // suffix, the template line stays.
    if (!line.isVoice)
    {
        const auto found = overrides.find (line.paramId);
        return found != overrides.end() ? &found->second : nullptr;
    }

    // Checked on the 64-bit number before it is cast to an index. Voice 1 reads entry 0, while
    // voice 0 and the overflow value 1000000 leave their lines as they are.
    if (line.voice < firstVoice || line.voice > numTemplateVoices)
        return nullptr;

    const auto* voice = voices[(size_t) (line.voice - firstVoice)];

    if (voice == nullptr)
        return nullptr;

    const auto found = voice->values.find (line.suffix);

    if (found == voice->values.end())
        return nullptr;

    const auto mods = voice->mods.find (line.suffix);

    // An empty routing list counts as no routings, so the element is written self-closing and not
    // with an empty MODULATION block.
    if (mods != voice->mods.end() && !mods->second.empty())
        routings = &mods->second;

    return &found->second;
}

bool sameIdsInOrder (const Template& tmpl, const std::vector<const std::string*>& outputIds)
{
    if (outputIds.size() != tmpl.ids.size())
        return false;

    // Compares the text and not the addresses, because the walk collects ids held by the lines
    // while the template keeps its own copies in ids.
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

    // Reached when order, text or count differs. Order alone is no error: ids B, A against a
    // template of A, B pass all the checks below.
    std::set<std::string> outputSet;

    for (const auto* id : outputIds)
        outputSet.insert (*id);

    std::set<std::string> missing, extra;
    // set_difference needs both ranges sorted alike, which the two sets guarantee.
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

    // With equal sets, a different count means that an id occurs more or fewer times than in the
    // template: A, B, B against A, B has no missing or extra id, yet gives 2 -> 3.
    if (outputIds.size() != tmpl.ids.size())
    {
        error = "internal: parameter count changed (" + std::to_string (tmpl.ids.size()) + " -> " +
                std::to_string (outputIds.size()) + ")";
        return false;
    }

    return true;
}

// The planned walk. It runs twice over the same input: once counting the bytes
// of the document, once writing them into a buffer of exactly that size, so
// nothing is appended piece by piece and nothing grows.

/** The decimal text of a routing's number. */
struct NumberText
{
    // The initialiser of size also writes the digits: to_chars returns the end of the text, and
    // its distance from the start is the length. For -12 that is 3, with no terminating zero.
    explicit NumberText (int value) noexcept
        : size ((size_t) (std::to_chars (digits, digits + sizeof (digits), value).ptr - digits))
    {
    }

    // The view points into this object, so it must be used before the object goes.
    std::string_view text() const noexcept { return { digits, size }; }

    // Must stay declared before size, whose initialiser fills it, since members are initialised in
    // order of declaration.
    char digits[maxNumberTextBytes];
    size_t size;
};

/** Counts what a writer would write. */
class SizeCounter
{
public:
    // These three members mirror those of BufferWriter. Each must count exactly the bytes its
    // counterpart writes, or the second pass ends short of the buffer's end or runs past it.
    void put (std::string_view text) noexcept { size += text.size(); }
    void put (char) noexcept { ++size; }
    void putNumber (int value) noexcept { size += NumberText (value).size; }

    size_t size = 0;
};

/** Writes into a buffer that the counting pass has made big enough. */
class BufferWriter
{
public:
    // There is no bounds check in this class: the writes fit because the same walk over the same
    // input was counted first.
    explicit BufferWriter (char* start) noexcept
        : pos (start)
    {
    }

    void put (std::string_view text) noexcept
    {
        std::memcpy (pos, text.data(), text.size());
        pos += text.size();
    }

    void put (char c) noexcept { *pos++ = c; }

    // The temporary NumberText lives until the end of the full expression, so its view is still
    // valid while put copies from it.
    void putNumber (int value) noexcept { put (NumberText (value).text()); }

    char* pos;
};

// The two overloads let putRoutings take either kind of routing, from a record or from a voice
// table. The view refers to the mapping's own string, so the mapping must outlive its use.
std::string_view amtText (const Mapping& m) noexcept
{
    return m.amt;
}

std::string_view amtText (const VoiceTable::Routing& r) noexcept
{
    return r.amtText();
}

/** Writes the routing block of a rewritten element, after its value; returns
    the number of MAPPING lines.
*/
template <typename Out, typename RoutingList>
int putRoutings (Out& out, std::string_view indent, const RoutingList& routings)
{
    // Starts with the quote that ends the value, since the caller has written the value without
    // it.
    out.put ("\">\n");
    out.put (indent);
    out.put ("  <MODULATION>");
    int count = 0;

    for (const auto& m : routings)
    {
        out.put ('\n');
        out.put (indent);
        out.put ("    <MAPPING slot=\"");
        out.putNumber (m.slot);
        out.put ("\" source=\"");
        out.putNumber (m.source);
        out.put ("\" amt=\"");
        out.put (amtText (m));
        out.put ("\" quant=\"");
        out.putNumber (m.quant);
        out.put ("\"/>");
        ++count;
    }

    out.put ('\n');
    out.put (indent);
    out.put ("  </MODULATION>\n");
    out.put (indent);
    out.put ("</PARAM>");
    return count;
}

/** The parameters of a document in order, each either rewritten or kept.

    A rewritten element without routings is closed only when the next parameter
    is known: when that one is rewritten too, the close, the text between and the
    next head are one piece of the plan. Most parameters thus take two pieces,
    their value and that bridge.
*/
template <typename Out>
class ParamWriter
{
public:
    explicit ParamWriter (Out& outToUse) noexcept
        : out (outToUse)
    {
    }

    template <typename RoutingList>
    void rewritten (const RenderPlan::Param& param, std::string_view value, const RoutingList* routings)
    {
        // The bridge belongs to the element left open, not to the new one: its closedHead already
        // contains this parameter's head, so writing param.head as well would double it.
        if (open != nullptr)
            out.put (open->closedHead);
        else
            out.put (param.head);

        out.put (value);
        open = nullptr;
        ++written;

        if (routings == nullptr)
        {
            // Keeps the address until the next call or closeOpen, so param must be an element of
            // the plan and not a temporary.
            open = &param;
            return;
        }

        mappings += putRoutings (out, param.indent, *routings);
        // An element with routings is complete here, so the text after it goes out at once and
        // open stays null. The next rewritten parameter then starts with its own head.
        out.put (param.following);
    }

    void kept (const RenderPlan::Param& param)
    {
        // An element still open must be closed first, or the kept text would land inside its value
        // attribute.
        closeOpen();
        out.put (param.kept);
    }

    void closeOpen()
    {
        if (open != nullptr)
            out.put (open->closed);

        // Makes a second call harmless: with nothing open, nothing is written.
        open = nullptr;
    }

    int written = 0, mappings = 0;

private:
    Out& out;
    const RenderPlan::Param* open = nullptr;
};

/** Voice values from voice tables: read by key, no look-up. */
class TableSource
{
public:
    explicit TableSource (const VoiceTableRefs& voicesToUse) noexcept
        : voices (voicesToUse)
    {
    }

    template <typename Out>
    bool write (ParamWriter<Out>& writer, const RenderPlan::Param& param) const
    {
        const auto* voice = voices[param.voice];

        // The order matters: a null voice and a missing key are ruled out before has is asked.
        // False makes the caller keep the template's text.
        if (voice == nullptr || param.key == noVoiceKey || !voice->has (param.key))
            return false;

        const auto routings = voice->routings (param.key);
        // The local routings may be passed by address because rewritten uses them up before it
        // returns and stores no pointer to them.
        writer.rewritten (param, voice->value (param.key), routings.empty() ? nullptr : &routings);
        return true;
    }

private:
    // Held by reference, so the caller's table refs must outlive this source.
    const VoiceTableRefs& voices;
};

/** Voice values from keyed records: each distinct record is looked up once per
    render, by the template's suffixes, not once per voice line.
*/
class RecordSource
{
public:
    RecordSource (const VoiceRefs& voices, const RenderPlan& plan)
    {
        // Voices that share a record get the same slot table. If entries 0 to 3 point to one
        // record, the first resolves it and the other three find it by address.
        for (size_t v = 0; v < voices.size(); ++v)
            slotsOfVoice[v] = voices[v] != nullptr ? &resolve (*voices[v], plan) : nullptr;
    }

    template <typename Out>
    bool write (ParamWriter<Out>& writer, const RenderPlan::Param& param) const
    {
        const auto* slots = slotsOfVoice[param.voice];

        // The value decides: a suffix with routings but no value is treated as absent, as in
        // lookUpValue.
        if (slots == nullptr || (*slots)[param.suffix].value == nullptr)
            return false;

        const auto& slot = (*slots)[param.suffix];
        writer.rewritten (param, *slot.value, slot.routings);
        return true;
    }

private:
    struct Slot
    {
        // Both pointers refer to strings and lists inside the VoiceData, which must therefore stay
        // unchanged for as long as the source is used.
        const std::string* value = nullptr;
        const std::vector<Mapping>* routings = nullptr;
    };

    const std::vector<Slot>& resolve (const VoiceData& voice, const RenderPlan& plan)
    {
        for (const auto& [record, slots] : resolved)
            if (record == &voice)
                return slots;

        // One slot for each suffix of the plan, all null at first. A suffix of the record that the
        // plan doesn't know gets index -1 below and is passed over.
        resolved.push_back ({ &voice, std::vector<Slot> (plan.suffixes().size()) });
        auto& slots = resolved.back().second;

        for (const auto& [suffix, value] : voice.values)
            if (const auto index = plan.findSuffix (suffix); index >= 0)
                slots[(size_t) index].value = &value;

        for (const auto& [suffix, routings] : voice.mods)
            if (const auto index = plan.findSuffix (suffix); index >= 0 && !routings.empty())
                slots[(size_t) index].routings = &routings;

        return slots;
    }

    // At most twelve records; a list keeps the slots where they were put.
    std::list<std::pair<const VoiceData*, std::vector<Slot>>> resolved;
    // Points into the vectors in resolved. List nodes don't move when another is added, so earlier
    // entries stay valid while later voices are resolved.
    std::array<const std::vector<Slot>*, numTemplateVoices> slotsOfVoice {};
};

template <typename Out>
void putPrefix (Out& out, const RenderPlan& plan, std::string_view quotedName, std::string_view quotedNotes)
{
    using Value = RenderPlan::MetadataPiece::Value;
    out.put (plan.beforeMetadata());

    // Each piece is its literal text followed by at most one value. The name and notes arrive
    // already quoted and escaped, so they are copied as they are.
    for (const auto& piece : plan.metadataPieces())
    {
        out.put (piece.literal);

        switch (piece.value)
        {
            case Value::name:
                out.put (quotedName);
                break;
            case Value::collection:
                out.put (sysexCollection);
                break;
            case Value::notes:
                out.put (quotedNotes);
                break;
            case Value::none:
                break;
        }
    }

    out.put (plan.afterMetadata());
}

/** The override of each other parameter of the plan, or null: one look-up per
    override instead of one per parameter line and pass.
*/
std::vector<const std::string*> resolveOverrides (const RenderPlan& plan, const Overrides& overrides)
{
    std::vector<const std::string*> values (plan.numOtherParams());

    // Entries not reached by an override stay null, which means keep the template's text. The
    // pointers refer into overrides, so the map must not change during the render. An id that the
    // plan doesn't hold has no effect here.
    for (const auto& [id, value] : overrides)
        plan.forEachOtherWithId (id, [&values, v = &value] (uint16_t other) { values[other] = v; });

    return values;
}

template <typename Out, typename Source>
bool writeRewritten (ParamWriter<Out>& writer, const RenderPlan::Param& param, const Source& source,
                     const std::vector<const std::string*>& overrides)
{
    if (param.kind == RenderPlan::Kind::voiceParam)
        return source.write (writer, param);

    const auto* value = overrides[param.other];

    if (value == nullptr)
        return false;

    // The cast gives the template a type to deduce for RoutingList, which a bare nullptr can't.
    writer.rewritten (param, *value, static_cast<const std::vector<Mapping>*> (nullptr));
    return true;
}

struct RenderCounts
{
    int written = 0, mappings = 0;
};

template <typename Out, typename Source>
RenderCounts putDocument (Out& out, const RenderPlan& plan, const Source& source,
                          const std::vector<const std::string*>& overrides, std::string_view quotedName,
                          std::string_view quotedNotes)
{
    putPrefix (out, plan, quotedName, quotedNotes);
    ParamWriter<Out> writer (out);

    for (const auto& param : plan.params())
        if (!writeRewritten (writer, param, source, overrides))
            writer.kept (param);

    // If the last parameter was rewritten without routings it is still open here, and without this
    // call the document would lose its close and the text behind it.
    writer.closeOpen();
    return { writer.written, writer.mappings };
}

template <typename Source>
bool renderPlanned (const RenderPlan& plan, const Source& source, const Overrides& overrides,
                    const std::u32string& name, const std::u32string& notes, std::string& xml, int& written,
                    int& mappings)
{
    if (!plan.usable())
        return false;

    // Quoted once, before both passes, so that they measure and write the same bytes. The passes
    // hold views of these strings.
    const auto quotedName = quoteAttr (name);
    const auto quotedNotes = quoteAttr (notes);
    const auto otherValues = resolveOverrides (plan, overrides);

    SizeCounter counter;
    const auto counts = putDocument (counter, plan, source, otherValues, quotedName, quotedNotes);

    // One byte more for the line end that a document must finish with.
    xml.clear();
    // A document of 1000 bytes without a final line end reserves 1001, so the append below needs
    // no reallocation. Clearing first means that no old content is copied when the buffer grows.
    xml.reserve (counter.size + 1);
    xml.resize (counter.size);

    BufferWriter writer (xml.data());
    putDocument (writer, plan, source, otherValues, quotedName, quotedNotes);
    // Both passes must have produced the same number of bytes. A writer or source that answers
    // differently the second time shows up here in debug builds.
    jassert (writer.pos == xml.data() + xml.size());

    if (xml.empty() || xml.back() != '\n')
        xml += '\n';

    written = counts.written;
    mappings = counts.mappings;
    return true;
}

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
            // Tab, line feed and carriage return become character references because an XML parser
            // turns the raw characters in an attribute value into spaces.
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

    // Picks the quotes after escaping. Text with a double quote alone is put in apostrophes and
    // text with an apostrophe alone in double quotes. With both, double quotes are used and the
    // inner ones become &quot;.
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

    // The offset skips the name, the equals sign and the opening quote. In <a x="12"/> with
    // attribute x, start is 3, the search begins at 6 and finds the closing quote at 8, so the six
    // characters x="12" are replaced.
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
        // Members come in the set's sorted order, and those past the limit are dropped without a
        // mark. A limit of 0 gives [].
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
    MetadataSpan span;

    if (!findMetadataElement (xml, span))
    {
        error = "internal: could not find <metadata> element in doz2ede_template.xml template";
        return false;
    }

    // Every attribute is located in the element as it stands before any value is
    // substituted: a name that itself reads like `collection="...` must not move
    // where the next replacement lands.
    const auto element = xml.substr (span.start, span.end - span.start);
    std::string patched;
    size_t pos = 0;

    for (const auto& attribute : locateMetadataAttributes (element))
    {
        // Copies the text between the previous attribute and this one. This relies on the
        // attributes coming in ascending order without overlap. One that isn't located is not
        // added.
        patched.append (element, pos, attribute.start - pos);

        switch (attribute.which)
        {
            case MetadataAttribute::Which::name:
                patched += "name=" + quoteAttr (name);
                break;
            case MetadataAttribute::Which::collection:
                patched += "collection=" + std::string (sysexCollection);
                break;
            case MetadataAttribute::Which::notes:
                patched += "notes=" + quoteAttr (notes);
                break;
        }

        pos = attribute.end;
    }

    patched.append (element, pos, std::string::npos);
    // The length replaced is that of the original element, not of the patched one, which may be
    // longer or shorter.
    xml.replace (span.start, element.size(), patched);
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

    // Metadata is stamped before the ids are compared, so when both would fail, error tells of the
    // metadata.
    if (!patchMetadata (xml, name, notes, error))
        return false;

    return checkParameterSet (tmpl, outputIds, error);
}

bool renderXml (const RenderPlan& plan, const VoiceRefs& voices, const Overrides& overrides, const std::u32string& name,
                const std::u32string& notes, std::string& xml, int& written, int& mappings, std::string& error)
{
    if (renderPlanned (plan, RecordSource (voices, plan), overrides, name, notes, xml, written, mappings))
        return true;

    // The plain walk resets xml and both counts itself, so nothing needs to be undone before
    // falling back to it.
    return renderXml (plan.source(), voices, overrides, name, notes, xml, written, mappings, error);
}

bool renderXml (const VoiceRefs& voices, const Overrides& overrides, const std::u32string& name,
                const std::u32string& notes, std::string& xml, int& written, int& mappings, std::string& error)
{
    return renderXml (RenderPlan::forEmbeddedTemplate(), voices, overrides, name, notes, xml, written, mappings, error);
}

bool renderXml (const RenderPlan& plan, const VoiceTableRefs& voices, const Overrides& overrides,
                const std::u32string& name, const std::u32string& notes, std::string& xml, int& written, int& mappings,
                std::string& error)
{
    if (renderPlanned (plan, TableSource (voices), overrides, name, notes, xml, written, mappings))
        return true;

    std::array<VoiceData, numTemplateVoices> records;
    VoiceRefs refs {};

    for (size_t v = 0; v < voices.size(); ++v)
    {
        // Each distinct table is converted once. If voices 0 and 3 share a table, the search for 3
        // stops at 0 and refs[3] takes the same record. A null table leaves its ref null, so its
        // lines are copied.
        const auto earlier = std::find (voices.begin(), voices.begin() + (std::ptrdiff_t) v, voices[v]);

        if (earlier != voices.begin() + (std::ptrdiff_t) v)
        {
            refs[v] = refs[(size_t) (earlier - voices.begin())];
        }
        else if (voices[v] != nullptr)
        {
            records[v] = voices[v]->toVoiceData();
            refs[v] = &records[v];
        }
    }

    return renderXml (plan.source(), refs, overrides, name, notes, xml, written, mappings, error);
}

bool renderXml (const VoiceTableRefs& voices, const Overrides& overrides, const std::u32string& name,
                const std::u32string& notes, std::string& xml, int& written, int& mappings, std::string& error)
{
    return renderXml (RenderPlan::forEmbeddedTemplate(), voices, overrides, name, notes, xml, written, mappings, error);
}

} // namespace SyxToXml
