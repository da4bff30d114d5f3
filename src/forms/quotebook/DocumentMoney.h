// Money and rates as the deal's documents print them: in the locale's conventions, in a
// currency that need not be the locale's own (a quote in euros from a British agency).
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "Deal.h"

class LocaleServices;

class DocumentMoney {
public:
    // `localeName` as "en_GB"; `code` an ISO 4217 code whose minor unit has `digits` digits.
    DocumentMoney(const std::string& localeName, const std::string& code, int digits);

    // The amount as money text ("£1,188.00", "1.188,00 €", "￥1,188"), exact to its minor unit.
    QString Amount(MinorAmount amount) const;
    // A percentage, with the locale's decimal separator and no trailing zeros ("15.825 %").
    QString Percent(ExactRate rate) const;
    // An exchange rate in millionths, as Percent writes its number ("0.8563").
    QString Rate(ExactExchangeRate rate) const;

private:
    QString Number(std::int64_t value, int places) const;

    // Null where the locale can't write this currency to its minor unit: then the plain
    // number with the code.
    std::shared_ptr<const LocaleServices> locale_;
    std::string code_;
    int digits_;
};
