/*
 * Turns typed deal amounts and rates into exact integers, and worked-out deal figures into report
 * lines. Text in the user's locale first goes through PlainDecimalText. The resulting plain
 * decimal goes to ReadDealAmount or ReadDealRate, which hand the reader's verdict to
 * DealDecimalProblem for a translated message. For output, DealReportLines formats each amount
 * through DealMoney, which consults the user's locale. The built-in presets are parsed once and
 * then shared.
 */
#include "DealReading.h"

#include "Catalog.h"
#include "LocaleServices.h"
#include "PresetsText.h"
#include "Report.h"
#include "Translatable.h"

namespace {

// The fields a deal's messages name, as the command line and the deal window pass them in
// English; listed here for the translators, translated where the message is made.
[[maybe_unused]] const char* const kFieldNames[] = {
    QT_TRANSLATE_NOOP("Fields", "expense"),
    QT_TRANSLATE_NOOP("Fields", "withholding rate"),
    QT_TRANSLATE_NOOP("Fields", "withholding threshold"),
    QT_TRANSLATE_NOOP("Fields", "deposit"),
    QT_TRANSLATE_NOOP("Fields", "deposit percentage"),
    QT_TRANSLATE_NOOP("Fields", "exchange rate"),
    QT_TRANSLATE_NOOP("Fields", "Fee"),
    QT_TRANSLATE_NOOP("Fields", "Agency Commission Rate"),
    QT_TRANSLATE_NOOP("Fields", "Artiste Vat Rate"),
    QT_TRANSLATE_NOOP("Fields", "Agent Vat Rate"),
};

} // namespace

// A text of exactly 40 is quoted whole; from 41 on, the first 40 are followed by three dots inside
// the closing quote, so the reader sees that it was cut.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    quoted += text.size() <= 40 ? text : text.substr(0, 40);
    quoted += text.size() <= 40 ? "'" : "...'";
    return quoted;
}

// An exact reading yields an empty problem, so callers can return this result directly. Otherwise
// the name is looked up in the "Fields" translations, which means it must be one of the English
// names listed above to appear translated.
DealProblem DealDecimalProblem(DecimalReading reading, const char* name, std::string_view text,
                               int places, std::string_view unit, std::string_view point) {
    if (reading == DecimalReading::Exact)
        return {};
    const std::string_view field = language::translate("Fields", name);
    const std::string quoted = Quoted(text);
    std::string message;
    switch (reading) {
    // Exact has already returned above; its label only keeps the switch covering each reading.
    case DecimalReading::Exact:
    case DecimalReading::NotANumber:
        if (point == ".") {
            message = FillIn(
                language::translate("Numbers",
                                    "The %1 %2 is not a number (digits with a point, as 1234.56)."),
                {field, quoted});
        } else {
            // The example shows the user's own decimal point: with a comma it reads 1234,56.
            std::string example = "1234";
            example += point;
            example += "56";
            message = FillIn(language::translate("Deal", "The %1 %2 is not a number (as %3)."),
                             {field, quoted, example});
        }
        break;
    case DecimalReading::TooManyDecimals: {
        const std::string count = std::to_string(places);
        // The unit chooses whether a currency is named, and the count chooses singular or plural.
        // An amount of 1.5 in yen, with 0 places, gets the plural: more than 0 decimals, as JPY
        // has.
        const char* pattern =
            unit.empty()
                ? (places == 1
                       ? language::translate("Deal", "The %1 %2 has more than %3 decimal.")
                       : language::translate("Deal", "The %1 %2 has more than %3 decimals."))
                : (places == 1 ? language::translate(
                                     "Deal", "The %1 %2 has more than %3 decimal, as %4 has.")
                               : language::translate(
                                     "Deal", "The %1 %2 has more than %3 decimals, as %4 has."));
        message = FillIn(pattern, {field, quoted, count, unit});
        break;
    }
    case DecimalReading::TooLarge:
        message = FillIn(language::translate("Deal", "The %1 %2 is too large."), {field, quoted});
        break;
    }
    // Only a text that is no number counts as a usage error; too many decimals or too large a
    // value marks the deal as refused.
    return {message, reading != DecimalReading::NotANumber};
}

DealProblem ReadDealAmount(std::string_view plain, const char* name, const CurrencyUnit& currency,
                           MinorAmount& amount, std::string_view text, std::string_view point) {
    // The currency's digits are both the scale and the limit on decimals: 12.50 in GBP gives 1250.
    // An empty typed text means the plain one is what the message quotes.
    return DealDecimalProblem(ReadExactDecimal(plain, currency.Digits, amount), name,
                              text.empty() ? plain : text, currency.Digits, currency.Code, point);
}

DealProblem ReadDealRate(std::string_view plain, const char* name, ExactRate& rate,
                         std::string_view text, std::string_view point) {
    // Four places match ExactRate's unit, so 15.825 becomes 158250. The empty unit selects the
    // messages that name no currency.
    return DealDecimalProblem(ReadExactDecimal(plain, 4, rate), name, text.empty() ? plain : text,
                              4, {}, point);
}

std::string PlainDecimalText(std::string_view typed, std::string_view decimalSeparator,
                             std::string_view thousandSeparator) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string plain;
    // No step writes more bytes than it consumes, so this one reservation is enough.
    plain.reserve(typed.size());
    bool point = false;
    for (std::size_t i = 0; i < typed.size();) {
        const std::string_view rest = typed.substr(i);
        const auto starts = [&](std::string_view piece) {
            // A locale may have no thousands separator. Without the empty check, an empty piece
            // would match everywhere and advance by nothing, and the loop would never end.
            return !piece.empty() && rest.substr(0, piece.size()) == piece;
        };
        // Each decimal separator becomes a point, even a second one, so 1,2,3 with a decimal comma
        // turns into 1.2.3, which the reader refuses for its two points.
        if (starts(decimalSeparator)) {
            plain += '.';
            point = true;
            i += decimalSeparator.size();
        } else if (starts(thousandSeparator)) {
            // A separator groups only three digits after a digit, before the point; elsewhere
            // ("1234.5" in German, "12,5" in English) it stays, and the text is no number.
            const std::string_view after = rest.substr(thousandSeparator.size());
            // In 1.234,56 with German separators, the point follows 1 and precedes 234 and then a
            // comma, so it is dropped. Exactly three digits must follow: 1.2345 fails on the
            // fourth. The number of digits before the separator isn't checked.
            const bool groups = !point && !plain.empty() && isDigit(plain.back()) &&
                                after.size() >= 3 && isDigit(after[0]) && isDigit(after[1]) &&
                                isDigit(after[2]) && (after.size() == 3 || !isDigit(after[3]));
            if (!groups)
                plain += thousandSeparator;
            i += thousandSeparator.size();
        } else if (rest[0] == ' ') {
            // Spaces are tested after the thousands separator, so where the locale groups with a
            // space, one that doesn't group is kept by the branch above instead of being dropped
            // here.
            ++i;
        } else if (starts("\u00a0")) {
            // The step is the character's length in UTF-8: two bytes here, three for the narrow
            // space and the minus sign below.
            i += 2;
        } else if (starts("\u202f")) {
            i += 3;
        } else if (starts("\u2212")) {
            plain += '-';
            i += 3;
        } else {
            plain += rest[0];
            ++i;
        }
    }
    return plain;
}

const std::vector<WithholdingPreset>& BuiltInPresets() {
    // Parsed on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<WithholdingPreset> presets =
        ReadWithholdingPresets(BuiltInPresetsText());
    return presets;
}

std::string_view BuiltInPresetsText() {
    return kWithholdingPresetsText;
}

std::string DefaultCurrency() {
    std::string code = UserLocale()->CurrencyCode();
    return FindCurrency(code) ? code : "GBP";
}

std::string DealMoney(MinorAmount amount, int digits, const std::string& currency) {
    std::string number = MinorAmountText(amount, digits);
    const auto locale = UserLocale();
    // The locale's format is used only for its own currency. If it gives no result, the amount
    // falls through to the plain form: 118800 with 2 digits in EUR becomes 1188.00 EUR.
    if (locale->CurrencyCode() == currency) {
        if (auto money = locale->CurrencyFormat(number))
            return std::move(*money);
    }
    number += ' ';
    number += currency;
    return number;
}

// The figures must have been worked out from this same deal: withholdings are matched by index,
// and a deposit is taken to come with a balance.
std::vector<std::string> DealReportLines(const Deal& d, const DealFigures& f) {
    std::vector<std::string> lines;
    const auto line = [&](const std::string& label, MinorAmount amount, int digits,
                          const std::string& currency) {
        lines.push_back(ReportLine(label, DealMoney(amount, digits, currency)));
    };
    const auto here = [&](const std::string& label, MinorAmount amount) {
        line(label, amount, f.Digits, d.Currency);
    };
    if (!d.Expenses.empty()) {
        here(language::translate("Report", "Expenses"), f.Expenses);
        here(language::translate("Report", "Expenses VAT"), f.ExpensesVat);
        // The two commission lines appear together if either is non-zero.
        if (f.ExpensesCommission != 0 || f.ExpensesCommissionVat != 0) {
            here(language::translate("Report", "Commission on Expenses"), f.ExpensesCommission);
            here(language::translate("Report", "Commission VAT on Expenses"),
                 f.ExpensesCommissionVat);
        }
    }
    // A withholding that came to nil still gets its line, showing zero.
    for (std::size_t i = 0; i < d.Withholdings.size(); ++i) {
        const std::string& named = d.Withholdings[i].Label;
        here(named.empty() ? std::string(language::translate("Report", "Withholding Tax"))
                           : FillIn(language::translate("Report", "Withholding Tax (%1)"), {named}),
             f.Withholdings[i]);
    }
    // With a single withholding, the sum would only repeat the line above.
    if (d.Withholdings.size() > 1)
        here(language::translate("Report", "Withholding Tax in all"), f.Withholding);
    here(language::translate("Report", "Invoice Total"), f.InvoiceTotal);
    here(d.NetOfTax ? language::translate("Report", "Client Pays (net of tax)")
                    : language::translate("Report", "Client Pays"),
         f.ClientPays);
    if (d.NetOfTax)
        here(language::translate("Report", "Client's Cost with the Tax"), f.ClientCost);
    here(language::translate("Report", "Agency Total"), f.AgencyTotal);
    here(language::translate("Report", "Due to Artiste"), f.ArtisteDue);
    if (f.Deposit) {
        here(language::translate("Report", "Deposit"), f.Deposit->Amount);
        // Net of tax, or with nothing withheld, the split into withholding and payable is left
        // out, here and for the balance.
        if (f.Withholding != 0 && !d.NetOfTax) {
            here(language::translate("Report", "Deposit Withholding"), f.Deposit->Withholding);
            here(language::translate("Report", "Deposit Payable"), f.Deposit->Payable);
        }
        here(language::translate("Report", "Balance"), f.Balance->Amount);
        if (f.Withholding != 0 && !d.NetOfTax) {
            here(language::translate("Report", "Balance Withholding"), f.Balance->Withholding);
            here(language::translate("Report", "Balance Payable"), f.Balance->Payable);
        }
    }
    if (f.Base && d.Exchange) {
        const DealBaseFigures& b = *f.Base;
        const std::string& code = d.Exchange->BaseCurrency;
        // The labels arrive in English, marked for the translators at each call, and are
        // translated here before the currency code is filled in. Amounts use the base currency's
        // digits, which may differ from the deal's.
        const auto base = [&](const char* label, MinorAmount amount) {
            line(FillIn(language::translate("Report", label), {code}), amount, b.Digits, code);
        };
        base(QT_TRANSLATE_NOOP("Report", "Invoice Total in %1"), b.InvoiceTotal);
        base(QT_TRANSLATE_NOOP("Report", "Withholding Tax in %1"), b.Withholding);
        base(QT_TRANSLATE_NOOP("Report", "Client Pays in %1"), b.ClientPays);
        base(QT_TRANSLATE_NOOP("Report", "Agency Total in %1"), b.AgencyTotal);
        base(QT_TRANSLATE_NOOP("Report", "Due to Artiste in %1"), b.ArtisteDue);
    }
    return lines;
}
