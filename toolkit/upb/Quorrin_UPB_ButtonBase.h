#pragma once

#include "Quorrin_UPB_GUI_Base.h"

namespace quorrin::upb
{

/**
    The UPB button kind: a GUI_Base whose colours the UPB look-and-feel chooses by type.

    The type selects the colour treatment of text and background:
    0 a quiet button (grey outline, brighter under the mouse), 1 a plain button
    (white text, accent outline under the mouse), 2 an accent button (accent outline,
    filled under the mouse, black text on the fill), 3 a button that looks like 1 when
    active and like 0 when not. Other types draw no background and transparent text.
    Buttons with toggle states are coloured by their activity instead of their type.
*/
class ButtonBase : public GUI_Base
{
public:
    /** Drawing operations a look-and-feel implements for UPB buttons. */
    class LookAndFeelMethods
    {
    public:
        virtual ~LookAndFeelMethods() = default;

        /** Returns the text colour of a button; a null button (a framework button that is
            no ButtonBase) gets white.
        */
        virtual juce::Colour getButtonBaseTextColour (const ButtonBase*, bool isHighlighted) = 0;

        /** Draws the background of a button into an area; nothing for a null button. */
        virtual void drawButtonBaseBackground (juce::Graphics&, const ButtonBase*, juce::Rectangle<float> area,
                                               bool isHighlighted, bool isDown) = 0;
    };

    /** Creates a button base with a colour treatment type (0 to 3). */
    explicit ButtonBase (int buttonType = 0) noexcept
        : type (buttonType)
    {
    }

    /** Whether the button counts as active for the look-and-feel's colour choices. True by default. */
    virtual bool isActive() const { return true; }

    /** Whether the look-and-feel colours the button as a toggle. False by default. */
    virtual bool hasToggleStates() const { return false; }

    /** Returns the colour treatment type. */
    int getType() const noexcept { return type; }

private:
    int type = 0;
};

} // namespace quorrin::upb
