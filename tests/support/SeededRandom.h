#pragma once

#include <cstdint>

namespace fixtures
{

/** A small deterministic generator (splitmix64).

    The standard library's distributions differ between implementations; this one
    gives the same patches from the same seed on every platform, so a benchmark
    or a test that found a difference can be rerun exactly.
*/
class SeededRandom
{
public:
    explicit SeededRandom (uint64_t seed) noexcept
        : state (seed)
    {
    }

    uint64_t next() noexcept
    {
        auto z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    /** A number from low to high, both included. */
    int between (int low, int high) noexcept { return low + (int) (next() % (uint64_t) (high - low + 1)); }

    /** True with the given chance in percent. */
    bool percent (int chance) noexcept { return between (0, 99) < chance; }

private:
    uint64_t state;
};

} // namespace fixtures
