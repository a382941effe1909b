#pragma once

#include <juce_core/juce_core.h>

#include <mutex>

namespace quorrin::gui
{

/**
    A colour identifier of a toolkit class, derived from a fixed name text.

    The toolkit's colour identifiers are not enumerators: each one is the 32-bit
    hash of a name text such as "quorrin_textButton_outlineColourId" (start with 0,
    then h = 31 * h + c for every Unicode code point c, wrapping around), which is
    the same value juce::String::hashCode gives. That keeps them apart from the
    framework's small enumerated identifiers without a central registry.

    The value is computed on first use, exactly once even when the first uses
    race on several threads, and then kept. Objects of this class are constant-
    initialised, so they can be used from any static initialiser.

    It converts implicitly to int, so it can be passed wherever the framework
    expects a colour identifier (setColour, findColour, isColourSpecified).
*/
class ColourIdentifier
{
public:
    /** Creates the identifier of a name text; the text must outlive the object. */
    constexpr explicit ColourIdentifier (const char* nameTextToUse) noexcept
        : nameText (nameTextToUse)
    {
    }

    /** Returns the identifier, computing it on the first call. */
    operator int() const;

    /** Returns the name text the identifier is derived from. */
    const char* getNameText() const noexcept { return nameText; }

    /** Applies the identifier rule to a UTF-8 name text. */
    static int fromNameText (const char* utf8NameText) noexcept;

private:
    const char* nameText;
    mutable std::once_flag computed;
    mutable int value = 0;

    JUCE_DECLARE_NON_COPYABLE (ColourIdentifier)
};

} // namespace quorrin::gui
