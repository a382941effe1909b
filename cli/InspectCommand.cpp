/*
 * Prints a summary of a collection file: the reader yields a tree, whose properties give the
 * header lines and whose children give one tab-separated line per patch. Text from the file passes
 * through escaped() before it is printed.
 */
#include "InspectCommand.h"

#include "TerminalText.h"

#include <import/CollectionReader.h>

namespace
{

const juce::Identifier metadataType ("metadata");
const juce::Identifier parameterDataType ("parameter_data");
const juce::Identifier parameterType ("PARAM");
const juce::Identifier nameProperty ("name");
const juce::Identifier instrumentProperty ("instrument");

std::string escaped (const juce::String& text)
{
    return escapeControlCharacters (text.toStdString());
}

// Counts only direct PARAM children. A patch without parameter_data gives 0, since looking up a
// missing child returns an invalid, empty tree.
int countParameters (const juce::ValueTree& patch)
{
    const auto parameters = patch.getChildWithName (parameterDataType);
    int count = 0;

    for (const auto& child : parameters)
        if (child.hasType (parameterType))
            ++count;

    return count;
}

void printPatch (std::ostream& out, int index, const juce::ValueTree& patch)
{
    // A missing metadata child or name comes out as empty text. Positions are printed from 1, so
    // index 0 with 12 parameters starts with 1 and ends with "12 PARAM".
    const auto name = patch.getChildWithName (metadataType)[nameProperty].toString();
    out << index + 1 << '\t' << escaped (name) << '\t' << countParameters (patch) << " PARAM\n";
}

} // namespace

int runInspect (const InspectOptions& options, std::ostream& out, std::ostream& err)
{
    const auto result = CollectionReader::readFile (resolvePath (options.path));

    if (!result.ok)
    {
        err << escaped ("pellidor-sysex inspect: " + options.path + ": " + result.error) << '\n';
        return exitFailure;
    }

    const auto& collection = result.tree;
    out << "name: " << escaped (collection[nameProperty].toString()) << '\n'
        << "instrument: " << escaped (collection[instrumentProperty].toString()) << '\n'
        << "patches: " << collection.getNumChildren() << '\n';

    for (int i = 0; i < collection.getNumChildren(); ++i)
        printPatch (out, i, collection.getChild (i));

    return exitSuccess;
}
