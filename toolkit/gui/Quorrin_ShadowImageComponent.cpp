/*
 * Renders a target's drop shadow into a transparent image of the parent's size and shows it
 * through the image component base. Target moves, a new shadow and this component's own resize all
 * lead to updateShadow(), while visibility is mirrored directly.
 */
#include "Quorrin_ShadowImageComponent.h"

namespace quorrin::gui
{

namespace
{
// The shadow is cast by the target widened on both sides, so it shows along its edges too.
constexpr int shadowWidening = 10;
} // namespace

ShadowImageComponent::ShadowImageComponent (juce::Component& targetToShadow)
    : juce::ImageComponent (juce::String())
    , target (&targetToShadow)
{
    targetToShadow.addComponentListener (this);
}

ShadowImageComponent::~ShadowImageComponent()
{
    // The safe pointer is null here if the target was deleted first.
    if (auto* t = target.getComponent())
        t->removeComponentListener (this);
}

void ShadowImageComponent::setShadow (const juce::DropShadow& newShadow)
{
    shadow = newShadow;
    updateShadow();
}

void ShadowImageComponent::updateShadow()
{
    auto* t = target.getComponent();
    auto* parent = t != nullptr ? t->getParentComponent() : nullptr;

    // Without a parent of non-zero size there is no image to draw into, so the previous one stays.
    if (parent == nullptr || parent->getWidth() <= 0 || parent->getHeight() <= 0)
        return;

    shadowImage =
        juce::Image (juce::Image::ARGB, parent->getWidth(), parent->getHeight(), true, juce::NativeImageType());

    {
        juce::Graphics g (shadowImage);
        const auto area = t->getBounds();
        // A target at x 100, 200 wide, casts from x 90, 220 wide.
        shadow.drawForRectangle (g, { area.getX() - shadowWidening, area.getY(),
                                      juce::jmax (0, area.getWidth() + 2 * shadowWidening), area.getHeight() });
    }

    setImage (shadowImage);
}

bool ShadowImageComponent::hitTest (int, int)
{
    return false;
}

void ShadowImageComponent::resized()
{
    updateShadow();
}

void ShadowImageComponent::componentMovedOrResized (juce::Component&, bool, bool)
{
    updateShadow();
}

void ShadowImageComponent::componentVisibilityChanged (juce::Component& component)
{
    setVisible (component.isVisible());
}

} // namespace quorrin::gui
