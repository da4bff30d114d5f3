#include "EngagementOutput.h"

#include <nlohmann/json.hpp>

#include "EngagementText.h"
#include "PlainAmount.h"
#include "Report.h"

namespace {

// The names and the amounts as two rows.
std::string Table(const CalculationResults& results, char separator, const char* lineEnd) {
    std::string names, amounts;
    const auto& keys = AmountKeys();
    const auto labelled = LabelledAmounts(results);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) {
            names += separator;
            amounts += separator;
        }
        names += keys[i];
        AppendPlainAmount(amounts, labelled[i].second);
    }
    names += lineEnd;
    names += amounts;
    names += lineEnd;
    return names;
}

} // namespace

std::string FormatEngagement(const CalculationInputs& inputs, const CalculationResults& results,
                             OutputFormat format) {
    switch (format) {
    case OutputFormat::Csv:
        return Table(results, ',', "\r\n");
    case OutputFormat::Tsv:
        return Table(results, '\t', "\n");
    case OutputFormat::Json: {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        const auto& keys = AmountKeys();
        const auto labelled = LabelledAmounts(results);
        for (std::size_t i = 0; i < keys.size(); ++i)
            object[keys[i]] = PlainAmountText(labelled[i].second);
        return object.dump(2) + '\n';
    }
    case OutputFormat::Text:
        break;
    }
    std::string text;
    for (const std::string& line : GetReportLines(inputs, results)) {
        text += line;
        text += '\n';
    }
    return text;
}
