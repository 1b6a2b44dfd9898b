#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class SettingsStore;

/** The zoom of the editor's window. It steps in single precision and sizes are truncated, so the way down
    from the largest zoom passes through 421 by 519.
*/
struct EditorScaler
{
    /** Clamps the zoom and resizes the owner to match. A value that is not a number gives 1. */
    void setScale (float newScale);

    /** Takes the zoom from the user's settings, or leaves it there for the next editor. */
    void restoreScale (SettingsStore& settings);
    void storeScale (SettingsStore& settings) const;

    juce::Component* owner;
    int baseWidth, baseHeight;
    float scale, step, minScale, maxScale;
};
