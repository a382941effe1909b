/*
 * Forwards the start and the end of the work to the registered listeners, synchronously and on the
 * calling thread.
 */
#include "Quorrin_AlertWithThread.h"

namespace quorrin::gui
{

AlertWithThread::AlertWithThread (const juce::String& titleToUse, const juce::String& messageToUse)
    : AlertComponentBase (titleToUse, messageToUse)
{
}

void AlertWithThread::addListener (Listener* listener)
{
    listeners.add (listener);
}

void AlertWithThread::removeListener (Listener* listener)
{
    listeners.remove (listener);
}

void AlertWithThread::sendThreadStarted()
{
    // Watches this alert during the loop: if a listener deletes it, the iteration ends before the
    // destroyed list is touched again.
    const BailOutChecker checker (this);
    listeners.callChecked (checker, [this] (Listener& l) { l.threadStarted (this); });
}

void AlertWithThread::sendThreadFinished()
{
    // A listener usually destroys this alert, so the checker stops the iteration then.
    const BailOutChecker checker (this);
    listeners.callChecked (checker, [this] (Listener& l) { l.threadFinished (this); });
}

} // namespace quorrin::gui
