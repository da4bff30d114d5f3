#include "DocumentMoney.h"

#include "LocaleServices.h"

DocumentMoney::DocumentMoney(const std::string& localeName, const std::string& code, int digits)
    : code_(code), digits_(digits) {
    if (localeName.empty() || localeName == "C" || localeName == "POSIX")
        return;
    // The locale's conventions with the deal's currency in place of its own.
    auto locale = MakeLocale(localeName.substr(0, localeName.find('@')) + "@currency=" + code);
    const auto money = locale->Money();
    // A locale that would round the amount to other digits than the currency's would not
    // print the exact figure.
    if (locale->CurrencyCode() == code && money && money->fractionDigits == digits)
        locale_ = std::move(locale);
}

QString DocumentMoney::Amount(MinorAmount amount) const {
    const std::string plain = MinorAmountText(amount, digits_);
    if (locale_)
        if (const auto text = locale_->CurrencyFormat(plain))
            return QString::fromStdString(*text);
    return QString::fromStdString(plain + ' ' + code_);
}

QString DocumentMoney::Number(std::int64_t value, int places) const {
    std::string text = MinorAmountText(value, places);
    while (places > 0 && text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    QString number = QString::fromStdString(text);
    if (locale_)
        number.replace(QLatin1Char('.'), QString::fromStdString(locale_->DecimalSeparator()));
    return number;
}

QString DocumentMoney::Percent(ExactRate rate) const {
    return Number(rate, 4) + QStringLiteral(" %");
}

QString DocumentMoney::Rate(ExactExchangeRate rate) const {
    return Number(rate, 6);
}
