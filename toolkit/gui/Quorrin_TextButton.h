#pragma once

#include "Quorrin_ColourIdentifier.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quorrin::gui
{

/**
    A pill-shaped text button, optionally with an icon at its right-hand end.

    Its hover, pressed and disabled looks are driven by colours and drawn by the
    look-and-feel through TextButton::LookAndFeelMethods. Fill and text use the
    framework's buttonColourId and textColourOnId; the toolkit identifiers below add
    the outline and the hover and disabled variants. The three hover colours have no
    default: a button only shows them when they are set on the button itself.

    Under a look-and-feel without TextButton::LookAndFeelMethods the button draws
    nothing, but still reacts to clicks.
*/
class TextButton : public juce::TextButton
{
public:
    /** Pure drawing operations a look-and-feel implements to draw a TextButton. */
    class LookAndFeelMethods
    {
    public:
        virtual ~LookAndFeelMethods() = default;

        /** Draws the whole button, background, outline, text and icon. */
        virtual void drawTextButton (juce::Graphics&, TextButton&, bool shouldDrawButtonAsHighlighted,
                                     bool shouldDrawButtonAsDown) = 0;
    };

    static inline const ColourIdentifier outlineColourId { "quorrin_textButton_outlineColourId" };
    static inline const ColourIdentifier hoverButtonColourId { "quorrin_textButton_hoverButtonColourId" };
    static inline const ColourIdentifier hoverOutlineColourId { "quorrin_textButton_hoverOutlineColourId" };
    static inline const ColourIdentifier hoverTextColourId { "quorrin_textButton_hoverTextColourId" };
    static inline const ColourIdentifier disabledColourId { "quorrin_textButton_disabledColourId" };
    static inline const ColourIdentifier disabledTextColourId { "quorrin_textButton_disabledTextColourId" };

    /** Creates a button with an empty component name, the given text and an optional icon. */
    explicit TextButton (const juce::String& buttonText = {}, std::unique_ptr<juce::Drawable> imageToUse = nullptr);

    /** Creates the yellow call-to-action button: a button with the given text whose fill
        is GlobalStyleSheet::n_Yellow and whose text turns white under the mouse.
        Every other colour comes from the look-and-feel.
    */
    static std::unique_ptr<TextButton> HighPrioSpecialButton (const juce::String& buttonText);

    /** Returns the icon, or nullptr if the button has none. */
    juce::Drawable* getImage() const noexcept { return image.get(); }

    /** Returns the colour the icon was originally drawn in. */
    juce::Colour getDefaultImageColour() const noexcept { return defaultImageColour; }

    /** Returns the colour the icon is currently drawn in. */
    juce::Colour getImageColour() const noexcept { return imageColour; }

    /** Records the colour the icon is now drawn in, after its colour was replaced. */
    void setImageColour (juce::Colour newColour) noexcept { imageColour = newColour; }

    /** @internal */
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    std::unique_ptr<juce::Drawable> image;
    juce::Colour defaultImageColour { juce::Colours::black };
    juce::Colour imageColour { juce::Colours::black };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextButton)
};

} // namespace quorrin::gui
