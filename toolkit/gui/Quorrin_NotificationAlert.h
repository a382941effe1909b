#pragma once

#include "Quorrin_AlertComponentBase.h"

namespace quorrin::gui
{

/**
    A passing notification alert, shown in the owner's top right corner.

    The alert manager listens to it and removes it once its fade has finished. This
    class carries the notification's content, its drawing interface and its listeners;
    the fade itself belongs to whoever drives it and reports through
    sendFadeStarted() and sendFadeFinished().
*/
class NotificationAlert : public AlertComponentBase
{
public:
    /** Pure drawing operation a look-and-feel implements to draw a notification. */
    class LookAndFeelMethods
    {
    public:
        virtual ~LookAndFeelMethods() = default;

        /** Draws the notification's panel, title and message. */
        virtual void drawNotificationAlert (juce::Graphics&, juce::Rectangle<int> bounds, juce::String title,
                                            juce::String message, int textHeight, juce::Rectangle<int> headerArea,
                                            juce::Rectangle<int> contentArea) = 0;
    };

    /** Receives the start and the end of a notification's fade. */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** Called when the fade starts; does nothing by default. */
        virtual void notificationFadeStarted (NotificationAlert*) {}

        /** Called when the fade has finished; the notification may be destroyed in this call. */
        virtual void notificationFadeFinished (NotificationAlert*) = 0;
    };

    /** Creates a hidden notification with a title and a message. */
    NotificationAlert (const juce::String& title, const juce::String& message);

    void addListener (Listener*);
    void removeListener (Listener*);

    /** Tells the listeners that the fade has started. */
    void sendFadeStarted();

    /** Tells the listeners that the fade has finished; this alert may be gone afterwards. */
    void sendFadeFinished();

    /** @internal */
    void paint (juce::Graphics&) override;

private:
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NotificationAlert)
};

} // namespace quorrin::gui
