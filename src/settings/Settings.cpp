#include "Settings.h"

#include <QCheckBox>

#include "Application.h"
#include "IniFile.h"
#include "RadioGroup.h"
#include "SrchComb.h"
#include "numedit.h"

namespace {

constexpr const char* Main = "Main";
constexpr const char* Rounding = "Rounding";
constexpr const char* Rates = "Rates";

TIniFile OpenSettings() {
    return TIniFile(SettingsFilePath().toStdString());
}

} // namespace

QString SettingsFilePath() {
    const QString exe = Application().ExeName();
    return exe.left(exe.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("Varnaby.Ini");
}

void LoadSettings(const SettingsControls& c) {
    const TIniFile ini = OpenSettings();
    c.calculationType.SetItemIndex(ini.ReadInteger(Main, "CalculationType", 0));
    c.roundUp.setChecked(ini.ReadBool(Rounding, "RoundUpCheckBoxChecked", false));
    c.roundUpStep.SetItemIndex(ini.ReadInteger(Rounding, "RoundUpItemIndex", 0));
    c.commissionRate.SetValue(ini.ReadFloat(Rates, "Commission", 15));
    c.artisteVat.setChecked(ini.ReadBool(Rates, "ArtisteVatCheckBoxChecked", false));
    c.artisteVatRate.SetValue(ini.ReadFloat(Rates, "ArtisteVat", 17.5));
    c.agentVat.setChecked(ini.ReadBool(Rates, "AgentVatCheckBoxChecked", true));
    c.agentVatRate.SetValue(ini.ReadFloat(Rates, "AgentVat", 17.5));
}

void SaveSettings(const SettingsControls& c) {
    TIniFile ini = OpenSettings();
    ini.WriteInteger(Main, "CalculationType", c.calculationType.ItemIndex());
    ini.WriteBool(Rounding, "RoundUpCheckBoxChecked", c.roundUp.isChecked());
    ini.WriteInteger(Rounding, "RoundUpItemIndex", c.roundUpStep.ItemIndex());
    ini.WriteFloat(Rates, "Commission", static_cast<double>(c.commissionRate.Value()));
    ini.WriteBool(Rates, "ArtisteVatCheckBoxChecked", c.artisteVat.isChecked());
    ini.WriteFloat(Rates, "ArtisteVat", static_cast<double>(c.artisteVatRate.Value()));
    ini.WriteBool(Rates, "AgentVatCheckBoxChecked", c.agentVat.isChecked());
    ini.WriteFloat(Rates, "AgentVat", static_cast<double>(c.agentVatRate.Value()));
}
