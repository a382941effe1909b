/*
 * Starts the built command-line tool as a child process with its "convert" command and checks its
 * exit code, its two output streams and the files it leaves. The fixture gives a test a temporary
 * folder that is also the tool's working directory, so dumps are written there and named by
 * relative paths. Written collections are read back through CollectionReader. The expected exit
 * codes are 0 for a written collection, 1 for work that failed and 2 for wrong arguments. Progress
 * output needs a terminal on standard error, so that test uses a pseudo-terminal in place of
 * runTool.
 */
#include <import/CollectionReader.h>
#include <support/JucePrinters.h>
#include <support/SysexFixtures.h>
#include <support/TemporaryFolder.h>
#include <support/ToolRunner.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fixtures;

namespace
{

// Names come in child order, so a comparison checks the order as well. A patch without metadata
// adds an empty string, because a missing child gives an invalid tree with empty properties.
juce::StringArray patchNames (const juce::ValueTree& collection)
{
    juce::StringArray names;

    for (const auto& patch : collection)
        names.add (patch.getChildWithName ("metadata")["name"].toString());

    return names;
}

/** Runs the tool with stdout to a file and stderr on a terminal of its own; returns what the terminal showed. */
std::string runWithTerminalForErrors (const std::vector<std::string>& args, const std::string& workingDirectory,
                                      int& exitCode)
{
    int terminal = -1, errors = -1;

    // exitCode keeps the caller's value on this path, which is why the caller starts it at -1.
    if (openpty (&terminal, &errors, nullptr, nullptr, nullptr) != 0)
        return "openpty failed";

    // execv wants pointers to non-const char. The strings stay owned by args, which outlives the
    // call.
    std::vector<char*> argv { const_cast<char*> (PELLIDOR_CLI_PATH) };

    for (const auto& a : args)
        argv.push_back (const_cast<char*> (a.c_str()));

    // execv finds the end of the arguments by this null pointer.
    argv.push_back (nullptr);
    // The argument list is complete before the fork, so the child has only system calls left to
    // make.
    const auto pid = fork();

    if (pid == 0)
    {
        dup2 (errors, STDERR_FILENO);
        const auto discard = open ("/dev/null", O_WRONLY);
        dup2 (discard, STDOUT_FILENO);

        // The folder change makes relative arguments resolve as they do in the other tests. execv
        // returns only when it fails, so both failures reach the exit below.
        if (chdir (workingDirectory.c_str()) == 0)
            execv (PELLIDOR_CLI_PATH, argv.data());

        // _exit skips the exit handlers and stream buffers copied from the test process, which
        // must not run or be flushed twice.
        _exit (127);
    }

    // While the parent holds this end open, reading the terminal would not end after the child has
    // gone.
    close (errors);
    std::string shown;
    char buffer[4096];

    // Reading comes before waitpid, since a child that fills the terminal's buffer would block
    // until someone reads. An interrupted read is tried again; any other error ends the loop, as
    // Linux reports EIO once the child's end is closed.
    for (ssize_t n; (n = read (terminal, buffer, sizeof (buffer))) > 0 || (n < 0 && errno == EINTR);)
        if (n > 0)
            shown.append (buffer, (size_t) n);

    close (terminal);
    int status = 0;
    waitpid (pid, &status, 0);
    // A child ended by a signal has no exit code and is reported as -1.
    exitCode = WIFEXITED (status) ? WEXITSTATUS (status) : -1;
    return shown;
}

class ConvertCommand : public testing::Test
{
protected:
    // args is taken by value because the command name is inserted at its front.
    ToolRun convert (std::vector<std::string> args) const
    {
        args.insert (args.begin(), "convert");
        return runTool (PELLIDOR_CLI_PATH, args, folder.get().getFullPathName().toStdString());
    }

    // Absolute form of a name in the folder, as the tool prints it when a write fails.
    std::string path (const juce::String& relative) const
    {
        return (folder / relative).getFullPathName().toStdString();
    }

    TemporaryFolder folder;
};

} // namespace

TEST_F (ConvertCommand, WritesTheCollectionOfEveryPatchTheImportFinds)
{
    // The bank gives three patches and the lone dump one. The file in the deeper folder would make
    // it five, so the count of 4 shows that subfolders are not searched.
    folder.write ("dumps/Bank.syx", exampleBank());
    folder.write ("dumps/Lone.syx", exampleLoneSingle());
    folder.write ("dumps/deeper/Ignored.syx", exampleLoneSingle());

    // Three things are left to the tool: trimming the name, creating the folder "out" and adding
    // the extension.
    const auto run = convert ({ "--name", "  My Set ", "--out", "out/My Set", "dumps" });

    EXPECT_EQ (run.exitCode, 0);
    EXPECT_EQ (run.out, "Wrote 4 patch(es) to My Set.pellidorCol\n");
    EXPECT_EQ (run.err, "");

    const auto result = CollectionReader::readFile (folder / "out/My Set.pellidorCol");
    ASSERT_TRUE (result.ok) << result.error;
    EXPECT_EQ (result.tree["name"].toString(), "My Set");
    EXPECT_EQ (patchNames (result.tree), juce::StringArray ({ "BRASS 1", "PAD", "SPLIT", "LONE" }));
}

TEST_F (ConvertCommand, NameAndFileDefaultAsTheWindowWouldChooseThem)
{
    // "a.syx" holds no patch, yet as the first sorted file it names the collection.
    folder.write ("b.syx", exampleLoneSingle());
    folder.write ("a.syx", { 0x01, 0x02 });

    struct Case
    {
        std::vector<std::string> args;
        const char* status;
        const char* file;
        const char* name;
    };

    // The name "x/y" stays whole inside the collection, but its slash becomes "_" in the file
    // name. With only --out given, the name comes from the input file, "b", and an extension
    // already present is kept.
    const Case cases[] = {
        { { "b.syx", "a.syx" }, "Wrote 1 patch(es) to a.pellidorCol\n", "a.pellidorCol", "a" },
        { { "--name", "My Set", "b.syx" },
          "Wrote 1 patch(es) to My Set.pellidorCol\n",
          "My Set.pellidorCol",
          "My Set" },
        { { "--name", "x/y", "b.syx" }, "Wrote 1 patch(es) to x_y.pellidorCol\n", "x_y.pellidorCol", "x/y" },
        { { "--out=set.bin", "b.syx" }, "Wrote 1 patch(es) to set.bin\n", "set.bin", "b" }
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.file);
        const auto run = convert (c.args);
        EXPECT_EQ (run.exitCode, 0) << run.err;
        EXPECT_EQ (run.out, c.status);

        const auto result = CollectionReader::readFile (folder / c.file);
        ASSERT_TRUE (result.ok) << result.error;
        EXPECT_EQ (result.tree["name"].toString(), c.name);
    }
}

TEST_F (ConvertCommand, WorkThatFailsPrintsItsStatusAndExitsWithOne)
{
    // "Erased.syx" holds a multi without data, "notes.txt" a valid dump under the wrong extension,
    // and "blocker" is a file where the last case needs a folder.
    folder.write ("Lone.syx", exampleLoneSingle());
    folder.write ("Erased.syx", multi (pellidor, 9, {}));
    folder.write ("notes.txt", exampleLoneSingle());
    folder.write ("blocker", { 0x01 });

    struct Case
    {
        std::vector<std::string> args;
        std::string out, err;
    };

    const Case cases[] = {
        { { "notes.txt" }, "No patches to convert.\n", "No .syx files found.\n" },
        { { "Erased.syx" }, "No patches could be matched after conversion.\n", "" },
        { { "--name", "   ", "Lone.syx" }, "Collection name is empty.\n", "" },
        { { "--out", "blocker/set", "Lone.syx" }, "Failed to write " + path ("blocker/set.pellidorCol") + "\n", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.args.front());
        // Taken anew for each case, so that a leftover file is blamed on the run that made it.
        const auto before = TemporaryFolder::namesIn (folder.get());
        const auto run = convert (c.args);
        EXPECT_EQ (run.exitCode, 1);
        EXPECT_EQ (run.out, c.out);
        EXPECT_EQ (run.err, c.err);
        EXPECT_EQ (TemporaryFolder::namesIn (folder.get()), before);
    }
}

TEST_F (ConvertCommand, BadUsageExitsWithTwoAndExplainsOnStandardError)
{
    folder.write ("Lone.syx", exampleLoneSingle());

    // In order: no arguments, no input file, --out without a value, --out with an empty value, and
    // an unknown option.
    const std::vector<std::string> cases[] = {
        {}, { "--name", "Set" }, { "Lone.syx", "--out" }, { "--out=", "Lone.syx" }, { "--bogus", "Lone.syx" }
    };

    for (const auto& args : cases)
    {
        SCOPED_TRACE (args.empty() ? "no arguments" : args.front());
        const auto run = convert (args);
        EXPECT_EQ (run.exitCode, 2);
        EXPECT_EQ (run.out, "");
        EXPECT_NE (run.err.find ("usage: pellidor-sysex convert"), std::string::npos) << run.err;
    }

    EXPECT_EQ (TemporaryFolder::namesIn (folder.get()), juce::StringArray ({ "Lone.syx" }));
}

TEST_F (ConvertCommand, HelpGoesToStandardOutput)
{
    const auto run = convert ({ "--help" });
    EXPECT_EQ (run.exitCode, 0);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ (run.out.rfind ("usage: pellidor-sysex convert", 0), 0u) << run.out;
    EXPECT_EQ (run.err, "");
}

TEST_F (ConvertCommand, ProgressIsShownOnlyOnATerminalAndErasedAfterwards)
{
    folder.write ("Bank.syx", exampleBank());
    folder.write ("Lone.syx", exampleLoneSingle());

    int exitCode = -1;
    const auto shown = runWithTerminalForErrors ({ "convert", "--name", "Set", "Bank.syx", "Lone.syx" },
                                                 folder.get().getFullPathName().toStdString(), exitCode);

    EXPECT_EQ (exitCode, 0);
    // Reading and converting are separate passes with their own counts, so one message from each
    // is looked for.
    EXPECT_NE (shown.find ("reading 2/2: Lone.syx"), std::string::npos) << shown;
    EXPECT_NE (shown.find ("converting 1/2: Bank.syx"), std::string::npos) << shown;
    // The four characters are a carriage return and the three of the sequence that clears to the
    // end of the line.
    EXPECT_EQ (shown.substr (shown.size() - 4), "\r\x1b[K");

    // Through a pipe or a file the same run leaves standard error empty.
    EXPECT_EQ (convert ({ "--name", "Set", "Bank.syx", "Lone.syx" }).err, "");
}
