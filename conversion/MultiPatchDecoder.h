#pragma once

#include "ByteView.h"
#include "VoiceData.h"
#include "VoiceTable.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace SyxToXml
{

constexpr size_t xpanderMultiSize = 123;
constexpr size_t pellidorMultiSize = 243;
constexpr size_t xpanderMultiDataBytes = 58;
constexpr size_t pellidorMultiDataBytes = 118;

/** Program number -> the message bytes of the single patch stored there. */
using SinglesByProgram = std::map<int, ByteView>;

struct DecodedMulti
{
    std::array<VoiceData, numTemplateVoices> voices;
    Overrides overrides;
    int program = 0;
    std::u32string name;
    std::vector<std::string> warnings; ///< per-voice problems, without any prefix
};

/** Decodes one multi-patch message (Xpander: model byte 02, otherwise Pellidor).

    Returns nothing when the multi is truncated or its memory looks erased; the
    reason has then been appended to log. Voices resolve their tones from the
    singles of the same file.
*/
std::optional<DecodedMulti> decodeMulti (ByteView message, const SinglesByProgram& singles,
                                         std::vector<std::string>& log);

/** A decoded multi in the engine's own form: decodeMulti gives the same voices keyed by text. */
struct MultiTables
{
    std::array<VoiceTable, numTemplateVoices> voices;
    Overrides overrides;
    int program = 0;
    std::u32string name;
    std::vector<std::string> warnings;
};

/** The decoded single stored at a program, or null when the file holds none. */
using ToneLookup = std::function<const VoiceTable*(int program)>;

/** Decodes a multi as decodeMulti does, taking its voices' tones from tones. */
std::optional<MultiTables> decodeMultiTables (ByteView message, const ToneLookup& tones, std::vector<std::string>& log);

/** The packed data bytes of a multi, at most count of them. */
std::vector<int> unpackLogical (ByteView message, size_t count);

/** True when the multi's memory is empty or unprogrammed. */
bool multiLooksErased (const std::vector<int>& data, const std::vector<int>& pans, const std::vector<int>& volumes,
                       const std::vector<int>& patches);

} // namespace SyxToXml
