/*
 * Turns the command line into one call of a command and returns its exit status to the shell. main
 * matches the first argument against a table, removes it and hands the rest to that entry's run
 * function, which parses them into its own options struct. Each run function takes the same steps:
 * a parse error ends in usageError, a help request is answered on stdout, and otherwise the work
 * runs on std::cout and std::cerr. The synopsis strings serve the table, the help texts and the
 * usage errors alike.
 */
#include "CommandLine.h"
#include "ConvertCommand.h"
#include "InspectCommand.h"
#include "ListCommand.h"
#include "PresetsCommand.h"
#include "ProgressLine.h"

#include <iostream>

namespace
{

// One entry of the dispatch table. run receives the arguments that follow the command's name and
// returns the exit status of the process.
struct Command
{
    const char* name;
    const char* synopsis;
    const char* description;
    int (*run) (const juce::StringArray& args);
};

// Returns exitUsage so that a caller can report and leave in one statement. The synopsis must
// begin with the command's name, because only the program's name is printed before it.
int usageError (const char* command, const juce::String& error, const char* synopsis)
{
    std::cerr << "pellidor-sysex " << command << ": " << error << "\nusage: pellidor-sysex " << synopsis
              << "\nTry 'pellidor-sysex " << command << " --help'.\n";
    return exitUsage;
}

const char* const presetsSynopsis = "presets --out-dir DIR FILE...";

int runPresetsCommand (const juce::StringArray& args)
{
    PresetsOptions options;

    // The error is looked at before options.help, so a non-empty error wins over a help request
    // found in the same arguments.
    if (const auto error = parsePresetsOptions (args, options); error.isNotEmpty())
        return usageError ("presets", error, presetsSynopsis);

    if (options.help)
    {
        std::cout << "usage: pellidor-sysex " << presetsSynopsis << "\n\n"
                  << "Converts every single and multi patch of each SysEx FILE into a preset document\n"
                     "DIR/<name>.xml (DIR is created when missing). Names follow the file's name; a\n"
                     "name already present in DIR gets \" (2)\", \" (3)\", ... appended.\n\n"
                     "Prints the conversion report of every file on stdout, and each file that could\n"
                     "not be converted or written as \"<file>: <error>\" on stderr. A file's presets\n"
                     "are written all together or not at all.\n\n"
                     "Exit status: 0 when every file was converted, 1 otherwise, 2 for bad usage.\n";
        return exitSuccess;
    }

    return runPresets (options, std::cout, std::cerr);
}

const char* const convertSynopsis = "convert [--name NAME] [--out OUT] PATH...";

int runConvertCommand (const juce::StringArray& args)
{
    ConvertOptions options;

    if (const auto error = parseConvertOptions (args, options); error.isNotEmpty())
        return usageError ("convert", error, convertSynopsis);

    if (options.help)
    {
        std::cout << "usage: pellidor-sysex " << convertSynopsis << "\n\n"
                  << "Imports the SysEx files and folders PATH... as the window does (a folder adds the\n"
                     "*.syx and *.SYX files directly inside it), then writes every patch found into one\n"
                     "collection file, as \"Convert\" does.\n\n"
                     "  --name NAME  the collection's name (trimmed); by default the name of the first\n"
                     "               file, in path order, without its extension\n"
                     "  --out OUT    the collection file; \".pellidorCol\" is appended to a name without\n"
                     "               extension. By default NAME.pellidorCol in the current folder\n\n"
                     "Prints the writer's status (\"Wrote N patch(es) to ...\" or the reason nothing was\n"
                     "written) on stdout. An existing OUT is replaced only by a completely written file.\n\n"
                     "Exit status: 0 when the file was written, 1 otherwise, 2 for bad usage.\n";
        return exitSuccess;
    }

    // The terminal check is made here, beside the choice of std::cerr, because runConvert sees a
    // plain std::ostream, which cannot tell whether it is a terminal.
    return runConvert (options, std::cout, std::cerr, ProgressLine::standardErrorIsTerminal());
}

const char* const listSynopsis = "list PATH...";

int runListCommand (const juce::StringArray& args)
{
    ListOptions options;

    if (const auto error = parseListOptions (args, options); error.isNotEmpty())
        return usageError ("list", error, listSynopsis);

    if (options.help)
    {
        std::cout << "usage: pellidor-sysex " << listSynopsis << "\n\n"
                  << "Lists the rows that importing the SysEx files and folders PATH... makes, one a\n"
                     "line with tab-separated fields: number, name, kind (\"Xpander Single\", \"Pellidor\n"
                     "Multi\", ...), program number and file; then the import's status line.\n\n"
                     "Exit status: 0 when patches were found, 1 otherwise, 2 for bad usage.\n";
        return exitSuccess;
    }

    return runList (options, std::cout, std::cerr, ProgressLine::standardErrorIsTerminal());
}

const char* const inspectSynopsis = "inspect FILE.pellidorCol";

int runInspectCommand (const juce::StringArray& args)
{
    InspectOptions options;

    if (const auto error = parseInspectOptions (args, options); error.isNotEmpty())
        return usageError ("inspect", error, inspectSynopsis);

    if (options.help)
    {
        std::cout << "usage: pellidor-sysex " << inspectSynopsis << "\n\n"
                  << "Reads a collection file back and prints its name, its instrument and its number\n"
                     "of patches, then one line per patch with tab-separated fields: number, name and\n"
                     "number of PARAM entries. A file that is not a collection is reported on stderr.\n\n"
                     "Exit status: 0 for a collection, 1 otherwise, 2 for bad usage.\n";
        return exitSuccess;
    }

    return runInspect (options, std::cout, std::cerr);
}

// main searches this table and printHelp lists it in the same order, so a new command needs an
// entry here to be both found and shown.
const Command commands[] = {
    { "presets", presetsSynopsis, "convert SysEx files into preset documents", runPresetsCommand },
    { "convert", convertSynopsis, "write the patches of SysEx files into a collection file", runConvertCommand },
    { "list", listSynopsis, "list the patches an import of SysEx files finds", runListCommand },
    { "inspect", inspectSynopsis, "show what a collection file holds", runInspectCommand },
};

// The stream is a parameter because the same text is the answer on stdout when help was asked for,
// and part of an error on stderr when the command is missing or unknown.
void printHelp (std::ostream& stream)
{
    stream << "pellidor-sysex: converts Xpander and Pellidor SysEx patch dumps.\n\nusage:\n";

    for (const auto& command : commands)
        stream << "  pellidor-sysex " << command.synopsis << "\n      " << command.description << '\n';

    stream << "\n'pellidor-sysex COMMAND --help' explains one command.\n";
}

} // namespace

int main (int argc, char* argv[])
{
    juce::StringArray args;

    // Starts at 1 to skip the program's own name. The bytes are decoded as UTF-8 explicitly, since
    // juce::String's constructor from a char pointer expects plain ASCII and would spoil other
    // characters in file names.
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    if (args.isEmpty())
    {
        printHelp (std::cerr);
        return exitUsage;
    }

    // Only the first argument is tested, so "list --help" passes by here and is left to the parser
    // of list.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help")
    {
        printHelp (std::cout);
        return exitSuccess;
    }

    for (const auto& command : commands)
    {
        if (args[0] == command.name)
        {
            // The parsers expect no command name: "list a.syx" reaches runListCommand as the
            // single argument "a.syx".
            args.remove (0);
            return command.run (args);
        }
    }

    std::cerr << "pellidor-sysex: unknown command '" << args[0].toStdString() << "'\n";
    printHelp (std::cerr);
    return exitUsage;
}
