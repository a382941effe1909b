// The collection writer on the rows of one bank, against its floor: zlib alone
// compressing the same tree bytes from memory. Times on a shared machine move
// with its load; the ratio of the two, measured side by side, is the figure that
// says how close the writer comes to zlib.

#include "BenchInputs.h"

#include <conversion/SyxToXml.h>
#include <import/CollectionExporter.h>
#include <import/SysexImport.h>
#include <support/TemporaryFolder.h>

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

const juce::String collectionName = "Library";

// As the writer sets up its stream: zlib's default level, a 32 KiB window.
constexpr int zlibDefaultLevel = -1;
constexpr int zlibWindowBits = 15;

/** A bank file in a folder of its own, its rows as the window lists them, and the
    uncompressed tree bytes the writer writes for them, read back from a first run.
*/
class BankCollection
{
public:
    BankCollection()
    {
        const auto bytes = bench::standardBank().file();
        const auto file = folder.write (bench::bankFileName, bytes);
        rows = SysexImport::importFiles ({ file }).rows;
        written = CollectionExporter::exportCollection (rows, collectionName, destination).written;

        if (written)
        {
            juce::FileInputStream in (destination);
            juce::GZIPDecompressorInputStream zlib (&in, false, juce::GZIPDecompressorInputStream::zlibFormat);
            juce::MemoryOutputStream out (tree, false);
            out.writeFromInputStream (zlib, -1);
        }
    }

    fixtures::TemporaryFolder folder;
    juce::File destination = folder / (collectionName + CollectionExporter::fileExtension);
    juce::Array<PatchItem> rows;
    juce::MemoryBlock tree;
    bool written = false;
};

const BankCollection& bankCollection()
{
    static const BankCollection collection;
    return collection;
}

/** The floor: the tree bytes through the compressor alone, in one write, into memory. */
void compressAlone (const juce::MemoryBlock& tree, juce::MemoryOutputStream& out)
{
    out.reset();
    juce::GZIPCompressorOutputStream zlib (out, zlibDefaultLevel, zlibWindowBits);
    zlib.write (tree.getData(), tree.getSize());
}

template <typename Step>
double secondsOf (Step&& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

bool readyOrSkip (benchmark::State& state, const BankCollection& collection)
{
    if (!collection.written)
        state.SkipWithError ("the bank's collection could not be written");

    return collection.written;
}

/** Run 3, with run 4 after each iteration: the iteration's time is the writer's;
    the counters give the floor and the writer's time divided by it.
*/
void collectionWriter (benchmark::State& state)
{
    const auto& collection = bankCollection();

    if (!readyOrSkip (state, collection))
        return;

    juce::MemoryOutputStream compressed (collection.tree.getSize() / 4);
    double writerSeconds = 0, floorSeconds = 0;

    for (auto _ : state)
    {
        bool written = false;
        const auto writer = secondsOf (
            [&] {
                written = CollectionExporter::exportCollection (collection.rows, collectionName, collection.destination)
                              .written;
            });

        if (!written)
        {
            state.SkipWithError ("the collection was not written");
            break;
        }

        state.SetIterationTime (writer);
        writerSeconds += writer;
        floorSeconds += secondsOf ([&] { compressAlone (collection.tree, compressed); });
    }

    const auto iterations = (double) juce::jmax ((benchmark::IterationCount) 1, state.iterations());
    state.counters["patches"] = (double) collection.rows.size();
    state.counters["tree_MB"] = (double) collection.tree.getSize() / 1.0e6;
    state.counters["zlib_ms"] = floorSeconds * 1000.0 / iterations;
    state.counters["ratio"] = floorSeconds > 0 ? writerSeconds / floorSeconds : 0.0;
    state.SetBytesProcessed ((int64_t) collection.tree.getSize() * state.iterations());
}

/** Run 4 by itself: the floor as its own line. */
void zlibAlone (benchmark::State& state)
{
    const auto& collection = bankCollection();

    if (!readyOrSkip (state, collection))
        return;

    juce::MemoryOutputStream compressed (collection.tree.getSize() / 4);

    for (auto _ : state)
        compressAlone (collection.tree, compressed);

    state.counters["compressed_MB"] = (double) compressed.getDataSize() / 1.0e6;
    state.SetBytesProcessed ((int64_t) collection.tree.getSize() * state.iterations());
}

/** The rendered presets of the bank, as the writer reads them into tree bytes. */
const std::vector<std::string>& bankPresets()
{
    static const auto presets = []
    {
        const auto file = bench::standardBank().file();
        std::vector<std::string> xml;

        for (auto& preset : SyxToXml::convert (file.data(), file.size(), bench::bankFileName).patches)
            xml.push_back (std::move (preset.xml));

        return xml;
    }();

    return presets;
}

using PresetTreeWriter = bool (*) (juce::OutputStream&, const std::string&, const juce::String&, const juce::String&);

/** One preset document into its tree bytes, on one core: the plain way and the direct one. */
void presetTree (benchmark::State& state, PresetTreeWriter write)
{
    const auto& presets = bankPresets();
    juce::MemoryOutputStream out;
    size_t index = 0, bytes = 0;

    for (auto _ : state)
    {
        out.reset();

        if (!write (out, presets[index], "Row Name", collectionName))
        {
            state.SkipWithError ("a rendered preset was refused");
            break;
        }

        bytes += out.getDataSize();
        index = (index + 1) % presets.size();
    }

    state.SetBytesProcessed ((int64_t) bytes);
}

} // namespace

BENCHMARK_CAPTURE (presetTree, plain, CollectionExporter::writePresetTree)->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (presetTree, direct, CollectionExporter::writePresetTreeDirectly)->Unit (benchmark::kMicrosecond);
BENCHMARK (collectionWriter)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (zlibAlone)->Unit (benchmark::kMillisecond);
