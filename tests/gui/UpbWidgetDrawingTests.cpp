/*
 * Draws list rows, labels, text fields, toggles, sliders, menus and scroll bars through the UPB
 * look-and-feel and checks the resulting pixels. Shapes are tested by sampling pixels on both
 * sides of an edge, or by the bounding box of the ink. Texts are tested by drawing a widget with
 * and without its text and painting the expected text over the blank version. The fixture gives
 * each test new fonts and a look-and-feel whose colour table is written. Widgets that are handed
 * that look-and-feel are detached before the test ends.
 */
#include "UpbTestSupport.h"

#include <toolkit/gui/Quorrin_GlobalStyleSheet.h>

namespace quorrin::upb
{
namespace
{

using gui::test::argbAt;
using test::drawInto;
using test::inkBounds;
using test::isInkOf;
using test::nearColour;
using test::samePixels;
using Rect = juce::Rectangle<int>;

constexpr juce::uint32 accent = 0xffffb047;
constexpr juce::uint32 white = 0xffffffff;
constexpr juce::uint32 black = 0xff000000;
constexpr juce::uint32 background = 0xff333333;
constexpr juce::uint32 darkBackground = 0xff1a1a1a;
constexpr juce::uint32 light = 0xff666666;
constexpr juce::uint32 lightest = 0xff808080;
constexpr juce::uint32 clear = 0;

// Gives the expected font independently of the look-and-feel under test, so that a wrong family or
// height in its drawing code shows up as different pixels.
juce::Font body (float height)
{
    return gui::GlobalStyleSheet::getBodyFont().withHeight (height);
}

juce::Font headline (float height)
{
    return gui::GlobalStyleSheet::getHeadlineFont().withHeight (height);
}

class UpbWidgetDrawing : public ::testing::Test
{
protected:
    // Declared first, so the fonts are set up before the look-and-feel is built and released after
    // it is gone.
    gui::test::ScopedHouseFonts fonts;
    test::InitialisedLookAndFeel lookAndFeel;
};

//==============================================================================
struct RowFillCase
{
    const char* name;
    // Selects the drawing function: drawProgChangeListboxRow() if true, otherwise
    // drawListboxRow().
    bool programmeChange;
    int row;
    bool selected;
    juce::uint32 fill;
};

TEST_F (UpbWidgetDrawing, ListRowsAlternateAndBrightenWhenSelected)
{
    // The selected fills follow from brighter(), which divides the distance to 255 by one plus the
    // amount. For 0x33 = 51 and 0.5 that is 255 - 204 / 1.5 = 119 = 0x77; with 0.75 it is 255 -
    // 204 / 1.75 = 138 = 0x8a.
    const std::vector<RowFillCase> cases {
        { "even row", false, 0, false, background },
        { "odd row", false, 1, false, darkBackground },
        { "next even row", false, 2, false, background },
        { "selected even row, brighter by 0.5", false, 0, true, 0xff777777 },
        { "selected odd row, brighter by 0.5", false, 1, true, 0xff666666 },
        { "programme-change even row", true, 0, false, background },
        { "programme-change odd row", true, 1, false, darkBackground },
        { "selected programme-change even row, brighter by 0.75", true, 0, true, 0xff8a8a8a },
        { "selected programme-change odd row, brighter by 0.75", true, 1, true, 0xff7c7c7c },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto image =
            drawInto (300, 42,
                      [&] (juce::Graphics& g)
                      {
                          // The texts are left empty, so the fill is the only thing that may
                          // appear and one colour can be expected for the whole row.
                          if (c.programmeChange)
                              lookAndFeel.drawProgChangeListboxRow (c.row, g, 300, 42, {}, {}, c.selected);
                          else
                              lookAndFeel.drawListboxRow (c.row, g, 300, 42, {}, c.selected, false);
                      });

        // Checks the full area, so a stray border or separator line would be found. ASSERT ends
        // the test at the first wrong pixel instead of reporting up to 12600 of them.
        for (auto y = 0; y < 42; ++y)
            for (auto x = 0; x < 300; ++x)
                ASSERT_EQ (argbAt (image, x, y), c.fill) << x << ", " << y;
    }
}

TEST_F (UpbWidgetDrawing, MarkedRowShowsAnAccentDotInTheIndentStrip)
{
    // Row 300 by 42: the strip is 27 wide and 44 high, the dot 15 across at (5, 13).
    for (const auto marked : { true, false })
    {
        SCOPED_TRACE (marked ? "marked" : "not marked");
        const auto image = drawInto (
            300, 42, [&] (juce::Graphics& g) { lookAndFeel.drawListboxRow (0, g, 300, 42, {}, false, marked); });

        // The dot covers x 5 to 19 and y 13 to 27. Three samples lie inside it, the other four
        // just outside on its left, right, top and bottom, which pins down both place and size.
        EXPECT_EQ (argbAt (image, 12, 20), marked ? accent : background);
        EXPECT_EQ (argbAt (image, 7, 20), marked ? accent : background);
        EXPECT_EQ (argbAt (image, 12, 15), marked ? accent : background);
        EXPECT_EQ (argbAt (image, 3, 20), background);
        EXPECT_EQ (argbAt (image, 21, 20), background);
        EXPECT_EQ (argbAt (image, 12, 11), background);
        EXPECT_EQ (argbAt (image, 12, 29), background);
    }
}

struct EmptySlotCase
{
    const char* text;
    bool selected;
    juce::uint32 fill, nameColour;
};

TEST_F (UpbWidgetDrawing, EmptyProgrammeChangeSlotsAreDarkened)
{
    // Only the exact text "Empty" marks a slot as unused; "empty" in lower case is an ordinary
    // name and stays white. The darkened name is 0xb6 on a normal row and 0x82 on a selected one,
    // so it changes with the selection too.
    const std::vector<EmptySlotCase> cases {
        { "Empty", false, background, 0xffb6b6b6 }, { "Empty", true, 0xff8a8a8a, 0xff828282 },
        { "Strings", false, background, white },    { "Strings", true, 0xff8a8a8a, white },
        { "empty", false, background, white },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.text) + (c.selected ? ", selected" : ""));
        const auto image = drawInto (300, 42,
                                     [&] (juce::Graphics& g) {
                                         lookAndFeel.drawProgChangeListboxRow (0, g, 300, 42, c.text, "12", c.selected);
                                     });

        // Looks at a part of the name column and a part of the number column separately, because
        // only the name is darkened and the number stays white.
        EXPECT_TRUE (isInkOf (image, { 27, 0, 150, 42 }, juce::Colour (c.fill), juce::Colour (c.nameColour)));
        EXPECT_TRUE (isInkOf (image, { 220, 0, 60, 42 }, juce::Colour (c.fill), juce::Colours::white));
    }
}

TEST_F (UpbWidgetDrawing, ProgrammeChangeHighlightGrowsTheAreaByOne)
{
    for (const auto highlighted : { true, false })
    {
        SCOPED_TRACE (highlighted ? "highlighted" : "not highlighted");
        const auto image =
            drawInto (80, 40,
                      [&] (juce::Graphics& g) {
                          lookAndFeel.drawProgChangeListboxComponent (g, highlighted, { 10, 10, 50, 20 });
                      });

        // Growing (10, 10, 50, 20) by 1 on each side gives (9, 9, 52, 22). Without the highlight
        // there must be no ink at all, which inkBounds() reports as an empty rectangle.
        EXPECT_EQ (inkBounds (image, image.getBounds()), highlighted ? Rect (9, 9, 52, 22) : Rect());

        if (highlighted)
        {
            // These are the first and the last pixel of the grown area, 9 + 52 - 1 = 60 and 9 + 22
            // - 1 = 30. At an alpha of 0x40 one stored colour step is worth about 4, so an exact
            // comparison would fail on rounding.
            EXPECT_TRUE (nearColour (image.getPixelAt (9, 9), juce::Colour (0x40ffb047)));
            EXPECT_TRUE (nearColour (image.getPixelAt (60, 30), juce::Colour (0x40ffb047)));
        }
    }
}

struct PatchRowCase
{
    const char* name;
    int row;
    bool selected;
    juce::uint32 pill;
};

// Row 200 by 40: the pill is (4, 2, 191, 37), the strip (196, -1, 5, 42).
TEST_F (UpbWidgetDrawing, PatchRowIsAPillWithAStripAtItsRight)
{
    // Selection replaces the alternating fill: the selected row is an odd one and still turns
    // white.
    const std::vector<PatchRowCase> cases {
        { "even row", 0, false, background },
        { "odd row", 1, false, darkBackground },
        { "selected row", 1, true, white },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto image = drawInto (200, 40,
                                     [&] (juce::Graphics& g)
                                     { lookAndFeel.drawPatchListboxRow (c.row, g, 200, 40, 180, {}, c.selected); });

        // The pill covers x 4 to 194 and y 2 to 38, so these points lie on its first and last rows
        // and one column inside its left and right ends.
        for (const auto& p : { juce::Point<int> (100, 20), { 100, 2 }, { 100, 38 }, { 5, 20 }, { 193, 20 } })
            EXPECT_EQ (argbAt (image, p.x, p.y), c.pill) << p.toString();

        // Column 195 is the one-pixel gap between the pill and the strip; the other points lie
        // just outside the pill.
        for (const auto& p : { juce::Point<int> (100, 1), { 100, 39 }, { 3, 20 }, { 195, 20 }, { 195, 0 } })
            EXPECT_EQ (argbAt (image, p.x, p.y), clear) << p.toString();

        // The strip keeps its dark colour in all three cases, selected or not. It starts above the
        // row and runs past its right edge, so it fills the image's last four columns from top to
        // bottom.
        for (const auto& p : { juce::Point<int> (196, 0), { 199, 0 }, { 196, 39 }, { 199, 20 } })
            EXPECT_EQ (argbAt (image, p.x, p.y), darkBackground) << p.toString();
    }
}

struct DirectoryCase
{
    const char* name;
    juce::String path;
    // Empty if no path text may be drawn. The frame is expected even then.
    std::optional<juce::uint32> pathColour;
};

// Row 400 by 42: the name column is (-1, -1, 80, 44), the folder frame (99, 7, 200, 28).
TEST_F (UpbWidgetDrawing, DirectoryRowShowsAMissingFolderInRed)
{
    const auto temp = juce::File::getSpecialLocation (juce::File::tempDirectory);
    // Only picks a name that is not in use and creates nothing, so the folder is really missing
    // while the row is drawn.
    const auto missing = temp.getNonexistentChildFile ("upb-missing-folder", {}, false);
    // The drawing looks at the disk, so both assumptions are confirmed before any colour is
    // judged.
    ASSERT_TRUE (temp.isDirectory());
    ASSERT_FALSE (missing.exists());

    const std::vector<DirectoryCase> cases {
        { "existing folder", temp.getFullPathName(), 0xffcccccc },
        { "missing folder", missing.getFullPathName(), 0xffff0000 },
        { "no folder", {}, std::nullopt },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto image = drawInto (400, 42,
                                     [&] (juce::Graphics& g)
                                     { lookAndFeel.drawDirectoryMenuListboxRow (g, 400, 42, "Presets", c.path); });

        // The frame covers x 99 to 298 and y 7 to 34 and is 2 pixels thick, so columns 99, 100,
        // 297 and 298 and rows 7, 8, 33 and 34 must have its colour.
        for (const auto& p : { juce::Point<int> (99, 20),
                               { 100, 20 },
                               { 297, 20 },
                               { 298, 20 },
                               { 200, 7 },
                               { 200, 8 },
                               { 200, 33 },
                               { 200, 34 } })
            EXPECT_EQ (argbAt (image, p.x, p.y), light) << p.toString();

        // The direct neighbours of the frame, outside and inside, which fixes its thickness at
        // exactly 2.
        for (const auto& p : { juce::Point<int> (98, 20), { 101, 20 }, { 299, 20 }, { 200, 6 }, { 200, 35 } })
            EXPECT_EQ (argbAt (image, p.x, p.y), clear) << p.toString();

        // The name is right-aligned in its column, which ends at x 79.
        EXPECT_TRUE (isInkOf (image, { 0, 0, 79, 42 }, {}, juce::Colours::white));
        // Ink has to reach close to the end of the column. Left-aligned or centred text with room
        // to spare would stop earlier.
        EXPECT_GE (inkBounds (image, { 0, 0, 79, 42 }).getRight(), 75);

        // Lies inside the frame with a column to spare at either side, so the frame's own colour
        // cannot mix with that of the path.
        const Rect pathArea (102, 9, 194, 24);

        if (c.pathColour.has_value())
            EXPECT_TRUE (isInkOf (image, pathArea, {}, juce::Colour (*c.pathColour)));
        else
            EXPECT_TRUE (inkBounds (image, pathArea).isEmpty());
    }
}

//==============================================================================
struct ExpectedText
{
    Rect area;
    juce::Justification justification;
    juce::Font font;
    juce::Colour colour;
    int fittedLines; // 0 for a single line drawn with drawText
    // Passed on only for text drawn with drawText(); the fitted form does not use it.
    bool ellipsis = false;
    // Passed on only for fitted text. Zero lets juce use its default limit for squeezing, and 1
    // forbids squeezing.
    float minimumHorizontalScale = 0.0f;
};

struct TextPlacementCase
{
    const char* name;
    int width, height;
    juce::String text;
    // Called twice, once with an empty string and once with the text of the case, so it must set
    // up its widget anew on each call.
    std::function<void (juce::Graphics&, const juce::String&)> draw;
    ExpectedText expected;
};

void drawExpectedText (juce::Graphics& g, const juce::String& text, const ExpectedText& e)
{
    g.setFont (e.font);
    g.setColour (e.colour);

    // The two juce calls lay text out differently, so the expected text has to go through the same
    // kind of call as the real one to match pixel for pixel.
    if (e.fittedLines > 0)
        g.drawFittedText (text, e.area, e.justification, e.fittedLines, e.minimumHorizontalScale);
    else
        g.drawText (text, e.area, e.justification, e.ellipsis);
}

// Each case draws once without its text and once with it; the text must come out exactly
// as the expected font, colour, rectangle and justification put it over the first drawing.
TEST_F (UpbWidgetDrawing, TextsSitInTheirRectanglesInTheirFonts)
{
    auto& lf = lookAndFeel;
    const auto temp = juce::File::getSpecialLocation (juce::File::tempDirectory);
    const auto missingPath = temp.getNonexistentChildFile ("upb-missing-folder", {}, false).getFullPathName();
    // The name gives way to the number: its width is what remains of 273 after 1.2 times the width
    // of the number. If "12" took 30 pixels, the name would get 273 - 36 = 237.
    const auto numberRoom = std::ceil (body (30.0f).getStringWidthFloat ("12"));
    const auto left = juce::Justification::left;

    juce::Component disabledParent;
    juce::Label label, disabledLabel, infoLabel, underlinedLabel;
    label.setSize (200, 40);
    disabledLabel.setSize (200, 40);
    infoLabel.setSize (200, 60);
    underlinedLabel.setSize (200, 40);
    disabledParent.addChildComponent (disabledLabel);
    // Disabling the parent is enough, since a juce component counts as enabled only if its parents
    // are enabled too. The label's own flag is untouched.
    disabledParent.setEnabled (false);

    juce::ToggleButton toggle;
    toggle.setSize (200, 60);
    juce::TextButton button;
    button.setSize (400, 100);

    juce::TextEditor emptyEditor, filledEditor;
    emptyEditor.setSize (300, 50);
    emptyEditor.setLookAndFeel (&lf);
    filledEditor.setSize (300, 50);
    // Three characters, which makes the counter read "3/20" with a limit of 20.
    filledEditor.setText ("abc", false);

    // Sets the text and returns the same label, so a case can prepare and draw it in one
    // expression. The blank pass puts an empty text in, which removes what an earlier draw left
    // there.
    const auto labelled = [] (juce::Label& l, const juce::String& text) -> juce::Label&
    {
        l.setText (text, juce::dontSendNotification);
        return l;
    };

    // The lambdas hold references to the widgets above and to the look-and-feel, so the table must
    // not outlive them. Row texts begin at 27, the 0.09 indent of a row 300 wide, and a
    // programme-change number ends at 273, the same distance from the right edge.
    const std::vector<TextPlacementCase> cases {
        { "plain row",
          300,
          42,
          "Bass",
          [&] (auto& g, auto& text) { lf.drawListboxRow (0, g, 300, 42, text, false, false); },
          { { 27, -2, 273, 42 }, left, body (30.0f), juce::Colours::white, 0, true } },
        { "programme-change name",
          300,
          42,
          "Strings",
          [&] (auto& g, auto& text) { lf.drawProgChangeListboxRow (0, g, 300, 42, text, "12", false); },
          { { 27, 0, juce::roundToInt (273.0f - 1.2f * numberRoom), 42 },
            left,
            body (30.0f),
            juce::Colours::white,
            1 } },
        { "programme-change number",
          300,
          42,
          "12",
          [&] (auto& g, auto& text) { lf.drawProgChangeListboxRow (0, g, 300, 42, "Pad", text, false); },
          { { 27, 0, 246, 42 }, juce::Justification::right, body (30.0f), juce::Colours::white, 0 } },
        { "patch row",
          200,
          40,
          "Brass",
          [&] (auto& g, auto& text) { lf.drawPatchListboxRow (0, g, 200, 40, 180, text, false); },
          { { 12, 0, 164, 40 }, left, body (30.0f), juce::Colours::white, 0, true } },
        { "selected patch row",
          200,
          40,
          "Brass",
          [&] (auto& g, auto& text) { lf.drawPatchListboxRow (0, g, 200, 40, 180, text, true); },
          { { 12, 0, 164, 40 }, left, body (30.0f), juce::Colours::black, 0, true } },
        { "patch component",
          300,
          42,
          "Lead",
          [&] (auto& g, auto& text) { lf.drawPatchListboxComponent (g, 300, 42, true, false, text, {}); },
          { { 27, 0, 213, 42 }, left, body (30.0f), juce::Colours::white, 1 } },
        { "dark patch component",
          300,
          42,
          "Lead",
          [&] (auto& g, auto& text) { lf.drawPatchListboxComponent (g, 300, 42, true, true, text, {}); },
          { { 27, 0, 213, 42 }, left, body (30.0f), juce::Colours::black, 1 } },
        { "directory name",
          400,
          42,
          "Presets",
          [&] (auto& g, auto& text) { lf.drawDirectoryMenuListboxRow (g, 400, 42, text, {}); },
          { { -1, -1, 80, 44 }, juce::Justification::centredRight, body (37.5f), juce::Colours::white, 0, true } },
        { "missing directory path",
          400,
          42,
          missingPath,
          [&] (auto& g, auto& text) { lf.drawDirectoryMenuListboxRow (g, 400, 42, "Presets", text); },
          { { 103, 9, 192, 24 }, juce::Justification::centredLeft, body (37.5f), juce::Colours::red, 1 } },
        { "existing directory path",
          400,
          42,
          temp.getFullPathName(),
          [&] (auto& g, auto& text) { lf.drawDirectoryMenuListboxRow (g, 400, 42, "Presets", text); },
          { { 103, 9, 192, 24 }, juce::Justification::centredLeft, body (37.5f), juce::Colour (0xffcccccc), 1 } },
        { "label, less its border",
          200,
          40,
          "Cutoff",
          [&] (auto& g, auto& text) { lf.drawLabel (g, labelled (label, text)); },
          { { 5, 1, 190, 38 }, juce::Justification::centredLeft, body (30.0f), juce::Colours::white, 1 } },
        { "disabled label, half transparent",
          200,
          40,
          "Cutoff",
          [&] (auto& g, auto& text) { lf.drawLabel (g, labelled (disabledLabel, text)); },
          { { 5, 1, 190, 38 },
            juce::Justification::centredLeft,
            body (30.0f),
            juce::Colours::white.withAlpha (0.5f),
            1 } },
        { "info label",
          200,
          60,
          "Info",
          [&] (auto& g, auto& text) { lf.drawInfoLabel (g, labelled (infoLabel, text)); },
          { { 10, 15, 170, 40 },
            juce::Justification::centredLeft,
            body (25.5f),
            juce::Colours::white,
            1,
            false,
            1.0f } },
        { "underlined label",
          200,
          40,
          "Title",
          [&] (auto& g, auto& text) { lf.drawUnderlinedLabel (g, labelled (underlinedLabel, text)); },
          { { 0, 0, 200, 38 }, juce::Justification::bottomLeft, body (28.5f), juce::Colours::white, 0, true } },
        { "popup row, font shrunk to the row",
          200,
          26,
          "Rename",
          [&] (auto& g, auto& text) {
              // The text starts after an icon square as wide as the inside of the row is high: 26
              // - 2 = 24, plus the 1-pixel margin, gives x 25.
              lf.drawPopupMenuItem (g, { 0, 0, 200, 26 }, false, true, false, false, false, text, {}, nullptr, nullptr);
          },
          { { 25, 1, 171, 24 }, juce::Justification::centredLeft, body (20.0f), juce::Colours::white, 1 } },
        { "tall popup row",
          200,
          60,
          "Rename",
          [&] (auto& g, auto& text) {
              // The same rule gives 58 + 1 = 59 here. The font stays at 30, so a tall row does not
              // enlarge it.
              lf.drawPopupMenuItem (g, { 0, 0, 200, 60 }, false, true, false, false, false, text, {}, nullptr, nullptr);
          },
          { { 59, 1, 137, 58 }, juce::Justification::centredLeft, body (30.0f), juce::Colours::white, 1 } },
        // Without its text a toggle draws the power symbol instead, so its blank drawing is skipped.
        { "toggle text",
          200,
          60,
          "On",
          [&] (auto& g, auto& text)
          {
              toggle.setButtonText (text);

              if (text.isNotEmpty())
                  lf.drawToggleButton (g, toggle, false, false);
          },
          { { 0, 0, 200, 60 }, juce::Justification::centred, headline (34.0f), juce::Colour (lightest), 2 } },
        { "button text",
          400,
          100,
          "OK",
          [&] (auto& g, auto& text)
          {
              button.setButtonText (text);
              // The text area is 95 of the 100 rows high, so the text is centred slightly above
              // the middle of the button.
              lf.drawButtonText (g, button, false, false);
          },
          { { 0, 0, 400, 95 }, juce::Justification::centred, headline (56.0f), juce::Colours::white, 2 } },
        { "text bar hint",
          300,
          50,
          "Name",
          [&] (auto& g, auto& text) {
              // The limit of 0 switches the character counter off, which leaves the hint as the
              // only text.
              lf.fillTextBarBackground (g, emptyEditor, { 0, 0, 300, 50 }, text, 0, {}, juce::Justification::left);
          },
          { { 9, 11, 282, 28 }, juce::Justification::topLeft, body (30.0f), juce::Colour (light), 0, true } },
        // Here the text to expect only switches the counter on: it is the editor's count and the limit.
        { "text bar counter",
          300,
          50,
          "3/20",
          [&] (auto& g, auto& text)
          {
              // Both passes hand over the hint "Name", but the editor has text and so hides it.
              // The counter is then the only difference between the two images.
              lf.fillTextBarBackground (g, filledEditor, { 0, 0, 300, 50 }, "Name", text.isEmpty() ? 0 : 20,
                                        { 200, 30, 90, 16 }, juce::Justification::centredRight);
          },
          { { 200, 30, 90, 16 }, juce::Justification::centredRight, body (22.5f), juce::Colour (light), 0 } },
        { "search bar hint",
          300,
          50,
          "Search",
          [&] (auto& g, auto& text) {
              // The hint starts 12 pixels inside the rounded frame, at 17 + 12 = 29, and its area
              // ends with the frame at 257.
              lf.fillSearchBarBackground (g, emptyEditor, { 10, 0, 300, 40 }, text);
          },
          { { 29, 3, 228, 36 }, juce::Justification::topLeft, body (30.0f), juce::Colour (light), 0, true } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto withoutText = drawInto (c.width, c.height, [&] (juce::Graphics& g) { c.draw (g, {}); });
        const auto actual = drawInto (c.width, c.height, [&] (juce::Graphics& g) { c.draw (g, c.text); });

        // A juce::Image is a handle to shared pixels. Without a real copy the expected text would
        // be drawn into withoutText too and spoil the next comparison.
        auto expected = withoutText.createCopy();
        {
            juce::Graphics g (expected);
            drawExpectedText (g, c.text, c.expected);
        }

        // Guards against a case that proves nothing: if the text were drawn nowhere, actual and
        // expected could agree for the wrong reason.
        EXPECT_FALSE (samePixels (actual, withoutText));
        // Exact equality is possible because both images are made in the same run with the same
        // renderer, so even the edge pixels of the letters have to agree.
        EXPECT_TRUE (samePixels (actual, expected));
    }

    emptyEditor.setLookAndFeel (nullptr);
}

TEST_F (UpbWidgetDrawing, ButtonTextColourFollowsTheButtonKindAndLongTextShrinks)
{
    // Is both a juce::TextButton, which drawButtonText() takes, and a ButtonBase of type 2, which
    // supplies the UPB text colour. A plain TextButton gets white text, as in the table above.
    class UpbTextButton : public juce::TextButton, public ButtonBase
    {
    public:
        UpbTextButton()
            : ButtonBase (2)
        {
        }
    };

    UpbTextButton upbButton;
    upbButton.setButtonText ("OK");
    upbButton.setSize (400, 100);

    // Matches the type 2 rows of the text colour test: accent normally, black on the highlighted
    // fill.
    for (const auto& [highlighted, colour] : { std::pair (false, accent), std::pair (true, black) })
    {
        SCOPED_TRACE (highlighted ? "type 2, highlighted" : "type 2");
        const auto image = drawInto (
            400, 100, [&] (juce::Graphics& g) { lookAndFeel.drawButtonText (g, upbButton, highlighted, false); });
        // Only the text is drawn here and no background, so the surroundings are transparent.
        EXPECT_TRUE (isInkOf (image, image.getBounds(), {}, juce::Colour (colour)));
    }

    // 65 % of 200 is the widest a text may be; the font shrinks to fit it.
    juce::TextButton longButton ("A long button text");
    longButton.setSize (200, 100);
    const auto image =
        drawInto (200, 100, [&] (juce::Graphics& g) { lookAndFeel.drawButtonText (g, longButton, false, false); });
    const auto ink = inkBounds (image, image.getBounds());

    // 0.65 * 200 = 130, plus one pixel for a blended edge. The lower bound shows that the font was
    // shrunk just enough to fit and not much further.
    EXPECT_LE (ink.getWidth(), 131);
    EXPECT_GE (ink.getWidth(), 110);
    EXPECT_LE (ink.getBottom(), 95);
    EXPECT_NEAR (ink.getCentreX(), 100, 3);

    juce::TextButton noText;
    noText.setSize (200, 100);
    const auto blank =
        drawInto (200, 100, [&] (juce::Graphics& g) { lookAndFeel.drawButtonText (g, noText, true, false); });
    // An empty button text draws nothing, even when the button is highlighted.
    EXPECT_TRUE (inkBounds (blank, blank.getBounds()).isEmpty());
}

//==============================================================================
TEST_F (UpbWidgetDrawing, LabelPanelsAndUnderline)
{
    juce::Label plain, info, underlined;
    plain.setSize (200, 40);
    plain.setColour (juce::Label::backgroundColourId, juce::Colour (0xff202020));
    info.setSize (200, 60);
    underlined.setSize (200, 40);

    for (auto* label : { &plain, &info, &underlined })
        label->setLookAndFeel (&lookAndFeel);

    const auto plainImage = drawInto (200, 40, [&] (juce::Graphics& g) { lookAndFeel.drawLabel (g, plain); });
    // Two opposite corners have the colour, so the background fills the whole label including the
    // border that the text keeps clear of.
    EXPECT_EQ (argbAt (plainImage, 0, 0), 0xff202020u);
    EXPECT_EQ (argbAt (plainImage, 199, 39), 0xff202020u);

    // The panel leaves 10 pixels at the top and 5 % of the width at the right.
    const auto infoImage = drawInto (200, 60, [&] (juce::Graphics& g) { lookAndFeel.drawInfoLabel (g, info); });
    // The width is 0.95 * 200 = 190 and the height 60 - 10 = 50, with the panel reaching the
    // bottom edge.
    EXPECT_EQ (inkBounds (infoImage, infoImage.getBounds()), Rect (0, 10, 190, 50));
    EXPECT_EQ (argbAt (infoImage, 100, 30), background);

    // The 5-pixel line is centred on the bottom edge and ends at 95 % of the width.
    const auto underlinedImage =
        drawInto (200, 40, [&] (juce::Graphics& g) { lookAndFeel.drawUnderlinedLabel (g, underlined); });
    // The line lies around y 40, from 37.5 to 42.5, and the image cuts it off below. That leaves
    // rows 38 and 39 in full and half of row 37.
    EXPECT_EQ (inkBounds (underlinedImage, underlinedImage.getBounds()), Rect (0, 37, 190, 3));

    // Walks along the whole line, so a gap or a fading end would be noticed.
    for (auto x = 0; x < 190; ++x)
    {
        ASSERT_EQ (argbAt (underlinedImage, x, 38), background) << x;
        ASSERT_EQ (argbAt (underlinedImage, x, 39), background) << x;
    }

    EXPECT_NEAR (underlinedImage.getPixelAt (100, 37).getAlpha(), 128, 2);

    // The labels are local and the look-and-feel belongs to the fixture, so the link is cut before
    // either goes away.
    for (auto* label : { &plain, &info, &underlined })
        label->setLookAndFeel (nullptr);
}

TEST_F (UpbWidgetDrawing, TextFieldFramesAndHintsOnlyWhileEmpty)
{
    juce::TextEditor empty, filled;
    empty.setSize (300, 40);
    filled.setSize (300, 40);
    filled.setText ("abc", false);
    empty.setLookAndFeel (&lookAndFeel);
    filled.setLookAndFeel (&lookAndFeel);

    // Text bar in (0, 0, 300, 50): the frame (2, 2, 296, 46), 2 pixels inside it.
    const auto textBar = drawInto (
        300, 50,
        [&] (juce::Graphics& g) {
            lookAndFeel.fillTextBarBackground (g, filled, { 0, 0, 300, 50 }, "Name", 0, {}, juce::Justification::left);
        });
    EXPECT_EQ (inkBounds (textBar, textBar.getBounds()), Rect (2, 2, 296, 46));
    // The editor has text, so the hint "Name" must not appear and the inside of the frame stays
    // empty.
    EXPECT_TRUE (inkBounds (textBar, { 4, 4, 292, 42 }).isEmpty());

    // Two neighbouring pixels on each of the four sides, to check the thickness of 2 all round.
    for (const auto& p : { juce::Point<int> (2, 25),
                           { 3, 25 },
                           { 296, 25 },
                           { 297, 25 },
                           { 150, 2 },
                           { 150, 3 },
                           { 150, 46 },
                           { 150, 47 } })
        EXPECT_EQ (argbAt (textBar, p.x, p.y), light) << p.toString();

    // Search bar in (10, 0, 300, 40): the rounded frame (17, 3, 240, 36), centred on its edge.
    for (auto* editor : { &empty, &filled })
    {
        SCOPED_TRACE (editor == &empty ? "empty search bar" : "search bar with text");
        const auto searchBar =
            drawInto (320, 40,
                      [&] (juce::Graphics& g) {
                          lookAndFeel.fillSearchBarBackground (g, *editor, { 10, 0, 300, 40 }, "Search");
                      });

        // A 2-pixel line centred on the frame's edge adds one pixel on each side: (17, 3, 240, 36)
        // becomes (16, 2, 242, 38).
        EXPECT_EQ (inkBounds (searchBar, searchBar.getBounds()), Rect (16, 2, 242, 38));
        EXPECT_EQ (argbAt (searchBar, 137, 2), light);
        EXPECT_EQ (argbAt (searchBar, 137, 3), light);
        EXPECT_EQ (argbAt (searchBar, 137, 38), light);
        // The area lies well inside the frame, so any ink there belongs to the hint, which only
        // the empty editor may show.
        EXPECT_EQ (inkBounds (searchBar, { 40, 8, 180, 24 }).isEmpty(), editor == &filled);
    }

    // The frames are part of the background functions, and the editor's own outline stays blank so
    // that no second frame is drawn over them.
    const auto outline =
        drawInto (300, 40, [&] (juce::Graphics& g) { lookAndFeel.drawTextEditorOutline (g, 300, 40, empty); });
    EXPECT_TRUE (inkBounds (outline, outline.getBounds()).isEmpty());

    empty.setLookAndFeel (nullptr);
    filled.setLookAndFeel (nullptr);
}

//==============================================================================
class UpbToggle : public juce::ToggleButton, public ButtonBase
{
public:
    // Reports the real toggle state as its activity, so setToggleState() drives the colour of the
    // outline as well as that of the symbol.
    bool hasToggleStates() const override { return true; }
    bool isActive() const override { return getToggleState(); }
};

struct PowerSymbolCase
{
    const char* name;
    bool upb, on, highlighted;
    juce::uint32 symbol, outline;
};

// A 100 by 100 toggle: the symbol's box is (30, 30, 40, 40), the ring 20 across its
// centre (50, 50), the stem from y 22 down to the centre; the UPB outline is a circle
// whose top covers row 3.
TEST_F (UpbWidgetDrawing, ToggleWithoutTextDrawsAPowerSymbol)
{
    // The symbol is white when the toggle is on or highlighted, and grey otherwise. Only a toggle
    // that is also a ButtonBase gets the outline, accent when on and grey when off.
    const std::vector<PowerSymbolCase> cases {
        { "off", false, false, false, lightest, clear },
        { "off, highlighted", false, false, true, white, clear },
        { "on", false, true, false, white, clear },
        { "UPB toggle, on", true, true, false, white, accent },
        { "UPB toggle, off", true, false, false, lightest, light },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        juce::ToggleButton plain;
        UpbToggle upb;
        // The conditional yields a reference to one of the two existing objects. Nothing is copied
        // or sliced, so the drawing code can still find the ButtonBase side.
        juce::ToggleButton& toggle = c.upb ? upb : plain;
        toggle.setSize (100, 100);
        toggle.setToggleState (c.on, juce::dontSendNotification);

        const auto image = drawInto (
            100, 100, [&] (juce::Graphics& g) { lookAndFeel.drawToggleButton (g, toggle, c.highlighted, false); });

        // The ring has a radius of 20, and the samples at 29, 30, 69 and 70 lie on either side of
        // that line. The stem is sampled in columns 49 and 50, left and right of the centre line.
        for (const auto& p : { juce::Point<int> (69, 50),
                               { 70, 50 },
                               { 29, 50 },
                               { 30, 50 },
                               { 50, 69 },
                               { 50, 70 },
                               { 49, 22 },
                               { 50, 25 },
                               { 50, 45 } })
            EXPECT_EQ (argbAt (image, p.x, p.y), c.symbol) << p.toString();

        // The gap at the top, above the stem, and inside the ring below the centre.
        for (const auto& p : { juce::Point<int> (55, 31), { 44, 31 }, { 50, 20 }, { 50, 55 } })
            EXPECT_EQ (argbAt (image, p.x, p.y), clear) << p.toString();

        // The top of the circle around a UPB toggle; a plain toggle must leave this pixel clear.
        EXPECT_EQ (argbAt (image, 50, 3), c.outline);
    }
}

struct RotaryCase
{
    const char* name;
    int width, height;
    float position;
    // Whether some pixel still has the pure track colour. It is false when the value arc covers
    // the track and when no track is drawn.
    bool showsTrack;
    std::vector<std::pair<juce::Point<int>, juce::uint32>> pixels;
};

TEST_F (UpbWidgetDrawing, RotarySliderDrawsTheValueArcOverTheTrack)
{
    // 60 by 60: the arcs run 18 around (30, 30), 3.9 thick, with the gap at the bottom.
    const std::vector<RotaryCase> cases {
        { "half way",
          60,
          60,
          0.5f,
          true,
          { { { 12, 30 }, accent }, { { 47, 30 }, background }, { { 30, 47 }, clear } } },
        { "full, covering the track",
          60,
          60,
          1.0f,
          false,
          { { { 12, 30 }, accent }, { { 47, 30 }, accent }, { { 30, 47 }, clear } } },
        { "at the start", 60, 60, 0.0f, true, { { { 12, 30 }, background }, { { 47, 30 }, background } } },
        // 25 wide: no track, and the arc collapses onto the vertical through (12, 40).
        { "25 pixels wide",
          25,
          80,
          1.0f,
          false,
          { { { 12, 30 }, accent }, { { 12, 55 }, accent }, { { 4, 40 }, clear } } },
    };
    juce::Slider slider;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The angles are parameters so that the same case can be drawn with different ones and the
        // results compared.
        const auto draw = [&] (float startAngle, float endAngle)
        {
            return drawInto (c.width, c.height,
                             [&] (juce::Graphics& g) {
                                 lookAndFeel.drawRotarySlider (g, 0, 0, c.width, c.height, c.position, startAngle,
                                                               endAngle, slider);
                             });
        };
        const auto image = draw (0.0f, 1.0f);

        // The sides are 17.5 pixels from the centre, inside an arc that runs at 18. Half way, the
        // value has filled the left side and not yet the right, so it grows clockwise from the
        // lower left.
        for (const auto& [p, colour] : c.pixels)
            EXPECT_EQ (argbAt (image, p.x, p.y), colour) << p.toString();

        EXPECT_EQ (test::containsColour (image, juce::Colour (background)), c.showsTrack);
        // The start and end angles that juce passes in have no effect: the arc's range is fixed by
        // the look-and-feel.
        EXPECT_TRUE (samePixels (image, draw (-2.0f, 2.0f)));
    }
}

TEST_F (UpbWidgetDrawing, PopupRowsFillTheHighlightAndTickWithAnAccentDot)
{
    // Row 200 by 26: the icon square's dot is (11, 11, 4, 4).
    const auto draw = [&] (bool highlighted, bool ticked, bool active)
    {
        // Text and shortcut are empty, so only the highlight and the tick can leave ink.
        return drawInto (200, 26,
                         [&] (juce::Graphics& g)
                         {
                             lookAndFeel.drawPopupMenuItem (g, { 0, 0, 200, 26 }, false, active, highlighted, ticked,
                                                            false, {}, {}, nullptr, nullptr);
                         });
    };

    const auto ticked = draw (false, true, true);
    // The icon square is (1, 1, 24, 24) with its centre at 13, and a dot 4 wide around that centre
    // starts at 11.
    EXPECT_EQ (inkBounds (ticked, ticked.getBounds()), Rect (11, 11, 4, 4));
    EXPECT_EQ (argbAt (ticked, 12, 12), accent);

    const auto inactive = draw (false, true, false);
    // An inactive row draws its tick at 0.3 opacity, 0.3 * 255 = 76.5, rounded to 77. The
    // tolerance allows for the rounding of colours stored with such a low alpha.
    EXPECT_TRUE (nearColour (inactive.getPixelAt (12, 12), juce::Colour (accent).withAlpha ((juce::uint8) 77)));

    const auto highlighted = draw (true, false, true);
    // The highlight leaves a margin of 1 pixel all round: 200 - 2 = 198 and 26 - 2 = 24.
    EXPECT_EQ (inkBounds (highlighted, highlighted.getBounds()), Rect (1, 1, 198, 24));
    EXPECT_EQ (argbAt (highlighted, 100, 12), background);
}

struct ScrollBarCase
{
    const char* name;
    bool vertical, underMouse;
    juce::uint32 thumb;
};

TEST_F (UpbWidgetDrawing, ScrollBarThumbIsAlwaysLaidOutVertically)
{
    // Under the mouse the thumb is brighter by 0.25: green goes from 176 to 255 - 79 / 1.25 = 191
    // (0xbf), blue from 71 to 107 (0x6b), and red is already at 255.
    const std::vector<ScrollBarCase> cases {
        { "vertical", true, false, accent },
        { "vertical, under the mouse", true, true, 0xffffbf6b },
        { "horizontal", false, false, accent },
        { "horizontal, under the mouse", false, true, 0xffffbf6b },
    };
    // The bar itself stays vertical; what varies between the cases is the orientation passed to
    // drawScrollbar().
    juce::ScrollBar bar (true);
    bar.setLookAndFeel (&lookAndFeel);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto image =
            drawInto (10, 100,
                      [&] (juce::Graphics& g)
                      { lookAndFeel.drawScrollbar (g, bar, 0, 0, 10, 100, c.vertical, 30, 50, c.underMouse, false); });

        // The thumb starts at 30 and is 50 long. Less 1 pixel on each side that is (1, 31, 8, 48),
        // and the horizontal cases expect the same rectangle, so the flag does not turn the
        // layout.
        EXPECT_EQ (inkBounds (image, image.getBounds()), Rect (1, 31, 8, 48));
        // The first and last pixel of the thumb have the full colour, so its corners are square.
        EXPECT_EQ (argbAt (image, 1, 31), c.thumb);
        EXPECT_EQ (argbAt (image, 8, 78), c.thumb);
    }

    bar.setLookAndFeel (nullptr);
}

} // namespace
} // namespace quorrin::upb
