/*
 * Hashes a name text on the first conversion to int and returns the stored result afterwards.
 */
#include "Quorrin_ColourIdentifier.h"

namespace quorrin::gui
{

ColourIdentifier::operator int() const
{
    std::call_once (computed, [this] { value = fromNameText (nameText); });
    return value;
}

int ColourIdentifier::fromNameText (const char* utf8NameText) noexcept
{
    constexpr juce::uint32 multiplier = 31;
    juce::uint32 hash = 0;

    // "ab" gives 97, then 31 * 97 + 98 = 3105; an empty text gives 0.
    for (juce::CharPointer_UTF8 text (utf8NameText); !text.isEmpty();)
        hash = multiplier * hash + (juce::uint32) text.getAndAdvance();

    return (int) hash;
}

} // namespace quorrin::gui
