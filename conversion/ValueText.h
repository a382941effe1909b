#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace SyxToXml
{

/** Texts of the preset values and patch names, independent of the process locale. */

/** A scaled value: always five decimals and '.' as the decimal point ("0.19048"). */
std::string fmtC (double value);

/** An integer value: the decimal integer followed by ".0" ("3.0", "-36.0"). */
std::string intText (long long value);

/** Room for any text of writeInteger. */
constexpr size_t maxNumberTextBytes = 24;

/** Room for the text of writeScaled that fmtC would give. */
constexpr size_t scaledTextCapacity = 64;

/** Writes the text of fmtC into buffer (scaledTextCapacity bytes), without
    allocating; returns its length.
*/
size_t writeScaled (double value, char* buffer) noexcept;

/** Writes the text of fmtC (numerator / 63.0) into buffer (scaledTextCapacity
    bytes); returns its length. Sixty-thirds are the hardware's usual scale, so
    the texts of every data byte and matrix amount (-255..255) come from a table
    made once.
*/
size_t writeSixtyThirds (int numerator, char* buffer) noexcept;

/** Writes the text of intText into buffer (at least maxNumberTextBytes); returns its length. */
size_t writeInteger (long long value, char* buffer) noexcept;

/** prefix + decimal number + suffix, for keys such as "LFO4Phase". */
std::string n (const char* prefix, int number, const char* suffix);

/** Appends one code point as UTF-8 (one to four bytes, no validation). */
void appendUtf8 (std::string& text, char32_t codePoint);

/** A string of code points as UTF-8 bytes. */
std::string toUtf8 (const std::u32string& text);

/** A string of code points as a framework string. */
juce::String toJuce (const std::u32string& text);

/** A framework string as code points. */
std::u32string toCodePoints (const juce::String& text);

/** ASCII-only lower case: the same answer in every locale. */
juce::String toLowerAscii (const juce::String& text);

} // namespace SyxToXml
