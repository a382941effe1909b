// Writes the first N banks of the benchmarks' library into a folder, for the
// measurements the benchmark script makes of whole program runs:
//   pellidor_bench_banks FOLDER N

#include "BenchInputs.h"

#include <iostream>

int main (int argc, char* argv[])
{
    if (argc != 3)
    {
        std::cerr << "usage: pellidor_bench_banks FOLDER NUMBER_OF_BANKS\n";
        return 2;
    }

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    const auto numBanks = juce::String (argv[2]).getIntValue();

    if (numBanks <= 0)
    {
        std::cerr << "the number of banks must be positive\n";
        return 2;
    }

    if (bench::writeLibrary (folder, numBanks).size() != numBanks)
    {
        std::cerr << "could not write the banks into " << folder.getFullPathName() << '\n';
        return 1;
    }

    return 0;
}
