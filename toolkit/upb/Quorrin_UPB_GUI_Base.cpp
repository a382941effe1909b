/*
 * Hands a look-and-feel to a widget and on through its nested widgets, each parent's hook running
 * before its children's.
 */
#include "Quorrin_UPB_GUI_Base.h"

#include "Quorrin_UPB_LookAndFeel.h"

namespace quorrin::upb
{

void GUI_Base::applyLookAndFeel (LookAndFeel& lookAndFeelToUse, juce::Component& componentToUse)
{
    // Stored before lookAndFeelApplied() runs, because an override may read it through the getter.
    lookAndFeel = &lookAndFeelToUse;
    component = &componentToUse;
    component->setLookAndFeel (lookAndFeel);
    lookAndFeelApplied();
    applyLookAndFeelRecursively (componentToUse);
}

void GUI_Base::applyLookAndFeelRecursively (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* widget = dynamic_cast<GUI_Base*> (child))
        {
            widget->lookAndFeel = lookAndFeel;
            widget->lookAndFeelApplied();
            widget->applyLookAndFeelRecursively (*child);
        }
    }
}

} // namespace quorrin::upb
