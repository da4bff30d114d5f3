// A whole file of engagements: CSV with a header row in, and out each row again with its seven
// amounts and an error column, a row at a time.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Streams.h"

// The columns a batch reads, by name in its header row (in any case, in any order; other
// columns are passed through). Rates are percentages; an absent or empty VAT rate means that
// party is not VAT registered, an absent or empty step that the gross is not rounded up.
// A deal's columns: an expense of each kind (not commissionable and withheld on; commissionable;
// outside the withholding base), one withholding, net of tax (yes or no), a deposit (PERCENT% or
// an amount), the currency and an exchange rate to the base currency.
inline constexpr const char* kBatchColumns[] = {
    "fee",
    "type",
    "commission_rate",
    "artiste_vat_rate",
    "agent_vat_rate",
    "round_to",
    "expenses",
    "commissionable_expenses",
    "expenses_without_withholding",
    "withholding_rate",
    "withholding_threshold",
    "withholding_base",
    "net_of_tax",
    "deposit",
    "currency",
    "rate",
};
// The column each output row ends with: empty, or "line N: " and what is wrong with the row.
inline constexpr const char* kErrorColumn = "error";

struct BatchOptions {
    BatchOptions(bool strict = false, std::string baseCurrency = {})
        : Strict(strict), BaseCurrency(std::move(baseCurrency)) {}

    bool Strict;              // stop at the first row that fails
    std::string BaseCurrency; // for the rows' rates; empty: the locale's
};

struct BatchResult {
    std::uint64_t Rows = 0;   // rows read, the header not counted
    std::uint64_t Failed = 0; // of them, rows with an error
    // Why the input can't be used at all (no header, a column missing), or empty.
    std::string Unusable;
};

// Reads the batch from `input` and writes the result to `output` as CSV (UTF-8, CRLF line ends),
// the header's cells first, then the seven amounts, then the deal's figures where the header has
// any of a deal's columns, then the error. Numbers are read with a point, whatever the locale.
// Raises StreamError where reading or writing fails.
BatchResult RunBatch(ByteSource& input, ByteSink& output, const BatchOptions& options);
