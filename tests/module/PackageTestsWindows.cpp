/*
 * Checks the Windows build as a file, as a loaded library and as an unpacked package. The fixture
 * loads the module and follows the tables of its mapped image to list exports, imports and version
 * data. The two tests on screen open the editor and click at the same spot to load a preset: one
 * unloads the module while the resulting warning is open, the other runs the module from the place
 * where the archive puts it.
 */
#include "host/EditorWindow.h"
#include "host/HostedPlugin.h"
#include "support/Files.h"
#include "support/MessageLoop.h"
#include "support/Pointer.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace support;

namespace
{
const juce::String libraryInBundle = "Ostra.vst3/Contents/x86_64-win/Ostra.vst3";

/** The module as Windows maps it, for reading its tables. */
struct WindowsModule : testing::Test
{
    // Gives back the reference that LoadLibraryW took.
    ~WindowsModule() override { FreeLibrary (library); }

    template <typename T>
    const T* at (DWORD offset) const
    {
        // The handle of a loaded module is its base address, and its tables hold offsets from that
        // base, so adding the two gives a usable pointer.
        return reinterpret_cast<const T*> (reinterpret_cast<const char*> (library) + offset);
    }

    template <typename T>
    const T* table (int number) const
    {
        // The DOS header at offset 0 says where the NT headers start, and their data directory
        // says where the wanted table is. The 64-bit layout suits x86_64 modules alone.
        const auto* headers = at<IMAGE_NT_HEADERS64> ((DWORD) at<IMAGE_DOS_HEADER> (0)->e_lfanew);
        return at<T> (headers->OptionalHeader.DataDirectory[number].VirtualAddress);
    }

    // Must stay before the handle: members are initialised in the order of declaration, and
    // loading needs the path.
    const juce::String path = builtFile (libraryInBundle).getFullPathName();
    const HMODULE library = LoadLibraryW (path.toWideCharPointer());
};
} // namespace

TEST_F (WindowsModule, ExportsItsThreeEntryPointsAndImportsOnlyWindows)
{
    ASSERT_NE (library, nullptr);

    const auto* exports = table<IMAGE_EXPORT_DIRECTORY> (IMAGE_DIRECTORY_ENTRY_EXPORT);
    juce::StringArray names;

    // Offsets lead to offsets here: the name table is an array whose entries locate the strings.
    // The format keeps it sorted, hence the alphabetical list below.
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
        names.add (at<char> (at<DWORD> (exports->AddressOfNames)[i]));

    EXPECT_EQ (names.joinIntoString (" "), "ExitDll GetPluginFactory InitDll");

    // By name, because Wine's system folder also holds libraries that Windows lacks, zlib among them.
    const auto windowsOwn = juce::StringArray::fromTokens (
        "advapi32 comctl32 comdlg32 dwmapi dxgi gdi32 imm32 kernel32 msvcrt ole32 oleaut32 rpcrt4 shell32 shlwapi "
        "user32 uuid version wininet winmm ws2_32 wsock32",
        false);

    // The table has no count; a descriptor without a name ends it. Dropping four characters turns
    // KERNEL32.dll into KERNEL32, which is then compared without regard to case.
    for (const auto* import = table<IMAGE_IMPORT_DESCRIPTOR> (IMAGE_DIRECTORY_ENTRY_IMPORT); import->Name != 0;
         ++import)
        EXPECT_TRUE (windowsOwn.contains (juce::String (at<char> (import->Name)).dropLastCharacters (4), true))
            << at<char> (import->Name);
}

TEST_F (WindowsModule, CarriesExactlyOneVersionBlock)
{
    // The last argument carries the address of the counter. The raised count is also the return
    // value, and as it is not zero, the enumeration goes on.
    const auto count = [] (HMODULE, LPCSTR, LPSTR, LONG_PTR total) -> BOOL { return ++*(int*) total; };
    auto blocks = 0;
    EnumResourceNamesA (library, MAKEINTRESOURCEA (16), count, (LONG_PTR) &blocks);
    ASSERT_EQ (blocks, 1);

    std::vector<char> block (GetFileVersionInfoSizeW (path.toWideCharPointer(), nullptr));
    ASSERT_TRUE (GetFileVersionInfoW (path.toWideCharPointer(), 0, (DWORD) block.size(), block.data()));

    // Returns a pointer into the block, which must therefore outlive it, or null for a key that is
    // absent.
    const auto find = [&block] (const juce::String& key)
    {
        void* value = nullptr;
        UINT length = 0;
        return VerQueryValueW (block.data(), key.toWideCharPointer(), &value, &length) ? value : nullptr;
    };

    for (const auto& [key, text] : { std::pair { "CompanyName", "Quillmoor" },
                                     { "FileDescription", "QuillmoorOstra" },
                                     { "ProductName", "QuillmoorOstra" },
                                     { "FileVersion", "1.0.2" },
                                     { "ProductVersion", "1.0.2" } })
        EXPECT_EQ (juce::String ((const wchar_t*) find ("\\StringFileInfo\\040904E4\\" + juce::String (key))), text);

    const auto* fixed = (const VS_FIXEDFILEINFO*) find ("\\");
    // Each half packs two 16-bit numbers: 0x00010000 is 1.0 and 0x00020000 is 2.0, together
    // 1.0.2.0.
    EXPECT_EQ (fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ (fixed->dwFileVersionLS, 0x00020000u);
}

TEST (ModuleOnScreen, TheHostSurvivesUnloadingTheModuleUnderAnOpenWarning)
{
    // A default preset with a foreign root element, so that loading it brings up the warning.
    writeFile (presetRoot().getChildFile ("Factory/Default.qm"), "<Foreign/>");

    // Optional, so that the timer can destroy the plug-in while this function is still waiting.
    std::optional<host::HostedPlugin> plugin (builtFile ("Ostra.vst3"));
    auto window = host::EditorWindow::open (**plugin);
    const auto findWarning = [] { return FindWindowW (nullptr, L"Quillmoor Ostra"); };

    // The box may run a message loop of its own, so the host has to act from within that.
    struct Poller final : juce::Timer
    {
        void timerCallback() override { poll(); }
        std::function<void()> poll;
    } poller;

    // Idle until the warning exists. The first tick that finds it takes down the editor, then the
    // plug-in it belongs to, then the module. Later ticks skip that part and just ask the box to
    // close, by posting, which does not wait for an answer.
    poller.poll = [&]
    {
        if (findWarning() == nullptr)
            return;

        if (plugin.has_value())
        {
            window.reset();
            plugin.reset();

            // JUCE's hosting never unloads a module, but DAWs do.
            FreeLibrary (GetModuleHandleW (L"Ostra.vst3"));
        }

        PostMessageW (findWarning(), WM_COMMAND, IDOK, 0);
        PostMessageW (findWarning(), WM_CLOSE, 0, 0);
    };

    const Pointer pointer (*window);
    // Started before the click, because the click may not return until the box is closed.
    poller.startTimer (200);
    pointer.click (346, 26);

    EXPECT_TRUE (runUntil ([&] { return ! plugin.has_value() && findWarning() == nullptr; }));
    // Keeps messages flowing a little longer, so that a late call into the unloaded module would
    // still strike within this test.
    runFor (200);
}

TEST (PackageOnScreen, UnpackedIntoCommonFilesTheModuleFindsItsDefaultPreset)
{
    const auto commonFiles = machine::commonFilesFolder();
    ASSERT_TRUE (juce::ZipFile (builtFile ("Ostra-1.0.2-Windows.zip")).uncompressTo (commonFiles).wasOk());

    EXPECT_TRUE (presetRoot().getChildFile ("User").isDirectory());
    EXPECT_EQ (presetRoot().findChildFiles (juce::File::findFiles, true).size(), 1);

    for (const juce::String name : { "Cantarell", "JUCE", "VST3-SDK", "libjpeg", "libpng", "zlib" })
        EXPECT_GT (presetRoot().getSiblingFile ("Licences/" + name + ".txt").getSize(), 500) << name;

    host::HostedPlugin plugin (commonFiles.getChildFile ("VST3/Ostra.vst3"));
    // Moves Mix away from the preset's 100 %, so that the reload can be seen. The render has no
    // samples and serves to hand the value over.
    plugin.set ("Mix", "25");
    plugin.render ({ { 2, 0 }, 44100.0 });

    // With one preset in the folder, "next" loads that one again.
    const auto window = host::EditorWindow::open (*plugin);
    Pointer (*window).click (346, 26);
    EXPECT_TRUE (runUntil ([&] { return plugin.getParameter ("Mix").getCurrentValueAsText() == "100.0 %"; }));
}
