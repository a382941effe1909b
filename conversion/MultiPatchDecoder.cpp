/*
 * Decodes one multi-patch message into voice tables, overrides, a name and warnings.
 * decodeMultiTables picks a layout by the model byte, checks size and end byte, unpacks the data,
 * splits it into lists per voice and zone, and rejects memory that looks erased. It then fills
 * each voice's mixer values and asks the ToneLookup for the single the voice refers to.
 * decodeMulti supplies a lookup that decodes singles on demand and turns the tables into
 * VoiceData. A rejected message gives a log line and no result, while a missing single costs only
 * a warning.
 */
#include "MultiPatchDecoder.h"
#include <conversion/SysexFormat.h>

#include "SinglePatchDecoder.h"
#include "ValueText.h"

#include <algorithm>

namespace SyxToXml
{
namespace
{

using namespace SysexFormat;

constexpr int maxPatchNumber = 99;
// Pan bytes 0 to 6 are positions around the centre 3; from 7 up the voice counts as switched off.
constexpr int panOff = 7;
constexpr int panCentre = 3;
constexpr int transposeLimit = 36;
constexpr size_t multiNameLength = 8;
constexpr size_t numTemplateZones = 6;

enum class Model
{
    xpander,
    pellidor
};

/** Where one model keeps the fields of its multi patches (unpacked data byte indices). */
struct MultiLayout
{
    Model model;
    const char* modelName;
    size_t messageSize;
    size_t dataBytes;
    size_t numVoices;
    size_t numZones;
    size_t transpose, volume, pan, detune, zoneAssign; // per voice, relative to the voice's half
    size_t halfSize;                                   // bytes between the two halves of voices (0: one half)
    size_t vibrato;
    size_t patchNumbers;
    size_t name;
};

// The Xpander has no per-voice detune; its detune offset is never read.
constexpr MultiLayout xpanderLayout {
    Model::xpander, "Xpander", xpanderMultiSize, xpanderMultiDataBytes, 6, 3, 0, 6, 12, 0, 26, 0, 18, 44, 50
};
// The sizes and offsets depend on each other: patch numbers fill bytes 98 to 109 and the name 110
// to 117, the last of 118 data bytes. Those travel as pairs between a 6-byte header and the end
// byte, so the message has 6 + 2 * 118 + 1 = 243 bytes.
constexpr MultiLayout pellidorLayout {
    Model::pellidor, "Pellidor", pellidorMultiSize, pellidorMultiDataBytes, 12, 6, 0, 6, 12, 18, 24, 30, 60, 98, 110
};

// Xpander zones: low and high key of zones 1..3 in turn, then their key modes.
constexpr size_t xpanderZoneRanges = 35, xpanderZoneModes = 41;
// Pellidor zones: five bytes each (+0 unused, low, high, key mode, enable flags).
constexpr size_t pellidorZoneBase = 68, pellidorZoneStride = 5;

// Reads a byte as two's complement: 254 becomes -2, and 127 stays 127.
int toSigned (int byte) noexcept
{
    return byte > 127 ? byte - 256 : byte;
}

/** The lists of one multi, per voice and per zone, in order. */
struct MultiFields
{
    // The lists hold layout.numVoices or layout.numZones entries. detune and zoneEnable are filled
    // for the Pellidor only and stay empty for the Xpander, so check the model before indexing
    // them.
    std::vector<int> transpose, volume, pan, detune, zoneAssign, patch;
    std::vector<int> zoneLow, zoneHigh, zoneMode, zoneEnable;
    int vibRate = 0, vibSmooth = 0, vibShape = 0, vibAmp = 0;
    std::u32string name;
};

// Sorts the unpacked bytes into lists by the layout's offsets, without limiting or scaling them;
// the functions that write the output do that. An index past the end reads as 0.
MultiFields splitFields (const std::vector<int>& d, const MultiLayout& layout)
{
    const auto at = [&d] (size_t i) { return i < d.size() ? d[i] : 0; };
    MultiFields f;

    for (size_t v = 0; v < layout.numVoices; ++v)
    {
        // Voices are stored in groups of six. For the Pellidor's voice index 8, half is 30 and j
        // is 2, so its volume is byte 30 + 6 + 2 = 38. The Xpander's six voices all give half 0.
        const auto half = layout.halfSize * (v / 6);
        const auto j = v % 6;

        f.transpose.push_back (toSigned (at (half + layout.transpose + j)));
        f.volume.push_back (at (half + layout.volume + j));
        f.pan.push_back (at (half + layout.pan + j));
        f.zoneAssign.push_back (at (half + layout.zoneAssign + j));
        f.patch.push_back (at (layout.patchNumbers + v));

        if (layout.model == Model::pellidor)
            f.detune.push_back (toSigned (at (half + layout.detune + j)));
    }

    for (size_t z = 0; z < layout.numZones; ++z)
    {
        if (layout.model == Model::xpander)
        {
            f.zoneLow.push_back (at (xpanderZoneRanges + 2 * z));
            f.zoneHigh.push_back (at (xpanderZoneRanges + 2 * z + 1));
            f.zoneMode.push_back (at (xpanderZoneModes + z));
        }
        else
        {
            // Zone index 1 starts at byte 73, so its low key is byte 74, its high key 75, its key
            // mode 76 and its flags 77.
            const auto base = pellidorZoneBase + pellidorZoneStride * z;
            f.zoneLow.push_back (at (base + 1));
            f.zoneHigh.push_back (at (base + 2));
            f.zoneMode.push_back (at (base + 3));
            f.zoneEnable.push_back (at (base + 4));
        }
    }

    f.vibRate = at (layout.vibrato);
    f.vibSmooth = at (layout.vibrato + 1);
    f.vibShape = at (layout.vibrato + 2);
    f.vibAmp = at (layout.vibrato + 3);

    for (size_t i = 0; i < multiNameLength; ++i)
    {
        const auto c = at (layout.name + i);
        // Bytes from 128 up are not ASCII and become the Unicode replacement character.
        f.name += c < 128 ? (char32_t) c : U'\xfffd';
    }

    // Unused name characters are stored as spaces, NULs or underscores.
    while (!f.name.empty() && (f.name.back() == U' ' || f.name.back() == 0 || f.name.back() == U'_'))
        f.name.pop_back();

    return f;
}

int keyModeValue (int byte) noexcept
{
    // The hardware numbers the modes in another order than the instrument.
    constexpr int modes[] = { 0, 2, 1 };
    // Byte 1 gives 2 and byte 2 gives 1; any value outside the table gives 3.
    return byte >= 0 && byte < 3 ? modes[byte] : 3;
}

// The Xpander layout has no enable flags, so a zone whose low and high key are both 0 counts as
// unused there.
bool zoneEnabled (const MultiFields& f, size_t zone, Model model) noexcept
{
    if (model == Model::xpander)
        return f.zoneLow[zone] != 0 || f.zoneHigh[zone] != 0;

    // A flag byte of 0 counts as enabled, as does one with bit 0 or bit 3 set. Only a nonzero byte
    // lacking both, such as 0x02, turns the zone off.
    const auto flags = f.zoneEnable[zone];
    return flags == 0 || (flags & 0x01) != 0 || (flags & 0x08) != 0;
}

// Shifts the stored zone index by one, because 0 stands for every assignment that is not
// recognised: 2 becomes 3. For the Xpander, 16 to 21 all map to 6.
int zoneSelectValue (int assignment, Model model) noexcept
{
    if (model == Model::xpander)
    {
        if (assignment >= 0 && assignment <= 2)
            return assignment + 1;

        return assignment >= 16 && assignment <= 21 ? 6 : 0;
    }

    return assignment >= 0 && assignment <= 5 ? assignment + 1 : 0;
}

/** The ids of one zone's parameters, spelled once. */
struct ZoneIds
{
    std::string enable, rangeLow, rangeHigh, keyMode;
};

const std::array<ZoneIds, numTemplateZones>& zoneIds()
{
    // Built on the first call and kept, so later multis reuse the strings.
    static const auto ids = []
    {
        std::array<ZoneIds, numTemplateZones> table;

        for (size_t zone = 0; zone < table.size(); ++zone)
        {
            const auto z = (int) zone + 1;
            table[zone] = { n ("Zone", z, "Enable"), n ("Zone", z, "RangeLow"), n ("Zone", z, "RangeHigh"),
                            n ("Zone", z, "KeyMode") };
        }

        return table;
    }();

    return ids;
}

void writeZonesAndVibrato (const MultiFields& f, const MultiLayout& layout, Overrides& overrides)
{
    for (size_t zone = 0; zone < numTemplateZones; ++zone)
    {
        const auto& ids = zoneIds()[zone];

        // The Xpander fills three of the six zones. The rest are switched off explicitly, and the
        // loop must skip them because the field lists have no entries there.
        if (zone >= layout.numZones)
        {
            overrides[ids.enable] = intText (0);
            continue;
        }

        overrides[ids.enable] = intText (zoneEnabled (f, zone, layout.model) ? 1 : 0);
        overrides[ids.rangeLow] = intText (f.zoneLow[zone]);
        overrides[ids.rangeHigh] = intText (f.zoneHigh[zone]);
        overrides[ids.keyMode] = intText (keyModeValue (f.zoneMode[zone]));
    }

    // 63 is full scale for rate and amplitude, so 63 gives 1 and 0 gives 0.
    overrides["Rate"] = fmtC (f.vibRate / 63.0);
    overrides["Smooth"] = intText (f.vibSmooth != 0 ? 1 : 0);
    overrides["Shape"] = intText (f.vibShape);
    overrides["Amp"] = fmtC (f.vibAmp / 63.0);
}

void writeMixer (const MultiFields& f, size_t v, Model model, VoiceTable& voice)
{
    const auto pan = f.pan[v];
    // The Xpander's detune list is empty and must not be indexed. The Pellidor's value reaches
    // full scale at 31, and anything beyond is held at -1 or 1.
    const auto detune = model == Model::xpander ? 0.0 : std::clamp (f.detune[v] / 31.0, -1.0, 1.0);

    voice.setInteger (keys::mixerEnable, pan < panOff ? 1 : 0);
    voice.setInteger (keys::mixerTranspose, std::clamp (f.transpose[v], -transposeLimit, transposeLimit));
    voice.setScaled (keys::mixerDetune, detune);
    // Maps 0 to 6 onto -1 to 1: a pan of 5 gives (5 - 3) / 3, about 0.67. A voice that is off gets
    // the centre.
    voice.setScaled (keys::mixerPan, pan < panOff ? (pan - panCentre) / (double) panCentre : 0.0);
    voice.setSixtyThirds (keys::mixerVolume, f.volume[v]);
    voice.setInteger (keys::mixerZoneSelect, zoneSelectValue (f.zoneAssign[v], model));
}

// Gives a voice the sound of the single patch it refers to. On an invalid or absent patch it adds
// a warning and leaves the voice's tone alone, so the rest of the multi is still decoded.
// voiceNumber counts from 1 and is used only in the messages.
void resolveTone (int patch, int voiceNumber, const ToneLookup& tones, VoiceTable& voice,
                  std::vector<std::string>& warnings)
{
    const auto v = std::to_string (voiceNumber);
    const auto p = std::to_string (patch);

    if (patch > maxPatchNumber)
    {
        warnings.push_back ("voice " + v + ": invalid patch number " + p + ", left at template tone");
        return;
    }

    const auto* tone = tones (patch);

    if (tone == nullptr)
    {
        warnings.push_back ("voice " + v + ": single patch " + p + " not found in file, tone left at template");
        return;
    }

    // The single's values never carry mixer keys, so the mixer values stay.
    voice.takeTone (*tone);
}

} // namespace

std::vector<int> unpackLogical (ByteView message, size_t count)
{
    std::vector<int> values;
    values.reserve (count);

    // The test against size - 1 keeps the end byte from being taken as data, and size > 0 keeps
    // that subtraction from wrapping around. The pair 0x7e, 0x01 gives 0x7e + 0x80 = 254; the mask
    // drops the higher bits of the second byte.
    for (size_t i = 0; values.size() < count && message.size > 0 && 7 + 2 * i < message.size - 1; ++i)
        values.push_back ((message.data[6 + 2 * i] | (message.data[7 + 2 * i] << 7)) & 0xff);

    return values;
}

bool multiLooksErased (const std::vector<int>& data, const std::vector<int>& pans, const std::vector<int>& volumes,
                       const std::vector<int>& patches)
{
    // Counts the 255 bytes among the first so many data bytes, or among all of them when there are
    // fewer.
    const auto countOf255 = [&data] (size_t first)
    { return std::count (data.begin(), data.begin() + (std::ptrdiff_t) std::min (first, data.size()), 255); };
    const auto isZero = [] (int x) { return x == 0; };

    if (data.empty())
        return true;

    // Half of the first 24 bytes being 255 is taken as blank memory.
    if (countOf255 (24) >= 12)
        return true;

    if (std::all_of (data.begin(), data.end(), isZero))
        return true;

    // Catches a multi that is not zero throughout but has all volumes and all patch numbers at 0.
    // The empty checks matter because all_of is true for an empty list.
    if (!volumes.empty() && !patches.empty() && std::all_of (patches.begin(), patches.end(), isZero) &&
        std::all_of (volumes.begin(), volumes.end(), isZero))
        return true;

    const auto allOff = std::all_of (pans.begin(), pans.end(), [] (int p) { return p > 6; });
    // Voices that are all off do not suffice, since a user may have stored that; at least four of
    // the first six bytes, the transpose values, must also be 255.
    return !pans.empty() && allOff && countOf255 (6) >= 4;
}

std::optional<MultiTables> decodeMultiTables (ByteView message, const ToneLookup& tones, std::vector<std::string>& log)
{
    const auto program = (int) message.at (5);
    const auto& layout = message.at (2) == xpanderModel ? xpanderLayout : pellidorLayout;
    const auto p = std::to_string (program);

    // The end byte must sit exactly where the layout puts it, so a message of another length is
    // not read with the wrong offsets.
    if (message.size < layout.messageSize || message.at (layout.messageSize - 1) != endOfExclusive)
    {
        const auto what = layout.model == Model::xpander ? std::string ("WARNING: skipping truncated Xpander multi")
                                                         : std::string ("WARNING: skipping Pellidor multi");
        log.push_back (what + " at program " + p + " (need " + std::to_string (layout.messageSize) + " bytes, got " +
                       std::to_string (message.size) + ")");
        return std::nullopt;
    }

    const auto data = unpackLogical (message, layout.dataBytes);
    const auto fields = splitFields (data, layout);

    // Tested on the raw fields, before any clamping could hide the values it looks for.
    if (multiLooksErased (data, fields.pan, fields.volume, fields.patch))
    {
        log.push_back (std::string ("WARNING: skipping erased/unprogrammed ") + layout.modelName +
                       " multi at program " + p);
        return std::nullopt;
    }

    MultiTables multi;
    multi.program = program;
    multi.name = fields.name;
    multi.overrides["SingleMultiPatch"] = intText (1);
    writeZonesAndVibrato (fields, layout, multi.overrides);

    for (size_t v = 0; v < layout.numVoices; ++v)
    {
        writeMixer (fields, v, layout.model, multi.voices[v]);
        resolveTone (fields.patch[v], (int) v + 1, tones, multi.voices[v], multi.warnings);
    }

    // The Xpander has six voices; the instrument's other six stay silent.
    for (auto v = layout.numVoices; v < (size_t) numTemplateVoices; ++v)
        multi.voices[v].setInteger (keys::mixerEnable, 0);

    return multi;
}

std::optional<DecodedMulti> decodeMulti (ByteView message, const SinglesByProgram& singles,
                                         std::vector<std::string>& log)
{
    // Keeps each decoded single, so one used by several voices is decoded once. The lookup hands
    // out pointers into this map, which stay valid because std::map does not move its elements on
    // insertion.
    std::map<int, VoiceTable> decoded;
    const auto tones = [&] (int program) -> const VoiceTable*
    {
        const auto single = singles.find (program);

        if (single == singles.end())
            return nullptr;

        const auto known = decoded.find (program);

        if (known != decoded.end())
            return &known->second;

        return &decoded.emplace (program, decodeTone (single->second).voice).first->second;
    };

    auto tables = decodeMultiTables (message, tones, log);

    if (!tables)
        return std::nullopt;

    DecodedMulti multi;

    // Both arrays have numTemplateVoices entries, so the voices the model lacks are converted too,
    // with their mixers off.
    for (size_t v = 0; v < multi.voices.size(); ++v)
        multi.voices[v] = tables->voices[v].toVoiceData();

    multi.overrides = std::move (tables->overrides);
    multi.program = tables->program;
    multi.name = std::move (tables->name);
    multi.warnings = std::move (tables->warnings);
    return multi;
}

} // namespace SyxToXml
