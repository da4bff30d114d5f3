// Dates and times as the book stores and exports them: ISO 8601, times in UTC to the
// millisecond ("2026-12-16T09:30:00.000Z"). The same text as Qt's Qt::ISODate and
// Qt::ISODateWithMs, written and read without their general parsers, which a whole book's export
// would otherwise spend most of its time in.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

// The moment of `date` and `time` in UTC.
QDateTime UtcTime(QDate date, QTime time);

// "2026-12-16"; empty for an invalid date.
QString IsoDateText(QDate date);
// The time in UTC, "2026-12-16T09:30:00.000Z"; empty for an invalid time.
QString IsoTimeText(const QDateTime& time);

// The date of IsoDateText's text or any other Qt::ISODate text; invalid for anything else.
QDate ReadIsoDate(QStringView text);
// The time of IsoTimeText's text or any other Qt::ISODateWithMs text, in UTC; invalid for
// anything else.
QDateTime ReadIsoTime(QStringView text);
