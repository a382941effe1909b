/*
 * Copies a string byte by byte and spells control bytes as hex, so a tab (9) comes out as a
 * backslash, "x09".
 */
#include "TerminalText.h"

std::string escapeControlCharacters (const std::string& utf8)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string safe;
    safe.reserve (utf8.size());

    for (const auto ch : utf8)
    {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        const auto c = (unsigned char) ch;

        if (c < 0x20 || c == 0x7f)
        {
            safe += "\\x";
            safe += hexDigits[c >> 4];
            safe += hexDigits[c & 0x0f];
        }
        else
        {
            safe += ch;
        }
    }

    return safe;
}
