// The text rules of a number field, apart from the widget: the kinds of number, the locale's
// symbols, what a typed key may add, reading a text as a number and the default display format.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "LocaleServices.h"
#include "Types.h"

namespace NumberEditKinds {
Q_NAMESPACE
// The kinds of number a TNumberEdit takes; they differ in the typing rules and the default
// display format only, every kind holds its Value as a RateValue.
enum TNumberEditType : std::uint8_t {
    integervalue = 0,
    longintvalue = 1,
    floatingpointvalue = 2,
    wordvalue = 3,
    currencyvalue = 4,
};
Q_ENUM_NS(TNumberEditType)
} // namespace NumberEditKinds

using NumberEditKinds::TNumberEditType;
using enum NumberEditKinds::TNumberEditType;

// The texts of the user's locale that typing and reading a number depend on. The decimal
// point is the locale's decimal separator, and also "." where "." doesn't group thousands.
struct NumberSymbols {
    NumberSymbols() = default;
    NumberSymbols(QString decimal, QString thousand, QString currency = {})
        : decimalSeparator(std::move(decimal)), thousandSeparator(std::move(thousand)),
          currencySymbol(std::move(currency)) {}

    QString decimalSeparator = QStringLiteral(".");
    QString thousandSeparator = QStringLiteral(",");
    // Dropped whole before reading, so that a symbol such as "kr." can't change the number.
    QString currencySymbol;
    // The locale's own digits, taken besides "0" to "9" (U+0660 for Arabic-Indic ones).
    QChar zeroDigit = u'0';
    // Marks a negative number besides "-" and "(" (U+2212 in some locales).
    QString minusSign;
    // Money written by one locale, numbers by another: the numbers' decimal separator, which
    // the user also types as the point of a bare amount ("1234.56" under English numbers and
    // German money). A text with the symbol or the money's point is read as money is shown.
    QString typedPoint;

    static NumberSymbols Of(const LocaleServices& locale, const QString& currencySymbol = {});
    // How the locale writes money, where it has a currency.
    // `numericPoint` is the locale's decimal separator for plain numbers.
    static NumberSymbols MoneyOf(const MoneyConventions& money, const std::string& numericPoint);
    bool IsDecimalPoint(QChar c) const;
    // The decimal point, or the typed point, as a typed key.
    bool IsTypedPoint(QChar c) const;
    // 0 to 9 for an ASCII digit or one of the locale's, else -1.
    int DigitValue(QChar c) const;
};

// The characters the keys that erase send; they pass the filter and edit the text.
inline constexpr char16_t BackspaceChar = 8;
inline constexpr char16_t DelChar = 127;

// The key filter: whether the typed character `typed` may go into `text` whose selection runs
// from `selStart` to `selEnd`. Where the kind's integer conversion can't read the would-be text
// it raises EConvertError ("'%s' is not a valid integer value").
bool NumberEditAccepts(TNumberEditType kind, const QString& text, int selStart, int selEnd,
                       QChar typed, const NumberSymbols& symbols);

// Whether pasting `pasted` over the selection from `selStart` to `selEnd` of `text` is taken:
// only what could have been typed (digits, one decimal point in all, a minus sign) or what a
// money field or the report shows (the field's currency symbol or `reportSymbol`, thousands
// separators, parentheses, spaces) may come in. Letters, control characters, a second point: the
// paste is refused whole.
bool PasteCouldBeEntered(TNumberEditType kind, const QString& text, int selStart, int selEnd,
                         const QString& pasted, const NumberSymbols& symbols,
                         const QString& reportSymbol = {});

// Reads a field's text as a number: negative when it holds "-" or "(", only the digits and the
// decimal point count. nullopt when that isn't a number (more than one point, or too large).
std::optional<RateValue> ReadNumberText(const QString& text, const NumberSymbols& symbols);

// The display format a kind starts with; the currency kind's is built around the symbol.
QString DefaultDisplayFormat(TNumberEditType kind, const QString& currencySymbol);

// A number as a plain decimal text of 18 significant digits ("-1234.5"), the form in which the
// display rounds it; nullopt for infinities and NaN.
std::optional<std::string> DecimalText(long double value);
