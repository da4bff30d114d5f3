// What the window and the command line share of a deal's texts: reading its amounts and rates
// exactly with the same messages, the presets built in, the default currency, and the deal's
// report lines under the calculation's seven.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Deal.h"
#include "WithholdingPresets.h"

// What is wrong with a deal's text: a text that is no number is a usage error (the command line
// shows its usage); a number with more decimals than it may have, too large, or an unknown
// currency is a deal the program refuses.
struct DealProblem {
    std::string Message; // empty when all is well
    bool Refused = false;
};

// A text as a message quotes it: in single quotes, cut to its first 40 characters.
std::string Quoted(std::string_view text);

// The message for a decimal `text` of the field `name` read as `reading`: `places` decimals at
// most, the currency `unit` where it is an amount. `point` is the decimal point the user types,
// for the example of a number.
DealProblem DealDecimalProblem(DecimalReading reading, const char* name, std::string_view text,
                               int places, std::string_view unit, std::string_view point = ".");
// An amount in the currency's minor units, and a rate of up to 4 decimals, read exactly from
// `plain` (a plain decimal); `text` is what the user typed, quoted in the message.
DealProblem ReadDealAmount(std::string_view plain, const char* name, const CurrencyUnit& currency,
                           MinorAmount& amount, std::string_view text = {},
                           std::string_view point = ".");
DealProblem ReadDealRate(std::string_view plain, const char* name, ExactRate& rate,
                         std::string_view text = {}, std::string_view point = ".");

// A number as the user typed it in their locale ("1.234,56" in German) as the plain decimal the
// readers above take ("1234.56"): spaces and the thousands separators that group three digits
// dropped, the locale's decimal separator made a full stop, a typographic minus a plain one.
// Anything else is left for the reader to refuse.
std::string PlainDecimalText(std::string_view typed, std::string_view decimalSeparator,
                             std::string_view thousandSeparator);

// The presets compiled in from resources/deals/withholding-presets.ini, and that file's text.
const std::vector<WithholdingPreset>& BuiltInPresets();
std::string_view BuiltInPresetsText();

// The currency a deal is in unless it says otherwise: the user's locale's where the program
// knows it, else GBP.
std::string DefaultCurrency();

// A deal's amount as the report writes money: by the user's locale where the deal is in its
// currency, else as a plain decimal and the code ("1188.00 EUR").
std::string DealMoney(MinorAmount amount, int digits, const std::string& currency);

// The deal's lines under the report's seven, labelled as the report labels its own: expenses,
// withholdings, totals, the deposit and balance, and the base currency's figures, each only
// where the deal has it.
std::vector<std::string> DealReportLines(const Deal& deal, const DealFigures& figures);
