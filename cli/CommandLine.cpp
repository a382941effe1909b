/*
 * Turns the arguments of each subcommand into its options struct. parseArguments does the common
 * splitting, and the function of each subcommand then checks what that one requires, in a fixed
 * order: syntax errors first, then help, then missing values and operands. An empty text means
 * success; after an error the struct may be partly filled.
 */
#include "CommandLine.h"

juce::File resolvePath (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

juce::Array<juce::File> resolvePaths (const juce::StringArray& paths)
{
    juce::Array<juce::File> files;

    for (const auto& path : paths)
        files.add (resolvePath (path));

    return files;
}

juce::String parseArguments (const juce::StringArray& args, const juce::StringArray& valueOptions,
                             ParsedArguments& parsed)
{
    bool optionsEnded = false;

    for (int i = 0; i < args.size(); ++i)
    {
        const auto& arg = args[i];

        // A lone "-" counts as an operand, and after "--" so does everything, which lets a file
        // named "-x.syx" be given.
        if (optionsEnded || !arg.startsWith ("-") || arg == "-")
        {
            parsed.operands.add (arg);
            continue;
        }

        if (arg == "--")
        {
            optionsEnded = true;
            continue;
        }

        // Parsing goes on after help, so an unknown option later on the line is still an error.
        if (arg == "--help" || arg == "-h")
        {
            parsed.help = true;
            continue;
        }

        // The name ends at the first equals sign: "--out=a=b" gives "--out" and "a=b".
        const auto name = arg.upToFirstOccurrenceOf ("=", false, false);

        if (!valueOptions.contains (name))
            return "unknown option " + arg;

        // A repeated option keeps its last value. "--out=" stores an empty one, which the callers
        // have to judge. The separate form takes the next argument whatever it looks like, so
        // "--name --help" sets the name to "--help".
        if (arg.containsChar ('='))
            parsed.options[name] = arg.fromFirstOccurrenceOf ("=", false, false);
        else if (i + 1 < args.size())
            parsed.options[name] = args[++i];
        else
            return name + " needs a value";
    }

    return {};
}

juce::String parsePresetsOptions (const juce::StringArray& args, PresetsOptions& options)
{
    ParsedArguments parsed;

    if (auto error = parseArguments (args, { "--out-dir" }, parsed); error.isNotEmpty())
        return error;

    options.help = parsed.help;

    // Help returns before the required arguments are checked, so "--help" alone is valid.
    if (options.help)
        return {};

    const auto outDir = parsed.options.find ("--out-dir");

    if (outDir == parsed.options.end() || outDir->second.isEmpty())
        return "--out-dir DIR is required";

    if (parsed.operands.isEmpty())
        return "no input FILE given";

    options.outDir = resolvePath (outDir->second);
    options.files = parsed.operands;
    return {};
}

juce::String parseConvertOptions (const juce::StringArray& args, ConvertOptions& options)
{
    ParsedArguments parsed;

    if (auto error = parseArguments (args, { "--name", "--out" }, parsed); error.isNotEmpty())
        return error;

    options.help = parsed.help;

    if (options.help)
        return {};

    if (const auto name = parsed.options.find ("--name"); name != parsed.options.end())
    {
        // Set even for an empty name, so that an explicit "--name=" is not replaced by a proposed
        // one.
        options.hasName = true;
        options.name = name->second.trim();
    }

    if (const auto out = parsed.options.find ("--out"); out != parsed.options.end())
    {
        if (out->second.isEmpty())
            return "--out needs a file name";

        options.out = resolvePath (out->second);
    }

    if (parsed.operands.isEmpty())
        return "no input PATH given";

    options.paths = parsed.operands;
    return {};
}

juce::String parseListOptions (const juce::StringArray& args, ListOptions& options)
{
    ParsedArguments parsed;

    // With no value options listed, any option other than help is refused as unknown.
    if (auto error = parseArguments (args, {}, parsed); error.isNotEmpty())
        return error;

    options.help = parsed.help;

    if (options.help)
        return {};

    if (parsed.operands.isEmpty())
        return "no input PATH given";

    options.paths = parsed.operands;
    return {};
}

juce::String parseInspectOptions (const juce::StringArray& args, InspectOptions& options)
{
    ParsedArguments parsed;

    if (auto error = parseArguments (args, {}, parsed); error.isNotEmpty())
        return error;

    options.help = parsed.help;

    if (options.help)
        return {};

    if (parsed.operands.size() != 1)
        return parsed.operands.isEmpty() ? "no FILE given" : "only one FILE can be inspected at a time";

    options.path = parsed.operands[0];
    return {};
}
