#pragma once

#include "support/Machine.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace support
{

/** The system's real pointer over a window, in the coordinates of the window's content. */
class Pointer
{
public:
    /** Waits until the window manager has placed the window and put it in front. */
    explicit Pointer (juce::ResizableWindow& window) : content (*window.getContentComponent())
    {
        EXPECT_TRUE (runUntil (
            [&window]
            {
                window.toFront (true);
                runFor (200);
                return machine::activeWindowTitle() == window.getName();
            }));
    }

    void moveTo (int x, int y) const
    {
        machine::movePointer (content.localPointToGlobal (juce::Point (x, y)));
        runFor (100);
    }

    void click (int x, int y) const
    {
        moveTo (x, y);
        machine::setLeftButton (true);
        runFor (100);
        machine::setLeftButton (false);
    }

private:
    const juce::Component& content;
};

} // namespace support
