/*
 * Builds SysEx messages for tests in two layers. Data builders fill fixed-size vectors of unpacked
 * 8-bit bytes, and message() frames such a vector and splits each byte into two 7-bit ones. The
 * random builders run fillBlocks over tables of offsets and ranges, then add what a table can't
 * express: ordered key ranges, program picks and names. All draws come from the caller's
 * SeededRandom in sequence, so reordering table rows or calls changes which value each field gets.
 */
#include "SysexFixtures.h"

namespace fixtures
{
namespace
{

/** One data byte of a patch and the values the hardware stores in it. */
struct Field
{
    // Counted from the start of one repetition of the block, not from the start of the data.
    size_t offset;
    int low, high;       // signed fields have a negative low and are stored as two's complement
    uint8_t mask = 0xff; // switch bytes: only the bits the hardware uses
};

/** A group of fields repeated count times, stride bytes apart (oscillators, LFOs, ...). */
struct Block
{
    // Repetition i of a field lies at base + stride * i + offset. A block that occurs once has
    // stride 0. With stride 1, each field becomes a run of count neighbouring bytes, so field
    // offsets must then be at least count apart.
    size_t base, stride, count;
    std::vector<Field> fields;
};

// Bits 1 and 4 are clear, so a draw of 255 is stored as 0xed.
constexpr uint8_t envelopeSwitchBits = 0xed; // reset, multi, gated, LFO trigger, DADR, free
constexpr uint8_t rampSwitchBits = 0x0b;     // gated, LFO trigger, multi
constexpr uint8_t noSource = 0x7f;
// The matrix has three bytes per entry, so it ends where the name starts: 128 + 3 * 20 = 188.
// Eight name bytes complete the 196.
constexpr size_t singleMatrix = 128, matrixEntries = 20, singleName = 188;

const std::vector<Block>& singleBlocks()
{
    // The blocks join without gaps and cover bytes 0 to 127, everything before the matrix. The
    // third starts at 12 and has 11 fields, so the fourth starts at 23; five repetitions of 7
    // bytes then lead to 58.
    static const std::vector<Block> blocks {
        { 0, 0, 1, { { 0, 0, 63 }, { 1, -31, 31 }, { 2, 0, 63 }, { 3, 0, 63 }, { 4, 0, 15 }, { 5, 0, 7 } } },
        { 6, 0, 1, { { 0, 0, 63 }, { 1, -31, 31 }, { 2, 0, 63 }, { 3, 0, 63 }, { 4, 0, 15 }, { 5, 0, 31 } } },
        { 12,
          0,
          1,
          { { 0, 0, 127 },
            { 1, 0, 63 },
            { 2, 0, 14 },
            { 3, 0, 63 },
            { 4, 0, 63 },
            { 5, 0, 15 },
            { 6, 0, 63 },
            { 7, 0, 1 },
            { 8, 0, 26 },
            { 9, 0, 63 },
            { 10, 0, 7 } } },
        { 23, 7, 5, { { 0, 0, 63 }, { 1, 0, 2 }, { 2, 0, 1 }, { 3, 0, 6 }, { 4, 0, 63 }, { 5, 0, 26 }, { 6, 0, 63 } } },
        { 58,
          8,
          5,
          { { 0, 0, 255, envelopeSwitchBits },
            { 1, 0, 4 },
            { 2, 0, 63 },
            { 3, 0, 63 },
            { 4, 0, 63 },
            { 5, 0, 63 },
            { 6, 0, 63 },
            { 7, 0, 63 } } },
        { 98, 6, 3, { { 0, 0, 26 }, { 1, 0, 63 }, { 2, 0, 63 }, { 3, 0, 63 }, { 4, 0, 63 }, { 5, 0, 63 } } },
        { 116, 3, 4, { { 0, 0, 63 }, { 1, 0, 255, rampSwitchBits }, { 2, 0, 4 } } },
    };
    return blocks;
}

// Data must already have its full size, as the writes are unchecked. In the block { 98, 6, 3 },
// field 2 of repetition 1 lands at 98 + 6 + 2 = 106. A signed draw of -31 is stored as 0xe1.
void fillBlocks (Bytes& data, const std::vector<Block>& blocks, SeededRandom& random)
{
    for (const auto& block : blocks)
        for (size_t i = 0; i < block.count; ++i)
            for (const auto& f : block.fields)
                data[block.base + block.stride * i + f.offset] = (uint8_t) (random.between (f.low, f.high) & f.mask);
}

/** Key ranges of one zone: the high key never below the low one. */
void putZoneRange (Bytes& data, size_t lowOffset, size_t highOffset, SeededRandom& random)
{
    // The first draw is the lower bound of the second: a low key of 100 leaves 100 to 127 for the
    // high one, and 127 leaves only itself.
    const auto low = random.between (0, 127);
    data[lowOffset] = (uint8_t) low;
    data[highOffset] = (uint8_t) random.between (low, 127);
}

uint8_t pick (const std::vector<int>& programs, SeededRandom& random)
{
    // An empty list would make the upper bound -1, so it gives program 0 instead.
    return programs.empty() ? 0 : (uint8_t) programs[(size_t) random.between (0, (int) programs.size() - 1)];
}

Bytes randomXpanderMulti (SeededRandom& random, const std::vector<int>& programs)
{
    // Bytes 22 to 25 and 32 to 34 are not written below and stay zero.
    Bytes d (58, 0);
    fillBlocks (d,
                { { 0, 1, 6, { { 0, -36, 36 }, { 6, 0, 63 }, { 12, 0, 7 } } },
                  { 18, 0, 1, { { 0, 0, 63 }, { 1, 0, 1 }, { 2, 0, 6 }, { 3, 0, 63 } } },
                  { 41, 1, 3, { { 0, 0, 3 } } } },
                random);

    for (size_t v = 0; v < 6; ++v)
    {
        // Zones 1..3, or 16..21 for the hardware's "all zones" assignments.
        const auto zone = random.between (0, 8);
        // Draws 3 to 8 become 16 to 21, so the values 3 to 15 never occur.
        d[26 + v] = (uint8_t) (zone < 3 ? zone : zone + 13);
        d[44 + v] = pick (programs, random);
    }

    for (size_t z = 0; z < 3; ++z)
        putZoneRange (d, 35 + 2 * z, 36 + 2 * z, random);

    putName (d, 50, randomName (random));
    return d;
}

Bytes randomPellidorMulti (SeededRandom& random, const std::vector<int>& programs)
{
    Bytes d (118, 0);
    // Each field takes six bytes, one per voice. The table is used twice, at 0 and at 30, for the
    // two halves of the twelve voices.
    const std::vector<Field> voiceFields { { 0, -36, 36 }, { 6, 0, 63 }, { 12, 0, 7 }, { 18, -31, 31 }, { 24, 0, 5 } };
    fillBlocks (d,
                { { 0, 1, 6, voiceFields },
                  { 30, 1, 6, voiceFields },
                  { 60, 0, 1, { { 0, 0, 63 }, { 1, 0, 1 }, { 2, 0, 6 }, { 3, 0, 63 } } },
                  { 68, 5, 6, { { 3, 0, 3 }, { 4, 0, 15 } } } },
                random);

    // Zone records are five bytes long and start at 68. The key range goes in bytes 1 and 2, the
    // table above fills 3 and 4, and byte 0 stays zero.
    for (size_t z = 0; z < 6; ++z)
        putZoneRange (d, 68 + 5 * z + 1, 68 + 5 * z + 2, random);

    for (size_t v = 0; v < 12; ++v)
        d[98 + v] = pick (programs, random);

    putName (d, 110, randomName (random));
    return d;
}

} // namespace

Bytes message (uint8_t model, uint8_t kind, uint8_t program, const Bytes& data)
{
    Bytes m { 0xf0, 0x10, model, 0x01, kind, program };

    // Bytes inside a SysEx message must stay below 0x80, so the low seven bits go first and the
    // top bit follows: 0x90 becomes 0x10 0x01. A single's 196 bytes give 6 + 392 + 1 = 399 in all.
    for (auto d : data)
    {
        m.push_back ((uint8_t) (d & 0x7f));
        m.push_back ((uint8_t) (d >> 7));
    }

    m.push_back (0xf7);
    return m;
}

Bytes single (uint8_t model, uint8_t program, Bytes data)
{
    // This also cuts longer data; the caller's vector is untouched because data is a copy.
    data.resize (196, 0);
    return message (model, 0x00, program, data);
}

// Always writes eight bytes, cutting a longer name, so data must reach at least offset + 8.
void putName (Bytes& data, size_t offset, const std::string& name)
{
    for (size_t i = 0; i < 8; ++i)
        data[offset + i] = i < name.size() ? (uint8_t) name[i] : (uint8_t) ' ';
}

Bytes singleData (const std::string& name, uint8_t seed)
{
    Bytes d (196, 0);

    // A fixed pattern of values from 0 to 63: with seed 1 the first bytes are 13, 20 and 27. The
    // matrix part is overwritten below.
    for (size_t i = 0; i < 188; ++i)
        d[i] = (uint8_t) ((i * 7 + seed * 13) % 64);

    // A few routings: LFO1 to VCO1 frequency, ENV1 to the filter.
    const uint8_t matrix[] = { 8, 0x20, 0, 17, 0x5f, 6, 3, 0x90, 46 };

    for (size_t k = 0; k < 20; ++k)
    {
        // The test on k also keeps the index inside the nine bytes of matrix.
        d[128 + 3 * k] = k < 3 ? matrix[3 * k] : 99;
        d[129 + 3 * k] = k < 3 ? matrix[3 * k + 1] : 0;
        d[130 + 3 * k] = k < 3 ? matrix[3 * k + 2] : 0;
    }

    putName (d, 188, name);
    return d;
}

Bytes multi (uint8_t model, uint8_t program, Bytes data)
{
    // Any model other than xpander gets the Pellidor size.
    data.resize (model == xpander ? 58 : 118, 0);
    return message (model, 0x01, program, data);
}

// Voices beyond the end of patchNumbers use program 0, and surplus numbers are ignored.
Bytes multiData (uint8_t model, const std::string& name, const std::vector<int>& patchNumbers)
{
    if (model == xpander)
    {
        Bytes d (58, 0);

        for (size_t v = 0; v < 6; ++v)
        {
            d[6 + v] = 50;                 // volume
            d[12 + v] = (uint8_t) (v % 7); // pan
            d[26 + v] = (uint8_t) (v % 3); // zone
            d[44 + v] = (uint8_t) (v < patchNumbers.size() ? patchNumbers[v] : 0);
        }

        // Two adjoining key ranges, 0 to 60 and 61 to 127; the third, at 39 and 40, stays 0 to 0.
        d[35] = 0;
        d[36] = 60;
        d[37] = 61;
        d[38] = 127;
        putName (d, 50, name);
        return d;
    }

    Bytes d (118, 0);

    for (size_t v = 0; v < 12; ++v)
    {
        // Voice 7 has h = 30 and j = 1, so its first value goes to byte 37. The programs are not
        // split into halves and run on from 98.
        const auto h = 30 * (v / 6), j = v % 6;
        d[h + 6 + j] = 40;
        d[h + 12 + j] = (uint8_t) (j % 7);
        d[h + 18 + j] = (uint8_t) (v * 3);
        d[h + 24 + j] = (uint8_t) (v % 6);
        d[98 + v] = (uint8_t) (v < patchNumbers.size() ? patchNumbers[v] : 0);
    }

    for (size_t z = 0; z < 6; ++z)
    {
        // The ranges adjoin without overlap, from 0 to 19 up to 100 to 119; keys 120 to 127 belong
        // to no zone.
        d[68 + 5 * z + 1] = (uint8_t) (z * 20);
        d[68 + 5 * z + 2] = (uint8_t) (z * 20 + 19);
    }

    putName (d, 110, name);
    return d;
}

Bytes exampleBank()
{
    // The numbers 5 and 6 must match the programs of the two singles. The other ten voices refer
    // to program 0, which this bank doesn't contain.
    return concat ({ single (pellidor, 5, singleData ("BRASS 1", 1)), single (pellidor, 6, singleData ("PAD", 2)),
                     multi (pellidor, 4, multiData (pellidor, "SPLIT", { 5, 6 })) });
}

Bytes exampleLoneSingle()
{
    return single (xpander, 1, singleData ("LONE", 3));
}

Bytes concat (const std::vector<Bytes>& messages)
{
    Bytes all;

    for (const auto& m : messages)
        all.insert (all.end(), m.begin(), m.end());

    return all;
}

std::string randomName (SeededRandom& random)
{
    // The set includes the space, so a drawn name can end in one; once stored by putName it can't
    // be told from the padding.
    static const std::string characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -+/*.#";
    std::string name;
    const auto length = random.between (1, 8);

    for (int i = 0; i < length; ++i)
        name += characters[(size_t) random.between (0, (int) characters.size() - 1)];

    return name;
}

Bytes randomSingleData (SeededRandom& random)
{
    Bytes d (196, 0);
    fillBlocks (d, singleBlocks(), random);

    for (size_t k = 0; k < matrixEntries; ++k)
    {
        const auto entry = singleMatrix + 3 * k;
        // An unused entry draws nothing more, so the number of draws varies from patch to patch.
        const auto used = random.percent (60);
        d[entry] = used ? (uint8_t) random.between (0, 26) : noSource;
        d[entry + 1] = used ? (uint8_t) random.between (0, 255) : 0; // magnitude, sign and quantise bits
        d[entry + 2] = used ? (uint8_t) random.between (0, 46) : 0;
    }

    putName (d, singleName, randomName (random));
    return d;
}

Bytes randomMultiData (uint8_t model, SeededRandom& random, const std::vector<int>& programs)
{
    return model == xpander ? randomXpanderMulti (random, programs) : randomPellidorMulti (random, programs);
}

Bytes randomBytes (SeededRandom& random, size_t count)
{
    Bytes bytes (count);

    for (auto& b : bytes)
        b = (uint8_t) random.between (0, 255);

    return bytes;
}

} // namespace fixtures
