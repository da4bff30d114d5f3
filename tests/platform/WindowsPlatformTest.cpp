// What the platform layer does differently on Windows: the help engine found in the system
// folder only, Windows' own per-user store for a settings file that its folder can't take, and
// folder names in any script.
#include <gtest/gtest.h>

#include <windows.h>
#undef LoadLibrary

#include <filesystem>
#include <fstream>
#include <string>

#include <QTemporaryDir>

#include "DynLib.h"
#include "IniFile.h"
#include "VirtualStore.h"

namespace fs = std::filesystem;

namespace {

std::string Utf8(const fs::path& path) {
    const std::u8string bytes = path.u8string();
    return std::string(bytes.begin(), bytes.end());
}

fs::path FromUtf8(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

TEST(WindowsModulesTest, TheHelpEngineLoadsFromTheSystemFolderByItsFullPathOnly) {
    const std::string system = classic::SystemFolder();
    ASSERT_FALSE(system.empty());
    EXPECT_TRUE(FromUtf8(system).is_absolute()) << system;
    for (const std::string& bare : {std::string("hhctrl.ocx"), std::string(".\\hhctrl.ocx"),
                                    std::string("system32\\hhctrl.ocx")})
        EXPECT_EQ(classic::LoadLibrary(bare), nullptr) << bare;
    classic::ModuleHandle engine = classic::LoadLibrary(system + "\\hhctrl.ocx");
    ASSERT_NE(engine, nullptr);
    EXPECT_NE(classic::GetProcAddress(engine, "HtmlHelpW"), nullptr);
    classic::FreeLibrary(engine);
}

TEST(WindowsSettingsStoreTest, TheStoreIsWindowsOwnVirtualStoreMirroringTheFolder) {
    wchar_t local[MAX_PATH];
    ASSERT_EQ(GetEnvironmentVariableW(L"LOCALAPPDATA", local, MAX_PATH) > 0, true);
    const fs::path root = DefaultVirtualStoreRoot();
    EXPECT_EQ(root, fs::path(local) / L"VirtualStore");
    EXPECT_EQ(VirtualStorePath(root, L"C:\\Program Files\\Varnaby\\Varnaby.Ini"),
              root / L"Program Files" / L"Varnaby" / L"Varnaby.Ini");
}

// A user named in another script, a program folder with spaces and accents: the settings file
// is written, read back and found in the store by the same names.
TEST(WindowsSettingsStoreTest, FoldersNamedInAnyScriptHoldTheSettingsAndTheirStoreCopy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path base = dir.path().toStdWString();
    const fs::path folder = base / L"Zoë Ågren" / L"Prögram Fíles ключ";
    const fs::path store = base / L"Users" / L"Chloé" / L"VirtualStore";
    fs::create_directories(folder);
    const std::string file = Utf8(folder / L"Varnaby.Ini");
    {
        TMemIniFile ini(file, store);
        ini.WriteString("Settings", "Name", "Zoë");
        ini.UpdateFile();
    }
    ASSERT_TRUE(fs::exists(folder / L"Varnaby.Ini"));
    EXPECT_EQ(TMemIniFile(file, store).ReadString("Settings", "Name", ""), "Zoë");

    // Once the store holds a copy, that copy is the file.
    const fs::path copy = VirtualStorePath(store, folder / L"Varnaby.Ini");
    fs::create_directories(copy.parent_path());
    std::ofstream(copy) << "[Settings]\r\nName=Chloé\r\n";
    TMemIniFile ini(file, store);
    EXPECT_EQ(ini.ReadString("Settings", "Name", ""), "Chloé");
    ini.WriteString("Settings", "Name", "Ĳsbrand");
    ini.UpdateFile();
    EXPECT_EQ(TMemIniFile(file, store).ReadString("Settings", "Name", ""), "Ĳsbrand");
}

} // namespace
