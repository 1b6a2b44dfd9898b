#include "presets/PresetManager.h"

#include "platform/Platform.h"
#include "presets/UntrustedXml.h"
#include "shared/ProductInfo.h"

namespace quillmoor
{
namespace
{
constexpr auto productAttribute = "product";
constexpr auto pathAttribute = "presetPath";
constexpr auto idProperty = "id";
constexpr auto valueProperty = "value";

/** Unlike ValueTree::fromXml() this passes over text, and keeps a "base64:" attribute as it stands
    rather than allocating whatever size that claims to have.
*/
juce::ValueTree toValueTree (const juce::XmlElement& element)
{
    juce::ValueTree tree (element.getTagName());

    for (int i = 0; i < element.getNumAttributes(); ++i)
        tree.setProperty (element.getAttributeName (i), element.getAttributeValue (i), nullptr);

    for (const auto* child : element.getChildIterator())
        if (! child->isTextElement())
            tree.appendChild (toValueTree (*child), nullptr);

    return tree;
}

/** Writes into each entry the value that its parameter is going to take, so that junk is not saved again. */
void makeValuesLegal (juce::ValueTree& state, const juce::AudioProcessorValueTreeState& apvts)
{
    for (auto entry : state)
    {
        if (const auto* parameter = apvts.getParameter (entry[idProperty].toString()))
        {
            const auto stored = (float) entry.getProperty (valueProperty, std::nan (""));
            const auto legal = std::isnan (stored) ? parameter->convertFrom0to1 (parameter->getDefaultValue())
                                                   : parameter->getNormalisableRange().snapToLegalValue (stored);

            entry.setProperty (valueProperty, legal, nullptr);
        }
    }
}

/** A parameter without an entry is to keep its value, where replaceState() would reset it. */
void addMissingEntries (juce::ValueTree& state, const juce::AudioProcessorValueTreeState& apvts)
{
    for (const auto* parameter : apvts.processor.getParameters())
    {
        const auto& id = static_cast<const juce::RangedAudioParameter*> (parameter)->paramID;

        if (! state.getChildWithProperty (idProperty, id).isValid())
            state.appendChild (
                { "PARAM", { { idProperty, id }, { valueProperty, apvts.getRawParameterValue (id)->load() } } },
                nullptr);
    }
}

/** Replaces a file whole or not at all. XmlElement::writeTo() nearly does, but off Windows it takes a write
    that a full disk cut short for a success.
*/
bool replaceWhole (const juce::File& file, const juce::String& text)
{
    const juce::TemporaryFile temporary (file);

    {
        juce::FileOutputStream stream (temporary.getFile(), 0);

        if (! stream.openedOk() || ! stream.write (text.toRawUTF8(), text.getNumBytesAsUTF8()))
            return false;

        stream.flush();

        if (stream.getStatus().failed())
            return false;
    }

    return temporary.overwriteTargetFileWithTemporary();
}

/** Windows' order on every system. Names that differ in case alone, which only Linux allows, stay apart. */
bool comesBefore (const juce::File& a, const juce::File& b)
{
    const auto order = a.getFullPathName().compareIgnoreCase (b.getFullPathName());
    return order != 0 ? order < 0 : a < b;
}

int findPreset (const juce::Array<juce::File>& presets, const juce::File& wanted)
{
    if (const auto exact = presets.indexOf (wanted); exact >= 0)
        return exact;

    for (int i = 0; i < presets.size(); ++i)
        if (presets[i].getFullPathName().equalsIgnoreCase (wanted.getFullPathName()))
            return i;

    return -1;
}
} // namespace

PresetManager::PresetManager (juce::AudioProcessorValueTreeState& tree)
    : showMessageBox (platform::showMessageBox),
      apvts (tree),
      currentPresetPath (ProductInfo::defaultPresetPath)
{
}

void PresetManager::setCurrentPresetPath (juce::String path)
{
    currentPresetPath = std::move (path);
    sendChangeMessage();
}

juce::File PresetManager::getCurrentPresetFile() const
{
    return platform::fileFromStoredPath (currentPresetPath);
}

juce::String PresetManager::getCurrentPresetName() const
{
    return getCurrentPresetFile().getFileNameWithoutExtension();
}

void PresetManager::loadPreset (juce::File file)
{
    const auto root = parseUntrustedXml (file.loadFileAsString());

    if (root == nullptr)
        return;

    if (root->getTagName() != ProductInfo::makerName
        || root->getStringAttribute (productAttribute) != ProductInfo::productName)
        showIncompatiblePresetAlert (file.getFileNameWithoutExtension());
    else if (applyParameters (*root))
        setCurrentPresetPath (file.getFullPathName());
}

void PresetManager::savePreset (juce::File file)
{
    auto root = createRootWithParameters();
    root.setAttribute (productAttribute, ProductInfo::productName);
    root.setAttribute ("version", ProductInfo::productVersion);

    if (replaceWhole (file, root.toString()))
        setCurrentPresetPath (file.getFullPathName());
    else
        showWarning ("Unable to save preset \"" + file.getFileNameWithoutExtension()
                     + "\": the file could not be written.");
}

void PresetManager::showIncompatiblePresetAlert (juce::String presetName)
{
    showWarning ("Unable to read data from preset \"" + presetName
                 + "\": incompatible format. Please remove this file from the preset folder.");
}

void PresetManager::showWarning (const juce::String& message)
{
    showMessageBox (juce::MessageBoxOptions()
                        .withIconType (juce::MessageBoxIconType::WarningIcon)
                        .withTitle (ProductInfo::makerName + " " + ProductInfo::productName)
                        .withMessage (message)
                        .withButton (juce::translate ("OK")));
}

juce::XmlElement PresetManager::createStateXml()
{
    auto root = createRootWithParameters();
    root.setAttribute (pathAttribute, currentPresetPath);
    return root;
}

void PresetManager::restoreStateXml (const juce::XmlElement* xml)
{
    if (xml == nullptr || xml->getTagName() != ProductInfo::makerName)
        return;

    applyParameters (*xml);

    if (const auto path = xml->getStringAttribute (pathAttribute); path.isNotEmpty())
        setCurrentPresetPath (path);
}

juce::XmlElement PresetManager::createRootWithParameters()
{
    // The tree itself lags behind the parameters until its timer fires; copyState() catches it up first.
    juce::XmlElement root (ProductInfo::makerName);
    root.addChildElement (apvts.copyState().createXml().release());
    return root;
}

/** Returns false, having changed nothing, if the root holds no parameter element. */
bool PresetManager::applyParameters (const juce::XmlElement& root)
{
    for (const auto* child : root.getChildIterator())
    {
        // By hand, because getChildByName() asserts when it has to ignore case.
        if (! child->isTextElement() && child->getTagName().equalsIgnoreCase (apvts.state.getType()))
        {
            auto state = toValueTree (*child);
            makeValuesLegal (state, apvts);
            addMissingEntries (state, apvts);
            apvts.replaceState (state);
            return true;
        }
    }

    return false;
}

juce::File PresetManager::getCurrentPresetFolder() const
{
    return getCurrentPresetFile().getParentDirectory();
}

juce::Array<juce::File> PresetManager::getAllPresets() const
{
    return getCurrentPresetFolder().findChildFiles (juce::File::findFiles, false, ProductInfo::presetWildcard);
}

void PresetManager::loadNeighbour (int direction)
{
    auto presets = getAllPresets();
    std::sort (presets.begin(), presets.end(), comesBefore);

    if (const auto current = findPreset (presets, getCurrentPresetFile()); current >= 0)
        loadPreset (presets[(current + direction + presets.size()) % presets.size()]);
    else
        loadPreset (platform::fileFromStoredPath (ProductInfo::defaultPresetPath));
}

} // namespace quillmoor
