/*
 * Converts a SysEx byte stream into XML presets, one for each single and multi patch it can
 * decode. The bytes are cut into messages, sorted by their headers, and handled by a Conversion
 * object that lives for one call. It converts the singles first and keeps their decoded tables,
 * because the multis look up their voices' tones there by program number. Each preset passes
 * through writePreset, which picks a free name, renders and stores it. A rendering error fails the
 * whole call and drops the presets made so far, while a single of the wrong length or an
 * undecodable multi is only skipped.
 */
#include "SyxToXml.h"
#include <conversion/SysexFormat.h>

#include "MultiPatchDecoder.h"
#include "PresetRenderer.h"
#include "SinglePatchDecoder.h"
#include "ValueText.h"

#include <algorithm>
#include <map>
#include <set>

namespace SyxToXml
{
namespace
{

using namespace SysexFormat;

constexpr size_t headerBytes = 5;

/** Cuts the messages out of a byte stream: each from an F0 through the first F7
    after it; an F0 without a later F7 ends the cutting.
*/
std::vector<ByteView> cutMessages (ByteView input)
{
    // The messages are views into input, so its buffer must outlive them.
    std::vector<ByteView> messages;
    const auto* pos = input.begin();

    while (pos != input.end())
    {
        const auto* start = std::find (pos, input.end(), startOfExclusive);

        if (start == input.end())
            break;

        // The first F7 closes the message even when another F0 lies in between; that F0 then
        // starts no message of its own.
        const auto* stop = std::find (start, input.end(), endOfExclusive);

        if (stop == input.end())
            break;

        messages.emplace_back (start, (size_t) (stop - start) + 1);
        pos = stop;
    }

    return messages;
}

enum class MessageKind
{
    other,
    single,
    multi
};

MessageKind classify (ByteView m) noexcept
{
    if (m.size < headerBytes)
        return MessageKind::other;

    const auto model = m.at (2);

    if (m.at (0) != startOfExclusive || m.at (1) != oberheimId || (model != xpanderModel && model != pellidorModel) ||
        m.at (3) != patchDataMessage)
        return MessageKind::other;

    switch (m.at (4))
    {
        case singleKind:
            return MessageKind::single;
        case multiKind:
            return MessageKind::multi;
        default:
            return MessageKind::other;
    }
}

bool isStemSpace (char32_t c) noexcept
{
    return (c >= 0x09 && c <= 0x0d) || (c >= 0x1c && c <= 0x20) || c == 0x85 || c == 0xa0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

std::string twoDigits (int number)
{
    auto text = std::to_string (number);
    return text.size() < 2 ? "0" + text : text;
}

/** One call of convert: the result it builds and the names it has handed out. */
class Conversion
{
public:
    // The callback is held by reference, so it must outlive this object.
    Conversion (const juce::String& fileNameToUse, const OutputExists& existsCallback)
        : fileName (fileNameToUse)
        , outputExists (existsCallback)
    {
    }

    Result run (const void* data, size_t size);

private:
    // Clears the presets so that a failed result never holds part of a file; the log is kept.
    void fail (const juce::String& text)
    {
        failed = true;
        result.ok = false;
        result.error = text;
        result.patches.clear();
    }

    void log (std::string line) { result.log.push_back (std::move (line)); }

    // Names given out in this call are compared in lower case, so Lead and LEAD count as the same
    // file. The callback gets the name as written, and an empty callback is not asked.
    bool isTaken (const juce::String& candidate) const
    {
        const auto file = candidate + ".xml";
        return usedNames.count (toLowerAscii (file)) > 0 || (outputExists && outputExists (file));
    }

    // Tries the plain name, then counts up from 2: with Lead and Lead (2) taken it returns Lead
    // (3).
    juce::String freeName (const juce::String& name) const
    {
        auto candidate = name;

        for (int c = 2; isTaken (candidate); ++c)
            candidate = name + " (" + juce::String (c) + ")";

        return candidate;
    }

    bool writePreset (const std::u32string& name, const VoiceTableRefs& voices, const Overrides& overrides,
                      const std::string& description, ByteView message, bool isMulti, int program);

    void convertSingles (const std::vector<ByteView>& singles, bool hasMultis, const std::string& deviceLabel);
    void convertMultis (const std::vector<ByteView>& multis);

    juce::String fileName;
    const OutputExists& outputExists;
    Result result;
    std::set<juce::String> usedNames; // compared by code point
    std::u32string stem;

    // Every single is decoded once: for its own preset, and for the multis whose
    // voices use it (the last single of a program stands for that program).
    std::vector<DecodedTone> decodedSingles;
    // Holds positions in the list of singles, which are also positions in decodedSingles because
    // convertSingles decodes them in the same order.
    std::map<int, size_t> lastSingleOfProgram;

    int singlesConverted = 0, multisConverted = 0, multisSkipped = 0;
    bool failed = false;
};

bool Conversion::writePreset (const std::u32string& name, const VoiceTableRefs& voices, const Overrides& overrides,
                              const std::string& description, ByteView message, bool isMulti, int program)
{
    const auto wanted = toJuce (name);
    const auto finalName = freeName (wanted);
    usedNames.insert (toLowerAscii (finalName + ".xml"));

    if (finalName != wanted)
        log ("WARNING: output exists for '" + wanted.toStdString() + "'; writing as '" + finalName.toStdString() + "'");

    std::string xml, error;
    int written = 0, mappings = 0;

    // The renderer gets the final name, not the wanted one, so a preset that had to be numbered is
    // rendered under its numbered name.
    if (!renderXml (voices, overrides, toCodePoints (finalName), {}, xml, written, mappings, error))
    {
        fail (juce::String::fromUTF8 (error.data(), (int) error.size()));
        return false;
    }

    const auto total = templateParameterCount();
    log ("Wrote " + finalName.toStdString() + ".xml: " + description + "; " + std::to_string (written) + " of " +
         std::to_string (total) + " parameters written from SysEx, " + std::to_string (mappings) + " mappings, " +
         std::to_string (total - written) + " parameters preserved at template defaults");

    // MemoryBlock copies the message bytes, so the result stays valid when the caller's input
    // buffer is gone.
    result.patches.push_back (
        { isMulti, program, juce::MemoryBlock (message.data, message.size), finalName, std::move (xml) });
    return true;
}

void Conversion::convertSingles (const std::vector<ByteView>& singles, bool hasMultis, const std::string& deviceLabel)
{
    const bool isTwelveVoice = deviceLabel == "12-voice";
    int k = 0;
    decodedSingles.reserve (singles.size());

    for (const auto message : singles)
    {
        ++k;
        const auto& decoded = decodedSingles.emplace_back (decodeTone (message));

        VoiceTableRefs voices;
        // All voices point to the same table, as a single has one tone for the whole instrument.
        voices.fill (&decoded.voice);

        Overrides overrides { { "ProcessorSag", intText ((long long) decoded.voice.routingsOnValues()) } };

        // A six-voice instrument plays a single with six voices.
        if (!isTwelveVoice)
            overrides["SinglePolyphony"] = intText (6);

        auto name = stem;

        // A file with one single and no multi keeps the bare stem. Otherwise the position is
        // added, then the patch name if anything is left of it: Bank_01_BASS, or Bank_01 for a
        // name of only spaces.
        if (singles.size() >= 2 || hasMultis)
        {
            name += toCodePoints (juce::String ("_") + twoDigits (k));
            const auto clean = sanitize (decoded.name);

            if (!clean.empty())
                name += U"_" + clean;
        }

        const auto description = "single '" + toUtf8 (decoded.name) + "' (program " + std::to_string (decoded.program) +
                                 ") -> " + deviceLabel + " across V1..V12";

        if (!writePreset (name, voices, overrides, description, message, false, decoded.program))
            return;

        ++singlesConverted;
    }
}

void Conversion::convertMultis (const std::vector<ByteView>& multis)
{
    // Relies on convertSingles having filled decodedSingles: the pointers go into that list, which
    // no longer grows here. A program without a single gives nullptr.
    const ToneLookup tones = [this] (int program) -> const VoiceTable*
    {
        const auto found = lastSingleOfProgram.find (program);
        return found != lastSingleOfProgram.end() ? &decodedSingles[found->second].voice : nullptr;
    };

    int j = 0;

    for (const auto message : multis)
    {
        // Counted before decoding, so a skipped multi still uses its number: when the first is
        // skipped, the second is named with _M02.
        ++j;
        auto multi = decodeMultiTables (message, tones, result.log);

        if (!multi)
        {
            ++multisSkipped;
            continue;
        }

        const auto program = std::to_string (multi->program);

        for (const auto& warning : multi->warnings)
            log ("WARNING: multi program " + program + ": " + warning);

        auto name = stem + toCodePoints (juce::String ("_M") + twoDigits (j));
        const auto clean = sanitize (multi->name);

        if (!clean.empty())
            name += U"_" + clean;

        const bool isXpander = message.at (2) == xpanderModel;
        const std::string model = isXpander ? "Xpander" : "Pellidor";
        const std::string detail = isXpander ? "voices 1-6; V7-V12 disabled at template defaults" : "per-voice tones";
        const auto description = model + " multi '" + toUtf8 (multi->name) + "' (program " + program + ") -> " + detail;

        VoiceTableRefs voices;

        // Unlike a single, a multi has a table for each voice. The tables belong to multi and live
        // until the end of this round, which is enough because writePreset renders at once.
        for (size_t i = 0; i < voices.size(); ++i)
            voices[i] = &multi->voices[i];

        if (!writePreset (name, voices, multi->overrides, description, message, true, multi->program))
            return;

        ++multisConverted;
    }
}

Result Conversion::run (const void* data, size_t size)
{
    // Only a null pointer counts as empty here; zero bytes behind a valid pointer end in the error
    // for a missing F0.
    if (data == nullptr)
    {
        fail ("file is empty: " + fileName);
        return std::move (result);
    }

    const ByteView input (data, size);

    if (std::find (input.begin(), input.end(), startOfExclusive) == input.end())
    {
        fail ("no SysEx message found (no F0 start byte): not an Oberheim patch file");
        return std::move (result);
    }

    std::vector<ByteView> singles, multis;

    for (const auto message : cutMessages (input))
    {
        switch (classify (message))
        {
            case MessageKind::single:
                // A message ends at its first F7, so one with an F7 at index 398 is exactly 399
                // bytes long; any other length is logged and skipped.
                if (message.size >= singlePatchSize && message.at (singlePatchSize - 1) == endOfExclusive)
                {
                    // Taken before the push, so size() is the index this single is about to get. A
                    // later single of the same program overwrites it.
                    lastSingleOfProgram[message.at (5)] = singles.size();
                    singles.push_back (message);
                }
                else
                {
                    log ("WARNING: skipping truncated single patch (need " + std::to_string (singlePatchSize) +
                         " bytes, got " + std::to_string (message.size) + ")");
                }
                break;

            case MessageKind::multi:
                multis.push_back (message);
                break;
            case MessageKind::other:
                break;
        }
    }

    if (singles.empty() && multis.empty())
    {
        fail ("no Xpander/Pellidor single or multi patch found in file.\n"
              "       expected F0 10 02|04 01 00 (single) and/or F0 10 02|04 01 01 (multi)");
        return std::move (result);
    }

    stem = deriveStem (fileName);

    if (stem.empty())
    {
        fail ("could not derive a patch name from input filename: " + fileName);
        return std::move (result);
    }

    // One Pellidor multi in the file is enough to treat all its singles as twelve-voice patches.
    const auto isTwelveVoice =
        std::any_of (multis.begin(), multis.end(), [] (ByteView m) { return m.at (2) == pellidorModel; });

    convertSingles (singles, !multis.empty(), isTwelveVoice ? "12-voice" : "6-voice");

    if (failed)
        return std::move (result);

    if (!multis.empty() && lastSingleOfProgram.empty())
        log ("WARNING: multi-mode patch(es) present but no single patches in file; tones cannot be resolved "
             "(mixer/zone only where possible)");

    convertMultis (multis);

    if (failed)
        return std::move (result);

    if (singles.size() > 1 || !multis.empty())
        log ("Converted " + std::to_string (singlesConverted) + " single(s), " + std::to_string (multisConverted) +
             " multi(s) (" + std::to_string (multisSkipped) + " skipped) from " + fileName.toStdString());

    // Reached only when no step failed; skipped patches do not prevent it.
    result.ok = true;
    return std::move (result);
}

} // namespace

// Replaces first and trims after, so characters that became underscores at the ends go too: " PAD
// 1!" gives PAD_1, and a name with nothing usable gives an empty string.
std::u32string sanitize (const std::u32string& name)
{
    std::u32string clean;
    clean.reserve (name.size());

    for (auto c : name)
    {
        const bool keep =
            (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c == U'-' || c == U'_';
        clean += keep ? c : U'_';
    }

    const auto first = clean.find_first_not_of (U'_');

    if (first == std::u32string::npos)
        return {};

    return clean.substr (first, clean.find_last_not_of (U'_') + 1 - first);
}

std::u32string deriveStem (const juce::String& fileName)
{
    auto name = toCodePoints (fileName);
    const auto dot = name.rfind (U'.');

    // Cuts the last extension unless only dots precede it: "my bank.v2.syx" ends up as my_bank_v2,
    // while ".syx" is kept whole and becomes _syx.
    if (dot != std::u32string::npos && dot > 0 && name.find_first_not_of (U'.') < dot)
        name.resize (dot);

    for (auto& c : name)
        if (c == U'.' || isStemSpace (c))
            c = U'_';

    return name;
}

int templateParameterCount()
{
    return (int) getTemplate().ids.size();
}

// Each call starts with a fresh Conversion, so names from an earlier call are avoided only if
// outputExists reports them.
Result convert (const void* data, size_t size, const juce::String& fileName, const OutputExists& outputExists)
{
    return Conversion (fileName, outputExists).run (data, size);
}

} // namespace SyxToXml
