#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quorrin::gui
{

/**
    The layer behind the open alerts that takes every mouse click meant for the rest
    of the owner. It is fully transparent unless given an opacity.
*/
class AlertOverlayComponent : public juce::Component
{
public:
    AlertOverlayComponent() = default;

    /** Sets how dark the overlay is: 0 transparent, 1 opaque black. */
    void setOpacity (float newOpacity);
    float getOpacity() const noexcept { return opacity; }

    /** @internal */
    void paint (juce::Graphics&) override;

private:
    float opacity = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AlertOverlayComponent)
};

} // namespace quorrin::gui
