#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Calculation.h"

// The seven amounts with their labels ("Gross Fee", ...), in report order. The labels stay in
// English (they head CSV columns); the report shows them translated.
std::array<std::pair<const char*, MoneyAmount>, 7>
LabelledAmounts(const CalculationResults& results);

// The report of one calculation as the main window lists it: seven lines, headed by a note
// and a line of one blank when both parties are VAT registered; in the user's language. UTF-8.
std::vector<std::string> GetReportLines(const CalculationInputs& inputs,
                                        const CalculationResults& results);

// One line of a report: the label, then its money text, as the user's language writes the pair.
std::string ReportLine(std::string_view label, std::string_view money);

class LocaleServices;

// The amount as money of the user's locale ("£1,213.96"; "1213.96" under C/POSIX).
std::string FormatAmount(MoneyAmount amount);
// The amount as money of the given locale.
std::string FormatAmount(MoneyAmount amount, const LocaleServices& locale);

// The money text of a plain number text (digits, at most one full stop, optional leading
// minus) by the user's locale. A text the locale refuses comes back unchanged.
std::string GetCurrency(std::string_view numberText);

// The user's currency symbol, possibly empty.
std::string GetCurrencySymbol();

// The report as one text: lines joined by CR LF, no break after the last.
std::string JoinReportLines(const std::vector<std::string>& lines);
