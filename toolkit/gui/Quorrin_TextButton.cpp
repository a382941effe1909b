/*
 * Builds the toolkit's text button and passes its painting on to whichever look-and-feel
 * implements the button's own drawing interface.
 */
#include "Quorrin_TextButton.h"

#include "Quorrin_GlobalStyleSheet.h"

namespace quorrin::gui
{

TextButton::TextButton (const juce::String& buttonText, std::unique_ptr<juce::Drawable> imageToUse)
    : juce::TextButton (juce::String())
    , image (std::move (imageToUse))
{
    // Set here because the framework constructor would also take the text as the component name.
    setButtonText (buttonText);
    repaint();
}

std::unique_ptr<TextButton> TextButton::HighPrioSpecialButton (const juce::String& buttonText)
{
    auto button = std::make_unique<TextButton> (buttonText);
    button->setColour (juce::TextButton::buttonColourId, GlobalStyleSheet::n_Yellow);
    button->setColour (hoverTextColourId, GlobalStyleSheet::White);
    return button;
}

void TextButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // The name means this class's nested interface, which hides the framework's.
    if (auto* methods = dynamic_cast<LookAndFeelMethods*> (&getLookAndFeel()))
        methods->drawTextButton (g, *this, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
}

} // namespace quorrin::gui
