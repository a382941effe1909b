#pragma once

#include "Quorrin_UPB_ButtonBase.h"

#include <toolkit/gui/Quorrin_GlobalLookAndFeel.h>

namespace quorrin::upb
{

/**
    The UPB look-and-feel: the global look-and-feel with a small semantic palette,
    list and header metrics, a font scale, and the drawing of the UPB widget kinds.

    The palette (accent, four background shades, text) and the metrics are virtual, and
    initColours() reads them through the getters, so a subclass that changes the palette
    changes the colour table too. Call initColours() once on a new instance before use.

    Besides the framework's drawing operations it draws UPB buttons (through
    ButtonBase::LookAndFeelMethods), browser list rows of four kinds, info and underlined
    labels, text and search bar backgrounds. Message thread only.
*/
class LookAndFeel : public gui::GlobalLookAndFeel, public ButtonBase::LookAndFeelMethods
{
public:
    LookAndFeel() = default;

    /** Writes the UPB colour table from the palette getters; may be called again. */
    virtual void initColours();

    //==============================================================================
    /** The accent colour, n_Yellow FFFFB047. */
    virtual juce::Colour getMainAccentColour() const;
    /** The darkest background, n_DarkestGrey FF1A1A1A. */
    virtual juce::Colour getDarkBackgroundColour() const;
    /** The background, n_DarkGrey FF333333. */
    virtual juce::Colour getBackgroundColour() const;
    /** The light background, n_MediumLightGrey FF666666. */
    virtual juce::Colour getLightBackgroundColour() const;
    /** The lightest background, n_MediumLighterGrey FF808080. */
    virtual juce::Colour getLightestBackgroundColour() const;
    /** The text colour, white. */
    virtual juce::Colour getTextColour() const;

    //==============================================================================
    /** White without a button; for toggles by activity, otherwise by the button's type. */
    juce::Colour getButtonBaseTextColour (const ButtonBase*, bool isHighlighted) override;

    //==============================================================================
    /** The body font at the list row font height times fontScale. */
    virtual juce::Font getRegularFont() const;
    /** The regular font with the bold style flag added. */
    virtual juce::Font getBoldFont() const;
    /** "Funnel Display" Light at the header font height times fontScale. */
    virtual juce::Font getHeadlineFont() const;

    //==============================================================================
    /** The row height of UPB lists: the row font height times 1.4 times fontScale, rounded (42). */
    virtual int getListRowHeight() const;
    /** The font height of list rows, 30. */
    virtual float getListRowFontHeight() const;
    /** The font height of headers, 40. */
    virtual float getHeaderFontHeight() const;
    /** The corner size of rounded UPB shapes of a given height: half of it. */
    virtual float getComponentCornerSize (float height) const;

    //==============================================================================
    /** Draws a UPB button background: an outline, or a fill, inset by 3 pixels. */
    void drawButtonBaseBackground (juce::Graphics&, const ButtonBase*, juce::Rectangle<float> area, bool isHighlighted,
                                   bool isDown) override;

    /** The padding of metadata display labels, 15. */
    virtual float getMetadataDisplayLabelPadding() const;

    //==============================================================================
    /** A label over a filled panel in the label's outline colour, with a smaller font. */
    virtual void drawInfoLabel (juce::Graphics&, juce::Label&);
    /** A label drawn bottom-left over a thick underline in this look-and-feel's label outline colour. */
    virtual void drawUnderlinedLabel (juce::Graphics&, juce::Label&);

    //==============================================================================
    /** A plain browser row in the alternating row colour, with an accent dot when marked. */
    virtual void drawListboxRow (int rowNumber, juce::Graphics&, int width, int height, const juce::String& text,
                                 bool isSelected, bool isMarked);
    /** A programme-change row: a name, dimmed when it is "Empty", and a right-aligned second text. */
    virtual void drawProgChangeListboxRow (int rowNumber, juce::Graphics&, int width, int height,
                                           const juce::String& text, const juce::String& secondText, bool isSelected);
    /** The highlight of a programme-change row: its area grown by 1, in the accent at alpha 40 (hex). */
    virtual void drawProgChangeListboxComponent (juce::Graphics&, bool isHighlighted, juce::Rectangle<int> area);
    /** A patch row: a rounded pill in the row colour (white when selected) and a strip at its right. */
    virtual void drawPatchListboxRow (int rowNumber, juce::Graphics&, int width, int height, int textWidth,
                                      const juce::String& text, bool isSelected);
    /** The text of a patch row component, in black when dark. The area is not used. */
    virtual void drawPatchListboxComponent (juce::Graphics&, int width, int height, bool shouldDrawText, bool isDark,
                                            const juce::String& text, juce::Rectangle<int> area);
    /** A directory row: the name in a left column and the folder path in a framed box,
        in red when the path is empty or nothing exists there.
    */
    virtual void drawDirectoryMenuListboxRow (juce::Graphics&, int width, int height, const juce::String& name,
                                              const juce::String& folderPath);

    //==============================================================================
    /** The frame of a text bar, its hint while the editor is empty, and a character
        counter ("count/limit") in the counter area when the limit is above 0.
    */
    virtual void fillTextBarBackground (juce::Graphics&, juce::TextEditor&, juce::Rectangle<int> area,
                                        const juce::String& hintText, int characterLimit,
                                        juce::Rectangle<int> counterArea, juce::Justification counterJustification);
    /** The font of the text bar's character counter: the regular font at 0.75 of its height. */
    virtual juce::Font getTextBarCharLimitFont() const;
    /** The rounded frame of a search bar and its hint while the editor is empty. */
    virtual void fillSearchBarBackground (juce::Graphics&, juce::TextEditor&, juce::Rectangle<int> area,
                                          const juce::String& hintText);

    //==============================================================================
    /** Fills the thumb less 1 pixel on each side, always laid out along the vertical axis. */
    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height,
                        bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool isMouseOver,
                        bool isMouseDown) override;
    /** A white 2-pixel frame for a component named "textbar", a white bar along the top otherwise. */
    std::unique_ptr<juce::FocusOutline> createFocusOutlineForComponent (juce::Component&) override;
    /** Forwards to drawButtonBaseBackground() with the button's local bounds. */
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    /** The headline font at 0.8 of the given height times fontScale, at most the button height. */
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    /** @internal */
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
    /** The button background, then the text or, without text, a power symbol. */
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted,
                           bool shouldDrawButtonAsDown) override;
    /** Draws nothing: UPB text fields draw their frame with their background. */
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    /** @internal */
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    /** Returns the regular font. */
    juce::Font getPopupMenuFont() override;
    /** @internal */
    void drawLabel (juce::Graphics&, juce::Label&) override;
    /** Returns the regular font, whatever the label's own font. */
    juce::Font getLabelFont (juce::Label&) override;
    /** The value arc in the accent colour over a track arc, from -135 to +135 degrees.
        Sliders of 25 pixels or less in either direction show no track.
    */
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    //==============================================================================
    /** The left text indent of list rows, as a fraction of the row width. */
    float rowTextIndent = 0.09f;
    /** Multiplies every font height of this look-and-feel. */
    float fontScale = 1.0f;

private:
    juce::Colour getRowColour (int rowNumber) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeel)
};

} // namespace quorrin::upb
