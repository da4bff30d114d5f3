/*
 * Converts dates and moments to and from ISO 8601 text by writing or reading digits at fixed
 * positions. Each writer and reader handles the common fixed-width layout itself and hands other
 * valid dates, or text that doesn't fit, to Qt. Moments are turned into UTC before they are
 * written, and come back in UTC when read.
 */
#include "IsoTime.h"

#include <QTimeZone>
#include <QtGlobal>

namespace {

// Writes `value` as `width` digits at `out`.
void PutDigits(char16_t* out, int value, int width) {
    // Filled from the right, so 7 in two digits gives "07". Digits beyond the width are lost and a
    // negative value gives no digits, so years pass PlainYear first.
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    }
}

// The `width` digits at `at` of `text`, or -1 where one isn't a digit.
int Digits(QStringView text, qsizetype at, int width) {
    // The caller makes sure that the text reaches `at + width`; nothing here checks it.
    int value = 0;
    for (qsizetype i = at; i < at + width; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// Years of four digits are written here; Qt decides for the rest.
bool PlainYear(QDate date) {
    return date.year() >= 0 && date.year() <= 9999;
}

// The date of "YYYY-MM-DD" starting the text, invalid when it isn't one.
QDate PlainDate(QStringView text) {
    // Longer text is accepted, since ReadIsoTime passes its whole 24 characters.
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    // A year of -1 must stop here, because QDate takes negative years as valid.
    if (year < 0 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day);
}

} // namespace

QDateTime UtcTime(QDate date, QTime time) {
    // Qt 6.5 added a lightweight UTC zone, and 6.8 deprecates the Qt::UTC constructor.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QDateTime(date, time, QTimeZone::UTC);
#else
    return QDateTime(date, time, Qt::UTC);
#endif
}

QString IsoDateText(QDate date) {
    if (!date.isValid())
        return {};
    if (!PlainYear(date))
        return date.toString(Qt::ISODate);
    QString text(10, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    PutDigits(out, date.year(), 4);
    out[4] = u'-';
    PutDigits(out + 5, date.month(), 2);
    out[7] = u'-';
    PutDigits(out + 8, date.day(), 2);
    return text;
}

QString IsoTimeText(const QDateTime& time) {
    if (!time.isValid())
        return {};
    const QDateTime utc = time.toUTC();
    const QDate date = utc.date();
    // Checked after the conversion, which can change the year: 9999-12-31T23:30 at -01:00 falls in
    // 10000.
    if (!PlainYear(date))
        return utc.toString(Qt::ISODateWithMs);
    const QTime clock = utc.time();
    QString text = IsoDateText(date);
    // Taken before the pointer below, as growing the text may move it.
    text.resize(24);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    out[10] = u'T';
    PutDigits(out + 11, clock.hour(), 2);
    out[13] = u':';
    PutDigits(out + 14, clock.minute(), 2);
    out[16] = u':';
    PutDigits(out + 17, clock.second(), 2);
    out[19] = u'.';
    PutDigits(out + 20, clock.msec(), 3);
    out[23] = u'Z';
    return text;
}

QDate ReadIsoDate(QStringView text) {
    if (text.size() == 10)
        if (const QDate date = PlainDate(text); date.isValid())
            return date;
    return QDate::fromString(text.toString(), Qt::ISODate);
}

QDateTime ReadIsoTime(QStringView text) {
    if (text.size() == 24 && text[10] == u'T' && text[13] == u':' && text[16] == u':' &&
        text[19] == u'.' && text[23] == u'Z') {
        const QDate date = PlainDate(text);
        const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2),
                  second = Digits(text, 17, 2), msec = Digits(text, 20, 3);
        // An hour of 24 makes this invalid, which leaves the text to Qt's parser.
        const QTime clock(hour, minute, second, msec);
        if (date.isValid() && hour >= 0 && minute >= 0 && second >= 0 && msec >= 0 &&
            clock.isValid())
            return UtcTime(date, clock);
    }
    // An offset is converted: 10:30+01:00 becomes 09:30 UTC.
    return QDateTime::fromString(text.toString(), Qt::ISODateWithMs).toUTC();
}
