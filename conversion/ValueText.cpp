/*
 * Turns numbers into preset value texts and converts strings between code points, UTF-8 bytes and
 * framework strings. The number writers fill a caller's buffer and return the length without
 * adding a terminator; the std::string forms wrap them around a local buffer. Sixty-thirds come
 * from a table that the general writer fills, so a looked-up text equals a computed one.
 */
#include "ValueText.h"

#include <array>
#include <charconv>
#include <cstring>

namespace SyxToXml
{

size_t writeScaled (double value, char* buffer) noexcept
{
    // to_chars formats exactly like "%.5f" in the C locale, whatever locale the
    // process runs in, so a decimal comma can never reach a preset.
    const auto result = std::to_chars (buffer, buffer + scaledTextCapacity, value, std::chars_format::fixed, 5);

    if (result.ec == std::errc())
        return (size_t) (result.ptr - buffer);

    // A finite value too long for the buffer ends up here and becomes "0.00000". That text fits,
    // so the second call returns above and the recursion stops.
    return writeScaled (0.0, buffer);
}

size_t writeSixtyThirds (int numerator, char* buffer) noexcept
{
    constexpr int largest = 255;

    struct Text
    {
        // The longest entry is that of -255 / 63, "-4.04762", at eight bytes.
        char text[16];
        size_t size;
    };

    // Filled on the first call; the language makes concurrent callers wait until a local static is
    // initialised.
    static const auto table = []
    {
        std::array<Text, 2 * largest + 1> texts {};

        for (int i = -largest; i <= largest; ++i)
        {
            char scratch[scaledTextCapacity];
            // The shift by 255 maps -255 to index 0 and 255 to 510. Numerator 12 sits at 267 and
            // holds "0.19048".
            auto& t = texts[(size_t) (i + largest)];
            t.size = writeScaled (i / 63.0, scratch);
            std::memcpy (t.text, scratch, t.size);
        }

        return texts;
    }();

    if (numerator < -largest || numerator > largest)
        return writeScaled (numerator / 63.0, buffer);

    const auto& t = table[(size_t) (numerator + largest)];
    std::memcpy (buffer, t.text, t.size);
    return t.size;
}

size_t writeInteger (long long value, char* buffer) noexcept
{
    // Twenty digits and a sign leave room for the ".0".
    auto* end = std::to_chars (buffer, buffer + maxNumberTextBytes - 2, value).ptr;
    *end++ = '.';
    *end++ = '0';
    return (size_t) (end - buffer);
}

std::string fmtC (double value)
{
    char buffer[scaledTextCapacity];
    return std::string (buffer, writeScaled (value, buffer));
}

std::string intText (long long value)
{
    char buffer[maxNumberTextBytes];
    return std::string (buffer, writeInteger (value, buffer));
}

std::string n (const char* prefix, int number, const char* suffix)
{
    return std::string (prefix) + std::to_string (number) + suffix;
}

// U+00E9 takes the two-byte branch: 0xe9 >> 6 is 3, giving 0xc3, and the low six bits give 0xa9. A
// surrogate value is encoded in three bytes like its neighbours.
void appendUtf8 (std::string& text, char32_t cp)
{
    if (cp < 0x80)
    {
        text += (char) cp;
    }
    else if (cp < 0x800)
    {
        text += (char) (0xc0 | (cp >> 6));
        text += (char) (0x80 | (cp & 0x3f));
    }
    else if (cp <= 0xffff)
    {
        text += (char) (0xe0 | (cp >> 12));
        text += (char) (0x80 | ((cp >> 6) & 0x3f));
        text += (char) (0x80 | (cp & 0x3f));
    }
    else
    {
        text += (char) (0xf0 | ((cp >> 18) & 0x07));
        text += (char) (0x80 | ((cp >> 12) & 0x3f));
        text += (char) (0x80 | ((cp >> 6) & 0x3f));
        text += (char) (0x80 | (cp & 0x3f));
    }
}

std::string toUtf8 (const std::u32string& text)
{
    std::string result;
    result.reserve (text.size());

    for (auto cp : text)
        appendUtf8 (result, cp);

    return result;
}

juce::String toJuce (const std::u32string& text)
{
    const auto utf8 = toUtf8 (text);
    return juce::String::fromUTF8 (utf8.data(), (int) utf8.size());
}

std::u32string toCodePoints (const juce::String& text)
{
    std::u32string result;

    // getAndAdvance decodes a whole character and moves past it, hence the empty step in the loop
    // header.
    for (auto p = text.getCharPointer(); !p.isEmpty();)
        result += (char32_t) p.getAndAdvance();

    return result;
}

juce::String toLowerAscii (const juce::String& text)
{
    // Bytes below 0x80 never occur inside a multi-byte UTF-8 sequence, so the
    // letters can be changed in place.
    auto utf8 = text.toStdString();

    for (auto& c : utf8)
        if (c >= 'A' && c <= 'Z')
            c = (char) (c + ('a' - 'A'));

    return juce::String::fromUTF8 (utf8.data(), (int) utf8.size());
}

} // namespace SyxToXml
