/*
 * Translates between voice key indices and their suffix texts. The name arrays follow the order of
 * the enums in the header, and the first lookup in either direction expands them into one shared
 * table. That table holds the names by index and a hash map back from text to index, and stays
 * unchanged afterwards.
 */
#include "VoiceKeys.h"

#include <array>
#include <unordered_map>

namespace SyxToXml
{
namespace
{

using namespace keys;

// Position is meaning here: entry i names the SingleVoiceKey of value i, so a new key goes into
// the enum and this list at the same place.
const char* const singleKeyNames[numSingleVoiceKeys] = {
    "VCO2HardSync",   "VCO2NoiseOn", "VCFFrequency", "VCFResonance", "VCFMode",         "VCFVCA1",
    "VCFVCA2",        "VCFKeyInput", "VCFLagInput",  "VCFPBendOn",   "VCFVibOn",        "VCO2FMVCO1Depth",
    "VCO2FMVCFDepth", "LagInput",    "LagRate",      "LagMode",      "LagRetrigger",    "MixerEnable",
    "MixerTranspose", "MixerDetune", "MixerPan",     "MixerVolume",  "MixerZoneSelect",
};

const char* const oscillatorFieldNames[numOscillatorFields] = { "Frequency",  "Detune",  "PulseWidth", "Volume",
                                                                "TriangleOn", "SawOn",   "PulseOn",    "KeyInput",
                                                                "LagInput",   "PBendOn", "VibOn" };
const char* const lfoFieldNames[numLfoFields] = { "Rate",  "Retrigger",          "Smooth", "Shape",
                                                  "Phase", "SampleAndHoldInput", "Amp" };
const char* const envelopeFieldNames[numEnvelopeFields] = { "DelayTime",   "AttackTime", "DecayTime", "SustainLevel",
                                                            "ReleaseTime", "Amp",        "ResetOn",   "MultiOn",
                                                            "GatedOn",     "LFOTrigOn",  "DADROn",    "FreeOn" };
const char* const trackerFieldNames[numTrackerFields] = { "Input", "Point1", "Point2", "Point3", "Point4", "Point5" };
const char* const rampFieldNames[numRampFields] = { "Rate", "GatedOn", "LFOTrigOn", "MultiOn" };

/** A repeated unit: prefix + unit number + field name, for every unit and field in key order. */
struct UnitGroup
{
    const char* prefix;
    int units;
    const char* const* fields;
    size_t numFields;
};

// The groups stand in the order of the first...Key constants; swapping two would shift names onto
// the wrong keys.
constexpr UnitGroup unitGroups[] = {
    { "VCO", numOscillators, oscillatorFieldNames, numOscillatorFields },
    { "LFO", numLfos, lfoFieldNames, numLfoFields },
    { "ENV", numEnvelopes, envelopeFieldNames, numEnvelopeFields },
    { "Tracker", numTrackers, trackerFieldNames, numTrackerFields },
    { "Ramp", numRamps, rampFieldNames, numRampFields },
};

constexpr size_t keysOfUnits()
{
    size_t count = 0;

    for (const auto& group : unitGroups)
        count += (size_t) group.units * group.numFields;

    return count;
}

// This checks the total, 23 single keys plus 151 unit keys making 174, but not the order of names.
static_assert (numSingleVoiceKeys + keysOfUnits() == numVoiceKeys, "the unit groups must fill the key layout");

struct KeyNames
{
    std::array<std::string, numVoiceKeys> names;
    // The map's keys are views into the strings of names, so a copied or moved KeyNames would
    // refer to the old object's texts.
    std::unordered_map<std::string_view, VoiceKey> byName;

    KeyNames()
    {
        size_t next = 0;

        for (auto* name : singleKeyNames)
            names[next++] = name;

        // Same arithmetic as the key functions: envelope (3, envAttackTime) is 80 + 2 * 12 + 1 =
        // 105, and slot 105 receives "ENV3AttackTime".
        for (const auto& group : unitGroups)
            for (int unit = 1; unit <= group.units; ++unit)
                for (size_t f = 0; f < group.numFields; ++f)
                    names[next++] = group.prefix + std::to_string (unit) + group.fields[f];

        // Runs after names is complete, because assigning to a string later could invalidate its
        // view.
        for (size_t key = 0; key < names.size(); ++key)
            byName.emplace (names[key], (VoiceKey) key);
    }
};

const KeyNames& keyNames()
{
    static const KeyNames table;
    return table;
}

} // namespace

// The key must be below numVoiceKeys; noVoiceKey has no name, so test a findVoiceKey result before
// passing it on.
const std::string& voiceKeyName (VoiceKey key)
{
    return keyNames().names[key];
}

VoiceKey findVoiceKey (std::string_view suffix)
{
    const auto& byName = keyNames().byName;
    const auto found = byName.find (suffix);
    return found != byName.end() ? found->second : noVoiceKey;
}

} // namespace SyxToXml
