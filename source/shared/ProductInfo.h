#pragma once

#include <juce_core/juce_core.h>

/** Who we are and where the presets live. The paths read the same on every platform, so that a project
    moves between machines; source/platform turns them into files.
*/
namespace ProductInfo
{

const juce::String makerName = JucePlugin_Manufacturer;
const juce::String productName = JucePlugin_Name;
const juce::String productVersion = JucePlugin_VersionString;
const juce::String presetWildcard = "*.qm";
const juce::String presetFolder = "C:/Program Files/Common Files/" + makerName + "/" + productName + "/Presets";
const juce::String defaultPresetPath = presetFolder + "/Factory/Default.qm";

} // namespace ProductInfo
