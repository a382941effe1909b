#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <string>
#include <vector>

/** The conversion engine: SysEx bytes of Xpander and Pellidor patch dumps in,
    one preset document per single and multi patch out.
*/
namespace SyxToXml
{

/** One rendered preset. */
struct Patch
{
    bool isMulti = false;
    int program = 0;
    juce::MemoryBlock sysex; ///< the source message, F0 through F7
    juce::String name;       ///< unique output name, without ".xml"
    std::string xml;         ///< the preset document, UTF-8
};

/** The outcome of converting one file. */
struct Result
{
    bool ok = false;
    juce::String error;           ///< the fatal error; empty when ok
    std::vector<std::string> log; ///< report lines, UTF-8; kept on failure
    std::vector<Patch> patches;   ///< singles first, then multis; empty unless ok
};

/** Answers whether an output of the given name (candidate + ".xml") exists already. */
using OutputExists = std::function<bool (const juce::String&)>;

/** Converts the bytes of one SysEx file.

    @param data          the file's bytes; may be null
    @param size          their number
    @param fileName      the file's name without directory, for names and texts
    @param outputExists  consulted when choosing unique output names; may be empty

    Never throws: every outcome, good or bad, is a Result.
*/
Result convert (const void* data, size_t size, const juce::String& fileName, const OutputExists& outputExists = {});

/** A patch name reduced to ASCII letters, digits, '-' and '_', without leading
    or trailing '_'.
*/
std::u32string sanitize (const std::u32string& name);

/** The name base of a file's outputs: the name without its last extension, with
    dots and white space made '_'. Empty when nothing is left.
*/
std::u32string deriveStem (const juce::String& fileName);

/** Number of parameters of the embedded template. */
int templateParameterCount();

} // namespace SyxToXml
