#pragma once

#include "Quorrin_AlertComponentBase.h"
#include "Quorrin_TextButton.h"

#include <functional>
#include <vector>

namespace quorrin::gui
{

/**
    An alert with a row of text buttons in a footer strip and one callback.

    Pressing a button calls the callback with the alert and that button, then hides
    the alert, which makes the alert manager destroy it. Escape hides the alert
    without calling the callback. The keyboard focus goes to the first button.
*/
class AlertWithButtons : public AlertComponentBase
{
public:
    /** Pure drawing operation a look-and-feel implements to draw an alert with buttons. */
    class LookAndFeelMethods
    {
    public:
        virtual ~LookAndFeelMethods() = default;

        /** Draws the panel as for AlertComponentBase, plus the separator over the button area. */
        virtual void drawAlertWithButtons (juce::Graphics&, juce::Rectangle<int> bounds, juce::String title,
                                           juce::String message, int textHeight, juce::Rectangle<int> headerArea,
                                           juce::Rectangle<int> contentArea, juce::Rectangle<int> buttonArea) = 0;
    };

    /** One button of the row, in display order from left to right. */
    struct ButtonData
    {
        /** The button text; also the button's component name. */
        juce::String text;

        /** The look of the button, 0 to 4:
            0 the yellow call-to-action button (TextButton::HighPrioSpecialButton),
            1 yellow outline and text, filled yellow with black text under the mouse,
            2 grey outline and white text, yellow outline under the mouse,
            3 grey outline and grey text, white text under the mouse,
            4 no fill and no outline, light grey text.
        */
        int style = 0;
    };

    /** Called with the alert and the pressed button; may be empty. */
    using Callback = std::function<void (AlertWithButtons*, juce::TextButton*)>;

    /** Creates the alert and its buttons, in the order given. */
    AlertWithButtons (const juce::String& title, const juce::String& message, std::vector<ButtonData> buttonsToShow,
                      Callback callbackToUse);

    /** Makes each button's click call the callback and then hide this alert. */
    void initialiseCallback();

    /** Returns the number of buttons. */
    int getNumButtons() const noexcept { return (int) buttons.size(); }

    /** Returns a button by its index in display order, or nullptr. */
    TextButton* getButton (int index) const noexcept;

    /** Returns the footer strip that holds the buttons. */
    juce::Rectangle<int> getButtonArea() const noexcept { return buttonArea; }

    /** Returns the default button (the first one), or nullptr if there is none. */
    juce::Component* getDefaultKeyboardFocusComponent() override;

    /** @internal */
    void paint (juce::Graphics&) override;
    /** @internal */
    void resized() override;

protected:
    std::vector<std::unique_ptr<TextButton>> buttons;
    std::vector<ButtonData> buttonData;
    Callback callback;
    juce::Rectangle<int> buttonArea;
    int defaultButtonIndex = 0;

private:
    void layOutButtons (int stripHeight);
    void buttonPressed (juce::TextButton& pressedButton);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AlertWithButtons)
};

} // namespace quorrin::gui
