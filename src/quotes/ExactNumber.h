// Numbers as the book and its exports write them: text that reads back to the very same value,
// whatever the user's locale.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "Calculation.h"
#include "Types.h"

// The shortest decimal text that reads back as exactly `value` ("17.5", "0.1", "-1000"), with
// a point. None for a value that doesn't survive that trip: an infinity, a NaN, or a subnormal
// too small to read back.
std::optional<QString> RateText(RateValue value);

// The same value written without an exponent ("100000000000000000000" where RateText gives
// "1e+20"), for a spreadsheet cell; none where RateText gives none.
std::optional<QString> PlainRateText(RateValue value);

// The value of a text RateText or PlainRateText wrote; none for anything else.
std::optional<RateValue> ReadRateText(QStringView text);

// An amount of ten-thousandths as a plain decimal with a point and no grouping: four decimals
// with the trailing zeros dropped, but never fewer than two (12139625 is "1213.9625",
// 12139600 "1213.96", 10000000 "1000.00", -5 "-0.0005").
QString AmountText(MoneyAmount amount);
