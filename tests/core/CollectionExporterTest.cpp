/*
 * Calls CollectionExporter directly on rows made by SysexImport and checks the collection file it
 * writes. The file is read back with JUCE's own classes, and its presets are compared with those
 * SyxToXml renders from the rows' source files. Further tests make the source, the destination or
 * the disk space fail and check that the status text says so and that existing files stay as they
 * were. The last tests run an export job on a worker thread and check that its status reaches the
 * target through the message thread, or nobody if the target has been deleted.
 */
#include <conversion/SyxToXml.h>
#include <import/CollectionExporter.h>
#include <import/CollectionReader.h>
#include <import/SysexImport.h>
#include <support/JucePrinters.h>
#include <support/SysexFixtures.h>
#include <support/TemporaryFolder.h>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace fixtures;

namespace
{

// Keeps only the rows; the import's status text is of no use to these tests.
juce::Array<PatchItem> importRows (const juce::Array<juce::File>& files)
{
    return SysexImport::importFiles (files).rows;
}

/** The file as JUCE's own reader sees it: zlib, then the binary tree. */
juce::ValueTree readBack (const juce::File& file)
{
    juce::FileInputStream in (file);
    // The false leaves ownership of the file stream with this function. It is declared first, so
    // it outlives the decompressor that reads from it.
    juce::GZIPDecompressorInputStream zlib (&in, false, juce::GZIPDecompressorInputStream::zlibFormat);
    return juce::ValueTree::readFromStream (zlib);
}

// Names keep their stored order, so comparing two lists also compares the order.
juce::StringArray propertyNames (const juce::ValueTree& tree)
{
    juce::StringArray names;

    for (int i = 0; i < tree.getNumProperties(); ++i)
        names.add (tree.getPropertyName (i).toString());

    return names;
}

// The counterpart of propertyNames for XML, in document order, so that the two lists can be
// compared directly.
juce::StringArray attributeNames (const juce::XmlElement& element)
{
    juce::StringArray names;

    for (int i = 0; i < element.getNumAttributes(); ++i)
        names.add (element.getAttributeName (i));

    return names;
}

juce::StringArray patchNames (const juce::ValueTree& collection)
{
    juce::StringArray names;

    for (const auto& patch : collection)
        names.add (patch.getChildWithName ("metadata")["name"].toString());

    return names;
}

// Bare names are enough for comparison, since the temporary folder's path differs from run to run.
juce::StringArray fileNamesOf (const juce::Array<juce::File>& files)
{
    juce::StringArray names;

    for (const auto& f : files)
        names.add (f.getFileName());

    return names;
}

/** The preset the engine renders from the row's own message, as the collection should hold it. */
std::unique_ptr<juce::XmlElement> expectedPreset (const PatchItem& row, const juce::String& collectionName)
{
    juce::MemoryBlock bytes;
    row.file.loadFileAsData (bytes);
    // The whole source file is converted again, under the same file name, and the row's preset is
    // then found by its message bytes.
    const auto result = SyxToXml::convert (bytes.getData(), bytes.getSize(), row.file.getFileName());

    for (const auto& preset : result.patches)
    {
        // Names cannot be used to match, because a row may have been renamed after the import.
        if (preset.sysex == row.sysex)
        {
            auto xml = juce::parseXML (juce::String::fromUTF8 (preset.xml.data(), (int) preset.xml.size()));
            auto* metadata = xml->getChildByName ("metadata");
            // Setting an attribute that exists changes its value in place, so the document order
            // survives. That order is compared later.
            metadata->setAttribute ("name", row.name);
            metadata->setAttribute ("collection", collectionName);
            metadata->setAttribute ("instrument", "Pellidor");
            return xml;
        }
    }

    // Null tells the caller that no preset has the row's bytes; it must be checked before use.
    return {};
}

// The file as raw bytes, for comparing content and the stream's header. A missing file gives an
// empty result.
Bytes bytesOf (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    const auto* data = static_cast<const uint8_t*> (block.getData());
    return Bytes (data, data + block.getSize());
}

bool isRoot()
{
    // The effective user decides what the permission checks allow, not the user who started the
    // process.
    return geteuid() == 0;
}

/** Limits the size of files this process may write, as a full disk would. Writes past
    the limit fail with EFBIG instead of raising SIGXFSZ; both are restored afterwards.
*/
class FileSizeLimit
{
public:
    explicit FileSizeLimit (juce::int64 bytes)
    {
        // The full old setting is kept, and only the soft limit is changed below. A process
        // without privileges may raise that again up to the untouched hard limit.
        getrlimit (RLIMIT_FSIZE, &saved);
        // The signal is ignored before the limit takes effect, since its default action would end
        // the whole test program.
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        auto limited = saved;
        limited.rlim_cur = (rlim_t) bytes;
        // The limit holds for the entire process, so an object of this class should live only
        // around the write under test.
        setrlimit (RLIMIT_FSIZE, &limited);
    }

    ~FileSizeLimit()
    {
        // The limit is lifted before the old handler returns, so no write in between can raise the
        // signal under it.
        setrlimit (RLIMIT_FSIZE, &saved);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    rlimit saved {};
    void (*previousHandler) (int) = nullptr;
};

class CollectionExporterTest : public testing::Test
{
protected:
    TemporaryFolder folder;
};

} // namespace

TEST_F (CollectionExporterTest, WritesOnePresetPerRowInRowOrderUnderTheRowsName)
{
    // The elements of a braced list are evaluated in order, so the bank's three rows come first
    // and the lone one has index 3.
    auto rows =
        importRows ({ folder.write ("Bank.syx", exampleBank()), folder.write ("Lone.syx", exampleLoneSingle()) });
    ASSERT_EQ (rows.size(), 4);
    // The move gives LONE, BRASS 1, PAD, SPLIT, so index 2 on the next line is PAD. Both the order
    // and the new name must show up in the file.
    rows.move (3, 0);
    rows.getReference (2).name = "Renamed Pad";

    const auto result = CollectionExporter::exportCollection (rows, "My Set", folder / "My Set");

    EXPECT_EQ (result.statusText, "Wrote 4 patch(es) to My Set.pellidorCol");
    EXPECT_TRUE (result.written);

    const auto file = folder / "My Set.pellidorCol";
    const auto bytes = bytesOf (file);
    // Ends the test before the two header bytes are read from a file that is too short.
    ASSERT_GE (bytes.size(), 2u);
    // The low digit 8 means deflate and the high digit 7 a window of 2^(7+8) = 32768 bytes. A gzip
    // file would start with 0x1f.
    EXPECT_EQ (bytes[0], 0x78) << "a zlib stream with a 32 KiB window, not gzip";
    EXPECT_EQ (bytes[1], 0x9c) << "zlib's default compression level";

    const auto collection = readBack (file);
    EXPECT_EQ (collection.getType().toString(), "QUORRIN_COLLECTION");
    EXPECT_EQ (propertyNames (collection), juce::StringArray ({ "name", "instrument" }));
    EXPECT_EQ (collection["name"].toString(), "My Set");
    EXPECT_EQ (collection["instrument"].toString(), "Pellidor");
    EXPECT_EQ (patchNames (collection), juce::StringArray ({ "LONE", "BRASS 1", "Renamed Pad", "SPLIT" }));

    for (int i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE (rows[i].name);
        const auto expected = expectedPreset (rows[i], "My Set");
        // The preset is dereferenced below, so a missing one must end the test here.
        ASSERT_NE (expected, nullptr);

        const auto patch = collection.getChild (i);
        EXPECT_EQ (patch.getType().toString(), "patch");
        EXPECT_EQ (patch.getNumProperties(), 0);

        // Attributes keep their places in the document; the three set are not moved.
        const auto metadata = patch.getChildWithName ("metadata");
        // The order is compared separately because isEquivalentTo, used below, accepts the same
        // properties in another order.
        EXPECT_EQ (propertyNames (metadata), attributeNames (*expected->getChildByName ("metadata")));
        EXPECT_EQ (metadata["collection"].toString(), "My Set");
        EXPECT_EQ (metadata["instrument"].toString(), "Pellidor");

        // Compares the whole patch, down through its children, with the preset that SyxToXml
        // renders.
        EXPECT_TRUE (patch.isEquivalentTo (juce::ValueTree::fromXml (*expected)));
        const auto parameters = patch.getChildWithName ("parameter_data");
        // A full set is expected: one child for each parameter of the template.
        EXPECT_EQ (parameters.getNumChildren(), SyxToXml::templateParameterCount());
        EXPECT_EQ (propertyNames (parameters.getChild (0)), juce::StringArray ({ "id", "value" }));
    }
}

TEST_F (CollectionExporterTest, EverySourceFileIsConvertedOnceAndSharedByItsRows)
{
    const auto bankFile = folder.write ("Bank.syx", exampleBank());
    const auto loneFile = folder.write ("Lone.syx", exampleLoneSingle());
    auto rows = importRows ({ bankFile, loneFile });
    // A second import of the same file adds rows 4 to 6, with the same messages as rows 0 to 2.
    // Index 6 is thus the second SPLIT.
    rows.addArray (importRows ({ bankFile }));
    rows.getReference (6).name = "SPLIT again";

    juce::Array<juce::File> converted;
    // The callback runs once for each file converted, not for each row, so seven rows from two
    // files must call it twice.
    const auto result = CollectionExporter::exportCollection (
        rows, "Twice", folder / "Twice.pellidorCol", [&] (int, int, const juce::File& f) { converted.add (f); });

    EXPECT_EQ (result.statusText, "Wrote 7 patch(es) to Twice.pellidorCol");
    EXPECT_EQ (fileNamesOf (converted), juce::StringArray ({ "Bank.syx", "Lone.syx" }));

    const auto collection = readBack (folder / "Twice.pellidorCol");
    EXPECT_EQ (patchNames (collection),
               juce::StringArray ({ "BRASS 1", "PAD", "SPLIT", "LONE", "BRASS 1", "PAD", "SPLIT again" }));
    // Rows 0 and 4 come from the same message. A ValueTree node can have only one parent, so
    // sharing a conversion still requires a copy for each patch.
    EXPECT_TRUE (collection.getChild (0).getChild (1).isEquivalentTo (collection.getChild (4).getChild (1)));
}

TEST_F (CollectionExporterTest, RowsWithoutTheirOwnPresetAreLeftOut)
{
    auto unknownModel = single (xpander, 8, singleData ("ODD"));
    // One changed header byte is enough: the import still lists the message, but it gets no
    // preset.
    unknownModel[2] = 0x07;
    auto overLong = multi (xpander, 3, multiData (xpander, "LONG", { 1 }));
    // Inserted before the final F7, so the message stays properly framed and is merely two bytes
    // too long.
    overLong.insert (overLong.end() - 1, { 0x00, 0x00 });

    const auto good = single (xpander, 1, singleData ("GOOD"));
    const auto erased = multi (pellidor, 9, {});
    const auto file = folder.write ("Mixed.syx", concat ({ good, unknownModel, overLong, erased }));
    auto rows = importRows ({ file });
    // All four messages become rows. That matters because the test is about rows the exporter
    // drops, not ones the import refuses.
    ASSERT_EQ (rows.size(), 4);

    // Rows the import cannot make, but a caller could: the right bytes under the
    // wrong kind, and bytes the file does not hold.
    auto wrongKind = rows[0];
    wrongKind.isMulti = 1;
    auto otherBytes = rows[0];
    // Flips one bit in the copy's own data; rows[0] keeps its bytes, since copying a MemoryBlock
    // copies its content.
    static_cast<uint8_t*> (otherBytes.sysex.getData())[10] ^= 1;
    rows.add (wrongKind, otherBytes);

    // Of the six rows only GOOD matches in both bytes and kind. The others are left out without
    // turning the export into a failure.
    const auto result = CollectionExporter::exportCollection (rows, "Mixed", folder / "Mixed.pellidorCol");
    EXPECT_EQ (result.statusText, "Wrote 1 patch(es) to Mixed.pellidorCol");
    EXPECT_EQ (patchNames (readBack (folder / "Mixed.pellidorCol")), juce::StringArray ({ "GOOD" }));

    // Without GOOD, five rows remain and none has a preset, so the export fails and must not
    // create a file.
    rows.remove (0);
    const auto none = CollectionExporter::exportCollection (rows, "None", folder / "None.pellidorCol");
    EXPECT_EQ (none.statusText, "No patches could be matched after conversion.");
    EXPECT_FALSE (none.written);
    EXPECT_FALSE ((folder / "None.pellidorCol").exists());
}

// Uses no fixture because each case needs a folder of its own. GoogleTest does not let TEST and
// TEST_F share a suite name, hence the name without "Test" at the end.
TEST (CollectionExporter, FailuresBeforeWritingEndTheRunAndWriteNothing)
{
    struct Case
    {
        const char* what;
        // Runs after the import, so the rows describe a source that has changed since.
        std::function<void (const juce::File& bankFile)> spoil;
        juce::String collectionName;
        bool withRows;
        // A function, not a text, because some messages contain the path of a folder that is only
        // created inside the loop.
        std::function<juce::String (const juce::File& bankFile)> expected;
    };

    const auto unchanged = [] (const juce::File&) {};
    const auto path = [] (const juce::File& f) { return f.getFullPathName(); };

    const Case cases[] = {
        { "no rows", unchanged, "My Set", false, [] (const juce::File&) { return "No patches to convert."; } },
        { "a name of white space", unchanged, " \t ", true,
          [] (const juce::File&) { return "Collection name is empty."; } },
        { "a deleted source", [] (const juce::File& f) { f.deleteFile(); }, "My Set", true,
          [&] (const juce::File& f) { return "Failed converting Bank.syx\nfile not found: " + path (f); } },
        { "a source replaced by a folder",
          [] (const juce::File& f)
          {
              // The file has to go first, since a folder cannot be created under a name that is in
              // use.
              f.deleteFile();
              f.createDirectory();
          },
          "My Set", true,
          [&] (const juce::File& f) { return "Failed converting Bank.syx\nfile not found: " + path (f); } },
        { "an emptied source",
          [] (const juce::File& f)
          {
              f.deleteFile();
              // Creates the file again with no content, so it exists but holds nothing to convert.
              f.create();
          },
          "My Set", true,
          [&] (const juce::File& f) { return "Failed converting Bank.syx\nfile is empty: " + path (f); } },
        { "a source the engine refuses", [] (const juce::File& f) { f.replaceWithText ("no dump"); }, "My Set", true,
          [] (const juce::File&)
          {
              return "Failed converting Bank.syx\n"
                     "no SysEx message found (no F0 start byte): not an Oberheim patch file";
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        TemporaryFolder folder;
        const auto bankFile = folder.write ("Bank.syx", exampleBank());
        const auto loneFile = folder.write ("Lone.syx", exampleLoneSingle());
        // The rows must be made before the source is spoiled; afterwards the import would not find
        // the same patches.
        const auto rows = c.withRows ? importRows ({ bankFile, loneFile }) : juce::Array<PatchItem>();
        c.spoil (bankFile);
        // Taken after spoiling, so the comparison at the end sees only what the export changed.
        const auto before = TemporaryFolder::namesIn (folder.get());

        const auto result = CollectionExporter::exportCollection (rows, c.collectionName, folder / "Out");

        EXPECT_EQ (result.statusText, c.expected (bankFile));
        EXPECT_FALSE (result.written);
        EXPECT_EQ (TemporaryFolder::namesIn (folder.get()), before);
    }
}

TEST_F (CollectionExporterTest, AnUnreadableSourceEndsTheRun)
{
    if (isRoot())
        GTEST_SKIP() << "permissions do not stop root from reading";

    const auto file = folder.write ("Bank.syx", exampleBank());
    // Imported while the file can still be read; permissions are removed only afterwards.
    const auto rows = importRows ({ file });
    file.setReadOnly (true);
    // setReadOnly takes away only write access. Mode 0 also removes read access, which is what
    // makes the conversion fail.
    chmod (file.getFullPathName().toRawUTF8(), 0);

    const auto result = CollectionExporter::exportCollection (rows, "My Set", folder / "Out");
    EXPECT_EQ (result.statusText, "Failed converting Bank.syx\ncould not read: " + file.getFullPathName());
}

TEST_F (CollectionExporterTest, OnlyANameWithoutExtensionGetsTheCollectionExtension)
{
    const auto rows = importRows ({ folder.write ("Lone.syx", exampleLoneSingle()) });

    // Pairs of the chosen name and the name written. The last pair also needs two folders that do
    // not exist yet.
    const std::pair<const char*, const char*> cases[] = { { "My Set", "My Set.pellidorCol" },
                                                          { "My Set.bin", "My Set.bin" },
                                                          { "My Set.pellidorCol", "My Set.pellidorCol" },
                                                          { "new/folders/My Set", "new/folders/My Set.pellidorCol" } };

    for (const auto& [chosen, written] : cases)
    {
        SCOPED_TRACE (chosen);
        const auto result = CollectionExporter::exportCollection (rows, "My Set", folder / chosen);
        EXPECT_EQ (result.statusText, "Wrote 1 patch(es) to " + (folder / written).getFileName());
        EXPECT_EQ (readBack (folder / written).getNumChildren(), 1);
        // Asking for the extension alone gives the path that the export really uses.
        EXPECT_EQ (CollectionExporter::withDefaultExtension (folder / chosen), folder / written);
    }
}

TEST_F (CollectionExporterTest, AnExistingDestinationIsReplacedWhole)
{
    const auto rows = importRows ({ folder.write ("Lone.syx", exampleLoneSingle()) });
    // The old file has 1 MiB, far more than the new one needs. Writing over it without shortening
    // it would leave old bytes at the end.
    const auto destination = folder.write ("My Set.pellidorCol", Bytes (1 << 20, 'x'));

    const auto result = CollectionExporter::exportCollection (rows, "My Set", destination);

    EXPECT_TRUE (result.written);
    EXPECT_LT (destination.getSize(), 1 << 20);

    // The reader refuses any byte after the end of the zlib stream.
    const auto readAgain = CollectionReader::readFile (destination);
    EXPECT_TRUE (readAgain.ok) << readAgain.error;
    EXPECT_EQ (patchNames (readAgain.tree), juce::StringArray ({ "LONE" }));
    // The folder holds just the source and the result, so no temporary file remains.
    EXPECT_EQ (TemporaryFolder::namesIn (folder.get()), juce::StringArray ({ "Lone.syx", "My Set.pellidorCol" }));
}

TEST_F (CollectionExporterTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    const auto rows = importRows ({ folder.write ("Bank.syx", exampleBank()) });
    const auto reference = folder / "reference/whole.pellidorCol";
    // A successful export of the same rows under the same name, made only to learn how large the
    // finished file is.
    ASSERT_TRUE (CollectionExporter::exportCollection (rows, "My Set", reference).written);
    const auto wholeSize = reference.getSize();
    // Removed so that the cases start without a finished collection in the folder.
    reference.getParentDirectory().deleteRecursively();

    const auto oldContent = Bytes (3000, 'o');
    // 300 characters exceed the 255 that common Linux file systems allow for one name.
    const juce::String longName = juce::String::repeatedString ("x", 300);

    struct Case
    {
        const char* what;
        // The path as the caller passes it; written is the same path with the default extension
        // where one is missing, and the error message names that one.
        juce::String destination;
        juce::String written;
        juce::int64 sizeLimit; ///< 0: none
        bool needsPermissions;
    };

    // The three limits stop the write at different points: after 1 byte, half way, and with one
    // byte to go. The last shows that an error at the very end of writing is noticed too.
    const Case cases[] = {
        { "a parent that is a file", "blocker/My Set", "blocker/My Set.pellidorCol", 0, false },
        { "a name too long for the file system", longName, longName + ".pellidorCol", 0, false },
        { "a folder in the way", "in the way.pellidorCol", "in the way.pellidorCol", 0, false },
        { "a read-only folder", "locked/My Set", "locked/My Set.pellidorCol", 0, true },
        { "a disk full at once", "old.pellidorCol", "old.pellidorCol", 1, false },
        { "a disk full half way", "old.pellidorCol", "old.pellidorCol", wholeSize / 2, false },
        { "a disk full at the last byte", "old.pellidorCol", "old.pellidorCol", wholeSize - 1, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);

        if (c.needsPermissions && isRoot())
            continue; // permissions do not stop root from writing

        folder.write ("blocker", oldContent);
        (folder / "in the way.pellidorCol").createDirectory();
        folder.write ("old.pellidorCol", oldContent);
        // Possible in later rounds because each round makes the folder writable again at its end.
        folder.write ("locked/My Set.pellidorCol", oldContent);
        (folder / "locked").setReadOnly (true);
        const auto before = TemporaryFolder::namesIn (folder.get());

        CollectionExporter::Result result;
        {
            // The inner block ends the limit straight after the export, before the checks and the
            // next round write anything themselves.
            std::unique_ptr<FileSizeLimit> limit;

            // A limit of 0 leaves the pointer empty, so the process keeps its normal limit.
            if (c.sizeLimit > 0)
                limit = std::make_unique<FileSizeLimit> (c.sizeLimit);

            result = CollectionExporter::exportCollection (rows, "My Set", folder / c.destination);
        }

        EXPECT_EQ (result.statusText, "Failed to write " + (folder / c.written).getFullPathName());
        EXPECT_FALSE (result.written);
        EXPECT_EQ (TemporaryFolder::namesIn (folder.get()), before);
        EXPECT_TRUE ((folder / "in the way.pellidorCol").isDirectory());

        // Names alone would not reveal an overwritten file, so the old bytes are compared as well.
        for (const auto* name : { "blocker", "old.pellidorCol", "locked/My Set.pellidorCol" })
            EXPECT_EQ (bytesOf (folder / name), oldContent) << name;

        (folder / "locked").setReadOnly (false);
        // Looks inside the folder once it is unlocked; only the file put there beforehand may be
        // present.
        EXPECT_EQ (TemporaryFolder::namesIn (folder / "locked"), juce::StringArray ({ "My Set.pellidorCol" }));
    }
}

namespace
{

/** Stands in for the main panel: records what reaches it, and where. */
class StandInTarget : public CollectionExporter::Target
{
public:
    // The texts go into a vector owned by the test, so they can still be examined after the target
    // has been deleted.
    explicit StandInTarget (std::vector<juce::String>& receivedTexts)
        : received (receivedTexts)
    {
    }

    void collectionExportFinished (const juce::String& statusText) override
    {
        // Fails if the call arrives on the worker thread, even when the text itself is right.
        EXPECT_TRUE (juce::MessageManager::existsAndIsCurrentThread());
        received.push_back (statusText);
    }

private:
    std::vector<juce::String>& received;
};

/** Runs the job on a thread of its own, as the panel does, and waits for its end. */
void runOnWorkerThread (const CollectionExporter::Job& job)
{
    // The thread calls its own copy of the job. The message thread then waits in join, so nothing
    // the job posts can be delivered before this function returns.
    std::thread worker (job);
    worker.join();
}

/** Delivers every message posted so far. */
void deliverPostedMessages()
{
    bool delivered = false;
    // Messages are delivered in the order they were posted, so once this one has run, the earlier
    // ones have run too.
    juce::MessageManager::callAsync ([&delivered] { delivered = true; });

    // Runs the message loop in steps of 10 ms and gives up after 500 of them, about 5 seconds, so
    // a lost message cannot hang the test.
    for (int i = 0; i < 500 && !delivered; ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    // A failed assertion leaves only this helper; the calling test goes on with its own checks.
    ASSERT_TRUE (delivered);
}

} // namespace

TEST_F (CollectionExporterTest, TheJobPostsItsStatusOnceToItsTargetOnTheMessageThread)
{
    // Makes the test's thread the message thread. It is declared first, so it is destroyed after
    // the target.
    juce::ScopedJuceInitialiser_GUI messageThread;
    std::vector<juce::String> received;
    StandInTarget target (received);

    runOnWorkerThread ({ importRows ({ folder.write ("Lone.syx", exampleLoneSingle()) }), "My Set", folder / "My Set",
                         juce::WeakReference<CollectionExporter::Target> (&target) });

    EXPECT_TRUE (received.empty()) << "the worker must not call its target itself";
    EXPECT_TRUE ((folder / "My Set.pellidorCol").existsAsFile());

    deliverPostedMessages();
    // Comparing the whole vector also catches a status that is posted twice.
    EXPECT_EQ (received, std::vector<juce::String> ({ "Wrote 1 patch(es) to My Set.pellidorCol" }));
}

TEST_F (CollectionExporterTest, AMessageForADeletedTargetDoesNothing)
{
    juce::ScopedJuceInitialiser_GUI messageThread;
    std::vector<juce::String> received;
    auto target = std::make_unique<StandInTarget> (received);

    // With no rows the job needs no dump and ends at once with a failure status, which it still
    // has to post.
    runOnWorkerThread (
        { {}, "My Set", folder / "My Set", juce::WeakReference<CollectionExporter::Target> (target.get()) });
    // The order matters: the job has finished, but its message is not yet delivered. Only the weak
    // reference can then tell that the target is gone.
    target.reset();

    deliverPostedMessages();
    EXPECT_TRUE (received.empty());
}
