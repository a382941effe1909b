#pragma once

#include <juce_core/juce_core.h>

#include <map>

/** Exit codes of pellidor-sysex. */
enum ExitCode
{
    exitSuccess = 0, ///< the work was done
    exitFailure = 1, ///< the work failed (bad input, nothing or not everything written)
    exitUsage = 2    ///< the command line itself was wrong
};

/** Arguments of one subcommand, split into named options and plain operands. */
struct ParsedArguments
{
    bool help = false;
    std::map<juce::String, juce::String> options; ///< "--name" -> value
    juce::StringArray operands;
};

/** Splits arguments by a list of the options that take a value ("--out-dir").
    Accepts "--opt VALUE" and "--opt=VALUE"; "--" ends the options.

    @returns an error text for bad usage, empty on success
*/
juce::String parseArguments (const juce::StringArray& args, const juce::StringArray& valueOptions,
                             ParsedArguments& parsed);

/** What `presets --out-dir DIR FILE...` is asked to do. */
struct PresetsOptions
{
    bool help = false;
    juce::File outDir;
    juce::StringArray files; ///< as given on the command line
};

/** @returns an error text for bad usage, empty on success */
juce::String parsePresetsOptions (const juce::StringArray& args, PresetsOptions& options);

/** What `convert [--name NAME] [--out OUT] PATH...` is asked to do. */
struct ConvertOptions
{
    bool help = false;
    juce::String name;       ///< trimmed; empty when not given
    bool hasName = false;    ///< --name was given (possibly empty, which the writer refuses)
    juce::File out;          ///< File() when not given
    juce::StringArray paths; ///< files and folders, as given on the command line
};

/** @returns an error text for bad usage, empty on success */
juce::String parseConvertOptions (const juce::StringArray& args, ConvertOptions& options);

/** What `list PATH...` is asked to do. */
struct ListOptions
{
    bool help = false;
    juce::StringArray paths; ///< files and folders, as given on the command line
};

/** @returns an error text for bad usage, empty on success */
juce::String parseListOptions (const juce::StringArray& args, ListOptions& options);

/** What `inspect FILE` is asked to do. */
struct InspectOptions
{
    bool help = false;
    juce::String path; ///< as given on the command line
};

/** @returns an error text for bad usage, empty on success */
juce::String parseInspectOptions (const juce::StringArray& args, InspectOptions& options);

/** A path of the command line as a file: relative paths start at the working directory. */
juce::File resolvePath (const juce::String& path);

/** Every path of the command line as a file, in the order given. */
juce::Array<juce::File> resolvePaths (const juce::StringArray& paths);
