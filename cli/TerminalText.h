#pragma once

#include <string>

/** Makes a UTF-8 line safe to print: every control character (U+0000..U+001F and
    U+007F) becomes "\x" and two lower-case hex digits, so text read from a dump
    can neither move the terminal's cursor nor split a line. Everything else is
    passed through byte for byte.
*/
std::string escapeControlCharacters (const std::string& utf8);
