// The text rules of a number field: typing, reading and the default display format.
#include "NumberText.h"

#include <QStringView>
#include <algorithm>
#include <cmath>

#include "Ascii.h"
#include "DecimalValue.h"
#include "FormatFloat.h"
#include "SysUtils.h"

namespace {

// Only "2147483647" (or "2147483648" after a minus) and below fit a 32-bit integer; compared as
// text, so that no conversion is needed.
bool FitsLongInt(const QString& wouldBe) {
    QStringView rest(wouldBe);
    const bool negative = rest.startsWith(u'-');
    if (negative)
        rest = rest.mid(1);
    // The length counts leading zeros too, so eleven digits are refused whatever their value. At
    // exactly ten digits the order of the texts is the order of the numbers: "2147483650" is
    // refused, "2147483640" fits.
    if (rest.size() > 10)
        return false;
    if (rest.size() < 10)
        return true;
    return rest.compare(negative ? u"2147483648" : u"2147483647") <= 0;
}

} // namespace

// A number as a plain decimal text of 18 significant digits ("-1234.5"), the form in which the
// display rounds it; nullopt for infinities and NaN.
std::optional<std::string> DecimalText(long double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // signbit also sees the sign of a negative zero, which a comparison with 0 would miss;
    // ReadNumberText returns one for a lone minus.
    const bool negative = std::signbit(value);
    auto [digits, exponent] = DigitsOf(value, 18);
    std::string whole, fraction;
    // The exponent is the place of the first digit. For 1234.5 it is 3, so four digits are whole;
    // for 0.05 it is -2, so one zero goes in front of the 5 in the fraction.
    if (exponent >= 0) {
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        // 1e20 has 21 whole digits, more than the 18 asked for. Without the padding, substr below
        // would start past the end and throw.
        if (digits.size() < wholeDigits)
            digits.append(wholeDigits - digits.size(), '0');
        whole = digits.substr(0, wholeDigits);
        fraction = digits.substr(wholeDigits);
    } else {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

NumberSymbols NumberSymbols::Of(const LocaleServices& locale, const QString& currencySymbol) {
    NumberSymbols symbols;
    symbols.decimalSeparator = QString::fromStdString(locale.DecimalSeparator());
    symbols.thousandSeparator = QString::fromStdString(locale.ThousandSeparator());
    symbols.currencySymbol = currencySymbol;
    return symbols;
}

NumberSymbols NumberSymbols::MoneyOf(const MoneyConventions& money,
                                     const std::string& numericPoint) {
    NumberSymbols symbols;
    symbols.decimalSeparator = QString::fromStdString(money.decimalSeparator);
    symbols.thousandSeparator = QString::fromStdString(money.groupingSeparator);
    symbols.currencySymbol = QString::fromStdString(money.symbol);
    // Digits outside the first plane have no single QChar; ASCII digits still work there.
    if (money.zeroDigit <= 0xFFFF - 9)
        symbols.zeroDigit = QChar(static_cast<char16_t>(money.zeroDigit));
    // Kept only where it differs from the ASCII minus, which the functions below test for
    // themselves.
    if (money.minusSign != "-")
        symbols.minusSign = QString::fromStdString(money.minusSign);
    // Where money is written with "," but plain numbers with ".", both count as a point while
    // typing.
    if (const QString numeric = QString::fromStdString(numericPoint);
        numeric != symbols.decimalSeparator)
        symbols.typedPoint = numeric;
    return symbols;
}

// Wider than IsDecimalPoint, the test by which ReadNumberText splits a number. For a bare number
// ReadNumberText therefore first makes typedPoint the decimal separator.
bool NumberSymbols::IsTypedPoint(QChar c) const {
    return IsDecimalPoint(c) || (typedPoint.size() == 1 && c == typedPoint.front());
}

// ASCII digits count beside the locale's own: with a zero digit of U+0660, both "3" and U+0663
// give 3. Anything else gives -1.
int NumberSymbols::DigitValue(QChar c) const {
    if (ascii::IsDigit(c.unicode()))
        return c.unicode() - u'0';
    if (c.unicode() >= zeroDigit.unicode() && c.unicode() <= zeroDigit.unicode() + 9)
        return c.unicode() - zeroDigit.unicode();
    return -1;
}

// A dot is a point in each locale that doesn't group thousands with it. With "," as the point and
// a space for grouping, "1.5" and "1,5" both have one; with "." for grouping, only the second has.
bool NumberSymbols::IsDecimalPoint(QChar c) const {
    if (decimalSeparator.size() == 1 && c == decimalSeparator.front())
        return true;
    return c == u'.' && thousandSeparator != QStringLiteral(".");
}

bool NumberEditAccepts(TNumberEditType kind, const QString& text, int selStart, int selEnd,
                       QChar typed, const NumberSymbols& symbols) {
    const bool floating = kind == floatingpointvalue || kind == currencyvalue;
    const bool point = floating && symbols.IsTypedPoint(typed);
    const bool minus = typed == u'-' && kind != wordvalue;
    const bool digit = symbols.DigitValue(typed) >= 0;
    if (!(digit || point || minus || typed == BackspaceChar || typed == DelChar))
        return false;

    // The ends may come in either order or lie outside the text; after this they are a valid
    // range, empty for a bare caret.
    if (selStart > selEnd)
        std::swap(selStart, selEnd);
    selStart = std::clamp(selStart, 0, static_cast<int>(text.size()));
    selEnd = std::clamp(selEnd, selStart, static_cast<int>(text.size()));
    const QStringView selected = QStringView(text).mid(selStart, selEnd - selStart);

    if (minus)
        return selStart == 0;
    if (point) {
        auto holdsPoint = [&](QStringView piece) {
            return std::any_of(piece.begin(), piece.end(),
                               [&](QChar c) { return symbols.IsTypedPoint(c); });
        };
        // A second point goes in only over a selection that holds one: in "1.50" it is refused at
        // the end but replaces a selected ".5".
        return !holdsPoint(text) || (selStart != selEnd && holdsPoint(selected));
    }
    // Only Backspace and Delete are left here, and they pass whatever the text holds.
    if (!digit)
        return true;

    // No digit goes in front of a leading minus sign unless that sign is being replaced.
    if (!text.isEmpty() && text.front() == u'-' && selStart == 0 && !selected.contains(u'-'))
        return false;
    // The range is checked on the text as it would stand after the key, with the locale's digits
    // turned into ASCII for the conversions. In an integervalue field "3276" takes a "7" but not
    // an "8", which would make 32768.
    QString wouldBe = text;
    wouldBe.replace(selStart, selEnd - selStart, typed);
    for (QChar& c : wouldBe) {
        if (const int value = symbols.DigitValue(c); value >= 0)
            c = QChar(u'0' + value);
    }
    switch (kind) {
    case integervalue: {
        // StrToInt raises EConvertError for text it can't convert; for key and input method
        // events, TNumberEdit catches it at AtKeyFilterBoundary.
        const std::int32_t value = StrToInt(wouldBe.toStdString());
        return value >= -32768 && value <= 32767;
    }
    case wordvalue:
        return StrToInt(wouldBe.toStdString()) <= 65535;
    case longintvalue:
        return FitsLongInt(wouldBe);
    default:
        return true;
    }
}

// Looser than the key filter, so that an amount copied as it is displayed, such as "(1,234.50)",
// can come back in. The characters and the number of points decide, not the size of the number.
bool PasteCouldBeEntered(TNumberEditType kind, const QString& text, int selStart, int selEnd,
                         const QString& pasted, const NumberSymbols& symbols,
                         const QString& reportSymbol) {
    const bool floating = kind == floatingpointvalue || kind == currencyvalue;
    QString rest = pasted;
    // Symbols go first, since their letters would be refused below. The report's symbol is taken
    // out as well because a field that isn't a currency has none of its own.
    for (const QString& symbol : {symbols.currencySymbol, reportSymbol})
        if (!symbol.isEmpty())
            rest.remove(symbol);
    // A grouping character is never counted as a point here, even when it is also typedPoint: with
    // "." for grouping and "," as the point, "1.234.567,00" has one point.
    const auto isPoint = [&](QChar c) {
        return symbols.IsTypedPoint(c) && !symbols.thousandSeparator.contains(c);
    };
    for (const QChar c : rest) {
        // Brackets are how the default formats show a negative number. A locale's minus sign may
        // be several characters long, so each of them passes singly.
        const bool sign = kind != wordvalue &&
                          (c == u'-' || c == u'(' || c == u')' || symbols.minusSign.contains(c));
        const bool allowed =
            symbols.DigitValue(c) >= 0 || (floating && isPoint(c)) || sign ||
            (!symbols.thousandSeparator.isEmpty() && symbols.thousandSeparator.contains(c)) ||
            c.category() == QChar::Separator_Space;
        if (!allowed)
            return false;
    }
    if (selStart > selEnd)
        std::swap(selStart, selEnd);
    selStart = std::clamp(selStart, 0, static_cast<int>(text.size()));
    selEnd = std::clamp(selEnd, selStart, static_cast<int>(text.size()));
    QString wouldBe = text;
    // The points are counted in the resulting text: "2.5" pasted at the end of "1.0" is refused,
    // but over the whole "1.0" it goes in.
    wouldBe.replace(selStart, selEnd - selStart, pasted);
    return std::count_if(wouldBe.begin(), wouldBe.end(), isPoint) <= 1;
}

std::optional<RateValue> ReadNumberText(const QString& text, const NumberSymbols& symbols) {
    const QString& symbol = symbols.currencySymbol;
    // A bare number as typed, without the money's own point, takes the user's usual point.
    if (!symbols.typedPoint.isEmpty() && (symbol.isEmpty() || !text.contains(symbol)) &&
        !text.contains(symbols.decimalSeparator)) {
        // With money written "1.234,50" and a usual point of ".", a bare "12.50" is read as 12.5,
        // not 1250. Emptying typedPoint is what ends the recursion, as the condition above needs
        // it set.
        NumberSymbols typed = symbols;
        typed.decimalSeparator = std::exchange(typed.typedPoint, {});
        if (typed.thousandSeparator == typed.decimalSeparator)
            typed.thousandSeparator.clear();
        return ReadNumberText(text, typed);
    }
    QString rest = text;
    if (!symbol.isEmpty()) {
        // Digits on both sides of the symbol are two numbers run together (typing into a
        // display that was still there), never one.
        auto anyDigit = [&](QStringView piece) {
            return std::any_of(piece.begin(), piece.end(),
                               [&](QChar c) { return symbols.DigitValue(c) >= 0; });
        };
        for (auto at = rest.indexOf(symbol); at >= 0; at = rest.indexOf(symbol, at + 1)) {
            if (anyDigit(QStringView(rest).left(at)) &&
                anyDigit(QStringView(rest).mid(at + symbol.size())))
                return std::nullopt;
        }
        // The display holds the symbol once; only that one goes, not digits that happen to match.
        if (const auto at = rest.indexOf(symbol); at >= 0)
            rest.remove(at, symbol.size());
    }
    // A separator that also reads as the decimal point has to stay: with "," for both, removing it
    // would turn "1,5" into 15.
    if (!symbols.thousandSeparator.isEmpty() &&
        !(symbols.thousandSeparator.size() == 1 &&
          symbols.IsDecimalPoint(symbols.thousandSeparator.front())))
        rest.remove(symbols.thousandSeparator);

    // The sign counts wherever it stands, so "5-" and "(5.00)" are negative as well.
    const bool negative = rest.contains(u'-') || rest.contains(u'(') ||
                          (!symbols.minusSign.isEmpty() && rest.contains(symbols.minusSign));
    // The digits before the point and after it.
    std::string whole, fraction;
    int points = 0;
    for (const QChar c : rest) {
        // Characters that are neither digit nor point, such as spaces and brackets, are passed
        // over: "(1 234.50)" leaves "1234" and "50".
        if (const int value = symbols.DigitValue(c); value >= 0)
            (points == 0 ? whole : fraction) += static_cast<char>('0' + value);
        else if (symbols.IsDecimalPoint(c))
            ++points;
    }
    // "1.2.3" gives no value; ParseText then beeps and keeps the old one.
    if (points > 1)
        return std::nullopt;
    // An empty field reads as zero, and a lone minus as negative zero.
    if (whole.empty() && fraction.empty())
        return negative ? -RateValue(0) : RateValue(0);
    return DecimalDigitsValue<RateValue>(negative, whole, fraction);
}

// The part after ";" is for negative numbers. TNumberEdit::LocaleMoney compares the field's format
// with this result, so equal arguments must give equal text, or currency fields lose the locale's
// way of writing money.
QString DefaultDisplayFormat(TNumberEditType kind, const QString& currencySymbol) {
    switch (kind) {
    case floatingpointvalue:
        return QStringLiteral(",0.00;(,0.00)");
    case currencyvalue: {
        // Quoted so that a character of the symbol, such as the dot in "kr.", isn't taken as part
        // of the format.
        const QString symbol =
            QString::fromStdString(QuoteFormatLiteral(currencySymbol.toStdString()));
        return symbol + QStringLiteral(",0.00;(") + symbol + QStringLiteral(",0.00)");
    }
    default:
        // No grouping for the integer kinds, because NumberEditAccepts hands the field's text to
        // StrToInt with its separators still in it.
        return QStringLiteral("0;-0");
    }
}
