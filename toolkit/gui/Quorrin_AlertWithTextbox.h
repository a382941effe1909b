#pragma once

#include "Quorrin_AlertWithButtons.h"

namespace quorrin::gui
{

/**
    An alert with buttons and one centred text box under the message.

    The text box starts empty; the caller fills it after the alert is shown, and the
    button callback reads the entered text through getTextEditor().
*/
class AlertWithTextbox : public AlertWithButtons
{
public:
    /** Pure drawing operation a look-and-feel implements to draw an alert with a text box. */
    class LookAndFeelMethods
    {
    public:
        virtual ~LookAndFeelMethods() = default;

        /** Draws the panel as for AlertWithButtons; the text box draws itself. */
        virtual void drawAlertWithTextbox (juce::Graphics&, juce::Rectangle<int> bounds, juce::String title,
                                           juce::String message, int textHeight, juce::Rectangle<int> headerArea,
                                           juce::Rectangle<int> contentArea, juce::Rectangle<int> buttonArea) = 0;
    };

    /** Creates the alert, its buttons and its empty text box. */
    AlertWithTextbox (const juce::String& title, const juce::String& message, std::vector<ButtonData> buttonsToShow,
                      Callback callbackToUse);

    /** Returns the text box. */
    juce::TextEditor* getTextEditor() const noexcept { return textEditor.get(); }

    /** @internal */
    void paint (juce::Graphics&) override;
    /** @internal */
    void resized() override;

private:
    std::unique_ptr<juce::TextEditor> textEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AlertWithTextbox)
};

} // namespace quorrin::gui
