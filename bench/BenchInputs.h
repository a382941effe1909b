#pragma once

#include <conversion/MultiPatchDecoder.h>
#include <support/SysexFixtures.h>

#include <juce_core/juce_core.h>

#include <vector>

/** Deterministic inputs of the benchmarks: dump files as a user's library holds
    them, generated from a fixed seed so that every run measures the same bytes.
*/
namespace bench
{

/** Number of single programs a multi's voices can refer to. */
constexpr int singlePrograms = 100;

/** The messages of one dump file: singles at programs 0, 1, ... 99, 0, 1, ...
    and multis whose voices use singles of the same file.
*/
struct Bank
{
    std::vector<fixtures::Bytes> singles, multis;

    /** The file's bytes: the singles, then the multis. */
    fixtures::Bytes file() const;

    /** The map the multi decoder resolves voices from (views into singles). */
    SyxToXml::SinglesByProgram singlesByProgram() const;

    int numPatches() const noexcept { return (int) (singles.size() + multis.size()); }
};

/** A bank of numSingles singles and numMultis multis of the given model. */
Bank makeBank (int numSingles, int numMultis, uint8_t multiModel = fixtures::pellidor, uint64_t seed = 8);

/** A user's typical bank: 100 singles and 100 Pellidor multis. */
const Bank& standardBank();

/** The file name the benchmarks convert their banks under. */
inline const juce::String bankFileName = "Library Bank.syx";

/** The bank at a position of a user's library: the standard bank's make-up
    (100 singles, 100 Pellidor multis) with patches of its own; index 0 is the
    standard bank.
*/
Bank libraryBank (int index);

/** Writes the first numBanks banks of the library into folder as "Bank 0001.syx",
    "Bank 0002.syx", ...; returns the files, or an empty array when one could not
    be written.
*/
juce::Array<juce::File> writeLibrary (const juce::File& folder, int numBanks);

} // namespace bench
