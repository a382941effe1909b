#pragma once

#include "ByteView.h"
#include "VoiceData.h"
#include "VoiceTable.h"

#include <string>

namespace SyxToXml
{

/** Size of a single-patch message from its F0 through its F7. */
constexpr size_t singlePatchSize = 399;

/** Number of patch data bytes a single-patch message carries. */
constexpr size_t singlePatchDataBytes = 196;

/** Number of modulation sources the hardware knows; higher indices are no source. */
constexpr int numHardwareSources = 27;

/** Number of modulation destinations the hardware knows. */
constexpr int numHardwareDestinations = 47;

/** Most routings one parameter can take. */
constexpr int maxRoutingsPerParameter = 6;

struct DecodedSingle
{
    VoiceData voice;
    int program = 0;
    std::u32string name;
};

/** Decodes one single-patch message of 399 bytes into the instrument's voice
    parameters. Bytes past the end of a shorter message read as 0.
*/
DecodedSingle decodePatch (ByteView message);

/** A decoded single in the engine's own form: decodePatch gives the same values keyed by text. */
struct DecodedTone
{
    VoiceTable voice;
    int program = 0;
    std::u32string name;
};

/** Decodes a single-patch message as decodePatch does, into a VoiceTable. */
DecodedTone decodeTone (ByteView message);

/** The instrument's source number for a hardware modulation source (0 above 26). */
int quorrinSource (int hardwareIndex) noexcept;

} // namespace SyxToXml
