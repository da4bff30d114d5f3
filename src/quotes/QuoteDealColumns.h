// How a quote's deal lies in its row of the book: the expense and withholding lines each as a
// JSON array in a text column, with every amount and rate an exact decimal string; the net of
// tax flag, the deposit and the exchange rate in columns of their own. The whole row is still
// one write. Amounts are in the quote's currency (CurrencyCode), which the deal's Currency
// always is in the book.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "Quote.h"

class QSqlQuery;

// The digits of the quote's currency's minor unit; 2 for a code the program doesn't know.
int QuoteCurrencyDigits(const Quote& quote);

// An exact rate as the book and its exports write it: a plain decimal with no trailing zeros
// ("15.825", "20", "-0.5").
QString ExactRateText(std::int64_t rate, int places);

// Why the quote's deal can't be kept exactly, if it can't: an unknown currency holding amounts,
// or a date that is no ISO date.
std::optional<QString> CheckQuoteDeal(const Quote& quote);

// The labels of the deal's expense and withholding lines, for the search key.
QString DealLabels(const Quote& quote);

// Each column's bind and read (QuoteValue's), named after the column.
namespace dealcolumns {
QVariant CurrencyBind(const Quote& q);
void CurrencyRead(const QSqlQuery& query, int at, Quote& q);
QVariant ExpensesBind(const Quote& q);
void ExpensesRead(const QSqlQuery& query, int at, Quote& q);
QVariant WithholdingsBind(const Quote& q);
void WithholdingsRead(const QSqlQuery& query, int at, Quote& q);
QVariant NetOfTaxBind(const Quote& q);
void NetOfTaxRead(const QSqlQuery& query, int at, Quote& q);
QVariant DepositPercentBind(const Quote& q);
void DepositPercentRead(const QSqlQuery& query, int at, Quote& q);
QVariant DepositAmountBind(const Quote& q);
void DepositAmountRead(const QSqlQuery& query, int at, Quote& q);
QVariant DepositDueDateBind(const Quote& q);
void DepositDueDateRead(const QSqlQuery& query, int at, Quote& q);
QVariant DepositDaysBeforeBind(const Quote& q);
void DepositDaysBeforeRead(const QSqlQuery& query, int at, Quote& q);
QVariant ExchangeCurrencyBind(const Quote& q);
void ExchangeCurrencyRead(const QSqlQuery& query, int at, Quote& q);
QVariant ExchangeRateBind(const Quote& q);
void ExchangeRateRead(const QSqlQuery& query, int at, Quote& q);
QVariant ExchangeDateBind(const Quote& q);
void ExchangeDateRead(const QSqlQuery& query, int at, Quote& q);
} // namespace dealcolumns
