/*
 * Checks that a collection file survives being written and read back, and that bytes which are not
 * such a file come back as a failed result with a precise message. Valid input is a
 * juce::ValueTree turned into bytes and then compressed, the two layers the reader has to undo.
 * Broken input is made either by harming the compressed stream or by compressing tree bytes built
 * by hand, so that the fault lies behind an intact stream. A last group of tests covers nesting
 * depth, seeded random damage and a file that does not exist.
 */
#include <import/CollectionReader.h>
#include <support/JucePrinters.h>
#include <support/SysexFixtures.h>
#include <support/ZlibFixtures.h>

#include <gtest/gtest.h>

#include <random>

using fixtures::Bytes;
using fixtures::bytesOf;
using fixtures::compressed;

namespace
{

// Gives the tree bytes before compression, so a test can damage or extend them and still wrap them
// in a valid stream afterwards.
Bytes serialised (const juce::ValueTree& tree)
{
    juce::MemoryOutputStream out;
    tree.writeToStream (out);
    return bytesOf (out.getMemoryBlock());
}

CollectionReader::Result read (const Bytes& bytes)
{
    return CollectionReader::readData (bytes.data(), bytes.size());
}

/** A collection holding every kind of value the framework's tree format can carry. */
juce::ValueTree richCollection()
{
    juce::ValueTree collection ("QUORRIN_COLLECTION");
    collection.setProperty ("name", juce::String (juce::CharPointer_UTF8 ("S\xc3\xa4tze")), nullptr);
    collection.setProperty ("instrument", "Pellidor", nullptr);

    juce::ValueTree patch ("patch");
    juce::ValueTree metadata ("metadata");
    metadata.setProperty ("int", 42, nullptr);
    // The cast binds before the shift, so the shift is done in 64 bits; the result does not fit in
    // an int and has to be kept as a 64-bit value.
    metadata.setProperty ("int64", (juce::int64) 1 << 40, nullptr);
    metadata.setProperty ("double", 0.5, nullptr);
    metadata.setProperty ("yes", true, nullptr);
    metadata.setProperty ("no", false, nullptr);
    metadata.setProperty ("empty", "", nullptr);
    metadata.setProperty ("binary", juce::var (juce::MemoryBlock ("\x01\x02\x03", 3)), nullptr);
    metadata.setProperty ("array", juce::Array<juce::var> { 1, "two", juce::Array<juce::var> { 3.0 } }, nullptr);
    patch.appendChild (metadata, nullptr);
    collection.appendChild (patch, nullptr);
    // The second patch has no properties and no children, which covers a child whose two counts
    // are both zero.
    collection.appendChild (juce::ValueTree ("patch"), nullptr);
    return collection;
}

/** Tree bytes put together by hand: strings end in a zero, counts are compressed ints. */
struct TreeBytes
{
    Bytes bytes;

    TreeBytes& text (const std::string& s)
    {
        bytes.insert (bytes.end(), s.begin(), s.end());
        bytes.push_back (0);
        return *this;
    }

    // Writes a length byte of 4 and then the number, lowest byte first: count (1) gives 4, 1, 0,
    // 0, 0. The width is fixed, so a case can claim a count far larger than the data behind it.
    TreeBytes& count (uint32_t n)
    {
        bytes.push_back (4);

        for (int i = 0; i < 4; ++i)
            bytes.push_back ((uint8_t) (n >> (8 * i)));

        return *this;
    }

    // Adds bytes as they are, for value types, malformed counts or a whole tree that text and
    // count would not produce.
    TreeBytes& raw (const Bytes& b)
    {
        bytes.insert (bytes.end(), b.begin(), b.end());
        return *this;
    }
};

// Each level holds no properties and one child, and a patch without children ends the chain: a
// depth of 2 gives a collection in a collection around one patch.
Bytes deeplyNested (int depth)
{
    TreeBytes t;

    for (int i = 0; i < depth; ++i)
        t.text ("QUORRIN_COLLECTION").count (0).count (1);

    return t.text ("patch").count (0).count (0).bytes;
}

} // namespace

TEST (CollectionReader, ReadsEveryKindOfValueBack)
{
    const auto collection = richCollection();
    const auto result = read (compressed (serialised (collection)));

    ASSERT_TRUE (result.ok) << result.error;
    EXPECT_TRUE (result.tree.isEquivalentTo (collection));
}

TEST (CollectionReader, RefusesWhatIsNotACollectionWithAReason)
{
    const auto whole = compressed (serialised (richCollection()));
    auto lastByteFlipped = whole;
    // The stream ends in its check value, so inverting the last byte leaves the compressed data
    // intact and makes just the check fail.
    lastByteFlipped.at (lastByteFlipped.size() - 1) ^= 0xff;
    auto withTrailingByte = whole;
    withTrailingByte.push_back (0);

    const std::string notZlib = "not a collection file (no zlib stream)";
    const std::string damagedTree = "not a collection file (the tree data is damaged or incomplete)";

    // Each row gives a trace name, the input and the exact message. The order follows the layers:
    // first input that is no complete zlib stream, then intact streams whose tree is of the wrong
    // type, malformed or followed by more data. The window bits passed to compressed choose the
    // wrapper: 15 + 16 makes gzip and -15 raw deflate, and both must be turned away as not zlib.
    const std::tuple<const char*, Bytes, std::string> cases[] = {
        { "no bytes", {}, "the file is empty" },
        { "text", { 'h', 'e', 'l', 'l', 'o' }, notZlib },
        { "one byte", { 0x78 }, notZlib },
        { "gzip instead of zlib", compressed (serialised (richCollection()), 15 + 16), notZlib },
        { "raw deflate", compressed (serialised (richCollection()), -15), notZlib },
        { "cut in the middle", Bytes (whole.begin(), whole.begin() + (std::ptrdiff_t) whole.size() / 2),
          "the compressed data is truncated" },
        { "check value missing", Bytes (whole.begin(), whole.end() - 4), "the compressed data is truncated" },
        { "check value wrong", lastByteFlipped, "the compressed data is damaged" },
        { "a byte after the stream", withTrailingByte, "unexpected bytes after the compressed data" },
        { "another tree type", compressed (serialised (juce::ValueTree ("patch"))),
          "not a collection file (a tree of type \"patch\", not \"QUORRIN_COLLECTION\")" },
        { "no tree at all", compressed ({}), damagedTree },
        { "an unterminated type", compressed ({ 'Q', 'U' }), damagedTree },
        { "a tree cut short", compressed (TreeBytes().text ("QUORRIN_COLLECTION").count (1).text ("name").bytes),
          damagedTree },
        { "two thousand million children",
          compressed (TreeBytes().text ("QUORRIN_COLLECTION").count (0).count (0x7fffffff).bytes), damagedTree },
        { "a negative child count",
          compressed (TreeBytes().text ("QUORRIN_COLLECTION").count (0).raw ({ 0x81, 0x01 }).bytes), damagedTree },
        { "a value larger than the data",
          compressed (
              TreeBytes().text ("QUORRIN_COLLECTION").count (1).text ("name").count (0x7ffffff0).raw ({ 5 }).bytes),
          damagedTree },
        { "an array of two thousand million values",
          compressed (TreeBytes()
                          .text ("QUORRIN_COLLECTION")
                          .count (1)
                          .text ("a")
                          .count (6)
                          .raw ({ 7 })
                          .count (0x7fffffff)
                          .count (0)
                          .bytes),
          damagedTree },
        { "a name that is not UTF-8",
          compressed (TreeBytes().text ("QUORRIN_COLLECTION").count (1).text ("\xc3(").raw ({ 0 }).count (0).bytes),
          damagedTree },
        { "a compressed int of five bytes",
          compressed (TreeBytes().text ("QUORRIN_COLLECTION").raw ({ 5, 0, 0, 0, 0, 0 }).count (0).bytes),
          damagedTree },
        { "children nested a hundred thousand deep", compressed (deeplyNested (100000)), damagedTree },
        { "a tree followed by more data",
          compressed (TreeBytes().raw (serialised (richCollection())).raw ({ 1 }).bytes), damagedTree },
    };

    for (const auto& [what, bytes, expected] : cases)
    {
        SCOPED_TRACE (what);
        const auto result = read (bytes);
        EXPECT_FALSE (result.ok);
        EXPECT_EQ (result.error.toStdString(), expected);
        // A failed read must not hand out the part of the tree it had already built.
        EXPECT_FALSE (result.tree.isValid());
    }
}

// The counterpart of the case nested a hundred thousand deep: a depth limit in the reader has to
// let these 30 levels and their innermost patch through.
TEST (CollectionReader, NestingAsDeepAsAnyCollectionsIsRead)
{
    const auto result = read (compressed (deeplyNested (30)));
    EXPECT_TRUE (result.ok) << result.error;
}

TEST (CollectionReader, DamagedBytesNeverBreakTheReader)
{
    const auto tree = serialised (richCollection());
    const auto file = compressed (tree);
    // The fixed seed makes the 3000 rounds the same on each run, so a failure can be repeated.
    std::mt19937 random (7);

    for (int round = 0; round < 3000; ++round)
    {
        // Half the rounds damage the file, half the tree inside an intact stream.
        auto bytes = round % 2 == 0 ? file : tree;
        const auto flips = 1 + random() % 4;

        // The changes come before the cut below, because the cut may leave no bytes to index. A
        // new value can equal the old one, so a round may leave the input undamaged.
        for (size_t i = 0; i < flips; ++i)
            bytes[random() % bytes.size()] = (uint8_t) random();

        // About a third of the rounds also lose their tail; the new size is below the old one and
        // can be zero.
        if (random() % 3 == 0)
            bytes.resize (random() % bytes.size());

        // A damaged tree is compressed after the damage, so its check value matches and the bad
        // bytes get as far as the tree reading.
        const auto result = read (round % 2 == 0 ? bytes : compressed (bytes));
        // Damage may still leave a readable collection, so success is not ruled out. What must
        // hold is that the three parts of the result agree: ok comes with a valid tree and no
        // error, failure with an error and no tree.
        EXPECT_EQ (result.ok, result.tree.isValid());
        EXPECT_EQ (result.ok, result.error.isEmpty());
    }
}

TEST (CollectionReader, AMissingFileIsReported)
{
    const auto result = CollectionReader::readFile (juce::File ("/nonexistent/x.pellidorCol"));
    EXPECT_FALSE (result.ok);
    EXPECT_EQ (result.error, "file not found");
}
