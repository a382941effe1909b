/*
 * Holds an alert's text and areas and leaves the drawing to the look-and-feel. resized() derives
 * the header and content areas from the layout values, and paint() passes them on, so the layout
 * must be filled in before the bounds are set. For keyboard focus, JUCE asks the traverser created
 * here, which calls back into the alert's virtual getter.
 */
#include "Quorrin_AlertComponentBase.h"

namespace quorrin::gui
{

juce::Component* AlertComponentBase::Traverser::getDefaultComponent (juce::Component* parentComponent)
{
    if (auto* alert = dynamic_cast<AlertComponentBase*> (parentComponent))
        return alert->getDefaultKeyboardFocusComponent();

    return nullptr;
}

AlertComponentBase::AlertComponentBase (const juce::String& titleToUse, const juce::String& messageToUse)
    : title (titleToUse)
    , message (messageToUse)
{
}

AlertComponentBase::~AlertComponentBase()
{
    setLookAndFeel (nullptr);
}

juce::Component* AlertComponentBase::getDefaultKeyboardFocusComponent()
{
    return nullptr;
}

int AlertComponentBase::getPreferredWidth() const
{
    return preferredDesignWidth;
}

int AlertComponentBase::getPreferredHeight() const
{
    return preferredDesignHeight;
}

std::unique_ptr<juce::ComponentTraverser> AlertComponentBase::createKeyboardFocusTraverser()
{
    return std::make_unique<Traverser>();
}

void AlertComponentBase::paint (juce::Graphics& g)
{
    if (auto* methods = dynamic_cast<LookAndFeelMethods*> (&getLookAndFeel()))
        methods->drawAlertComponentBase (g, getLocalBounds(), title, message, layout.getTextHeight(), headerArea,
                                         contentArea);
}

bool AlertComponentBase::keyPressed (const juce::KeyPress& key)
{
    // Returning false lets JUCE offer the key to the parent components.
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;

    // Hiding makes the alert manager destroy this alert at once: nothing may follow.
    setVisible (false);
    return true;
}

void AlertComponentBase::resized()
{
    const auto headerHeight = getStripHeight (getHeight());
    headerArea = { 0, 0, getWidth(), headerHeight };

    const auto margin = layout.getMarginWidth();
    // At scale 1 and 1300 by 780 this gives x 100, y 152, width 1100 and height 628. The limits at
    // 0 keep a very small alert from getting a negative size.
    contentArea = { margin, headerHeight, juce::jmax (0, getWidth() - 2 * margin),
                    juce::jmax (0, getHeight() - headerHeight) };
}

int AlertComponentBase::getStripHeight (int availableHeight) const noexcept
{
    return juce::jmin (availableHeight, layout.scaled (stripDesignHeight));
}

} // namespace quorrin::gui
