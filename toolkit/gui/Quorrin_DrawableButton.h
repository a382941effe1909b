#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quorrin::gui
{

/**
    A framework drawable button that owns six state images whose colours can be swapped.

    Each slot holds a drawable and the colour it is currently drawn in. Whoever loads a
    drawable into a slot, or recolours it, records the colour there. After a slot
    changes, call setImagesFromDrawables() so that the framework button uses it.
*/
class DrawableButton : public juce::DrawableButton
{
public:
    /** One state image and the colour it is currently drawn in. */
    struct ImageSlot
    {
        /** Replaces the drawable's current colour by the new one and records it.
            An empty slot only records the colour.
        */
        void recolour (juce::Colour newColour);

        std::unique_ptr<juce::Drawable> drawable;
        juce::Colour colour { juce::Colours::black };
    };

    /** Creates the button with a component name and the framework's button style. */
    DrawableButton (const juce::String& buttonName, juce::DrawableButton::ButtonStyle buttonStyle);

    /** Hands the slots to the framework button. A missing down or over-on image falls
        back to the disabled image; down-on and disabled-on are not given.
    */
    virtual void setImagesFromDrawables();

    /** The disabled image; also the fallback for the down and over-on images. */
    ImageSlot disabledImage;
    /** The normal image when toggled on. */
    ImageSlot normalOnImage;
    /** The image under the mouse. */
    ImageSlot overImage;
    /** The image under the mouse when toggled on. */
    ImageSlot overOnImage;
    /** The pressed image. */
    ImageSlot downImage;
    /** The normal image. */
    ImageSlot normalImage;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DrawableButton)
};

} // namespace quorrin::gui
