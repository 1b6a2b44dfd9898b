#pragma once

#include <juce_core/juce_core.h>

/** The names by which hosts, projects and preset files know the parameters. Changing one loses that
    setting in everything users have saved.
*/
namespace ParameterIds
{

const juce::String Dimension = "Dimension";
const juce::String Scale = "Scale";
const juce::String Expansion = "Expansion";
const juce::String Resonance = "Resonance";
const juce::String LFO1Frequency = "LFO1Frequency";
const juce::String LFO1Chaos = "LFO1Chaos";
const juce::String LFO1DimensionDepth = "LFO1DimensionDepth";
const juce::String LFO2Frequency = "LFO2Frequency";
const juce::String LFO2Chaos = "LFO2Chaos";
const juce::String LFO2ScaleDepth = "LFO2ScaleDepth";
const juce::String LFO2ExpansionDepth = "LFO2ExpansionDepth";
const juce::String PreDelay = "PreDelay";
const juce::String Mix = "Mix";

} // namespace ParameterIds
