/*
 * Draws buttons into memory images and compares single pixels, text ink and colour lookups with
 * fixed values. The text button tests share a fixture that keeps the house fonts installed while a
 * test runs, then follow one pattern: set size, colours and state, render, and sample points
 * chosen by geometry. The parameterised suites run that pattern over a table of states or hover
 * colours. The drawable button tests render nothing: they tag or recolour image slots and ask
 * which image or colour comes back.
 */
#include "GuiTestSupport.h"

#include <toolkit/gui/Quorrin_DrawableButton.h>
#include <toolkit/gui/Quorrin_GlobalLookAndFeel.h>
#include <toolkit/gui/Quorrin_TextButton.h>

namespace quorrin::gui
{
namespace
{

using test::argbAt;
using test::measureTextInk;
using test::renderComponent;

// Written as alpha, red, green, blue, the form getARGB() returns, so they compare directly with
// sampled pixels.
constexpr juce::uint32 yellow = 0xffffb047;
constexpr juce::uint32 black = 0xff000000;
constexpr juce::uint32 white = 0xffffffff;

// Every colour a text button can read, toolkit and framework identifiers alike.
std::vector<std::pair<const char*, int>> allTextButtonColourIds()
{
    // The first test expects the identifiers it doesn't name to be unset, so a colour left out of
    // this list goes unchecked there.
    return { { "outline", TextButton::outlineColourId },           { "hoverButton", TextButton::hoverButtonColourId },
             { "hoverOutline", TextButton::hoverOutlineColourId }, { "hoverText", TextButton::hoverTextColourId },
             { "disabled", TextButton::disabledColourId },         { "disabledText", TextButton::disabledTextColourId },
             { "button", juce::TextButton::buttonColourId },       { "buttonOn", juce::TextButton::buttonOnColourId },
             { "textOn", juce::TextButton::textColourOnId },       { "textOff", juce::TextButton::textColourOffId } };
}

class TextButtonDrawing : public ::testing::Test
{
protected:
    // As a fixture member it is built before the test body and destroyed after it, so buttons
    // local to a test are gone before the look and feel is.
    test::ScopedHouseFonts fonts;

    // The area the centred text of a 148 by 36 button stays in, clear of the pill's ends.
    const juce::Rectangle<int> textArea { 20, 2, 108, 32 };
};

// Colours the factory leaves unset are looked up in the look and feel, so one set by accident
// would cut the button off from the house table.
TEST_F (TextButtonDrawing, HighPrioSpecialButtonSetsExactlyFillAndHoverText)
{
    const auto button = TextButton::HighPrioSpecialButton ("Convert");

    for (const auto& [name, colourId] : allTextButtonColourIds())
    {
        SCOPED_TRACE (name);
        const auto expected = colourId == juce::TextButton::buttonColourId ? std::optional (yellow)
                              : colourId == TextButton::hoverTextColourId  ? std::optional (white)
                                                                           : std::nullopt;
        // isColourSpecified() sees only colours set on the button itself, whereas findColour()
        // would also find the look and feel's value and hide a missing one.
        ASSERT_EQ (button->isColourSpecified (colourId), expected.has_value());

        if (expected.has_value())
        {
            EXPECT_EQ (button->findColour (colourId).getARGB(), *expected);
        }
    }

    EXPECT_EQ (button->getButtonText(), "Convert");
    // The caption lives in the button text alone; the component name stays empty.
    EXPECT_EQ (button->getName(), "");
}

TEST_F (TextButtonDrawing, ButtonFontIsTheBodyFontAtSixtyFivePercentOfTheHeight)
{
    TextButton button ("Convert");
    const auto font = fonts.getLookAndFeel().getTextButtonFont (button, 36);

    // 0.65 x 36 = 23.4.
    EXPECT_FLOAT_EQ (font.getHeight(), 23.4f);
    EXPECT_EQ (font.getTypefaceName(), "Funnel Sans");
    EXPECT_EQ (font.getTypefaceStyle(), "Light");
}

// One row of the state table: the conditions to set up, then the fill and the full-strength text
// colour expected from them.
struct HighPrioState
{
    const char* name;
    juce::Button::ButtonState state;
    // A component counts as enabled only if its parents are too, so the two flags reach the
    // disabled look by different routes.
    bool enabled, parentEnabled;
    juce::uint32 fill, text;
};

// The fixture base already is a testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class HighPrioSpecialButtonLooks : public TextButtonDrawing, public ::testing::WithParamInterface<HighPrioState>
{
};

// Pressed colours are the channels times 1 / 1.2, truncated: FFB047 -> D4923B, FFFFFF -> D4D4D4.
INSTANTIATE_TEST_SUITE_P (
    States, HighPrioSpecialButtonLooks,
    ::testing::Values (HighPrioState { "normal", juce::Button::buttonNormal, true, true, yellow, black },
                       HighPrioState { "underMouse", juce::Button::buttonOver, true, true, yellow, white },
                       HighPrioState { "pressed", juce::Button::buttonDown, true, true, 0xffd4923b, 0xffd4d4d4 },
                       HighPrioState { "disabled", juce::Button::buttonNormal, false, true, 0xff333333, 0xff808080 },
                       HighPrioState { "parentDisabled", juce::Button::buttonNormal, true, false, 0xff333333,
                                       0xff808080 }),
    test::CaseName());

TEST_P (HighPrioSpecialButtonLooks, DrawsAYellowPillWithItsStateColours)
{
    const auto& c = GetParam();
    // Declared before the button, so the button is destroyed first and leaves a parent that still
    // exists.
    juce::Component parent;
    const auto button = TextButton::HighPrioSpecialButton ("Convert");
    parent.setBounds (0, 0, 148, 36);
    parent.addAndMakeVisible (*button);
    button->setBounds (0, 0, 148, 36);
    button->setEnabled (c.enabled);
    parent.setEnabled (c.parentEnabled);
    // The state comes last because juce::Button works it out again from the mouse when its
    // visibility or enablement changes, which would undo a state forced earlier.
    button->setState (c.state);

    const auto image = renderComponent (*button);

    // A pill: corner size 18 leaves the corners empty; the transparent outline leaves
    // the fill showing right up to the edge.
    EXPECT_EQ (argbAt (image, 3, 3), 0u);
    // With end centres at (18, 18) and (130, 18), both corner samples lie 14.5 away on each axis,
    // about 20.5 in all, and so outside the radius of 18.
    EXPECT_EQ (argbAt (image, 144, 32), 0u);
    // Sampled one pixel in from the side, as the curve can leave the outermost column partly
    // covered.
    EXPECT_EQ (argbAt (image, 1, 18), c.fill);
    EXPECT_EQ (argbAt (image, 146, 18), c.fill);
    EXPECT_EQ (argbAt (image, 74, 1), c.fill);

    const auto ink = measureTextInk (image, textArea, juce::Colour (c.fill), juce::Colour (c.text));
    // A foreign pixel is no blend of fill and text, so zero rules out an outline or a wrong text
    // colour inside the area.
    EXPECT_EQ (ink.foreignPixels, 0);
    // Thin anti-aliased strokes need not cover a whole pixel, so the bound stays below 1; it still
    // proves that text was drawn.
    EXPECT_GT (ink.maxCoverage, 0.6f);
}

// Dividing by 1.2 and truncating gives the expected values: 3C, 78, B4 (60, 120, 180) become 50,
// 100, 150, which is 326496, and the outline's 49 (73) becomes 60.8, cut to 3C.
TEST_F (TextButtonDrawing, PressingDarkensFillOutlineAndText)
{
    TextButton button ("Convert");
    button.setBounds (0, 0, 148, 36);
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff3c78b4));
    button.setColour (TextButton::outlineColourId, juce::Colour (0xffea4936));
    // The button is not toggled on, yet its text must use this colour: F0 (240) / 1.2 = 200 = C8.
    // Black text would fall outside the fill-to-text range and count as foreign.
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xfff0f0f0));

    const auto normal = renderComponent (button);
    button.setState (juce::Button::buttonDown);
    const auto pressed = renderComponent (button);

    // At mid height, column 10 lies in the fill and column 1 in the outline, so two samples tell
    // them apart.
    EXPECT_EQ (argbAt (normal, 10, 18), 0xff3c78b4u);
    EXPECT_EQ (argbAt (pressed, 10, 18), 0xff326496u);
    EXPECT_EQ (argbAt (normal, 1, 18), 0xffea4936u);
    EXPECT_EQ (argbAt (pressed, 1, 18), 0xffc33c2du);

    const auto ink = measureTextInk (pressed, textArea, juce::Colour (0xff326496), juce::Colour (0xffc8c8c8));
    EXPECT_EQ (ink.foreignPixels, 0);
    EXPECT_GT (ink.maxCoverage, 0.6f);
}

// One row of the hover table; underlined is the expected result, the other values are the setup.
struct UnderlineCase
{
    const char* name;
    int hoverColourId; // 0: none set
    bool underMouse, underlined;
};

class TextButtonUnderline : public TextButtonDrawing, public ::testing::WithParamInterface<UnderlineCase>
{
};

// The hover colours set here equal the normal ones, so only the underline can differ.
INSTANTIATE_TEST_SUITE_P (
    HoverColours, TextButtonUnderline,
    ::testing::Values (UnderlineCase { "noHoverColour", 0, true, true },
                       UnderlineCase { "notUnderMouse", 0, false, false },
                       UnderlineCase { "hoverFill", TextButton::hoverButtonColourId, true, false },
                       UnderlineCase { "hoverOutline", TextButton::hoverOutlineColourId, true, false },
                       UnderlineCase { "hoverText", TextButton::hoverTextColourId, true, false }),
    test::CaseName());

TEST_P (TextButtonUnderline, UnderlinesOnlyWhenNoHoverColourIsSet)
{
    const auto& c = GetParam();
    TextButton button ("Convert");
    button.setBounds (0, 0, 148, 36);
    // These repeat the house defaults for fill, outline and text. If the defaults change, change
    // these too, or the ink measurement sees a different fill or text colour.
    const std::map<int, juce::Colour> sameAsNormal { { TextButton::hoverButtonColourId, juce::Colours::white },
                                                     { TextButton::hoverOutlineColourId, juce::Colour() },
                                                     { TextButton::hoverTextColourId, juce::Colours::black } };

    // 0 is no key of the map, and at() would throw for it.
    if (c.hoverColourId != 0)
        button.setColour (c.hoverColourId, sameAsNormal.at (c.hoverColourId));

    button.setState (c.underMouse ? juce::Button::buttonOver : juce::Button::buttonNormal);
    const auto image = renderComponent (button);

    // An underline is one ink run under the whole word; no letter of "Convert" is half as wide.
    const auto run = test::longestInkRun (image, textArea, juce::Colours::white, juce::Colours::black);
    // The run must exceed 40 pixels in a single row; the measured length is printed to show how
    // far off a failure is.
    EXPECT_EQ (run > 40, c.underlined) << "longest run " << run;
}

TEST_F (TextButtonDrawing, WithoutItsDrawingInterfaceAButtonIsInvisibleButClickable)
{
    // Declared before the button and so destroyed after it, even when an ASSERT below ends the
    // test early.
    juce::LookAndFeel_V4 plainLookAndFeel;
    // Mouse events arrive through a peer, so the button has to sit in a window that has one.
    test::HeadlessWindow window ({ 0, 0, 148, 36 });
    TextButton button ("Convert");
    button.setLookAndFeel (&plainLookAndFeel);
    window.addAndMakeVisible (button);
    button.setBounds (0, 0, 148, 36);
    auto clicks = 0;
    button.onClick = [&clicks] { ++clicks; };

    const auto image = renderComponent (button);
    // The middle of the 148 by 36 button; the window has the same size, so the point needs no
    // conversion.
    window.click ({ 74, 18 });

    for (auto y = 0; y < image.getHeight(); ++y)
        for (auto x = 0; x < image.getWidth(); ++x)
            ASSERT_EQ (argbAt (image, x, y), 0u) << x << ", " << y;

    // One press and release must give exactly one click, although nothing was painted.
    EXPECT_EQ (clicks, 1);
    button.setLookAndFeel (nullptr);
}

std::unique_ptr<juce::Drawable> squareIcon (juce::Colour colour)
{
    auto icon = std::make_unique<juce::DrawableRectangle>();
    // Only the proportions matter to the text button tests, since the button scales the 10 by 10
    // square to its own icon size.
    icon->setRectangle (juce::Parallelogram<float> (juce::Rectangle<float> (0.0f, 0.0f, 10.0f, 10.0f)));
    icon->setFill (colour);
    return icon;
}

// Hovering must recolour the icon along with the text, and leaving must turn it back, so the same
// button is drawn in both states.
TEST_F (TextButtonDrawing, IconTakesTheTextColourAtTheRightHandEnd)
{
    auto button = std::make_unique<TextButton> ("Go", squareIcon (juce::Colours::black));
    button->setBounds (0, 0, 148, 36);
    button->setColour (juce::TextButton::buttonColourId, juce::Colour (yellow));
    button->setColour (TextButton::hoverTextColourId, juce::Colours::white);
    button->setState (juce::Button::buttonOver);

    const auto image = renderComponent (*button);

    // Insets: 15 across (0.1 x 148), 4 down (0.1 x 36); the icon ends at 148 - 15 = 133
    // and is 0.75 x 23.4 = 17.55 wide, centred between the vertical insets.
    EXPECT_EQ (argbAt (image, 124, 18), white);
    // The icon spans columns 115.45 to 133, which makes 132 its last one; 134 is already fill.
    EXPECT_EQ (argbAt (image, 132, 18), white);
    EXPECT_EQ (argbAt (image, 134, 18), yellow);
    // Centred on y = 18 and 17.55 high, the icon starts near 9.2, so row 8 lies just above it.
    EXPECT_EQ (argbAt (image, 124, 8), yellow);
    EXPECT_EQ (button->getImageColour().getARGB(), white);
    // The default stays black while the current image colour follows the drawn state.
    EXPECT_EQ (button->getDefaultImageColour().getARGB(), black);

    button->setState (juce::Button::buttonNormal);
    const auto normal = renderComponent (*button);
    EXPECT_EQ (argbAt (normal, 124, 18), black);
    EXPECT_EQ (button->getImageColour().getARGB(), black);
}

TEST_F (TextButtonDrawing, IconButtonWhoseTextCannotFitStillDraws)
{
    // 200 repeats of 14 characters make 2800, far more than a 40-pixel button holds even before
    // the icon takes its share.
    TextButton button (juce::String::repeatedString ("much too long ", 200), squareIcon (juce::Colours::black));
    button.setBounds (0, 0, 40, 20);

    const auto image = renderComponent (button);

    // Row 1 lies above the 2-pixel inset (0.1 x 20), so the plain white fill should show there.
    EXPECT_EQ (argbAt (image, 20, 1), 0xffffffffu);
}

//==============================================================================
std::unique_ptr<juce::Drawable> taggedImage (const char* tag)
{
    // The tag is kept as the component ID, which juce::Drawable carries into its copies, so an
    // image can be recognised even where its address differs.
    auto image = std::make_unique<juce::DrawableRectangle>();
    image->setComponentID (tag);
    return image;
}

juce::String tagOf (const juce::Drawable* image)
{
    // A missing image reads as "none", so a failed check prints a word instead of dereferencing
    // null.
    return image != nullptr ? image->getComponentID() : "none";
}

TEST (DrawableButtonImages, MissingDownAndOverOnImagesFallBackToTheDisabledImage)
{
    DrawableButton button ("icon", juce::DrawableButton::ImageFitted);
    button.disabledImage.drawable = taggedImage ("disabled");
    button.normalOnImage.drawable = taggedImage ("normalOn");
    button.overImage.drawable = taggedImage ("over");
    button.normalImage.drawable = taggedImage ("normal");
    // Hands the filled slots to the button, hence the second call below once more slots are
    // filled.
    button.setImagesFromDrawables();

    EXPECT_EQ (tagOf (button.getNormalImage()), "normal");
    EXPECT_EQ (tagOf (button.getOverImage()), "over");
    // juce::DrawableButton on its own would fall back to the over image; the disabled image shows
    // that the empty slot was filled in beforehand.
    EXPECT_EQ (tagOf (button.getDownImage()), "disabled");

    button.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (tagOf (button.getNormalImage()), "normalOn");
    // The same holds for the toggled state: juce alone would pick normalOn here.
    EXPECT_EQ (tagOf (button.getOverImage()), "disabled");

    button.downImage.drawable = taggedImage ("down");
    button.overOnImage.drawable = taggedImage ("overOn");
    button.setImagesFromDrawables();
    EXPECT_EQ (tagOf (button.getOverImage()), "overOn");
    button.setToggleState (false, juce::dontSendNotification);
    EXPECT_EQ (tagOf (button.getDownImage()), "down");
}

TEST (DrawableButtonImages, RecolouringReplacesTheRecordedColourAndSkipsEmptySlots)
{
    DrawableButton button ("icon", juce::DrawableButton::ImageFitted);
    // The icon is black to match the colour an untouched slot records, as the last check shows;
    // replacing the recorded colour needs the two to agree.
    button.normalImage.drawable = squareIcon (juce::Colours::black);

    button.normalImage.recolour (juce::Colours::white);
    // An empty slot has nothing to repaint, but it still records the new colour.
    button.overImage.recolour (juce::Colours::red);

    auto* shape = dynamic_cast<juce::DrawableShape*> (button.normalImage.drawable.get());
    // Stops here on null, because the next check dereferences the shape.
    ASSERT_NE (shape, nullptr);
    EXPECT_EQ (shape->getFill().colour.getARGB(), white);
    EXPECT_EQ (button.normalImage.colour.getARGB(), white);
    EXPECT_EQ (button.overImage.drawable, nullptr);
    EXPECT_EQ (button.overImage.colour, juce::Colours::red);
    EXPECT_EQ (button.disabledImage.colour, juce::Colours::black);
}

} // namespace
} // namespace quorrin::gui
