/*
 * Generates the dump files the benchmarks run on. makeBank draws the singles and multis from a
 * seeded generator, file() joins their messages, and libraryBank varies the seed with the index so
 * that writeLibrary can put a series of banks on disk.
 */
#include "BenchInputs.h"

namespace bench
{
namespace
{

// Has to equal makeBank's default seed, since standardBank() takes that default and libraryBank
// (0) is expected to match it.
constexpr uint64_t standardSeed = 8;

} // namespace

fixtures::Bytes Bank::file() const
{
    auto messages = singles;
    messages.insert (messages.end(), multis.begin(), multis.end());
    return fixtures::concat (messages);
}

SyxToXml::SinglesByProgram Bank::singlesByProgram() const
{
    SyxToXml::SinglesByProgram byProgram;

    // Keyed by byte 5; when a program repeats, as from the 101st single on, the later message
    // replaces the earlier.
    for (const auto& s : singles)
        byProgram[s[5]] = SyxToXml::ByteView (s.data(), s.size());

    return byProgram;
}

Bank makeBank (int numSingles, int numMultis, uint8_t multiModel, uint64_t seed)
{
    fixtures::SeededRandom random (seed);
    Bank bank;
    std::vector<int> programs;

    for (int i = 0; i < numSingles; ++i)
    {
        const auto program = i % singlePrograms;
        bank.singles.push_back (
            fixtures::single (fixtures::pellidor, (uint8_t) program, fixtures::randomSingleData (random)));

        // Lists each program once: with 150 singles, i = 100 wraps to program 0 and adds nothing.
        if (i < singlePrograms)
            programs.push_back (program);
    }

    for (int i = 0; i < numMultis; ++i)
        bank.multis.push_back (fixtures::multi (multiModel, (uint8_t) (i % 128),
                                                fixtures::randomMultiData (multiModel, random, programs)));

    return bank;
}

const Bank& standardBank()
{
    static const Bank bank = makeBank (100, 100);
    return bank;
}

Bank libraryBank (int index)
{
    return makeBank (100, 100, fixtures::pellidor, standardSeed + (uint64_t) index);
}

juce::Array<juce::File> writeLibrary (const juce::File& folder, int numBanks)
{
    juce::Array<juce::File> files;

    if (!folder.createDirectory())
        return {};

    for (int i = 0; i < numBanks; ++i)
    {
        const auto bytes = libraryBank (i).file();
        const auto file = folder.getChildFile ("Bank " + juce::String (i + 1).paddedLeft ('0', 4) + ".syx");

        // Files written before a failure stay on disk.
        if (!file.replaceWithData (bytes.data(), bytes.size()))
            return {};

        files.add (file);
    }

    return files;
}

} // namespace bench
