#pragma once

#include "Quorrin_AlertComponentBase.h"
#include "Quorrin_AlertLayout.h"
#include "Quorrin_AlertOverlayComponent.h"
#include "Quorrin_AlertWithThread.h"
#include "Quorrin_NotificationAlert.h"
#include "Quorrin_Shadowed.h"

namespace quorrin::gui
{

/**
    Shows in-window alerts as children of one owner component.

    The manager creates and owns the alerts, centres each one over the owner, puts a
    drop shadow behind it, blocks mouse input to the rest of the owner with a
    transparent overlay while any alert is open, gives the new alert the keyboard
    focus, and destroys an alert as soon as it is hidden. Alerts stack, the newest in
    front. Notifications and thread alerts are removed once their fade or their work
    has finished.

    After the owner is deleted the manager is ownerless and must not show alerts;
    owners reach their manager through a SharedPointerHandle that they reset first
    when they go. Message thread only.
*/
class AlertManager : public juce::ComponentListener,
                     public NotificationAlert::Listener,
                     public AlertWithThread::Listener
{
public:
    /** Creates the manager for an owner, with its own GlobalLookAndFeel for the alerts. */
    explicit AlertManager (juce::Component& owner, AlertLayoutSettings settings = {});

    /** Closes every open alert and leaves the owner. */
    ~AlertManager() override;

    /** Closes every open alert, then uses the given look-and-feel (not owned) for the
        alerts shown afterwards. It must outlive the manager or be replaced first.
    */
    void setLookAndFeel (juce::LookAndFeel& newLookAndFeel);

    /** Creates an alert of the given class from the constructor arguments and shows it. */
    template <typename AlertClass, typename... Args>
    void showAlert (Args&&... args)
    {
        auto alert = std::make_unique<AlertClass> (std::forward<Args> (args)...);
        alerts.add (alert.get());
        shadowedAlerts.add (new Shadowed<AlertComponentBase> (std::move (alert)));
        initialiseAlert();
    }

    /** Puts the newest alert on screen: layout values, owner, focus, bounds, look-and-feel, overlay.
        Without an owner the alert cannot be shown and is destroyed at once.
    */
    void initialiseAlert();

    /** Closes and destroys one alert; hides the overlay once no alert is open. */
    void removeFromOwner (AlertComponentBase* alert);

    /** Returns an alert's rectangle in the owner: its scaled preferred size, centred. */
    virtual juce::Rectangle<int> getAlertBounds (AlertComponentBase* alert);

    /** Returns the rectangle of a notification: a box in the owner's top right corner. */
    virtual juce::Rectangle<int> getNotificationBounds();

    /** Returns the number of open alerts. */
    int getNumAlerts() const noexcept { return alerts.size(); }

    /** Returns an open alert, oldest first, or nullptr. */
    AlertComponentBase* getAlert (int index) const noexcept { return alerts[index]; }

    /** Returns the owner, or nullptr once the owner was deleted. */
    juce::Component* getOwner() const noexcept { return owner; }

    /** Returns the input-blocking layer. */
    const AlertOverlayComponent& getOverlay() const noexcept { return overlay; }

    /** Returns the look-and-feel given to every alert shown. */
    juce::LookAndFeel& getLookAndFeel() const noexcept { return *lookAndFeel; }

    /** @internal */
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    /** @internal */
    void componentVisibilityChanged (juce::Component&) override;
    /** @internal */
    void componentBeingDeleted (juce::Component&) override;
    /** @internal */
    void notificationFadeFinished (NotificationAlert*) override;
    /** @internal */
    void threadFinished (AlertWithThread*) override;

private:
    void startListeningTo (AlertComponentBase&);
    void removeAllAlerts();

    juce::Array<AlertComponentBase*> alerts;
    juce::OwnedArray<Shadowed<AlertComponentBase>> shadowedAlerts;
    juce::Component* owner = nullptr;
    AlertOverlayComponent overlay;
    AlertLayoutSettings layoutSettings;
    juce::OptionalScopedPointer<juce::LookAndFeel> lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AlertManager)
};

} // namespace quorrin::gui
