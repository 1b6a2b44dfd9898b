/*
 * Parses the command line into a request, loads the plug-in, applies the settings and then prints
 * the help, opens the editor or renders a file. Parsing comes before the framework and the plug-in
 * start, so a malformed command fails early, but parameter names and values can be checked only
 * once the module is loaded. Each step reports failure by throwing, and main() turns that into one
 * line of error text and a failing exit code.
 */
#include "host/EditorWindow.h"
#include "host/HostError.h"
#include "host/HostedPlugin.h"

#include <iostream>

namespace
{
using namespace host;

constexpr auto usage = R"(Usage:
  ostra-host IN.wav OUT.wav [--set "NAME=VALUE"]...   render a mono or stereo file, with its tail
  ostra-host --editor                                 open the plug-in's window
  ostra-host --help                                   show this text

Values are plain numbers in the parameter's own units; a switch is 0 or 1.
)";

// If both flags are set, run() prints the help and opens no editor.
struct Request
{
    bool help = false;
    bool editor = false;
    juce::Array<juce::File> files;
    juce::StringArray settings;
};

Request parse (const juce::StringArray& arguments)
{
    Request request;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        // The argument after --set is taken whatever it looks like. If --set comes last, the index
        // is out of range and StringArray returns an empty string, which applySetting() rejects
        // for its missing equals sign.
        if (argument == "--help")
            request.help = true;
        else if (argument == "--editor")
            request.editor = true;
        else if (argument == "--set")
            request.settings.add (arguments[++i]);
        else if (argument.startsWith ("--"))
            throw HostError ("there is no option " + argument + "; see --help");
        else
            request.files.add (juce::File::getCurrentWorkingDirectory().getChildFile (argument));
    }

    if (! request.help && request.files.size() != (request.editor ? 0 : 2))
        throw HostError ("give either IN.wav and OUT.wav or --editor; see --help");

    return request;
}

void applySetting (HostedPlugin& plugin, const juce::String& setting)
{
    if (! setting.containsChar ('='))
        throw HostError ("--set needs NAME=VALUE");

    // Splits at the first equals sign only: "Scale = 0.5" gives "Scale" and "0.5", while "A=B=C"
    // gives the value "B=C", which set() rejects.
    plugin.set (setting.upToFirstOccurrenceOf ("=", false, false).trim(),
                setting.fromFirstOccurrenceOf ("=", false, false).trim());
}

void printHelp (const HostedPlugin& plugin)
{
    std::cout << usage << "\nParameters:\n";

    for (const auto* parameter : plugin->getParameters())
    {
        // The texts for 0 and 1, the ends of the normalised range, show the range in the
        // parameter's own units.
        const auto text = [parameter] (float normalised) { return parameter->getText (normalised, 100); };

        std::cout << "  " << parameter->getName (100).paddedRight (' ', 20)
                  << (text (0.0f) + " to " + text (1.0f)).paddedRight (' ', 26) << "default "
                  << text (parameter->getDefaultValue()) << '\n';
    }
}

void showEditor (HostedPlugin& plugin)
{
    const auto window = EditorWindow::open (*plugin);
    // The callback must be in place before the loop starts, since this call returns only when the
    // loop is stopped. The window is then destroyed here, ahead of the plug-in that run() owns.
    window->onClose = [] { juce::MessageManager::getInstance()->stopDispatchLoop(); };
    juce::MessageManager::getInstance()->runDispatchLoop();
}

void run (const Request& request)
{
    // Declared before the plug-in so that it is destroyed after it.
    const juce::ScopedJuceInitialiser_GUI framework;
    HostedPlugin plugin (
        juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("Ostra.vst3"));

    // Settings apply in the order given, so the last one for a parameter wins.
    for (const auto& setting : request.settings)
        applySetting (plugin, setting);

    if (request.help)
        printHelp (plugin);
    else if (request.editor)
        showEditor (plugin);
    else
        writeWav (plugin.render (readWav (request.files[0])), request.files[1]);
}
} // namespace

int main (int argc, char* argv[])
{
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::createStringFromData (argv[i], (int) std::strlen (argv[i])));

    try
    {
        run (parse (arguments));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "ostra-host: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
