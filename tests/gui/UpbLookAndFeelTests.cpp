/*
 * Checks the UPB look-and-feel against literal numbers: palette, metrics, fonts, colour table,
 * focus outlines, the way a look-and-feel spreads through a widget tree, and the colours and
 * shapes of buttons. The tests mostly walk a table of cases, and SCOPED_TRACE puts the row's name
 * into a failure message. Painting goes into a transparent image, through drawInto() or
 * renderComponent(), and argbAt() reads single pixels back. Small probe classes replace real
 * widgets where a test has to fix a flag or log a call. Tests that apply a look-and-feel detach it
 * again before the objects go out of scope.
 */
#include "UpbTestSupport.h"

#include <toolkit/upb/Quorrin_UPB_IconButton.h>
#include <toolkit/upb/Quorrin_UPB_LookAndFeel.h>

namespace quorrin::upb
{
namespace
{

using gui::test::argbAt;
using test::drawInto;

// Expected colours are literals and are not read from the look-and-feel, so a changed getter fails
// a test instead of changing both sides of the comparison.
constexpr juce::uint32 accent = 0xffffb047;
// The accent darkened by 0.5, which divides the channels by 1.5: 255 becomes 170 (0xaa), 176
// becomes 117 (0x75) and 71 becomes 47 (0x2f).
constexpr juce::uint32 darkAccent = 0xffaa752f;
constexpr juce::uint32 white = 0xffffffff;
constexpr juce::uint32 black = 0xff000000;
constexpr juce::uint32 light = 0xff666666;
constexpr juce::uint32 lightest = 0xff808080;
constexpr juce::uint32 quietText = 0xffaaaaaa;
constexpr juce::uint32 clear = 0;

// A palette of other colours, to show that the colour table and the icons follow the getters.
class BlueLookAndFeel : public LookAndFeel
{
public:
    // Differs from the default accent in red, green and blue, so a colour left over from the
    // default palette cannot pass for this one.
    juce::Colour getMainAccentColour() const override { return juce::Colour (0xff2060c0); }
    juce::Colour getTextColour() const override { return juce::Colour (0xffe0e0e0); }
};

//==============================================================================
TEST (UpbLookAndFeelStyle, PaletteAndMetrics)
{
    const LookAndFeel lookAndFeel;
    const std::vector<std::tuple<const char*, juce::Colour, juce::uint32>> palette {
        { "accent", lookAndFeel.getMainAccentColour(), accent },
        { "dark background", lookAndFeel.getDarkBackgroundColour(), 0xff1a1a1a },
        { "background", lookAndFeel.getBackgroundColour(), 0xff333333 },
        { "light background", lookAndFeel.getLightBackgroundColour(), light },
        { "lightest background", lookAndFeel.getLightestBackgroundColour(), lightest },
        { "text", lookAndFeel.getTextColour(), white },
    };

    for (const auto& [name, colour, argb] : palette)
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (colour.getARGB(), argb);
    }

    EXPECT_EQ (lookAndFeel.getListRowHeight(), 42);
    EXPECT_FLOAT_EQ (lookAndFeel.getListRowFontHeight(), 30.0f);
    EXPECT_FLOAT_EQ (lookAndFeel.getHeaderFontHeight(), 40.0f);
    EXPECT_FLOAT_EQ (lookAndFeel.getComponentCornerSize (36.0f), 18.0f);
    EXPECT_FLOAT_EQ (lookAndFeel.getMetadataDisplayLabelPadding(), 15.0f);
    // A fraction of the row width, not a pixel count: a row 300 wide gets a text indent of 0.09 *
    // 300 = 27 pixels.
    EXPECT_FLOAT_EQ (lookAndFeel.rowTextIndent, 0.09f);
    EXPECT_FLOAT_EQ (lookAndFeel.fontScale, 1.0f);
}

struct FontCase
{
    const char* name;
    float fontScale;
    // A callable and not a ready font, because the font must come from the look-and-feel of its
    // own case, after the font scale has been set there.
    std::function<juce::Font (LookAndFeel&)> font;
    const char* typeface;
    const char* style;
    float height;
};

TEST (UpbLookAndFeelStyle, FontsFollowTheMetricsAndTheFontScale)
{
    // The button heights decide whether the limit applies. For a requested 50, 0.8 * 50 = 40 is
    // cut to the 36 of the short button, while 40 gives 32 and fits. The tall button leaves room
    // for the doubled 0.8 * 40 * 2 = 64.
    juce::TextButton shortButton, tallButton;
    shortButton.setSize (100, 36);
    tallButton.setSize (100, 100);
    juce::Label label;
    // Far from the expected 30, so a look-and-feel that handed back the label's own font would
    // fail.
    label.setFont (juce::Font (12.0f));

    // Some lambdas refer to the label and the buttons above, which must therefore outlive this
    // table. The counter is 22.5 high at both scales, so it is expected to ignore fontScale.
    const std::vector<FontCase> cases {
        { "regular", 1.0f, [] (LookAndFeel& lf) { return lf.getRegularFont(); }, "Funnel Sans", "Light", 30.0f },
        { "bold", 1.0f, [] (LookAndFeel& lf) { return lf.getBoldFont(); }, "Funnel Sans", "Bold", 30.0f },
        { "headline", 1.0f, [] (LookAndFeel& lf) { return lf.getHeadlineFont(); }, "Funnel Display", "Light", 40.0f },
        { "popup menu", 1.0f, [] (LookAndFeel& lf) { return lf.getPopupMenuFont(); }, "Funnel Sans", "Light", 30.0f },
        { "label, whatever its own font", 1.0f, [&] (LookAndFeel& lf) { return lf.getLabelFont (label); },
          "Funnel Sans", "Light", 30.0f },
        { "text button, limited by the button", 1.0f,
          [&] (LookAndFeel& lf) { return lf.getTextButtonFont (shortButton, 50); }, "Funnel Display", "Light", 36.0f },
        { "text button, 0.8 of the height", 1.0f,
          [&] (LookAndFeel& lf) { return lf.getTextButtonFont (shortButton, 40); }, "Funnel Display", "Light", 32.0f },
        { "character counter", 1.0f, [] (LookAndFeel& lf) { return lf.getTextBarCharLimitFont(); }, "Funnel Sans",
          "Light", 22.5f },
        { "regular, doubled", 2.0f, [] (LookAndFeel& lf) { return lf.getRegularFont(); }, "Funnel Sans", "Light",
          60.0f },
        { "headline, doubled", 2.0f, [] (LookAndFeel& lf) { return lf.getHeadlineFont(); }, "Funnel Display", "Light",
          80.0f },
        { "text button, doubled", 2.0f, [&] (LookAndFeel& lf) { return lf.getTextButtonFont (tallButton, 40); },
          "Funnel Display", "Light", 64.0f },
        { "character counter, not scaled", 2.0f, [] (LookAndFeel& lf) { return lf.getTextBarCharLimitFont(); },
          "Funnel Sans", "Light", 22.5f },
    };

    for (const auto& fontCase : cases)
    {
        SCOPED_TRACE (fontCase.name);
        // A new object for each case keeps a font scale of 2 from leaking into the next row.
        LookAndFeel lookAndFeel;
        lookAndFeel.fontScale = fontCase.fontScale;
        const auto font = fontCase.font (lookAndFeel);

        EXPECT_EQ (font.getTypefaceName(), fontCase.typeface);
        EXPECT_EQ (font.getTypefaceStyle(), fontCase.style);
        EXPECT_FLOAT_EQ (font.getHeight(), fontCase.height);
    }

    // The row height doubles with the font scale, 42 to 84, so a stored row height goes stale when
    // the scale changes.
    LookAndFeel doubled;
    doubled.fontScale = 2.0f;
    EXPECT_EQ (doubled.getListRowHeight(), 84);
    EXPECT_TRUE (doubled.getBoldFont().isBold());
}

//==============================================================================
std::vector<std::tuple<const char*, int, juce::Colour>> expectedColourTable (const LookAndFeel& lf)
{
    // Both have an alpha of 0 and look the same on screen, but the test compares the whole ARGB
    // value, so transparent white and transparent black must be kept apart.
    const auto clearWhite = juce::Colour (0x00ffffff);
    const auto clearBlack = juce::Colour (0x00000000);

    // The expected values come from the getters of the object passed in, so one table serves both
    // palettes: the scroll thumb is 0xffffb047 for the default one and 0xff2060c0 for
    // BlueLookAndFeel. A colour added to initColours() is covered only once it has a row here.
    return {
        { "list text", juce::ListBox::textColourId, lf.getTextColour() },
        { "list outline", juce::ListBox::outlineColourId, lf.getLightBackgroundColour() },
        { "list background", juce::ListBox::backgroundColourId, clearWhite },
        { "label text", juce::Label::textColourId, lf.getTextColour() },
        { "label outline", juce::Label::outlineColourId, lf.getBackgroundColour() },
        { "button text on", juce::TextButton::textColourOnId, lf.getTextColour() },
        { "button text off", juce::TextButton::textColourOffId, lf.getLightBackgroundColour() },
        { "scroll thumb", juce::ScrollBar::thumbColourId, lf.getMainAccentColour() },
        { "scroll background", juce::ScrollBar::backgroundColourId, lf.getDarkBackgroundColour() },
        { "window background", juce::ResizableWindow::backgroundColourId, lf.getDarkBackgroundColour() },
        { "editor background", juce::TextEditor::backgroundColourId, lf.getLightBackgroundColour() },
        { "editor text", juce::TextEditor::textColourId, lf.getTextColour() },
        { "menu background", juce::PopupMenu::backgroundColourId, lf.getDarkBackgroundColour() },
        { "menu highlight", juce::PopupMenu::highlightedBackgroundColourId, lf.getBackgroundColour() },
        { "menu text", juce::PopupMenu::textColourId, lf.getTextColour() },
        { "menu highlighted text", juce::PopupMenu::highlightedTextColourId, lf.getTextColour() },
        { "menu header", juce::PopupMenu::headerTextColourId, lf.getTextColour() },
        { "slider text box outline", juce::Slider::textBoxOutlineColourId, clearWhite },
        { "progress background", juce::ProgressBar::backgroundColourId, lf.getDarkBackgroundColour() },
        { "progress foreground", juce::ProgressBar::foregroundColourId, lf.getMainAccentColour() },
        { "caret", juce::CaretComponent::caretColourId, lf.getMainAccentColour() },
        { "directory highlight", juce::DirectoryContentsDisplayComponent::highlightColourId, lf.getBackgroundColour() },
        { "directory text", juce::DirectoryContentsDisplayComponent::textColourId, lf.getTextColour() },
        { "directory highlighted text", juce::DirectoryContentsDisplayComponent::highlightedTextColourId,
          lf.getTextColour() },
        { "drawable button on", juce::DrawableButton::backgroundOnColourId, clearBlack },
        { "drawable button", juce::DrawableButton::backgroundColourId, clearBlack },
    };
}

TEST (UpbLookAndFeelColours, InitColoursWritesTheTableFromThePalette)
{
    LookAndFeel lookAndFeel;
    lookAndFeel.initColours();

    // Three entries are compared with literals first, because the loop below takes both sides from
    // the same object and would not notice a wrong getter.
    EXPECT_EQ (lookAndFeel.findColour (juce::ListBox::backgroundColourId).getARGB(), 0x00ffffffu);
    EXPECT_EQ (lookAndFeel.findColour (juce::ScrollBar::thumbColourId).getARGB(), accent);
    EXPECT_EQ (lookAndFeel.findColour (juce::TextEditor::backgroundColourId).getARGB(), light);

    BlueLookAndFeel blue;
    // This has to run on the finished object. Called from a base-class constructor, the virtual
    // getters would still resolve to the base versions, so a palette class derived from
    // InitialisedLookAndFeel would not get its own colours into the table that way.
    blue.initColours();

    for (auto* lf : std::initializer_list<LookAndFeel*> { &lookAndFeel, &blue })
    {
        for (const auto& [name, colourId, colour] : expectedColourTable (*lf))
        {
            SCOPED_TRACE (name);
            EXPECT_EQ (lf->findColour (colourId).getARGB(), colour.getARGB());
        }
    }

    // Shows that the override really reached the table; the loop alone would also pass if both
    // sides had missed it.
    EXPECT_EQ (blue.findColour (juce::ScrollBar::thumbColourId).getARGB(), 0xff2060c0u);
}

//==============================================================================
struct FocusOutlineCase
{
    const char* name;
    const char* componentName;
    std::vector<juce::Point<int>> whitePixels, clearPixels;
};

// The target sits at (20, 10) in a 100 by 60 window, 60 by 40 in size.
TEST (UpbFocusOutline, TextBarsGetAFrameEverythingElseATopBar)
{
    // The target covers x 20 to 79 and y 10 to 49. Inset by 2 that leaves 22 to 77 and 12 to 47,
    // so the frame fills columns 22, 23, 76 and 77 and rows 12, 13, 46 and 47, and the clear
    // pixels sit right beside it. The bar, 5 thick around y 10, reaches down to 12.5.
    const std::vector<FocusOutlineCase> cases {
        { "text bar: 2-pixel frame inset by 2",
          "textbar",
          { { 22, 30 }, { 23, 30 }, { 76, 30 }, { 77, 30 }, { 50, 12 }, { 50, 13 }, { 50, 46 }, { 50, 47 } },
          { { 21, 30 },
            { 24, 30 },
            { 75, 30 },
            { 78, 30 },
            { 50, 11 },
            { 50, 14 },
            { 50, 45 },
            { 50, 48 },
            { 20, 10 } } },
        { "other component: 5-pixel bar along the top",
          "search",
          { { 20, 10 }, { 50, 10 }, { 78, 10 }, { 50, 11 } },
          { { 19, 10 }, { 80, 10 }, { 50, 13 }, { 22, 30 }, { 50, 47 } } },
    };
    test::InitialisedLookAndFeel lookAndFeel;

    for (const auto& outlineCase : cases)
    {
        SCOPED_TRACE (outlineCase.name);
        // The window's origin is not zero, so an outline placed in screen coordinates would miss
        // the expected pixels.
        gui::test::HeadlessWindow window ({ 100, 50, 100, 60 });
        juce::Component target (outlineCase.componentName);
        target.setBounds (20, 10, 60, 40);
        window.addAndMakeVisible (target);

        // The target has its bounds and its parent by now, since the outline is placed around its
        // owner. The returned object must live until the image is rendered, because the outline
        // disappears with it.
        const auto outline = lookAndFeel.createFocusOutlineForComponent (target);
        outline->setOwner (&target);
        const auto image = gui::test::renderComponent (window);

        for (const auto& p : outlineCase.whitePixels)
            EXPECT_EQ (argbAt (image, p.x, p.y), white) << p.toString();

        for (const auto& p : outlineCase.clearPixels)
            EXPECT_EQ (argbAt (image, p.x, p.y), clear) << p.toString();

        // The bar is centred on the top edge: its third row is half covered.
        if (juce::String (outlineCase.componentName) != "textbar")
        {
            // The bar ends at y 12.5, so white covers half of row 12 and the alpha is near 255 /
            // 2. The text-bar frame covers that row in full, hence the condition.
            EXPECT_NEAR (image.getPixelAt (50, 12).getAlpha(), 128, 2);
        }
    }
}

//==============================================================================
// A UPB widget that logs each look-and-feel it is handed.
class ProbeWidget : public juce::Component, public GUI_Base
{
public:
    // The probes in a tree share one log, so the order of its entries is the order in which the
    // tree was walked. The log is only referenced and must outlive them.
    ProbeWidget (const juce::String& name, std::vector<juce::String>& logToUse)
        : juce::Component (name)
        , log (logToUse)
    {
    }

    void lookAndFeelApplied() override { log.push_back (getName()); }

private:
    std::vector<juce::String>& log;
};

TEST (UpbGuiBase, ApplyLookAndFeelReachesGuiBaseChildrenOnlyThroughGuiBaseParents)
{
    test::InitialisedLookAndFeel lookAndFeel;
    juce::LookAndFeel_V4 childsOwnLookAndFeel;
    std::vector<juce::String> log;

    ProbeWidget root ("root", log), first ("first", log), grandchild ("grandchild", log), hidden ("hidden", log),
        last ("last", log);
    juce::Component plain;
    // The tree is root with the children first, plain and last. Below first hangs grandchild, and
    // below plain hangs hidden; plain is a bare juce::Component without GUI_Base.
    root.addChildComponent (first);
    first.addChildComponent (grandchild);
    root.addChildComponent (plain);
    plain.addChildComponent (hidden);
    root.addChildComponent (last);
    first.setLookAndFeel (&childsOwnLookAndFeel);

    root.applyLookAndFeel (lookAndFeel, root);

    // The walk goes depth first in child order, so grandchild comes before last. It stops at
    // plain, which leaves hidden out although hidden itself is a GUI_Base.
    EXPECT_EQ (log, (std::vector<juce::String> { "root", "first", "grandchild", "last" }));
    EXPECT_EQ (root.getComponent(), &root);
    EXPECT_EQ (&root.getLookAndFeel(), &lookAndFeel);

    // The UPB pointer is kept apart from the juce look-and-feel: first gets the former like the
    // others, but still has its own juce look-and-feel, as checked below.
    for (auto* reached : { &root, &first, &grandchild, &last })
        EXPECT_EQ (reached->getUpbLookAndFeel(), &lookAndFeel) << reached->getName();

    // A widget the walk did not reach reports null, so callers of getUpbLookAndFeel() have to
    // allow for that.
    EXPECT_EQ (hidden.getUpbLookAndFeel(), nullptr);
    EXPECT_EQ (&first.getLookAndFeel(), &childsOwnLookAndFeel);

    // Widgets do not own their look-and-feel, so both pointers are cleared while the objects
    // behind them still exist.
    first.setLookAndFeel (nullptr);
    root.setLookAndFeel (nullptr);
}

//==============================================================================
class ProbeButton : public ButtonBase
{
public:
    // Type and flags are fixed at construction, so a case can combine them freely without
    // simulating clicks.
    ProbeButton (int buttonType, bool active, bool toggles)
        : ButtonBase (buttonType)
        , activeFlag (active)
        , togglesFlag (toggles)
    {
    }

    bool isActive() const override { return activeFlag; }
    bool hasToggleStates() const override { return togglesFlag; }

private:
    bool activeFlag, togglesFlag;
};

struct TextColourCase
{
    const char* name;
    int type;
    bool active, toggles, highlighted;
    juce::uint32 colour;
};

TEST (UpbButtonBase, TextColourByToggleStatesAndType)
{
    // Toggle states come before the type: the active toggle has type 2 and is still white, not
    // accent. Without them the type decides. Highlighting changes types 0 and 2, while type 3
    // stays quiet when inactive, even if highlighted. A type without a rule gives transparent
    // black, which leaves its text invisible.
    const std::vector<TextColourCase> cases {
        { "inactive toggle", 0, false, true, false, light },
        { "inactive toggle, highlighted", 0, false, true, true, white },
        { "active toggle", 2, true, true, false, white },
        { "type 0", 0, true, false, false, quietText },
        { "type 0, highlighted", 0, true, false, true, white },
        { "type 1", 1, false, false, false, white },
        { "type 2", 2, true, false, false, accent },
        { "type 2, highlighted", 2, true, false, true, black },
        { "type 3, active", 3, true, false, false, white },
        { "type 3, inactive", 3, false, false, true, quietText },
        { "unknown type", 7, true, false, false, 0x00000000 },
    };
    LookAndFeel lookAndFeel;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const ProbeButton button (c.type, c.active, c.toggles);
        EXPECT_EQ (lookAndFeel.getButtonBaseTextColour (&button, c.highlighted).getARGB(), c.colour);
    }

    // Without a button there is no type or state to ask, and the plain text colour is the
    // fallback.
    EXPECT_EQ (lookAndFeel.getButtonBaseTextColour (nullptr, false).getARGB(), white);
}

struct BackgroundCase
{
    const char* name;
    int type;
    bool active, toggles, highlighted, down;
    juce::uint32 colour;
    bool filled;
};

// In a 100 by 40 area the shape is (3, 3, 94, 34): its 2-pixel outline, centred on the
// edge, covers rows 2 and 3 at the top and 36 and 37 at the bottom; a fill covers rows 3 to 36.
TEST (UpbButtonBase, BackgroundIsAnOutlineOrAFillInsetByThree)
{
    // A fill appears only for type 2 without toggle states, when highlighted or down, which is why
    // its highlighted text is black. With toggle states the state picks the outline colour: the
    // inactive toggles have type 2 and still get grey outlines. The unknown type expects clear in
    // all samples.
    const std::vector<BackgroundCase> cases {
        { "type 2", 2, true, false, false, false, accent, false },
        { "type 2, highlighted", 2, true, false, true, false, accent, true },
        { "type 2, down", 2, true, false, false, true, accent, true },
        { "type 0", 0, true, false, false, false, light, false },
        { "type 0, down", 0, true, false, false, true, lightest, false },
        { "type 1", 1, true, false, false, false, light, false },
        { "type 1, highlighted", 1, true, false, true, false, accent, false },
        { "type 3, active, highlighted", 3, true, false, true, false, accent, false },
        { "type 3, inactive, highlighted", 3, false, false, true, false, lightest, false },
        { "active toggle", 0, true, true, false, false, accent, false },
        { "inactive toggle", 2, false, true, false, false, light, false },
        { "inactive toggle, highlighted", 2, false, true, true, false, lightest, false },
        { "unknown type", 9, true, false, true, true, clear, false },
    };
    LookAndFeel lookAndFeel;
    const juce::Rectangle<float> area (100.0f, 40.0f);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const ProbeButton button (c.type, c.active, c.toggles);
        const auto image = drawInto (100, 40,
                                     [&] (juce::Graphics& g) {
                                         lookAndFeel.drawButtonBaseBackground (g, &button, area, c.highlighted, c.down);
                                     });

        // An outline straddles the edge and so reaches rows 2 and 37. A fill stops at the edge and
        // leaves those two rows clear.
        const auto edge = c.filled ? clear : c.colour;
        EXPECT_EQ (argbAt (image, 50, 1), clear);
        EXPECT_EQ (argbAt (image, 50, 2), edge);
        EXPECT_EQ (argbAt (image, 50, 3), c.colour);
        EXPECT_EQ (argbAt (image, 50, 36), c.colour);
        EXPECT_EQ (argbAt (image, 50, 37), edge);
        EXPECT_EQ (argbAt (image, 50, 38), clear);
        // Row 4 is the first one inside the outline and row 20 is the middle, so ink in them means
        // a fill.
        EXPECT_EQ (argbAt (image, 50, 4), c.filled ? c.colour : clear);
        EXPECT_EQ (argbAt (image, 50, 20), c.filled ? c.colour : clear);
        EXPECT_EQ (argbAt (image, 1, 20), clear);
    }

    // Even with highlighted and down both set, a null button must leave the image empty.
    const auto withoutButton = drawInto (
        100, 40, [&] (juce::Graphics& g) { lookAndFeel.drawButtonBaseBackground (g, nullptr, area, true, true); });
    EXPECT_TRUE (test::inkBounds (withoutButton, withoutButton.getBounds()).isEmpty());
}

//==============================================================================
std::unique_ptr<juce::Drawable> makeBlackDisc()
{
    // The disc is as large as the button that makeIconButton() builds, so the button's centre
    // shows the icon and its corners stay free.
    juce::Path disc;
    disc.addEllipse (0.0f, 0.0f, 34.0f, 34.0f);

    auto drawable = std::make_unique<juce::DrawablePath>();
    drawable->setPath (disc);
    drawable->setFill (juce::Colours::black);
    return drawable;
}

// Loads the four images as the help page does: black icons recoloured to white.
std::unique_ptr<IconButton> makeIconButton (int type)
{
    auto button = std::make_unique<IconButton> ("button", type);

    // The slots own their drawables, so one disc cannot be shared; they also end up in two
    // different colours once a look-and-feel is applied.
    for (auto* slot : { &button->normalImage, &button->disabledImage, &button->normalOnImage, &button->overImage })
    {
        slot->drawable = makeBlackDisc();
        slot->recolour (juce::Colours::white);
    }

    // Called after the loop, so that the button takes its images from slots that are filled and
    // recoloured.
    button->setImagesFromDrawables();
    button->setSize (34, 34);
    return button;
}

struct IconStateCase
{
    const char* name;
    std::function<void (IconButton&)> enterState;
    bool showsRestImage;
};

const std::vector<IconStateCase>& getIconStates()
{
    // Built on the first call and shared afterwards. The pressed state is the surprising one: it
    // shows the disabled image and so the rest colour, although hovering shows the hot one.
    static const std::vector<IconStateCase> states {
        { "normal", [] (IconButton&) {}, true },
        { "disabled", [] (IconButton& b) { b.setEnabled (false); }, true },
        { "over", [] (IconButton& b) { b.setState (juce::Button::buttonOver); }, false },
        { "normal-on", [] (IconButton& b) { b.setToggleState (true, juce::dontSendNotification); }, false },
        { "down, showing the disabled image", [] (IconButton& b) { b.setState (juce::Button::buttonDown); }, true },
    };
    return states;
}

struct IconTypeCase
{
    int type;
    // The normal and disabled images take the rest colour, the mouse-over and toggled-on images
    // the hot one.
    juce::uint32 rest, hot;
};

TEST (UpbIconButton, RecoloursItsImagesByType)
{
    // Type 3 has white for both, so its rendered pixel cannot tell which image is shown; the other
    // types can.
    const std::vector<IconTypeCase> cases {
        { 2, accent, darkAccent },
        { 0, lightest, white },
        { 1, lightest, white },
        { 3, white, white },
    };
    test::InitialisedLookAndFeel lookAndFeel;

    for (const auto& typeCase : cases)
    {
        for (const auto& state : getIconStates())
        {
            SCOPED_TRACE ("type " + std::to_string (typeCase.type) + ", " + state.name);
            auto button = makeIconButton (typeCase.type);
            button->applyLookAndFeel (lookAndFeel, *button);
            state.enterState (*button);

            // All four colours are checked although one image is visible at a time: recolouring
            // follows the type, not the state the button is in.
            EXPECT_EQ (button->normalImage.colour.getARGB(), typeCase.rest);
            EXPECT_EQ (button->disabledImage.colour.getARGB(), typeCase.rest);
            EXPECT_EQ (button->overImage.colour.getARGB(), typeCase.hot);
            EXPECT_EQ (button->normalOnImage.colour.getARGB(), typeCase.hot);

            // The background stays transparent; the disc fills the centre.
            const auto image = gui::test::renderComponent (*button);
            EXPECT_EQ (argbAt (image, 17, 17), state.showsRestImage ? typeCase.rest : typeCase.hot);
            EXPECT_EQ (argbAt (image, 1, 1), clear);
            button->setLookAndFeel (nullptr);
        }
    }
}

TEST (UpbIconButton, EachApplicationRecoloursFromTheColoursItLeft)
{
    test::InitialisedLookAndFeel yellow;
    BlueLookAndFeel blue;
    blue.initColours();
    auto button = makeIconButton (2);

    // Applied twice on purpose of the check: the second pass meets icons that are already accent,
    // no longer white, and must leave them right.
    button->applyLookAndFeel (yellow, *button);
    button->applyLookAndFeel (yellow, *button);
    EXPECT_EQ (argbAt (gui::test::renderComponent (*button), 17, 17), accent);

    // The slots hold accent by now, so the change to blue has to start from that colour and not
    // from the white they were loaded with.
    button->applyLookAndFeel (blue, *button);
    EXPECT_EQ (argbAt (gui::test::renderComponent (*button), 17, 17), 0xff2060c0u);
    // The hot colour is derived from the accent: darker (0.5f) divides by 1.5, so the blue channel
    // falls from 192 to 128.
    EXPECT_EQ (button->overImage.colour, juce::Colour (0xff2060c0).darker (0.5f));

    // Reached from a parent that never had a look-and-feel, it keeps its images.
    std::vector<juce::String> log;
    ProbeWidget parent ("parent", log);
    auto orphan = makeIconButton (2);
    parent.addChildComponent (*orphan);
    // Starts the walk directly, without applyLookAndFeel(), so the parent has no UPB look-and-feel
    // to pass on and the child has to cope with that.
    parent.applyLookAndFeelRecursively (parent);
    EXPECT_EQ (orphan->normalImage.colour.getARGB(), white);
    EXPECT_EQ (argbAt (gui::test::renderComponent (*orphan), 17, 17), white);

    button->setLookAndFeel (nullptr);
}

TEST (UpbIconButton, FrameworkButtonBackgroundForwardsWithLocalBounds)
{
    test::InitialisedLookAndFeel lookAndFeel;
    IconButton upbButton ("button", 2);
    // The position lies outside the 100 by 40 image, so a background drawn at getBounds() instead
    // of the local bounds would leave no ink.
    upbButton.setBounds (200, 300, 100, 40);
    juce::TextButton frameworkButton;
    frameworkButton.setBounds (200, 300, 100, 40);

    const auto draw = [&] (juce::Button& button)
    {
        // The red passed in must not show up: the colour comes from the type of the button, here a
        // highlighted type 2.
        return drawInto (100, 40,
                         [&] (juce::Graphics& g)
                         { lookAndFeel.drawButtonBackground (g, button, juce::Colours::red, true, false); });
    };

    const auto upbImage = draw (upbButton);
    EXPECT_EQ (argbAt (upbImage, 50, 20), accent);
    EXPECT_EQ (argbAt (upbImage, 50, 3), accent);
    // Row 3 filled and row 2 clear tells a fill from an outline, which would have covered both.
    EXPECT_EQ (argbAt (upbImage, 50, 2), clear);
    // A plain juce::TextButton is no ButtonBase and gets no background at all, not even the
    // framework's usual one.
    EXPECT_TRUE (test::inkBounds (draw (frameworkButton), { 0, 0, 100, 40 }).isEmpty());
}

} // namespace
} // namespace quorrin::upb
