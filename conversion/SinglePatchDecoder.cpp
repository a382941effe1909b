/*
 * Turns one single-patch message into a VoiceTable, a program number and a name. SingleDecoder
 * first unpacks the data bytes into one int array; its decode steps then read that array at fixed
 * offsets and write into one shared result. The filter step and the matrix step both test the FM
 * destination byte and must agree on its meaning. decodePatch runs the same decoding and converts
 * the table to the text-keyed form.
 */
#include "SinglePatchDecoder.h"

namespace SyxToXml
{
namespace
{

// Indexed by hardware source, so the order of the entries is the mapping: index 1 gives 28, index
// 5 gives 25. No entry is 0, which leaves 0 free to mean no source in quorrinSource.
constexpr int sourceTable[numHardwareSources] = { 1,  28, 2,  3, 4,  25, 26, 27, 21, 22, 23, 24, 11, 12,
                                                  13, 14, 15, 9, 10, 16, 17, 18, 19, 20, 29, 8,  7 };

using namespace keys;

// Destination 45 is whichever FM depth received the FM amount; it is resolved per patch.
constexpr int fmDepthDestination = 45;

// Indexed by the matrix destination byte, so no entry may move: the rate of LFO n is at 10 + 2 *
// (n - 1), the delay of envelope n at 20 + 5 * (n - 1). Entry 45 is a placeholder; decodeMatrix
// substitutes the FM depth before it looks here.
constexpr VoiceKey fixedDestinations[numHardwareDestinations] = {
    oscillator (1, oscFrequency),
    oscillator (1, oscPulseWidth),
    oscillator (1, oscVolume),
    oscillator (2, oscFrequency),
    oscillator (2, oscPulseWidth),
    oscillator (2, oscVolume),
    vcfFrequency,
    vcfResonance,
    vcfVca1,
    vcfVca2,
    lfo (1, lfoRate),
    lfo (1, lfoAmp),
    lfo (2, lfoRate),
    lfo (2, lfoAmp),
    lfo (3, lfoRate),
    lfo (3, lfoAmp),
    lfo (4, lfoRate),
    lfo (4, lfoAmp),
    lfo (5, lfoRate),
    lfo (5, lfoAmp),
    envelope (1, envDelayTime),
    envelope (1, envAttackTime),
    envelope (1, envDecayTime),
    envelope (1, envReleaseTime),
    envelope (1, envAmp),
    envelope (2, envDelayTime),
    envelope (2, envAttackTime),
    envelope (2, envDecayTime),
    envelope (2, envReleaseTime),
    envelope (2, envAmp),
    envelope (3, envDelayTime),
    envelope (3, envAttackTime),
    envelope (3, envDecayTime),
    envelope (3, envReleaseTime),
    envelope (3, envAmp),
    envelope (4, envDelayTime),
    envelope (4, envAttackTime),
    envelope (4, envDecayTime),
    envelope (4, envReleaseTime),
    envelope (4, envAmp),
    envelope (5, envDelayTime),
    envelope (5, envAttackTime),
    envelope (5, envDecayTime),
    envelope (5, envReleaseTime),
    envelope (5, envAmp),
    noVoiceKey,
    lagRate,
};

// Where the fields live among the 196 unpacked data bytes.
constexpr int oscillatorBase[] = { 0, 6 };
constexpr int filterFrequency = 12, filterResonance = 13, filterMode = 14, filterVca1 = 15, filterVca2 = 16,
              filterSwitches = 17, fmAmount = 18, fmDestination = 19, lagSource = 20, lagRateByte = 21,
              lagSwitches = 22;
// The blocks lie end to end: LFO 5 starts at 23 + 7 * 4 = 51 and its last byte is 57, just before
// envBase.
constexpr int lfoBase = 23, lfoStride = 7;
constexpr int envBase = 58, envStride = 8, envLevels = 6;
constexpr int trackerBase = 98, trackerStride = 6, pointsPerTracker = 5;
constexpr int rampBase = 116, rampStride = 3;
constexpr int matrixBase = 128, matrixEntries = 20;
// The matrix takes 20 entries of 3 bytes, 128 to 187, so the name fills the last 8 of the 196
// bytes.
constexpr int nameBase = 188, nameLength = 8;

class SingleDecoder
{
public:
    explicit SingleDecoder (ByteView messageToUse)
        : message (messageToUse)
    {
        for (size_t i = 0; i < singlePatchDataBytes; ++i)
            d[i] = packedDataByte (message, i);
    }

    // Moves the result out, so an object can decode only once.
    DecodedTone decode()
    {
        result.program = message.at (5);
        decodeOscillators();
        decodeFilterFmAndLag();
        decodeLfos();
        decodeEnvelopes();
        decodeTrackers();
        decodeRamps();
        decodeMatrix();
        decodeName();
        return std::move (result);
    }

private:
    static bool bit (int byte, int index) noexcept { return ((byte >> index) & 1) != 0; }

    void scaled (VoiceKey key, double value) noexcept { result.voice.setScaled (key, value); }
    void sixtyThirds (VoiceKey key, int numerator) noexcept { result.voice.setSixtyThirds (key, numerator); }
    void putInt (VoiceKey key, int value) noexcept { result.voice.setInteger (key, value); }
    void putSource (VoiceKey key, int index) noexcept { putInt (key, quorrinSource (index)); }

    void decodeOscillators()
    {
        for (int osc = 1; osc <= numOscillators; ++osc)
        {
            const auto b = oscillatorBase[osc - 1];
            // The detune byte is a signed 8-bit value held in an int: 225 becomes -31, which
            // scales to -0.5 below, and 31 scales to 0.5.
            const auto detune = d[b + 1] > 127 ? d[b + 1] - 256 : d[b + 1];
            const auto key = [osc] (OscillatorField f) { return oscillator (osc, f); };

            sixtyThirds (key (oscFrequency), d[b]);
            scaled (key (oscDetune), detune / 31.0 * 0.5);
            sixtyThirds (key (oscPulseWidth), d[b + 2]);
            sixtyThirds (key (oscVolume), d[b + 3]);

            const auto waves = d[b + 5];
            putInt (key (oscTriangleOn), bit (waves, 0));
            putInt (key (oscSawOn), bit (waves, 1));
            putInt (key (oscPulseOn), bit (waves, 2));

            if (osc == 2)
            {
                putInt (vco2HardSync, bit (waves, 3));
                putInt (vco2NoiseOn, bit (waves, 4));
            }

            const auto mods = d[b + 4];
            putInt (key (oscKeyInput), bit (mods, 0));
            putInt (key (oscLagInput), bit (mods, 1));
            putInt (key (oscPBendOn), bit (mods, 2));
            putInt (key (oscVibOn), bit (mods, 3));
        }
    }

    void decodeFilterFmAndLag()
    {
        scaled (vcfFrequency, d[filterFrequency] / 127.0 * 2.0);
        sixtyThirds (vcfResonance, d[filterResonance]);
        putInt (vcfMode, d[filterMode]);
        sixtyThirds (vcfVca1, d[filterVca1]);
        sixtyThirds (vcfVca2, d[filterVca2]);

        const auto switches = d[filterSwitches];
        putInt (vcfKeyInput, bit (switches, 0));
        putInt (vcfLagInput, bit (switches, 1));
        putInt (vcfPBendOn, bit (switches, 2));
        putInt (vcfVibOn, bit (switches, 3));

        const auto amount = d[fmAmount];
        // One amount serves both depths; the destination byte picks the one that gets it, and the
        // other is written as 0.
        const bool toOscillator = d[fmDestination] == 0;
        sixtyThirds (fmVco1Depth, toOscillator ? amount : 0);
        sixtyThirds (fmVcfDepth, toOscillator ? 0 : amount);

        putSource (lagInput, d[lagSource]);
        sixtyThirds (lagRate, d[lagRateByte]);

        const auto lag = d[lagSwitches];
        // Bit 2 wins over bit 1: with both set the mode is 2. Retrigger is stored inverted, so a
        // set bit 0 gives 0.
        putInt (lagMode, bit (lag, 2) ? 2 : (bit (lag, 1) ? 1 : 0));
        putInt (lagRetrigger, bit (lag, 0) ? 0 : 1);
    }

    void decodeLfos()
    {
        for (int n = 1; n <= numLfos; ++n)
        {
            const auto b = lfoBase + lfoStride * (n - 1);
            sixtyThirds (lfo (n, lfoRate), d[b]);
            putInt (lfo (n, lfoRetrigger), d[b + 1]);
            putInt (lfo (n, lfoSmooth), d[b + 2]);
            putInt (lfo (n, lfoShape), d[b + 3]);
            sixtyThirds (lfo (n, lfoPhase), d[b + 4]);
            putSource (lfo (n, lfoSampleAndHoldInput), d[b + 5]);
            sixtyThirds (lfo (n, lfoAmp), d[b + 6]);
        }
    }

    void decodeEnvelopes()
    {
        for (int n = 1; n <= numEnvelopes; ++n)
        {
            const auto b = envBase + envStride * (n - 1);
            const auto switches = d[b];

            // Delay, attack, decay, sustain, release and amplitude lie in key order.
            for (int i = 0; i < envLevels; ++i)
                sixtyThirds (envelope (n, (EnvelopeField) (envDelayTime + i)), d[b + 2 + i]);

            putInt (envelope (n, envResetOn), bit (switches, 0));
            putInt (envelope (n, envMultiOn), bit (switches, 2));
            putInt (envelope (n, envGatedOn), bit (switches, 3));
            // The trigger number is stored from 0 and written from 1, because 0 means off: byte 2
            // gives 3 with bit 5 set, and 0 with it clear.
            putInt (envelope (n, envLfoTrigOn), bit (switches, 5) ? d[b + 1] + 1 : 0);
            putInt (envelope (n, envDadrOn), bit (switches, 6));
            putInt (envelope (n, envFreeOn), bit (switches, 7));
        }
    }

    void decodeTrackers()
    {
        for (int n = 1; n <= numTrackers; ++n)
        {
            const auto b = trackerBase + trackerStride * (n - 1);
            putSource (tracker (n, trackerInput), d[b]);

            // The points are addressed by counting on from trackerPoint1, so their field numbers
            // must stay consecutive.
            for (int point = 1; point <= pointsPerTracker; ++point)
                sixtyThirds (tracker (n, (size_t) (trackerPoint1 + point - 1)), d[b + point]);
        }
    }

    void decodeRamps()
    {
        for (int n = 1; n <= numRamps; ++n)
        {
            const auto b = rampBase + rampStride * (n - 1);
            const auto switches = d[b + 1];
            sixtyThirds (ramp (n, rampRate), d[b]);
            putInt (ramp (n, rampGatedOn), bit (switches, 0));
            putInt (ramp (n, rampLfoTrigOn), bit (switches, 1) ? d[b + 2] + 1 : 0);
            putInt (ramp (n, rampMultiOn), bit (switches, 3));
        }
    }

    void decodeMatrix()
    {
        // The same test as in decodeFilterFmAndLag, so routings to destination 45 land on the
        // depth that received the amount.
        const VoiceKey fmDepth = d[fmDestination] == 0 ? fmVco1Depth : fmVcfDepth;
        // Counts the routings taken so far for each parameter; the count is also the next free
        // slot.
        std::array<int, numVoiceKeys> accepted {};

        for (int k = 0; k < matrixEntries; ++k)
        {
            const auto src = d[matrixBase + 3 * k];
            const auto amountByte = d[matrixBase + 3 * k + 1];
            const auto dest = d[matrixBase + 3 * k + 2];

            // The amount is sign and magnitude, not two's complement: 0xc5 has magnitude 5, bit 6
            // makes it -5, and bit 7 sets quant to 1.
            const auto magnitude = amountByte & 0x3f;
            const auto amount = bit (amountByte, 6) ? -magnitude : magnitude;
            const auto quant = bit (amountByte, 7) ? 1 : 0;

            // Must come before the table lookup, which has no range check of its own. An entry
            // dropped here uses up no slot.
            if (src >= numHardwareSources || dest >= numHardwareDestinations)
                continue;

            const VoiceKey key = dest == fmDepthDestination ? fmDepth : fixedDestinations[dest];
            auto& slot = accepted[key];

            // Slots run from 0 to 5, so of seven routings to one parameter the last in matrix
            // order is dropped.
            if (slot >= maxRoutingsPerParameter)
                continue;

            result.voice.addRouting (key, slot, quorrinSource (src), amount, quant);
            ++slot;
        }
    }

    void decodeName()
    {
        for (int i = 0; i < nameLength; ++i)
        {
            // Bytes above 0x7f are not ASCII and become the replacement character, so each byte
            // still yields one character.
            const auto c = d[nameBase + i];
            result.name += c < 0x80 ? (char32_t) c : U'\xfffd';
        }

        // Trims only the end: padding spaces and zeros go, inner ones stay, and a name of nothing
        // but padding becomes empty.
        while (!result.name.empty() && (result.name.back() == U' ' || result.name.back() == 0))
            result.name.pop_back();
    }

    ByteView message;
    int d[singlePatchDataBytes] = {};
    DecodedTone result;
};

} // namespace

// Returns 0 for a negative index too, so callers can pass an index unchecked.
int quorrinSource (int hardwareIndex) noexcept
{
    return hardwareIndex >= 0 && hardwareIndex < numHardwareSources ? sourceTable[hardwareIndex] : 0;
}

DecodedTone decodeTone (ByteView message)
{
    return SingleDecoder (message).decode();
}

DecodedSingle decodePatch (ByteView message)
{
    // Goes through decodeTone so that both forms come from the same decoding.
    auto tone = decodeTone (message);
    return { tone.voice.toVoiceData(), tone.program, std::move (tone.name) };
}

} // namespace SyxToXml
