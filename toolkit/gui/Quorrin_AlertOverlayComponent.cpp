/*
 * Covers its whole area with translucent black; the opacity is stored unclamped, and paint limits
 * the resulting alpha to 0..255.
 */
#include "Quorrin_AlertOverlayComponent.h"

namespace quorrin::gui
{

void AlertOverlayComponent::setOpacity (float newOpacity)
{
    opacity = newOpacity;
    repaint();
}

void AlertOverlayComponent::paint (juce::Graphics& g)
{
    const auto alpha = juce::jlimit (0, 255, juce::roundToInt (opacity * 255.0f));
    g.fillAll (juce::Colours::black.withAlpha ((juce::uint8) alpha));
}

} // namespace quorrin::gui
