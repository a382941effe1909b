/*
 * Takes each alert from creation to destruction. showAlert enters it in both lists and
 * initialiseAlert puts it on screen; hiding it, the end of a fade and the end of a thread all lead
 * to removeFromOwner. The alerts array holds plain pointers in order of opening, while
 * shadowedAlerts owns the objects, so the two must change together.
 */
#include "Quorrin_AlertManager.h"

#include "Quorrin_GlobalLookAndFeel.h"

namespace quorrin::gui
{

namespace
{
// The notification box in the owner's top right corner, as fractions of the owner's size.
constexpr float notificationX = 0.73f;
constexpr float notificationY = 0.02f;
constexpr float notificationWidth = 0.25f;
constexpr float notificationHeight = 0.15f;

// Values unset in from leave those in to as they are.
void copySetValues (const AlertLayoutSettings& from, AlertLayoutSettings& to)
{
    if (from.scale.has_value())
        to.scale = from.scale;

    if (from.textHeight.has_value())
        to.textHeight = from.textHeight;

    if (from.marginWidth.has_value())
        to.marginWidth = from.marginWidth;
}
} // namespace

AlertManager::AlertManager (juce::Component& ownerToUse, AlertLayoutSettings settings)
    : owner (&ownerToUse)
    , layoutSettings (settings)
    , lookAndFeel (new GlobalLookAndFeel(), true)
{
    owner->addComponentListener (this);
    owner->addChildComponent (overlay, -1);
    overlay.setBounds (owner->getLocalBounds());
}

AlertManager::~AlertManager()
{
    if (owner != nullptr)
        owner->removeComponentListener (this);

    // Members are destroyed in reverse order, lookAndFeel before shadowedAlerts, so the alerts
    // must be closed here while their look-and-feel still exists.
    removeAllAlerts();
}

void AlertManager::setLookAndFeel (juce::LookAndFeel& newLookAndFeel)
{
    // Open alerts still use the old look-and-feel, which set() deletes if the manager owns it.
    removeAllAlerts();
    lookAndFeel.set (&newLookAndFeel, false);
}

void AlertManager::initialiseAlert()
{
    jassert (!alerts.isEmpty());
    auto* alert = alerts.getLast();

    if (owner == nullptr)
    {
        // The owner is gone: nothing can show the alert any more.
        jassertfalse;
        removeFromOwner (alert);
        return;
    }

    // Must come before setBounds, whose resized() call computes the alert's areas from these
    // values.
    copySetValues (layoutSettings, alert->getLayout().layoutSettings);

    alert->setVisible (true);
    owner->addChildComponent (alert, -1);

    // Focus can only go to a component on screen; an owner that is not showing keeps none.
    if (alert->isShowing())
        alert->grabKeyboardFocus();

    startListeningTo (*alert);

    const auto isNotification = dynamic_cast<NotificationAlert*> (alert) != nullptr;
    alert->setBounds (isNotification ? getNotificationBounds() : getAlertBounds (alert));
    alert->setLookAndFeel (lookAndFeel.get());

    overlay.setVisible (true);
    // Behind the oldest alert means below all of them, yet above the owner's other children.
    overlay.toBehind (alerts.getFirst());
}

void AlertManager::startListeningTo (AlertComponentBase& alert)
{
    alert.addComponentListener (this);

    if (auto* notification = dynamic_cast<NotificationAlert*> (&alert))
        notification->addListener (this);

    if (auto* threadAlert = dynamic_cast<AlertWithThread*> (&alert))
        threadAlert->addListener (this);
}

void AlertManager::removeFromOwner (AlertComponentBase* alert)
{
    // Stops listening first, so that taking the alert apart doesn't call back into the manager.
    alert->removeComponentListener (this);

    if (owner != nullptr)
        owner->removeChildComponent (alert);

    alerts.removeFirstMatchingValue (alert);

    for (int i = 0; i < shadowedAlerts.size(); ++i)
    {
        if (shadowedAlerts.getUnchecked (i)->getComponent() == alert)
        {
            // Deletes the wrapper and the alert with it; from here on the pointer must not be
            // used.
            shadowedAlerts.remove (i);
            break;
        }
    }

    if (alerts.isEmpty())
        overlay.setVisible (false);
}

juce::Rectangle<int> AlertManager::getAlertBounds (AlertComponentBase* alert)
{
    if (owner == nullptr)
        return {};

    // An owner of 1600 by 1000 at scale 1 puts the alert at 150, 110. A smaller owner gives
    // negative positions, and the alert extends past its edges.
    const auto scale = layoutSettings.scale.value_or (1.0f);
    const auto width = juce::roundToInt ((float) alert->getPreferredWidth() * scale);
    const auto height = juce::roundToInt ((float) alert->getPreferredHeight() * scale);

    return { (owner->getWidth() - width) / 2, (owner->getHeight() - height) / 2, width, height };
}

juce::Rectangle<int> AlertManager::getNotificationBounds()
{
    if (owner == nullptr)
        return {};

    const auto w = (float) owner->getWidth();
    const auto h = (float) owner->getHeight();

    // The casts drop fractions. An owner of 1000 by 800 gives x 730, y 16, width 250 and height
    // 120, which leaves 2% free on the right.
    return { (int) (notificationX * w), (int) (notificationY * h), (int) (notificationWidth * w),
             (int) (notificationHeight * h) };
}

void AlertManager::componentMovedOrResized (juce::Component& component, bool, bool)
{
    // Only the overlay follows the owner; open alerts are not centred again.
    if (&component == owner)
        overlay.setBounds (owner->getLocalBounds());
}

void AlertManager::componentVisibilityChanged (juce::Component& component)
{
    // Hiding an alert closes it: it is destroyed during the call that hid it.
    if (auto* alert = dynamic_cast<AlertComponentBase*> (&component); alert != nullptr && !alert->isVisible())
        removeFromOwner (alert);
}

void AlertManager::componentBeingDeleted (juce::Component& component)
{
    if (&component != owner)
        return;

    // The alerts and the overlay are detached while the owner can still be used, and the pointer
    // is cleared last. removeFromOwner and the destructor then skip the owner.
    removeAllAlerts();
    owner->removeChildComponent (&overlay);
    owner->removeComponentListener (this);
    owner = nullptr;
}

void AlertManager::notificationFadeFinished (NotificationAlert* alert)
{
    // Must come first, because removeFromOwner destroys the alert.
    alert->removeListener (this);
    removeFromOwner (alert);
}

void AlertManager::threadFinished (AlertWithThread* alert)
{
    alert->removeListener (this);
    removeFromOwner (alert);
}

void AlertManager::removeAllAlerts()
{
    // Each pass shortens the array by one, which ends the loop.
    while (!alerts.isEmpty())
        removeFromOwner (alerts.getFirst());
}

} // namespace quorrin::gui
