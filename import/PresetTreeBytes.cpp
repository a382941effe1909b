#include "PresetTreeBytes.h"

#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace PresetTreeBytes
{
namespace
{

const juce::Identifier nameProperty ("name");
const juce::Identifier instrumentProperty ("instrument");
const juce::Identifier collectionAttribute ("collection");

//==============================================================================
// The plain way from a preset document to its tree: juce::XmlDocument, then
// ValueTree::fromXml. It defines the bytes of the collection, and reads the rare
// document that the direct reader below refuses.

juce::XmlElement* firstChildTagged (juce::XmlElement& parent, const juce::String& tag)
{
    for (auto* child : parent.getChildIterator())
        if (child->getTagName().equalsIgnoreCase (tag))
            return child;

    return nullptr;
}

/** The preset as a "patch" tree carrying the row's name; invalid when it cannot be made. */
juce::ValueTree presetTree (const std::string& xml, const juce::String& rowName, const juce::String& collectionName)
{
    juce::XmlDocument document (juce::String::fromUTF8 (xml.data(), (int) xml.size()));
    document.setEmptyTextElementsIgnored (true);
    const auto root = document.getDocumentElement();

    if (root == nullptr || !root->getTagName().equalsIgnoreCase ("patch"))
        return {};

    if (auto* metadata = firstChildTagged (*root, "metadata"))
    {
        metadata->setAttribute (nameProperty, rowName);
        metadata->setAttribute (collectionAttribute, collectionName);
        metadata->setAttribute (instrumentProperty, instrumentName);
    }

    return juce::ValueTree::fromXml (*root);
}

//==============================================================================
// ValueTree's binary form, as ValueTree::writeToStream and var::writeToStream write it:
//   tree      the type as a string, the number of properties, the properties,
//             the number of children, the children
//   property  the name as a string, the value as a var
//   string    the UTF-8 bytes and a zero byte
//   var       the number of bytes that follow, a marker byte, the value
// Numbers are OutputStream::writeCompressedInt's: a count of bytes, then the
// number's bytes, least significant first.

constexpr char stringVarMarker = 5;
constexpr size_t maxCompressedIntBytes = 5;

using CompressedInt = std::array<char, maxCompressedIntBytes>;

/** The bytes of a count; returns how many there are. */
size_t encodeCount (size_t count, CompressedInt& bytes)
{
    size_t num = 0;

    for (auto rest = (uint32_t) count; rest > 0; rest >>= 8)
        bytes[++num] = (char) (uint8_t) rest;

    bytes[0] = (char) num;
    return num + 1;
}

char* put (char* out, std::string_view bytes) noexcept
{
    std::memcpy (out, bytes.data(), bytes.size());
    return out + bytes.size();
}

char* putString (char* out, std::string_view text) noexcept
{
    out = put (out, text);
    *out = '\0';
    return out + 1;
}

char* putCount (char* out, size_t count) noexcept
{
    CompressedInt bytes;
    return put (out, { bytes.data(), encodeCount (count, bytes) });
}

size_t countSize (size_t count) noexcept
{
    CompressedInt bytes;
    return encodeCount (count, bytes);
}

size_t stringVarSize (std::string_view value) noexcept
{
    return countSize (value.size() + 2) + value.size() + 2;
}

char* putStringVar (char* out, std::string_view value) noexcept
{
    // The count covers the marker, the bytes and their zero byte.
    out = putCount (out, value.size() + 2);
    *out++ = stringVarMarker;
    return putString (out, value);
}

/** A framework string's UTF-8 bytes, converted as the stream writers convert it. */
std::string utf8Of (const juce::String& text)
{
    std::string bytes (text.getNumBytesAsUTF8() + 1, '\0');
    text.copyToUTF8 (bytes.data(), bytes.size());
    bytes.pop_back();
    return bytes;
}

//==============================================================================
/** A preset's tree bytes, short of the value of its metadata's name, which each
    row that uses the preset supplies.
*/

/** The value of the name property in a row's tree. */
std::string nameValue (const juce::String& rowName)
{
    const auto name = utf8Of (rowName);
    std::string value (stringVarSize (name), '\0');
    putStringVar (value.data(), name);
    return value;
}

void writeWithName (juce::OutputStream& out, const Bytes& preset, const std::string& name)
{
    const auto split = preset.takesName ? preset.nameAt : preset.bytes.size();
    out.write (preset.bytes.data(), split);

    if (preset.takesName)
        out.write (name.data(), name.size());

    out.write (preset.bytes.data() + split, preset.bytes.size() - split);
}

//==============================================================================
/** Classes of the bytes that the direct reader tells apart. */
enum ByteClass : uint8_t
{
    identifierByte = 1, ///< may be part of a tag or attribute name
    whiteSpaceByte = 2, ///< may stand between names and elements
    specialByte = 4     ///< in a value: a reference, a zero byte or a byte of a UTF-8 sequence
};

constexpr std::array<uint8_t, 256> makeByteClasses()
{
    std::array<uint8_t, 256> classes {};

    for (int c = 0; c < 256; ++c)
    {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');

        if (letterOrDigit || c == '_' || c == '-' || c == ':' || c == '.')
            classes[(size_t) c] |= identifierByte;

        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            classes[(size_t) c] |= whiteSpaceByte;

        if (c == '&' || c == 0 || c >= 0x80)
            classes[(size_t) c] |= specialByte;
    }

    return classes;
}

constexpr auto byteClasses = makeByteClasses();

bool isOfClass (char c, ByteClass byteClass) noexcept
{
    return (byteClasses[(uint8_t) c] & byteClass) != 0;
}

/** A zero byte ends the framework's strings, and so the text that XmlDocument reads. */
bool containsZero (std::string_view bytes) noexcept
{
    return bytes.find ('\0') != std::string_view::npos;
}

/** The UTF-8 sequence at the start of bytes: its length when it is well formed and
    minimal, a code point the framework's strings keep as they are; 0 otherwise.
*/
size_t validSequenceLength (std::string_view bytes) noexcept
{
    const auto byte = [&bytes] (size_t i) { return i < bytes.size() ? (uint8_t) bytes[i] : (uint8_t) 0; };
    const auto continuation = [&byte] (size_t i) { return (byte (i) & 0xc0) == 0x80; };
    const auto lead = byte (0);

    if (lead >= 0xc2 && lead <= 0xdf)
        return continuation (1) ? 2 : 0;

    if (lead >= 0xe0 && lead <= 0xef)
    {
        const auto second = byte (1);
        const bool inRange = (lead != 0xe0 || second >= 0xa0) && (lead != 0xed || second < 0xa0);
        return inRange && continuation (1) && continuation (2) ? 3 : 0;
    }

    if (lead >= 0xf0 && lead <= 0xf4)
    {
        const auto second = byte (1);
        const bool inRange = (lead != 0xf0 || second >= 0x90) && (lead != 0xf4 || second < 0x90);
        return inRange && continuation (1) && continuation (2) && continuation (3) ? 4 : 0;
    }

    return 0;
}

/** A reference the reader replaces, with its character. */
struct Reference
{
    std::string_view text;
    char character;
};

// The named entities as quoteAttr writes them, and its character references.
constexpr Reference references[] = { { "&amp;", '&' },   { "&lt;", '<' },  { "&gt;", '>' },   { "&quot;", '"' },
                                     { "&apos;", '\'' }, { "&#9;", '\t' }, { "&#10;", '\n' }, { "&#13;", '\r' } };

const Reference* referenceAt (std::string_view rest) noexcept
{
    for (const auto& reference : references)
        if (rest.substr (0, reference.text.size()) == reference.text)
            return &reference;

    return nullptr;
}

/** The length of the reference or UTF-8 sequence at the start of a value's rest;
    0 for anything else (a zero byte, an unknown reference, invalid UTF-8).
*/
size_t specialLength (std::string_view rest) noexcept
{
    if (rest.front() == '&')
    {
        const auto* reference = referenceAt (rest);
        return reference != nullptr ? reference->text.size() : 0;
    }

    return rest.front() == '\0' ? 0 : validSequenceLength (rest);
}

/** ValueTree::fromXml makes an attribute with this prefix a binary property without it. */
constexpr std::string_view binaryPrefix = "base64:";

/** Tag names are ASCII here: the framework's comparison ignoring case, as the plain way's. */
bool isNamedIgnoringCase (std::string_view tag, const char* name)
{
    return juce::String (tag.data(), tag.size()).equalsIgnoreCase (name);
}

/** Reads a preset document as juce::XmlDocument reads it and writes the bytes of
    the tree that ValueTree::fromXml makes of it, with the metadata set as
    presetTree() sets it, without building either.

    It reads what the renderer writes: an XML declaration, elements, attributes in
    either quotes, white space between elements, the references of quoteAttr, UTF-8
    text. It refuses all that XmlDocument might read otherwise (comments, DOCTYPE,
    CDATA, text content, other references, names outside ASCII, "base64:"
    attributes, invalid UTF-8, zero bytes), so that a document it reads gives
    exactly the plain way's bytes.
*/
class DirectReader
{
public:
    DirectReader (std::string_view documentText, std::string_view collectionNameUtf8, Bytes& output)
        : cursor (documentText.data())
        , end (documentText.data() + documentText.size())
        , collectionName (collectionNameUtf8)
        , out (output)
    {
        // A tree's bytes take a little less room than its document's text.
        out.bytes.clear();
        out.bytes.reserve (documentText.size());
    }

    /** False when the document is not of the form described above. */
    bool read() { return skipProlog() && readElement (0); }

private:
    enum class ValueForm : uint8_t
    {
        text,   ///< the value as it stands in the document
        escaped ///< holding references, until they are replaced
    };

    struct Attribute
    {
        std::string_view name, value;
        ValueForm form = ValueForm::text;
        bool isRowName = false; ///< the value is left for the row
    };

    // patch, parameter_data, PARAM, MODULATION, MAPPING; deeper documents take the plain way.
    static constexpr size_t maxDepth = 8;

    char peek (size_t ahead = 0) const noexcept { return (size_t) (end - cursor) > ahead ? cursor[ahead] : '\0'; }

    void skipWhiteSpace() noexcept
    {
        while (cursor != end && isOfClass (*cursor, whiteSpaceByte))
            ++cursor;
    }

    bool skipProlog();
    bool readElement (size_t depth);
    bool readName (std::string_view& name) noexcept;
    bool readAttributes (std::vector<Attribute>& attributes, bool& hasChildren);
    bool readAttribute (std::vector<Attribute>& attributes);
    bool readValue (Attribute& attribute) noexcept;
    bool readChildren (size_t depth);
    void setMetadata (std::vector<Attribute>& attributes) const;
    void replaceReferences (std::vector<Attribute>& attributes);
    void writeElement (std::string_view tag, const std::vector<Attribute>& attributes, bool hasChildren);
    void insertCount (size_t at, size_t count);

    const char* cursor;
    const char* const end;
    std::string_view collectionName;
    Bytes& out;
    bool metadataFound = false;
    std::array<std::vector<Attribute>, maxDepth> attributesByDepth;
    std::string replaced;
};

bool DirectReader::skipProlog()
{
    // The XML declaration, and any other processing instruction, is skipped as
    // XmlDocument skips it; its text is checked only for what could end it early.
    for (;;)
    {
        skipWhiteSpace();

        if (peek() != '<' || peek (1) != '?')
            return peek() == '<';

        const std::string_view rest (cursor + 2, (size_t) (end - cursor - 2));
        const auto close = rest.find ("?>");

        if (close == std::string_view::npos || containsZero (rest.substr (0, close)))
            return false;

        cursor += 2 + close + 2;
    }
}

bool DirectReader::readName (std::string_view& name) noexcept
{
    const auto* start = cursor;

    while (cursor != end && isOfClass (*cursor, identifierByte))
        ++cursor;

    name = std::string_view (start, (size_t) (cursor - start));
    return !name.empty();
}

bool DirectReader::readElement (size_t depth)
{
    if (depth >= maxDepth)
        return false;

    ++cursor; // the '<'
    std::string_view tag;
    auto& attributes = attributesByDepth[depth];
    attributes.clear();
    bool hasChildren = false;

    if (!readName (tag) || !readAttributes (attributes, hasChildren))
        return false;

    // A root of another name gives no preset; the plain way says so.
    if (depth == 0 && !isNamedIgnoringCase (tag, "patch"))
        return false;

    if (depth == 1 && !metadataFound && isNamedIgnoringCase (tag, "metadata"))
    {
        metadataFound = true;
        setMetadata (attributes);
    }

    replaceReferences (attributes);
    writeElement (tag, attributes, hasChildren);
    return !hasChildren || readChildren (depth + 1);
}

bool DirectReader::readAttributes (std::vector<Attribute>& attributes, bool& hasChildren)
{
    for (;;)
    {
        skipWhiteSpace();

        if (peek() == '/' && peek (1) == '>')
        {
            cursor += 2;
            return true;
        }

        if (peek() == '>')
        {
            ++cursor;
            hasChildren = true;
            return true;
        }

        if (!readAttribute (attributes))
            return false;
    }
}

bool DirectReader::readAttribute (std::vector<Attribute>& attributes)
{
    Attribute attribute;

    if (!readName (attribute.name) || attribute.name.substr (0, binaryPrefix.size()) == binaryPrefix)
        return false;

    skipWhiteSpace();

    if (peek() != '=')
        return false;

    ++cursor;
    skipWhiteSpace();

    if (!readValue (attribute))
        return false;

    attributes.push_back (attribute);
    return true;
}

bool DirectReader::readValue (Attribute& attribute) noexcept
{
    const auto quote = peek();

    if (quote != '"' && quote != '\'')
        return false;

    const auto* start = cursor + 1;
    const auto* close = static_cast<const char*> (std::memchr (start, quote, (size_t) (end - start)));

    if (close == nullptr)
        return false;

    cursor = close + 1;
    attribute.value = std::string_view (start, (size_t) (close - start));

    for (size_t i = 0; i < attribute.value.size();)
    {
        if (!isOfClass (attribute.value[i], specialByte))
        {
            ++i;
            continue;
        }

        const auto length = specialLength (attribute.value.substr (i));

        if (length == 0)
            return false;

        if (attribute.value[i] == '&')
            attribute.form = ValueForm::escaped;

        i += length;
    }

    return true;
}

bool DirectReader::readChildren (size_t depth)
{
    const auto countAt = out.bytes.size();
    size_t count = 0;

    for (;;)
    {
        skipWhiteSpace();

        // Text, comments, CDATA and instructions among the children: the plain way reads them.
        if (peek() != '<' || peek (1) == '!' || peek (1) == '?')
            return false;

        if (peek (1) == '/')
        {
            // XmlDocument takes any closing tag for the element's own.
            const auto* close = static_cast<const char*> (std::memchr (cursor, '>', (size_t) (end - cursor)));

            if (close == nullptr || containsZero (std::string_view (cursor, (size_t) (close - cursor))))
                return false;

            cursor = close + 1;
            insertCount (countAt, count);
            return true;
        }

        if (!readElement (depth))
            return false;

        ++count;
    }
}

void DirectReader::setMetadata (std::vector<Attribute>& attributes) const
{
    // As XmlElement::setAttribute: the first attribute of the name takes the value
    // where it stands; without one the attribute is added at the end.
    const auto set = [&attributes] (std::string_view name, std::string_view value, bool isRowName)
    {
        for (auto& attribute : attributes)
        {
            if (attribute.name == name)
            {
                attribute = { name, value, ValueForm::text, isRowName };
                return;
            }
        }

        attributes.push_back ({ name, value, ValueForm::text, isRowName });
    };

    set ("name", {}, true);
    set ("collection", collectionName, false);
    set ("instrument", instrumentName, false);
}

void DirectReader::replaceReferences (std::vector<Attribute>& attributes)
{
    size_t escapedBytes = 0;

    for (const auto& attribute : attributes)
        if (attribute.form == ValueForm::escaped)
            escapedBytes += attribute.value.size();

    if (escapedBytes == 0)
        return;

    // A value with its references replaced is shorter than its text, so the room
    // reserved holds all of them and the views into it stay valid.
    replaced.clear();
    replaced.reserve (escapedBytes);

    for (auto& attribute : attributes)
    {
        if (attribute.form != ValueForm::escaped)
            continue;

        const auto start = replaced.size();

        for (size_t i = 0; i < attribute.value.size();)
        {
            const auto* reference = attribute.value[i] == '&' ? referenceAt (attribute.value.substr (i)) : nullptr;
            replaced.push_back (reference != nullptr ? reference->character : attribute.value[i]);
            i += reference != nullptr ? reference->text.size() : 1;
        }

        attribute.value = std::string_view (replaced).substr (start);
        attribute.form = ValueForm::text;
    }
}

void DirectReader::writeElement (std::string_view tag, const std::vector<Attribute>& attributes, bool hasChildren)
{
    // The element's size first, so that its bytes are written in one piece.
    auto size = tag.size() + 1 + countSize (attributes.size()) + (hasChildren ? 0 : countSize (0));

    for (const auto& attribute : attributes)
        size += attribute.name.size() + 1 + (attribute.isRowName ? 0 : stringVarSize (attribute.value));

    const auto start = out.bytes.size();
    out.bytes.resize (start + size);
    auto* p = putCount (putString (out.bytes.data() + start, tag), attributes.size());

    for (const auto& attribute : attributes)
    {
        p = putString (p, attribute.name);

        if (attribute.isRowName)
        {
            out.nameAt = (size_t) (p - out.bytes.data());
            out.takesName = true;
            continue;
        }

        p = putStringVar (p, attribute.value);
    }

    if (!hasChildren)
        putCount (p, 0);
}

void DirectReader::insertCount (size_t at, size_t count)
{
    // The count comes before the children, but is known only after them.
    CompressedInt bytes;
    const auto size = encodeCount (count, bytes);
    out.bytes.insert (at, bytes.data(), size);

    if (out.takesName && out.nameAt >= at)
        out.nameAt += size;
}

/** The preset's bytes read directly; false when the document needs the plain way. */
bool readDirectly (const std::string& xml, const std::string& collectionNameUtf8, Bytes& preset)
{
    if (DirectReader (xml, collectionNameUtf8, preset).read())
        return true;

    preset = {};
    return false;
}

} // namespace

juce::ValueTree makeTree (const std::string& xml, const juce::String& rowName, const juce::String& collectionName)
{
    return presetTree (xml, rowName, collectionName);
}

std::string toUtf8 (const juce::String& text)
{
    return utf8Of (text);
}

std::string nameValueOf (const juce::String& rowName)
{
    return nameValue (rowName);
}

void writeNamed (juce::OutputStream& out, const Bytes& preset, const std::string& name)
{
    writeWithName (out, preset, name);
}

bool readDirect (const std::string& xml, const std::string& collectionNameUtf8, Bytes& preset)
{
    return readDirectly (xml, collectionNameUtf8, preset);
}

} // namespace PresetTreeBytes
