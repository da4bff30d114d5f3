#include "BatchRun.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "Ascii.h"
#include "Catalog.h"
#include "CsvField.h"
#include "CsvReader.h"
#include "DealText.h"
#include "EngagementOutput.h"
#include "EngagementText.h"
#include "PlainAmount.h"
#include "Report.h"
#include "TextEncoding.h"
#include "Translatable.h"

namespace {

enum Column : std::size_t {
    kFee,
    kType,
    kCommission,
    kArtisteVat,
    kAgentVat,
    kRoundTo,
    kExpenses,
    kCommissionableExpenses,
    kExpensesWithoutWithholding,
    kWithholdingRate,
    kWithholdingThreshold,
    kWithholdingBase,
    kNetOfTax,
    kDeposit,
    kCurrency,
    kRate,
    kColumns
};
constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

// Fields that any reader takes as text: UTF-8 without NUL. Most rows are plain ASCII. Each field
// is whole UTF-8 on its own: a character begun at one field's end and ended in the next is not.
const char* TextProblem(const CsvRecord& record) {
    const std::string_view bytes = record.AllText();
    unsigned char outside = 0; // 0x80 set by a byte beyond ASCII, and by a NUL
    for (const char c : bytes)
        outside |= static_cast<unsigned char>(static_cast<unsigned char>(c) | (c == 0 ? 0x80 : 0));
    if ((outside & 0x80) == 0)
        return nullptr;
    if (bytes.find('\0') != std::string_view::npos)
        return QT_TRANSLATE_NOOP("Batch", "holds a NUL byte");
    for (std::size_t i = 0; i < record.FieldCount(); ++i)
        if (!IsUtf8(record.Field(i), false))
            return QT_TRANSLATE_NOOP("Batch", "not UTF-8 text");
    return nullptr;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = ascii::ToLower(c);
    return lower;
}

void AppendLineNumber(std::string& text, std::uint64_t line) {
    text += "line ";
    text += std::to_string(line);
    text += ": ";
}

// Where each column the batch reads stands in the header, or why the header won't do.
struct Header {
    std::array<std::size_t, kColumns> At;
    std::size_t Width = 0;
    bool Deal = false; // a deal's column is there, so its figures go out
    std::string Problem;
};

Header ReadHeader(const CsvRecord& record) {
    Header header;
    header.At.fill(kAbsent);
    header.Width = record.FieldCount();
    // The header's problems go to standard error, in the user's language.
    auto refuse = [&](std::string_view problem) {
        header.Problem = FillIn(language::translate("Batch", "line %1 (the header row): %2"),
                                {std::to_string(record.Line), problem});
        return header;
    };
    if (record.Fault != CsvFault::None)
        return refuse(language::translate("Batch", CsvFaultText(record.Fault)));
    if (const char* problem = TextProblem(record))
        return refuse(language::translate("Batch", problem));
    const auto& keys = AmountKeys();
    for (std::size_t i = 0; i < record.FieldCount(); ++i) {
        const std::string name = Lower(TrimSpaces(record.Field(i)));
        const auto dealColumns = DealColumns(DealFigures());
        if (name == kErrorColumn || std::find(keys.begin(), keys.end(), name) != keys.end() ||
            std::any_of(dealColumns.begin(), dealColumns.end(),
                        [&](const DealColumn& column) { return name == column.Name; })) {
            return refuse(
                FillIn(language::translate("Batch", "a column %1, one of those varnaby-calc adds"),
                       {"'" + name + "'"}));
        }
        const auto known = std::find_if(std::begin(kBatchColumns), std::end(kBatchColumns),
                                        [&](const char* column) { return name == column; });
        if (known == std::end(kBatchColumns))
            continue;
        const auto column = static_cast<std::size_t>(known - std::begin(kBatchColumns));
        if (header.At[column] != kAbsent) {
            return refuse(
                FillIn(language::translate("Batch", "the column %1 twice"), {"'" + name + "'"}));
        }
        header.At[column] = i;
        header.Deal = header.Deal || column >= kExpenses;
    }
    for (const Column needed : {kFee, kType, kCommission}) {
        if (header.At[needed] == kAbsent) {
            return refuse(FillIn(language::translate("Batch", "no column %1"),
                                 {std::string("'") + kBatchColumns[needed] + "'"}));
        }
    }
    return header;
}

class BatchWriter {
public:
    BatchWriter(ByteSink& sink, bool deal) : out_(sink), deal_(deal) {}

    void WriteHeader(const CsvRecord& record) {
        std::string& text = out_.Text();
        for (std::size_t i = 0; i < record.FieldCount(); ++i) {
            AppendCsvField(text, record.Field(i), true);
            text += ',';
        }
        for (const std::string& key : AmountKeys()) {
            text += key;
            text += ',';
        }
        if (deal_) {
            for (const DealColumn& column : DealColumns(DealFigures())) {
                text += column.Name;
                text += ',';
            }
        }
        text += kErrorColumn;
        text += "\r\n";
    }

    // A row: its cells (`width` of them, empty where there are fewer), then the amounts where
    // there are some, then the error.
    void WriteRow(const std::vector<std::string_view>& cells, std::size_t width,
                  const CalculationResults* results, const DealFigures* figures,
                  std::string_view error) {
        std::string& text = out_.Text();
        for (std::size_t i = 0; i < width; ++i) {
            if (i < cells.size()) {
                // Numbers stay numbers; any other text that a spreadsheet would run stays text.
                // Only a cell that would run needs the slower look at whether it is a number.
                const std::string_view cell = cells[i];
                AppendCsvField(text, cell, RunsAsFormula(cell) && !IsPlainNumber(cell));
            }
            text += ',';
        }
        if (results) {
            for (const auto& labelled : LabelledAmounts(*results)) {
                AppendPlainAmount(text, labelled.second);
                text += ',';
            }
        } else {
            text.append(AmountKeys().size(), ',');
        }
        if (deal_) {
            if (figures) {
                // Into a row of its own and then in one piece, not an append at a time.
                char row[kDealColumnCount * (kMaxMinorAmountChars + 1)];
                char* at = row;
                for (const DealColumn& column : DealColumns(*figures)) {
                    if (column.Amount)
                        at += WriteMinorAmount(at, *column.Amount, column.Digits);
                    *at++ = ',';
                }
                text.append(row, at);
            } else {
                text.append(kDealColumnCount, ',');
            }
        }
        AppendCsvField(text, error, true);
        text += "\r\n";
        out_.MaybeFlush();
    }

    void Finish() { out_.Flush(); }

private:
    BufferedSink out_;
    bool deal_;
};

// One row of a batch as it goes out: its cells, and its amounts or what is wrong with it.
class BatchRow {
public:
    // Takes the record's cells and calculates them; false where the row fails.
    explicit BatchRow(const BatchOptions& options)
        : baseCurrency_(options.BaseCurrency), defaultCurrency_(DefaultCurrency()) {}

    bool Take(const CsvRecord& record, const Header& header) {
        // A row's error goes into the CSV, which reads the same in every language.
        const language::EnglishScope english;
        cells_.clear();
        error_.clear();
        const char* problem = nullptr;
        if (record.Fault != CsvFault::None) {
            problem = CsvFaultText(record.Fault);
        } else if (!record.PlainAscii() && (problem = TextProblem(record))) {
            // The row still goes out, as whole text with its faults marked.
            cleaned_.clear();
            for (std::size_t i = 0; i < record.FieldCount(); ++i)
                cleaned_.push_back(ReplacingInvalidUtf8(record.Field(i)));
            cells_.assign(cleaned_.begin(), cleaned_.end());
        } else {
            for (std::size_t i = 0; i < record.FieldCount(); ++i)
                cells_.push_back(record.Field(i));
        }

        if (problem) {
            AppendLineNumber(error_, record.Line);
            error_ += problem;
        } else if (cells_.size() != header.Width) {
            AppendLineNumber(error_, record.Line);
            error_ += std::to_string(cells_.size());
            error_ += cells_.size() == 1 ? " field" : " fields";
            error_ += " where the header has ";
            error_ += std::to_string(header.Width);
        } else if (std::string message = Calculate(header); !message.empty()) {
            AppendLineNumber(error_, record.Line);
            error_ += message;
        }
        return error_.empty();
    }

    const std::vector<std::string_view>& Cells() const { return cells_; }
    const CalculationResults* Results() const { return error_.empty() ? &results_ : nullptr; }
    const DealFigures* Figures() const { return error_.empty() ? &figures_ : nullptr; }
    // Empty, or "line N: " and what is wrong.
    const std::string& Error() const { return error_; }

private:
    // The message for a cell that can't be read or a calculation that fails, or empty.
    std::string Calculate(const Header& header) {
        const auto cell = [&](Column column) {
            return header.At[column] == kAbsent ? std::string_view() : cells_[header.At[column]];
        };
        // An empty cell is as good as no column.
        const auto optionalCell = [&](Column column) -> std::optional<std::string_view> {
            const std::string_view text = cell(column);
            if (text.empty())
                return std::nullopt;
            return text;
        };
        const EngagementTexts texts{cell(kType),
                                    cell(kFee),
                                    cell(kCommission),
                                    optionalCell(kArtisteVat),
                                    optionalCell(kAgentVat),
                                    optionalCell(kRoundTo)};
        std::string message = ReadEngagement(texts, inputs_, header.Deal ? &exactRates_ : nullptr);
        if (!message.empty() || !header.Deal) {
            if (message.empty())
                message = CalculateEngagement(inputs_, results_);
            return message;
        }
        DealTexts& deal = dealTexts_;
        deal.Expenses.clear();
        deal.Withholdings.clear();
        deal.NetOfTax = false;
        for (const auto& [column, commissionable, withheld] :
             {std::tuple{kExpenses, false, true}, std::tuple{kCommissionableExpenses, true, true},
              std::tuple{kExpensesWithoutWithholding, false, false}}) {
            if (const auto text = optionalCell(column))
                deal.Expenses.push_back(ExpenseText{*text, commissionable, !withheld});
        }
        if (const auto rate = optionalCell(kWithholdingRate)) {
            baseText_.clear();
            if (const auto base = optionalCell(kWithholdingBase))
                baseText_ = Lower(*base);
            deal.Withholdings.push_back(WithholdingText{
                *rate, optionalCell(kWithholdingThreshold),
                baseText_.empty() ? std::nullopt : std::optional<std::string_view>(baseText_)});
        } else if (optionalCell(kWithholdingThreshold) || optionalCell(kWithholdingBase)) {
            return "a withholding's threshold or base without its withholding_rate";
        }
        if (const auto net = optionalCell(kNetOfTax)) {
            const std::string lower = Lower(*net);
            if (lower == "yes" || lower == "true" || lower == "1")
                deal.NetOfTax = true;
            else if (lower != "no" && lower != "false" && lower != "0")
                return "net_of_tax is neither yes nor no";
        }
        deal.Deposit = optionalCell(kDeposit);
        deal.Currency = optionalCell(kCurrency);
        deal.Rate = optionalCell(kRate);
        if (!baseCurrency_.empty())
            deal.BaseCurrency = baseCurrency_;
        deal.DefaultCurrency = defaultCurrency_;
        if (const DealProblem problem = ReadDeal(deal, texts, deal_, dealRates_, &exactRates_);
            !problem.Message.empty())
            return problem.Message;
        if (message = CalculateEngagement(inputs_, results_); !message.empty())
            return message;
        return WorkOutDeal(deal_, dealRates_, results_, figures_);
    }

    std::vector<std::string_view> cells_;
    std::vector<std::string> cleaned_;
    std::string error_;
    CalculationInputs inputs_;
    CalculationResults results_;
    std::string baseCurrency_;
    std::string defaultCurrency_; // the locale's, looked up once
    std::string baseText_;
    DealTexts dealTexts_; // its room kept from row to row
    Deal deal_;
    DealRates dealRates_;
    ExactEngagementRates exactRates_; // read with the engagement, for the deal
    DealFigures figures_;
};

} // namespace

BatchResult RunBatch(ByteSource& input, ByteSink& output, const BatchOptions& options) {
    BatchResult result;
    CsvReader reader(input);
    CsvRecord record;
    if (!reader.Next(record)) {
        result.Unusable = language::translate("Batch", "the input has no header row");
        return result;
    }
    const Header header = ReadHeader(record);
    if (!header.Problem.empty()) {
        result.Unusable = header.Problem;
        return result;
    }
    BatchWriter writer(output, header.Deal);
    writer.WriteHeader(record);

    BatchRow row(options);
    try {
        while (reader.Next(record)) {
            ++result.Rows;
            const bool done = row.Take(record, header);
            writer.WriteRow(row.Cells(), header.Width, row.Results(), row.Figures(), row.Error());
            if (!done) {
                ++result.Failed;
                if (options.Strict)
                    break;
            }
        }
    } catch (const StreamError&) {
        // What was done before the input failed still goes out.
        writer.Finish();
        throw;
    }
    writer.Finish();
    return result;
}
