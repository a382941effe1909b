/*
 * Runs one conversion in two steps: the paths are imported into rows, then the rows are exported
 * as a collection, with the name settled in between because the default depends on the import. The
 * exit code follows the export alone.
 */
#include "ConvertCommand.h"

#include "PresetsCommand.h"
#include "ProgressLine.h"
#include "TerminalText.h"

#include <import/CollectionExporter.h>
#include <import/SysexImport.h>

namespace
{

// Splits before escaping, so that real line breaks survive while control characters within a line
// are escaped.
void printLines (std::ostream& stream, const juce::String& text)
{
    for (const auto& line : juce::StringArray::fromLines (text))
        stream << escapeControlCharacters (line.toStdString()) << '\n';
}

// A given name wins even when empty.
juce::String collectionNameFor (const ConvertOptions& options, const SysexImport::Result& import)
{
    if (options.hasName)
        return options.name;

    return import.getCollectionName (SysexImport::defaultCollectionName, true).trim();
}

juce::File destinationFor (const ConvertOptions& options, const juce::String& name)
{
    if (options.out != juce::File())
        return options.out;

    return childNamed (juce::File::getCurrentWorkingDirectory(), name + CollectionExporter::fileExtension);
}

} // namespace

int runConvert (const ConvertOptions& options, std::ostream& out, std::ostream& err, bool errIsTerminal)
{
    ProgressLine progress (err, errIsTerminal);
    const auto import = SysexImport::importFiles (resolvePaths (options.paths), progress.reporter ("reading"));
    progress.clear();

    // Reports but does not return: the export still runs on whatever rows there are and supplies
    // the final status.
    if (import.outcome != SysexImport::Result::Outcome::added)
        printLines (err, import.getStatusText (0));

    const auto name = collectionNameFor (options, import);
    const auto result = CollectionExporter::exportCollection (import.rows, name, destinationFor (options, name),
                                                              progress.reporter ("converting"));
    progress.clear();

    printLines (out, result.statusText);
    return result.written ? exitSuccess : exitFailure;
}
