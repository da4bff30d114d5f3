// The book's own date and time texts are Qt's ISO 8601 texts, character for character, and read
// back to the same moment; anything else is left to Qt's parser.
#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

#include "IsoTime.h"
#include "QuoteSamples.h"

namespace {

// Each date is checked alone and then with each time, which UtcTime joins to it as a moment in
// UTC. Qt writes an empty ISO text for a year outside 0 to 9999, so -44 and 12345 test that the
// book's functions give an empty text too; those have nothing to read back.
TEST(IsoTime, WritesWhatQtWritesAndReadsItBack) {
    const QDate dates[] = {QDate(2026, 12, 16), QDate(2024, 2, 29),  QDate(1, 1, 1),
                           QDate(999, 7, 4),    QDate(9999, 12, 31), QDate(1970, 1, 1),
                           QDate(-44, 3, 15),   QDate(12345, 1, 1)};
    // The milliseconds 7 and 120 need their zeros kept: Qt writes them as .007 and .120.
    const QTime times[] = {QTime(0, 0), QTime(9, 30, 0, 7), QTime(23, 59, 59, 999),
                           QTime(12, 0, 1, 120)};
    for (const QDate date : dates) {
        SCOPED_TRACE(date.toString().toStdString());
        EXPECT_EQ(IsoDateText(date), date.toString(Qt::ISODate));
        if (!IsoDateText(date).isEmpty()) {
            EXPECT_EQ(ReadIsoDate(IsoDateText(date)), date);
        }
        for (const QTime time : times) {
            const QDateTime moment = UtcTime(date, time);
            EXPECT_EQ(IsoTimeText(moment), moment.toString(Qt::ISODateWithMs));
            if (!IsoTimeText(moment).isEmpty()) {
                EXPECT_EQ(ReadIsoTime(IsoTimeText(moment)), moment);
            }
        }
    }
    // A local time is written as the same moment in UTC.
    const QDateTime local(QDate(2026, 6, 1), QTime(10, 0), QTimeZone(3600));
    // The zone is 3600 seconds ahead of UTC, so 10:00 there is 09:00Z.
    EXPECT_EQ(IsoTimeText(local), S(u"2026-06-01T09:00:00.000Z"));
    EXPECT_TRUE(IsoDateText(QDate()).isEmpty());
    EXPECT_TRUE(IsoTimeText(QDateTime()).isEmpty());
}

TEST(IsoTime, ReadsOtherFormsAsQtDoesAndRefusesNonsense) {
    // The fullwidth digits in one text are decimal digits to Unicode, so a reader that asks
    // QChar::isDigit would take them.
    const char16_t* texts[] = {u"2026-12-16T09:30:00Z",
                               u"2026-12-16T10:30:00.000+01:00",
                               u"2026-12-16T09:30:00.5Z",
                               u"2026-02-30T09:30:00.000Z",
                               u"2026-12-16T24:30:00.000Z",
                               u"2026-12-16T09:60:00.000Z",
                               u"2026-12-16x09:30:00.000Z",
                               u"2026-1a-16T09:30:00.000Z",
                               u"２０２６-12-16T09:30:00.000Z",
                               u"",
                               u"yesterday"};
    for (const char16_t* text : texts) {
        SCOPED_TRACE(S(text).toStdString());
        // Two invalid QDateTimes compare equal, so a text that both readers refuse passes.
        // Otherwise the moments must agree: 10:30 at +01:00 is 09:30Z.
        EXPECT_EQ(ReadIsoTime(S(text)), QDateTime::fromString(S(text), Qt::ISODateWithMs).toUTC());
    }
    for (const char16_t* text :
         {u"2026-12-16", u"2026-02-30", u"2026-1-16", u"2026-12-1x", u"+2026-12-16", u""}) {
        SCOPED_TRACE(S(text).toStdString());
        EXPECT_EQ(ReadIsoDate(S(text)), QDate::fromString(S(text), Qt::ISODate));
    }
    // Equality with Qt would also hold if both took these texts, so their refusal is checked by
    // itself.
    EXPECT_FALSE(ReadIsoDate(S(u"2026-02-30")).isValid());
    EXPECT_FALSE(ReadIsoTime(S(u"2026-12-16T24:30:00.000Z")).isValid());
}

} // namespace
