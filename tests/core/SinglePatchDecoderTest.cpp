/*
 * Checks how the data bytes of a single-patch message become parameter texts, routings and a name.
 * Tests set a few bytes with dataWith, wrap them in a message and decode it with decode, and look
 * up results with value. As unlisted bytes are zero, a case depends on the bytes it names and on
 * what zero decodes to. Values are compared as text, so the number of decimals counts too.
 */
#include <conversion/SinglePatchDecoder.h>
#include <support/SysexFixtures.h>

#include <gtest/gtest.h>

using namespace SyxToXml;

namespace
{

// The view refers to m, so m has to live until decodePatch returns.
DecodedSingle decode (const fixtures::Bytes& data, uint8_t program = 7)
{
    const auto m = fixtures::single (fixtures::pellidor, program, data);
    return decodePatch (ByteView (m.data(), m.size()));
}

// A key that is absent yields a marker text, so the comparison fails readably. The result may
// refer into d: with a temporary it must be used within the same expression.
const std::string& value (const DecodedSingle& d, const std::string& key)
{
    static const std::string missing = "<missing>";
    const auto found = d.voice.values.find (key);
    return found != d.voice.values.end() ? found->second : missing;
}

// Indexes count data bytes and must stay below 196. The blocks follow one another: LFOs from 23
// with 7 bytes each, envelopes from 58 with 8, trackers from 98 with 6, ramps from 116 with 3,
// twenty matrix entries from 128 with 3, and the name in the last 8 from 188.
fixtures::Bytes dataWith (std::initializer_list<std::pair<size_t, uint8_t>> bytes)
{
    fixtures::Bytes d (196, 0);

    for (auto [index, byte] : bytes)
        d[index] = byte;

    return d;
}

} // namespace

TEST (SinglePatchDecoder, AllZeroPatchDecodesToNeutralValues)
{
    const auto d = decode (fixtures::Bytes (196, 0));

    EXPECT_EQ (d.program, 7);
    EXPECT_TRUE (d.name.empty());
    EXPECT_EQ (d.voice.values.size(), 168u);

    for (const auto& [key, text] : d.voice.values)
    {
        SCOPED_TRACE (key);
        // These hold a source number, and source 0 translates to 1. LagInput is compared whole
        // because VCFLagInput is a switch that stays 0.0. LagRetrigger is inverted: a clear bit
        // reads as 1.0.
        const bool isSource = key == "LagInput" || key.find ("SampleAndHoldInput") != std::string::npos ||
                              (key.rfind ("Tracker", 0) == 0 && key.find ("Input") != std::string::npos);

        if (key == "LagRetrigger" || isSource)
            EXPECT_EQ (text, "1.0");
        else
            EXPECT_TRUE (text == "0.00000" || text == "0.0") << text;
    }

    // Twenty entries with source 0, amount 0, destination 0: six routings, fourteen dropped.
    ASSERT_EQ (d.voice.mods.size(), 1u);
    const auto& routings = d.voice.mods.at ("VCO1Frequency");
    ASSERT_EQ (routings.size(), 6u);

    for (int slot = 0; slot < 6; ++slot)
    {
        EXPECT_EQ (routings[(size_t) slot].slot, slot);
        EXPECT_EQ (routings[(size_t) slot].source, 1);
        EXPECT_EQ (routings[(size_t) slot].amt, "0.00000");
        EXPECT_EQ (routings[(size_t) slot].quant, 0);
    }
}

TEST (SinglePatchDecoder, FieldValuesFollowTheirFormulas)
{
    struct Case
    {
        size_t dataByte;
        uint8_t byte;
        const char* key;
        const char* text;
    };

    // Detune is a signed byte over 62: 255 is -1, giving -0.01613, and 31 gives 0.50000. Levels
    // and rates divide by 63, so 21 gives 0.33333. VCFMode passes through without a limit. Input
    // numbers go through the source table, where 1 becomes 28 and 27, past its end, becomes 0.
    const Case cases[] = {
        { 1, 255, "VCO1Detune", "-0.01613" },
        { 1, 128, "VCO1Detune", "-2.06452" },
        { 7, 31, "VCO2Detune", "0.50000" },
        { 0, 12, "VCO1Frequency", "0.19048" },
        { 12, 127, "VCFFrequency", "2.00000" },
        { 13, 63, "VCFResonance", "1.00000" },
        { 14, 200, "VCFMode", "200.0" },
        { 11, 0x18, "VCO2HardSync", "1.0" },
        { 11, 0x18, "VCO2NoiseOn", "1.0" },
        { 5, 0x05, "VCO1TriangleOn", "1.0" },
        { 5, 0x05, "VCO1SawOn", "0.0" },
        { 5, 0x05, "VCO1PulseOn", "1.0" },
        { 4, 0x0c, "VCO1PBendOn", "1.0" },
        { 4, 0x0c, "VCO1VibOn", "1.0" },
        { 4, 0x0c, "VCO1KeyInput", "0.0" },
        { 17, 0x02, "VCFLagInput", "1.0" },
        { 20, 1, "LagInput", "28.0" },
        { 20, 27, "LagInput", "0.0" },
        { 22, 0x07, "LagMode", "2.0" },
        { 22, 0x03, "LagMode", "1.0" },
        { 22, 0x01, "LagRetrigger", "0.0" },
        { 23 + 7 * 4, 63, "LFO5Rate", "1.00000" },
        { 23 + 7 * 1 + 3, 9, "LFO2Shape", "9.0" },
        { 23 + 7 * 2 + 5, 24, "LFO3SampleAndHoldInput", "29.0" },
        { 58 + 8 * 2 + 5, 30, "ENV3SustainLevel", "0.47619" },
        { 58 + 8 * 4, 0xc9, "ENV5ResetOn", "1.0" },
        { 58 + 8 * 4, 0xc9, "ENV5GatedOn", "1.0" },
        { 58 + 8 * 4, 0xc9, "ENV5DADROn", "1.0" },
        { 58 + 8 * 4, 0xc9, "ENV5FreeOn", "1.0" },
        { 58 + 8 * 4, 0xc9, "ENV5MultiOn", "0.0" },
        { 98 + 6 * 2, 26, "Tracker3Input", "7.0" },
        { 98 + 5, 63, "Tracker1Point5", "1.00000" },
        { 116 + 3 * 3, 21, "Ramp4Rate", "0.33333" },
        { 116 + 1, 0x09, "Ramp1GatedOn", "1.0" },
        { 116 + 1, 0x09, "Ramp1MultiOn", "1.0" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.key) + " from data byte " + std::to_string (c.dataByte));
        EXPECT_EQ (value (decode (dataWith ({ { c.dataByte, c.byte } })), c.key), c.text);
    }
}

TEST (SinglePatchDecoder, TriggerCountsOnlyWhenTheirSwitchIsSet)
{
    const size_t env2 = 58 + 8, ramp3 = 116 + 6;

    // The stored count is one less than the value: 2 gives 3.0 and 4 gives 5.0. The second patch
    // sets all switch bits except the trigger's own, so neither the count nor a neighbouring bit
    // may turn it on.
    const auto on = decode (dataWith ({ { env2, 0x20 }, { env2 + 1, 2 }, { ramp3 + 1, 0x02 }, { ramp3 + 2, 4 } }));
    EXPECT_EQ (value (on, "ENV2LFOTrigOn"), "3.0");
    EXPECT_EQ (value (on, "Ramp3LFOTrigOn"), "5.0");

    const auto off = decode (dataWith ({ { env2, 0xdf }, { env2 + 1, 2 }, { ramp3 + 1, 0xfd }, { ramp3 + 2, 4 } }));
    EXPECT_EQ (value (off, "ENV2LFOTrigOn"), "0.0");
    EXPECT_EQ (value (off, "Ramp3LFOTrigOn"), "0.0");
}

TEST (SinglePatchDecoder, FmAmountGoesWhereItsDestinationSays)
{
    // Byte 19 selects the target for the amount in byte 18, and the other depth stays zero. Matrix
    // destination 45 follows the same choice.
    const auto toFilter = decode (dataWith ({ { 18, 63 }, { 19, 1 }, { 128, 3 }, { 129, 10 }, { 130, 45 } }));
    EXPECT_EQ (value (toFilter, "VCO2FMVCFDepth"), "1.00000");
    EXPECT_EQ (value (toFilter, "VCO2FMVCO1Depth"), "0.00000");
    EXPECT_EQ (toFilter.voice.mods.count ("VCO2FMVCFDepth"), 1u);

    const auto toOscillator = decode (dataWith ({ { 18, 63 }, { 19, 0 }, { 128, 3 }, { 129, 10 }, { 130, 45 } }));
    EXPECT_EQ (value (toOscillator, "VCO2FMVCO1Depth"), "1.00000");
    EXPECT_EQ (value (toOscillator, "VCO2FMVCFDepth"), "0.00000");
    EXPECT_EQ (toOscillator.voice.mods.count ("VCO2FMVCO1Depth"), 1u);
}

TEST (SinglePatchDecoder, MatrixAmountsSourcesAndLimits)
{
    struct Case
    {
        uint8_t amountByte;
        const char* amt;
        int quant;
    };

    // The top bit is quant, the next the sign, and the low six bits are the size over 63. So 0x7f
    // is -63/63, 0x20 is 32/63, and 0xc0 is a negative zero that must print without its sign.
    const Case cases[] = {
        { 0x7f, "-1.00000", 0 }, { 0xbf, "1.00000", 1 }, { 0xc0, "0.00000", 1 }, { 0x20, "0.50794", 0 }
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ((int) c.amountByte);
        // Entry 0 valid; the other nineteen point past the tables and are skipped.
        auto data = dataWith ({ { 128, 26 }, { 129, c.amountByte }, { 130, 46 } });

        // Even entries get source 27 and odd ones destination 47, each one past the last valid
        // number.
        for (size_t k = 1; k < 20; ++k)
            data[128 + 3 * k] = (uint8_t) (k % 2 == 0 ? 27 : 0), data[130 + 3 * k] = (uint8_t) (k % 2 == 0 ? 0 : 47);

        const auto d = decode (data);
        ASSERT_EQ (d.voice.mods.size(), 1u);
        const auto& routing = d.voice.mods.at ("LagRate").at (0);
        EXPECT_EQ (routing.source, 7);
        EXPECT_EQ (routing.amt, c.amt);
        EXPECT_EQ (routing.quant, c.quant);
    }

    const int expectedSources[] = { 1,  28, 2,  3, 4,  25, 26, 27, 21, 22, 23, 24, 11, 12,
                                    13, 14, 15, 9, 10, 16, 17, 18, 19, 20, 29, 8,  7 };

    for (int i = 0; i < 27; ++i)
        EXPECT_EQ (quorrinSource (i), expectedSources[i]) << i;

    EXPECT_EQ (quorrinSource (27), 0);
}

TEST (SinglePatchDecoder, RoutingsKeepMatrixOrderWithinADestination)
{
    // Destinations: 24 (ENV1Amp), 6 (VCFFrequency), 24 again.
    const auto d = decode (dataWith ({ { 128, 2 },
                                       { 129, 1 },
                                       { 130, 24 },
                                       { 131, 3 },
                                       { 132, 2 },
                                       { 133, 6 },
                                       { 134, 4 },
                                       { 135, 3 },
                                       { 136, 24 } }));
    // Slots count separately for each destination, so VCFFrequency starts at 0 although its entry
    // lies between the two for ENV1Amp.
    const auto& env = d.voice.mods.at ("ENV1Amp");
    ASSERT_EQ (env.size(), 2u);
    EXPECT_EQ (env[0].slot, 0);
    EXPECT_EQ (env[0].source, 2);
    EXPECT_EQ (env[1].slot, 1);
    EXPECT_EQ (env[1].source, 4);
    EXPECT_EQ (d.voice.mods.at ("VCFFrequency").at (0).slot, 0);
}

TEST (SinglePatchDecoder, NamesDropTrailingSpacesAndNuls)
{
    struct Case
    {
        std::vector<uint8_t> bytes;
        std::u32string name;
    };

    // Trailing blanks and NULs go in whatever mixture, while leading and inner ones stay. The byte
    // 0xc1 becomes the replacement character. The last name needs an explicit length, as its NUL
    // would otherwise end the literal.
    const Case cases[] = {
        { { 'B', 'R', 'A', 'S', 'S', ' ', ' ', ' ' }, U"BRASS" },
        { { ' ', 'P', 'A', 'D', 0, ' ', 0, ' ' }, U" PAD" },
        { { 'A', 0xc1, 'B', ' ', ' ', ' ', ' ', ' ' }, U"A\ufffdB" },
        { { 0, 0, 0, 0, 0, 0, 0, 0 }, U"" },
        { { 'A', 0, 'B', 0x07, ' ', ' ', ' ', ' ' }, std::u32string (U"A\0B\a", 4) },
    };

    for (const auto& c : cases)
    {
        auto data = fixtures::Bytes (196, 0);
        std::copy (c.bytes.begin(), c.bytes.end(), data.begin() + 188);
        EXPECT_EQ (decode (data).name, c.name);
    }
}

TEST (SinglePatchDecoder, ShortMessageReadsMissingBytesAsZero)
{
    // The data breaks off after 0x3f, which reads as data byte 0: 63/63 = 1.00000. Later fields
    // decode as if their bytes were zero.
    const uint8_t truncated[] = { 0xf0, 0x10, 0x04, 0x01, 0x00, 0x09, 0x3f };
    const auto d = decodePatch (ByteView (truncated, sizeof (truncated)));

    EXPECT_EQ (d.program, 9);
    EXPECT_EQ (value (d, "VCO1Frequency"), "1.00000");
    EXPECT_EQ (value (d, "VCO2Frequency"), "0.00000");
}
