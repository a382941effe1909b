/*
 * Runs the tool's "inspect" command as a child process and compares what it prints with exact
 * text. One test first makes a collection with "convert" and then inspects it, which ties the two
 * commands together. The others feed damaged or foreign files, paths that are no file, and wrong
 * arguments. A file that cannot be shown is expected to give exit code 1 and a single line on
 * standard error, and wrong usage gives 2.
 */
#include <support/SysexFixtures.h>
#include <support/TemporaryFolder.h>
#include <support/ToolRunner.h>
#include <support/ZlibFixtures.h>

#include <juce_data_structures/juce_data_structures.h>

#include <gtest/gtest.h>

#include <random>

using namespace fixtures;

namespace
{

// windowBits follows zlib's convention: 15 gives a zlib stream with a 32 KiB window, and adding 16
// gives a gzip wrapper instead.
Bytes compressedTree (const juce::ValueTree& tree, int windowBits = 15)
{
    juce::MemoryOutputStream out;
    tree.writeToStream (out);
    return compressed (bytesOf (out.getMemoryBlock()), windowBits);
}

class InspectCommand : public testing::Test
{
protected:
    // The command is a parameter so that a test can also call "convert" in the same folder.
    ToolRun run (const std::string& command, std::vector<std::string> args) const
    {
        args.insert (args.begin(), command);
        return runTool (PELLIDOR_CLI_PATH, args, folder.get().getFullPathName().toStdString());
    }

    ToolRun inspect (std::vector<std::string> args) const { return run ("inspect", std::move (args)); }

    TemporaryFolder folder;
};

} // namespace

TEST_F (InspectCommand, ShowsWhatConvertWrote)
{
    // The bank holds a single and a multi, so with the lone dump there are three patches.
    // "Lone.syx" is passed first below but listed last, since convert sorts its input files.
    folder.write ("Bank.syx", concat ({ single (pellidor, 5, singleData ("BRASS 1", 1)),
                                        multi (pellidor, 4, multiData (pellidor, "SPLIT", { 5 })) }));
    folder.write ("Lone.syx", exampleLoneSingle());
    // Without this file the inspection has nothing to show, so a failure here ends the test.
    ASSERT_EQ (run ("convert", { "--name", "My Set", "Lone.syx", "Bank.syx" }).exitCode, 0);

    const auto shown = inspect ({ "My Set.pellidorCol" });

    EXPECT_EQ (shown.exitCode, 0);
    EXPECT_EQ (shown.err, "");
    EXPECT_EQ (shown.out, "name: My Set\n"
                          "instrument: Pellidor\n"
                          "patches: 3\n"
                          "1\tBRASS 1\t2445 PARAM\n"
                          "2\tSPLIT\t2445 PARAM\n"
                          "3\tLONE\t2445 PARAM\n");
}

TEST_F (InspectCommand, AnythingButACollectionGetsOneLineAndExitOne)
{
    // The smallest tree used here as a collection: the expected type, a name and one bare patch.
    // The gzip and truncated cases damage only its wrapping, so the reason cannot lie in the tree.
    juce::ValueTree collection ("QUORRIN_COLLECTION");
    collection.setProperty ("name", "Set", nullptr);
    collection.appendChild (juce::ValueTree ("patch"), nullptr);
    const auto whole = compressedTree (collection);

    // The fixed seed gives the same noise on every run, so the expected reason cannot change
    // between runs.
    std::mt19937 random (3);
    Bytes noise (4096);

    for (auto& b : noise)
        b = (uint8_t) random();

    // Cutting 6 bytes removes the 4-byte checksum that ends a zlib stream and 2 bytes of
    // compressed data before it. The last two cases decompress properly and fail only when the
    // tree is looked at.
    const std::tuple<const char*, Bytes, const char*> cases[] = {
        { "empty", {}, "the file is empty" },
        { "noise", noise, "not a collection file (no zlib stream)" },
        { "gzip", compressedTree (collection, 15 + 16), "not a collection file (no zlib stream)" },
        { "truncated", Bytes (whole.begin(), whole.end() - 6), "the compressed data is truncated" },
        { "a preset", compressedTree (juce::ValueTree ("patch")),
          "not a collection file (a tree of type \"patch\", not \"QUORRIN_COLLECTION\")" },
        { "zlib of noise", compressed (noise), "not a collection file (the tree data is damaged or incomplete)" },
    };

    for (const auto& [name, bytes, reason] : cases)
    {
        SCOPED_TRACE (name);
        // The case name becomes the file name, so names with spaces are covered too.
        const auto file = folder.write (juce::String (name) + ".pellidorCol", bytes);
        const auto shown = inspect ({ file.getFileName().toStdString() });

        EXPECT_EQ (shown.exitCode, 1);
        EXPECT_EQ (shown.out, "");
        EXPECT_EQ (shown.err, "pellidor-sysex inspect: " + file.getFileName().toStdString() + ": " + reason + "\n");
    }

    // "." is the tool's working directory, so it exists but is a folder.
    const std::pair<const char*, const char*> missing[] = { { "missing.pellidorCol", "file not found" },
                                                            { ".", "a folder, not a collection file" } };

    for (const auto& [argument, reason] : missing)
    {
        const auto shown = inspect ({ argument });
        EXPECT_EQ (shown.exitCode, 1);
        EXPECT_EQ (shown.err, std::string ("pellidor-sysex inspect: ") + argument + ": " + reason + "\n");
    }
}

TEST_F (InspectCommand, UsageAndHelp)
{
    // The command takes exactly one file: none, two and an unknown option are all refused.
    const std::vector<std::string> cases[] = { {}, { "a.pellidorCol", "b.pellidorCol" }, { "--bogus", "a" } };

    for (const auto& args : cases)
    {
        const auto shown = inspect (args);
        EXPECT_EQ (shown.exitCode, 2);
        EXPECT_EQ (shown.out, "");
        EXPECT_NE (shown.err.find ("usage: pellidor-sysex inspect"), std::string::npos) << shown.err;
    }

    const auto help = inspect ({ "--help" });
    EXPECT_EQ (help.exitCode, 0);
    EXPECT_EQ (help.out.rfind ("usage: pellidor-sysex inspect", 0), 0u) << help.out;
}
