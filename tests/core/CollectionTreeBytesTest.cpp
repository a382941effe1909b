// The collection writer reads each rendered preset straight into the bytes of its
// tree; juce::XmlDocument, ValueTree::fromXml and ValueTree::writeToStream define
// those bytes. These tests hold the direct reading to the plain one on varied,
// seeded presets and on documents of every form the reader meets, and a whole
// written file to the plain tree compressed as the instrument reads it. When one
// fails, the seed or case in its trace reproduces the input.

#include <conversion/PresetRenderer.h>
#include <conversion/SinglePatchDecoder.h>
#include <conversion/SyxToXml.h>
#include <conversion/ValueText.h>
#include <import/CollectionExporter.h>
#include <import/SysexImport.h>
#include <support/JucePrinters.h>
#include <support/SysexFixtures.h>
#include <support/TemporaryFolder.h>

#include <gtest/gtest.h>

using namespace fixtures;

namespace
{

// What one writer returned and what it put out. The bytes are kept after a refusal too, so a test
// can check that there are none.
struct TreeBytes
{
    bool written = false;
    juce::MemoryBlock bytes;
};

using PresetTreeWriter = bool (*) (juce::OutputStream&, const std::string&, const juce::String&, const juce::String&);

// Runs either writer with the same arguments into a fresh block, so that two results differ only
// through the writer.
TreeBytes treeBytes (PresetTreeWriter write, const std::string& xml, const juce::String& rowName,
                     const juce::String& collectionName)
{
    TreeBytes result;
    juce::MemoryOutputStream out (result.bytes, false);
    result.written = write (out, xml, rowName, collectionName);
    // The stream lets its block grow beyond what has been written; flushing trims it to the real
    // length. Without this the block could be returned with spare bytes at its end, and the
    // comparisons would fail.
    out.flush();
    return result;
}

// The reference side of each comparison. The default names match those of direct, so a test that
// leaves them out still compares like with like.
TreeBytes plain (const std::string& xml, const juce::String& rowName = "Row", const juce::String& collection = "Set")
{
    return treeBytes (CollectionExporter::writePresetTree, xml, rowName, collection);
}

TreeBytes direct (const std::string& xml, const juce::String& rowName = "Row", const juce::String& collection = "Set")
{
    return treeBytes (CollectionExporter::writePresetTreeDirectly, xml, rowName, collection);
}

/** Names as users type them: empty, escaped in XML, in both quotes, with control
    characters, outside ASCII, and long enough for a longer length count.
*/
juce::String oddName (size_t index)
{
    // The index wraps around the ten names, so callers can pass sums of seeds and positions. The
    // last name has 400 characters, more than a one-byte count can hold.
    static const juce::String names[] = { "",
                                          "PAD",
                                          "a&b<c>d",
                                          "say \"hi\"",
                                          "it's",
                                          "both \" and '",
                                          "tab\there",
                                          "line\nend\r",
                                          juce::String::fromUTF8 ("Caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x8e\xb9"),
                                          juce::String::repeatedString ("long ", 80) };
    return names[index % std::size (names)];
}

uint8_t randomModel (SeededRandom& random)
{
    return random.percent (50) ? xpander : pellidor;
}

/** A dump of singles and multis of both models whose voices use its singles. */
Bytes randomBank (SeededRandom& random)
{
    // Singles come first because the multis pick their voices from the programs collected here,
    // and there is at least one single, so that list is not empty. Program numbers come from a
    // small range and can repeat. The list does not record the model, so a multi may name a
    // program that the bank holds just for the other model.
    std::vector<Bytes> messages;
    std::vector<int> programs;

    for (int i = random.between (1, 12); i > 0; --i)
    {
        programs.push_back (random.between (0, 30));
        messages.push_back (single (randomModel (random), (uint8_t) programs.back(), randomSingleData (random)));
    }

    for (int i = random.between (0, 6); i > 0; --i)
    {
        const auto model = randomModel (random);
        messages.push_back (
            multi (model, (uint8_t) random.between (0, 127), randomMultiData (model, random, programs)));
    }

    return concat (messages);
}

std::u32string oddText (SeededRandom& random)
{
    // One element is one code point here, so a random pick cannot split a character, not even the
    // last one, which lies beyond 16 bits. The set mixes plain letters with characters that XML
    // has to escape, white space, a control character and text outside ASCII.
    static const std::u32string characters = U"Az09 _-.&<>\"'\t\n\r\x01\u00e9\u4e2d\U0001F600";
    std::u32string text;

    for (int i = random.between (0, 12); i > 0; --i)
        text += characters[(size_t) random.between (0, (int) characters.size() - 1)];

    return text;
}

const char* const presetDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "\n"
    "<patch>\n"
    "  <metadata name=\"x\" author=\"A\" collection=\"User\" notes=\"\" instrument=\"P\"\n"
    "            instrument-version=\"0.0.6\"/>\n"
    "  <parameter_data>\n"
    "    <PARAM id=\"A\" value=\"1.0\"/>\n"
    "    <PARAM id=\"B\" value=\"2.0\">\n"
    "      <MODULATION>\n"
    "        <MAPPING slot=\"0\" source=\"12\" amt=\"0.0\" quant=\"0\"/>\n"
    "      </MODULATION>\n"
    "    </PARAM>\n"
    "  </parameter_data>\n"
    "</patch>\n";

/** The document above with its first `from` replaced by `to`. */
std::string edited (const std::string& from, const std::string& to)
{
    // Just the first match changes, so an edit of "<PARAM id=\"A\"" or "<metadata" touches one
    // place. If the pattern is not found, a message naming it takes the place of the document.
    std::string text = presetDocument;
    const auto at = text.find (from);
    return at == std::string::npos ? "edit does not apply: " + from : text.replace (at, from.size(), to);
}

// Puts the parameters straight under the root without metadata. With 300 of them the child count
// no longer fits in one byte; with 3 it serves as the document that has no metadata.
std::string parameters (int count)
{
    std::string text = "<patch>";

    for (int i = 0; i < count; ++i)
        text += "<PARAM id=\"P" + std::to_string (i) + "\" value=\"0.0\"/>";

    return text + "</patch>";
}

// The depth counts the root: nested (2) gives "<patch><e></e></patch>". The second loop runs
// backwards so that the root's closing tag comes last.
std::string nested (int depth)
{
    std::string text;

    for (int i = 0; i < depth; ++i)
        text += i == 0 ? "<patch>" : "<e>";

    for (int i = depth - 1; i >= 0; --i)
        text += i == 0 ? "</patch>" : "</e>";

    return text;
}

} // namespace

TEST (CollectionTreeBytes, EveryPresetTheEngineRendersIsReadDirectlyIntoThePlainBytes)
{
    // The file name goes into the rendered names, escaped and quoted as it needs.
    const juce::String fileNames[] = { "Bank.syx", "Tom & <Jerry>.syx", "Say \"Hi\".syx", "It's \"both\".syx",
                                       juce::String::fromUTF8 ("Caf\xc3\xa9.syx") };

    for (uint64_t seed = 1; seed <= 25; ++seed)
    {
        SCOPED_TRACE ("seed " + std::to_string (seed));
        SeededRandom random (seed);
        const auto bank = randomBank (random);
        // The five file names take turns by seed, so over 25 seeds each is used five times.
        const auto result = SyxToXml::convert (bank.data(), bank.size(), fileNames[seed % std::size (fileNames)]);
        ASSERT_TRUE (result.ok) << result.error;

        for (size_t i = 0; i < result.patches.size(); ++i)
        {
            SCOPED_TRACE ("preset " + std::to_string (i));
            // The two indices differ by 2 * seed + 1, which is odd, and there are ten names, so a
            // row and its collection never share a name and a mix-up of the two would show. Seed 1
            // with preset 0 gives "PAD" and "it's".
            const auto rowName = oddName (seed + i), collectionName = oddName (seed * 3 + i + 1);
            const auto expected = plain (result.patches[i].xml, rowName, collectionName);
            const auto read = direct (result.patches[i].xml, rowName, collectionName);
            // Both flags are checked before the bytes, since two writers that both refused would
            // leave equal, empty blocks.
            ASSERT_TRUE (expected.written);
            ASSERT_TRUE (read.written) << "a rendered preset was refused";
            ASSERT_TRUE (read.bytes == expected.bytes);
        }
    }
}

TEST (CollectionTreeBytes, TheKeptAttributesReadTheirReferencesAndQuotesAsXmlDocumentDoes)
{
    // The metadata's notes stay in the tree: their references must come out as the
    // characters XmlDocument makes of them.
    const auto message = single (pellidor, 3, singleData ("NOTES", 4));
    const auto decoded = SyxToXml::decodePatch (SyxToXml::ByteView (message.data(), message.size()));
    SyxToXml::VoiceRefs voices;
    // Every voice points to the one decoded patch, which therefore has to outlive the rendering
    // calls in the loop below. The voices stay the same for all seeds; what varies is the text
    // handed to the renderer.
    voices.fill (&decoded.voice);

    for (uint64_t seed = 1; seed <= 60; ++seed)
    {
        SCOPED_TRACE ("seed " + std::to_string (seed));
        SeededRandom random (seed);
        std::string xml, error;
        int written = 0, mappings = 0;
        ASSERT_TRUE (
            SyxToXml::renderXml (voices, {}, oddText (random), oddText (random), xml, written, mappings, error));

        // With the default row and collection names on both sides, a difference can only come from
        // how the two ways read the rendered document.
        const auto expected = plain (xml);
        const auto read = direct (xml);
        ASSERT_TRUE (expected.written);
        ASSERT_TRUE (read.written) << xml.substr (0, 400);
        ASSERT_TRUE (read.bytes == expected.bytes);
    }
}

TEST (CollectionTreeBytes, TheDirectReaderRefusesWhatXmlDocumentMightReadOtherwise)
{
    // The flag states which way a document must go, and it is checked in both directions: reading
    // a form that should be refused fails the test just as refusing a readable one does.
    struct Case
    {
        const char* what;
        std::string document;
        bool readDirectly;
    };

    // Most rows change one spot of the preset document, so a failure points at a single form. The
    // zero byte case passes its length of 11, because a string built from the bare literal would
    // end at the zero. The 300 digits and the 300 parameters push a value's size and a child count
    // past one byte.
    const Case cases[] = {
        // Read directly: the bytes must be the plain way's.
        { "the renderer's form", presetDocument, true },
        { "no declaration, CR LF line ends", edited ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n", "\r\n"), true },
        { "apostrophes and white space around '='", edited ("id=\"A\" value=\"1.0\"", "id = 'A'\tvalue=\r\n'1.0'"),
          true },
        { "no white space between attributes", edited ("id=\"A\" value", "id=\"A\"value"), true },
        { "references in a kept attribute", edited ("notes=\"\"", "notes=\"&amp;&lt;&gt;&quot;&apos;&#9;&#10;&#13;\""),
          true },
        { "raw control and non-ASCII characters in a kept attribute",
          edited ("notes=\"\"", "notes=\"a\x01<b>\t\xc3\xa9\xe6\x97\xa5\xf0\x9f\x8e\xb9\""), true },
        { "the three attributes missing from the metadata",
          edited ("name=\"x\" author=\"A\" collection=\"User\" notes=\"\" instrument=\"P\"", "author=\"A\""), true },
        { "only the collection present", edited ("name=\"x\" author=\"A\" collection=\"User\"", "collection=\"U\""),
          true },
        { "an attribute given twice", edited ("author=\"A\"", "name=\"again\" author=\"A\""), true },
        { "metadata in capitals", edited ("<metadata", "<METADATA"), true },
        { "a second metadata element", edited ("<parameter_data>", "<metadata name=\"2\"/><parameter_data>"), true },
        { "metadata not first among the children", edited ("  <metadata", "  <other name=\"o\"/><metadata"), true },
        { "no metadata", parameters (3), true },
        { "a root in capitals", edited ("<patch>", "<PATCH>"), true },
        { "a self-closing root", "<patch/>", true },
        { "a closing tag of another name", edited ("</parameter_data>", "</something_else >"), true },
        { "text after the root", std::string (presetDocument) + "trailing <text & stuff", true },
        { "another instruction before the root", edited ("\n\n<patch>", "<?other a?b?>\n<patch>"), true },
        { "a value long enough for a longer count",
          edited ("value=\"1.0\"", "value=\"" + std::string (300, '7') + "\""), true },
        { "more than 255 children", parameters (300), true },

        // Refused: the plain way reads these.
        { "a comment", edited ("  <parameter_data>", "  <!-- c --><parameter_data>"), false },
        { "a DOCTYPE", edited ("\n\n<patch>", "\n<!DOCTYPE patch>\n<patch>"), false },
        { "CDATA", edited ("<MODULATION>", "<MODULATION><![CDATA[x]]>"), false },
        { "text content", edited ("<MODULATION>", "<MODULATION>text"), false },
        { "an entity in capitals", edited ("notes=\"\"", "notes=\"&AMP;\""), false },
        { "another character reference", edited ("notes=\"\"", "notes=\"&#65;\""), false },
        { "an unknown entity", edited ("notes=\"\"", "notes=\"&nbsp;\""), false },
        { "an ampersand alone", edited ("notes=\"\"", "notes=\"a & b\""), false },
        { "a name outside ASCII", edited ("author=", "\xc3\xa4uthor="), false },
        { "invalid UTF-8", edited ("notes=\"\"", "notes=\"\xc3\x28\""), false },
        { "an overlong sequence", edited ("notes=\"\"", "notes=\"\xc0\xaf\""), false },
        { "a surrogate", edited ("notes=\"\"", "notes=\"\xed\xa0\x80\""), false },
        { "a zero byte", edited ("notes=\"\"", std::string ("notes=\"a\0b\"", 11)), false },
        { "a base64 attribute", edited ("author=\"A\"", "base64:author=\"QQ==\""), false },
        { "a vertical tab between attributes", edited ("author=\"A\" ", "author=\"A\"\v"), false },
        { "a space after '<'", edited ("<PARAM id=\"A\"", "< PARAM id=\"A\""), false },
        { "an attribute without value", edited ("author=\"A\"", "author"), false },
        { "a value without quotes", edited ("author=\"A\"", "author=A"), false },
        { "a quote in a value", edited ("value=\"1.0\"", "value=\"1\"0\""), false },
        { "a cut document", std::string (presetDocument).substr (0, 300), false },
        { "nesting deeper than a preset's", nested (9), false },
        { "another root", edited ("<patch>", "<preset>"), false },
        { "no element", "<?xml version=\"1.0\"?>\n", false },
        { "an empty document", "", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The row name holds double quotes and the collection name characters outside ASCII, so
        // the names put into the metadata are themselves not plain.
        const auto read = direct (c.document, oddName (3), oddName (8));
        EXPECT_EQ (read.written, c.readDirectly);

        if (c.readDirectly)
        {
            // The plain way runs just for documents that must be read directly; what it makes of
            // the others is not compared here.
            const auto expected = plain (c.document, oddName (3), oddName (8));
            EXPECT_TRUE (expected.written);
            EXPECT_TRUE (read.bytes == expected.bytes);
        }
        else
        {
            // Bytes left behind by a refusal would stand in front of whatever is written to the
            // same stream next, and spoil the tree.
            EXPECT_EQ (read.bytes.getSize(), 0u) << "a refused document must write nothing";
        }
    }
}

namespace
{

/** The collection as the plain way builds it: each row's preset parsed, its
    metadata set and converted to a tree, the whole tree written through zlib.
*/
juce::MemoryBlock plainCollectionFile (const juce::Array<PatchItem>& rows, const juce::String& collectionName)
{
    juce::ValueTree collection ("QUORRIN_COLLECTION");
    collection.setProperty ("name", collectionName, nullptr);
    collection.setProperty ("instrument", "Pellidor", nullptr);
    // Keeps the converted presets by file path, so several rows of one bank share a single
    // conversion.
    std::map<juce::String, SyxToXml::Result> results;

    for (const auto& row : rows)
    {
        auto& result = results[row.file.getFullPathName()];

        // Looking up a new path creates an empty result, and the empty list marks a file that has
        // still to be loaded.
        if (result.patches.empty())
        {
            juce::MemoryBlock bytes;
            row.file.loadFileAsData (bytes);
            result = SyxToXml::convert (bytes.getData(), bytes.getSize(), row.file.getFileName());
        }

        for (const auto& preset : result.patches)
        {
            // The match goes by kind and sysex bytes, not by name, because rows can be renamed
            // after the import. The first match ends the search, so a bank that holds the same
            // preset twice still gives one child per row.
            if (preset.isMulti == (row.isMulti == 1) && preset.sysex == row.sysex)
            {
                auto xml = juce::parseXML (juce::String::fromUTF8 (preset.xml.data(), (int) preset.xml.size()));
                auto* metadata = xml->getChildByName ("metadata");
                // An attribute that is present keeps its place and a missing one is added at the
                // end, so the order of these three calls can decide the order of the properties,
                // and with it the bytes.
                metadata->setAttribute ("name", row.name);
                metadata->setAttribute ("collection", collectionName);
                metadata->setAttribute ("instrument", "Pellidor");
                collection.appendChild (juce::ValueTree::fromXml (*xml), nullptr);
                break;
            }
        }
    }

    juce::MemoryBlock file;
    {
        // The inner scope matters: leaving it ends the compressor first, which writes the rest of
        // the stream, and then the memory stream, which trims the block. Returned earlier, the
        // file would lack its end. The level of -1 and the 15 window bits must give the same
        // output as the exporter's settings, since the compressed bytes are compared.
        juce::MemoryOutputStream out (file, false);
        juce::GZIPCompressorOutputStream zlib (out, -1, 15);
        collection.writeToStream (zlib);
    }
    return file;
}

} // namespace

TEST (CollectionTreeBytes, TheWrittenFileHoldsTheBytesOfThePlainTree)
{
    TemporaryFolder folder;
    juce::Array<juce::File> files;

    for (uint64_t seed = 1; seed <= 4; ++seed)
    {
        // The factor gives the seeds 101, 202, 303 and 404, which lie outside the range used by
        // the rendering test.
        SeededRandom random (seed * 101);
        files.add (folder.write ("Bank " + juce::String ((int) seed) + ".syx", randomBank (random)));
    }

    auto rows = SysexImport::importFiles (files).rows;
    // The steps below use fixed positions up to 5, so the import has to yield enough rows for them
    // to exist.
    ASSERT_GT (rows.size(), 8);

    // Rows in another order, renamed, given twice, and one the files do not hold.
    rows.move (0, rows.size() - 1);
    rows.swap (2, 5);

    // Every third row gets a new name: row 0 an empty one, row 3 one in quotes, row 6 one with a
    // tab. The sysex stays as it was, so these rows must still be found in their files.
    for (int i = 0; i < rows.size(); i += 3)
        rows.getReference (i).name = oddName ((size_t) i);

    rows.add (rows[4]);
    auto foreign = rows[1];
    // Changing the lowest bit of one byte makes a copy that differs from the preset it came from,
    // while the row still names a real file.
    static_cast<uint8_t*> (foreign.sysex.getData())[20] ^= 1;
    rows.insert (3, foreign);

    // This name goes into the root of the tree and into the metadata of each patch, so its quotes,
    // markup characters and accent pass through both.
    const auto collectionName = juce::String::fromUTF8 ("Caf\xc3\xa9 & <Co> \"1\"");
    const auto destination = folder / "Library.pellidorCol";
    const auto result = CollectionExporter::exportCollection (rows, collectionName, destination);
    ASSERT_TRUE (result.written) << result.statusText;
    // The foreign row is skipped and not counted, while the repeated row counts again: ten
    // imported rows become twelve here, and the message says 11.
    EXPECT_EQ (result.statusText, "Wrote " + juce::String (rows.size() - 1) + " patch(es) to Library.pellidorCol");

    juce::MemoryBlock written;
    ASSERT_TRUE (destination.loadFileAsData (written));
    // Comparing the whole compressed file covers the root properties, the order of the patches,
    // their contents and the compression settings at once.
    EXPECT_TRUE (written == plainCollectionFile (rows, collectionName)) << "the files differ";
}
