#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quorrin::upb
{

class LookAndFeel;

/**
    The mix-in through which a UPB widget receives the UPB look-and-feel.

    A widget derives from its framework component class and from GUI_Base. It knows
    its look-and-feel only after applyLookAndFeel(), or after a parent's
    applyLookAndFeelRecursively() reached it; lookAndFeelApplied() is where it then
    re-reads its colours. Both pointers are non-owning. Message thread only.
*/
class GUI_Base
{
public:
    GUI_Base() = default;
    virtual ~GUI_Base() = default;

    /** Called each time a look-and-feel was handed to this object. Does nothing by default. */
    virtual void lookAndFeelApplied() {}

    /** Makes a look-and-feel this object's and its component's own.

        Records both, sets the look-and-feel as the component's framework look-and-feel,
        calls lookAndFeelApplied(), then hands it on with applyLookAndFeelRecursively().
        The look-and-feel must outlive the component's use of it.
    */
    void applyLookAndFeel (LookAndFeel& lookAndFeelToUse, juce::Component& componentToUse);

    /** Hands this object's look-and-feel on to the GUI_Base children of a component.

        Each child that is a GUI_Base, in child order, gets the look-and-feel, has its
        lookAndFeelApplied() called, and passes it on to its own children. Children that
        are not GUI_Base objects are neither changed nor searched; the children's framework
        look-and-feel is left as it is.
    */
    void applyLookAndFeelRecursively (juce::Component& parent);

    /** Returns the UPB look-and-feel handed to this object, or nullptr before any was. */
    LookAndFeel* getUpbLookAndFeel() const noexcept { return lookAndFeel; }

    /** Returns the component given to applyLookAndFeel(), or nullptr. */
    juce::Component* getComponent() const noexcept { return component; }

private:
    // Widgets read these through the getters: in a class that is also a juce::Component,
    // the bare name lookAndFeel is ambiguous with the component's own member.
    LookAndFeel* lookAndFeel = nullptr;
    juce::Component* component = nullptr;

    JUCE_DECLARE_NON_COPYABLE (GUI_Base)
};

} // namespace quorrin::upb
