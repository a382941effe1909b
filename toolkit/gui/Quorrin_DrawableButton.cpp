/*
 * Passes six owned images to the framework button, which keeps its own copies, so a recoloured
 * slot shows up only after the images are set again.
 */
#include "Quorrin_DrawableButton.h"

namespace quorrin::gui
{

namespace
{
// The result is still null when both slots are empty.
const juce::Drawable* imageOrFallback (const DrawableButton::ImageSlot& slot, const DrawableButton::ImageSlot& fallback)
{
    return slot.drawable != nullptr ? slot.drawable.get() : fallback.drawable.get();
}
} // namespace

void DrawableButton::ImageSlot::recolour (juce::Colour newColour)
{
    // The old colour is what gets searched for in the drawable, so it must be replaced before the
    // record is overwritten.
    if (drawable != nullptr)
        drawable->replaceColour (colour, newColour);

    colour = newColour;
}

DrawableButton::DrawableButton (const juce::String& buttonName, juce::DrawableButton::ButtonStyle buttonStyle)
    : juce::DrawableButton (buttonName, buttonStyle)
{
}

void DrawableButton::setImagesFromDrawables()
{
    setImages (normalImage.drawable.get(), overImage.drawable.get(), imageOrFallback (downImage, disabledImage),
               disabledImage.drawable.get(), normalOnImage.drawable.get(),
               imageOrFallback (overOnImage, disabledImage));
}

} // namespace quorrin::gui
