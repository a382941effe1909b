/*
 * Drives an alert manager over an owner component and checks what it adds to the bare alerts:
 * scale and position, shadows, an overlay that blocks the content beneath, focus, and removal on
 * closing. The fixture puts the owner into a headless window, so clicks and keys take the normal
 * route through JUCE, and a button behind the alerts counts the clicks that get through. Closing
 * destroys an alert, so tests hold SafePointers where they must see it vanish. The last two tests
 * use no window and delete the owner or the manager first.
 */
#include "GuiTestSupport.h"

#include <toolkit/gui/Quorrin_AlertManager.h>
#include <toolkit/gui/Quorrin_AlertWithTextbox.h>

namespace quorrin::gui
{
namespace
{

using ButtonList = std::vector<AlertWithButtons::ButtonData>;
using Rect = juce::Rectangle<int>;

// Only the scale is set, so an alert's own text height or margin is not replaced.
AlertLayoutSettings mainPanelSettings()
{
    AlertLayoutSettings settings;
    settings.scale = 0.32f;
    return settings;
}

// An alert that brings its own text height, which the manager must leave alone.
class AlertWithOwnTextHeight : public AlertWithButtons
{
public:
    AlertWithOwnTextHeight()
        : AlertWithButtons ("Title", "Message", { { "OK", 0 } }, nullptr)
    {
        // Set during construction, so the value is already there when the manager applies its
        // settings to the new alert.
        getLayout().layoutSettings.textHeight = 40;
    }
};

class AlertManagerTest : public ::testing::Test
{
protected:
    AlertManagerTest()
    {
        window.addAndMakeVisible (owner);
        owner.setBounds (0, 0, 442, 520);
        // Added before the manager exists, so it lies at the very back and every alert, shadow and
        // overlay comes above it.
        owner.addAndMakeVisible (behind);
        behind.setBounds (10, 10, 100, 40);
        behind.onClick = [this] { ++behindClicks; };
        manager = std::make_unique<AlertManager> (owner, mainPanelSettings());
    }

    // Returns the newest alert, which has the highest index, or null if it is not of the expected
    // type.
    AlertWithTextbox* showRenameAlert()
    {
        manager->showAlert<AlertWithTextbox> ("Rename Patch", "Enter a new name",
                                              ButtonList { { "Confirm", 0 }, { "Cancel", 3 } },
                                              [this] (AlertWithButtons* alert, juce::TextButton* button)
                                              {
                                                  // A test may read this pointer after the alert has
                                                  // been destroyed, so it may only be compared, not
                                                  // followed.
                                                  pressedAlerts.push_back (alert);
                                                  pressedButtons.add (button->getName());
                                              });
        return dynamic_cast<AlertWithTextbox*> (manager->getAlert (manager->getNumAlerts() - 1));
    }

    // A shadow is a sibling of its alert under the owner, not a child of it, so it is found by its
    // target. Returns null if the alert has none.
    ShadowImageComponent* shadowOf (juce::Component* alert)
    {
        for (auto* child : owner.getChildren())
            if (auto* shadow = dynamic_cast<ShadowImageComponent*> (child);
                shadow != nullptr && shadow->getTarget() == alert)
                return shadow;

        return nullptr;
    }

    // Where a click on a button of an alert lands, in the window.
    static juce::Point<int> centreOf (const juce::Component& alert, const juce::Component& button)
    {
        // The button's bounds are relative to the alert. The owner sits at 0, 0 in the window, so
        // its coordinates serve as window coordinates: for Confirm, 13 + 156 = 169 and 135 + 225 =
        // 360.
        return alert.getPosition() + button.getBounds().getCentre();
    }

    test::HeadlessWindow window { { 0, 0, 442, 520 } };
    juce::Component owner;
    juce::TextButton behind { "behind" };
    int behindClicks = 0;
    std::vector<AlertWithButtons*> pressedAlerts;
    juce::StringArray pressedButtons;
    // Declared last and so destroyed first, while the owner it refers to still exists.
    std::unique_ptr<AlertManager> manager;
};

TEST_F (AlertManagerTest, CentresTheScaledAlertOverTheOwner)
{
    auto* alert = showRenameAlert();

    ASSERT_NE (alert, nullptr);
    // Centred in 442 x 520: (442 - 416) / 2 = 13 and (520 - 250) / 2 = 135.
    EXPECT_EQ (alert->getBounds(), Rect (13, 135, 416, 250));
    EXPECT_EQ (alert->getParentComponent(), &owner);
    EXPECT_TRUE (alert->isVisible());
    EXPECT_EQ (alert->getButton (0)->getBounds(), Rect (114, 216, 84, 18));
    // Top right corner: the right edge is at 322 + 110 = 432, which leaves 10 pixels there as at
    // the top.
    EXPECT_EQ (manager->getNotificationBounds(), Rect (322, 10, 110, 78));
}

TEST_F (AlertManagerTest, CopiesOnlyTheLayoutValuesItHas)
{
    manager->showAlert<AlertWithOwnTextHeight>();
    const auto& layout = manager->getAlert (0)->getLayout();

    // The manager's scale comes in; the alert keeps its own text height: 40 x 0.32 = 12.8.
    EXPECT_FLOAT_EQ (layout.getScale(), 0.32f);
    EXPECT_EQ (layout.getTextHeight(), 13);
    // Neither side sets a margin, so the default of 100 is scaled to 32.
    EXPECT_EQ (layout.getMarginWidth(), 32);
}

TEST_F (AlertManagerTest, StacksAlertsWithShadowsAndTheOverlayBehindTheFirst)
{
    auto* first = showRenameAlert();
    auto* second = showRenameAlert();
    auto* firstShadow = shadowOf (first);
    auto* secondShadow = shadowOf (second);
    ASSERT_NE (firstShadow, nullptr);
    ASSERT_NE (secondShadow, nullptr);

    // JUCE keeps children from back to front. There is one overlay for all alerts, just below the
    // first, while the second shadow lies above the first alert and darkens it.
    const juce::Array<juce::Component*> backToFront { &behind, firstShadow,  (juce::Component*) &manager->getOverlay(),
                                                      first,   secondShadow, second };
    EXPECT_EQ (owner.getChildren(), backToFront);
    EXPECT_EQ (manager->getNumAlerts(), 2);

    for (auto* shadow : { firstShadow, secondShadow })
    {
        EXPECT_TRUE (shadow->isVisible());
        EXPECT_EQ (shadow->getBounds(), owner.getLocalBounds());
        // The shadow covers the whole owner, so it has to let the mouse through or it would take
        // clicks meant for what lies below it.
        EXPECT_FALSE (shadow->hitTest (221, 260));
        EXPECT_EQ (shadow->getShadow().radius, 150);
        EXPECT_EQ (shadow->getShadow().offset, juce::Point<int> (0, 4));
        EXPECT_EQ (shadow->getShadow().colour, juce::Colours::black);
        EXPECT_EQ (shadow->getImage().getPixelAt (221, 260).getARGB(), 0xff000000u);
    }
}

TEST_F (AlertManagerTest, OverlayTakesClicksOutsideTheAlertsUntilTheLastCloses)
{
    // Proves that this point hits the button while no alert is open; otherwise an unchanged count
    // later would mean nothing. It also lies outside the alert, which starts at y = 135.
    window.click ({ 50, 30 });
    ASSERT_EQ (behindClicks, 1);

    auto* alert = showRenameAlert();
    EXPECT_TRUE (manager->getOverlay().isVisible());
    EXPECT_EQ (manager->getOverlay().getBounds(), owner.getLocalBounds());
    window.click ({ 50, 30 });
    EXPECT_EQ (behindClicks, 1);
    EXPECT_EQ (owner.getComponentAt (50, 30), &manager->getOverlay());

    window.click (centreOf (*alert, *alert->getButton (1)));
    EXPECT_FALSE (manager->getOverlay().isVisible());
    window.click ({ 50, 30 });
    EXPECT_EQ (behindClicks, 2);
}

TEST_F (AlertManagerTest, FocusLandsOnTheFirstButton)
{
    auto* alert = showRenameAlert();

    EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), alert->getButton (0));
}

TEST_F (AlertManagerTest, AlertWithoutButtonsTakesNoFocus)
{
    manager->showAlert<AlertComponentBase> ("Note", "Nothing to press");

    // Passing true includes the children, so neither the alert nor anything inside it has the
    // focus.
    EXPECT_FALSE (manager->getAlert (0)->hasKeyboardFocus (true));
}

TEST_F (AlertManagerTest, EscapeClosesTheFocusedAlertWithoutTheCallback)
{
    auto* first = showRenameAlert();
    // Held by SafePointer because Escape destroys this alert and its shadow; the first one
    // survives, so a raw pointer is enough for it.
    const juce::Component::SafePointer<juce::Component> second (showRenameAlert());
    const juce::Component::SafePointer<juce::Component> secondShadow (shadowOf (second));

    // The key goes to the focused component, which is inside the alert shown last.
    EXPECT_TRUE (window.pressKey (juce::KeyPress (juce::KeyPress::escapeKey)));

    EXPECT_EQ (second, nullptr);
    EXPECT_EQ (secondShadow, nullptr);
    EXPECT_TRUE (pressedButtons.isEmpty());
    ASSERT_EQ (manager->getNumAlerts(), 1);
    EXPECT_EQ (manager->getAlert (0), first);
    EXPECT_TRUE (manager->getOverlay().isVisible());
    // The overlay must still lie directly below the remaining alert, or clicks could reach the
    // content behind it.
    EXPECT_EQ (owner.getIndexOfChildComponent (&manager->getOverlay()) + 1, owner.getIndexOfChildComponent (first));
}

TEST_F (AlertManagerTest, ButtonCallsTheCallbackOnceThenTheAlertIsDestroyed)
{
    auto* alert = showRenameAlert();
    const juce::Component::SafePointer<juce::Component> alertAlive (alert);
    // Worked out before the click, since the alert and its button no longer exist after it.
    const auto confirm = centreOf (*alert, *alert->getButton (0));

    window.click (confirm);

    EXPECT_EQ (pressedButtons, juce::StringArray ("Confirm"));
    ASSERT_EQ (pressedAlerts.size(), 1u);
    EXPECT_EQ (pressedAlerts[0], alert);
    EXPECT_EQ (alertAlive, nullptr);
    EXPECT_EQ (manager->getNumAlerts(), 0);
    // The overlay stays a child of the owner and is only hidden, ready for the next alert.
    EXPECT_EQ (owner.getChildren(),
               (juce::Array<juce::Component*> { &behind, (juce::Component*) &manager->getOverlay() }));
    EXPECT_FALSE (manager->getOverlay().isVisible());

    // A second click on the same spot finds no button, so the callback does not run again.
    window.click (confirm);
    EXPECT_EQ (pressedButtons.size(), 1);
}

TEST_F (AlertManagerTest, OwnerResizeResizesOverlayAndShadowsButNotTheAlerts)
{
    auto* first = showRenameAlert();
    auto* second = showRenameAlert();

    owner.setSize (600, 700);

    EXPECT_EQ (manager->getOverlay().getBounds(), Rect (0, 0, 600, 700));

    for (auto* alert : { first, second })
    {
        EXPECT_EQ (shadowOf (alert)->getBounds(), Rect (0, 0, 600, 700));
        EXPECT_EQ (shadowOf (alert)->getImage().getBounds(), Rect (0, 0, 600, 700));
        // The alerts keep their old place; centred in 600 x 700 they would be at 92, 225.
        EXPECT_EQ (alert->getBounds(), Rect (13, 135, 416, 250));
    }
}

TEST_F (AlertManagerTest, SwitchingTheLookAndFeelClosesOpenAlerts)
{
    const juce::Component::SafePointer<juce::Component> first (showRenameAlert());
    // Until another one is set, alerts use a GlobalLookAndFeel that is not JUCE's default object.
    EXPECT_NE (dynamic_cast<GlobalLookAndFeel*> (&first->getLookAndFeel()), nullptr);
    EXPECT_NE (&first->getLookAndFeel(), &juce::LookAndFeel::getDefaultLookAndFeel());

    GlobalLookAndFeel applicationLookAndFeel;
    manager->setLookAndFeel (applicationLookAndFeel);

    EXPECT_EQ (first, nullptr);
    EXPECT_EQ (manager->getNumAlerts(), 0);
    EXPECT_FALSE (manager->getOverlay().isVisible());
    // New alerts use the very object passed in, not a copy, so it has to live as long as they do.
    EXPECT_EQ (&showRenameAlert()->getLookAndFeel(), &applicationLookAndFeel);

    // The look and feel is local to this test and dies before the fixture's members, so the
    // manager and its open alert must go first.
    manager.reset();
}

TEST_F (AlertManagerTest, NotificationsAndThreadAlertsCloseWhenFinished)
{
    manager->showAlert<NotificationAlert> ("Saved", "The collection was written");
    const juce::Component::SafePointer<NotificationAlert> notification (
        dynamic_cast<NotificationAlert*> (manager->getAlert (0)));
    manager->showAlert<AlertWithThread> ("Working", "Please wait");
    const juce::Component::SafePointer<AlertWithThread> threadAlert (
        dynamic_cast<AlertWithThread*> (manager->getAlert (1)));
    ASSERT_NE (notification, nullptr);
    ASSERT_NE (threadAlert, nullptr);

    // A notification takes the corner area instead of being centred like the other alerts.
    EXPECT_EQ (notification->getBounds(), manager->getNotificationBounds());
    EXPECT_EQ (threadAlert->getBounds(), Rect (13, 135, 416, 250));

    // Reports the end of the fade directly, so the test does not wait for an animation.
    notification->sendFadeFinished();
    EXPECT_EQ (notification, nullptr);
    EXPECT_EQ (manager->getNumAlerts(), 1);

    threadAlert->sendThreadFinished();
    EXPECT_EQ (threadAlert, nullptr);
    EXPECT_EQ (manager->getNumAlerts(), 0);
}

TEST (AlertManagerOwner, OwnerDeletionLeavesTheManagerOwnerless)
{
    // Held by pointer so that it can be deleted while the manager is still alive.
    auto owner = std::make_unique<juce::Component>();
    owner->setSize (442, 520);
    AlertManager manager (*owner, mainPanelSettings());
    manager.showAlert<AlertWithButtons> ("Title", "Message", ButtonList { { "OK", 0 } }, nullptr);
    const juce::Component::SafePointer<juce::Component> alert (manager.getAlert (0));

    owner.reset();

    EXPECT_EQ (manager.getOwner(), nullptr);
    EXPECT_EQ (manager.getNumAlerts(), 0);
    EXPECT_EQ (alert, nullptr);
    // The overlay outlives the owner, so it must be left without a parent.
    EXPECT_EQ (manager.getOverlay().getParentComponent(), nullptr);
}

TEST (AlertManagerOwner, DestroyingTheManagerRemovesEverythingFromTheOwner)
{
    juce::Component owner;
    owner.setSize (442, 520);
    auto manager = std::make_unique<AlertManager> (owner, mainPanelSettings());
    manager->showAlert<AlertWithButtons> ("Title", "Message", ButtonList { { "OK", 0 } }, nullptr);
    // The three children are the overlay, the shadow and the alert.
    ASSERT_EQ (owner.getNumChildComponents(), 3);

    manager.reset();

    EXPECT_EQ (owner.getNumChildComponents(), 0);
}

} // namespace
} // namespace quorrin::gui
