// Plausible but hostile input through the real entry points: dumps buried in
// noise, folders of many files, sources and destinations that change under a run.
// The sizes here are small; scripts/stress.sh runs the same shapes at full size.

#include <conversion/SyxToXml.h>
#include <import/CollectionExporter.h>
#include <import/CollectionReader.h>
#include <import/SysexImport.h>
#include <support/SysexFixtures.h>
#include <support/TemporaryFolder.h>

#include <gtest/gtest.h>

using namespace fixtures;

namespace
{

/** Random bytes that never form an Oberheim message by chance (no F0), with the
    given messages scattered through them.
*/
Bytes buryInNoise (const std::vector<Bytes>& messages, size_t noiseBytes, uint64_t seed)
{
    SeededRandom random (seed);
    Bytes all;
    // Noise goes before, between and after the messages, hence one gap more than there are
    // messages. For 21 messages in 2097152 bytes a gap is 95325 bytes, and the remainder of 2 is
    // dropped.
    const auto gap = noiseBytes / (messages.size() + 1);

    const auto addNoise = [&]
    {
        for (size_t i = 0; i < gap; ++i)
        {
            // Only the low eight bits are kept. Turning F0 into F7 leaves stray end bytes in the
            // noise, so a scanner also meets ends that have no start.
            auto b = (uint8_t) random.next();
            all.push_back (b == 0xf0 ? (uint8_t) 0xf7 : b);
        }
    };

    for (const auto& m : messages)
    {
        addNoise();
        all.insert (all.end(), m.begin(), m.end());
    }

    // Closes the dump with noise, so the last message does not end at the end of the data.
    addNoise();
    return all;
}

} // namespace

TEST (HostileInput, MessagesBuriedInNoiseAreAllFound)
{
    std::vector<Bytes> messages;

    // Each single gets its own program and a name that tells its position, S0 to S19, so the
    // checks on the rows can detect a change of order.
    for (uint8_t p = 0; p < 20; ++p)
        messages.push_back (single (pellidor, p, singleData ("S" + std::to_string (p), p)));

    messages.push_back (multi (pellidor, 90, multiData (pellidor, "MIX", { 1, 2, 3 })));
    const auto noisy = buryInNoise (messages, 2 * 1024 * 1024, 7);

    const auto rows = SysexImport::scanFile (juce::File ("/noise.syx"), noisy.data(), noisy.size());
    ASSERT_EQ (rows.size(), 21);
    EXPECT_EQ (rows[0].name, "S0");
    EXPECT_EQ (rows[20].name, "MIX");

    // The same bytes go through the converter as well, which must find the same 21 messages as the
    // scan for the import list.
    const auto result = SyxToXml::convert (noisy.data(), noisy.size(), "noise.syx");
    ASSERT_TRUE (result.ok) << result.error;
    EXPECT_EQ (result.patches.size(), 21u);
}

TEST (HostileInput, AFolderOfManySmallFilesImportsAndExportsInOrder)
{
    TemporaryFolder folder;

    // The file names are padded to four digits so that sorting by name equals sorting by number.
    // Without that, 10.syx would come before 2.syx and row 59 would not be P59.
    for (int i = 0; i < 60; ++i)
        folder.write (juce::String ("many/") + juce::String (i).paddedLeft ('0', 4) + ".syx",
                      single (xpander, (uint8_t) (i % 100), singleData ("P" + std::to_string (i), (uint8_t) i)));

    const auto imported = SysexImport::importFiles ({ folder / "many" });
    ASSERT_EQ (imported.rows.size(), 60);
    EXPECT_EQ (imported.rows[0].name, "P0");
    EXPECT_EQ (imported.rows[59].name, "P59");

    const auto written = CollectionExporter::exportCollection (imported.rows, "Many", folder / "Many.pellidorCol");
    EXPECT_EQ (written.statusText, "Wrote 60 patch(es) to Many.pellidorCol");
    // Reading the collection back shows that the file itself holds one child per patch, not only
    // that the status text says so.
    EXPECT_EQ (CollectionReader::readFile (folder / "Many.pellidorCol").tree.getNumChildren(), 60);
}

TEST (HostileInput, SourcesThatChangeDuringARunEndItCleanly)
{
    TemporaryFolder folder;
    const auto a = folder.write ("a.syx", single (xpander, 1, singleData ("A", 1)));
    const auto b = folder.write ("b.syx", single (xpander, 2, singleData ("B", 2)));
    // The rows are taken while both files are intact. The export reads the sources again, which is
    // why a change after this point can still make it fail.
    const auto rows = SysexImport::importFiles ({ a, b }).rows;
    const auto destination = folder / "out/Set.pellidorCol";

    struct Case
    {
        const char* what;
        std::function<void()> change;
        juce::String status;
    };

    // The lambdas capture by reference and run only when called from the export. The expected
    // texts are built here from the path of b, which stays the same when the file is deleted or
    // rewritten.
    const Case cases[] = {
        { "second file deleted", [&] { b.deleteFile(); },
          "Failed converting b.syx\nfile not found: " + b.getFullPathName() },
        { "second file emptied", [&] { folder.write ("b.syx", {}); },
          "Failed converting b.syx\nfile is empty: " + b.getFullPathName() },
        { "second file garbled",
          [&] {
              folder.write ("b.syx", { 1, 2, 3 });
          },
          "Failed converting b.syx\nno SysEx message found (no F0 start byte): not an Oberheim patch file" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Restores b, because the case before has deleted, emptied or garbled it.
        folder.write ("b.syx", single (xpander, 2, singleData ("B", 2)));

        // The first file has been converted when the second is about to be read.
        const auto result = CollectionExporter::exportCollection (rows, "Set", destination,
                                                                  [&] (int index, int, const juce::File&)
                                                                  {
                                                                      // Index 1 is the second file. The change happens in
                                                                      // the progress callback, after the rows were made
                                                                      // and before that file is read.
                                                                      if (index == 1)
                                                                          c.change();
                                                                  });
        EXPECT_EQ (result.statusText, c.status);
        // One failing source spoils the whole collection: neither the file nor its folder may
        // exist afterwards, although the first patch was converted.
        EXPECT_FALSE (destination.exists());
        EXPECT_FALSE (destination.getParentDirectory().exists());
    }
}

TEST (HostileInput, ADestinationFolderRemovedDuringARunIsMadeAgainOrReported)
{
    TemporaryFolder folder;
    const auto a = folder.write ("a.syx", single (xpander, 1, singleData ("A", 1)));
    const auto rows = SysexImport::importFiles ({ a }).rows;
    const auto destination = folder / "out/Set.pellidorCol";
    // Creates the destination folder before the run, so that the callback has something to delete.
    // The extra file serves as a witness below.
    folder.write ("out/keep.txt", { 'k' });

    const auto result = CollectionExporter::exportCollection (
        rows, "Set", destination,
        [&] (int, int, const juce::File&) { destination.getParentDirectory().deleteRecursively(); });
    EXPECT_EQ (result.statusText, "Wrote 1 patch(es) to Set.pellidorCol");
    // The absence of keep.txt proves that the folder was really removed and made anew, and the
    // single name shows that no temporary file stayed beside the result.
    EXPECT_EQ (TemporaryFolder::namesIn (destination.getParentDirectory()), juce::StringArray ({ "Set.pellidorCol" }));

    // A folder replaced by a file cannot be made again: reported, nothing left behind.
    folder.write ("blocked", { 'x' });
    // The parent of this destination is an ordinary file, so no folder can be created there.
    const auto blocked = folder / "blocked/Set.pellidorCol";
    const auto failed = CollectionExporter::exportCollection (rows, "Set", blocked);
    EXPECT_EQ (failed.statusText, "Failed to write " + blocked.getFullPathName());
    // The out folder remains from the first half of the test. Any other name in the list would be
    // a leftover of the failed write.
    EXPECT_EQ (TemporaryFolder::namesIn (folder.get()), juce::StringArray ({ "a.syx", "blocked", "out" }));
}
