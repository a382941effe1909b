/*
 * Builds a row of buttons from a list of texts and styles, keeps it laid out in a strip at the
 * bottom of the alert, and turns a click into one callback followed by hiding. The constructor
 * creates the buttons and then wires their clicks, so the wiring needs the finished list. Layout
 * runs from resized, which splits the height into header, content and footer and then places the
 * buttons in the footer. Painting hands the same three areas to the look-and-feel, so drawing and
 * button positions agree.
 */
#include "Quorrin_AlertWithButtons.h"

#include "Quorrin_GlobalStyleSheet.h"

#include <array>

namespace quorrin::gui
{

namespace
{
// The buttons sit in a centred row of quarter-width slots, each button 80 % of its slot.
constexpr float slotWidthRatio = 0.25f;
// Half a slot per button is how far the row's left edge moves from the centre: two buttons start
// at 0.5 - 2 * 0.125 = 0.25 of the width.
constexpr float halfSlotWidthRatio = 0.125f;
constexpr float slotPaddingRatio = 0.1f;
constexpr float buttonHeightRatio = 0.375f;

using StyleColours = std::vector<std::pair<int, juce::Colour>>;

// Both the size of the table and the bound for valid styles, so a new style needs a new row and a
// higher number here.
constexpr int numButtonStyles = 5;

// Colours set on the button itself, by style. Style 0 is made by
// TextButton::HighPrioSpecialButton and gets its colours there.
const std::array<StyleColours, numButtonStyles>& getButtonStyleTable()
{
    using namespace GlobalStyleSheet;
    using Framework = juce::TextButton;
    const auto none = juce::Colours::transparentBlack;
    const auto black = juce::Colours::black;

    // Built on the first call and then shared. A row's position is its style number, so rows must
    // not be reordered; row 0 stays empty to keep the others in place.
    static const std::array<StyleColours, numButtonStyles> table {
        { {},
          { { Framework::buttonColourId, none },
            { TextButton::hoverButtonColourId, n_Yellow },
            { TextButton::outlineColourId, n_Yellow },
            { Framework::textColourOnId, n_Yellow },
            { Framework::textColourOffId, n_Yellow },
            { TextButton::hoverTextColourId, black } },
          { { Framework::buttonColourId, none },
            { TextButton::outlineColourId, n_MediumLighterGrey },
            { TextButton::hoverOutlineColourId, n_Yellow },
            { Framework::textColourOnId, White },
            { Framework::textColourOffId, White } },
          { { Framework::buttonColourId, none },
            { TextButton::outlineColourId, n_MediumLighterGrey },
            { Framework::textColourOnId, n_MediumLighterGrey },
            { Framework::textColourOffId, n_MediumLighterGrey },
            { TextButton::hoverTextColourId, White } },
          { { Framework::buttonColourId, none },
            { Framework::buttonOnColourId, none },
            { TextButton::outlineColourId, none },
            { Framework::textColourOnId, n_LightGrey },
            { Framework::textColourOffId, n_LightGrey } } }
    };

    return table;
}

std::unique_ptr<TextButton> createStyledButton (const juce::String& text, int style)
{
    // Returns before the table is consulted, so none of the colours set by the factory are touched
    // here.
    if (style == 0)
        return TextButton::HighPrioSpecialButton (text);

    auto button = std::make_unique<TextButton> (text);

    // An unknown style leaves every colour to the look-and-feel.
    jassert (juce::isPositiveAndBelow (style, numButtonStyles));

    if (juce::isPositiveAndBelow (style, numButtonStyles))
        for (const auto& [colourId, colour] : getButtonStyleTable()[(size_t) style])
            button->setColour (colourId, colour);

    return button;
}
} // namespace

AlertWithButtons::AlertWithButtons (const juce::String& titleToUse, const juce::String& messageToUse,
                                    std::vector<ButtonData> buttonsToShow, Callback callbackToUse)
    : AlertComponentBase (titleToUse, messageToUse)
    , buttonData (std::move (buttonsToShow))
    , callback (std::move (callbackToUse))
{
    // Buttons are added in the order of the data, so one index refers to the same entry in both
    // vectors.
    for (const auto& data : buttonData)
    {
        auto& button = buttons.emplace_back (createStyledButton (data.text, data.style));
        addAndMakeVisible (*button);
        button->setButtonText (data.text);
        button->setName (data.text);
    }

    initialiseCallback();
}

void AlertWithButtons::initialiseCallback()
{
    // The lambda holds raw pointers to the alert and to a button it owns. Buttons added or
    // replaced later have no click handler until this runs again.
    for (auto& button : buttons)
        button->onClick = [this, pressedButton = button.get()] { buttonPressed (*pressedButton); };
}

void AlertWithButtons::buttonPressed (juce::TextButton& pressedButton)
{
    // The callback may itself close or destroy this alert, so the callback is called
    // through a copy and the alert is only hidden if it still exists.
    const SafePointer<AlertWithButtons> safeThis (this);

    // An empty callback is skipped and the alert just hides. The copy also keeps the callable's
    // captured state alive if the alert, and with it the member, is destroyed during the call.
    if (auto callbackCopy = callback)
        callbackCopy (this, &pressedButton);

    // Hiding makes the alert manager destroy this alert at once: nothing may follow.
    if (safeThis != nullptr)
        safeThis->setVisible (false);
}

TextButton* AlertWithButtons::getButton (int index) const noexcept
{
    // Negative and too large indices both give nullptr, so an alert without buttons has no default
    // button either.
    return juce::isPositiveAndBelow (index, getNumButtons()) ? buttons[(size_t) index].get() : nullptr;
}

juce::Component* AlertWithButtons::getDefaultKeyboardFocusComponent()
{
    return getButton (defaultButtonIndex);
}

void AlertWithButtons::paint (juce::Graphics& g)
{
    // A look-and-feel that does not implement the drawing interface leaves the panel undrawn; the
    // buttons are child components and still paint themselves.
    if (auto* methods = dynamic_cast<LookAndFeelMethods*> (&getLookAndFeel()))
        methods->drawAlertWithButtons (g, getLocalBounds(), title, message, layout.getTextHeight(), headerArea,
                                       contentArea, buttonArea);
}

void AlertWithButtons::resized()
{
    // The header takes its height first, the footer gets up to one strip of what is left, and the
    // content gets the remainder. With a height of 100, a header of 40 and a strip of 40, the
    // footer starts at 60 and the content is 20 high. In a low alert the content therefore shrinks
    // to nothing before the footer does.
    const auto stripHeight = layout.scaled (stripDesignHeight);

    const auto headerHeight = getStripHeight (getHeight());
    headerArea = { 0, 0, getWidth(), headerHeight };

    auto rest = getHeight() - headerHeight;
    const auto footerHeight = juce::jmin (rest, stripHeight);
    rest -= footerHeight;
    buttonArea = { 0, headerHeight + rest, getWidth(), footerHeight };

    const auto margin = layout.getMarginWidth();
    contentArea = { margin, headerHeight, juce::jmax (0, getWidth() - 2 * margin), juce::jmax (0, rest) };

    // Takes the full strip height rather than the footer's, so the buttons keep their height when
    // the footer is squeezed.
    layOutButtons (stripHeight);
}

void AlertWithButtons::layOutButtons (int stripHeight)
{
    if (buttons.empty())
        return;

    const auto width = getWidth();
    const auto numButtons = (float) buttons.size();
    const auto buttonHeight = juce::roundToInt ((float) stripHeight * buttonHeightRatio);

    // More than four buttons start the row left of the alert's edge.
    const auto rowX = juce::jmin (width, (int) ((float) width * (0.5f - numButtons * halfSlotWidthRatio)));
    juce::Rectangle<int> row (rowX, buttonArea.getY() + (buttonArea.getHeight() - buttonHeight) / 2, width - rowX,
                              buttonHeight);

    const auto slotWidth = (int) ((float) width * slotWidthRatio);
    const auto padding = (int) ((float) slotWidth * slotPaddingRatio);
    const auto slotStep = (int) ((float) buttonArea.getWidth() * slotWidthRatio);

    for (auto& button : buttons)
    {
        button->setBounds (row.getX() + padding, row.getY(), juce::jmax (0, slotWidth - 2 * padding), buttonHeight);
        // Cutting a slot off the left moves the row's x to the next slot, which is where the next
        // button's position comes from.
        row.removeFromLeft (slotStep);
    }
}

} // namespace quorrin::gui
