#pragma once

#include <juce_events/juce_events.h>

// JUCE's public way to run the loop for a while needs modal loops, which a plug-in is built without.
#if JUCE_VERSION >= 0x70006
#define OSTRA_DISPATCH_NAMESPACE juce::detail
#else
#define OSTRA_DISPATCH_NAMESPACE juce
#endif

namespace OSTRA_DISPATCH_NAMESPACE
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace support
{

/** Runs the message loop until the condition holds. Returns false if it still does not after a long time. */
inline bool runUntil (const std::function<bool()>& condition)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 30000.0;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        if (! OSTRA_DISPATCH_NAMESPACE::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}

inline void runFor (double milliseconds)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;
    runUntil ([end] { return juce::Time::getMillisecondCounterHiRes() >= end; });
}

/** Delivers the messages that are waiting now. */
inline void deliverMessages()
{
    const auto reached = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([reached] { *reached = true; });
    runUntil ([&] { return *reached; });
}

} // namespace support
