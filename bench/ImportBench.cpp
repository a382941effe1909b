// The import alone, as the window runs it on the message thread when a folder
// of dump files is dropped: 500 banks of 100 singles and 100 multis each.

#include "BenchInputs.h"

#include <import/SysexImport.h>
#include <support/TemporaryFolder.h>

#include <benchmark/benchmark.h>

namespace
{

constexpr int importedBanks = 500;

/** A folder of bank files, written once per process. */
class LibraryFolder
{
public:
    LibraryFolder()
        : files (bench::writeLibrary (folder / "Library", importedBanks))
    {
    }

    fixtures::TemporaryFolder folder;
    juce::Array<juce::File> files;
};

const LibraryFolder& libraryFolder()
{
    static const LibraryFolder library;
    return library;
}

void importFolder (benchmark::State& state)
{
    const auto& library = libraryFolder();

    if (library.files.size() != importedBanks)
    {
        state.SkipWithError ("the bank files could not be written");
        return;
    }

    const juce::Array<juce::File> dropped { library.folder / "Library" };
    int rows = 0;

    for (auto _ : state)
    {
        const auto result = SysexImport::importFiles (dropped);
        rows = result.rows.size();
        benchmark::DoNotOptimize (rows);
    }

    state.counters["files"] = importedBanks;
    state.counters["rows"] = rows;
    state.counters["files/s"] =
        benchmark::Counter ((double) importedBanks * (double) state.iterations(), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK (importFolder)->Unit (benchmark::kMillisecond);
