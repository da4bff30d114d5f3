// The quote book's plain data: what a quote keeps of one engagement and its calculation, and
// the agency's own details printed on every quote sheet.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Calculation.h"
#include "Deal.h"

// The inputs as the user saw them in the window, beside the values the calculation used.
struct QuoteInputTexts {
    QString Fee;
    QString CommissionRate;
    QString ArtisteVatRate;
    QString AgentVatRate;
    QString RoundUpStep;

    friend bool operator==(const QuoteInputTexts&, const QuoteInputTexts&) = default;
};

struct Quote {
    // A UUID without braces, given at the first save. It stays the same in every copy of the
    // book, so that books can be merged without doubling a quote.
    QString Id;
    QString Artiste;
    QString Client;
    QString Venue;
    QDate EngagementDate; // null when none was given
    QString Reference;
    QString Notes;

    CalculationInputs Inputs;   // the values the calculation used, kept exactly
    QuoteInputTexts InputTexts; // and the text the user saw
    CalculationResults Results; // the seven amounts, in ten-thousandths
    QString CurrencyCode;       // ISO 4217, such as "GBP": the deal's currency
    QString Locale;             // the user's locale at save time, such as "en_GB"
    // The deal around the calculation: expenses, withholdings, deposit and exchange rate. Its
    // Currency is CurrencyCode's.
    ::Deal Deal;

    // Set by the store: the first save's and the last change's times (UTC, to the millisecond)
    // and a count that each update raises, so that a change made elsewhere is not overwritten.
    QDateTime SavedAt;
    QDateTime ChangedAt;
    std::int64_t RowVersion = 0;
    // Who saved it first and who changed it last, also set by the store: the database role on a
    // server, the login name on this computer.
    QString SavedBy;
    QString ChangedBy;
};

// Equal when every field is: the inputs compare exactly, bit for bit in their values.
bool operator==(const Quote& a, const Quote& b);

// The quote's calculation type as the book shows, prints and exports it: "Gross" or "Nett".
QString CalculationTypeName(const Quote& quote);

// An artiste's standing terms, which fill in a new calculation for that artiste. The rates as
// the user typed them, in the book's plain form ("17.5"); empty where the terms leave it open.
struct ArtisteTerms {
    QString Name;
    QString CommissionRate;
    bool ArtisteVatRegistered = false;
    QString ArtisteVatRate;
    QStringList WithholdingPresets; // names of presets (withholding-presets.ini), in order
    QString Currency;               // ISO 4217; empty for the user's own

    friend bool operator==(const ArtisteTerms&, const ArtisteTerms&) = default;
};

// The agency's details, one set per book.
struct AgencyDetails {
    QString Name;
    QString Address;
    QString Telephone;
    QString Email;
    QString VatNumber;

    friend bool operator==(const AgencyDetails&, const AgencyDetails&) = default;
};
