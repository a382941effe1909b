/*
 * Adds a centred text editor to the button alert and reserves room for it at the bottom of the
 * content area. The shortened area is then what the look-and-feel gets for the message, so message
 * and box share the space that the base layout left between header and footer.
 */
#include "Quorrin_AlertWithTextbox.h"

#include "Quorrin_GlobalStyleSheet.h"

namespace quorrin::gui
{

namespace
{
constexpr float boxHeightRatio = 1.25f;
constexpr double boxWidthRatio = 0.6;
} // namespace

AlertWithTextbox::AlertWithTextbox (const juce::String& titleToUse, const juce::String& messageToUse,
                                    std::vector<ButtonData> buttonsToShow, Callback callbackToUse)
    : AlertWithButtons (titleToUse, messageToUse, std::move (buttonsToShow), std::move (callbackToUse))
    , textEditor (std::make_unique<juce::TextEditor>())
{
    addAndMakeVisible (*textEditor);
    textEditor->setJustification (juce::Justification::centred);
}

void AlertWithTextbox::paint (juce::Graphics& g)
{
    if (auto* methods = dynamic_cast<LookAndFeelMethods*> (&getLookAndFeel()))
        methods->drawAlertWithTextbox (g, getLocalBounds(), title, message, layout.getTextHeight(), headerArea,
                                       contentArea, buttonArea);
}

void AlertWithTextbox::resized()
{
    // Must come first: it sets the content area afresh, so the strip removed below is taken once
    // per layout and does not add up over repeated resizes.
    AlertWithButtons::resized();

    const auto textHeight = layout.getTextHeight();
    const auto boxHeight = juce::jmin (contentArea.getHeight(), juce::roundToInt ((float) textHeight * boxHeightRatio));
    contentArea.removeFromBottom (boxHeight);

    // The box sits one text height above the strip taken from the content area.
    const auto boxWidth = (int) (contentArea.getWidth() * boxWidthRatio);
    // With a text height of 20 and a content bottom of 200, the strip is 25 high and the box
    // starts at 175 - 20 = 155.
    textEditor->setBounds (contentArea.getX() + (contentArea.getWidth() - boxWidth) / 2,
                           contentArea.getBottom() - textHeight, boxWidth, boxHeight);

    textEditor->applyFontToAllText (GlobalStyleSheet::getBodyFont().withHeight ((float) textHeight));
}

} // namespace quorrin::gui
