/*
 * Turns the bytes of a collection file into a ValueTree, or into an error text. The data passes
 * three stages in a fixed order: it is inflated into one memory block with an upper bound, walked
 * field by field without building anything, and only then handed to ValueTree::readFromData. The
 * last stage relies on the walk having accepted every byte. Reading from disk adds checks on the
 * path and the size, then joins the same route.
 */
#include "CollectionReader.h"

#include <zlib.h>

namespace CollectionReader
{
namespace
{

const juce::Identifier collectionType ("QUORRIN_COLLECTION");

// Far beyond any real collection (a preset takes some hundred kilobytes), but a
// bound for a stream that inflates without end.
constexpr size_t maxContentBytes = size_t (1) << 30;
// Also keeps the input size within zlib's 32-bit uInt, so the cast in inflateStream() loses
// nothing.
constexpr size_t maxFileBytes = size_t (1) << 30;
constexpr size_t inflateChunkBytes = 65536;
// Bounds the recursion of tree(), var() and array(), and so the stack that a crafted or damaged
// nesting can use. The root is depth 0, so depth 64 still passes and 65 fails.
constexpr int maxNesting = 64;

// The two-byte zlib header (RFC 1950): method and window, then check bits and flags.
constexpr size_t zlibHeaderBytes = 2;
constexpr uint8_t deflateMethod = 8;
constexpr uint8_t methodMask = 0x0f;
constexpr int windowShift = 4;
constexpr int largestWindow = 7; // 2^(7 + 8) bytes, zlib's largest
constexpr uint8_t presetDictionaryFlag = 0x20;
constexpr int headerCheckDivisor = 31;

// Type markers of the framework's binary var format.
enum VarMarker : uint8_t
{
    intMarker = 1,
    boolTrueMarker = 2,
    boolFalseMarker = 3,
    doubleMarker = 4,
    stringMarker = 5,
    int64Marker = 6,
    arrayMarker = 7,
    binaryMarker = 8
};

constexpr size_t maxCompressedIntBytes = 4;
constexpr uint8_t compressedIntSizeMask = 0x7f;
constexpr uint8_t negativeFlag = 0x80;

// ok stays false and the tree stays invalid, as callers of a failed read expect.
Result failed (const juce::String& error)
{
    Result result;
    result.error = error;
    return result;
}

bool hasZlibHeader (const uint8_t* bytes, size_t size) noexcept
{
    if (size < zlibHeaderBytes)
        return false;

    const auto method = bytes[0] & methodMask;
    const auto window = bytes[0] >> windowShift;
    // The two bytes read as one big-endian number must divide by 31: 0x78 0x9C gives 30876 = 31 *
    // 996, with method 8 and window 7.
    const auto check = (bytes[0] << 8) | bytes[1];
    return method == deflateMethod && window <= largestWindow && check % headerCheckDivisor == 0 &&
           (bytes[1] & presetDictionaryFlag) == 0;
}

/** Inflates a whole zlib stream; an error text when it is not one, is cut short or damaged. */
juce::String inflateStream (const uint8_t* bytes, size_t size, juce::MemoryBlock& content)
{
    if (!hasZlibHeader (bytes, size))
        return "not a collection file (no zlib stream)";

    z_stream stream {};

    if (inflateInit (&stream) != Z_OK)
        return "could not start decompressing";

    // Created only once inflateInit() has succeeded, so every return below releases zlib's state
    // exactly once.
    std::unique_ptr<z_stream, int (*) (z_stream*)> end (&stream, inflateEnd);
    stream.next_in = const_cast<Bytef*> (bytes);
    stream.avail_in = (uInt) size;

    // The block can be larger than the data while this stream lives; its destructor trims it, so
    // the caller must take the content's size only after this function returns.
    juce::MemoryOutputStream out (content, false);
    uint8_t chunk[inflateChunkBytes];

    for (;;)
    {
        stream.next_out = chunk;
        stream.avail_out = (uInt) sizeof (chunk);
        const auto status = inflate (&stream, Z_NO_FLUSH);
        out.write (chunk, sizeof (chunk) - stream.avail_out);

        // Checked after every chunk, so the output passes the limit by at most one chunk before it
        // is refused.
        if (out.getDataSize() > maxContentBytes)
            return "the compressed data expands beyond " + juce::String (maxContentBytes >> 20) + " MiB";

        if (status == Z_STREAM_END)
            return stream.avail_in == 0 ? juce::String() : juce::String ("unexpected bytes after the compressed data");

        // Input used up with room left in the chunk means the stream wanted more. If the input
        // ends just as the chunk fills, the next call makes no progress and returns Z_BUF_ERROR
        // instead.
        if (status == Z_BUF_ERROR || (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0))
            return "the compressed data is truncated";

        if (status != Z_OK)
            return "the compressed data is damaged";
    }
}

/** Walks the framework's binary tree format exactly as ValueTree::readFromStream reads
    it, building nothing, and fails on the first field that runs past the end, a negative
    count, an empty name, text that is not UTF-8 or nesting deeper than any collection's.
*/
class TreeChecker
{
public:
    TreeChecker (const uint8_t* bytes, size_t size) noexcept
        : data (bytes)
        , end (bytes + size)
    {
    }

    // Bytes left over after the root tree fail too. A checker serves one walk, since the position
    // is never reset.
    bool checkWhole() { return tree (0) && data == end; }

private:
    bool skip (size_t numBytes) noexcept
    {
        // Compares with what remains rather than advancing first, so a huge size cannot push the
        // pointer past the end.
        if ((size_t) (end - data) < numBytes)
            return false;

        data += numBytes;
        return true;
    }

    bool byte (uint8_t& value) noexcept
    {
        if (data == end)
            return false;

        value = *data++;
        return true;
    }

    // A size byte, then that many bytes of magnitude, lowest first; the size byte's top bit is the
    // sign. 02 2C 01 reads as 300, 82 2C 01 as -300, and a lone 00 as 0.
    bool compressedInt (int& value) noexcept
    {
        uint8_t sizeByte = 0;

        if (!byte (sizeByte))
            return false;

        const auto numBytes = (size_t) (sizeByte & compressedIntSizeMask);

        if (numBytes > maxCompressedIntBytes || (size_t) (end - data) < numBytes)
            return false;

        uint32_t magnitude = 0;

        for (size_t i = 0; i < numBytes; ++i)
            magnitude |= (uint32_t) data[i] << (8 * i);

        data += numBytes;

        // Keeps the casts and the negation below within int.
        if (magnitude > (uint32_t) std::numeric_limits<int>::max())
            return false;

        value = (sizeByte & negativeFlag) != 0 ? -(int) magnitude : (int) magnitude;
        return true;
    }

    bool count (int& value) noexcept { return compressedInt (value) && value >= 0; }

    /** numBytes of UTF-8 text without a zero byte. */
    bool text (size_t numBytes) noexcept
    {
        if ((size_t) (end - data) < numBytes || numBytes > (size_t) std::numeric_limits<int>::max())
            return false;

        const auto* stop = data + numBytes;

        if (std::find (data, stop, uint8_t (0)) != stop ||
            !juce::CharPointer_UTF8::isValidString (reinterpret_cast<const char*> (data), (int) numBytes))
            return false;

        data = stop;
        return true;
    }

    bool terminator() noexcept
    {
        uint8_t value = 1;
        return byte (value) && value == 0;
    }

    bool nonEmptyString() noexcept
    {
        // The zero is searched for only up to the end, so an unterminated name fails here instead
        // of being read on.
        const auto* zero = std::find (data, end, uint8_t (0));
        return zero != end && zero != data && text ((size_t) (zero - data)) && terminator();
    }

    // Type name, property count, name and value pairs, child count, children. Each property or
    // child uses up bytes, so an inflated count fails when the data runs out rather than looping
    // on.
    bool tree (int depth)
    {
        int numProperties = 0, numChildren = 0;

        if (depth > maxNesting || !nonEmptyString() || !count (numProperties))
            return false;

        for (int i = 0; i < numProperties; ++i)
            if (!nonEmptyString() || !var (depth))
                return false;

        if (!count (numChildren))
            return false;

        for (int i = 0; i < numChildren; ++i)
            if (!tree (depth + 1))
                return false;

        return true;
    }

    bool var (int depth)
    {
        int numBytes = 0;
        uint8_t marker = 0;

        if (!compressedInt (numBytes))
            return false;

        // A void value: no marker follows.
        if (numBytes <= 0)
            return true;

        if (!byte (marker))
            return false;

        // The size counts the marker as well. The string "ab" has size 4: marker, two letters and
        // a zero, so the payload is 3 and text() checks 2.
        const auto payload = (size_t) numBytes - 1;

        switch (marker)
        {
            // Numbers have a fixed width and booleans no payload; the stated size is ignored for
            // them, as the framework ignores it, so both readers stay at the same position.
            case intMarker:
                return skip (sizeof (int32_t));
            case int64Marker:
            case doubleMarker:
                return skip (sizeof (int64_t));
            case boolTrueMarker:
            case boolFalseMarker:
                return true;
            case stringMarker:
                return payload > 0 && text (payload - 1) && terminator();
            case arrayMarker:
                return array (depth);
            case binaryMarker:
            default:
                return skip (payload);
        }
    }

    // Elements go one level deeper on the same depth count as trees, so arrays within arrays meet
    // maxNesting too.
    bool array (int depth)
    {
        int numElements = 0;

        if (depth > maxNesting || !count (numElements))
            return false;

        for (int i = 0; i < numElements; ++i)
            if (!var (depth + 1))
                return false;

        return true;
    }

    const uint8_t* data;
    const uint8_t* const end;
};

} // namespace

Result readData (const void* data, size_t size)
{
    if (data == nullptr || size == 0)
        return failed ("the file is empty");

    if (size > maxFileBytes)
        return failed ("the file is too large for a collection");

    juce::MemoryBlock content;

    if (const auto error = inflateStream (static_cast<const uint8_t*> (data), size, content); error.isNotEmpty())
        return failed (error);

    // A stream that inflates to nothing also ends here, since the root needs a type name.
    if (!TreeChecker (static_cast<const uint8_t*> (content.getData()), content.getSize()).checkWhole())
        return failed ("not a collection file (the tree data is damaged or incomplete)");

    auto tree = juce::ValueTree::readFromData (content.getData(), content.getSize());

    if (!tree.hasType (collectionType))
        return failed ("not a collection file (a tree of type \"" + tree.getType().toString() + "\", not \"" +
                       collectionType.toString() + "\")");

    Result result;
    result.ok = true;
    result.tree = std::move (tree);
    return result;
}

Result readFile (const juce::File& file)
{
    // Asked first because existsAsFile() is false for a folder, which would then be reported as
    // not found.
    if (file.isDirectory())
        return failed ("a folder, not a collection file");

    if (!file.existsAsFile())
        return failed ("file not found");

    // Refused before it is loaded, not after.
    if (file.getSize() > (juce::int64) maxFileBytes)
        return failed ("the file is too large for a collection");

    juce::MemoryBlock bytes;

    if (!file.loadFileAsData (bytes))
        return failed ("could not read the file");

    // Tests the size again on the bytes actually loaded, and reports an empty file.
    return readData (bytes.getData(), bytes.getSize());
}

} // namespace CollectionReader
