/*
 * Tests the alert components on their own, without a manager: the geometry of header, content,
 * buttons and text box, the colours each button style sets, keys and callbacks, and the case of a
 * look and feel that cannot draw alerts. Geometry tests first store the layout settings in the
 * alert and then size it through a helper, and most use the scale 0.32, which gives 416 x 250
 * pixels. Callback tests invoke the key handler or a button's onClick directly, so they need no
 * window or mouse.
 */
#include "GuiTestSupport.h"

#include <toolkit/gui/Quorrin_AlertWithTextbox.h>

namespace quorrin::gui
{
namespace
{

using ButtonList = std::vector<AlertWithButtons::ButtonData>;
using Rect = juce::Rectangle<int>;

// The number is the button style checked in styleCases: 0 is filled, 3 is transparent with a grey
// outline.
const ButtonList renameButtons { { "Confirm", 0 }, { "Cancel", 3 } };

// Leaves text height and margin unset, so the defaults of 50 and 100 apply: at 0.32 they become 16
// and 32.
AlertLayoutSettings scaled (float scale)
{
    AlertLayoutSettings settings;
    settings.scale = scale;
    return settings;
}

// Sizes an alert as the manager does: its preferred size times the scale.
template <typename AlertClass>
void layOut (AlertClass& alert, const AlertLayoutSettings& settings)
{
    // The settings go in before setSize, because JUCE calls resized() from inside it and a layout
    // done there must already see them.
    alert.getLayout().layoutSettings = settings;
    const auto scale = settings.scale.value_or (1.0f);
    alert.setSize (juce::roundToInt ((float) alert.getPreferredWidth() * scale),
                   juce::roundToInt ((float) alert.getPreferredHeight() * scale));
}

struct LayoutCase
{
    const char* name;
    // An empty optional means that the settings leave this value open and the default counts.
    std::optional<float> scale;
    std::optional<int> textHeight, marginWidth;
    int expectedTextHeight, expectedMarginWidth;
};

class AlertLayoutValues : public ::testing::TestWithParam<LayoutCase>
{
};

// Each value falls back on its own: textHeightOverride gives 60 x 0.5 = 30 for the text, while the
// margin still comes from the default, 100 x 0.5 = 50.
INSTANTIATE_TEST_SUITE_P (Settings, AlertLayoutValues,
                          ::testing::Values (LayoutCase { "unset", {}, {}, {}, 50, 100 },
                                             LayoutCase { "mainPanelScale", 0.32f, {}, {}, 16, 32 },
                                             LayoutCase { "textHeightOverride", 0.5f, 60, {}, 30, 50 },
                                             LayoutCase { "halvesRoundToEven", 0.5f, 75, 65, 38, 32 },
                                             LayoutCase { "unscaledOverrides", {}, 12, 7, 12, 7 }),
                          test::CaseName());

// Halves go to the even neighbour: 75 x 0.5 = 37.5 becomes 38, but 65 x 0.5 = 32.5 becomes 32,
// where rounding halves up would give 33.
TEST_P (AlertLayoutValues, ScaleTheDesignSizesAndRoundHalvesToEven)
{
    const auto& c = GetParam();
    AlertLayout layout;
    // The order must match the fields of the settings. Text height and margin have the same type,
    // so swapping them would still compile.
    layout.layoutSettings = { c.scale, c.textHeight, c.marginWidth };

    EXPECT_EQ (layout.getTextHeight(), c.expectedTextHeight);
    EXPECT_EQ (layout.getMarginWidth(), c.expectedMarginWidth);
}

TEST (AlertGeometry, RenameAlertAtTheMainPanelScale)
{
    AlertWithTextbox alert ("Rename Patch", "Enter a new name", renameButtons, nullptr);
    layOut (alert, scaled (0.32f));

    ASSERT_EQ (alert.getBounds(), Rect (0, 0, 416, 250));
    EXPECT_EQ (alert.getHeaderArea(), Rect (0, 0, 416, 49));
    // The button area is as high as the header and sits at the bottom: 250 - 49 = 201.
    EXPECT_EQ (alert.getButtonArea(), Rect (0, 201, 416, 49));
    // The margins take 32 on each side, 416 - 64 = 352. Between header and buttons lie 201 - 49 =
    // 152 pixels, and the text box takes 20 of them, which leaves 132.
    EXPECT_EQ (alert.getContentArea(), Rect (32, 49, 352, 132));
    EXPECT_EQ (alert.getButton (0)->getBounds(), Rect (114, 216, 84, 18));
    EXPECT_EQ (alert.getButton (1)->getBounds(), Rect (218, 216, 84, 18));
    EXPECT_EQ (alert.getTextEditor()->getBounds(), Rect (102, 165, 211, 20));
    EXPECT_FLOAT_EQ (alert.getTextEditor()->getFont().getHeight(), 16.0f);
    EXPECT_EQ (alert.getTextEditor()->getFont().getTypefaceName(), "Funnel Sans");
}

// Shows what each part takes from the content. Without a text box it fills the 152 pixels between
// header and buttons; without buttons it runs on to the bottom edge, 49 + 201 = 250.
TEST (AlertGeometry, ContentAreaOfAlertsWithoutTextBox)
{
    AlertWithButtons withButtons ("Title", "Message", renameButtons, nullptr);
    AlertComponentBase plain ("Title", "Message");
    layOut (withButtons, scaled (0.32f));
    layOut (plain, scaled (0.32f));

    EXPECT_EQ (withButtons.getContentArea(), Rect (32, 49, 352, 152));
    EXPECT_EQ (plain.getHeaderArea(), Rect (0, 0, 416, 49));
    EXPECT_EQ (plain.getContentArea(), Rect (32, 49, 352, 201));
}

TEST (AlertGeometry, TextHeightOverrideSizesTheTextBox)
{
    AlertLayoutSettings settings;
    settings.scale = 0.5f;
    settings.textHeight = 60;
    AlertWithTextbox alert ("Rename Patch", "Enter a new name", renameButtons, nullptr);
    layOut (alert, settings);

    // 60 x 0.5 = 30; the box is 30 x 1.25 = 37.5, which rounds to 38.
    EXPECT_EQ (alert.getLayout().getTextHeight(), 30);
    EXPECT_EQ (alert.getTextEditor()->getHeight(), 38);
    // The font follows the text height of 30, not the taller box around it.
    EXPECT_FLOAT_EQ (alert.getTextEditor()->getFont().getHeight(), 30.0f);
}

// A slot is a quarter of the width, 416 / 4 = 104, and an 84 pixel button leaves 10 on either side
// of it. A row of n starts at (416 - 104n) / 2, so three buttons start at 52 and the first sits at
// 62. Five do not shrink: they begin at -52 + 10 = -42 and run over both edges.
TEST (AlertGeometry, ButtonRowsAreCentredInQuarterSlots)
{
    const std::vector<std::vector<int>> expectedXs {
        { 166 }, { 114, 218 }, { 62, 166, 270 }, { 10, 114, 218, 322 }, { -42, 62, 166, 270, 374 }
    };

    for (size_t n = 1; n <= expectedXs.size(); ++n)
    {
        SCOPED_TRACE (juce::String ((int) n) + " buttons");
        AlertWithButtons alert ("Title", "Message", ButtonList (n, { "OK", 2 }), nullptr);
        layOut (alert, scaled (0.32f));

        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ (alert.getButton ((int) i)->getBounds(), Rect (expectedXs[n - 1][i], 216, 84, 18));
    }
}

//==============================================================================
struct StyleCase
{
    const char* name;
    int style;
    // Lists the colours the style sets. An id that is absent here must stay unset on the button.
    std::map<int, juce::uint32> colours;
};

class AlertButtonStyles : public ::testing::TestWithParam<StyleCase>
{
};

// Framework stands for the JUCE class, because plain TextButton means the toolkit's own here, with
// its extra hover, outline and disabled ids. A value of 0x00000000 is a colour that is set and
// fully transparent, which is not the same as an unset one.
std::vector<StyleCase> styleCases()
{
    using Framework = juce::TextButton;
    return {
        { "style0", 0, { { Framework::buttonColourId, 0xffffb047 }, { TextButton::hoverTextColourId, 0xffffffff } } },
        { "style1",
          1,
          { { Framework::buttonColourId, 0x00000000 },
            { TextButton::hoverButtonColourId, 0xffffb047 },
            { TextButton::outlineColourId, 0xffffb047 },
            { Framework::textColourOnId, 0xffffb047 },
            { Framework::textColourOffId, 0xffffb047 },
            { TextButton::hoverTextColourId, 0xff000000 } } },
        { "style2",
          2,
          { { Framework::buttonColourId, 0x00000000 },
            { TextButton::outlineColourId, 0xff808080 },
            { TextButton::hoverOutlineColourId, 0xffffb047 },
            { Framework::textColourOnId, 0xffffffff },
            { Framework::textColourOffId, 0xffffffff } } },
        { "style3",
          3,
          { { Framework::buttonColourId, 0x00000000 },
            { TextButton::outlineColourId, 0xff808080 },
            { Framework::textColourOnId, 0xff808080 },
            { Framework::textColourOffId, 0xff808080 },
            { TextButton::hoverTextColourId, 0xffffffff } } },
        { "style4",
          4,
          { { Framework::buttonColourId, 0x00000000 },
            { Framework::buttonOnColourId, 0x00000000 },
            { TextButton::outlineColourId, 0x00000000 },
            { Framework::textColourOnId, 0xffcccccc },
            { Framework::textColourOffId, 0xffcccccc } } },
    };
}

INSTANTIATE_TEST_SUITE_P (Styles, AlertButtonStyles, ::testing::ValuesIn (styleCases()), test::CaseName());

TEST_P (AlertButtonStyles, SetExactlyTheirColoursOnTheButton)
{
    const auto& c = GetParam();
    AlertWithButtons alert ("Title", "Message", { { "Press me", c.style } }, nullptr);
    auto* button = alert.getButton (0);
    // Holds ids that a style leaves alone as well, so a colour set by mistake is found too. The
    // two disabled ids belong to no style.
    const std::vector<int> allIds { TextButton::outlineColourId,      TextButton::hoverButtonColourId,
                                    TextButton::hoverOutlineColourId, TextButton::hoverTextColourId,
                                    TextButton::disabledColourId,     TextButton::disabledTextColourId,
                                    juce::TextButton::buttonColourId, juce::TextButton::buttonOnColourId,
                                    juce::TextButton::textColourOnId, juce::TextButton::textColourOffId };

    for (auto colourId : allIds)
    {
        SCOPED_TRACE (colourId);
        const auto expected = c.colours.find (colourId);
        // Asks the button itself. findColour alone could not tell, since it falls back to the look
        // and feel when the button has no colour of its own.
        ASSERT_EQ (button->isColourSpecified (colourId), expected != c.colours.end());

        if (expected != c.colours.end())
        {
            EXPECT_EQ (button->findColour (colourId).getARGB(), expected->second);
        }
    }

    EXPECT_EQ (button->getButtonText(), "Press me");
    // The name matters as well as the text: the callback tests identify the pressed button by it.
    EXPECT_EQ (button->getName(), "Press me");
    EXPECT_TRUE (button->isVisible());
    EXPECT_EQ (button->getParentComponent(), &alert);
}

//==============================================================================
struct Press
{
    AlertWithButtons* alert;
    // Copied as text, so the record does not depend on the button's lifetime.
    juce::String buttonName;
};

TEST (AlertKeys, EscapeHidesWithoutCallingTheCallback)
{
    std::vector<Press> presses;
    AlertWithButtons alert ("Title", "Message", renameButtons,
                            [&presses] (auto* a, auto* b) {
                                presses.push_back ({ a, b->getName() });
                            });
    // Components start out invisible, so without this the later check that the alert is hidden
    // would prove nothing.
    alert.setVisible (true);

    // Returning false leaves the key unused, so JUCE can offer it to the parent components.
    EXPECT_FALSE (alert.keyPressed (juce::KeyPress ('a')));
    EXPECT_FALSE (alert.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_TRUE (alert.isVisible());

    EXPECT_TRUE (alert.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (alert.isVisible());
    EXPECT_TRUE (presses.empty());
}

TEST (AlertKeys, ButtonCallsTheCallbackWithItselfThenHides)
{
    std::vector<Press> presses;
    AlertWithButtons alert ("Title", "Message", renameButtons,
                            [&presses] (auto* a, auto* b) {
                                presses.push_back ({ a, b->getName() });
                            });
    alert.setVisible (true);

    alert.getButton (1)->onClick();

    ASSERT_EQ (presses.size(), 1u);
    EXPECT_EQ (presses[0].alert, &alert);
    EXPECT_EQ (presses[0].buttonName, "Cancel");
    EXPECT_FALSE (alert.isVisible());
}

// The callback deletes the alert while the button's onClick is still running. Code that runs after
// the callback must therefore not touch the alert or its buttons before checking that the alert
// still exists.
TEST (AlertKeys, CallbackMayDestroyTheAlert)
{
    std::unique_ptr<AlertWithButtons> alert;
    // Captured by reference, because the pointer is still null when the lambda is created and gets
    // its value only afterwards.
    alert = std::make_unique<AlertWithButtons> ("Title", "Message", renameButtons,
                                                [&alert] (auto*, auto*) { alert.reset(); });
    alert->setVisible (true);

    alert->getButton (0)->onClick();

    EXPECT_EQ (alert, nullptr);
}

// The traverser is created by one alert but asked about four components, so the answer has to come
// from the argument. A text box does not win over the first button, and a component that is no
// alert gives null.
TEST (AlertKeys, FocusGoesToTheFirstButtonOrNowhere)
{
    AlertWithTextbox withButtons ("Title", "Message", renameButtons, nullptr);
    AlertWithButtons withoutButtons ("Title", "Message", {}, nullptr);
    AlertComponentBase plain ("Title", "Message");
    juce::Component notAnAlert;

    const auto traverser = withButtons.createKeyboardFocusTraverser();
    ASSERT_NE (dynamic_cast<AlertComponentBase::Traverser*> (traverser.get()), nullptr);

    EXPECT_EQ (traverser->getDefaultComponent (&withButtons), withButtons.getButton (0));
    EXPECT_EQ (traverser->getDefaultComponent (&withoutButtons), nullptr);
    EXPECT_EQ (traverser->getDefaultComponent (&plain), nullptr);
    EXPECT_EQ (traverser->getDefaultComponent (&notAnAlert), nullptr);
}

TEST (AlertDrawing, WithoutTheDrawingInterfaceAnAlertIsUndrawn)
{
    // Declared before the alert so that it is destroyed after it; JUCE expects a look and feel to
    // outlive the components that use it.
    juce::LookAndFeel_V4 plainLookAndFeel;
    AlertWithButtons alert ("Title", "Message", renameButtons, nullptr);
    alert.setLookAndFeel (&plainLookAndFeel);
    layOut (alert, scaled (0.32f));

    const auto image = test::renderComponent (alert);

    // ASSERT stops at the first painted pixel and names its position, instead of reporting up to
    // 416 x 250 = 104000 failures.
    for (auto y = 0; y < image.getHeight(); ++y)
        for (auto x = 0; x < image.getWidth(); ++x)
            ASSERT_EQ (test::argbAt (image, x, y), 0u) << x << ", " << y;
}

} // namespace
} // namespace quorrin::gui
