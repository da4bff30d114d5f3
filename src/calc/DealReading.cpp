#include "DealReading.h"

#include "LocaleServices.h"
#include "PresetsText.h"

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    quoted += text.size() <= 40 ? text : text.substr(0, 40);
    quoted += text.size() <= 40 ? "'" : "...'";
    return quoted;
}

DealProblem DealDecimalProblem(DecimalReading reading, const char* name, std::string_view text,
                               int places, std::string_view unit, std::string_view point) {
    if (reading == DecimalReading::Exact)
        return {};
    std::string message = "The ";
    message += name;
    message += ' ';
    message += Quoted(text);
    switch (reading) {
    case DecimalReading::Exact:
    case DecimalReading::NotANumber:
        if (point == ".") {
            message += " is not a number (digits with a point, as 1234.56).";
        } else {
            message += " is not a number (as 1234";
            message += point;
            message += "56).";
        }
        break;
    case DecimalReading::TooManyDecimals:
        message += " has more than ";
        message += std::to_string(places);
        message += places == 1 ? " decimal" : " decimals";
        if (!unit.empty()) {
            message += ", as ";
            message += unit;
            message += " has";
        }
        message += '.';
        break;
    case DecimalReading::TooLarge:
        message += " is too large.";
        break;
    }
    return {message, reading != DecimalReading::NotANumber};
}

DealProblem ReadDealAmount(std::string_view plain, const char* name, const CurrencyUnit& currency,
                           MinorAmount& amount, std::string_view text, std::string_view point) {
    return DealDecimalProblem(ReadExactDecimal(plain, currency.Digits, amount), name,
                              text.empty() ? plain : text, currency.Digits, currency.Code, point);
}

DealProblem ReadDealRate(std::string_view plain, const char* name, ExactRate& rate,
                         std::string_view text, std::string_view point) {
    return DealDecimalProblem(ReadExactDecimal(plain, 4, rate), name, text.empty() ? plain : text,
                              4, {}, point);
}

std::string PlainDecimalText(std::string_view typed, std::string_view decimalSeparator,
                             std::string_view thousandSeparator) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string plain;
    plain.reserve(typed.size());
    bool point = false;
    for (std::size_t i = 0; i < typed.size();) {
        const std::string_view rest = typed.substr(i);
        const auto starts = [&](std::string_view piece) {
            return !piece.empty() && rest.substr(0, piece.size()) == piece;
        };
        if (starts(decimalSeparator)) {
            plain += '.';
            point = true;
            i += decimalSeparator.size();
        } else if (starts(thousandSeparator)) {
            // A separator groups only three digits after a digit, before the point; elsewhere
            // ("1234.5" in German, "12,5" in English) it stays, and the text is no number.
            const std::string_view after = rest.substr(thousandSeparator.size());
            const bool groups = !point && !plain.empty() && isDigit(plain.back()) &&
                                after.size() >= 3 && isDigit(after[0]) && isDigit(after[1]) &&
                                isDigit(after[2]) && (after.size() == 3 || !isDigit(after[3]));
            if (!groups)
                plain += thousandSeparator;
            i += thousandSeparator.size();
        } else if (rest[0] == ' ') {
            ++i;
        } else if (starts("\u00a0")) {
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
    if (locale->CurrencyCode() == currency) {
        if (auto money = locale->CurrencyFormat(number))
            return std::move(*money);
    }
    number += ' ';
    number += currency;
    return number;
}

std::vector<std::string> DealReportLines(const Deal& d, const DealFigures& f) {
    std::vector<std::string> lines;
    const auto line = [&](const std::string& label, MinorAmount amount, int digits,
                          const std::string& currency) {
        lines.push_back(label + ": " + DealMoney(amount, digits, currency));
    };
    const auto here = [&](const std::string& label, MinorAmount amount) {
        line(label, amount, f.Digits, d.Currency);
    };
    if (!d.Expenses.empty()) {
        here("Expenses", f.Expenses);
        here("Expenses VAT", f.ExpensesVat);
        if (f.ExpensesCommission != 0 || f.ExpensesCommissionVat != 0) {
            here("Commission on Expenses", f.ExpensesCommission);
            here("Commission VAT on Expenses", f.ExpensesCommissionVat);
        }
    }
    for (std::size_t i = 0; i < d.Withholdings.size(); ++i) {
        std::string label = "Withholding Tax";
        if (!d.Withholdings[i].Label.empty())
            label += " (" + d.Withholdings[i].Label + ")";
        here(label, f.Withholdings[i]);
    }
    if (d.Withholdings.size() > 1)
        here("Withholding Tax in all", f.Withholding);
    here("Invoice Total", f.InvoiceTotal);
    here(d.NetOfTax ? "Client Pays (net of tax)" : "Client Pays", f.ClientPays);
    if (d.NetOfTax)
        here("Client's Cost with the Tax", f.ClientCost);
    here("Agency Total", f.AgencyTotal);
    here("Due to Artiste", f.ArtisteDue);
    if (f.Deposit) {
        here("Deposit", f.Deposit->Amount);
        if (f.Withholding != 0 && !d.NetOfTax) {
            here("Deposit Withholding", f.Deposit->Withholding);
            here("Deposit Payable", f.Deposit->Payable);
        }
        here("Balance", f.Balance->Amount);
        if (f.Withholding != 0 && !d.NetOfTax) {
            here("Balance Withholding", f.Balance->Withholding);
            here("Balance Payable", f.Balance->Payable);
        }
    }
    if (f.Base && d.Exchange) {
        const DealBaseFigures& b = *f.Base;
        const std::string& code = d.Exchange->BaseCurrency;
        const auto base = [&](const char* label, MinorAmount amount) {
            line(std::string(label) + " in " + code, amount, b.Digits, code);
        };
        base("Invoice Total", b.InvoiceTotal);
        base("Withholding Tax", b.Withholding);
        base("Client Pays", b.ClientPays);
        base("Agency Total", b.AgencyTotal);
        base("Due to Artiste", b.ArtisteDue);
    }
    return lines;
}
