#pragma once

#include "Quorrin_ShadowImageComponent.h"

namespace quorrin::gui
{

/**
    Owns a component and its drop shadow, and keeps the shadow in the component's parent.

    Whenever the component is put into a parent, the shadow layer is added to that
    parent just behind the component and sized to the whole parent; it follows the
    parent's size and the component's visibility. Deleting the wrapper deletes the
    shadow and then the component.
*/
template <typename ComponentType>
class Shadowed : private juce::ComponentListener
{
public:
    /** Takes ownership of the component and gives it a black shadow of radius 150, offset (0, 4). */
    explicit Shadowed (std::unique_ptr<ComponentType> componentToOwn)
        : component (std::move (componentToOwn))
        , shadowComponent (*component)
    {
        shadowComponent.setShadow (juce::DropShadow (juce::Colours::black, 150, { 0, 4 }));
        component->addComponentListener (this);
        shadowComponent.setVisible (component->isVisible());
        componentParentHierarchyChanged (*component);
    }

    ~Shadowed() override
    {
        component->removeComponentListener (this);

        if (lastParent != nullptr)
            lastParent->removeComponentListener (this);
    }

    ComponentType* getComponent() const noexcept { return component.get(); }
    ShadowImageComponent& getShadowComponent() noexcept { return shadowComponent; }

private:
    void componentParentHierarchyChanged (juce::Component&) override
    {
        auto* parent = component->getParentComponent();

        if (parent == lastParent)
            return;

        if (lastParent != nullptr)
        {
            lastParent->removeChildComponent (&shadowComponent);
            lastParent->removeComponentListener (this);
        }

        lastParent = parent;

        if (parent == nullptr)
            return;

        parent->addComponentListener (this);
        parent->addChildComponent (shadowComponent, -1);
        shadowComponent.setBounds (parent->getLocalBounds());
        shadowComponent.toBehind (component.get());
    }

    void componentMovedOrResized (juce::Component& c, bool, bool) override
    {
        if (lastParent != nullptr && &c == lastParent)
            shadowComponent.setBounds (lastParent->getLocalBounds());
    }

    void componentVisibilityChanged (juce::Component& c) override
    {
        if (&c != lastParent)
            shadowComponent.setVisible (c.isVisible());
    }

    std::unique_ptr<ComponentType> component;
    ShadowImageComponent shadowComponent;
    juce::Component* lastParent = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Shadowed)
};

} // namespace quorrin::gui
