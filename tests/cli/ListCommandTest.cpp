/*
 * Runs the tool's "list" command as a child process on dumps written to a temporary folder and
 * checks the table it prints. A row holds a number, name, kind, program number and full path,
 * separated by tabs, and the import's status follows the rows. An import without rows prints only
 * that status and exits with 1, while wrong arguments exit with 2. One test covers file names with
 * control characters, which must be escaped in the output.
 */
#include <support/SysexFixtures.h>
#include <support/TemporaryFolder.h>
#include <support/ToolRunner.h>

#include <gtest/gtest.h>

using namespace fixtures;

namespace
{

class ListCommand : public testing::Test
{
protected:
    ToolRun list (std::vector<std::string> args) const
    {
        args.insert (args.begin(), "list");
        return runTool (PELLIDOR_CLI_PATH, args, folder.get().getFullPathName().toStdString());
    }

    // Rows show full paths, so the expected text is built from the temporary folder's own path.
    std::string path (const juce::String& relative) const
    {
        return (folder / relative).getFullPathName().toStdString();
    }

    TemporaryFolder folder;
};

} // namespace

TEST_F (ListCommand, ListsEveryRowOfTheImportThenItsStatus)
{
    // Program 12 has an empty name, so its row is called "Bank_12", from the file's stem and the
    // program number.
    folder.write ("dumps/Bank.syx",
                  concat ({ single (pellidor, 5, singleData ("BRASS 1", 1)), single (pellidor, 12, singleData ("", 2)),
                            multi (pellidor, 4, multiData (pellidor, "SPLIT", { 5 })) }));
    folder.write ("dumps/Lone.SYX", single (pellidor, 1, singleData ("LONE__", 3)));
    folder.write ("dumps/deeper/Ignored.syx", single (xpander, 1, singleData ("NO")));
    folder.write ("Extra.syx", multi (xpander, 7, multiData (xpander, "LAYER", { 1 })));

    // "dumps/Bank.syx" is reached twice, through its folder and by name, yet its three rows appear
    // once. With one row each from "Extra.syx" and "Lone.SYX" the total is 5; the deeper folder is
    // not searched.
    const auto run = list ({ "Extra.syx", "dumps", "dumps/Bank.syx" });

    EXPECT_EQ (run.exitCode, 0);
    EXPECT_EQ (run.err, "");
    // Sorted by full path: "Extra.syx" comes before "dumps/".
    EXPECT_EQ (run.out, "1\tLAYER\tXpander Multi\t7\t" + path ("Extra.syx") +
                            "\n"
                            "2\tBRASS 1\tPellidor Single\t5\t" +
                            path ("dumps/Bank.syx") +
                            "\n"
                            "3\tBank_12\tPellidor Single\t12\t" +
                            path ("dumps/Bank.syx") +
                            "\n"
                            "4\tSPLIT\tPellidor Multi\t4\t" +
                            path ("dumps/Bank.syx") +
                            "\n"
                            "5\tLONE\tXpander Single\t1\t" +
                            path ("dumps/Lone.SYX") +
                            "\n"
                            "Added 5 patch(es). Total: 5\n");
}

TEST_F (ListCommand, AnImportWithoutRowsPrintsItsStatusAndExitsWithOne)
{
    // The content is a valid dump, so only the extension keeps it out.
    folder.write ("notes.txt", single (xpander, 1, singleData ("P")));
    // Framed by F0 and F7 like a SysEx message, but with no patch inside, so the file is read and
    // gives no rows.
    folder.write ("junk.syx", { 0xf0, 0x01, 0xf7 });

    const std::pair<const char*, const char*> cases[] = {
        { "notes.txt", "No .syx files found.\n" },
        { "missing.syx", "No .syx files found.\n" },
        { "junk.syx", "No Pellidor / Xpander patches found in the dropped files.\n" },
    };

    for (const auto& [argument, status] : cases)
    {
        SCOPED_TRACE (argument);
        const auto run = list ({ argument });
        EXPECT_EQ (run.exitCode, 1);
        EXPECT_EQ (run.out, status);
        EXPECT_EQ (run.err, "");
    }
}

TEST_F (ListCommand, ControlCharactersOfAPathCannotReachTheTerminal)
{
    // Linux allows escape characters and newlines in file names; printed raw, this one would clear
    // the screen and split the row.
    folder.write ("a\x1b[2J\nb.syx", single (xpander, 1, singleData ("P")));

    const auto run = list ({ "a\x1b[2J\nb.syx" });

    EXPECT_EQ (run.exitCode, 0);
    // Each control character becomes a backslash, "x" and two hex digits, while the printable
    // "[2J" stays. The final newline is the row's own.
    EXPECT_NE (run.out.find ("a\\x1b[2J\\x0ab.syx\n"), std::string::npos) << run.out;
    EXPECT_EQ (run.out.find ('\x1b'), std::string::npos);
}

TEST_F (ListCommand, UsageAndHelp)
{
    // The first element names its type because the bare braces of the second give the compiler
    // nothing to deduce the list's type from.
    for (const std::vector<std::string>& args : { std::vector<std::string> {}, { "--bogus", "x.syx" } })
    {
        const auto run = list (args);
        EXPECT_EQ (run.exitCode, 2);
        EXPECT_EQ (run.out, "");
        EXPECT_NE (run.err.find ("usage: pellidor-sysex list"), std::string::npos) << run.err;
    }

    const auto help = list ({ "--help" });
    EXPECT_EQ (help.exitCode, 0);
    // Position 0 restricts rfind to the start of the text, so nothing may be printed before the
    // usage.
    EXPECT_EQ (help.out.rfind ("usage: pellidor-sysex list", 0), 0u) << help.out;
}
