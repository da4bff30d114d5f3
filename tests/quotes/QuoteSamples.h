// Quotes the quote book's tests and their child processes save, and awkward text to fill them.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Calculation.h"
#include "Quote.h"

// A QString of UTF-16 text, for tables of cases.
inline QString S(const char16_t* text) {
    return QString::fromUtf16(text);
}

// Text that goes wrong where SQL or CSV is pasted together, or where text is assumed short,
// left to right or in the Basic Multilingual Plane.
inline QStringList AwkwardTexts() {
    return {
        QStringLiteral("O'Brien \"The Voice\""),
        QStringLiteral("Smith; Jones; and Partners"),
        QStringLiteral("'); DROP TABLE quotes;--"),
        QString(10000, u'x').replace(5000, 1, u'\u00eb'),
        QStringLiteral("\u05d4\u05dc\u05d4\u05e7\u05d4 \u05e9\u05dc \u05d3\u05e0\u05d4 / "
                       "\u0641\u0631\u0642\u0629 \u0627\u0644\u0646\u0648\u0631"),
        QStringLiteral("\U0001F3A4 Zo\u00eb \U0001F469\u200D\U0001F3A4 \U0001F3B8"),
        QStringLiteral("line one\r\nline two\nline three"),
        QStringLiteral("=HYPERLINK(\"http://example.com\",\"x\"),+1,-2,@SUM(A1)"),
        QStringLiteral("100% of the_fee \\ back\\slash"),
        QString(),
    };
}

// A gross engagement at `fee` with its amounts worked out, named after `n`.
inline Quote SampleQuote(int n, RateValue fee = 1000) {
    Quote quote;
    quote.Artiste = QStringLiteral("Artiste %1").arg(n);
    quote.Client = QStringLiteral("Client %1").arg(n % 97);
    quote.Venue = QStringLiteral("Venue %1").arg(n % 31);
    quote.EngagementDate = QDate(2020, 1, 1).addDays(n % 2000);
    quote.Reference = QStringLiteral("Q-%1").arg(n, 6, 10, QLatin1Char('0'));
    quote.Notes = QStringLiteral("Notes of quote %1").arg(n);
    quote.Inputs.Fee = fee;
    quote.Inputs.CalculationType = n % 3 == 0 ? ctNett : ctGross;
    quote.Inputs.CommissionRate = 15;
    quote.Inputs.ArtisteVatRegistered = n % 2 == 0;
    quote.Inputs.ArtisteVatRate = 20;
    quote.Inputs.AgentVatRegistered = true;
    quote.Inputs.AgentVatRate = 17.5L;
    quote.Inputs.RoundUp = false;
    quote.Inputs.RoundUpStep = 5;
    quote.InputTexts = {QStringLiteral("1,000.00"), QStringLiteral("15"), QStringLiteral("20"),
                        QStringLiteral("17.5"), QStringLiteral("5")};
    quote.Results = CalculateFees(quote.Inputs);
    quote.CurrencyCode = QStringLiteral("GBP");
    quote.Locale = QStringLiteral("en_GB");
    return quote;
}
