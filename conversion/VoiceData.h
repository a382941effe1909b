#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace SyxToXml
{

/** One modulation routing of a parameter, as written into a MAPPING element. */
struct Mapping
{
    int slot = 0;    ///< position among the routings of the same parameter, 0..5
    int source = 0;  ///< the instrument's modulation source number
    std::string amt; ///< amount as a value text, -1.00000 .. 1.00000
    int quant = 0;   ///< 1 when the hardware quantises the amount
};

/** The decoded values of one voice, keyed by parameter suffix (the parameter id
    without its "V" + voice-number prefix, for example "ENV3AttackTime").
    Values are the exact texts written into the preset.
*/
struct VoiceData
{
    std::unordered_map<std::string, std::string> values;
    std::unordered_map<std::string, std::vector<Mapping>> mods;
};

/** Parameter id -> value text, for parameters outside the voice blocks. */
using Overrides = std::unordered_map<std::string, std::string>;

constexpr int numTemplateVoices = 12;

/** The twelve voices a preset is rendered from; entry i serves voice V(i + 1).
    The same record may stand behind several entries.
*/
using VoiceRefs = std::array<const VoiceData*, numTemplateVoices>;

} // namespace SyxToXml
