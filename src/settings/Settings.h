#pragma once

#include <QString>

class QCheckBox;
class TNumberEdit;
class TRadioGroup;
class TSearchCombo;

// The controls whose state the settings file carries. The main window hands them over, so
// that loading and saving need no window.
struct SettingsControls {
    TRadioGroup& calculationType;
    QCheckBox& roundUp;
    TSearchCombo& roundUpStep;
    TNumberEdit& commissionRate;
    QCheckBox& artisteVat;
    TNumberEdit& artisteVatRate;
    QCheckBox& agentVat;
    TNumberEdit& agentVatRate;
};

// The executable's directory followed by "Varnaby.Ini", made afresh from the executable's path;
// empty when the program doesn't know where it is, and the settings then live in the per-user
// store alone.
QString SettingsFilePath();

// Applies the eight stored values, or their defaults, through the controls' own setters, so
// that each change raises the same events as a user's would.
void LoadSettings(const SettingsControls& controls);

// Writes the eight values, keeping everything else in the file, and replaces the file once: a
// save is all or nothing. One that can't be written raises "Unable to write to <path>" and
// leaves the file as it was.
void SaveSettings(const SettingsControls& controls);
