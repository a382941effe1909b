/*
 * Draws popup-menu separators in fixed colours and submenu arrows in whatever colour the graphics
 * context already holds.
 */
#include "Quorrin_PopupMenuDrawing.h"

namespace quorrin::gui::PopupMenuDrawing
{
namespace
{
constexpr float submenuArrowRatio = 0.6f;
constexpr int separatorSideGap = 5;
} // namespace

void drawSeparator (juce::Graphics& g, juce::Rectangle<int> area)
{
    auto r = area.reduced (separatorSideGap, 0);
    // A 20-pixel row loses 9 here, putting the dark line at 9 and the light one at 10.
    r.removeFromTop (r.getHeight() / 2 - 1);

    g.setColour (juce::Colour (0x33000000));
    g.fillRect (r.removeFromTop (1));
    g.setColour (juce::Colour (0x66ffffff));
    g.fillRect (r.removeFromTop (1));
}

void drawSubmenuArrow (juce::Graphics& g, juce::Rectangle<int>& r, float arrowSize)
{
    // Narrows the caller's r, leaving the space beside the arrow.
    const auto x = (float) r.removeFromRight ((int) arrowSize).getX();
    const auto centreY = (float) r.getCentreY();

    juce::Path arrow;
    arrow.addTriangle (x, centreY - arrowSize * 0.5f, x + arrowSize * submenuArrowRatio, centreY, x,
                       centreY + arrowSize * 0.5f);
    g.fillPath (arrow);
}

} // namespace quorrin::gui::PopupMenuDrawing
