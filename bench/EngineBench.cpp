// The conversion engine on the data of one bank: one preset at a time through
// the decoders and the renderer, and whole files through SyxToXml::convert.

#include "BenchInputs.h"

#include <conversion/MultiPatchDecoder.h>
#include <conversion/PresetRenderer.h>
#include <conversion/SinglePatchDecoder.h>
#include <conversion/SyxToXml.h>
#include <conversion/ValueText.h>

#include <benchmark/benchmark.h>

namespace
{

using namespace SyxToXml;

// The view borrows the bytes, so the message has to outlive it; here the messages belong to the
// static standard bank.
ByteView view (const fixtures::Bytes& bytes)
{
    return ByteView (bytes.data(), bytes.size());
}

/** Cycles through the presets of the bank, so the figure is an average over varied patches. */
class Cycle
{
public:
    // The size must not be zero, because next() takes the index modulo it.
    explicit Cycle (size_t sizeToUse)
        : size (sizeToUse)
    {
    }

    // Returns the old index while storing the next: with size 3 the calls give 0, 1, 2, 0.
    size_t next() noexcept { return std::exchange (index, (index + 1) % size); }

private:
    size_t size, index = 0;
};

/** Builds the parsed template and its rendering plan, which the engine does once
    per process, so that no measured call pays for it.
*/
void warmUpEngine()
{
    // Every voice refers to this one empty record, and the outcome of the render is ignored: only
    // the state it leaves in the engine matters.
    const VoiceData empty;
    VoiceRefs voices;
    voices.fill (&empty);
    std::string xml, error;
    int written = 0, mappings = 0;
    renderXml (voices, {}, U"", U"", xml, written, mappings, error);
}

// Renders one preset and adds the length of its XML to bytes, so the callers' throughput is in
// bytes of XML produced, not of sysex read.
void renderOrFail (benchmark::State& state, const VoiceRefs& voices, const Overrides& overrides,
                   const std::u32string& name, size_t& bytes)
{
    std::string xml, error;
    int written = 0, mappings = 0;

    if (!renderXml (voices, overrides, name, {}, xml, written, mappings, error))
        state.SkipWithError (error.c_str());

    bytes += xml.size();
    // Keeps the compiler from dropping a render whose text nothing else reads.
    benchmark::DoNotOptimize (xml.data());
}

void decodeAndRenderSingle (benchmark::State& state)
{
    warmUpEngine();
    const auto& singles = bench::standardBank().singles;
    Cycle cycle (singles.size());
    size_t bytes = 0;

    for (auto _ : state)
    {
        const auto decoded = decodePatch (view (singles[cycle.next()]));
        VoiceRefs voices;
        // A single has one voice, so all slots point to the same record; decoded has to live until
        // the render is done.
        voices.fill (&decoded.voice);
        // The override carries the number of entries in the decoded voice's mods as text, so it
        // changes from patch to patch.
        renderOrFail (state, voices, { { "ProcessorSag", intText ((long long) decoded.voice.mods.size()) } },
                      decoded.name, bytes);
    }

    state.SetBytesProcessed ((int64_t) bytes);
}

void decodeAndRenderPellidorMulti (benchmark::State& state)
{
    warmUpEngine();
    const auto& bank = bench::standardBank();
    // Built once outside the loop, so making the map is not part of the measured time. Its views
    // stay valid because the standard bank is static and const.
    const auto singles = bank.singlesByProgram();
    Cycle cycle (bank.multis.size());
    size_t bytes = 0;

    for (auto _ : state)
    {
        std::vector<std::string> log;
        const auto multi = decodeMulti (view (bank.multis[cycle.next()]), singles, log);

        // A rejected multi must not be dereferenced below, so the loop is left and the benchmark
        // reports the error instead of a time.
        if (!multi)
        {
            state.SkipWithError ("a generated multi was rejected");
            break;
        }

        VoiceRefs voices;

        for (size_t v = 0; v < voices.size(); ++v)
            voices[v] = &multi->voices[v];

        renderOrFail (state, voices, multi->overrides, multi->name, bytes);
    }

    state.SetBytesProcessed ((int64_t) bytes);
}

// The same two through the engine's own path, as convert takes it: voice tables
// instead of keyed records.

template <typename Voices>
void renderTablesOrFail (benchmark::State& state, const Voices& voices, const Overrides& overrides,
                         const std::u32string& name, size_t& bytes)
{
    std::string xml, error;
    int written = 0, mappings = 0;

    if (!renderXml (voices, overrides, name, {}, xml, written, mappings, error))
        state.SkipWithError (error.c_str());

    bytes += xml.size();
    benchmark::DoNotOptimize (xml.data());
}

void decodeAndRenderSingleTables (benchmark::State& state)
{
    warmUpEngine();
    const auto& singles = bench::standardBank().singles;
    Cycle cycle (singles.size());
    size_t bytes = 0;

    for (auto _ : state)
    {
        const auto decoded = decodeTone (view (singles[cycle.next()]));
        VoiceTableRefs voices;
        voices.fill (&decoded.voice);
        // The override comes from routingsOnValues() here, where the keyed path takes the size of
        // mods.
        renderTablesOrFail (state, voices,
                            { { "ProcessorSag", intText ((long long) decoded.voice.routingsOnValues()) } },
                            decoded.name, bytes);
    }

    state.SetBytesProcessed ((int64_t) bytes);
}

void decodeAndRenderPellidorMultiTables (benchmark::State& state)
{
    warmUpEngine();
    const auto& bank = bench::standardBank();
    std::vector<DecodedTone> tones;

    // Position equals program here: the standard bank's 100 singles carry programs 0 to 99 in
    // order, so tones[42] is program 42. The lookup below relies on this and gives a null pointer
    // for a program outside the range.
    for (const auto& single : bank.singles)
        tones.push_back (decodeTone (view (single)));

    // The tones are decoded once per file, as convert does; the lookup is by program.
    const ToneLookup lookup = [&tones] (int program) -> const VoiceTable*
    { return program >= 0 && (size_t) program < tones.size() ? &tones[(size_t) program].voice : nullptr; };

    Cycle cycle (bank.multis.size());
    size_t bytes = 0;

    for (auto _ : state)
    {
        std::vector<std::string> log;
        const auto multi = decodeMultiTables (view (bank.multis[cycle.next()]), lookup, log);

        if (!multi)
        {
            state.SkipWithError ("a generated multi was rejected");
            break;
        }

        VoiceTableRefs voices;

        for (size_t v = 0; v < voices.size(); ++v)
            voices[v] = &multi->voices[v];

        renderTablesOrFail (state, voices, multi->overrides, multi->name, bytes);
    }

    state.SetBytesProcessed ((int64_t) bytes);
}

/** convert of one file of state.range (0) patches: half singles, half Pellidor multis. */
void convertBank (benchmark::State& state)
{
    const auto patches = (int) state.range (0);
    // An odd count gives the extra patch to the multis: 51 makes 25 singles and 26 multis.
    const auto file = bench::makeBank (patches / 2, patches - patches / 2).file();
    size_t bytes = 0;
    warmUpEngine();

    for (auto _ : state)
    {
        const auto result = convert (file.data(), file.size(), bench::bankFileName);

        // Checked in each iteration so that a conversion that lost patches cannot pass as a fast
        // one.
        if (!result.ok || (int) result.patches.size() != patches)
        {
            state.SkipWithError ("the generated bank did not convert completely");
            break;
        }

        for (const auto& p : result.patches)
            bytes += p.xml.size();
    }

    state.SetBytesProcessed ((int64_t) bytes);
    // kIsRate divides the total by the elapsed time: 10 iterations of 200 patches that take 2
    // seconds show 1000 patches/s.
    state.counters["patches/s"] =
        benchmark::Counter ((double) patches * (double) state.iterations(), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK (decodeAndRenderSingle)->Unit (benchmark::kMicrosecond);
BENCHMARK (decodeAndRenderPellidorMulti)->Unit (benchmark::kMicrosecond);
BENCHMARK (decodeAndRenderSingleTables)->Unit (benchmark::kMicrosecond);
BENCHMARK (decodeAndRenderPellidorMultiTables)->Unit (benchmark::kMicrosecond);
// At most 100 singles result from these sizes, so no program repeats within a file.
BENCHMARK (convertBank)->Arg (50)->Arg (100)->Arg (200)->Unit (benchmark::kMillisecond);
