/*
 * Converts a quote's deal to and from the columns of its row in the book, and checks whether a
 * deal can be kept that way. A Bind function gives the value to store and its Read partner puts it
 * back into the quote, with amounts and rates carried as exact decimal text. The reads fill one
 * shared quote and depend on their order: the currency comes before any amount, the deposit's
 * percentage and amount before its due date and days, and the exchange currency before its rate
 * and date.
 */
#include "QuoteDealColumns.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

namespace {

// A SQL NULL of a text column.
QVariant NullText() {
    return QVariant(QMetaType::fromType<QString>());
}

QString AmountOf(const Quote& q, MinorAmount amount) {
    return QString::fromStdString(MinorAmountText(amount, QuoteCurrencyDigits(q)));
}

// Reads back what AmountOf or ExactRateText wrote; 0 for anything else, which the book never
// wrote.
std::int64_t ExactOf(const QString& text, int places) {
    std::int64_t value = 0;
    if (ReadExactDecimal(text.toStdString(), places, value) != DecimalReading::Exact)
        return 0;
    return value;
}

// The digits come from the quote's CurrencyCode, so CurrencyRead must have run. Without it the
// fallback of 2 digits applies, and "5000" in a currency with no minor digits would read as
// 500,000 units in place of 5,000.
MinorAmount ReadAmount(const Quote& q, const QString& text) {
    return ExactOf(text, QuoteCurrencyDigits(q));
}

// An ISO date as text, or none for an empty text.
QVariant DateValue(const std::string& date) {
    return date.empty() ? NullText() : QVariant(QString::fromStdString(date));
}

std::string ReadDate(const QSqlQuery& query, int at) {
    if (query.isNull(at))
        return {};
    // A text that is no date is handed back as it stands, so that a read doesn't lose what the row
    // holds.
    const QVariant value = query.value(at);
    // A server's date column gives a date, a book file's the text it holds.
    const QDate date = value.metaType() == QMetaType::fromType<QDate>()
                           ? value.toDate()
                           : QDate::fromString(value.toString(), Qt::ISODate);
    return date.isValid() ? date.toString(Qt::ISODate).toStdString()
                          : value.toString().toStdString();
}

// A NULL, an empty text, malformed JSON and JSON that is not an array all come back as an empty
// array, so the deal then simply has no lines.
QJsonArray ReadArray(const QSqlQuery& query, int at) {
    const QString text = query.value(at).toString();
    return text.isEmpty() ? QJsonArray() : QJsonDocument::fromJson(text.toUtf8()).array();
}

QVariant ArrayValue(const QJsonArray& array) {
    // No lines is an empty text, as a row from before the deal reads.
    if (array.isEmpty())
        return QStringLiteral("");
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// These words are stored in the rows, and WithholdingsRead compares against them. If
// "fee+expenses" were renamed, the rows already saved with it would read back as based on the fee
// alone.
const char* BaseName(WithholdingBase base) {
    return base == WithholdingBase::FeeAndExpenses ? "fee+expenses" : "fee";
}

// Empty passes because the deal's dates are optional. The length test keeps out a date with a time
// or other text after it.
bool IsIsoDate(const std::string& text) {
    return text.empty() || (text.size() == 10 &&
                            QDate::fromString(QString::fromStdString(text), Qt::ISODate).isValid());
}

} // namespace

int QuoteCurrencyDigits(const Quote& quote) {
    // The fallback lets a quote in an unknown currency still be shown and read; CheckQuoteDeal
    // turns down a deal that holds amounts in one.
    const std::optional<CurrencyUnit> unit = FindCurrency(quote.CurrencyCode.toStdString());
    return unit ? unit->Digits : 2;
}

QString ExactRateText(std::int64_t rate, int places) {
    QString text = QString::fromStdString(MinorAmountText(rate, places));
    // Zeros are dropped only after a decimal point, since in a whole number they count. At 4
    // places 158250 goes from "15.8250" to "15.825", and 200000 from "20.0000" through "20." to
    // "20".
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

// Returns the first problem found, as a message for the user, or nothing when the deal can be
// kept.
std::optional<QString> CheckQuoteDeal(const Quote& quote) {
    const Deal& deal = quote.Deal;
    // A percentage deposit, a withholding's rate and the exchange rate don't count here: they have
    // a fixed number of places, 4 or 6, whatever the currency. A threshold counts even when it is
    // zero.
    const bool amounts = !deal.Expenses.empty() ||
                         std::any_of(deal.Withholdings.begin(), deal.Withholdings.end(),
                                     [](const DealWithholding& w) { return w.Threshold; }) ||
                         (deal.Deposit && !deal.Deposit->IsPercent);
    // Amounts are kept in the currency's minor unit, which only a known currency has.
    if (amounts && !FindCurrency(quote.CurrencyCode.toStdString()))
        return QCoreApplication::translate(
                   "QuoteDealColumns",
                   "The deal's amounts can't be kept in %1, a currency this program "
                   "doesn't know.")
            .arg(quote.CurrencyCode);
    // What is written must read back: a decimal of at most 18 digits, as the program reads any.
    constexpr std::int64_t largest = 999'999'999'999'999'999;
    // The limit is on the count of smallest units, so with 2 digits the largest amount is
    // 9,999,999,999,999,999.99. Testing both ends avoids negating the lowest 64-bit value, which
    // would overflow.
    const auto keepable = [](std::int64_t value) { return value >= -largest && value <= largest; };
    bool fits = std::all_of(deal.Expenses.begin(), deal.Expenses.end(),
                            [&](const DealExpense& e) { return keepable(e.Amount); }) &&
                std::all_of(deal.Withholdings.begin(), deal.Withholdings.end(),
                            [&](const DealWithholding& w) {
                                return keepable(w.Rate) && keepable(w.Threshold.value_or(0));
                            });
    // Both figures are tested, so one too large is refused even when it is the one that IsPercent
    // leaves unused.
    if (deal.Deposit)
        fits = fits && keepable(deal.Deposit->Percent) && keepable(deal.Deposit->Amount);
    if (deal.Exchange)
        fits = fits && keepable(deal.Exchange->Rate);
    if (!fits)
        return QCoreApplication::translate("QuoteDealColumns",
                                           "An amount or rate of the deal is too large to keep.");
    if (deal.Deposit && !IsIsoDate(deal.Deposit->DueDate))
        return QCoreApplication::translate("QuoteDealColumns",
                                           "The deposit's due date \"%1\" is not a date.")
            .arg(QString::fromStdString(deal.Deposit->DueDate));
    if (deal.Exchange && !IsIsoDate(deal.Exchange->Date))
        return QCoreApplication::translate("QuoteDealColumns",
                                           "The exchange rate's date \"%1\" is not a date.")
            .arg(QString::fromStdString(deal.Exchange->Date));
    return std::nullopt;
}

// Brings a deal in memory to the form that the book's columns can hold, so that it can match the
// same deal read back.
void KeepDealAsTheBookDoes(Quote& quote) {
    quote.Deal.Currency = quote.CurrencyCode.toStdString();
    // Clears the figure the deposit doesn't use, which no column stores: a percentage deposit
    // loses its Amount, an amount deposit its Percent.
    if (DealDeposit* deposit = quote.Deal.Deposit ? &*quote.Deal.Deposit : nullptr)
        (deposit->IsPercent ? deposit->Amount : deposit->Percent) = 0;
}

QString DealLabels(const Quote& quote) {
    QStringList labels;
    for (const DealExpense& expense : quote.Deal.Expenses)
        labels << QString::fromStdString(expense.Label);
    for (const DealWithholding& withholding : quote.Deal.Withholdings)
        labels << QString::fromStdString(withholding.Label);
    return labels.join(u' ');
}

namespace dealcolumns {

// The deal's currency is the quote's: a save keeps CurrencyCode, and a read gives both.
QVariant CurrencyBind(const Quote& q) {
    // A null QString would bind as SQL NULL, which the column's NOT NULL refuses.
    return q.CurrencyCode.isNull() ? QVariant(QStringLiteral("")) : QVariant(q.CurrencyCode);
}
void CurrencyRead(const QSqlQuery& query, int at, Quote& q) {
    q.CurrencyCode = query.value(at).toString();
    q.Deal.Currency = q.CurrencyCode.toStdString();
}

// Amounts go in as strings because a JSON number is commonly read as a double, which can't hold
// every 18-digit decimal exactly. The array keeps the order of the lines.
QVariant ExpensesBind(const Quote& q) {
    QJsonArray lines;
    for (const DealExpense& expense : q.Deal.Expenses)
        lines.append(QJsonObject{
            {QStringLiteral("label"), QString::fromStdString(expense.Label)},
            {QStringLiteral("amount"), AmountOf(q, expense.Amount)},
            {QStringLiteral("commissionable"), expense.Commissionable},
            {QStringLiteral("withholding_applies"), expense.WithholdingApplies},
        });
    return ArrayValue(lines);
}
// Lines are added to those the quote already has, so it must start with none or they would appear
// twice.
void ExpensesRead(const QSqlQuery& query, int at, Quote& q) {
    for (const QJsonValue& value : ReadArray(query, at)) {
        const QJsonObject line = value.toObject();
        DealExpense expense;
        expense.Label = line.value(QStringLiteral("label")).toString().toStdString();
        expense.Amount = ReadAmount(q, line.value(QStringLiteral("amount")).toString());
        expense.Commissionable = line.value(QStringLiteral("commissionable")).toBool();
        // A line without this key reads as one that withholding applies to, whereas a missing
        // "commissionable" reads as false.
        expense.WithholdingApplies = line.value(QStringLiteral("withholding_applies")).toBool(true);
        q.Deal.Expenses.push_back(std::move(expense));
    }
}

QVariant WithholdingsBind(const Quote& q) {
    QJsonArray lines;
    for (const DealWithholding& withholding : q.Deal.Withholdings) {
        QJsonObject line{
            {QStringLiteral("label"), QString::fromStdString(withholding.Label)},
            {QStringLiteral("rate"), ExactRateText(withholding.Rate, 4)},
            {QStringLiteral("base"), QString::fromLatin1(BaseName(withholding.Base))},
        };
        // The key is left out when there is no threshold, which keeps "none" apart from a
        // threshold of zero when the line is read back.
        if (withholding.Threshold)
            line.insert(QStringLiteral("threshold"), AmountOf(q, *withholding.Threshold));
        lines.append(line);
    }
    return ArrayValue(lines);
}
void WithholdingsRead(const QSqlQuery& query, int at, Quote& q) {
    for (const QJsonValue& value : ReadArray(query, at)) {
        const QJsonObject line = value.toObject();
        DealWithholding withholding;
        withholding.Label = line.value(QStringLiteral("label")).toString().toStdString();
        withholding.Rate = ExactOf(line.value(QStringLiteral("rate")).toString(), 4);
        if (const QJsonValue threshold = line.value(QStringLiteral("threshold"));
            threshold.isString())
            withholding.Threshold = ReadAmount(q, threshold.toString());
        // Any other word, or none, reads as the fee alone.
        withholding.Base = line.value(QStringLiteral("base")).toString() ==
                                   QLatin1String(BaseName(WithholdingBase::FeeAndExpenses))
                               ? WithholdingBase::FeeAndExpenses
                               : WithholdingBase::Fee;
        q.Deal.Withholdings.push_back(std::move(withholding));
    }
}

QVariant NetOfTaxBind(const Quote& q) {
    return q.Deal.NetOfTax ? 1 : 0;
}
void NetOfTaxRead(const QSqlQuery& query, int at, Quote& q) {
    // A NULL, as a book too old to have the column gives, converts to 0 and so reads as false.
    q.Deal.NetOfTax = query.value(at).toLongLong() != 0;
}

// A deposit is a percentage or an amount: the one column set says which, neither none.
QVariant DepositPercentBind(const Quote& q) {
    const auto& deposit = q.Deal.Deposit;
    return deposit && deposit->IsPercent ? QVariant(ExactRateText(deposit->Percent, 4))
                                         : NullText();
}
void DepositPercentRead(const QSqlQuery& query, int at, Quote& q) {
    if (query.isNull(at))
        return;
    // Creates the deposit that the later reads fill in; a NULL leaves the quote without one for
    // DepositAmountRead to decide.
    DealDeposit& deposit = q.Deal.Deposit.emplace();
    deposit.IsPercent = true;
    deposit.Percent = ExactOf(query.value(at).toString(), 4);
}

QVariant DepositAmountBind(const Quote& q) {
    const auto& deposit = q.Deal.Deposit;
    return deposit && !deposit->IsPercent ? QVariant(AmountOf(q, deposit->Amount)) : NullText();
}
void DepositAmountRead(const QSqlQuery& query, int at, Quote& q) {
    if (query.isNull(at))
        return;
    // Reuses a deposit that the percentage column has already made. Should a row have both columns
    // set, the amount wins, because IsPercent is turned off here.
    DealDeposit& deposit = q.Deal.Deposit ? *q.Deal.Deposit : q.Deal.Deposit.emplace();
    deposit.IsPercent = false;
    deposit.Amount = ReadAmount(q, query.value(at).toString());
}

QVariant DepositDueDateBind(const Quote& q) {
    return q.Deal.Deposit ? DateValue(q.Deal.Deposit->DueDate) : NullText();
}
void DepositDueDateRead(const QSqlQuery& query, int at, Quote& q) {
    // The date alone doesn't make a deposit: without a percentage or an amount in the row it is
    // ignored.
    if (q.Deal.Deposit)
        q.Deal.Deposit->DueDate = ReadDate(query, at);
}

QVariant DepositDaysBeforeBind(const Quote& q) {
    const auto& deposit = q.Deal.Deposit;
    // The test is for presence, not value, so 0 days is stored as 0. The null is typed as an
    // integer to suit the column.
    return deposit && deposit->DaysBefore ? QVariant(*deposit->DaysBefore)
                                          : QVariant(QMetaType::fromType<int>());
}
void DepositDaysBeforeRead(const QSqlQuery& query, int at, Quote& q) {
    if (q.Deal.Deposit && !query.isNull(at))
        q.Deal.Deposit->DaysBefore = static_cast<std::int32_t>(query.value(at).toLongLong());
}

// An exchange rate is there when its base currency is.
QVariant ExchangeCurrencyBind(const Quote& q) {
    return q.Deal.Exchange ? QVariant(QString::fromStdString(q.Deal.Exchange->BaseCurrency))
                           : NullText();
}
void ExchangeCurrencyRead(const QSqlQuery& query, int at, Quote& q) {
    // Creates the exchange rate, so ExchangeRateRead and ExchangeDateRead find nothing to fill
    // when this column is NULL.
    if (!query.isNull(at))
        q.Deal.Exchange.emplace().BaseCurrency = query.value(at).toString().toStdString();
}

QVariant ExchangeRateBind(const Quote& q) {
    // Exchange rates have 6 places where the deal's other rates have 4: 1172500 is written as
    // "1.1725". ExchangeRateRead must use the same 6, or the value would be scaled wrongly.
    return q.Deal.Exchange ? QVariant(ExactRateText(q.Deal.Exchange->Rate, 6)) : NullText();
}
void ExchangeRateRead(const QSqlQuery& query, int at, Quote& q) {
    if (q.Deal.Exchange && !query.isNull(at))
        q.Deal.Exchange->Rate = ExactOf(query.value(at).toString(), 6);
}

QVariant ExchangeDateBind(const Quote& q) {
    return q.Deal.Exchange ? DateValue(q.Deal.Exchange->Date) : NullText();
}
void ExchangeDateRead(const QSqlQuery& query, int at, Quote& q) {
    // A NULL date reads as an empty one, the same value that ExchangeDateBind stores as NULL.
    if (q.Deal.Exchange)
        q.Deal.Exchange->Date = ReadDate(query, at);
}

} // namespace dealcolumns
