/*
 * Runs the tool's "presets" command as a child process, which turns dumps into one XML file per
 * patch in the folder given by --out-dir. The fixture prepares a folder with dumps and only names
 * the output folder, so its creation is left to the tool. Expected logs and XML come from calling
 * SyxToXml directly on the same bytes. Other tests cover names already taken, names too long for
 * the file system, control characters in patch names and wrong arguments.
 */
#include <conversion/SyxToXml.h>
#include <support/SysexFixtures.h>
#include <support/TemporaryFolder.h>
#include <support/ToolRunner.h>

#include <gtest/gtest.h>

using namespace fixtures;

namespace
{

/** A folder of its own for each test, removed afterwards. */
class PresetsCommand : public testing::Test
{
protected:
    // outDir is only a path here. Tests rely on its absence: one checks that bad usage does not
    // create it, another puts a file in its place.
    void SetUp() override
    {
        temporary = std::make_unique<TemporaryFolder>();
        folder = temporary->get();
        outDir = folder.getChildFile ("out");
    }

    juce::File writeDump (const juce::String& name, const Bytes& bytes) const
    {
        // Written directly: a name near the file system's limit leaves no room
        // for the temporary name that replaceWithData would use.
        auto file = folder.getChildFile (name);
        // JUCE opens an existing file for appending, so a name should be written only once per
        // test. The stream is closed on return, before the tool can read the file.
        juce::FileOutputStream stream (file);
        stream.write (bytes.data(), bytes.size());
        return file;
    }

    ToolRun presets (std::vector<std::string> args) const
    {
        args.insert (args.begin(), "presets");
        return runTool (PELLIDOR_CLI_PATH, args, folder.getFullPathName().toStdString());
    }

    // The directory listing has no fixed order, so the names are sorted, with case taken into
    // account. A missing output folder gives an empty list.
    juce::StringArray outputNames() const
    {
        juce::StringArray names;

        for (const auto& f : outDir.findChildFiles (juce::File::findFiles, false, "*", juce::File::FollowSymlinks::no))
            names.add (f.getFileName());

        names.sort (false);
        return names;
    }

    // Owns the folder on disk; folder and outDir are plain paths that are valid only as long as
    // this lives.
    std::unique_ptr<TemporaryFolder> temporary;
    juce::File folder, outDir;
};

// Ends each line with a newline, the last one too, as the tool prints its log.
std::string joinLines (const std::vector<std::string>& lines)
{
    std::string text;

    for (const auto& l : lines)
        text += l + "\n";

    return text;
}

} // namespace

TEST_F (PresetsCommand, WritesEveryPresetAndReportsEveryFile)
{
    writeDump ("Bank.syx", exampleBank());
    writeDump ("Lone.syx", exampleLoneSingle());
    writeDump ("junk.syx", { 0x01, 0x02, 0x03 });

    // Two of the four inputs fail. The exit code is 1, but "Lone.syx", which comes after both,
    // must still be written.
    const auto run = presets ({ "--out-dir", "out", "Bank.syx", "missing.syx", "junk.syx", "Lone.syx" });
    EXPECT_EQ (run.exitCode, 1);

    const auto b = exampleBank();
    // The file name is passed along because the results are compared by name as well as by
    // content.
    const auto expectedBank = SyxToXml::convert (b.data(), b.size(), "Bank.syx");
    const auto l = exampleLoneSingle();
    const auto expectedLone = SyxToXml::convert (l.data(), l.size(), "Lone.syx");
    ASSERT_TRUE (expectedBank.ok && expectedLone.ok);

    auto expectedLog = expectedBank.log;
    // Logs follow the order of the arguments, and the failed files add nothing to standard output.
    expectedLog.insert (expectedLog.end(), expectedLone.log.begin(), expectedLone.log.end());
    EXPECT_EQ (run.out, joinLines (expectedLog));

    EXPECT_EQ (run.err,
               "missing.syx: file not found: " + folder.getChildFile ("missing.syx").getFullPathName().toStdString() +
                   "\njunk.syx: no SysEx message found (no F0 start byte): not an Oberheim patch file\n");

    // Patches of a bank get the stem, a number (with "M" for a multi) and the name; the file with
    // a single patch uses its stem alone.
    EXPECT_EQ (outputNames(),
               juce::StringArray ({ "Bank_01_BRASS_1.xml", "Bank_02_PAD.xml", "Bank_M01_SPLIT.xml", "Lone.xml" }));

    for (const auto* result : { &expectedBank, &expectedLone })
        for (const auto& p : result->patches)
            EXPECT_EQ (outDir.getChildFile (p.name + ".xml").loadFileAsString().toStdString(), p.xml) << p.name;
}

TEST_F (PresetsCommand, ExistingOutputsAreKeptAndTheNewOnesNumbered)
{
    writeDump ("Lone.syx", exampleLoneSingle());
    ASSERT_EQ (presets ({ "--out-dir=out", "Lone.syx" }).exitCode, 0);
    const auto first = outDir.getChildFile ("Lone.xml").loadFileAsString();

    // The same dump is given twice. The first takes "Lone (2)" because of the earlier run, the
    // second "Lone (3)", so names made in this run count as taken too.
    const auto again = presets ({ "--out-dir", "out", "Lone.syx", "Lone.syx" });
    EXPECT_EQ (again.exitCode, 0);
    EXPECT_TRUE (again.err.empty());
    EXPECT_NE (again.out.find ("WARNING: output exists for 'Lone'; writing as 'Lone (2)'\n"), std::string::npos);
    EXPECT_NE (again.out.find ("WARNING: output exists for 'Lone'; writing as 'Lone (3)'\n"), std::string::npos);
    // A space sorts before a dot, which puts the numbered names first.
    EXPECT_EQ (outputNames(), juce::StringArray ({ "Lone (2).xml", "Lone (3).xml", "Lone.xml" }));
    EXPECT_EQ (outDir.getChildFile ("Lone.xml").loadFileAsString(), first);
}

TEST_F (PresetsCommand, ControlCharactersOfPatchNamesAreShownEscaped)
{
    auto data = singleData ("", 1);
    const uint8_t name[] = { 'A', 0x1b, '[', '2', 'J', '\n', 0x7f, 'Z' };
    // The eight bytes overwrite the empty name from offset 188, putting an escape, a newline and a
    // delete character into it.
    std::copy (std::begin (name), std::end (name), data.begin() + 188);
    writeDump ("Esc.syx", single (pellidor, 2, data));

    const auto run = presets ({ "--out-dir", "out", "Esc.syx" });
    EXPECT_EQ (run.exitCode, 0);
    EXPECT_NE (run.out.find ("single 'A\\x1b[2J\\x0a\\x7fZ' (program 2)"), std::string::npos) << run.out;
    // The only newline is the one that ends the log line; a raw newline from the name would make
    // two.
    EXPECT_EQ (std::count (run.out.begin(), run.out.end(), '\n'), 1);
}

TEST_F (PresetsCommand, NamesTheFileSystemCannotTakeFailCleanly)
{
    // The stem fits a file name, the stem with a patch number and name does not.
    const auto longName = juce::String::repeatedString ("a", 245) + ".syx";
    // The input name has 245 + 4 = 249 characters, within the usual limit of 255. Even the
    // shortest output name, with "_02_PAD.xml" added, comes to 256.
    writeDump (longName, exampleBank());

    const auto run = presets ({ "--out-dir", "out", longName.toStdString() });
    EXPECT_EQ (run.exitCode, 1);
    EXPECT_NE (run.err.find (longName.toStdString() + ": could not write "), std::string::npos) << run.err;
    // Neither a shortened name nor a partly written file may stay behind.
    EXPECT_TRUE (outputNames().isEmpty()) << outputNames().joinIntoString (", ");
}

TEST_F (PresetsCommand, BadUsageExitsWithTwo)
{
    writeDump ("Lone.syx", exampleLoneSingle());

    // The last case is complete apart from the unknown option, so that option alone must cause the
    // refusal.
    const std::vector<std::vector<std::string>> cases = {
        {}, { "Lone.syx" }, { "--out-dir", "out" }, { "--out-dir" }, { "--bogus", "--out-dir", "out", "Lone.syx" },
    };

    for (const auto& args : cases)
    {
        const auto run = presets (args);
        EXPECT_EQ (run.exitCode, 2) << args.size();
        EXPECT_NE (run.err.find ("usage: pellidor-sysex presets --out-dir DIR FILE..."), std::string::npos);
        EXPECT_TRUE (run.out.empty());
    }

    // Arguments are checked before the output folder is created.
    EXPECT_FALSE (outDir.exists());

    const auto help = presets ({ "--help" });
    EXPECT_EQ (help.exitCode, 0);
    EXPECT_NE (help.out.find ("usage: pellidor-sysex presets"), std::string::npos);

    // These go to the tool itself, without a command: nothing at all, an unknown command, and the
    // general help.
    EXPECT_EQ (runTool (PELLIDOR_CLI_PATH, {}).exitCode, 2);
    EXPECT_EQ (runTool (PELLIDOR_CLI_PATH, { "frobnicate" }).exitCode, 2);
    EXPECT_EQ (runTool (PELLIDOR_CLI_PATH, { "--help" }).exitCode, 0);
}

TEST_F (PresetsCommand, OutputFolderThatIsAFileIsAnError)
{
    writeDump ("Lone.syx", exampleLoneSingle());
    // A file with this name stops the folder from being created.
    writeDump ("out", { 1, 2, 3 });

    const auto run = presets ({ "--out-dir", "out", "Lone.syx" });
    EXPECT_EQ (run.exitCode, 1);
    EXPECT_NE (run.err.find ("could not create the folder"), std::string::npos);
}
