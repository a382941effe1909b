/*
 * Checks the house look and feel at three levels: colour lookups, drawing methods called directly
 * on a transparent image, and whole components rendered through their own paint code. Since the
 * images start out empty, a pixel of 0 means nothing was painted there, which lets the tests check
 * the gaps as well as the shapes. Fixtures with real text install the house fonts first, while
 * font tests that read only names and heights do without them. Components given a local look and
 * feel let go of it before the test ends.
 */
#include "GuiTestSupport.h"

#include <toolkit/gui/Quorrin_GlobalLookAndFeel.h>

namespace quorrin::gui
{
namespace
{

using test::argbAt;
using Rect = juce::Rectangle<int>;

juce::Image blankImage (int width, int height)
{
    // The last argument clears the image to transparent black; without it the starting pixels
    // would be undefined.
    return { juce::Image::ARGB, width, height, true };
}

// Compares the whole table by identifier, so a changed house colour shows up under its name. Other
// tests rely on these values as pixel colours.
TEST (GlobalLookAndFeelColours, TableHoldsTheHouseColours)
{
    const std::vector<std::tuple<const char*, int, juce::uint32>> table {
        { "window background", juce::ResizableWindow::backgroundColourId, 0xff1a1a1a },
        { "alert background", AlertComponentBase::ColourIds::backgroundColourId, 0xff1a1a1a },
        { "alert outline", AlertComponentBase::ColourIds::outlineColourId, 0xff474747 },
        { "alert text", AlertComponentBase::ColourIds::textColourId, 0xffffffff },
        { "combo outline", juce::ComboBox::outlineColourId, 0xff808080 },
        { "combo arrow", juce::ComboBox::arrowColourId, 0xff808080 },
        { "list outline", juce::ListBox::outlineColourId, 0xff808080 },
        { "list background", juce::ListBox::backgroundColourId, 0xff1a1a1a },
        { "menu background", juce::PopupMenu::backgroundColourId, 0xff1a1a1a },
        { "menu highlight", juce::PopupMenu::highlightedBackgroundColourId, 0xff1a1a1a },
        { "menu text", juce::PopupMenu::textColourId, 0xffffffff },
        { "menu highlighted text", juce::PopupMenu::highlightedTextColourId, 0xffffffff },
        { "menu header", juce::PopupMenu::headerTextColourId, 0xffffffff },
        { "button", juce::TextButton::buttonColourId, 0xffffffff },
        { "button on", juce::TextButton::buttonOnColourId, 0xffffffff },
        { "button outline", TextButton::outlineColourId, 0x00000000 },
        { "button disabled", TextButton::disabledColourId, 0xff333333 },
        { "button disabled text", TextButton::disabledTextColourId, 0xff808080 },
        { "button text on", juce::TextButton::textColourOnId, 0xff000000 },
        { "button text off", juce::TextButton::textColourOffId, 0xff000000 },
        { "scroll thumb", juce::ScrollBar::thumbColourId, 0xffffb047 },
        { "progress background", juce::ProgressBar::backgroundColourId, 0xff1a1a1a },
        { "progress foreground", juce::ProgressBar::foregroundColourId, 0xffffb047 },
        { "editor background", juce::TextEditor::backgroundColourId, 0xff1a1a1a },
        { "editor outline", juce::TextEditor::outlineColourId, 0xff474747 },
        { "editor text", juce::TextEditor::textColourId, 0xffffffff },
        { "editor highlight", juce::TextEditor::highlightColourId, 0xff474747 },
        { "caret", juce::CaretComponent::caretColourId, 0xffcccccc },
    };
    GlobalLookAndFeel lookAndFeel;

    for (const auto& [name, colourId, argb] : table)
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (lookAndFeel.findColour (colourId).getARGB(), argb);
    }

    // The hover colours must stay unset, since a text button underlines its text only when it
    // finds none of them. findColour() would not do here, as it expects a colour that has been
    // registered.
    for (int hoverId : std::initializer_list<int> { TextButton::hoverButtonColourId, TextButton::hoverOutlineColourId,
                                                    TextButton::hoverTextColourId })
        EXPECT_FALSE (lookAndFeel.isColourSpecified (hoverId));

    using Scheme = juce::LookAndFeel_V4::ColourScheme;
    EXPECT_EQ (lookAndFeel.getCurrentColourScheme().getUIColour (Scheme::widgetBackground).getARGB(), 0xff2b2929u);
    // The window border takes the same value as the scheme's widget background.
    EXPECT_EQ (lookAndFeel.getWindowBorderColour().getARGB(), 0xff2b2929u);
}

//==============================================================================
class AlertPanelDrawing : public ::testing::Test
{
protected:
    // Renders the alert once for each test; the test bodies only read the image.
    AlertPanelDrawing()
    {
        // The scale goes first because setSize() calls resized() at once, and a scale set later
        // would miss that layout pass. The pixel positions in the tests hold for this scale and
        // size.
        alert.getLayout().layoutSettings.scale = 0.32f;
        alert.setSize (416, 250);
        alert.setLookAndFeel (&fonts.getLookAndFeel());
        image = test::renderComponent (alert);
    }

    // Runs before the members are destroyed, so the alert lets go of the look and feel while it
    // still exists.
    ~AlertPanelDrawing() override { alert.setLookAndFeel (nullptr); }

    // Declared ahead of the alert, so the fonts are in place before it is built and stay until it
    // is gone.
    test::ScopedHouseFonts fonts;
    AlertWithButtons alert { "Rename Patch", "Enter a new name", { { "Confirm", 0 }, { "Cancel", 3 } }, nullptr };
    juce::Image image;

    // The alert background and outline from the colour table, repeated here for comparison with
    // pixels.
    static constexpr juce::uint32 panel = 0xff1a1a1a;
    static constexpr juce::uint32 outline = 0xff474747;
};

// Samples both sides of each line, so a line that is too thick, too thin or shifted by one pixel
// fails.
TEST_F (AlertPanelDrawing, FillsThePanelWithABorderAndTwoSeparators)
{
    // The border is 2 pixels inside the bounds.
    EXPECT_EQ (argbAt (image, 0, 100), outline);
    EXPECT_EQ (argbAt (image, 1, 100), outline);
    EXPECT_EQ (argbAt (image, 2, 100), panel);
    // Columns 414 and 415 form the right border and rows 248 and 249 the bottom one; the outermost
    // of each is sampled.
    EXPECT_EQ (argbAt (image, 415, 100), outline);
    EXPECT_EQ (argbAt (image, 200, 249), outline);

    // The header separator is centred on the header's last row (48), the button
    // separator on the button area's first row (201), both 2 pixels thick.
    EXPECT_EQ (argbAt (image, 410, 46), panel);
    // A 2-pixel line centred on y = 48 covers rows 47 and 48. Column 410 lies right of the title
    // area, which ends at 12 + 392 = 404, so no text gets in the way.
    EXPECT_EQ (argbAt (image, 410, 47), outline);
    EXPECT_EQ (argbAt (image, 410, 48), outline);
    EXPECT_EQ (argbAt (image, 410, 49), panel);
    EXPECT_EQ (argbAt (image, 5, 199), panel);
    // Centred on y = 201, this line covers rows 200 and 201.
    EXPECT_EQ (argbAt (image, 5, 200), outline);
    EXPECT_EQ (argbAt (image, 5, 201), outline);
    EXPECT_EQ (argbAt (image, 5, 202), panel);
}

TEST_F (AlertPanelDrawing, DrawsTitleAndMessageInWhiteInTheirAreas)
{
    const auto white = juce::Colours::white;
    const auto title = test::measureTextInk (image, { 12, 12, 392, 25 }, juce::Colour (panel), white);
    // The content area runs from row 49, just below the header separator, to row 199, just above
    // the button separator (49 + 151 = 200).
    const auto message = test::measureTextInk (image, { 32, 49, 352, 151 }, juce::Colour (panel), white);

    // Zero foreign pixels also shows that neither separator nor border reaches into the text
    // areas.
    EXPECT_EQ (title.foreignPixels, 0);
    EXPECT_GT (title.maxCoverage, 0.6f);
    EXPECT_EQ (message.foreignPixels, 0);
    EXPECT_GT (message.maxCoverage, 0.6f);

    // The title is left-aligned in its area, the message centred in the content area.
    EXPECT_EQ (test::measureTextInk (image, { 12, 12, 6, 25 }, juce::Colour (panel), white).inkedPixels > 0, true);
    // The message is short, so when centred it leaves the first 40 columns of its area empty.
    EXPECT_EQ (test::measureTextInk (image, { 32, 49, 40, 151 }, juce::Colour (panel), white).inkedPixels, 0);
    // The strip between border and title, columns 3 to 10, must stay clear; it starts at 3 to keep
    // off the 2-pixel border.
    EXPECT_EQ (test::measureTextInk (image, { 3, 3, 8, 44 }, juce::Colour (panel), white).inkedPixels, 0);
}

//==============================================================================
TEST (GlobalLookAndFeelWidgets, TextEditorIsFilledAndOutlinedTwoPixels)
{
    GlobalLookAndFeel lookAndFeel;
    juce::TextEditor editor;
    editor.setLookAndFeel (&lookAndFeel);
    editor.setSize (100, 30);

    const auto image = test::renderComponent (editor);

    EXPECT_EQ (argbAt (image, 0, 15), 0xff474747u);
    EXPECT_EQ (argbAt (image, 1, 15), 0xff474747u);
    EXPECT_EQ (argbAt (image, 2, 15), 0xff1a1a1au);
    EXPECT_EQ (argbAt (image, 50, 1), 0xff474747u);
    EXPECT_EQ (argbAt (image, 50, 28), 0xff474747u);
    // The right outline takes columns 98 and 99 of 100, which leaves 97 as the last filled one.
    EXPECT_EQ (argbAt (image, 97, 15), 0xff1a1a1au);
    editor.setLookAndFeel (nullptr);
}

// Compares the whole image, so the track around the thumb is proved to stay unpainted.
TEST (GlobalLookAndFeelWidgets, ScrollBarFillsOnlyTheThumbLessOnePixel)
{
    GlobalLookAndFeel lookAndFeel;
    juce::ScrollBar bar (true);
    bar.setLookAndFeel (&lookAndFeel);

    // Under the mouse each channel moves a fifth of the way to 255, truncated: 47 (71) gives 255 -
    // 0.8 x 184 = 107.8, which is 6B, and B0 (176) gives 191.8, which is BF.
    for (const auto& [underMouse, thumb] : { std::pair (false, 0xffffb047u), std::pair (true, 0xffffbf6bu) })
    {
        SCOPED_TRACE (underMouse ? "under the mouse" : "normal");
        // A new image for each state, so the second thumb is not drawn over the first.
        auto image = blankImage (10, 100);
        {
            juce::Graphics g (image);
            lookAndFeel.drawScrollbar (g, bar, 0, 0, 10, 100, true, 30, 50, underMouse, false);
        }

        // The thumb passed in starts at 30 and is 50 long, so it fills (0, 30, 10, 50); one pixel
        // off each side leaves this.
        const Rect filled (1, 31, 8, 48);

        // ASSERT ends the test at the first wrong pixel; EXPECT could report up to 1000 of them.
        for (auto y = 0; y < 100; ++y)
            for (auto x = 0; x < 10; ++x)
                ASSERT_EQ (argbAt (image, x, y), filled.contains (x, y) ? thumb : 0u) << x << ", " << y;
    }

    bar.setLookAndFeel (nullptr);
}

//==============================================================================
class PopupMenuItemDrawing : public ::testing::Test
{
protected:
    // Draws one 120 by 20 row with neither highlight, submenu, shortcut, icon nor text colour of
    // its own, so the tests vary only the three flags.
    juce::Image drawItem (bool active, bool ticked, bool separator = false)
    {
        auto image = blankImage (120, 20);
        juce::Graphics g (image);
        fonts.getLookAndFeel().drawPopupMenuItem (g, { 0, 0, 120, 20 }, separator, active, false, ticked, false,
                                                  "Rename", {}, nullptr, nullptr);
        return image;
    }

    // The row text as the house style sets it: body font at trunc(0.7 x 20) = 14, white,
    // left of the text the 18-pixel icon square, right of it a 3-pixel gap.
    juce::Image drawExpectedText()
    {
        auto image = blankImage (120, 20);
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        g.setFont (GlobalStyleSheet::getBodyFont().withHeight (14.0f));
        // The row less 1 pixel all round ends at x = 119. The text starts at 1 + 18 = 19, and 119
        // - 19 - 3 leaves 97.
        g.drawFittedText ("Rename", { 19, 1, 97, 18 }, juce::Justification::centredLeft, 1);
        return image;
    }

    // Both the row and its reference drawing use these typefaces, which is what makes an exact
    // pixel comparison possible.
    test::ScopedHouseFonts fonts;
};

// Walks the bounds of the first image only, so both must have the same size; extra pixels in the
// second would go unnoticed.
bool samePixels (const juce::Image& a, const juce::Image& b)
{
    for (auto y = 0; y < a.getHeight(); ++y)
        for (auto x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

// Measures opacity by the strongest pixel; an image with nothing painted gives 0.
juce::uint8 maxAlpha (const juce::Image& image)
{
    juce::uint8 alpha = 0;

    for (auto y = 0; y < image.getHeight(); ++y)
        for (auto x = 0; x < image.getWidth(); ++x)
            alpha = juce::jmax (alpha, image.getPixelAt (x, y).getAlpha());

    return alpha;
}

TEST_F (PopupMenuItemDrawing, RowOfHeightTwentyUsesAFourteenPixelFont)
{
    // The row is active and unticked, so the text should be all there is to see; a stray mark or a
    // shift of one pixel breaks the match.
    EXPECT_TRUE (samePixels (drawItem (true, false), drawExpectedText()));
    EXPECT_FLOAT_EQ (fonts.getLookAndFeel().getPopupMenuFont().getHeight(), 14.0f);
}

TEST_F (PopupMenuItemDrawing, InactiveRowIsDrawnAtThirtyPercentOpacity)
{
    // The row is ticked because the solid dot has fully covered pixels, which thin text might not
    // have.
    EXPECT_GT (maxAlpha (drawItem (true, true)), 250);
    const auto inactive = maxAlpha (drawItem (false, true));
    EXPECT_GT (inactive, 60);
    // 0.3 x 255 = 76.5, so 77 is the highest alpha that rounding can give.
    EXPECT_LE (inactive, 77);
}

// Taking 7 off each side of the 18-pixel square leaves (8, 8, 4, 4), so the dot covers 8 to 11
// each way.
TEST_F (PopupMenuItemDrawing, TickedRowWithoutIconShowsAWhiteDot)
{
    const auto image = drawItem (true, true);

    // The icon square (1, 1, 18, 18) less roundToInt (18 / 2.5) = 7 on every side.
    EXPECT_EQ (argbAt (image, 9, 9), 0xffffffffu);
    EXPECT_EQ (argbAt (image, 10, 10), 0xffffffffu);
    // Columns 7 and 12 are the nearest ones outside the dot.
    EXPECT_EQ (argbAt (image, 7, 10), 0u);
    EXPECT_EQ (argbAt (image, 12, 10), 0u);
    // The same spot stays empty without the tick, so the dot comes from the tick and not from the
    // text.
    EXPECT_EQ (argbAt (drawItem (true, false), 10, 10), 0u);
}

TEST_F (PopupMenuItemDrawing, SeparatorIsADarkAndALightRow)
{
    const auto image = drawItem (true, false, true);

    // 20 / 2 - 1 = 9 rows dropped, 5 pixels kept clear at each side.
    EXPECT_EQ (argbAt (image, 60, 8), 0u);
    // Black at 0x33 of 0xFF is 20 percent opacity; the white row below it, at 0x66, is 40 percent.
    EXPECT_EQ (argbAt (image, 60, 9), 0x33000000u);
    EXPECT_EQ (argbAt (image, 60, 10), 0x66ffffffu);
    EXPECT_EQ (argbAt (image, 60, 11), 0u);
    // With 5 pixels clear at each side the lines run from column 5 to 114, so 4 and 115 must be
    // empty.
    EXPECT_EQ (argbAt (image, 5, 9), 0x33000000u);
    EXPECT_EQ (argbAt (image, 114, 10), 0x66ffffffu);
    EXPECT_EQ (argbAt (image, 4, 9), 0u);
    EXPECT_EQ (argbAt (image, 115, 10), 0u);
}

//==============================================================================
TEST (GlobalLookAndFeelFonts, LabelsTakeTheHeadlineFontOrTheirComboBoxFont)
{
    GlobalLookAndFeel lookAndFeel;
    juce::Label label;
    label.setSize (100, 40);
    juce::ComboBox box;
    box.setSize (200, 30);
    juce::Label boxLabel;
    // Declared after the box, the label is destroyed first and leaves a parent that still exists.
    box.addChildComponent (boxLabel);
    boxLabel.setSize (100, 40);

    const auto labelFont = lookAndFeel.getLabelFont (label);
    EXPECT_EQ (labelFont.getTypefaceName(), "Funnel Display");
    EXPECT_FLOAT_EQ (labelFont.getHeight(), 16.0f);

    const auto boxLabelFont = lookAndFeel.getLabelFont (boxLabel);
    EXPECT_EQ (boxLabelFont.getTypefaceName(), "Funnel Sans");
    // 30 matches the height of the box, not the label's 40.
    EXPECT_FLOAT_EQ (boxLabelFont.getHeight(), 30.0f);
}

TEST (GlobalLookAndFeelFonts, ComboBoxTextIsInsetByItsProportions)
{
    GlobalLookAndFeel lookAndFeel;
    juce::ComboBox box;
    box.setSize (200, 30);
    juce::Label label;

    // Sets both the bounds and the font of the label passed in, so both are checked below.
    lookAndFeel.positionComboBoxText (box, label);

    // 0.015 x 200 = 3 across; 0.05 x 30 = 1.5 down, which rounds to even, 2.
    EXPECT_EQ (label.getBounds(), Rect (3, 2, 194, 26));
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 30.0f);
    EXPECT_EQ (label.getFont().getTypefaceName(), "Funnel Sans");
}

TEST (GlobalLookAndFeelWidgets, ProgressBarFrameAndFill)
{
    GlobalLookAndFeel lookAndFeel;
    // juce::ProgressBar keeps a reference to this value, so it is declared before the bar and
    // outlives it.
    auto progress = 0.5;
    juce::ProgressBar bar (progress);
    bar.setLookAndFeel (&lookAndFeel);
    auto image = blankImage (200, 20);
    {
        juce::Graphics g (image);
        // Progress is passed directly and the text is empty, so no lettering covers the sampled
        // pixels.
        lookAndFeel.drawProgressBar (g, bar, 200, 20, 0.5, {});
    }

    // Frame 1 pixel (0.05 x 20) inset by 1; the fill is 0.5 x 200 - 2 = 98 wide.
    EXPECT_EQ (argbAt (image, 0, 10), 0xff1a1a1au);
    EXPECT_EQ (argbAt (image, 1, 10), 0xffffb047u);
    // The fill starts at column 1 and is 98 wide, so 98 is its last column and 99 shows background
    // again.
    EXPECT_EQ (argbAt (image, 98, 10), 0xffffb047u);
    EXPECT_EQ (argbAt (image, 99, 10), 0xff1a1a1au);
    // Beyond the fill only the frame is left: row 1 carries its top line and row 2 is background.
    // It has the foreground colour, so the two are told apart here and not inside the fill.
    EXPECT_EQ (argbAt (image, 150, 1), 0xffffb047u);
    EXPECT_EQ (argbAt (image, 150, 2), 0xff1a1a1au);
    // The frame's right line is column 198; the 1-pixel inset leaves 199 as background.
    EXPECT_EQ (argbAt (image, 198, 10), 0xffffb047u);
    EXPECT_EQ (argbAt (image, 199, 10), 0xff1a1a1au);
    bar.setLookAndFeel (nullptr);
}

TEST (GlobalLookAndFeelWidgets, WindowBorderFillsTheClipArea)
{
    GlobalLookAndFeel lookAndFeel;
    juce::ResizableWindow window ("window", false);
    auto image = blankImage (50, 50);
    {
        juce::Graphics g (image);
        // Limits drawing to columns and rows 5 to 14, which stands in for the part of a window
        // being repainted.
        g.reduceClipRegion (5, 5, 10, 10);
        lookAndFeel.drawResizableWindowBorder (g, 50, 50, juce::BorderSize<int> (4), window);
    }

    EXPECT_EQ (argbAt (image, 5, 5), 0xff2b2929u);
    // This point lies well inside the 4-pixel border passed in, so its colour shows that the whole
    // clip area is filled and not just a frame.
    EXPECT_EQ (argbAt (image, 14, 14), 0xff2b2929u);
    EXPECT_EQ (argbAt (image, 15, 15), 0u);
}

TEST (GlobalLookAndFeelWidgets, FrameworkButtonBackgroundIsAPillAndPressedWins)
{
    GlobalLookAndFeel lookAndFeel;
    juce::TextButton button ("plain");
    button.setSize (100, 20);
    const auto base = juce::Colour (0xff3c78b4);

    // Returns the fill in the middle and the pixel near the top left corner for one pair of flags.
    const auto fillAt = [&] (bool highlighted, bool down)
    {
        auto image = blankImage (100, 20);
        juce::Graphics g (image);
        lookAndFeel.drawButtonBackground (g, button, base, highlighted, down);
        return std::pair (image.getPixelAt (50, 10), image.getPixelAt (1, 1));
    };

    EXPECT_EQ (fillAt (false, false).first, base);
    // withBrightness() sets the brightness instead of scaling it. The base has 180 / 255, about
    // 0.71, so hovering (0.9) and pressing (0.8) both make it lighter.
    EXPECT_EQ (fillAt (true, false).first, base.withBrightness (0.9f));
    EXPECT_EQ (fillAt (false, true).first, base.withBrightness (0.8f));
    // With both flags set the result equals the pressed one, so pressed has to be tested ahead of
    // highlighted.
    EXPECT_EQ (fillAt (true, true).first, base.withBrightness (0.8f));
    // The ends of a 20-pixel pill have radius 10; this pixel lies about 12 from the centre at (10,
    // 10) and stays empty.
    EXPECT_EQ (fillAt (false, false).second.getARGB(), 0u);
}

} // namespace
} // namespace quorrin::gui
