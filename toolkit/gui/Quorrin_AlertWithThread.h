#pragma once

#include "Quorrin_AlertComponentBase.h"

namespace quorrin::gui
{

/**
    An alert shown while a piece of work runs on another thread.

    The alert manager listens to it and removes it once the work has finished. This
    class carries the alert's content and its listeners; whoever runs the work reports
    its start and end through sendThreadStarted() and sendThreadFinished(), on the
    message thread.
*/
class AlertWithThread : public AlertComponentBase
{
public:
    /** Receives the start and the end of the alert's work. */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** Called when the work starts; does nothing by default. */
        virtual void threadStarted (AlertWithThread*) {}

        /** Called when the work has finished; the alert may be destroyed in this call. */
        virtual void threadFinished (AlertWithThread*) = 0;
    };

    /** Creates a hidden alert with a title and a message. */
    AlertWithThread (const juce::String& title, const juce::String& message);

    void addListener (Listener*);
    void removeListener (Listener*);

    /** Tells the listeners that the work has started. */
    void sendThreadStarted();

    /** Tells the listeners that the work has finished; this alert may be gone afterwards. */
    void sendThreadFinished();

private:
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AlertWithThread)
};

} // namespace quorrin::gui
