#include "CollectionExporter.h"

#include "AtomicFileWriter.h"
#include "PresetTreeBytes.h"

#include <conversion/SyxToXml.h>

#include <atomic>
#include <map>
#include <system_error>
#include <thread>

namespace CollectionExporter
{
namespace
{

const juce::Identifier collectionType ("QUORRIN_COLLECTION");
const juce::Identifier nameProperty ("name");
const juce::Identifier instrumentProperty ("instrument");
using PresetTreeBytes::instrumentName;

// zlib's default level, a 32 KiB window and no gzip wrapping: what the instrument reads.
constexpr int zlibDefaultLevel = -1;
constexpr int zlibWindowBits = 15;

//==============================================================================
/** A preset that rows use, ready to be written under each row's name. */
struct Prepared
{
    enum class Form
    {
        direct, ///< bytes read directly
        plain,  ///< read the plain way, once per row
        none    ///< gives no tree: its rows are left out
    };

    Form form = Form::none;
    PresetTreeBytes::Bytes bytes;
    std::string xml; ///< plain form only
};

/** Calls work (i) for every i below count, on as many threads as there are cores. */
template <typename Work>
void forEachInParallel (size_t count, const Work& work)
{
    std::atomic<size_t> next { 0 };
    const auto worker = [&]
    {
        for (auto i = next++; i < count; i = next++)
            work (i);
    };

    const auto cores = (size_t) juce::jmax (1u, std::thread::hardware_concurrency());
    std::vector<std::thread> helpers;

    for (size_t t = 1; t < juce::jmin (cores, count); ++t)
    {
        try
        {
            helpers.emplace_back (worker);
        }
        catch (const std::system_error&)
        {
            break; // fewer threads do the same work
        }
    }

    worker();

    for (auto& helper : helpers)
        helper.join();
}

void prepare (Prepared& preset, const std::string& collectionNameUtf8, const juce::String& collectionName)
{
    if (PresetTreeBytes::readDirect (preset.xml, collectionNameUtf8, preset.bytes))
    {
        preset.form = Prepared::Form::direct;
        std::string().swap (preset.xml);
        return;
    }

    // Whether a tree results does not depend on the names set in it.
    preset.form = PresetTreeBytes::makeTree (preset.xml, {}, collectionName).isValid() ? Prepared::Form::plain
                                                                                       : Prepared::Form::none;
}

//==============================================================================
/** The presets of a run, and which one each row takes. */
struct Collection
{
    std::vector<Prepared> presets;
    std::vector<int> presetOfRow; ///< index into presets, or -1
    int numPresets = 0;           ///< rows whose preset gives a tree
};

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

/** Each row's file once, in order of first appearance, with the rows of each. */
struct SourceFile
{
    juce::File file;
    std::vector<int> rows;
};

std::vector<SourceFile> sourceFilesOf (const juce::Array<PatchItem>& rows)
{
    std::vector<SourceFile> files;
    std::map<juce::String, size_t> indexByPath;

    for (int i = 0; i < rows.size(); ++i)
    {
        const auto& file = rows.getReference (i).file;
        const auto [entry, isNew] = indexByPath.emplace (file.getFullPathName(), files.size());

        if (isNew)
            files.push_back ({ file, {} });

        files[entry->second].rows.push_back (i);
    }

    return files;
}

/** The first preset of the result with the row's kind and exactly its bytes, or -1. */
int findPreset (const SyxToXml::Result& result, const PatchItem& row)
{
    for (size_t i = 0; i < result.patches.size(); ++i)
        if (result.patches[i].isMulti == (row.isMulti == 1) && result.patches[i].sysex == row.sysex)
            return (int) i;

    return -1;
}

/** Takes the presets of one converted file that its rows use, and prepares them on
    all cores. The rest of the result (the other presets, the report) is dropped.
*/
void addPresets (SyxToXml::Result&& result, const SourceFile& source, const juce::Array<PatchItem>& rows,
                 const juce::String& collectionName, Collection& collection)
{
    const auto firstNew = collection.presets.size();
    std::map<int, int> taken; // index in the result -> index in the collection

    for (const auto row : source.rows)
    {
        const auto found = findPreset (result, rows.getReference (row));

        if (found < 0)
            continue;

        const auto [entry, isNew] = taken.emplace (found, (int) collection.presets.size());

        if (isNew)
            collection.presets.push_back ({ Prepared::Form::none, {}, std::move (result.patches[(size_t) found].xml) });

        collection.presetOfRow[(size_t) row] = entry->second;
    }

    result = {};
    const auto collectionNameUtf8 = PresetTreeBytes::toUtf8 (collectionName);
    forEachInParallel (collection.presets.size() - firstNew, [&] (size_t i)
                       { prepare (collection.presets[firstNew + i], collectionNameUtf8, collectionName); });
}

/** Converts every source file once and prepares the presets of the rows; the status
    text of the first failure, or empty.
*/
juce::String collect (const juce::Array<PatchItem>& rows, const juce::String& collectionName, const Progress& progress,
                      Collection& collection)
{
    const auto files = sourceFilesOf (rows);
    collection.presetOfRow.assign ((size_t) rows.size(), -1);

    for (size_t i = 0; i < files.size(); ++i)
    {
        const auto& file = files[i].file;

        if (progress)
            progress ((int) i, (int) files.size(), file);

        auto result = convertSourceFile (file);

        if (!result.ok)
            return "Failed converting " + file.getFileName() + "\n" + result.error;

        addPresets (std::move (result), files[i], rows, collectionName, collection);
    }

    for (const auto index : collection.presetOfRow)
        if (index >= 0 && collection.presets[(size_t) index].form != Prepared::Form::none)
            ++collection.numPresets;

    return {};
}

//==============================================================================
/** The root of the tree up to its children, as ValueTree::writeToStream writes it. */
void writeRoot (juce::OutputStream& out, const juce::String& collectionName, int numChildren)
{
    out.writeString (collectionType.toString());
    out.writeCompressedInt (2);
    out.writeString (nameProperty.toString());
    juce::var (collectionName).writeToStream (out);
    out.writeString (instrumentProperty.toString());
    juce::var (instrumentName).writeToStream (out);
    out.writeCompressedInt (numChildren);
}

void writePreset (juce::OutputStream& out, const Prepared& preset, const juce::String& rowName,
                  const juce::String& collectionName)
{
    if (preset.form == Prepared::Form::direct)
        PresetTreeBytes::writeNamed (out, preset.bytes, PresetTreeBytes::nameValueOf (rowName));
    else
        PresetTreeBytes::makeTree (preset.xml, rowName, collectionName).writeToStream (out);
}

void writeTree (juce::OutputStream& out, const juce::Array<PatchItem>& rows, const juce::String& collectionName,
                const Collection& collection)
{
    writeRoot (out, collectionName, collection.numPresets);

    for (size_t row = 0; row < collection.presetOfRow.size(); ++row)
    {
        const auto index = collection.presetOfRow[row];

        if (index >= 0 && collection.presets[(size_t) index].form != Prepared::Form::none)
            writePreset (out, collection.presets[(size_t) index], rows.getReference ((int) row).name, collectionName);
    }
}

bool writeCollection (const juce::Array<PatchItem>& rows, const juce::String& collectionName,
                      const Collection& collection, const juce::File& destination)
{
    // A failure shows when the file is written.
    destination.getParentDirectory().createDirectory();

    AtomicFileWriter writer (destination);
    auto* stream = writer.getStream();

    if (stream == nullptr)
        return false;

    {
        juce::GZIPCompressorOutputStream zlib (*stream, zlibDefaultLevel, zlibWindowBits);
        writeTree (zlib, rows, collectionName, collection);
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

bool writePresetTree (juce::OutputStream& out, const std::string& xml, const juce::String& rowName,
                      const juce::String& collectionName)
{
    const auto tree = PresetTreeBytes::makeTree (xml, rowName, collectionName);

    if (!tree.isValid())
        return false;

    tree.writeToStream (out);
    return true;
}

bool writePresetTreeDirectly (juce::OutputStream& out, const std::string& xml, const juce::String& rowName,
                              const juce::String& collectionName)
{
    PresetTreeBytes::Bytes preset;

    if (!PresetTreeBytes::readDirect (xml, PresetTreeBytes::toUtf8 (collectionName), preset))
        return false;

    PresetTreeBytes::writeNamed (out, preset, PresetTreeBytes::nameValueOf (rowName));
    return true;
}

Result exportCollection (const juce::Array<PatchItem>& rows, const juce::String& collectionName,
                         const juce::File& destination, const Progress& progress)
{
    if (rows.isEmpty())
        return ended ("No patches to convert.");

    if (collectionName.trim().isEmpty())
        return ended ("Collection name is empty.");

    Collection collection;

    if (const auto error = collect (rows, collectionName, progress, collection); error.isNotEmpty())
        return ended (error);

    if (collection.numPresets == 0)
        return ended ("No patches could be matched after conversion.");

    const auto file = withDefaultExtension (destination);

    if (!writeCollection (rows, collectionName, collection, file))
        return ended ("Failed to write " + file.getFullPathName());

    return { "Wrote " + juce::String (collection.numPresets) + " patch(es) to " + file.getFileName(), true };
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
