#pragma once

#include "Quorrin_UPB_ButtonBase.h"

#include <toolkit/gui/Quorrin_DrawableButton.h>

namespace quorrin::upb
{

/**
    A drawable button whose state images are recoloured from the UPB look-and-feel.

    Load the images into the slots of quorrin::gui::DrawableButton and record the
    colour they are drawn in (ImageSlot::recolour does both), then apply the UPB
    look-and-feel with GUI_Base::applyLookAndFeel(). Each time a look-and-feel reaches
    the button, lookAndFeelApplied() recolours by the button's type:

    - 0 and 1: normal and disabled images in the lightest background colour, over and
      normal-on images in white;
    - 2: normal and disabled images in the accent colour, over and normal-on images in
      the accent colour darker by 0.5;
    - any other type: the images are left as they are.
*/
class IconButton : public ButtonBase, public gui::DrawableButton
{
public:
    /** Creates a button with a component name, a colour treatment type and the
        framework's drawable-button style.
    */
    IconButton (const juce::String& buttonName, int buttonType,
                juce::DrawableButton::ButtonStyle buttonStyle = juce::DrawableButton::ImageFitted);

    /** Recolours the images from the look-and-feel handed to the button, then hands
        them to the framework button. Without a look-and-feel nothing changes.
    */
    void lookAndFeelApplied() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IconButton)
};

} // namespace quorrin::upb
