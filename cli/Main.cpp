#include "CommandLine.h"
#include "PresetsCommand.h"

#include <iostream>

namespace
{

struct Command
{
    const char* name;
    const char* synopsis;
    const char* description;
    int (*run) (const juce::StringArray& args);
};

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

const Command commands[] = {
    { "presets", presetsSynopsis, "convert SysEx files into preset documents", runPresetsCommand },
};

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

    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    if (args.isEmpty())
    {
        printHelp (std::cerr);
        return exitUsage;
    }

    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help")
    {
        printHelp (std::cout);
        return exitSuccess;
    }

    for (const auto& command : commands)
    {
        if (args[0] == command.name)
        {
            args.remove (0);
            return command.run (args);
        }
    }

    std::cerr << "pellidor-sysex: unknown command '" << args[0].toStdString() << "'\n";
    printHelp (std::cerr);
    return exitUsage;
}
