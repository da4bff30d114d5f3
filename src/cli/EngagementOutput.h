// One engagement's amounts as the command line writes them.
#pragma once

#include <string>

#include "Calculation.h"

enum class OutputFormat {
    Text, // the report as the window lists it, in the user's locale, a line each
    Csv,  // the amounts' names, then the amounts as exact plain decimals; CRLF line ends
    Tsv,  // the same, separated by tabs, with LF line ends
    Json, // an object of the amounts as exact decimal strings, under their names
};

std::string FormatEngagement(const CalculationInputs& inputs, const CalculationResults& results,
                             OutputFormat format);
