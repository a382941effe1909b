#include "SinglePatchDecoder.h"

#include "ValueText.h"

namespace SyxToXml
{
namespace
{

constexpr int sourceTable[numHardwareSources] = { 1,  28, 2,  3, 4,  25, 26, 27, 21, 22, 23, 24, 11, 12,
                                                  13, 14, 15, 9, 10, 16, 17, 18, 19, 20, 29, 8,  7 };

// Destination 45 is whichever FM depth received the FM amount; it is resolved per patch.
constexpr int fmDepthDestination = 45;

const char* const fixedDestinations[numHardwareDestinations] = {
    "VCO1Frequency",  "VCO1PulseWidth",  "VCO1Volume",      "VCO2Frequency",   "VCO2PulseWidth",  "VCO2Volume",
    "VCFFrequency",   "VCFResonance",    "VCFVCA1",         "VCFVCA2",         "LFO1Rate",        "LFO1Amp",
    "LFO2Rate",       "LFO2Amp",         "LFO3Rate",        "LFO3Amp",         "LFO4Rate",        "LFO4Amp",
    "LFO5Rate",       "LFO5Amp",         "ENV1DelayTime",   "ENV1AttackTime",  "ENV1DecayTime",   "ENV1ReleaseTime",
    "ENV1Amp",        "ENV2DelayTime",   "ENV2AttackTime",  "ENV2DecayTime",   "ENV2ReleaseTime", "ENV2Amp",
    "ENV3DelayTime",  "ENV3AttackTime",  "ENV3DecayTime",   "ENV3ReleaseTime", "ENV3Amp",         "ENV4DelayTime",
    "ENV4AttackTime", "ENV4DecayTime",   "ENV4ReleaseTime", "ENV4Amp",         "ENV5DelayTime",   "ENV5AttackTime",
    "ENV5DecayTime",  "ENV5ReleaseTime", "ENV5Amp",         nullptr,           "LagRate",
};

// Where the fields live among the 196 unpacked data bytes.
constexpr int oscillatorBase[] = { 0, 6 };
constexpr int filterFrequency = 12, filterResonance = 13, filterMode = 14, filterVca1 = 15, filterVca2 = 16,
              filterSwitches = 17, fmAmount = 18, fmDestination = 19, lagInput = 20, lagRate = 21, lagSwitches = 22;
constexpr int lfoBase = 23, lfoStride = 7, numLfos = 5;
constexpr int envBase = 58, envStride = 8, numEnvs = 5;
constexpr int trackerBase = 98, trackerStride = 6, numTrackers = 3, pointsPerTracker = 5;
constexpr int rampBase = 116, rampStride = 3, numRamps = 4;
constexpr int matrixBase = 128, matrixEntries = 20;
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

    DecodedSingle decode()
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

    void scaled (const std::string& key, double value) { result.voice.values[key] = fmtC (value); }
    void putInt (const std::string& key, long long value) { result.voice.values[key] = intText (value); }
    void putSource (const std::string& key, int index) { putInt (key, quorrinSource (index)); }

    void decodeOscillators()
    {
        for (int osc = 1; osc <= 2; ++osc)
        {
            const auto b = oscillatorBase[osc - 1];
            const auto detune = d[b + 1] > 127 ? d[b + 1] - 256 : d[b + 1];

            scaled (n ("VCO", osc, "Frequency"), d[b] / 63.0);
            scaled (n ("VCO", osc, "Detune"), detune / 31.0 * 0.5);
            scaled (n ("VCO", osc, "PulseWidth"), d[b + 2] / 63.0);
            scaled (n ("VCO", osc, "Volume"), d[b + 3] / 63.0);

            const auto waves = d[b + 5];
            putInt (n ("VCO", osc, "TriangleOn"), bit (waves, 0));
            putInt (n ("VCO", osc, "SawOn"), bit (waves, 1));
            putInt (n ("VCO", osc, "PulseOn"), bit (waves, 2));

            if (osc == 2)
            {
                putInt ("VCO2HardSync", bit (waves, 3));
                putInt ("VCO2NoiseOn", bit (waves, 4));
            }

            const auto mods = d[b + 4];
            putInt (n ("VCO", osc, "KeyInput"), bit (mods, 0));
            putInt (n ("VCO", osc, "LagInput"), bit (mods, 1));
            putInt (n ("VCO", osc, "PBendOn"), bit (mods, 2));
            putInt (n ("VCO", osc, "VibOn"), bit (mods, 3));
        }
    }

    void decodeFilterFmAndLag()
    {
        scaled ("VCFFrequency", d[filterFrequency] / 127.0 * 2.0);
        scaled ("VCFResonance", d[filterResonance] / 63.0);
        putInt ("VCFMode", d[filterMode]);
        scaled ("VCFVCA1", d[filterVca1] / 63.0);
        scaled ("VCFVCA2", d[filterVca2] / 63.0);

        const auto switches = d[filterSwitches];
        putInt ("VCFKeyInput", bit (switches, 0));
        putInt ("VCFLagInput", bit (switches, 1));
        putInt ("VCFPBendOn", bit (switches, 2));
        putInt ("VCFVibOn", bit (switches, 3));

        const auto amount = d[fmAmount] / 63.0;
        const bool toOscillator = d[fmDestination] == 0;
        scaled ("VCO2FMVCO1Depth", toOscillator ? amount : 0.0);
        scaled ("VCO2FMVCFDepth", toOscillator ? 0.0 : amount);

        putSource ("LagInput", d[lagInput]);
        scaled ("LagRate", d[lagRate] / 63.0);

        const auto lag = d[lagSwitches];
        putInt ("LagMode", bit (lag, 2) ? 2 : (bit (lag, 1) ? 1 : 0));
        putInt ("LagRetrigger", bit (lag, 0) ? 0 : 1);
    }

    void decodeLfos()
    {
        for (int lfo = 1; lfo <= numLfos; ++lfo)
        {
            const auto b = lfoBase + lfoStride * (lfo - 1);
            scaled (n ("LFO", lfo, "Rate"), d[b] / 63.0);
            putInt (n ("LFO", lfo, "Retrigger"), d[b + 1]);
            putInt (n ("LFO", lfo, "Smooth"), d[b + 2]);
            putInt (n ("LFO", lfo, "Shape"), d[b + 3]);
            scaled (n ("LFO", lfo, "Phase"), d[b + 4] / 63.0);
            putSource (n ("LFO", lfo, "SampleAndHoldInput"), d[b + 5]);
            scaled (n ("LFO", lfo, "Amp"), d[b + 6] / 63.0);
        }
    }

    void decodeEnvelopes()
    {
        static const char* const levels[] = { "DelayTime",    "AttackTime",  "DecayTime",
                                              "SustainLevel", "ReleaseTime", "Amp" };

        for (int env = 1; env <= numEnvs; ++env)
        {
            const auto b = envBase + envStride * (env - 1);
            const auto switches = d[b];

            for (int i = 0; i < 6; ++i)
                scaled (n ("ENV", env, levels[i]), d[b + 2 + i] / 63.0);

            putInt (n ("ENV", env, "ResetOn"), bit (switches, 0));
            putInt (n ("ENV", env, "MultiOn"), bit (switches, 2));
            putInt (n ("ENV", env, "GatedOn"), bit (switches, 3));
            putInt (n ("ENV", env, "LFOTrigOn"), bit (switches, 5) ? d[b + 1] + 1 : 0);
            putInt (n ("ENV", env, "DADROn"), bit (switches, 6));
            putInt (n ("ENV", env, "FreeOn"), bit (switches, 7));
        }
    }

    void decodeTrackers()
    {
        for (int tracker = 1; tracker <= numTrackers; ++tracker)
        {
            const auto b = trackerBase + trackerStride * (tracker - 1);
            putSource (n ("Tracker", tracker, "Input"), d[b]);

            for (int point = 1; point <= pointsPerTracker; ++point)
                scaled ("Tracker" + std::to_string (tracker) + "Point" + std::to_string (point), d[b + point] / 63.0);
        }
    }

    void decodeRamps()
    {
        for (int ramp = 1; ramp <= numRamps; ++ramp)
        {
            const auto b = rampBase + rampStride * (ramp - 1);
            const auto switches = d[b + 1];
            scaled (n ("Ramp", ramp, "Rate"), d[b] / 63.0);
            putInt (n ("Ramp", ramp, "GatedOn"), bit (switches, 0));
            putInt (n ("Ramp", ramp, "LFOTrigOn"), bit (switches, 1) ? d[b + 2] + 1 : 0);
            putInt (n ("Ramp", ramp, "MultiOn"), bit (switches, 3));
        }
    }

    void decodeMatrix()
    {
        const char* const fmDepth = d[fmDestination] == 0 ? "VCO2FMVCO1Depth" : "VCO2FMVCFDepth";
        std::unordered_map<std::string, int> accepted;

        for (int k = 0; k < matrixEntries; ++k)
        {
            const auto src = d[matrixBase + 3 * k];
            const auto amountByte = d[matrixBase + 3 * k + 1];
            const auto dest = d[matrixBase + 3 * k + 2];

            const auto magnitude = amountByte & 0x3f;
            const auto amount = bit (amountByte, 6) ? -magnitude : magnitude;
            const auto quant = bit (amountByte, 7) ? 1 : 0;

            if (src >= numHardwareSources || dest >= numHardwareDestinations)
                continue;

            const std::string key = dest == fmDepthDestination ? fmDepth : fixedDestinations[dest];
            auto& slot = accepted[key];

            if (slot >= maxRoutingsPerParameter)
                continue;

            result.voice.mods[key].push_back ({ slot, quorrinSource (src), fmtC (amount / 63.0), quant });
            ++slot;
        }
    }

    void decodeName()
    {
        for (int i = 0; i < nameLength; ++i)
        {
            const auto c = d[nameBase + i];
            result.name += c < 0x80 ? (char32_t) c : U'\xfffd';
        }

        while (!result.name.empty() && (result.name.back() == U' ' || result.name.back() == 0))
            result.name.pop_back();
    }

    ByteView message;
    int d[singlePatchDataBytes] = {};
    DecodedSingle result;
};

} // namespace

int quorrinSource (int hardwareIndex) noexcept
{
    return hardwareIndex >= 0 && hardwareIndex < numHardwareSources ? sourceTable[hardwareIndex] : 0;
}

DecodedSingle decodePatch (ByteView message)
{
    return SingleDecoder (message).decode();
}

} // namespace SyxToXml
