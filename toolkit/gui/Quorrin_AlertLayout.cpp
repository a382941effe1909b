/*
 * Turns design sizes into pixels on each call, so changed settings apply from the next call on.
 */
#include "Quorrin_AlertLayout.h"

#include <juce_core/juce_core.h>

namespace quorrin::gui
{

int AlertLayout::getTextHeight() const
{
    return scaled (layoutSettings.textHeight.value_or (TextHeight));
}

int AlertLayout::getMarginWidth() const
{
    return scaled (layoutSettings.marginWidth.value_or (MarginWidth));
}

float AlertLayout::getScale() const noexcept
{
    return layoutSettings.scale.value_or (1.0f);
}

int AlertLayout::scaled (int designSize) const noexcept
{
    // At scale 1.25 a text height of 50 gives 62.5, which becomes 62.
    return juce::roundToInt ((float) designSize * getScale());
}

} // namespace quorrin::gui
