#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace support
{

using Point = juce::Point<float>;
using Keys = juce::ModifierKeys;

/** A real window that is fed mouse events where the system would feed them, so that they pass through the
    framework's hit-testing, transforms and click counting.
*/
class Stage final : public juce::Component
{
public:
    Stage()
    {
        setBounds (0, 0, 900, 1100);
        setOpaque (true);
        setVisible (true);
        addToDesktop (juce::ComponentPeer::windowIsTemporary);
    }

    ~Stage() override { Keys::currentModifiers = {}; }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }

    /** `keys` are modifier flags. A press follows the last one too late for a double click, unless `quickly`. */
    void press (Point where, int keys = 0, bool quickly = false)
    {
        time += quickly ? 10 : 5000;
        send (where, keys);
        send (where, keys | Keys::leftButtonModifier);
    }

    void dragBy (Point distance, int keys = 0) { send (pointer + distance, keys | Keys::leftButtonModifier); }
    void release() { send (pointer, 0); }

    void click (Point where, int keys = 0, bool quickly = false)
    {
        press (where, keys, quickly);
        release();
    }

private:
    void send (Point where, int held)
    {
        pointer = where;
        Keys::currentModifiers = held;
        getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, where, held,
                                     juce::MouseInputSource::defaultPressure,
                                     juce::MouseInputSource::defaultOrientation, ++time);
    }

    Point pointer;
    juce::int64 time = juce::Time::currentTimeMillis();
};

inline juce::uint32 pixelAt (juce::Component& component, int x, int y)
{
    return component.createComponentSnapshot (component.getLocalBounds()).getPixelAt (x, y).getARGB();
}

} // namespace support
