#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quorrin::gui
{

/**
    Paints the drop shadow of a target component, covering the target's whole parent.

    It keeps an image of the parent's size with the shadow of the target's bounds
    (widened by 10 pixels on each side) and redraws it whenever the target moves or
    is resized; it is visible exactly when the target is. It never takes mouse input.
*/
class ShadowImageComponent : public juce::ImageComponent, private juce::ComponentListener
{
public:
    /** Creates the shadow of a target, listening to the target's moves and visibility. */
    explicit ShadowImageComponent (juce::Component& targetToShadow);

    ~ShadowImageComponent() override;

    /** Sets the shadow's colour, radius and offset and redraws it. */
    void setShadow (const juce::DropShadow& newShadow);
    const juce::DropShadow& getShadow() const noexcept { return shadow; }

    /** Returns the component whose shadow this is, or nullptr once it is gone. */
    juce::Component* getTarget() const noexcept { return target.getComponent(); }

    /** Redraws the shadow image for the target's current bounds in its parent. */
    void updateShadow();

    /** Always false: clicks pass through the shadow. */
    bool hitTest (int x, int y) override;
    /** @internal */
    void resized() override;

private:
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void componentVisibilityChanged (juce::Component&) override;

    juce::Component::SafePointer<juce::Component> target;
    juce::Image shadowImage;
    juce::DropShadow shadow { juce::Colours::black, 35, { 0, 5 } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ShadowImageComponent)
};

} // namespace quorrin::gui
