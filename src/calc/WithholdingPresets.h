// Withholding tax presets read from their text: a person's file of sections and key = value lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Deal.h"

struct WithholdingPreset {
    std::string Key; // the section's name, as chosen on the command line
    std::string Name;
    std::string Country;
    ExactRate Rate = 0;
    std::optional<MinorAmount> Threshold; // in ThresholdCurrency's minor units
    std::string ThresholdCurrency;
    WithholdingBase Base = WithholdingBase::Fee;
    std::vector<std::string> NoWithholdingExpenses; // kinds, in lower case
    std::string From;
    std::string Source;
    std::string Note;

    friend bool operator==(const WithholdingPreset&, const WithholdingPreset&) = default;
};

// The presets of the text, in its order. Raises std::runtime_error naming the line of the
// first thing it can't read: a preset file is corrected by hand.
std::vector<WithholdingPreset> ReadWithholdingPresets(std::string_view text);

// The preset of that key (in any case), or none.
const WithholdingPreset* FindPreset(const std::vector<WithholdingPreset>& presets,
                                    std::string_view key);

// Whether an expense of this label is outside the preset's base by default: its first word is
// one of the preset's kinds, in any case.
bool ExpenseKindWithoutWithholding(const WithholdingPreset& preset, std::string_view label);
