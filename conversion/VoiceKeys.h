#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace SyxToXml
{

/** The voice parameters the decoders write, each with a fixed index.

    The decoders fill a VoiceTable by these indices, so the keys are spelled once,
    here, instead of being built as text for every value of every patch. The
    suffix texts (the parameter id without "V" + voice number) come from
    voiceKeyName().

    Layout: the single keys first, then the repeated units (oscillators, LFOs,
    envelopes, trackers, ramps), each unit after unit with its fields in order.
*/
using VoiceKey = uint8_t;

namespace keys
{

/** Keys that exist once per voice. */
enum SingleVoiceKey : VoiceKey
{
    vco2HardSync,
    vco2NoiseOn,
    vcfFrequency,
    vcfResonance,
    vcfMode,
    vcfVca1,
    vcfVca2,
    vcfKeyInput,
    vcfLagInput,
    vcfPBendOn,
    vcfVibOn,
    fmVco1Depth,
    fmVcfDepth,
    lagInput,
    lagRate,
    lagMode,
    lagRetrigger,
    mixerEnable,
    mixerTranspose,
    mixerDetune,
    mixerPan,
    mixerVolume,
    mixerZoneSelect,
    numSingleVoiceKeys
};

enum OscillatorField : VoiceKey
{
    oscFrequency,
    oscDetune,
    oscPulseWidth,
    oscVolume,
    oscTriangleOn,
    oscSawOn,
    oscPulseOn,
    oscKeyInput,
    oscLagInput,
    oscPBendOn,
    oscVibOn,
    numOscillatorFields
};

enum LfoField : VoiceKey
{
    lfoRate,
    lfoRetrigger,
    lfoSmooth,
    lfoShape,
    lfoPhase,
    lfoSampleAndHoldInput,
    lfoAmp,
    numLfoFields
};

enum EnvelopeField : VoiceKey
{
    envDelayTime,
    envAttackTime,
    envDecayTime,
    envSustainLevel,
    envReleaseTime,
    envAmp,
    envResetOn,
    envMultiOn,
    envGatedOn,
    envLfoTrigOn,
    envDadrOn,
    envFreeOn,
    numEnvelopeFields
};

enum TrackerField : VoiceKey
{
    trackerInput,
    trackerPoint1,
    numTrackerFields = trackerPoint1 + 5
};

enum RampField : VoiceKey
{
    rampRate,
    rampGatedOn,
    rampLfoTrigOn,
    rampMultiOn,
    numRampFields
};

constexpr int numOscillators = 2, numLfos = 5, numEnvelopes = 5, numTrackers = 3, numRamps = 4;

constexpr size_t firstOscillatorKey = numSingleVoiceKeys;
constexpr size_t firstLfoKey = firstOscillatorKey + numOscillators * numOscillatorFields;
constexpr size_t firstEnvelopeKey = firstLfoKey + numLfos * numLfoFields;
constexpr size_t firstTrackerKey = firstEnvelopeKey + numEnvelopes * numEnvelopeFields;
constexpr size_t firstRampKey = firstTrackerKey + numTrackers * numTrackerFields;

/** The key of one field of one unit; units count from 1, as in the parameter names ("LFO1Rate"). */
constexpr VoiceKey oscillator (int unit, OscillatorField f) noexcept
{
    return (VoiceKey) (firstOscillatorKey + (size_t) (unit - 1) * numOscillatorFields + f);
}
constexpr VoiceKey lfo (int unit, LfoField f) noexcept
{
    return (VoiceKey) (firstLfoKey + (size_t) (unit - 1) * numLfoFields + f);
}
constexpr VoiceKey envelope (int unit, EnvelopeField f) noexcept
{
    return (VoiceKey) (firstEnvelopeKey + (size_t) (unit - 1) * numEnvelopeFields + f);
}
constexpr VoiceKey tracker (int unit, size_t field) noexcept
{
    return (VoiceKey) (firstTrackerKey + (size_t) (unit - 1) * numTrackerFields + field);
}
constexpr VoiceKey ramp (int unit, RampField f) noexcept
{
    return (VoiceKey) (firstRampKey + (size_t) (unit - 1) * numRampFields + f);
}

} // namespace keys

/** Number of voice keys. */
constexpr size_t numVoiceKeys = keys::firstRampKey + keys::numRamps * keys::numRampFields;

static_assert (numVoiceKeys <= 255, "a VoiceKey must fit a byte, with 255 left for no key");

/** Marks a template parameter that no decoder writes. */
constexpr VoiceKey noVoiceKey = 255;

/** The suffix text of a key, for example "ENV3AttackTime". */
const std::string& voiceKeyName (VoiceKey key);

/** The key of a suffix text, or noVoiceKey. */
VoiceKey findVoiceKey (std::string_view suffix);

} // namespace SyxToXml
