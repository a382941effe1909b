/*
 * Supplies the default colours and the drawing of alerts, buttons, scroll bars, progress bars,
 * menus, combo boxes, labels and window borders. The constructor fills the colour table, and the
 * drawing methods look colours up when they paint, mostly through the component, so that a colour
 * set there wins over the default. Alert drawing is layered, each richer panel drawing the simpler
 * one first. Text buttons first resolve their colours from their state and then take one of two
 * paths, with or without an image. Most sizes are fractions of the component's height, so the look
 * scales with it.
 */
#include "Quorrin_GlobalLookAndFeel.h"

#include <toolkit/gui/Quorrin_PopupMenuDrawing.h>

#include <cmath>

namespace quorrin::gui
{

namespace
{
constexpr float lineThickness = 2.0f;
constexpr float pressedDarkening = 0.2f;
constexpr float hoverBrightening = 0.25f;
constexpr float textButtonFontRatio = 0.65f;
constexpr float textButtonInsetRatio = 0.3f;
constexpr float labelFontRatio = 0.4f;

// Divides the colour channels by 1.2 and keeps the alpha, so a transparent fill or outline stays
// invisible when pressed.
juce::Colour pressedIf (bool down, juce::Colour colour)
{
    return down ? colour.darker (pressedDarkening) : colour;
}

// A hover colour applies only when it was set on the component itself: the
// look-and-feel gives the hover identifiers no default.
int hoverOr (const juce::Component& c, bool highlighted, int hoverColourId, int normalColourId)
{
    return highlighted && c.isColourSpecified (hoverColourId) ? hoverColourId : normalColourId;
}

struct TextButtonColours
{
    juce::Colour fill, outline, text;
};

// Fill, outline and text are resolved separately, so a button may change just one of them under
// the mouse. A button with only a hover outline set keeps its normal fill and text. When disabled,
// fill and text take the disabled colours whatever the mouse does. The normal text colour is the
// "on" one in either toggle state, so a caller should set both text colours alike.
TextButtonColours getTextButtonColours (const TextButton& b, bool highlighted, bool down)
{
    const auto enabled = b.isEnabled();
    const auto fillId =
        enabled ? hoverOr (b, highlighted, TextButton::hoverButtonColourId, juce::TextButton::buttonColourId)
                : (int) TextButton::disabledColourId;
    const auto outlineId = hoverOr (b, highlighted, TextButton::hoverOutlineColourId, TextButton::outlineColourId);
    const auto textId = enabled
                            ? hoverOr (b, highlighted, TextButton::hoverTextColourId, juce::TextButton::textColourOnId)
                            : (int) TextButton::disabledTextColourId;

    return { pressedIf (down, b.findColour (fillId)), pressedIf (down, b.findColour (outlineId)),
             pressedIf (down, b.findColour (textId)) };
}

// Decides how a button without an image shows the mouse: one with any hover colour of its own
// changes colour, one with none gets underlined text instead.
bool hasAnyHoverColour (const TextButton& b)
{
    return b.isColourSpecified (TextButton::hoverButtonColourId) ||
           b.isColourSpecified (TextButton::hoverOutlineColourId) ||
           b.isColourSpecified (TextButton::hoverTextColourId);
}

// A 2-pixel line is centred on its path, so a path one pixel inside the edge covers exactly the
// two outermost pixels and nothing is clipped. A 100 x 40 button gives 98 x 38 at (1, 1).
juce::Rectangle<int> insetByOnePixel (int width, int height)
{
    return { 1, 1, juce::jmax (0, width - 2), juce::jmax (0, height - 2) };
}

//==============================================================================
constexpr double popupFontRatio = 0.7;
constexpr float inactiveItemOpacity = 0.3f;
// Insetting by height / 2.5 on both sides leaves a fifth of the row's height for the icon or the
// tick dot.
constexpr double popupIconInsetDivisor = 2.5;
constexpr float submenuArrowRatio = 0.6f;
constexpr int popupTextRightGap = 3;

//==============================================================================
constexpr float progressFrameRatio = 0.05f;
constexpr float progressTextRatio = 0.6f;
constexpr float comboArrowZoneRatio = 0.8f;
constexpr float comboArrowInsetRatio = 0.15f;
constexpr float comboArrowTopRatio = 0.35f;
constexpr float comboArrowHeightReduction = 0.7f;
constexpr float comboLabelInsetXRatio = 0.015f;
constexpr float comboLabelInsetYRatio = 0.05f;
constexpr juce::uint8 enabledArrowAlpha = 0xff;
constexpr juce::uint8 disabledArrowAlpha = 0x33;

//==============================================================================
constexpr float iconButtonInsetRatio = 0.1f;
constexpr float iconButtonTextWidthRatio = 0.8f;
constexpr float iconSizeRatio = 0.75f;
constexpr float fontShrinkStep = 0.01f;

// A button with an icon keeps its text centred in the left 80 % of the space inside
// its insets and its icon at the right-hand end of that space.
struct IconButtonLayout
{
    static IconButtonLayout forSize (int width, int height)
    {
        // For 200 x 40 the insets are 20 and 4, the content is 160 wide and the text area 128. The
        // 32 pixels left over, less twice the vertical inset, give an icon room of 24. The space
        // is also limited by the height, so a wide button does not reserve more than a square for
        // its icon.
        IconButtonLayout layout;
        layout.insetX = juce::roundToInt (iconButtonInsetRatio * (float) width);
        layout.contentWidth = juce::jmax (0, width - 2 * layout.insetX);
        layout.textAreaWidth = (float) layout.contentWidth * iconButtonTextWidthRatio;
        layout.insetY = juce::roundToInt (iconButtonInsetRatio * (float) height);

        const auto iconSpace = juce::jmin ((float) layout.contentWidth - layout.textAreaWidth, (float) height);
        layout.iconRoom = (int) juce::jmax (0.0f, iconSpace - 2.0f * (float) layout.insetY);
        return layout;
    }

    juce::Rectangle<float> getIconArea (int height, float iconSize) const
    {
        // The right edge is the right end of the content and the icon is centred vertically. In a
        // 200 x 40 button a 19.5-pixel icon lands at x = 180 - 19.5 = 160.5 and y = 4 + (32 -
        // 19.5) / 2 = 10.25.
        return { (float) (contentWidth + insetX) - iconSize,
                 (float) insetY + ((float) juce::jmax (0, height - 2 * insetY) - iconSize) / 2.0f, iconSize, iconSize };
    }

    int insetX = 0, contentWidth = 0, insetY = 0, iconRoom = 0;
    float textAreaWidth = 0.0f;
};

// The colour table, as (identifier, colour); later entries would replace earlier ones.
std::vector<std::pair<int, juce::Colour>> getDefaultColours()
{
    using namespace GlobalStyleSheet;
    namespace Colours = juce::Colours;

    // Each identifier becomes a plain int here, so framework and toolkit identifiers can share one
    // list. A button with no colours of its own is white with black text and a transparent
    // outline.
    return { { juce::ResizableWindow::backgroundColourId, n_DarkestGrey },
             { AlertComponentBase::ColourIds::backgroundColourId, n_DarkestGrey },
             { AlertComponentBase::ColourIds::outlineColourId, n_MediumGrey },
             { AlertComponentBase::ColourIds::textColourId, White },
             { juce::ComboBox::outlineColourId, n_MediumLighterGrey },
             { juce::ComboBox::arrowColourId, n_MediumLighterGrey },
             { juce::ListBox::outlineColourId, n_MediumLighterGrey },
             { juce::ListBox::backgroundColourId, n_DarkestGrey },
             { juce::PopupMenu::backgroundColourId, n_DarkestGrey },
             { juce::PopupMenu::highlightedBackgroundColourId, n_DarkestGrey },
             { juce::PopupMenu::textColourId, White },
             { juce::PopupMenu::highlightedTextColourId, White },
             { juce::PopupMenu::headerTextColourId, White },
             { juce::TextButton::buttonColourId, Colours::white },
             { juce::TextButton::buttonOnColourId, Colours::white },
             { TextButton::outlineColourId, Colours::transparentBlack },
             { TextButton::disabledColourId, n_DarkGrey },
             { TextButton::disabledTextColourId, n_MediumLighterGrey },
             { juce::TextButton::textColourOnId, Colours::black },
             { juce::TextButton::textColourOffId, Colours::black },
             { juce::ScrollBar::thumbColourId, n_Yellow },
             { juce::ProgressBar::backgroundColourId, n_DarkestGrey },
             { juce::ProgressBar::foregroundColourId, n_Yellow },
             { juce::TextEditor::backgroundColourId, n_DarkestGrey },
             { juce::TextEditor::outlineColourId, n_MediumGrey },
             { juce::TextEditor::textColourId, Colours::white },
             { juce::TextEditor::highlightColourId, n_MediumGrey },
             { juce::CaretComponent::caretColourId, n_LightGrey } };
}
} // namespace

GlobalLookAndFeel::GlobalLookAndFeel()
{
    // Only framework drawing that reads the scheme directly sees this; the scheme is not re-applied.
    getCurrentColourScheme().setUIColour (juce::LookAndFeel_V4::ColourScheme::widgetBackground, windowBorderColour);

    // Runs after the base class has set its own colours and replaces those listed. Identifiers
    // missing from the list, such as the tick colours used by drawTickBox, keep the base class
    // values.
    for (const auto& [colourId, colour] : getDefaultColours())
        setColour (colourId, colour);
}

//==============================================================================
void GlobalLookAndFeel::drawAlertComponentBase (juce::Graphics& g, juce::Rectangle<int> bounds, juce::String title,
                                                juce::String message, int textHeight, juce::Rectangle<int> headerArea,
                                                juce::Rectangle<int> contentArea)
{
    // The background goes first because it fills the whole panel and would hide anything drawn
    // earlier.
    g.setColour (findColour (AlertComponentBase::ColourIds::backgroundColourId));
    g.fillRect (bounds);

    const auto outline = findColour (AlertComponentBase::ColourIds::outlineColourId);
    // One pixel above the header's end, so that the 2-pixel line stays inside the header: a header
    // ending at 40 has its separator from 38 to 40.
    const auto separatorY = (float) (headerArea.getBottom() - 1);
    g.setColour (outline);
    g.drawLine ((float) headerArea.getX(), separatorY, (float) headerArea.getRight(), separatorY, lineThickness);

    // A quarter of the header on every side leaves half its height for the title: a 40-pixel
    // header gives a 20-pixel title font. A title that is too long ends in an ellipsis.
    const auto titleInset = (int) (headerArea.getHeight() * 0.25);
    const auto titleArea = headerArea.reduced (titleInset);
    g.setFont (GlobalStyleSheet::getHeadlineFont().withHeight ((float) titleArea.getHeight()));
    g.setColour (findColour (AlertComponentBase::ColourIds::textColourId));
    g.drawText (title, titleArea, juce::Justification::centredLeft, true);

    juce::AttributedString text;
    // The message is drawn in fixed white; changing the alert's text colour affects the title but
    // not this text.
    text.append (message, GlobalStyleSheet::getBodyFont().withHeight ((float) textHeight), juce::Colours::white);
    text.setJustification (juce::Justification::centred);
    text.setWordWrap (juce::AttributedString::byWord);

    juce::TextLayout layout;
    // Wraps the message into lines of similar length instead of filling each line and leaving a
    // short last one. The block is then centred in the content area in both directions.
    layout.createLayoutWithBalancedLineLengths (text, (float) contentArea.getWidth(), (float) contentArea.getHeight());
    layout.draw (g, contentArea.toFloat());

    // Drawn last so that the frame lies over the ends of the header separator.
    g.setColour (outline);
    g.drawRect (bounds.toFloat(), lineThickness);
}

void GlobalLookAndFeel::drawAlertWithButtons (juce::Graphics& g, juce::Rectangle<int> bounds, juce::String title,
                                              juce::String message, int textHeight, juce::Rectangle<int> headerArea,
                                              juce::Rectangle<int> contentArea, juce::Rectangle<int> buttonArea)
{
    // The panel has to be complete before the footer line is added, since its background fill
    // would erase the line. The line is centred on the top edge of the button area, half of it
    // above and half below.
    drawAlertComponentBase (g, bounds, title, message, textHeight, headerArea, contentArea);

    const auto separatorY = (float) buttonArea.getY();
    g.setColour (findColour (AlertComponentBase::ColourIds::outlineColourId));
    g.drawLine ((float) buttonArea.getX(), separatorY, (float) buttonArea.getRight(), separatorY, lineThickness);
}

void GlobalLookAndFeel::drawAlertWithTextbox (juce::Graphics& g, juce::Rectangle<int> bounds, juce::String title,
                                              juce::String message, int textHeight, juce::Rectangle<int> headerArea,
                                              juce::Rectangle<int> contentArea, juce::Rectangle<int> buttonArea)
{
    // Nothing is added for the box. The content area has already been shortened by
    // AlertWithTextbox::resized, so the message is centred in what remains of it.
    drawAlertWithButtons (g, bounds, title, message, textHeight, headerArea, contentArea, buttonArea);
}

void GlobalLookAndFeel::drawNotificationAlert (juce::Graphics& g, juce::Rectangle<int> bounds, juce::String title,
                                               juce::String message, int textHeight, juce::Rectangle<int> headerArea,
                                               juce::Rectangle<int> contentArea)
{
    // Notifications use the plain panel, with no footer line.
    drawAlertComponentBase (g, bounds, title, message, textHeight, headerArea, contentArea);
}

//==============================================================================
void GlobalLookAndFeel::drawTextButton (juce::Graphics& g, TextButton& button, bool shouldDrawButtonAsHighlighted,
                                        bool shouldDrawButtonAsDown)
{
    const auto width = button.getWidth();
    const auto height = button.getHeight();
    // Resolved once, so that fill, outline, text and icon all show the same state.
    const auto look = getTextButtonColours (button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    // Half the height as corner radius makes both ends of the button full half-circles.
    const auto cornerSize = 0.5f * (float) height;

    g.setColour (look.fill);
    g.fillRoundedRectangle (juce::Rectangle<int> (width, height).toFloat(), cornerSize);

    g.setColour (look.outline);
    g.drawRoundedRectangle (insetByOnePixel (width, height).toFloat(), cornerSize, lineThickness);

    g.setColour (look.text);

    // The underline is decided for the branch without an image only; a button with an image never
    // gets it.
    if (button.getImage() == nullptr)
        drawTextButtonText (g, button, shouldDrawButtonAsHighlighted && !hasAnyHoverColour (button));
    else
        drawTextButtonTextWithImage (g, button, look.text);
}

// Draws in whatever colour the graphics context holds, so the caller must set the text colour
// first. The font comes from the full height and is not stepped down here.
void GlobalLookAndFeel::drawTextButtonText (juce::Graphics& g, TextButton& button, bool underlined)
{
    auto font = getTextButtonFont (button, button.getHeight());
    font.setUnderline (underlined);
    g.setFont (font);

    if (button.getWidth() > 0)
        g.drawFittedText (button.getButtonText(), insetByOnePixel (button.getWidth(), button.getHeight()),
                          juce::Justification::centred, 1);
}

juce::Font GlobalLookAndFeel::fitTextButtonFont (TextButton& button, int availableWidth, float& textWidth)
{
    // The width is written in every round, so on return it belongs to the returned font. In a
    // button 40 high the search starts with a 26-pixel font, and at a factor of 0.5 it has come
    // down to 13. A height of 0 ends it in the first round.
    const auto height = button.getHeight();
    juce::Font font;

    // Shrinks the font in steps of 1 % of the button height until the text fits. The
    // search ends at a 1-pixel font, where a text that still does not fit is clipped.
    for (auto factor = 1.0f;; factor -= fontShrinkStep)
    {
        const auto fontHeight = juce::roundToInt ((float) height * factor);
        font = getTextButtonFont (button, fontHeight);
        // Rounded up so that the box later made from this width is not a fraction too narrow for
        // the text.
        textWidth = std::ceil (font.getStringWidthFloat (button.getButtonText()));

        if (textWidth <= (float) availableWidth || fontHeight <= 1)
            return font;
    }
}

// Needs a button with an image, which the caller has checked. Text and icon are sized together:
// the font is shrunk until the text leaves room for the icon, and the icon's size then follows
// from that font.
void GlobalLookAndFeel::drawTextButtonTextWithImage (juce::Graphics& g, TextButton& button, juce::Colour textColour)
{
    const auto height = button.getHeight();
    const auto layout = IconButtonLayout::forSize (button.getWidth(), height);

    auto textWidth = 0.0f;

    // Without a horizontal inset there is no room to fit the text into.
    const auto font = button.getWidth() > layout.contentWidth
                          ? fitTextButtonFont (button, layout.contentWidth - layout.iconRoom, textWidth)
                          : juce::Font();
    g.setFont (font);

    const auto fontHeight = font.getHeight();
    const auto textInset = juce::roundToInt (textButtonInsetRatio * (float) height);
    // In a 200 x 40 button the inset is 12 and the usable width 128 - 24 = 104. A text 60 wide
    // leaves 44 spare and starts at 20 + 12 + 22 = 54, so its centre is at 84, the middle of the
    // text area. A wider text makes the spare width negative and grows evenly to both sides around
    // the same centre.
    const auto spareWidth = juce::jmax (0.0f, layout.textAreaWidth - 2.0f * (float) textInset) - textWidth;
    const auto spareHeight = (float) juce::jmax (0, height - 2 * textInset) - fontHeight;
    // The minimum scale of 1 rules out squeezing the glyphs horizontally, as the font has already
    // been fitted.
    g.drawFittedText (button.getButtonText(),
                      juce::roundToInt ((float) (layout.insetX + textInset) + spareWidth / 2.0f),
                      juce::roundToInt ((float) textInset + spareHeight / 2.0f), juce::roundToInt (textWidth),
                      juce::roundToInt (fontHeight), juce::Justification::centred, 1, 1.0f);

    auto* image = button.getImage();

    // Painting changes the button here: the image takes on the current text colour. The new colour
    // is recorded only if something was replaced, so that the next state change searches for the
    // colour the image really contains.
    if (image->replaceColour (button.getImageColour(), textColour))
        button.setImageColour (textColour);

    image->drawWithin (g, layout.getIconArea (height, iconSizeRatio * fontHeight), juce::RectanglePlacement::xMid,
                       1.0f);
}

//==============================================================================
void GlobalLookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar& scrollbar, int x, int y, int width,
                                       int height, bool isScrollbarVertical, int thumbStartPosition, int thumbSize,
                                       bool isMouseOver, bool)
{
    // The thumb's position and length run along the bar, while its thickness is that of the whole
    // track.
    const auto thumb = isScrollbarVertical ? juce::Rectangle<int> (x, thumbStartPosition, width, thumbSize)
                                           : juce::Rectangle<int> (thumbStartPosition, y, thumbSize, height);
    const auto colour = scrollbar.findColour (juce::ScrollBar::thumbColourId);

    g.setColour (isMouseOver ? colour.brighter (hoverBrightening) : colour);
    // Leaves a gap of one pixel around the thumb.
    g.fillRect (thumb.reduced (1));
}

void GlobalLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                              const juce::Colour& backgroundColour, bool shouldDrawButtonAsHighlighted,
                                              bool shouldDrawButtonAsDown)
{
    // These replace the colour's brightness and do not scale it, so a dark background gets
    // lighter: black turns into a grey of 0.9 under the mouse and 0.8 when pressed.
    constexpr float highlightedBrightness = 0.9f;
    constexpr float downBrightness = 0.8f;

    auto colour = backgroundColour;

    // Pressed is tested first because a pressed button is normally under the mouse as well.
    if (shouldDrawButtonAsDown)
        colour = colour.withBrightness (downBrightness);
    else if (shouldDrawButtonAsHighlighted)
        colour = colour.withBrightness (highlightedBrightness);

    const auto bounds = button.getLocalBounds().toFloat();
    g.setColour (colour);
    g.fillRoundedRectangle (bounds, 0.5f * bounds.getHeight());
}

// Depends on the given height alone, not on the button, which lets fitTextButtonFont ask for
// smaller fonts by passing smaller heights. A height of 40 gives a 26-pixel font.
juce::Font GlobalLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return GlobalStyleSheet::getBodyFont().withHeight (textButtonFontRatio * (float) buttonHeight);
}

void GlobalLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // Here the text colour follows the toggle state, unlike in getTextButtonColours, and a
    // disabled button shows its usual colour at half the alpha.
    const auto colourId =
        button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;
    const auto colour = button.findColour (colourId).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);
    const auto inset = juce::roundToInt (textButtonInsetRatio * (float) button.getHeight());

    g.setFont (getTextButtonFont (button, button.getHeight()));
    g.setColour (colour);
    g.drawFittedText (button.getButtonText(), inset, inset, button.getWidth() - 2 * inset,
                      button.getHeight() - 2 * inset, juce::Justification::centred, 1);
}

void GlobalLookAndFeel::drawTickBox (juce::Graphics& g, juce::Component& component, float x, float y, float w, float h,
                                     bool ticked, bool, bool, bool)
{
    // The frame uses the disabled tick colour in every state, so ticking a box changes nothing but
    // the mark inside.
    g.setColour (component.findColour (juce::ToggleButton::tickDisabledColourId));
    g.drawRect (juce::Rectangle<float> (x, y, w, h), lineThickness);

    if (!ticked)
        return;

    const auto tick = getTickShape (0.75f);
    // Fixed margins of 4 and 5 pixels: a 20 x 20 box leaves 12 x 10 for the tick, which is
    // stretched to fill it without keeping its proportions. A box smaller than the margins gets an
    // area of size 0, not a negative one.
    const juce::Rectangle<float> tickArea (x + 4.0f, y + 5.0f, juce::jmax (0.0f, w - 8.0f),
                                           juce::jmax (0.0f, h - 10.0f));
    g.setColour (component.findColour (juce::ToggleButton::tickColourId));
    g.fillPath (tick, tick.getTransformToScaleToFit (tickArea, false));
}

void GlobalLookAndFeel::drawProgressBar (juce::Graphics& g, juce::ProgressBar& bar, int width, int height,
                                         double progress, const juce::String& textToShow)
{
    // Square bars are left to the base class; everything below is for the oblong bar.
    if (width == height)
    {
        juce::LookAndFeel_V4::drawProgressBar (g, bar, width, height, progress, textToShow);
        return;
    }

    // A bar 200 x 20 has a frame of 1. At a progress of 0.5 the filled part is 100 - 2 = 98 wide
    // and ends at 99; at 1 it is 198 and fills the inside. A negative progress is raised to a
    // width of 0 and shows just the frame, and one above 1 is cut off at the bar's bounds.
    const auto frame = progressFrameRatio * (float) height;
    const auto bounds = juce::Rectangle<int> (width, height).toFloat();
    const auto inner = bounds.reduced (frame);

    g.setColour (bar.findColour (juce::ProgressBar::backgroundColourId));
    g.fillRect (bounds);

    g.setColour (bar.findColour (juce::ProgressBar::foregroundColourId));
    g.drawRect (inner, frame);
    g.fillRect (
        inner.withWidth (juce::jmax (0.0f, (float) progress * (float) width - 2.0f * frame)).getIntersection (bounds));

    if (textToShow.isEmpty())
        return;

    g.setColour (juce::Colours::white);
    g.setFont (GlobalStyleSheet::getBodyFont().withHeight (progressTextRatio * (float) height));
    g.drawText (textToShow, bounds, juce::Justification::centred, false);
}

void GlobalLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // The outline is part of the background here, so the editor's text is painted over it.
    const auto bounds = juce::Rectangle<int> (width, height).toFloat();

    g.setColour (editor.findColour (juce::TextEditor::backgroundColourId));
    g.fillRect (bounds);

    g.setColour (editor.findColour (juce::TextEditor::outlineColourId));
    g.drawRect (bounds, lineThickness);
}

void GlobalLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                           bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                           const juce::String& text, const juce::String& shortcutKeyText,
                                           const juce::Drawable* icon, const juce::Colour* textColourToUse)
{
    // A separator has no text, icon or highlight, so the row ends here.
    if (isSeparator)
    {
        PopupMenuDrawing::drawSeparator (g, area);
        return;
    }

    // An item's own colour applies while it is not highlighted; the highlight below replaces it.
    auto textColour = textColourToUse != nullptr ? *textColourToUse : findColour (juce::PopupMenu::textColourId);
    auto r = area.reduced (1);

    if (isHighlighted)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (r);
        textColour = findColour (juce::PopupMenu::highlightedTextColourId);
    }

    // The whole of an inactive row, its tick dot included, is drawn at 30 % opacity.
    const auto opacity = isActive ? textColour.getFloatAlpha() : inactiveItemOpacity;
    textColour = textColour.withAlpha (opacity);

    // Cut down to whole pixels: a row 25 high gives 17.5 and so a 17-pixel font.
    const auto font = getPopupMenuFont().withHeight ((float) (int) (popupFontRatio * area.getHeight()));
    g.setFont (font);

    // Takes a square off the left of every row, even one without icon or tick, so that all texts
    // start at the same x. A row 27 high is 25 after the outer reduction, and an inset of 10
    // leaves a 5 x 5 area.
    const auto iconArea =
        r.removeFromLeft (r.getHeight()).reduced (juce::roundToInt ((double) r.getHeight() / popupIconInsetDivisor));

    // An icon takes the place of the tick, so a ticked item with an icon shows no dot. Small icons
    // keep their size and are never enlarged.
    if (icon != nullptr)
    {
        icon->drawWithin (g, iconArea.toFloat(),
                          juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
    }
    else if (isTicked)
    {
        g.setColour (juce::Colours::white.withAlpha (isActive ? 1.0f : inactiveItemOpacity));
        g.fillEllipse (iconArea.toFloat());
    }

    g.setColour (textColour);

    // The size comes from the unscaled menu font, so it does not vary with the height of the row.
    if (hasSubMenu)
        PopupMenuDrawing::drawSubmenuArrow (g, r, submenuArrowRatio * getPopupMenuFont().getAscent());

    r.removeFromRight (popupTextRightGap);
    g.drawFittedText (text, r, juce::Justification::centredLeft, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        // The shortcut is set at three quarters of the row's font height and slightly condensed:
        // 12.75 pixels beside a 17-pixel text.
        g.setFont (font.withHeight (font.getHeight() * 0.75f).withHorizontalScale (0.95f));
        g.drawText (shortcutKeyText, r, juce::Justification::centredRight, true);
    }
}

juce::Font GlobalLookAndFeel::getPopupMenuFont()
{
    return GlobalStyleSheet::getBodyFont();
}

void GlobalLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                      juce::ComboBox& box)
{
    const auto w = (float) width;
    const auto h = (float) height;

    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRect (juce::Rectangle<float> (w, h), lineThickness);

    // For a box of 200 x 20 the zone starts at 200 - 16 = 184 and the arrow is 20 - 14 = 6 high.
    // Its corners are (181, 7), (190, 7) and (185.5, 13), so it points down. The limit to the
    // box's width keeps the zone from starting left of the box when it is very narrow.
    const auto arrowRight = w - juce::jmin (w, comboArrowZoneRatio * h);
    const auto arrowHeight = juce::jmax (0.0f, h - comboArrowHeightReduction * h);
    const auto left = arrowRight - comboArrowInsetRatio * h;
    const auto top = comboArrowTopRatio * h;

    juce::Path arrow;
    arrow.addTriangle (left, top, left + 1.5f * arrowHeight, top, left + 0.75f * arrowHeight, top + arrowHeight);

    // Replaces the alpha of the arrow colour, so any transparency set there is lost. A disabled
    // box shows its arrow at 51 / 255 = 20 %, while its outline stays the same.
    const auto alpha = box.isEnabled() ? enabledArrowAlpha : disabledArrowAlpha;
    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withAlpha (alpha));
    g.fillPath (arrow);
}

juce::Font GlobalLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    return GlobalStyleSheet::getBodyFont().withHeight ((float) box.getHeight());
}

// A box of 200 x 20 insets its label by 3 and 1 pixels, to 194 x 18. The font is taken from the
// box and not from the smaller label, so it matches what getLabelFont returns for the same label.
void GlobalLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    label.setBounds (box.getLocalBounds().reduced (juce::roundToInt (comboLabelInsetXRatio * (float) box.getWidth()),
                                                   juce::roundToInt (comboLabelInsetYRatio * (float) box.getHeight())));
    label.setFont (getComboBoxFont (box));
}

juce::Font GlobalLookAndFeel::getLabelFont (juce::Label& label)
{
    // Searches all parents, so a label nested deeper inside a combo box also gets the combo box
    // font. Any other label uses the headline font at 40 % of its height, 20 pixels for a label 50
    // high.
    if (auto* box = label.findParentComponentOfClass<juce::ComboBox>())
        return getComboBoxFont (*box);

    return GlobalStyleSheet::getHeadlineFont().withHeight (labelFontRatio * (float) label.getHeight());
}

void GlobalLookAndFeel::drawResizableWindowBorder (juce::Graphics& g, int, int, const juce::BorderSize<int>&,
                                                   juce::ResizableWindow&)
{
    // Fills the whole window and not just the border strips, covering what the window itself drew
    // before. Child components are painted afterwards, so the colour stays visible where none of
    // them covers it.
    g.setColour (windowBorderColour);
    g.fillAll();
}

} // namespace quorrin::gui
