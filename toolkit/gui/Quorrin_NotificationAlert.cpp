/*
 * Relays fade events from whoever runs the fade to the registered listeners, and passes painting
 * to the current look-and-feel with the layout held by the base class.
 */
#include "Quorrin_NotificationAlert.h"

namespace quorrin::gui
{

NotificationAlert::NotificationAlert (const juce::String& titleToUse, const juce::String& messageToUse)
    : AlertComponentBase (titleToUse, messageToUse)
{
}

void NotificationAlert::addListener (Listener* listener)
{
    listeners.add (listener);
}

void NotificationAlert::removeListener (Listener* listener)
{
    listeners.remove (listener);
}

void NotificationAlert::sendFadeStarted()
{
    // The checker watches this component, so no further listener is called with a dangling pointer
    // if one deletes the alert.
    const BailOutChecker checker (this);
    listeners.callChecked (checker, [this] (Listener& l) { l.notificationFadeStarted (this); });
}

void NotificationAlert::sendFadeFinished()
{
    // A listener usually destroys this alert, so the checker stops the iteration then.
    const BailOutChecker checker (this);
    listeners.callChecked (checker, [this] (Listener& l) { l.notificationFadeFinished (this); });
}

void NotificationAlert::paint (juce::Graphics& g)
{
    // Under a look-and-feel lacking this interface nothing is drawn.
    if (auto* methods = dynamic_cast<LookAndFeelMethods*> (&getLookAndFeel()))
        methods->drawNotificationAlert (g, getLocalBounds(), title, message, layout.getTextHeight(), headerArea,
                                        contentArea);
}

} // namespace quorrin::gui
