#pragma once

#include "Quorrin_AlertComponentBase.h"
#include "Quorrin_AlertWithButtons.h"
#include "Quorrin_AlertWithTextbox.h"
#include "Quorrin_GlobalStyleSheet.h"
#include "Quorrin_NotificationAlert.h"
#include "Quorrin_TextButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quorrin::gui
{

/**
    The toolkit's framework look-and-feel, in the house style of GlobalStyleSheet.

    It installs the dark colour scheme, draws the toolkit's alerts and text buttons
    through their drawing interfaces, and restyles scroll bars, text editors, popup
    menus, combo boxes, tick boxes, progress bars, window borders and labels.
    Alert colours come from this look-and-feel's own colour table.

    It holds no state beyond its colour table; changing a colour affects what is
    drawn afterwards. Message thread only.
*/
class GlobalLookAndFeel : public juce::LookAndFeel_V4,
                          public AlertComponentBase::LookAndFeelMethods,
                          public AlertWithButtons::LookAndFeelMethods,
                          public AlertWithTextbox::LookAndFeelMethods,
                          public NotificationAlert::LookAndFeelMethods,
                          public TextButton::LookAndFeelMethods
{
public:
    /** Creates the look-and-feel with the house colour table. */
    GlobalLookAndFeel();

    /** Returns the colour of the resizable window border, FF2B2929. */
    juce::Colour getWindowBorderColour() const noexcept { return windowBorderColour; }

    //==============================================================================
    /** Panel fill, separator under the header, title, centred message and border. */
    void drawAlertComponentBase (juce::Graphics&, juce::Rectangle<int> bounds, juce::String title, juce::String message,
                                 int textHeight, juce::Rectangle<int> headerArea,
                                 juce::Rectangle<int> contentArea) override;

    /** As drawAlertComponentBase, plus the separator over the button area. */
    void drawAlertWithButtons (juce::Graphics&, juce::Rectangle<int> bounds, juce::String title, juce::String message,
                               int textHeight, juce::Rectangle<int> headerArea, juce::Rectangle<int> contentArea,
                               juce::Rectangle<int> buttonArea) override;

    /** Exactly drawAlertWithButtons; the text box draws itself. */
    void drawAlertWithTextbox (juce::Graphics&, juce::Rectangle<int> bounds, juce::String title, juce::String message,
                               int textHeight, juce::Rectangle<int> headerArea, juce::Rectangle<int> contentArea,
                               juce::Rectangle<int> buttonArea) override;

    /** Exactly drawAlertComponentBase. */
    void drawNotificationAlert (juce::Graphics&, juce::Rectangle<int> bounds, juce::String title, juce::String message,
                                int textHeight, juce::Rectangle<int> headerArea,
                                juce::Rectangle<int> contentArea) override;

    /** A pill in the fill colour with an outline and the text, or the text and an icon.
        Hover colours apply only when set on the button itself; without any of them the
        text is underlined under the mouse. Pressed, all three colours are darker by 0.2.
    */
    void drawTextButton (juce::Graphics&, TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    //==============================================================================
    /** @internal */
    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height,
                        bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool isMouseOver,
                        bool isMouseDown) override;
    /** @internal */
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    /** Returns the body font at 0.65 times the button height. */
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    /** @internal */
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
    /** @internal */
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked,
                      bool isEnabled, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    /** @internal */
    void drawProgressBar (juce::Graphics&, juce::ProgressBar&, int width, int height, double progress,
                          const juce::String& textToShow) override;
    /** @internal */
    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    /** @internal */
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    /** Returns the body font at its default height, 14. */
    juce::Font getPopupMenuFont() override;
    /** @internal */
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox&) override;
    /** Returns the body font at the box's full height. */
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    /** @internal */
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    /** Inside a combo box the box's font; elsewhere the headline font at 0.4 times the label height. */
    juce::Font getLabelFont (juce::Label&) override;
    /** @internal */
    void drawResizableWindowBorder (juce::Graphics&, int w, int h, const juce::BorderSize<int>& border,
                                    juce::ResizableWindow&) override;

private:
    void drawTextButtonText (juce::Graphics&, TextButton&, bool underlined);
    void drawTextButtonTextWithImage (juce::Graphics&, TextButton&, juce::Colour textColour);
    juce::Font fitTextButtonFont (TextButton&, int availableWidth, float& textWidth);

    juce::Colour windowBorderColour { 0xff2b2929 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalLookAndFeel)
};

} // namespace quorrin::gui
