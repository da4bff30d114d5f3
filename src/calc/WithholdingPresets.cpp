/*
 * Reads withholding presets from sectioned text and answers lookups on them.
 * ReadWithholdingPresets goes line by line: a section line adds a preset, and each key = value
 * line goes through Set into the preset added last, so values must follow their section. Section
 * names and expense kinds are stored in lower case, and the two lookups lower their own argument
 * to match. A line that can't be read ends the whole read with an exception, so no partial list is
 * returned.
 */
#include "WithholdingPresets.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Carriage returns count as space, so lines ending in CR LF read like those ending in LF. The
// result is a view into the given text.
std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

// Changes A to Z only; the bytes of other UTF-8 characters stay as they are.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

[[noreturn]] void Refuse(std::size_t line, const std::string& problem) {
    throw std::runtime_error("withholding presets, line " + std::to_string(line) + ": " + problem);
}

void Set(WithholdingPreset& preset, std::string_view key, std::string_view value,
         std::size_t line) {
    if (key == "name") {
        preset.Name = value;
    } else if (key == "country") {
        preset.Country = value;
    } else if (key == "rate") {
        // Zero is refused here, so a rate still at 0 after the last line means that none was
        // given.
        if (ReadExactDecimal(value, 4, preset.Rate) != DecimalReading::Exact || preset.Rate <= 0 ||
            preset.Rate >= kHundredPercent)
            Refuse(line, "the rate is not a percentage above 0 and below 100, to 4 decimals");
    } else if (key == "threshold") {
        if (value.empty())
            return;
        const std::size_t space = value.find(' ');
        // "250 EUR" splits at its first space into 250 and EUR. The currency is looked up first
        // because the amount is read to that currency's number of digits.
        const std::string_view code =
            space == std::string_view::npos ? std::string_view() : Trimmed(value.substr(space + 1));
        const auto currency = FindCurrency(code);
        MinorAmount amount = 0;
        if (!currency ||
            ReadExactDecimal(value.substr(0, space), currency->Digits, amount) !=
                DecimalReading::Exact ||
            amount < 0)
            Refuse(line, "the threshold is not an amount and a currency, as 250 EUR");
        preset.Threshold = amount;
        preset.ThresholdCurrency = code;
    } else if (key == "base") {
        if (value == "fee")
            preset.Base = WithholdingBase::Fee;
        else if (value == "fee+expenses")
            preset.Base = WithholdingBase::FeeAndExpenses;
        else
            Refuse(line, "the base is neither fee nor fee+expenses");
    } else if (key == "no_withholding_expenses") {
        // "Travel, ,Hotel" adds travel and hotel, skipping the empty piece. A repeated line adds
        // to the list, whereas a repeated name or note replaces the earlier one.
        while (!value.empty()) {
            const std::size_t comma = value.find(',');
            const std::string_view kind = Trimmed(value.substr(0, comma));
            if (!kind.empty())
                preset.NoWithholdingExpenses.push_back(Lower(kind));
            value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
        }
    } else if (key == "from") {
        preset.From = value;
    } else if (key == "source") {
        preset.Source = value;
    } else if (key == "note") {
        preset.Note = value;
    } else {
        // An unknown key is an error, so a misspelt one can't silently leave a default in place.
        Refuse(line, "no key '" + std::string(key) + "' in a preset");
    }
}

} // namespace

std::vector<WithholdingPreset> ReadWithholdingPresets(std::string_view text) {
    std::vector<WithholdingPreset> presets;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        // The last line may lack its newline. That case is handled apart because npos + 1 wraps to
        // 0, which would read the same text again without end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3)
                Refuse(lineNumber, "a section's name is not closed by ]");
            WithholdingPreset preset;
            preset.Key = Lower(Trimmed(line.substr(1, line.size() - 2)));
            // The key is already in lower case, so [Abc] and [ABC] count as the same preset.
            if (FindPreset(presets, preset.Key))
                Refuse(lineNumber, "the preset '" + preset.Key + "' twice");
            presets.push_back(std::move(preset));
            continue;
        }
        // Only the first equals sign divides the line; later ones belong to the value.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            Refuse(lineNumber, "neither a [section] nor key = value");
        if (presets.empty())
            Refuse(lineNumber, "a value before the first [section]");
        Set(presets.back(), Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)),
            lineNumber);
    }
    // Checked once all lines are read, since a rate may stand anywhere in its section.
    for (const WithholdingPreset& preset : presets) {
        if (preset.Rate == 0)
            throw std::runtime_error("withholding presets: '" + preset.Key + "' has no rate");
    }
    return presets;
}

const WithholdingPreset* FindPreset(const std::vector<WithholdingPreset>& presets,
                                    std::string_view key) {
    const std::string lower = Lower(key);
    const auto found = std::find_if(presets.begin(), presets.end(),
                                    [&](const WithholdingPreset& p) { return p.Key == lower; });
    // The pointer leads into the caller's vector and holds only until that vector is changed or
    // destroyed.
    return found == presets.end() ? nullptr : &*found;
}

bool ExpenseKindWithoutWithholding(const WithholdingPreset& preset, std::string_view label) {
    label = Trimmed(label);
    // "Travel to Rome" is looked up as "travel"; a label of one word is taken whole.
    const std::string word = Lower(label.substr(0, label.find_first_of(" \t")));
    return std::find(preset.NoWithholdingExpenses.begin(), preset.NoWithholdingExpenses.end(),
                     word) != preset.NoWithholdingExpenses.end();
}
