#include "CollectionExporter.h"

#include "AtomicFileWriter.h"

#include <conversion/SyxToXml.h>

#include <map>
#include <set>

namespace CollectionExporter
{
namespace
{

const juce::Identifier collectionType ("QUORRIN_COLLECTION");
const juce::Identifier nameProperty ("name");
const juce::Identifier instrumentProperty ("instrument");
const juce::Identifier collectionAttribute ("collection");
const char* const instrumentName = "Pellidor";

// zlib's default level, a 32 KiB window and no gzip wrapping: what the instrument reads.
constexpr int zlibDefaultLevel = -1;
constexpr int zlibWindowBits = 15;

using Results = std::map<juce::String, SyxToXml::Result>;

SyxToXml::Result failure (const juce::String& error)
{
    SyxToXml::Result result;
    result.error = error;
    return result;
}

SyxToXml::Result convertSourceFile (const juce::File& file)
{
    if (!file.existsAsFile())
        return failure ("file not found: " + file.getFullPathName());

    juce::MemoryBlock bytes;

    if (!file.loadFileAsData (bytes))
        return failure ("could not read: " + file.getFullPathName());

    if (bytes.isEmpty())
        return failure ("file is empty: " + file.getFullPathName());

    return SyxToXml::convert (bytes.getData(), bytes.getSize(), file.getFileName(), {});
}

/** Each row's file once, in order of first appearance. */
juce::Array<juce::File> sourceFilesOf (const juce::Array<PatchItem>& rows)
{
    juce::Array<juce::File> files;
    std::set<juce::String> seen;

    for (const auto& row : rows)
        if (seen.insert (row.file.getFullPathName()).second)
            files.add (row.file);

    return files;
}

/** Converts every source file once; the status text of the first failure, or empty. */
juce::String convertSources (const juce::Array<PatchItem>& rows, Results& results, const Progress& progress)
{
    const auto files = sourceFilesOf (rows);

    for (int i = 0; i < files.size(); ++i)
    {
        const auto& file = files.getReference (i);

        if (progress)
            progress (i, files.size(), file);

        auto result = convertSourceFile (file);

        if (!result.ok)
            return "Failed converting " + file.getFileName() + "\n" + result.error;

        results[file.getFullPathName()] = std::move (result);
    }

    return {};
}

const SyxToXml::Patch* findPreset (const Results& results, const PatchItem& row)
{
    const auto result = results.find (row.file.getFullPathName());

    if (result == results.end())
        return nullptr;

    for (const auto& preset : result->second.patches)
        if (preset.isMulti == (row.isMulti == 1) && preset.sysex == row.sysex)
            return &preset;

    return nullptr;
}

juce::XmlElement* firstChildTagged (juce::XmlElement& parent, const juce::String& tag)
{
    for (auto* child : parent.getChildIterator())
        if (child->getTagName().equalsIgnoreCase (tag))
            return child;

    return nullptr;
}

/** The preset as a "patch" tree carrying the row's name; invalid when it cannot be made. */
juce::ValueTree presetTree (const SyxToXml::Patch& preset, const juce::String& rowName,
                            const juce::String& collectionName)
{
    juce::XmlDocument document (juce::String::fromUTF8 (preset.xml.data(), (int) preset.xml.size()));
    document.setEmptyTextElementsIgnored (true);
    const auto root = document.getDocumentElement();

    if (root == nullptr || !root->getTagName().equalsIgnoreCase ("patch"))
        return {};

    if (auto* metadata = firstChildTagged (*root, "metadata"))
    {
        metadata->setAttribute (nameProperty, rowName);
        metadata->setAttribute (collectionAttribute, collectionName);
        metadata->setAttribute (instrumentProperty, instrumentName);
    }

    return juce::ValueTree::fromXml (*root);
}

juce::ValueTree buildCollection (const juce::Array<PatchItem>& rows, const juce::String& collectionName,
                                 const Results& results)
{
    juce::ValueTree collection (collectionType);
    collection.setProperty (nameProperty, collectionName, nullptr);
    collection.setProperty (instrumentProperty, instrumentName, nullptr);

    for (const auto& row : rows)
    {
        if (const auto* preset = findPreset (results, row))
        {
            auto tree = presetTree (*preset, row.name, collectionName);

            if (tree.isValid())
                collection.appendChild (tree, nullptr);
        }
    }

    return collection;
}

bool writeCollection (const juce::ValueTree& collection, const juce::File& destination)
{
    // A failure shows when the file is written.
    destination.getParentDirectory().createDirectory();

    AtomicFileWriter writer (destination);
    auto* stream = writer.getStream();

    if (stream == nullptr)
        return false;

    {
        juce::GZIPCompressorOutputStream zlib (*stream, zlibDefaultLevel, zlibWindowBits);
        collection.writeToStream (zlib);
        zlib.flush();
    }

    return writer.commit();
}

Result ended (const juce::String& statusText)
{
    return { statusText, false };
}

} // namespace

juce::File withDefaultExtension (const juce::File& destination)
{
    if (destination.getFileExtension().isNotEmpty())
        return destination;

    return destination.getSiblingFile (destination.getFileName() + fileExtension);
}

Result exportCollection (const juce::Array<PatchItem>& rows, const juce::String& collectionName,
                         const juce::File& destination, const Progress& progress)
{
    if (rows.isEmpty())
        return ended ("No patches to convert.");

    if (collectionName.trim().isEmpty())
        return ended ("Collection name is empty.");

    Results results;

    if (const auto error = convertSources (rows, results, progress); error.isNotEmpty())
        return ended (error);

    const auto collection = buildCollection (rows, collectionName, results);

    if (collection.getNumChildren() == 0)
        return ended ("No patches could be matched after conversion.");

    const auto file = withDefaultExtension (destination);

    if (!writeCollection (collection, file))
        return ended ("Failed to write " + file.getFullPathName());

    return { "Wrote " + juce::String (collection.getNumChildren()) + " patch(es) to " + file.getFileName(), true };
}

void postToTarget (const juce::WeakReference<Target>& target, const juce::String& statusText)
{
    juce::MessageManager::callAsync (
        [target, statusText]
        {
            if (auto* receiver = target.get())
                receiver->collectionExportFinished (statusText);
        });
}

void Job::operator()() const
{
    postToTarget (target, exportCollection (rows, collectionName, destination).statusText);
}

} // namespace CollectionExporter
