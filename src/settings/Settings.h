#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "Types.h"

// The rates of a first run: what the window shows before any settings are loaded, and what a
// rate reads as when the file has none.
inline constexpr double FirstRunCommissionRate = 15;
inline constexpr double FirstRunVatRate = 17.5;

// The eight choices Varnaby.Ini carries from one run to the next, as plain data: the file
// holds them as stored, and the window's controls clamp what they can't show.
struct Settings {
    std::int32_t CalculationType; // an item of the Gross / Nett group
    bool RoundUp;
    std::int32_t RoundUpItemIndex; // an item of the rounding step's list
    RateValue CommissionRate;
    bool ArtisteVatRegistered;
    RateValue ArtisteVatRate;
    bool AgentVatRegistered;
    RateValue AgentVatRate;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The executable's directory followed by "Varnaby.Ini", made afresh from the executable's path;
// empty when the program doesn't know where it is, and the settings then live in the per-user
// store alone.
QString SettingsFilePath();
// The same path in the bytes the kernel gave for the executable's (see ExePath), as the file
// is opened.
std::string SettingsFileBytes();

// The eight stored values, each its default where the file has none it can read.
Settings LoadSettings();

// Writes the eight values, keeping everything else in the file, and replaces the file once: a
// save is all or nothing. One that can't be written raises "Unable to write to <path>" and
// leaves the file as it was. A rate a double can't hold saves as its default.
void SaveSettings(const Settings& settings);
