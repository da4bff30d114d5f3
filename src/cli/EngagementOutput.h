// One engagement's amounts as the command line writes them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "Calculation.h"
#include "Deal.h"

enum class OutputFormat {
    Text, // the report as the window lists it, in the user's locale, a line each
    Csv,  // the amounts' names, then the amounts as exact plain decimals; CRLF line ends
    Tsv,  // the same, separated by tabs, with LF line ends
    Json, // an object of the amounts as exact decimal strings, under their names
};

// The deal around the engagement and whether it was asked for: text, CSV and TSV add its
// figures only then, JSON always.
struct DealOutput {
    const Deal& TheDeal;
    const DealFigures& Figures;
    bool Asked = false;
};

std::string FormatEngagement(const CalculationInputs& inputs, const CalculationResults& results,
                             const DealOutput& deal, OutputFormat format);

// The deal's figures as table columns: none where the deal has no deposit or no rate.
struct DealColumn {
    const char* Name;
    std::optional<MinorAmount> Amount;
    int Digits;
};
inline constexpr std::size_t kDealColumnCount = 21;
std::array<DealColumn, kDealColumnCount> DealColumns(const DealFigures& figures);
