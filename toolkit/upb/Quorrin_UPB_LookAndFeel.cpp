/*
 * Draws the UPB widgets and a range of framework controls in one common palette. The style sheet
 * supplies the colours; the colour getters pass them on, initColours() copies them into the
 * framework's colour table, and the drawing code reads from either source. Fonts and the list row
 * height start from two base heights multiplied by fontScale. The framework's button callbacks
 * cast the button to ButtonBase and share the helpers that pick background and text colours. Most
 * geometry is a share of the widget's size, rounded to whole pixels and in places clamped for very
 * small widgets.
 */
#include "Quorrin_UPB_LookAndFeel.h"

#include <toolkit/gui/Quorrin_PopupMenuDrawing.h>

#include <toolkit/gui/Quorrin_GlobalStyleSheet.h>

#include <cmath>
#include <optional>

#if JUCE_WINDOWS
#    include <io.h>
#else
#    include <unistd.h>
#endif

namespace quorrin::upb
{

namespace
{
namespace Style = gui::GlobalStyleSheet;

constexpr float rowFontHeight = 30.0f;
constexpr float headerFontHeight = 40.0f;
// A list row is 1.4 font heights tall: 30 * 1.4 = 42 at a fontScale of 1.
constexpr float rowHeightPerFontHeight = 1.4f;
// Half the height as corner size rounds the short ends completely, which gives the pill shape.
constexpr float cornerSizePerHeight = 0.5f;
constexpr float metadataLabelPadding = 15.0f;
constexpr float lineThickness = 2.0f;

const juce::String textBarComponentName { "textbar" };
const juce::String emptySlotText { "Empty" };

//==============================================================================
constexpr float focusBarThickness = 5.0f;
constexpr int focusFrameInset = 2;

// Both outline windows cover the focused component's screen bounds.
struct WindowProperties : public juce::FocusOutline::OutlineWindowProperties
{
    juce::Rectangle<int> getOutlineBounds (juce::Component& c) override { return c.getScreenBounds(); }

    void drawOutline (juce::Graphics& g, int width, int) override
    {
        g.setColour (juce::Colours::white);
        // The line is centred on the window's top edge, so only the lower half of its thickness
        // lies inside the window: a bar 2.5 high.
        g.drawLine (0.0f, 0.0f, (float) width, 0.0f, focusBarThickness);
    }
};

// A text bar keeps its corner size with its outline, although the frame is drawn square.
struct TextBarWindowProperties : public juce::FocusOutline::OutlineWindowProperties
{
    explicit TextBarWindowProperties (float cornerSizeToUse)
        : cornerSize (cornerSizeToUse)
    {
    }

    juce::Rectangle<int> getOutlineBounds (juce::Component& c) override { return c.getScreenBounds(); }

    void drawOutline (juce::Graphics& g, int width, int height) override
    {
        g.setColour (juce::Colours::white);
        // drawRect() keeps its lines inside the rectangle it is given. With an inset of 2 and a
        // thickness of 2, the frame covers the band from 2 to 4 pixels in from each edge.
        g.drawRect (juce::Rectangle<int> (width, height).reduced (focusFrameInset).toFloat(), lineThickness);
    }

    const float cornerSize;
};

//==============================================================================
constexpr float buttonBaseInset = 3.0f;
constexpr float quietTextBrightening = 0.5f;

// How a UPB button background is drawn: an outline, or a fill, in one colour.
struct BackgroundLook
{
    juce::Colour colour;
    // False by default, so a look initialised with a colour alone is an outline.
    bool filled = false;
};

// Picks the background for a button's kind and state. An empty result means that no background is
// drawn, so callers have to test it before use.
std::optional<BackgroundLook> getBackgroundLook (const LookAndFeel& lf, const ButtonBase& button, bool isHot)
{
    // Quiet and plain share the resting colour and differ only when hot, where quiet turns to the
    // lightest grey and plain to the accent.
    const BackgroundLook quiet { isHot ? lf.getLightestBackgroundColour() : lf.getLightBackgroundColour() };
    const BackgroundLook plain { isHot ? lf.getMainAccentColour() : lf.getLightBackgroundColour() };

    // Tested before the type, so a toggle ignores its type altogether. An active toggle keeps the
    // accent outline whether or not the mouse is over it.
    if (button.hasToggleStates())
        return button.isActive() ? BackgroundLook { lf.getMainAccentColour() } : quiet;

    switch (button.getType())
    {
        case 0:
            return quiet;
        case 1:
            return plain;
        case 2:
            // The colour stays the accent in both states; the second value is the fill flag, so a
            // hot button turns from outline to solid. getButtonBaseTextColour() switches to black
            // for a highlighted button to stay readable on that fill.
            return BackgroundLook { lf.getMainAccentColour(), isHot };
        case 3:
            return button.isActive() ? plain : quiet;
        default:
            return std::nullopt;
    }
}

//==============================================================================
constexpr float arcStep = 0.05f;
constexpr float powerSymbolThickness = 3.0f;
constexpr float powerSymbolBoxInset = 0.3f;
constexpr float powerSymbolStemOvershoot = 0.2f;
constexpr float rotaryRadiusInset = 12.0f;
constexpr int rotaryTrackMinimumSize = 25;
constexpr float rotaryThicknessPerHeight = 0.065f;
// The dial reaches 135 degrees to either side of the top, 270 in all, which leaves a gap of 90
// degrees at the bottom.
constexpr float rotaryHalfRangeDegrees = 135.0f;

// An elliptic arc as a polyline: angle 0 points up and angles grow clockwise. The
// points lie 0.05 rad apart and the last one is exactly at the end angle.
juce::Path makeArc (juce::Point<float> centre, float radiusX, float radiusY, float fromAngle, float toAngle)
{
    // Screen y grows downwards, hence the minus before the cosine: angle 0 gives the point radiusY
    // above the centre, and a quarter turn gives the point radiusX to its right.
    const auto pointAt = [&] (float angle)
    { return juce::Point<float> (centre.x + radiusX * std::sin (angle), centre.y - radiusY * std::cos (angle)); };

    juce::Path arc;
    arc.startNewSubPath (pointAt (fromAngle));

    for (auto step = 1;; ++step)
    {
        // Computed from the step count rather than by adding to the previous angle, so rounding
        // errors do not build up along the arc.
        const auto angle = fromAngle + (float) step * arcStep;

        // The end point is added once, after the loop. When the end angle is not beyond the start,
        // the loop stops at its first or second test at the latest and the path has no
        // intermediate points for an equal or smaller end.
        if (angle >= toAngle)
            break;

        arc.lineTo (pointAt (angle));
    }

    arc.lineTo (pointAt (toAngle));
    return arc;
}

// An open ring with its gap at the top and a stem from above the ring down to its centre.
void drawPowerSymbol (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    // The inset is taken off both sides, so 30 % each leaves 40 % of the size: a button of 100 by
    // 50 gets a box of 40 by 20 at (30, 15).
    const auto box = bounds.reduced ((int) (powerSymbolBoxInset * (float) bounds.getWidth()),
                                     (int) (powerSymbolBoxInset * (float) bounds.getHeight()));
    const auto centre = box.getCentre().toFloat();

    // The ring takes half the box as its radii, so it is an ellipse unless the button is square.
    // Running from 27 to 333 degrees leaves a gap of 54 degrees around the top for the stem.
    auto symbol = makeArc (centre, (float) (box.getWidth() / 2), (float) (box.getHeight() / 2),
                           juce::degreesToRadians (27.0f), juce::degreesToRadians (333.0f));
    // A new sub-path keeps the stem from being joined to the end of the ring. For the box of 40 by
    // 20 at y 15, the stem starts at 15 - 4 = 11 and ends at the centre, y 25.
    symbol.startNewSubPath (centre.x,
                            (float) (box.getY() - (int) (powerSymbolStemOvershoot * (float) box.getHeight())));
    symbol.lineTo (centre);

    // Strokes in the colour the graphics context already holds, so the caller has to set it first.
    g.strokePath (symbol, juce::PathStrokeType (powerSymbolThickness));
}

//==============================================================================
constexpr double popupFontShrinkDivisor = 1.3;
constexpr float inactiveItemOpacity = 0.3f;
constexpr double popupIconInsetDivisor = 2.5;
constexpr float submenuArrowRatio = 0.6f;
constexpr int popupTextRightGap = 3;

//==============================================================================
constexpr float selectedRowBrightening = 0.5f;
constexpr float selectedProgChangeRowBrightening = 0.75f;
constexpr float emptySlotDarkening = 0.4f;
constexpr float secondTextRoomPerWidth = 1.2f;
constexpr juce::uint8 progChangeHighlightAlpha = 0x40;
constexpr float markDiameterPerHeight = 0.35f;
constexpr float patchNameIndentShare = 0.75f;
constexpr float patchComponentTextRightGap = 0.2f;
constexpr float directoryFontScale = 1.25f;
constexpr float directoryNameColumnShare = 0.2f;
constexpr float directoryGapShare = 0.05f;
constexpr float directoryFrameTopShare = 0.2f;
constexpr int directoryPathInsetX = 4;
constexpr int directoryPathInsetY = 2;

// List rows paint one pixel beyond the row on every side, so that neighbouring rows
// leave no seam when the list is scaled.
juce::Rectangle<int> getRowFillArea (int width, int height)
{
    return { -1, -1, width + 2, height + 2 };
}

// The operating system's own existence test: a folder that was removed since the row
// was made shows up at once.
bool pathExists (const juce::String& path)
{
#if JUCE_WINDOWS
    // Mode 0 asks for existence only, not for read or write access. The wide-character call takes
    // the path without a conversion to the narrow code page.
    return _waccess (path.toWideCharPointer(), 0) == 0;
#else
    // F_OK likewise tests existence only, so a plain file at that path counts as existing too.
    return access (path.toRawUTF8(), F_OK) == 0;
#endif
}

//==============================================================================
constexpr float disabledLabelAlpha = 0.5f;
constexpr float infoLabelFontShare = 0.85f;
constexpr int infoLabelPanelTop = 10;
constexpr float infoLabelRightGapShare = 0.05f;
constexpr int infoLabelTextInset = 10;
constexpr int infoLabelTextTopGap = 5;
constexpr float underlinedLabelFontShare = 0.95f;
constexpr int underlineRoom = 2;
constexpr float underlineThickness = 5.0f;
constexpr float underlineLengthShare = 0.95f;

int getMaximumLines (int areaHeight, const juce::Font& font)
{
    // Counts the whole lines that fit, for example 70 / 30 = 2. An area lower than one line still
    // yields 1, so the text is not dropped for lack of height.
    return juce::jmax (1, (int) ((float) areaHeight / font.getHeight()));
}

//==============================================================================
constexpr int textBarFrameInset = 2;
constexpr float textBarHintInsetXShare = 0.025f;
constexpr float textBarHintInsetYShare = 0.2f;
constexpr float charLimitFontShare = 0.75f;
constexpr float searchBarLeftShare = 0.025f;
constexpr float searchBarTopShare = 0.075f;
constexpr float searchBarWidthShare = 0.8f;
constexpr float searchBarHeightShare = 0.9f;
constexpr float searchBarHintIndentShare = 0.05f;

//==============================================================================
constexpr float buttonTextHeightShare = 0.7f;
constexpr float buttonTextWidthShare = 0.65f;
constexpr float buttonTextAreaShare = 0.95f;
constexpr float textButtonFontShare = 0.8f;
constexpr int buttonTextMaximumLines = 2;
constexpr float thumbHoverBrightening = 0.25f;
} // namespace

//==============================================================================
void LookAndFeel::initColours()
{
    const auto accent = getMainAccentColour();
    const auto dark = getDarkBackgroundColour();
    const auto background = getBackgroundColour();
    const auto light = getLightBackgroundColour();
    const auto text = getTextColour();
    // Both clear colours have an alpha of 0 and paint nothing; they differ only in the RGB values
    // behind it.
    const auto clearWhite = juce::Colours::white.withAlpha ((juce::uint8) 0);
    const auto clearBlack = juce::Colours::transparentBlack;

    // Several entries are read back by the drawing code below with findColour() and so colour more
    // than their names suggest: the text editor background is also the frame, hint and counter of
    // a text bar, and the scrollbar background is also the strip at the right of patch rows.
    const std::pair<int, juce::Colour> colourTable[] {
        { juce::ListBox::textColourId, text },
        { juce::ListBox::outlineColourId, light },
        { juce::ListBox::backgroundColourId, clearWhite },
        { juce::Label::textColourId, text },
        { juce::Label::outlineColourId, background },
        { juce::TextButton::textColourOnId, text },
        { juce::TextButton::textColourOffId, light },
        { juce::ScrollBar::thumbColourId, accent },
        { juce::ScrollBar::backgroundColourId, dark },
        { juce::ResizableWindow::backgroundColourId, dark },
        { juce::TextEditor::backgroundColourId, light },
        { juce::TextEditor::textColourId, text },
        { juce::PopupMenu::backgroundColourId, dark },
        { juce::PopupMenu::highlightedBackgroundColourId, background },
        { juce::PopupMenu::textColourId, text },
        { juce::PopupMenu::highlightedTextColourId, text },
        { juce::PopupMenu::headerTextColourId, text },
        { juce::Slider::textBoxOutlineColourId, clearWhite },
        { juce::ProgressBar::backgroundColourId, dark },
        { juce::ProgressBar::foregroundColourId, accent },
        { juce::CaretComponent::caretColourId, accent },
        { juce::DirectoryContentsDisplayComponent::highlightColourId, background },
        { juce::DirectoryContentsDisplayComponent::textColourId, text },
        { juce::DirectoryContentsDisplayComponent::highlightedTextColourId, text },
        { juce::DrawableButton::backgroundOnColourId, clearBlack },
        { juce::DrawableButton::backgroundColourId, clearBlack },
    };

    // The table holds copies. If a getter returned a different colour later, findColour() would
    // keep giving the old one until this loop ran again.
    for (const auto& [colourId, colour] : colourTable)
        setColour (colourId, colour);
}

juce::Colour LookAndFeel::getMainAccentColour() const
{
    return Style::n_Yellow;
}

juce::Colour LookAndFeel::getDarkBackgroundColour() const
{
    return Style::n_DarkestGrey;
}

juce::Colour LookAndFeel::getBackgroundColour() const
{
    return Style::n_DarkGrey;
}

juce::Colour LookAndFeel::getLightBackgroundColour() const
{
    return Style::n_MediumLightGrey;
}

juce::Colour LookAndFeel::getLightestBackgroundColour() const
{
    return Style::n_MediumLighterGrey;
}

juce::Colour LookAndFeel::getTextColour() const
{
    return Style::White;
}

//==============================================================================
juce::Colour LookAndFeel::getButtonBaseTextColour (const ButtonBase* button, bool isHighlighted)
{
    if (button == nullptr)
        return juce::Colours::white;

    // As with the background, the toggle state is looked at before the type. The text is grey only
    // while the button is neither highlighted nor active.
    if (button->hasToggleStates())
        return isHighlighted || button->isActive() ? juce::Colours::white : getLightBackgroundColour();

    // brighter (0.5) divides each channel's distance to 255 by 1.5, a third of the way to white: a
    // channel of 105 becomes 155.
    const auto quiet = getLightestBackgroundColour().brighter (quietTextBrightening);

    switch (button->getType())
    {
        case 0:
            return isHighlighted ? juce::Colours::white : quiet;
        case 1:
            return juce::Colours::white;
        case 2:
            return isHighlighted ? juce::Colours::black : getMainAccentColour();
        case 3:
            // The highlight plays no part in the text of type 3; only its background reacts to the
            // mouse.
            return button->isActive() ? juce::Colours::white : quiet;
        default:
            return juce::Colours::transparentBlack;
    }
}

//==============================================================================
juce::Font LookAndFeel::getRegularFont() const
{
    // The style sheet's font keeps its typeface and style but loses its height, which comes from
    // the list row font height and fontScale.
    return Style::getBodyFont().withHeight (getListRowFontHeight() * fontScale);
}

juce::Font LookAndFeel::getBoldFont() const
{
    return getRegularFont().boldened();
}

juce::Font LookAndFeel::getHeadlineFont() const
{
    return Style::getHeadlineFont().withHeight (getHeaderFontHeight() * fontScale);
}

int LookAndFeel::getListRowHeight() const
{
    // Uses the same fontScale as the font, so the row keeps its proportions: 42 at a scale of 1,
    // 63 at a scale of 1.5.
    return juce::roundToInt (getListRowFontHeight() * rowHeightPerFontHeight * fontScale);
}

float LookAndFeel::getListRowFontHeight() const
{
    return rowFontHeight;
}

float LookAndFeel::getHeaderFontHeight() const
{
    return headerFontHeight;
}

float LookAndFeel::getComponentCornerSize (float height) const
{
    return cornerSizePerHeight * height;
}

//==============================================================================
void LookAndFeel::drawButtonBaseBackground (juce::Graphics& g, const ButtonBase* button, juce::Rectangle<float> area,
                                            bool isHighlighted, bool isDown)
{
    if (button == nullptr)
        return;

    // Hovering and pressing are merged into one hot state, so a pressed button looks no different
    // from a hovered one.
    const auto look = getBackgroundLook (*this, *button, isHighlighted || isDown);

    if (!look.has_value())
        return;

    // The outline is centred on the edge of the shape, so half of its thickness lies outside; the
    // inset keeps that half within the area.
    const auto shape = area.reduced (buttonBaseInset);
    // Taken from the full height, not the inset one: an area 40 high gives 20, more than half of
    // the 34 high shape. The framework limits corners to half the shape, so the ends come out
    // fully round.
    const auto cornerSize = getComponentCornerSize (area.getHeight());
    g.setColour (look->colour);

    if (look->filled)
        g.fillRoundedRectangle (shape, cornerSize);
    else
        g.drawRoundedRectangle (shape, cornerSize, lineThickness);
}

float LookAndFeel::getMetadataDisplayLabelPadding() const
{
    return metadataLabelPadding;
}

//==============================================================================
void LookAndFeel::drawInfoLabel (juce::Graphics& g, juce::Label& label)
{
    const auto width = label.getWidth();
    const auto height = label.getHeight();
    // The panel starts 10 below the label's top. In a label lower than that, the limit makes the
    // panel empty instead of giving it a negative height.
    const auto top = juce::jmin (height, infoLabelPanelTop);
    // Leaves 5 % of the width free at the right: a label 200 wide gets a panel 190 wide.
    const auto panelWidth = width - juce::jmin (width, (int) (infoLabelRightGapShare * (float) width));

    g.setColour (label.findColour (juce::Label::outlineColourId));
    g.fillRect (0, top, panelWidth, height - top);

    const auto labelFont = getLabelFont (label);
    const auto font = labelFont.withHeight (infoLabelFontShare * labelFont.getHeight());
    // For a label of 200 by 60 the panel starts at 10 and is 190 wide, so the text area is (10,
    // 15, 170, 40). The limits at 0 keep a small label from producing a negative size.
    const juce::Rectangle<int> textArea (infoLabelTextInset, top + infoLabelTextTopGap,
                                         juce::jmax (0, panelWidth - 2 * infoLabelTextInset),
                                         juce::jmax (0, height - top - 2 * infoLabelTextTopGap));

    g.setFont (font);
    g.setColour (label.findColour (juce::Label::textColourId));
    // A minimum horizontal scale of 1 keeps the letters from being squeezed to fit. The line count
    // comes from the reduced font: 40 / 25.5 allows one line.
    g.drawFittedText (label.getText(), textArea, label.getJustificationType(),
                      getMaximumLines (textArea.getHeight(), font), 1.0f);
}

void LookAndFeel::drawUnderlinedLabel (juce::Graphics& g, juce::Label& label)
{
    const auto width = label.getWidth();
    const auto height = label.getHeight();
    // Keeps the lowest two pixels free of text for the underline.
    const auto textHeight = juce::jmax (0, height - underlineRoom);

    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    const auto labelFont = getLabelFont (label);
    // The font is limited by the room above the line: in a label 30 high, a font of 30 would give
    // 28.5 but is cut to 28.
    g.setFont (
        labelFont.withHeight (juce::jmin ((float) textHeight, underlinedLabelFontShare * labelFont.getHeight())));
    g.setColour (label.findColour (juce::Label::textColourId));
    g.drawText (label.getText(), 0, 0, width, textHeight, juce::Justification::bottomLeft, true);

    // Asks the look-and-feel rather than the label, so an outline colour set on a single label
    // does not change its underline. drawInfoLabel() asks the label.
    g.setColour (findColour (juce::Label::outlineColourId));
    // The line is centred on the label's bottom edge, so the upper half of its thickness, 2.5,
    // falls within the label. It covers 95 % of the width: 190 of 200.
    g.drawLine (0.0f, (float) height, (float) juce::roundToInt (underlineLengthShare * (float) width), (float) height,
                underlineThickness);
}

//==============================================================================
juce::Colour LookAndFeel::getRowColour (int rowNumber) const
{
    // Even rows, the first one included, take the background colour and odd rows the dark one,
    // which gives the striped list.
    return rowNumber % 2 == 0 ? getBackgroundColour() : getDarkBackgroundColour();
}

void LookAndFeel::drawListboxRow (int rowNumber, juce::Graphics& g, int width, int height, const juce::String& text,
                                  bool isSelected, bool isMarked)
{
    const auto fill = getRowColour (rowNumber);
    // Brightening starts from the row's own colour, so neighbouring selected rows still show their
    // stripes.
    g.setColour (isSelected ? fill.brighter (selectedRowBrightening) : fill);
    g.fillRect (getRowFillArea (width, height));

    // The text sits 5 % of the row height above the row's top.
    g.setColour (findColour (juce::ListBox::textColourId));
    g.setFont (getRegularFont());
    // The indent and the text width are shares that add up to the full row width. A height of 42
    // gives a top of ceil (-2.1) = -2; rows lower than 20 round to 0.
    g.drawText (text, juce::roundToInt (rowTextIndent * (float) width), (int) std::ceil (-0.05f * (float) height),
                juce::roundToInt ((1.0f - rowTextIndent) * (float) width), height, juce::Justification::left, true);

    if (!isMarked)
        return;

    // Measured on the fill area, which is 2 larger than the row: for a height of 42, 0.35 * 44 is
    // cut to 15.
    const auto diameter = (int) (markDiameterPerHeight * (float) (height + 2));
    // The mark lives in the indent to the left of the text, so its strip is as wide as that
    // indent, at most the whole fill area.
    const auto stripWidth = juce::jmin (width + 2, (int) ((float) (width + 2) * rowTextIndent));
    g.setColour (getMainAccentColour());
    // Centres the mark in its strip. The final -1 moves from the fill area, which starts at -1,
    // back to row coordinates: for a height of 42, the top is (44 - 15) / 2 - 1 = 13 in whole
    // numbers.
    g.fillEllipse ((float) ((stripWidth - diameter) / 2 - 1), (float) ((height + 2 - diameter) / 2 - 1),
                   (float) diameter, (float) diameter);
}

void LookAndFeel::drawProgChangeListboxRow (int rowNumber, juce::Graphics& g, int width, int height,
                                            const juce::String& text, const juce::String& secondText, bool isSelected)
{
    const auto fill = getRowColour (rowNumber);
    g.setColour (isSelected ? fill.brighter (selectedProgChangeRowBrightening) : fill);
    g.fillRect (getRowFillArea (width, height));

    const auto textColour = findColour (juce::ListBox::textColourId);
    auto nameColour = textColour;

    // An empty slot is recognised by its text alone, so whoever supplies the rows has to pass
    // exactly this spelling to get the dimmed name.
    if (text == emptySlotText)
    {
        // darker (0.4) divides each channel by 1.4. In a selected row it is applied twice, so
        // white drops to about 182 and then to about 130.
        nameColour = nameColour.darker (emptySlotDarkening);

        if (isSelected)
            nameColour = nameColour.darker (emptySlotDarkening);
    }

    const auto font = getRegularFont();
    const auto textX = juce::roundToInt (rowTextIndent * (float) width);
    // Rounded up, so that the room kept for the second text is not a fraction too narrow.
    const auto secondTextWidth = std::ceil (font.getStringWidthFloat (secondText));

    g.setFont (font);
    g.setColour (nameColour);
    // The name gives up 1.2 widths of the second text, so the two stay apart. With an indent of
    // 0.05, a row 400 wide and a second text 50 wide leave 380 - 60 = 320 for the name.
    g.drawFittedText (
        text, textX, 0,
        juce::roundToInt ((1.0f - rowTextIndent) * (float) width - secondTextRoomPerWidth * secondTextWidth), height,
        juce::Justification::left, 1);

    // Back to the normal colour, so the second text is not dimmed along with the name of an empty
    // slot.
    g.setColour (textColour);
    // Taking the indent off twice makes the right margin equal to the left one: with 0.05 and a
    // width of 400, the text runs from 20 to 380.
    g.drawText (secondText, textX, 0, juce::roundToInt ((1.0f - 2.0f * rowTextIndent) * (float) width), height,
                juce::Justification::right, false);
}

void LookAndFeel::drawProgChangeListboxComponent (juce::Graphics& g, bool isHighlighted, juce::Rectangle<int> area)
{
    if (!isHighlighted)
        return;

    // An alpha of 0x40 is about a quarter, so whatever is already drawn in the area shows through
    // the highlight.
    g.setColour (getMainAccentColour().withAlpha (progChangeHighlightAlpha));
    // Grown by one pixel on every side, as getRowFillArea() does for the rows.
    g.fillRect (area.expanded (1));
}

void LookAndFeel::drawPatchListboxRow (int rowNumber, juce::Graphics& g, int width, int height, int textWidth,
                                       const juce::String& text, bool isSelected)
{
    const auto rowWidth = (float) (width + 2);
    const auto rowHeight = (float) (height + 2);
    // For a row of 200 by 42 the pill is (4, 2, 191, 39). Nothing here fills the space around it,
    // so the margins and corners keep what was painted before.
    const juce::Rectangle<int> pill ((int) (0.025f * rowWidth) - 1, (int) (0.05f * rowHeight), (int) (0.95f * rowWidth),
                                     (int) (0.9f * rowHeight));

    // Selection inverts the row, with a white pill and black text, where the other lists only
    // brighten the fill.
    g.setColour (isSelected ? juce::Colours::white : getRowColour (rowNumber));
    g.fillRoundedRectangle (pill.toFloat(), getComponentCornerSize ((float) height));

    g.setColour (findColour (juce::ScrollBar::backgroundColourId));
    // The strip takes the last 2.5 % of the width, next to the pill: for a width of 200 it starts
    // at 196 and is 5 wide. It covers the full height, so the strips of neighbouring rows join up.
    g.fillRect ((int) (0.975f * rowWidth), -1, (int) (0.025f * rowWidth), height + 2);

    g.setColour (isSelected ? juce::Colours::black : findColour (juce::ListBox::textColourId));
    g.setFont (getRegularFont());
    // The text is laid out in textWidth, which the caller chooses separately from the row width.
    // It starts at three quarters of the indent used by the other lists.
    g.drawText (text, juce::roundToInt (patchNameIndentShare * rowTextIndent * (float) textWidth), 0,
                juce::roundToInt ((1.0f - rowTextIndent) * (float) textWidth), height, juce::Justification::left, true);
}

void LookAndFeel::drawPatchListboxComponent (juce::Graphics& g, int width, int height, bool shouldDrawText, bool isDark,
                                             const juce::String& text, juce::Rectangle<int>)
{
    // Set before the early return, so the graphics context is left in this colour even when no
    // text is drawn. Moving it below would change what a caller draws with next.
    g.setColour (isDark ? juce::Colours::black : findColour (juce::ListBox::textColourId));

    if (!shouldDrawText)
        return;

    g.setFont (getRegularFont());
    // Keeps 20 % of the width free at the right. With an indent of 0.05 and a width of 200, the
    // text runs from 10 to 160.
    g.drawFittedText (text, juce::roundToInt (rowTextIndent * (float) width), 0,
                      juce::roundToInt ((1.0f - rowTextIndent - patchComponentTextRightGap) * (float) width), height,
                      juce::Justification::left, 1);
}

void LookAndFeel::drawDirectoryMenuListboxRow (juce::Graphics& g, int width, int height, const juce::String& name,
                                               const juce::String& folderPath)
{
    g.setFont (Style::getBodyFont().withHeight (getListRowFontHeight() * fontScale * directoryFontScale));

    // The columns are cut off from the left in turn, so the order of the calls is the layout. For
    // a row of 400 by 50, the name covers -1 to 79, the gap ends at 99, and the frame covers 99 to
    // 299.
    auto row = getRowFillArea (width, height);
    const auto nameColumn =
        row.removeFromLeft (juce::jmin (width + 2, (int) (directoryNameColumnShare * (float) width)));
    g.setColour (findColour (juce::ListBox::textColourId));
    g.drawText (name, nameColumn, juce::Justification::centredRight, true);

    // The folder frame starts 20 % of the row height down and keeps the same margin below.
    row.removeFromLeft (juce::jmin (row.getWidth(), (int) (directoryGapShare * (float) width)));
    const auto frame = row.removeFromLeft (juce::jmin (row.getWidth(), width / 2))
                           .reduced (0, (int) (directoryFrameTopShare * (float) height));
    g.setColour (getLightBackgroundColour());
    g.drawRect (frame.toFloat(), lineThickness);

    // The path is tested each time the row is painted, so the colour matches the disk as of the
    // last repaint. An empty path counts as missing without asking the system.
    const auto isMissing = folderPath.isEmpty() || !pathExists (folderPath);
    g.setColour (isMissing ? juce::Colours::red : Style::n_LightGrey);
    g.drawFittedText (folderPath, frame.reduced (directoryPathInsetX, directoryPathInsetY),
                      juce::Justification::centredLeft, 1);
}

//==============================================================================
void LookAndFeel::fillTextBarBackground (juce::Graphics& g, juce::TextEditor& editor, juce::Rectangle<int> area,
                                         const juce::String& hintText, int characterLimit,
                                         juce::Rectangle<int> counterArea, juce::Justification counterJustification)
{
    // The frame colour also draws the hint and the counter.
    const auto frame = area.reduced (textBarFrameInset);
    g.setColour (findColour (juce::TextEditor::backgroundColourId));
    g.drawRect (frame.toFloat(), lineThickness);
    g.setFont (getRegularFont());

    // The hint shows only while the editor is empty and uses the editor's justification, so it
    // sits on the side where typed text will appear.
    if (hintText.isNotEmpty() && editor.isEmpty())
    {
        // The insets are shares of the size inside the frame inset: an area of 404 by 44 gives 400
        // by 40, and so 10 and 8.
        const auto insetX = (int) (textBarHintInsetXShare * (float) (area.getWidth() - 2 * textBarFrameInset));
        const auto insetY = (int) (textBarHintInsetYShare * (float) (area.getHeight() - 2 * textBarFrameInset));
        g.drawText (hintText, frame.reduced (insetX, insetY), editor.getJustificationType(), true);
    }

    // A limit of 0 or less means no counter. Otherwise it reads like 12/32, in an area the caller
    // chooses independently of the frame.
    if (characterLimit > 0)
    {
        g.setFont (getTextBarCharLimitFont());
        g.drawText (juce::String (editor.getTotalNumChars()) + "/" + juce::String (characterLimit), counterArea,
                    counterJustification, false);
    }
}

juce::Font LookAndFeel::getTextBarCharLimitFont() const
{
    const auto font = getRegularFont();
    // Dividing by fontScale cancels the scale already in the regular font, so the counter stays at
    // 0.75 * 30 = 22.5 at every scale.
    return font.withHeight (charLimitFontShare * font.getHeight() / fontScale);
}

void LookAndFeel::fillSearchBarBackground (juce::Graphics& g, juce::TextEditor& editor, juce::Rectangle<int> area,
                                           const juce::String& hintText)
{
    const auto width = (float) area.getWidth();
    const auto height = (float) area.getHeight();
    // Across the width, an area of 400 starting at 0 gives a frame from 10 to 330, which leaves 70
    // free at the right.
    const juce::Rectangle<int> frame (area.getX() + (int) (searchBarLeftShare * width),
                                      (int) (searchBarTopShare * height), (int) (searchBarWidthShare * width),
                                      (int) (searchBarHeightShare * height));

    // The frame colour also draws the hint.
    g.setColour (editor.findColour (juce::TextEditor::backgroundColourId));
    // The corner size follows the height of the editor, not that of the frame; the framework
    // limits it to half the frame when it is larger.
    g.drawRoundedRectangle (frame.toFloat(), getComponentCornerSize ((float) editor.getHeight()), lineThickness);
    g.setFont (getRegularFont());

    if (editor.isEmpty())
    {
        // A frame 320 wide moves the hint in by 16, which keeps it clear of the rounded end on the
        // left.
        const auto indent = juce::jmin (frame.getWidth(), (int) (searchBarHintIndentShare * (float) frame.getWidth()));
        g.drawText (hintText, frame.withTrimmedLeft (indent), editor.getJustificationType(), true);
    }
}

//==============================================================================
void LookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar& scrollbar, int x, int, int width, int, bool,
                                 int thumbStartPosition, int thumbSize, bool isMouseOver, bool)
{
    const auto colour = scrollbar.findColour (juce::ScrollBar::thumbColourId);
    g.setColour (isMouseOver ? colour.brighter (thumbHoverBrightening) : colour);
    // Draws the thumb alone, without a track, and one pixel smaller on each side: 10 wide and 40
    // long at 100 becomes 8 by 38 at 101. The limits at 0 keep a tiny thumb from getting a
    // negative size.
    g.fillRect (x + 1, thumbStartPosition + 1, juce::jmax (0, width - 2), juce::jmax (0, thumbSize - 2));
}

std::unique_ptr<juce::FocusOutline> LookAndFeel::createFocusOutlineForComponent (juce::Component& component)
{
    // The component name alone decides. Only a component named exactly like this gets the full
    // frame; others get the bar along the top edge.
    if (component.getName() == textBarComponentName)
        return std::make_unique<juce::FocusOutline> (
            std::make_unique<TextBarWindowProperties> (getComponentCornerSize ((float) component.getHeight())));

    return std::make_unique<juce::FocusOutline> (std::make_unique<WindowProperties>());
}

void LookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                        bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // ButtonBase is a mix-in beside the framework button class, so a dynamic cast is needed to
    // reach it. A button without the mix-in yields null and gets no background.
    drawButtonBaseBackground (g, dynamic_cast<const ButtonBase*> (&button), button.getLocalBounds().toFloat(),
                              shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
}

juce::Font LookAndFeel::getTextButtonFont (juce::TextButton& button, int buttonHeight)
{
    // Rounded before fontScale is applied, then capped at the button's height, so a large scale
    // cannot make the font taller than the button.
    const auto height = (float) juce::roundToInt (textButtonFontShare * (float) buttonHeight) * fontScale;
    return getHeadlineFont().withHeight (juce::jmin ((float) button.getHeight(), height));
}

void LookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted, bool)
{
    const auto text = button.getButtonText();

    if (text.isEmpty())
        return;

    const auto width = button.getWidth();
    const auto height = button.getHeight();
    // Two shares apply in turn: a button 50 high gives 35 here, and getTextButtonFont() makes that
    // a font of 28 at a fontScale of 1.
    auto fontHeight = juce::roundToInt (buttonTextHeightShare * (float) height);
    auto font = getTextButtonFont (button, fontHeight).withHorizontalScale (1.0f);

    // A text wider than 65 % of the button gets a proportionally smaller font.
    const auto textWidth = std::ceil (font.getStringWidthFloat (text));
    const auto widthLimit = juce::roundToInt (buttonTextWidthShare * (float) width);

    if (textWidth > (float) widthLimit)
    {
        // In a button 100 wide the limit is 65, so a text 130 wide halves the 35 to 17. The result
        // goes through getTextButtonFont() again, which gives 14.
        fontHeight = (int) ((float) fontHeight * (float) widthLimit / textWidth);
        font = getTextButtonFont (button, fontHeight).withHorizontalScale (1.0f);
    }

    g.setFont (font);
    g.setColour (getButtonBaseTextColour (dynamic_cast<const ButtonBase*> (&button), shouldDrawButtonAsHighlighted));
    // Centring in the upper 95 % of the height lifts the text a little, by 1 in a button 40 high.
    g.drawFittedText (text, 0, 0, width, (int) (buttonTextAreaShare * (float) height), juce::Justification::centred,
                      buttonTextMaximumLines);
}

void LookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool shouldDrawButtonAsHighlighted,
                                    bool shouldDrawButtonAsDown)
{
    // The UPB background takes its colours from the button kind, not from a colour argument.
    drawButtonBackground (g, button, juce::Colours::transparentBlack, shouldDrawButtonAsHighlighted,
                          shouldDrawButtonAsDown);

    // Used while the toggle is off. An engaged toggle takes the text colour of its button kind
    // instead, or white if it is no ButtonBase.
    const auto offColour = shouldDrawButtonAsHighlighted ? juce::Colours::white : getLightestBackgroundColour();
    g.setColour (button.getToggleState() ? getButtonBaseTextColour (dynamic_cast<const ButtonBase*> (&button),
                                                                    shouldDrawButtonAsHighlighted)
                                         : offColour);

    // A toggle without text shows the power symbol, which is stroked in the colour set just above.
    if (button.getButtonText().isEmpty())
    {
        drawPowerSymbol (g, button.getLocalBounds());
        return;
    }

    const auto height = button.getHeight();
    // The same two shares as in drawButtonText(): a height of 50 gives 35 and then 28. They are
    // repeated here because getTextButtonFont() takes a TextButton, which a ToggleButton is not.
    const auto fontHeight = (float) juce::roundToInt (
        (float) juce::roundToInt (buttonTextHeightShare * (float) height) * textButtonFontShare);
    g.setFont (getHeadlineFont().withHeight (juce::jmin ((float) height, fontHeight * fontScale)));
    g.drawFittedText (button.getButtonText(), button.getLocalBounds(), juce::Justification::centred,
                      buttonTextMaximumLines);
}

// Left empty to suppress the framework's own outline; the frames of text and search bars come from
// fillTextBarBackground() and fillSearchBarBackground().
void LookAndFeel::drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) {}

void LookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                     bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                     const juce::String& text, const juce::String& shortcutKeyText,
                                     const juce::Drawable* icon, const juce::Colour* textColourToUse)
{
    if (isSeparator)
    {
        gui::PopupMenuDrawing::drawSeparator (g, area);
        return;
    }

    auto textColour = textColourToUse != nullptr ? *textColourToUse : findColour (juce::PopupMenu::textColourId);
    auto r = area.reduced (1);

    if (isHighlighted)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (r);
        // Replaces the item's own text colour as well, so a custom colour shows only while the row
        // is not highlighted.
        textColour = findColour (juce::PopupMenu::highlightedTextColourId);
    }

    // The whole of an inactive row, its tick dot included, is drawn at 30 % opacity.
    textColour = textColour.withAlpha (isActive ? textColour.getFloatAlpha() : inactiveItemOpacity);

    auto font = getPopupMenuFont();
    // Caps the font for low rows: a row 26 high allows at most 20, whatever fontScale asks for.
    font.setHeight (juce::jmin (font.getHeight(), (float) (area.getHeight() / popupFontShrinkDivisor)));
    g.setFont (font);

    // A square as wide as the row is high is cut off whether or not there is an icon, so the texts
    // of all items line up. In a row 42 high the square is 40, and an inset of 16 leaves 8 by 8.
    const auto iconArea =
        r.removeFromLeft (r.getHeight()).reduced (juce::roundToInt ((double) r.getHeight() / popupIconInsetDivisor));

    // An icon takes precedence over the tick, since both would use the same place; a ticked item
    // with an icon shows no dot.
    if (icon != nullptr)
    {
        // onlyReduceInSize shrinks a large icon to the area but leaves a smaller one at its own
        // size.
        icon->drawWithin (g, iconArea.toFloat(),
                          juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
    }
    else if (isTicked)
    {
        g.setColour (getMainAccentColour().withAlpha (isActive ? 1.0f : inactiveItemOpacity));
        g.fillEllipse (iconArea.toFloat());
    }

    g.setColour (textColour);

    if (hasSubMenu)
        gui::PopupMenuDrawing::drawSubmenuArrow (g, r, submenuArrowRatio * getPopupMenuFont().getAscent());

    r.removeFromRight (popupTextRightGap);
    g.drawFittedText (text, r, juce::Justification::centredLeft, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        // Derived from the font already capped to the row, so the shortcut stays at three quarters
        // of the item text.
        g.setFont (font.withHeight (font.getHeight() * 0.75f).withHorizontalScale (0.95f));
        g.drawText (shortcutKeyText, r, juce::Justification::centredRight, true);
    }
}

juce::Font LookAndFeel::getPopupMenuFont()
{
    return getRegularFont();
}

void LookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    // Disabling a label halves the opacity of its text; the background filled above is not
    // affected.
    const auto alpha = label.isEnabled() ? 1.0f : disabledLabelAlpha;
    const auto font = getLabelFont (label);
    const auto textArea = label.getBorderSize().subtractedFrom (label.getLocalBounds());

    g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha));
    g.setFont (font);
    // The number of lines follows from the height left inside the border: an area 90 high with a
    // font of 30 allows three.
    g.drawFittedText (label.getText(), textArea, label.getJustificationType(),
                      getMaximumLines (textArea.getHeight(), font), label.getMinimumHorizontalScale());
}

juce::Font LookAndFeel::getLabelFont (juce::Label&)
{
    // The label is not consulted, so a font set on it has no effect here. The info and underlined
    // labels scale this same font.
    return getRegularFont();
}

void LookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                                    float, float, juce::Slider&)
{
    const juce::Point<float> centre ((float) (x + width / 2), (float) (y + height / 2));
    // The inset leaves room for the stroke: at 100 by 100 the radius is 38 and the stroke 6.5
    // thick, so its outer edge lies about 41 from the centre.
    const auto radiusX = (float) (width / 2) - rotaryRadiusInset;
    const auto radiusY = (float) (height / 2) - rotaryRadiusInset;
    const auto halfRange = juce::degreesToRadians (rotaryHalfRangeDegrees);
    const juce::PathStrokeType stroke (rotaryThicknessPerHeight * (float) height, juce::PathStrokeType::curved);

    // Above 25 in both directions, half the size exceeds the inset, so both radii of the track are
    // at least 1.
    if (width > rotaryTrackMinimumSize && height > rotaryTrackMinimumSize)
    {
        g.setColour (getBackgroundColour());
        g.strokePath (makeArc (centre, radiusX, radiusY, -halfRange, halfRange), stroke);
    }

    // Maps the position to the dial: 0 gives -135 degrees, 0.5 the top and 1 gives 135. The start
    // and end angles passed by the framework are ignored, so changing them on a slider does not
    // alter the picture.
    const auto valueAngle =
        juce::degreesToRadians (sliderPosProportional * 2.0f * rotaryHalfRangeDegrees - rotaryHalfRangeDegrees);
    g.setColour (getMainAccentColour());
    // Uses the track's radii and stroke, so it covers the track exactly and has to be drawn after
    // it.
    g.strokePath (makeArc (centre, radiusX, radiusY, -halfRange, valueAngle), stroke);
}

} // namespace quorrin::upb
