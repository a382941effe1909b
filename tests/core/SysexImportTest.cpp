/*
 * Checks how SysexImport turns dropped files and folders into patch rows, using real files in a
 * temporary folder and messages built by the fixture helpers. Most tests go through importFiles:
 * the paths are gathered, sorted and freed of repeats, their bytes are split into F0 to F7
 * messages, and the messages that fit become PatchItem rows. The tests then read the rows, the
 * outcome, firstFile and the status text from the Result. The helpers at the top build awkward
 * messages and reduce rows to plain lists, so that one comparison covers both content and order.
 */
#include <import/SysexImport.h>
#include <support/JucePrinters.h>
#include <support/SysexFixtures.h>
#include <support/TemporaryFolder.h>

#include <gtest/gtest.h>

using namespace fixtures;

namespace
{

// Counts from the start of the data handed to single(), not from the F0 of the finished message.
constexpr size_t singleNameOffset = 188;

/** A single whose eight name bytes are given raw (a zero or a control byte included). */
Bytes singleWithNameBytes (const Bytes& nameBytes, uint8_t program = 1)
{
    auto data = singleData ("", 1);

    // Exactly eight bytes are written: short names are filled up with spaces and extra bytes are
    // ignored. { 0x00, 'A', 'B' } becomes 00 41 42 followed by five spaces.
    for (size_t i = 0; i < 8; ++i)
        data[singleNameOffset + i] = i < nameBytes.size() ? nameBytes[i] : (uint8_t) ' ';

    return single (xpander, program, data);
}

Bytes bytesOf (const std::string& text)
{
    return Bytes (text.begin(), text.end());
}

/** The message with extra bytes before its F7 (positive) or bytes removed there (negative). */
Bytes resized (Bytes message, int change)
{
    // The last byte is taken off and put back, so the message still ends in F7 after its length
    // has changed. The message must not be empty.
    const auto stop = message.back();
    message.pop_back();
    // The size is made signed before adding, since change may be negative: 399 bytes lose the F7
    // (398), shrink by one (397) and end at 398. The filler 0x11 is not F7, so it cannot end the
    // message early.
    message.resize ((size_t) ((int) message.size() + change), 0x11);
    message.push_back (stop);
    return message;
}

juce::StringArray namesOf (const juce::Array<PatchItem>& rows)
{
    juce::StringArray names;

    for (const auto& row : rows)
        names.add (row.name);

    return names;
}

// Gives one entry per row, so a file holding several patches would be listed several times.
juce::StringArray fileNamesOf (const juce::Array<PatchItem>& rows)
{
    juce::StringArray names;

    for (const auto& row : rows)
        names.add (row.file.getFileName());

    return names;
}

Bytes bytesOf (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const uint8_t*> (block.getData());
    return Bytes (data, data + block.getSize());
}

// GoogleTest builds a new fixture object for each test, so files written by one test are not seen
// by the next.
class SysexImportTest : public testing::Test
{
protected:
    // Repeated calls in one test reuse the same file name, so they rely on write() replacing the
    // earlier contents. The default name also supplies the "Bank" in fallback names such as
    // "Bank_09".
    SysexImport::Result importOne (const Bytes& bytes, const juce::String& name = "Bank.syx")
    {
        return SysexImport::importFiles ({ folder.write (name, bytes) });
    }

    TemporaryFolder folder;
};

} // namespace

TEST_F (SysexImportTest, IsSyxFileWantsAnExistingFileEndingInSyxOfAnyCase)
{
    folder.write ("a.syx", { 0xf0 });
    folder.write ("b.SYX", { 0xf0 });
    folder.write ("c.Syx", { 0xf0 });
    folder.write ("d.txt", { 0xf0 });
    folder.write ("syx", { 0xf0 });
    (folder / "e.syx").createDirectory();

    // A name that is just "syx" has no extension, and a folder called e.syx is refused although
    // its name fits.
    const std::pair<const char*, bool> cases[] = { { "a.syx", true },    { "b.SYX", true }, { "c.Syx", true },
                                                   { "d.txt", false },   { "syx", false },  { "e.syx", false },
                                                   { "gone.syx", false } };

    for (const auto& [name, expected] : cases)
        EXPECT_EQ (SysexImport::isSyxFile (folder / name), expected) << name;
}

TEST (SysexImport, FallbackNameIsFileProgramAndKind)
{
    struct Case
    {
        const char* file;
        int isMulti, program;
        const char* expected;
    };

    // The program number is padded to at least two digits, so 5 gives "05" while 100 stays as it
    // is. Multis get an M before the number. Only the last extension is dropped, which keeps
    // ".old" in the name. The paths need not exist.
    const Case cases[] = { { "/x/Bank.syx", 0, 5, "Bank_05" },
                           { "/x/Bank.syx", 1, 12, "Bank_M12" },
                           { "/x/Bank.syx", 0, 100, "Bank_100" },
                           { "/x/Bank.syx", 1, 0, "Bank_M00" },
                           { "/x/my bank.old.syx", 0, 7, "my bank.old_07" } };

    for (const auto& c : cases)
    {
        PatchItem row;
        row.file = juce::File (c.file);
        row.isMulti = c.isMulti;
        row.program = c.program;
        EXPECT_EQ (SysexImport::fallbackName (row), c.expected) << c.file << " " << c.program;
    }
}

TEST_F (SysexImportTest, NamesAreCleanedOrFallBackToTheFileName)
{
    // Control bytes, 0x7f and bytes from 0x80 up are dropped, while a zero ends the name: 'A' 'B'
    // 00 'C' 'D' gives "AB". Spaces and underscores are trimmed at the ends but kept inside. If
    // nothing is left, the fallback name is used, here "Bank_09" for program 9.
    const std::pair<Bytes, const char*> cases[] = {
        { bytesOf ("PAD__"), "PAD" },        { bytesOf ("A_B"), "A_B" },
        { bytesOf ("  PAD  "), "PAD" },      { bytesOf ("        "), "Bank_09" },
        { bytesOf ("________"), "Bank_09" }, { { 'A', 'B', 0x07, 'C', 'D', 0x7f, 'E' }, "ABCDE" },
        { { 'A', 0xc1, 'B', 0x80 }, "AB" },  { { 'A', 'B', 0x00, 'C', 'D' }, "AB" },
        { { 0x00, 'A', 'B' }, "Bank_09" },   { bytesOf ("BRASS 1 "), "BRASS 1" },
    };

    for (const auto& [nameBytes, expected] : cases)
    {
        SCOPED_TRACE (expected);
        const auto result = importOne (singleWithNameBytes (nameBytes, 9));
        // Stops this test before rows[0] is read from an empty array.
        ASSERT_EQ (result.rows.size(), 1);
        EXPECT_EQ (result.rows[0].name, expected);
    }
}

TEST_F (SysexImportTest, MultiNamesAreReadFromTheirOwnPosition)
{
    // Puts both multi layouts in one file. A reader that used the single's name offset of 188
    // would run past the end of the 123-byte Xpander multi.
    const auto result = importOne (concat ({ multi (xpander, 3, multiData (xpander, "XSPLIT", { 1 })),
                                             multi (pellidor, 4, multiData (pellidor, "PLAYER", { 1 })) }));
    EXPECT_EQ (namesOf (result.rows), juce::StringArray ({ "XSPLIT", "PLAYER" }));
}

TEST_F (SysexImportTest, MessagesAreKeptOrIgnoredByKindModelAndSize)
{
    const auto xpanderSingle = single (xpander, 5, singleData ("ONE"));
    const auto xpanderMulti = multi (xpander, 6, multiData (xpander, "XM", { 5 }));
    const auto pellidorMulti = multi (pellidor, 7, multiData (pellidor, "PM", { 5 }));

    // Each variant changes one header byte of a valid message, so a rejection can be traced to
    // that byte: 1 is the manufacturer, 2 the model, 3 the message type and 4 the kind. Byte 5
    // holds the program.
    auto otherManufacturer = xpanderSingle;
    otherManufacturer[1] = 0x11;
    auto otherMessageType = xpanderSingle;
    otherMessageType[3] = 0x02;
    auto otherKind = xpanderSingle;
    otherKind[4] = 0x02;
    auto otherMultiModel = xpanderMulti;
    otherMultiModel[2] = 0x03;
    auto otherSingleModel = xpanderSingle;
    otherSingleModel[2] = 0x07;

    // storedBytes, isMulti and model are compared only when a row is expected, so their zeros in
    // the other cases mean nothing.
    struct Case
    {
        const char* what;
        Bytes message;
        int rows;
        size_t storedBytes;
        int isMulti, model;
    };

    // Singles must be exactly 399 bytes, and their model byte is not checked. Multis need a known
    // model and at least 123 or 243 bytes; longer ones are accepted and cut to that length.
    const Case cases[] = {
        { "Xpander single", xpanderSingle, 1, 399, 0, 0 },
        { "single of an unknown model", otherSingleModel, 1, 399, 0, 0 },
        { "single of 398 bytes", resized (xpanderSingle, -1), 0, 0, 0, 0 },
        { "single of 400 bytes", resized (xpanderSingle, 1), 0, 0, 0, 0 },
        { "Xpander multi", xpanderMulti, 1, 123, 1, 0 },
        { "Xpander multi cut from 131 bytes", resized (xpanderMulti, 8), 1, 123, 1, 0 },
        { "Xpander multi of 122 bytes", resized (xpanderMulti, -1), 0, 0, 0, 0 },
        { "Pellidor multi", pellidorMulti, 1, 243, 1, 1 },
        { "Pellidor multi cut from 250 bytes", resized (pellidorMulti, 7), 1, 243, 1, 1 },
        { "Pellidor multi of 242 bytes", resized (pellidorMulti, -1), 0, 0, 0, 0 },
        { "multi of an unknown model", otherMultiModel, 0, 0, 0, 0 },
        { "another manufacturer", otherManufacturer, 0, 0, 0, 0 },
        { "another message type", otherMessageType, 0, 0, 0, 0 },
        { "another kind", otherKind, 0, 0, 0, 0 },
        { "header only", { 0xf0, 0x10, 0x02, 0x01, 0x00, 0xf7 }, 0, 0, 0, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto result = importOne (c.message);
        ASSERT_EQ (result.rows.size(), c.rows);

        // The file was found and read but gave no row, which is a different outcome from finding
        // no file at all.
        if (c.rows == 0)
        {
            EXPECT_EQ (result.outcome, SysexImport::Result::Outcome::noPatches);
            EXPECT_EQ (result.getStatusText (0), "No Pellidor / Xpander patches found in the dropped files.");
            continue;
        }

        const auto& row = result.rows.getReference (0);
        // The stored bytes are a plain prefix of the message. For the multi cut from 131 bytes,
        // the 123rd stored byte is therefore the filler 0x11 and not F7.
        EXPECT_EQ (bytesOf (row.sysex), Bytes (c.message.begin(), c.message.begin() + (long) c.storedBytes));
        EXPECT_EQ (row.isMulti, c.isMulti);
        EXPECT_EQ (row.model, c.model);
        EXPECT_EQ (row.program, c.message[5]);
        EXPECT_EQ (row.file, folder / "Bank.syx");
    }
}

TEST_F (SysexImportTest, MessagesAreCutAtTheirFirstF7AndStrayBytesIgnored)
{
    const auto one = single (xpander, 1, singleData ("ONE"));
    const auto two = single (xpander, 2, singleData ("TWO"));
    // The first F7 lies outside a message and is passed over. The last F0 10 02 never reaches an
    // F7, so it gives no row.
    auto bytes = concat ({ { 0x00, 0xf7, 0x42 }, one, { 0x13, 0x37 }, two, { 0xf0, 0x10, 0x02 } });

    EXPECT_EQ (namesOf (importOne (bytes).rows), juce::StringArray ({ "ONE", "TWO" }));
}

TEST_F (SysexImportTest, SinglesBelongToAPellidorOnlyBesideAPellidorMulti)
{
    const auto singleFromPellidor = single (pellidor, 1, singleData ("S"));
    const auto singleFromXpander = single (xpander, 1, singleData ("S"));
    const auto pellidorMulti = multi (pellidor, 2, multiData (pellidor, "PM", { 1 }));
    const auto xpanderMulti = multi (xpander, 2, multiData (xpander, "XM", { 1 }));

    // The pre-scan does not look at byte 3, and finds the multi after the single too.
    Bytes strangePellidorMulti = { 0xf0, 0x10, 0x04, 0x7f, 0x01, 0x00, 0xf7 };

    // Model 0 is the Xpander and 1 the Pellidor. A single's own model byte has no say; a Pellidor
    // multi anywhere in the same file decides.
    const std::tuple<const char*, Bytes, int> cases[] = {
        { "alone, whatever its model byte", singleFromPellidor, 0 },
        { "beside an Xpander multi", concat ({ singleFromPellidor, xpanderMulti }), 0 },
        { "before a Pellidor multi", concat ({ singleFromXpander, pellidorMulti }), 1 },
        { "after a Pellidor multi", concat ({ pellidorMulti, singleFromXpander }), 1 },
        { "beside a Pellidor multi message of another type", concat ({ singleFromXpander, strangePellidorMulti }), 1 },
    };

    for (const auto& [what, bytes, model] : cases)
    {
        SCOPED_TRACE (what);
        const auto result = importOne (bytes);
        // The number of rows differs between cases: the strange multi adds none of its own, while
        // the complete multis do.
        ASSERT_GE (result.rows.size(), 1);

        for (const auto& row : result.rows)
        {
            // Multis take their model from their own header, so only singles are compared.
            if (row.isMulti == 0)
            {
                EXPECT_EQ (row.model, model);
            }
        }
    }
}

TEST_F (SysexImportTest, FoldersAddTheirOwnSyxFilesOnlyAndEachPathOnce)
{
    const auto patch = single (xpander, 1, singleData ("P"));
    folder.write ("drop/a.syx", patch);
    folder.write ("drop/b.SYX", patch);
    folder.write ("drop/.hidden.syx", patch);
    folder.write ("drop/c.Syx", patch);
    folder.write ("drop/d.txt", patch);
    folder.write ("drop/sub/e.syx", patch);
    const auto lone = folder.write ("lone.Syx", patch);
    folder.write ("other.txt", patch);

    // The folder is given twice and a.syx also on its own, yet each path counts once. All files
    // hold the same patch, which shows that repeats are judged by path and not by content.
    const auto result = SysexImport::importFiles (
        { folder / "drop", folder / "drop/a.syx", lone, folder / "other.txt", folder / "gone.syx", folder / "drop" });

    // Inside a folder, ".syx" and ".SYX" are picked up but "c.Syx" is not, whereas "lone.Syx" is
    // accepted when dropped directly. Subfolders are not entered. The dot sorts before letters, so
    // the hidden file comes first.
    EXPECT_EQ (fileNamesOf (result.rows), juce::StringArray ({ ".hidden.syx", "a.syx", "b.SYX", "lone.Syx" }));
    EXPECT_EQ (result.firstFile, folder / "drop/.hidden.syx");
    EXPECT_EQ (result.getStatusText (4), "Added 4 patch(es). Total: 4");
}

TEST_F (SysexImportTest, FilesAreReadInPathOrderAndTheirMessagesInFileOrder)
{
    const auto b = folder.write (
        "b.syx", concat ({ single (xpander, 1, singleData ("B1")), multi (xpander, 2, multiData (xpander, "B2", { 1 })),
                           single (xpander, 3, singleData ("B3")) }));
    const auto a = folder.write ("a.syx", single (xpander, 4, singleData ("A1")));

    // The files are passed in reverse order to show that sorting, not drop order, decides. Within
    // b.syx the multi stays between the two singles.
    const auto result = SysexImport::importFiles ({ b, a });
    EXPECT_EQ (namesOf (result.rows), juce::StringArray ({ "A1", "B1", "B2", "B3" }));

    const auto again = SysexImport::importFiles ({ a, b, a });
    EXPECT_EQ (namesOf (again.rows), namesOf (result.rows));
}

TEST_F (SysexImportTest, EmptyOrUnreadableFilesAreSkipped)
{
    const auto empty = folder.write ("a.syx", {});
    const auto good = folder.write ("b.syx", single (xpander, 1, singleData ("GOOD")));

    const auto result = SysexImport::importFiles ({ good, empty });
    EXPECT_EQ (namesOf (result.rows), juce::StringArray ({ "GOOD" }));
    // firstFile is the first path after sorting, even when that file yields no patch.
    EXPECT_EQ (result.firstFile, empty);

    const auto onlyEmpty = SysexImport::importFiles ({ empty });
    // A file with the right name was there, so the outcome is noPatches and not noFiles.
    EXPECT_EQ (onlyEmpty.outcome, SysexImport::Result::Outcome::noPatches);
}

TEST_F (SysexImportTest, NothingToReadIsReported)
{
    folder.write ("notes.txt", single (xpander, 1, singleData ("P")));
    (folder / "empty folder").createDirectory();

    const auto result = SysexImport::importFiles ({ folder / "notes.txt", folder / "empty folder", folder / "x.syx" });

    EXPECT_EQ (result.outcome, SysexImport::Result::Outcome::noFiles);
    EXPECT_TRUE (result.rows.isEmpty());
    // With no file accepted, firstFile stays a default-constructed File. The total passed to
    // getStatusText does not appear in this message.
    EXPECT_EQ (result.firstFile, juce::File());
    EXPECT_EQ (result.getStatusText (5), "No .syx files found.");
    EXPECT_EQ (SysexImport::importFiles ({}).getStatusText (0), "No .syx files found.");
}

TEST_F (SysexImportTest, StatusCountsTheNewRowsAndTheListsTotal)
{
    const auto result =
        importOne (concat ({ single (xpander, 1, singleData ("A")), single (xpander, 2, singleData ("B")),
                             single (xpander, 3, singleData ("C")) }));
    // The 3 comes from the result's rows; the 8 is the caller's total for the whole list.
    EXPECT_EQ (result.getStatusText (8), "Added 3 patch(es). Total: 8");
}

TEST_F (SysexImportTest, TheFirstImportNamesAnUntouchedCollectionAfterTheFirstSortedFile)
{
    // "a.syx" holds nothing, yet it is the first sorted file.
    const auto added = SysexImport::importFiles (
        { folder.write ("b.syx", single (xpander, 1, singleData ("P"))), folder.write ("a.syx", { 0x01 }) });
    // Must follow the import above, which writes a.syx. Its single byte 01 is no message, so this
    // result has no rows.
    const auto nothing = SysexImport::importFiles ({ folder / "a.syx" });

    struct Case
    {
        const SysexImport::Result& result;
        const char* current;
        bool listWasEmpty;
        const char* expected;
    };

    // The name changes only if the import added rows, the list was empty and the current name is
    // exactly "Untitled Collection"; a trailing space already counts as a name of the user's own.
    // The new name is the file name without its extension, "a".
    const Case cases[] = { { added, "Untitled Collection", true, "a" },
                           { added, "My Set", true, "My Set" },
                           { added, "Untitled Collection ", true, "Untitled Collection " },
                           { added, "Untitled Collection", false, "Untitled Collection" },
                           { nothing, "Untitled Collection", true, "Untitled Collection" } };

    for (const auto& c : cases)
        EXPECT_EQ (c.result.getCollectionName (c.current, c.listWasEmpty), c.expected)
            << c.current << " " << c.listWasEmpty;
}

TEST (SysexImport, DescribesTheRowsKindAsTheListShowsIt)
{
    const std::tuple<int, int, const char*> cases[] = {
        { 0, 0, "Xpander Single" }, { 0, 1, "Xpander Multi" }, { 1, 0, "Pellidor Single" }, { 1, 1, "Pellidor Multi" }
    };

    for (const auto& [model, isMulti, expected] : cases)
    {
        PatchItem row;
        row.model = model;
        row.isMulti = isMulti;
        EXPECT_EQ (SysexImport::describeKind (row), expected);
    }
}
