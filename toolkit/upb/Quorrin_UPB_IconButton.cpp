/*
 * Recolours the state images of a button whenever a look-and-feel reaches it: the type selects a
 * resting and a hot colour, the image slots take them, and the framework button then gets the
 * result.
 */
#include "Quorrin_UPB_IconButton.h"

#include "Quorrin_UPB_LookAndFeel.h"

#include <optional>

namespace quorrin::upb
{

namespace
{
constexpr float hotImageDarkening = 0.5f;

struct IconColours
{
    juce::Colour rest, hot;
};

std::optional<IconColours> getIconColours (int type, const LookAndFeel& lookAndFeel)
{
    switch (type)
    {
        case 0:
        case 1:
            return IconColours { lookAndFeel.getLightestBackgroundColour(), juce::Colours::white };
        case 2:
        {
            const auto accent = lookAndFeel.getMainAccentColour();
            // darker (0.5) divides each colour channel by 1.5, so a channel of 240 becomes 160.
            return IconColours { accent, accent.darker (hotImageDarkening) };
        }
        default:
            return std::nullopt;
    }
}
} // namespace

IconButton::IconButton (const juce::String& buttonName, int buttonType, juce::DrawableButton::ButtonStyle buttonStyle)
    : ButtonBase (buttonType)
    , gui::DrawableButton (buttonName, buttonStyle)
{
}

void IconButton::lookAndFeelApplied()
{
    // Reached through a parent that was never given a look-and-feel: keep the images.
    const auto* upbLookAndFeel = getUpbLookAndFeel();

    if (upbLookAndFeel == nullptr)
        return;

    const auto colours = getIconColours (getType(), *upbLookAndFeel);

    if (!colours.has_value())
        return;

    disabledImage.recolour (colours->rest);
    normalImage.recolour (colours->rest);
    normalOnImage.recolour (colours->hot);
    overImage.recolour (colours->hot);
    // Comes last, because the framework button must receive the images after all four slots have
    // changed colour.
    setImagesFromDrawables();
}

} // namespace quorrin::upb
