#pragma once

#include "Quorrin_AlertLayout.h"
#include "Quorrin_ColourIdentifier.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quorrin::gui
{

/**
    The base of the toolkit's in-window alerts: a title strip and a message area.

    Alerts are created hidden by the AlertManager, which sizes them from the preferred
    size and the layout scale, shows them over its owner and destroys them as soon as
    they are hidden. Escape hides an alert. Drawing is left to the look-and-feel
    through AlertComponentBase::LookAndFeelMethods; without it the alert is undrawn.
*/
class AlertComponentBase : public juce::Component
{
public:
    /** Pure drawing operation a look-and-feel implements to draw an alert. */
    class LookAndFeelMethods
    {
    public:
        virtual ~LookAndFeelMethods() = default;

        /** Draws the panel, the title in the header area and the message in the content area. */
        virtual void drawAlertComponentBase (juce::Graphics&, juce::Rectangle<int> bounds, juce::String title,
                                             juce::String message, int textHeight, juce::Rectangle<int> headerArea,
                                             juce::Rectangle<int> contentArea) = 0;
    };

    /** The alert's colour identifiers; the global look-and-feel gives their defaults. */
    struct ColourIds
    {
        /** The panel fill. */
        static inline const ColourIdentifier backgroundColourId { "quorrin_AlertComponentBase_backgroundColour" };
        /** The panel border and the separator lines. */
        static inline const ColourIdentifier outlineColourId { "quorrin_AlertComponentBase_outlineColour" };
        /** The title. */
        static inline const ColourIdentifier textColourId { "quorrin_AlertComponentBase_textColour" };
    };

    // The identifiers can also be named through the class, as with the framework's enumerations.
    static constexpr const ColourIdentifier& backgroundColourId = ColourIds::backgroundColourId;
    static constexpr const ColourIdentifier& outlineColourId = ColourIds::outlineColourId;
    static constexpr const ColourIdentifier& textColourId = ColourIds::textColourId;

    /** Hands the keyboard focus that an alert receives on to the alert's default component. */
    class Traverser : public juce::KeyboardFocusTraverser
    {
    public:
        /** Returns the parent's default focus component when the parent is an alert, else nullptr. */
        juce::Component* getDefaultComponent (juce::Component* parentComponent) override;
    };

    /** Preferred size in design units of every alert class. */
    static constexpr int preferredDesignWidth = 1300;
    static constexpr int preferredDesignHeight = 780;

    /** Height in design units of the title strip, and of the button strip of alerts with buttons. */
    static constexpr int stripDesignHeight = 152;

    /** Creates a hidden alert with a title and a message. */
    AlertComponentBase (const juce::String& title, const juce::String& message);

    /** Clears the alert's own look-and-feel before anything else goes. */
    ~AlertComponentBase() override;

    /** Returns the component that gets the keyboard focus when the alert is given it. */
    virtual juce::Component* getDefaultKeyboardFocusComponent();

    /** Returns the preferred width in design units. */
    virtual int getPreferredWidth() const;

    /** Returns the preferred height in design units. */
    virtual int getPreferredHeight() const;

    /** Returns the layout values, which the alert manager fills in. */
    AlertLayout& getLayout() noexcept { return layout; }
    const AlertLayout& getLayout() const noexcept { return layout; }

    juce::Rectangle<int> getHeaderArea() const noexcept { return headerArea; }
    juce::Rectangle<int> getContentArea() const noexcept { return contentArea; }
    const juce::String& getTitle() const noexcept { return title; }
    const juce::String& getMessage() const noexcept { return message; }

    /** @internal */
    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override;
    /** @internal */
    void paint (juce::Graphics&) override;
    /** Escape hides the alert without further action; every other key is left unused. */
    bool keyPressed (const juce::KeyPress&) override;
    /** @internal */
    void resized() override;

protected:
    /** Returns the title strip height in pixels for an alert of the given height. */
    int getStripHeight (int availableHeight) const noexcept;

    AlertLayout layout;
    juce::Rectangle<int> headerArea;
    juce::Rectangle<int> contentArea;
    juce::String title;
    juce::String message;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AlertComponentBase)
};

} // namespace quorrin::gui
