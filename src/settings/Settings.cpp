#include "Settings.h"

#include <QCheckBox>
#include <QFile>

#include "Application.h"
#include "IniFile.h"
#include "LocaleServices.h"
#include "NumberEdit.h"
#include "RadioGroup.h"
#include "SearchCombo.h"
#include "SysUtils.h"

namespace {

constexpr const char* Main = "Main";
constexpr const char* Rounding = "Rounding";
constexpr const char* Rates = "Rates";

constexpr const char* FileName = "Varnaby.Ini";

// The rates of a first run, read when the file has none and saved when a rate has no value the
// file could hold.
constexpr double DefaultCommission = 15;
constexpr double DefaultVat = 17.5;

TMemIniFile OpenSettings() {
    const QString path = SettingsFilePath();
    // Without a folder of its own the program keeps its settings in the per-user store only.
    if (path.isEmpty())
        return TMemIniFile::InStoreRoot(FileName);
    return TMemIniFile(QFile::encodeName(path).toStdString());
}

// A rate too large for a double has no value the file could hold; it saves as its default.
void WriteRate(TMemIniFile& ini, const char* key, RateValue value, double def) {
    ini.WriteFloat(Rates, key, NarrowToDouble(value).value_or(def));
}

} // namespace

QString SettingsFilePath() {
    const QString exe = classic::Application().ExeName();
    if (exe.isEmpty())
        return {};
    return exe.left(exe.lastIndexOf(QLatin1Char('/')) + 1) + QString::fromLatin1(FileName);
}

void LoadSettings(const SettingsControls& c) {
    const TMemIniFile ini = OpenSettings();
    // A rate written by hand under the user's locale reads too.
    const std::string point = UserLocale()->DecimalSeparator();
    c.calculationType.SetItemIndex(ini.ReadInteger(Main, "CalculationType", 0));
    c.roundUp.setChecked(ini.ReadBool(Rounding, "RoundUpCheckBoxChecked", false));
    c.roundUpStep.SetItemIndex(ini.ReadInteger(Rounding, "RoundUpItemIndex", 0));
    c.commissionRate.SetValue(ini.ReadFloat(Rates, "Commission", DefaultCommission, point));
    c.artisteVat.setChecked(ini.ReadBool(Rates, "ArtisteVatCheckBoxChecked", false));
    c.artisteVatRate.SetValue(ini.ReadFloat(Rates, "ArtisteVat", DefaultVat, point));
    c.agentVat.setChecked(ini.ReadBool(Rates, "AgentVatCheckBoxChecked", true));
    c.agentVatRate.SetValue(ini.ReadFloat(Rates, "AgentVat", DefaultVat, point));
}

void SaveSettings(const SettingsControls& c) {
    TMemIniFile ini = OpenSettings();
    ini.WriteInteger(Main, "CalculationType", c.calculationType.ItemIndex());
    ini.WriteBool(Rounding, "RoundUpCheckBoxChecked", c.roundUp.isChecked());
    ini.WriteInteger(Rounding, "RoundUpItemIndex", c.roundUpStep.ItemIndex());
    WriteRate(ini, "Commission", c.commissionRate.Value(), DefaultCommission);
    ini.WriteBool(Rates, "ArtisteVatCheckBoxChecked", c.artisteVat.isChecked());
    WriteRate(ini, "ArtisteVat", c.artisteVatRate.Value(), DefaultVat);
    ini.WriteBool(Rates, "AgentVatCheckBoxChecked", c.agentVat.isChecked());
    WriteRate(ini, "AgentVat", c.agentVatRate.Value(), DefaultVat);
    ini.UpdateFile();
}
