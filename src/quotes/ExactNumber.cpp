#include "ExactNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "PlainAmount.h"

namespace {

std::optional<QString> ShortestText(RateValue value) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (written.ec != std::errc())
        return std::nullopt;
    const QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    // The shortest text reads back exactly, but the reader refuses the smallest subnormals.
    if (value != 0 && std::fabs(value) < std::numeric_limits<RateValue>::min()) {
        const std::optional<RateValue> back = ReadRateText(text);
        if (!back || *back != value)
            return std::nullopt;
    }
    return text;
}

// The last few rates written, with their text: a book repeats the same few rates row after row,
// and the shortest text of a long double is dear to find.
struct RecentRate {
    RateValue Value = 0;
    std::optional<QString> Text;
    bool Used = false;
};

} // namespace

std::optional<QString> RateText(RateValue value) {
    if (!std::isfinite(value))
        return std::nullopt;
    thread_local std::array<RecentRate, 8> recent;
    thread_local std::size_t next = 0;
    // 0 and -0 are equal but written apart.
    for (const RecentRate& rate : recent)
        if (rate.Used && rate.Value == value && std::signbit(rate.Value) == std::signbit(value))
            return rate.Text;
    RecentRate& slot = recent[next];
    next = (next + 1) % recent.size();
    slot = {value, ShortestText(value), true};
    return slot.Text;
}

std::optional<QString> PlainRateText(RateValue value) {
    std::optional<QString> shortest = RateText(value);
    if (!shortest || !shortest->contains(u'e'))
        return shortest;
    // Room for the longest: the largest finite value's 4933 digits, or a subnormal's 4950
    // decimals after the point.
    std::string buffer(5200, '\0');
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed);
    if (written.ec != std::errc())
        return std::nullopt;
    return QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
}

std::optional<RateValue> ReadRateText(QStringView text) {
    const std::string bytes = text.toLatin1().toStdString();
    if (bytes.empty() || text.size() != static_cast<qsizetype>(bytes.size()))
        return std::nullopt;
    RateValue value = 0;
    // from_chars, unlike strtold, ignores the locale's decimal point.
    const auto read = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (read.ec != std::errc() || read.ptr != bytes.data() + bytes.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString AmountText(MoneyAmount amount) {
    const std::string text = PlainAmountText(amount);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
