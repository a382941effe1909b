/*
 * Checks how decodeMulti turns a multi message, together with the singles of its file, into twelve
 * voices, global overrides, a name and warnings. The tests build a message from fixture data,
 * change a few data bytes and run it through one helper that keeps the result and the log
 * together. A rejected multi gives no result and one log line, while a multi with voices that find
 * no single still decodes and lists them in its own warnings. Offsets in the tests count unpacked
 * data bytes, each of which takes two bytes in the message.
 */
#include <conversion/MultiPatchDecoder.h>
#include <conversion/SinglePatchDecoder.h>
#include <support/SysexFixtures.h>

#include <gtest/gtest.h>

using namespace SyxToXml;

namespace
{

// The log stands beside the optional multi because it is needed most when there is no multi to
// hold it.
struct Decoded
{
    std::optional<DecodedMulti> multi;
    std::vector<std::string> log;
};

/** Decodes a multi against singles stored at the given programs. */
Decoded decode (const fixtures::Bytes& message, const std::vector<fixtures::Bytes>& singles = {})
{
    SinglesByProgram byProgram;

    // Byte 5 of a single is its program. If two singles share a program, the later one is used.
    for (const auto& s : singles)
        byProgram[s[5]] = ByteView (s.data(), s.size());

    Decoded d;
    d.multi = decodeMulti (ByteView (message.data(), message.size()), byProgram, d.log);
    return d;
}

// Voices are numbered from 1 here, as in the warnings, so 0 is not a valid argument. A key that is
// absent gives a marker text instead of throwing, so a failed check shows what happened. The
// marker is static because a reference to it is returned.
const std::string& voiceValue (const DecodedMulti& m, size_t voice, const std::string& key)
{
    static const std::string missing = "<missing>";
    const auto& values = m.voices[voice - 1].values;
    const auto found = values.find (key);
    return found != values.end() ? found->second : missing;
}

const std::string& overrideValue (const DecodedMulti& m, const std::string& key)
{
    static const std::string missing = "<missing>";
    const auto found = m.overrides.find (key);
    return found != m.overrides.end() ? found->second : missing;
}

// The 118 data bytes as the tests address them: two halves of 30 bytes for six voices each,
// holding transpose, volume, pan, detune and zone in groups of six; six zones of five bytes from
// 68; twelve patch numbers from 98; the name from 110.
fixtures::Bytes pellidorData()
{
    return fixtures::multiData (fixtures::pellidor, "SPLIT", { 1, 2, 3 });
}
// The 58 data bytes are laid out differently: pan from 12, vibrato from 18, zone assignment from
// 26, zone ranges from 35 and key modes from 41.
fixtures::Bytes xpanderData()
{
    return fixtures::multiData (fixtures::xpander, "LAYER", { 1, 2 });
}

} // namespace

TEST (MultiPatchDecoder, RejectsTruncatedAndOverlongMessages)
{
    auto longPellidor = fixtures::multi (fixtures::pellidor, 4, pellidorData());
    // Inserted before the end byte, so the message is still well formed and only its length is
    // wrong: 243 + 7 = 250. A Pellidor multi is refused when it is too long as well as when it is
    // too short.
    longPellidor.insert (longPellidor.end() - 1, { 0, 0, 0, 0, 0, 0, 0 }); // 250 bytes, F7 at 249

    auto shortXpander = fixtures::multi (fixtures::xpander, 9, xpanderData());
    // Removes the last byte before F7, so the message still ends properly but has 122 bytes
    // instead of 123.
    shortXpander.erase (shortXpander.end() - 2); // 122 bytes

    struct Case
    {
        fixtures::Bytes message;
        const char* line;
    };

    // The five-byte message ends before the program byte, and the warning then names program 0.
    // The seven-byte one has 3 at index 5 and is reported under that program.
    const Case cases[] = {
        { longPellidor, "WARNING: skipping Pellidor multi at program 4 (need 243 bytes, got 250)" },
        { shortXpander, "WARNING: skipping truncated Xpander multi at program 9 (need 123 bytes, got 122)" },
        { { 0xf0, 0x10, 0x02, 0x01, 0x01 },
          "WARNING: skipping truncated Xpander multi at program 0 (need 123 bytes, "
          "got 5)" },
        { { 0xf0, 0x10, 0x07, 0x01, 0x01, 0x03, 0xf7 },
          "WARNING: skipping Pellidor multi at program 3 (need 243 "
          "bytes, got 7)" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.line);
        const auto d = decode (c.message);
        EXPECT_FALSE (d.multi.has_value());
        // The whole log is compared, so a second line would fail the test as well.
        EXPECT_EQ (d.log, std::vector<std::string> { c.line });
    }
}

TEST (MultiPatchDecoder, SkipsErasedMemory)
{
    auto ones = xpanderData();
    std::fill (ones.begin(), ones.begin() + 12, (uint8_t) 255);

    auto silent = pellidorData();
    // Clears the volume and the patch number of each voice. For v = 8, the ninth voice, these are
    // bytes 30 + 6 + 2 = 38 and 98 + 8 = 106.
    for (size_t v = 0; v < 12; ++v)
        silent[30 * (v / 6) + 6 + v % 6] = 0, silent[98 + v] = 0;

    auto allOff = xpanderData();
    // Pan value 7 means that a voice is off. All six voices are switched off, and four leading
    // 255s complete the pattern.
    std::fill (allOff.begin() + 12, allOff.begin() + 18, (uint8_t) 7);
    std::fill (allOff.begin(), allOff.begin() + 4, (uint8_t) 255);

    struct Case
    {
        const char* what;
        fixtures::Bytes message;
        const char* line;
    };

    const Case cases[] = {
        { "all zero", fixtures::multi (fixtures::pellidor, 5, {}),
          "WARNING: skipping erased/unprogrammed Pellidor multi at program 5" },
        { "twelve 255s", fixtures::multi (fixtures::xpander, 6, ones),
          "WARNING: skipping erased/unprogrammed Xpander multi at program 6" },
        { "patches and volumes 0", fixtures::multi (fixtures::pellidor, 7, silent),
          "WARNING: skipping erased/unprogrammed Pellidor multi at program 7" },
        { "all voices off, 255s in front", fixtures::multi (fixtures::xpander, 8, allOff),
          "WARNING: skipping erased/unprogrammed Xpander multi at program 8" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto d = decode (c.message);
        EXPECT_FALSE (d.multi.has_value());
        EXPECT_EQ (d.log, std::vector<std::string> { c.line });
    }

    // Eleven 255s and three in front of all-off voices are still a programmed multi.
    auto almost = xpanderData();
    std::fill (almost.begin(), almost.begin() + 11, (uint8_t) 255);
    EXPECT_TRUE (decode (fixtures::multi (fixtures::xpander, 1, almost)).multi.has_value());

    auto threeOnes = allOff;
    // Leaves three 255s while all voices stay off, which shows that switched-off voices alone do
    // not make a multi erased.
    threeOnes[3] = 0;
    EXPECT_TRUE (decode (fixtures::multi (fixtures::xpander, 1, threeOnes)).multi.has_value());
}

TEST (MultiPatchDecoder, ErasedRulesOnPlainLists)
{
    // No data at all counts as erased, whatever the other lists hold. Empty voice lists, on the
    // other hand, must not pass for voices that are all off or silent. In the last case one of the
    // lists holds a 1, so the voice is not wholly zero, and a lone 7 is not enough either.
    EXPECT_TRUE (multiLooksErased ({}, { 0 }, { 1 }, { 1 }));
    EXPECT_FALSE (multiLooksErased ({ 1, 2, 3 }, {}, {}, {}));
    EXPECT_FALSE (multiLooksErased ({ 1 }, { 7 }, { 0 }, { 1 }));
}

TEST (MultiPatchDecoder, MixerValuesPerVoice)
{
    struct Case
    {
        const char* what;
        size_t dataByte; // voice 1 of the first half
        uint8_t byte;
        const char* key;
        const char* text;
    };

    // Pan is (byte - 3) / 3, with 7 kept for off and shown as centre. Transpose and detune are
    // signed bytes: 200 is -56 and is held at -36, and 224 is -32 and is held at -1. Detune
    // divides by 31, so 16 gives 0.51613 and 40 is held at 1. Volume divides by 63. Zones count
    // from 0 in the data and from 1 in the text, where 0 means none.
    const Case cases[] = {
        { "pan left", 12, 0, "MixerPan", "-1.00000" },          { "pan centre", 12, 3, "MixerPan", "0.00000" },
        { "pan right", 12, 6, "MixerPan", "1.00000" },          { "pan off", 12, 7, "MixerPan", "0.00000" },
        { "voice off", 12, 7, "MixerEnable", "0.0" },           { "voice on", 12, 6, "MixerEnable", "1.0" },
        { "transpose low", 0, 200, "MixerTranspose", "-36.0" }, { "transpose", 0, 24, "MixerTranspose", "24.0" },
        { "transpose high", 0, 100, "MixerTranspose", "36.0" }, { "detune up", 18, 40, "MixerDetune", "1.00000" },
        { "detune down", 18, 224, "MixerDetune", "-1.00000" },  { "detune", 18, 16, "MixerDetune", "0.51613" },
        { "volume", 6, 63, "MixerVolume", "1.00000" },          { "zone 6", 24, 5, "MixerZoneSelect", "6.0" },
        { "zone none", 24, 6, "MixerZoneSelect", "0.0" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto data = pellidorData();
        data[c.dataByte] = c.byte;
        const auto d = decode (fixtures::multi (fixtures::pellidor, 1, data));
        ASSERT_TRUE (d.multi.has_value());
        EXPECT_EQ (voiceValue (*d.multi, 1, c.key), c.text);
    }

    // The second half of a Pellidor multi serves voices 7..12.
    auto data = pellidorData();
    data[30 + 12 + 2] = 0;  // voice 9 pan
    // Voice 9 is the third voice of the second half, hence the offset 30 + 2. The byte 250 is -6
    // as a signed value.
    data[30 + 0 + 2] = 250; // voice 9 transpose
    const auto d = decode (fixtures::multi (fixtures::pellidor, 1, data));
    ASSERT_TRUE (d.multi.has_value());
    EXPECT_EQ (voiceValue (*d.multi, 9, "MixerPan"), "-1.00000");
    EXPECT_EQ (voiceValue (*d.multi, 9, "MixerTranspose"), "-6.0");
}

TEST (MultiPatchDecoder, XpanderZoneSelectAndSilentUpperVoices)
{
    struct Case
    {
        uint8_t assignment;
        const char* text;
    };

    // Assignments 0 and 2 select zones 1 and 3, and 3 already means none. The values 16 and 21
    // both give 6, and 22 gives none again.
    const Case cases[] = { { 0, "1.0" }, { 2, "3.0" }, { 3, "0.0" }, { 16, "6.0" }, { 21, "6.0" }, { 22, "0.0" } };

    for (const auto& c : cases)
    {
        auto data = xpanderData();
        data[26] = c.assignment;
        const auto d = decode (fixtures::multi (fixtures::xpander, 1, data));
        ASSERT_TRUE (d.multi.has_value());
        EXPECT_EQ (voiceValue (*d.multi, 1, "MixerZoneSelect"), c.text) << (int) c.assignment;
        // In Xpander data the bytes from 18 on are vibrato settings, so they must not show up as
        // detune.
        EXPECT_EQ (voiceValue (*d.multi, 1, "MixerDetune"), "0.00000");
    }

    const auto d = decode (fixtures::multi (fixtures::xpander, 1, xpanderData()));
    ASSERT_TRUE (d.multi.has_value());

    for (size_t v = 7; v <= 12; ++v)
    {
        // Comparing the whole map proves that the switch is the only value written for voices 7 to
        // 12, which an Xpander multi does not have.
        EXPECT_EQ (d.multi->voices[v - 1].values,
                   (std::unordered_map<std::string, std::string> { { "MixerEnable", "0.0" } }));
        EXPECT_TRUE (d.multi->voices[v - 1].mods.empty());
    }
}

TEST (MultiPatchDecoder, ZonesAndVibrato)
{
    auto xp = xpanderData();
    // Each zone has a pair of low and high from byte 35 on, so zone 2 is at 37 and 38. A pair of
    // two zeros switches the zone off.
    xp[35] = 0, xp[36] = 0;   // zone 1 without a range: disabled
    xp[37] = 10, xp[38] = 90; // zone 2
    xp[41 + 1] = 1;           // zone 2 key mode 1 -> 2
    // Key modes are stored from 0 and written from 1, with 3 as the highest: 1 becomes 2, and 7 is
    // held at 3.
    xp[42 + 1] = 7;           // zone 3 key mode 7 -> 3
    // Rate and amplitude divide by 63, so 63 gives 1.00000 and 21 gives 0.33333. The smooth byte 5
    // comes out as 1.0, and the shape byte is written as it is.
    xp[18] = 63, xp[19] = 5, xp[20] = 2, xp[21] = 21;

    const auto x = decode (fixtures::multi (fixtures::xpander, 1, xp));
    ASSERT_TRUE (x.multi.has_value());
    const std::pair<const char*, const char*> xpanderExpected[] = {
        { "SingleMultiPatch", "1.0" }, { "Zone1Enable", "0.0" },     { "Zone2Enable", "1.0" },
        { "Zone2RangeLow", "10.0" },   { "Zone2RangeHigh", "90.0" }, { "Zone2KeyMode", "2.0" },
        { "Zone3KeyMode", "3.0" },     { "Zone4Enable", "0.0" },     { "Zone6Enable", "0.0" },
        { "Rate", "1.00000" },         { "Smooth", "1.0" },          { "Shape", "2.0" },
        { "Amp", "0.33333" },
    };

    for (auto [key, text] : xpanderExpected)
        EXPECT_EQ (overrideValue (*x.multi, key), text) << key;

    // Zones 4..6 of an Xpander keep everything but their switch.
    EXPECT_EQ (x.multi->overrides.count ("Zone4RangeLow"), 0u);

    struct Case
    {
        uint8_t flags;
        const char* enable;
    };

    // Bits of value 2 and 4 switch the zone off, alone or together. Bits of value 1 and 8 have no
    // effect on it.
    const Case flagCases[] = { { 0, "1.0" }, { 1, "1.0" }, { 8, "1.0" }, { 9, "1.0" },
                               { 2, "0.0" }, { 4, "0.0" }, { 6, "0.0" } };

    for (const auto& c : flagCases)
    {
        auto pd = pellidorData();
        // Zone 6 starts at 68 + 5 * 5 = 93, with its key mode at offset 3 and its flags at offset
        // 4.
        pd[68 + 5 * 5 + 4] = c.flags;
        pd[68 + 5 * 5 + 3] = 2;
        const auto p = decode (fixtures::multi (fixtures::pellidor, 1, pd));
        ASSERT_TRUE (p.multi.has_value());
        EXPECT_EQ (overrideValue (*p.multi, "Zone6Enable"), c.enable) << (int) c.flags;
        EXPECT_EQ (overrideValue (*p.multi, "Zone6KeyMode"), "1.0");
        // The range is expected for each flag value, so a zone that is switched off still writes
        // its limits.
        EXPECT_EQ (overrideValue (*p.multi, "Zone6RangeLow"), "100.0");
        EXPECT_EQ (overrideValue (*p.multi, "Zone6RangeHigh"), "119.0");
    }
}

TEST (MultiPatchDecoder, VoicesTakeTheirTonesFromTheFilesSingles)
{
    const auto single1 = fixtures::single (fixtures::pellidor, 1, fixtures::singleData ("ONE", 1));
    const auto single2 = fixtures::single (fixtures::pellidor, 2, fixtures::singleData ("TWO", 2));

    auto data = pellidorData();
    data[98 + 0] = 1;   // voice 1: program 1
    data[98 + 1] = 1;   // voice 2: program 1 again
    data[98 + 2] = 2;   // voice 3: program 2
    data[98 + 3] = 100; // voice 4: no such patch number
    data[98 + 4] = 55;  // voice 5: not in the file

    const auto d = decode (fixtures::multi (fixtures::pellidor, 3, data), { single1, single2 });
    ASSERT_TRUE (d.multi.has_value());
    // Voices without a single are no reason to log a skipped multi. They are reported in the
    // warnings of the multi, checked below.
    EXPECT_TRUE (d.log.empty());

    const auto tone1 = decodePatch (ByteView (single1.data(), single1.size()));
    const auto& voice1 = d.multi->voices[0];

    for (const auto& [key, text] : tone1.voice.values)
        EXPECT_EQ (voice1.values.at (key), text) << key;

    // The tone and the six mixer values have no key in common, otherwise the sum would be smaller.
    EXPECT_EQ (voice1.values.size(), tone1.voice.values.size() + 6);
    for (const auto& [key, text] : tone1.voice.values)
        EXPECT_EQ (d.multi->voices[1].values.at (key), text) << "voice 2 shares the tone: " << key;

    EXPECT_EQ (voice1.mods.size(), tone1.voice.mods.size());
    EXPECT_NE (voice1.values, d.multi->voices[2].values);

    // Number 100 is invalid as such, while 55 is valid but has no single in the file, and the two
    // get different texts. Voices 6 to 12 keep patch number 0 from the fixture, which is not in
    // the file either. The warnings come in voice order.
    const std::vector<std::string> warnings = {
        "voice 4: invalid patch number 100, left at template tone",
        "voice 5: single patch 55 not found in file, tone left at template",
        "voice 6: single patch 0 not found in file, tone left at template",
        "voice 7: single patch 0 not found in file, tone left at template",
        "voice 8: single patch 0 not found in file, tone left at template",
        "voice 9: single patch 0 not found in file, tone left at template",
        "voice 10: single patch 0 not found in file, tone left at template",
        "voice 11: single patch 0 not found in file, tone left at template",
        "voice 12: single patch 0 not found in file, tone left at template",
    };
    EXPECT_EQ (d.multi->warnings, warnings);

    // Voices without a tone still carry their six mixer values.
    EXPECT_EQ (d.multi->voices[3].values.size(), 6u);
    EXPECT_EQ (d.multi->voices[4].values.size(), 6u);
}

TEST (MultiPatchDecoder, NamesDropTrailingSpacesNulsAndUnderscores)
{
    struct Case
    {
        std::string name;
        std::u32string expected;
    };

    // Only the end is trimmed, so the inner space and underscore stay. The explicit lengths are
    // needed because a plain literal would stop at the embedded NUL. The byte C8 is outside ASCII
    // and becomes the replacement character, and a name of underscores alone ends up empty.
    const Case cases[] = { { "SPLIT   ", U"SPLIT" },
                           { "A_B_", U"A_B" },
                           { std::string ("A B\0_ _", 7), U"A B" },
                           { std::string ("X\xc8Y", 3), U"X\ufffdY" },
                           { "________", U"" } };

    for (const auto& c : cases)
    {
        auto data = pellidorData();
        fixtures::putName (data, 110, c.name);
        const auto d = decode (fixtures::multi (fixtures::pellidor, 1, data));
        ASSERT_TRUE (d.multi.has_value());
        EXPECT_EQ (d.multi->name, c.expected) << c.name;
    }
}

TEST (MultiPatchDecoder, UnpacksOnlyWhatTheMessageHolds)
{
    // Six header bytes, two pairs and the end byte. Each pair holds the low seven bits first: 7F
    // 01 is 127 + 128 = 255, and 05 00 is 5.
    const uint8_t m[] = { 0xf0, 0x10, 0x04, 0x01, 0x01, 0x00, 0x7f, 0x01, 0x05, 0x00, 0xf7 };
    // Asking for 118 values yields the two that are there, and the end byte is not taken for data.
    // A smaller count stops early, and an empty view yields an empty list.
    EXPECT_EQ (unpackLogical (ByteView (m, sizeof (m)), 118), (std::vector<int> { 255, 5 }));
    EXPECT_EQ (unpackLogical (ByteView (m, sizeof (m)), 1), (std::vector<int> { 255 }));
    EXPECT_TRUE (unpackLogical (ByteView(), 58).empty());
}
