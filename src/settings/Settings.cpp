#include "Settings.h"

#include <QFile>
#include <string>
#include <type_traits>
#include <variant>

#include "Application.h"
#include "IniFile.h"
#include "LocaleServices.h"
#include "PathBytes.h"
#include "SysUtils.h"

namespace {

constexpr const char* FileName = "Varnaby.Ini";

template <class T> using Choice = T Settings::*;

// One key of the file: where it stands, the choice it holds (whose type says how it is
// written) and what it reads as when the file has none. Load and save both walk the table, in
// its order, which is the order of a first save's file.
struct Key {
    const char* section;
    const char* name;
    std::variant<Choice<std::int32_t>, Choice<bool>, Choice<RateValue>> choice;
    double def;
};

constexpr Key Keys[] = {
    {"Main", "CalculationType", &Settings::CalculationType, 0},
    {"Rounding", "RoundUpCheckBoxChecked", &Settings::RoundUp, false},
    {"Rounding", "RoundUpItemIndex", &Settings::RoundUpItemIndex, 0},
    {"Rates", "Commission", &Settings::CommissionRate, FirstRunCommissionRate},
    {"Rates", "ArtisteVatCheckBoxChecked", &Settings::ArtisteVatRegistered, false},
    {"Rates", "ArtisteVat", &Settings::ArtisteVatRate, FirstRunVatRate},
    {"Rates", "AgentVatCheckBoxChecked", &Settings::AgentVatRegistered, true},
    {"Rates", "AgentVat", &Settings::AgentVatRate, FirstRunVatRate},
};

TMemIniFile OpenSettings() {
    const std::string path = SettingsFileBytes();
    // Without a folder of its own the program keeps its settings in the per-user store only.
    if (path.empty())
        return TMemIniFile::InStoreRoot(FileName);
    return TMemIniFile(path);
}

// Each kind of value is read, and written, by one call of the INI store.
// A rate written by hand reads with the user's locale's decimal point (`point`) as well.
template <class T> T Read(const TMemIniFile& ini, const Key& key, const std::string& point) {
    if constexpr (std::is_same_v<T, bool>)
        return ini.ReadBool(key.section, key.name, key.def != 0);
    else if constexpr (std::is_same_v<T, RateValue>)
        return ini.ReadFloat(key.section, key.name, key.def, point);
    else
        return ini.ReadInteger(key.section, key.name, static_cast<std::int32_t>(key.def));
}

template <class T> void Write(TMemIniFile& ini, const Key& key, T value) {
    if constexpr (std::is_same_v<T, bool>)
        ini.WriteBool(key.section, key.name, value);
    else if constexpr (std::is_same_v<T, RateValue>)
        // A rate too large for a double has no value the file could hold.
        ini.WriteFloat(key.section, key.name, NarrowToDouble(value).value_or(key.def));
    else
        ini.WriteInteger(key.section, key.name, value);
}

} // namespace

std::string SettingsFileBytes() {
    const std::string folder = classic::FolderOf(classic::Application().ExePath());
    return folder.empty() ? std::string() : folder + FileName;
}

QString SettingsFilePath() {
    return classic::TextOfPathBytes(SettingsFileBytes());
}

Settings LoadSettings() {
    const TMemIniFile ini = OpenSettings();
    const std::string point = UserLocale()->DecimalSeparator();
    Settings loaded{};
    for (const Key& key : Keys)
        std::visit([&]<class T>(Choice<T> choice) { loaded.*choice = Read<T>(ini, key, point); },
                   key.choice);
    return loaded;
}

void SaveSettings(const Settings& settings) {
    TMemIniFile ini = OpenSettings();
    for (const Key& key : Keys)
        std::visit([&]<class T>(Choice<T> choice) { Write<T>(ini, key, settings.*choice); },
                   key.choice);
    ini.UpdateFile();
}
