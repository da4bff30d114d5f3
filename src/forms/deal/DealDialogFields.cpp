// The Deal Details dialog's fields read into a deal, exactly and with the command line's
// messages, and a deal shown in them.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>

#include "DealDialog.h"
#include "DealReading.h"
#include "LocaleServices.h"

namespace {

// Trailing zeros are dropped, then a separator left bare at the end. With a "." separator and four
// digits, "12.5000" becomes "12.5", and "20.0000" becomes "20." and then "20".
QString TypedRate(ExactRate rate, int digits) {
    QString text = TypedAmount(rate, digits);
    const QString point = QString::fromStdString(UserLocale()->DecimalSeparator());
    // Only zeros after a separator may go; without this test a whole "100" would shrink to "1".
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

// A cell that never got an item reads as empty text, so callers need only one test for blank
// cells.
QString CellText(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text().trimmed() : QString();
}

// A missing item counts as unticked.
bool CellChecked(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item && item->checkState() == Qt::Checked;
}

// A date as ISO 8601 or the locale's short form; empty when it is neither.
QString IsoDate(const QString& text) {
    // ISO is tried first, and whichever form matches, the result is written as ISO. Where the
    // short form is dd/MM/yyyy, "31/12/2026" gives "2026-12-31".
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QLocale().toDate(text, QLocale::ShortFormat);
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// The typed texts of one kind of field, read in the user's locale.
class TypedReader {
public:
    TypedReader()
        : locale_(UserLocale()), point_(locale_->DecimalSeparator()),
          thousands_(locale_->ThousandSeparator()) {}

    // The plain form is what gets parsed; the text as typed and the locale's separator go along
    // with it. An empty Message in the returned problem means the amount was read.
    DealProblem Amount(const QString& text, const char* name, const CurrencyUnit& unit,
                       MinorAmount& amount) const {
        const std::string typed = text.toStdString();
        return ReadDealAmount(Plain(typed), name, unit, amount, typed, point_);
    }
    DealProblem Rate(const QString& text, const char* name, ExactRate& rate) const {
        const std::string typed = text.toStdString();
        return ReadDealRate(Plain(typed), name, rate, typed, point_);
    }
    // The 6 must agree with the digits ShowDeal gives TypedRate for this field, or a rate shown
    // and read back would shift by powers of ten.
    DealProblem ExchangeRate(const QString& text, ExactExchangeRate& rate) const {
        const std::string typed = text.toStdString();
        return DealDecimalProblem(ReadExactDecimal(Plain(typed), 6, rate), "exchange rate", typed,
                                  6, {}, point_);
    }

private:
    std::string Plain(const std::string& typed) const {
        return PlainDecimalText(typed, point_, thousands_);
    }

    // Declared ahead of the separators because members are initialised in this order and both
    // separators are fetched through it.
    std::shared_ptr<const LocaleServices> locale_;
    std::string point_, thousands_;
};

} // namespace

// The reverse of ReadFields. Both tables are emptied before rows are added, so showing another
// deal replaces the rows instead of appending to them. Where the deal has no deposit or exchange,
// only the checkbox is cleared and the texts beside it stay as they were.
void TDealDialog::ShowDeal(const ::Deal& deal) {
    currency_->setText(QString::fromStdString(deal.Currency));
    expenses_->setRowCount(0);
    for (const DealExpense& expense : deal.Expenses)
        AddExpense(expense, false);
    withholdings_->setRowCount(0);
    const auto unit = FindCurrency(deal.Currency);
    for (const DealWithholding& w : deal.Withholdings) {
        // A withholding that still is a preset's keeps the preset, for the expenses' kinds.
        QString key;
        // Both name and rate must match, so a withholding whose rate was changed gets an empty
        // key. The loop runs to the end, so the last match would win.
        for (const WithholdingPreset& preset : BuiltInPresets())
            if (preset.Name == w.Label && preset.Rate == w.Rate)
                key = QString::fromStdString(preset.Key);
        AddWithholding(w, key, false);
        // Counts on AddWithholding having put its row last, with an item in the rate cell. The
        // text is then replaced by the rate without its trailing zeros.
        withholdings_->item(withholdings_->rowCount() - 1, WithholdingRate)
            ->setText(TypedRate(w.Rate, 4));
    }
    netOfTax_->setChecked(deal.NetOfTax);
    hasDeposit_->setChecked(deal.Deposit.has_value());
    if (deal.Deposit) {
        const DealDeposit& d = *deal.Deposit;
        // Index 0 is the percentage and 1 the amount; ReadFields decodes the same positions, so
        // the combo's order can't change on one side only.
        depositKind_->setCurrentIndex(d.IsPercent ? 0 : 1);
        // An unknown currency has no unit to give the decimals, so two are used.
        depositAmount_->setText(d.IsPercent ? TypedRate(d.Percent, 4)
                                            : TypedAmount(d.Amount, unit ? unit->Digits : 2));
        // Index 1 means days before, 0 a date. The test is for presence, not value, so zero days
        // still counts as days, and days win over a date.
        dueKind_->setCurrentIndex(d.DaysBefore ? 1 : 0);
        due_->setText(d.DaysBefore ? QString::number(*d.DaysBefore)
                                   : QString::fromStdString(d.DueDate));
    }
    hasExchange_->setChecked(deal.Exchange.has_value());
    if (deal.Exchange) {
        baseCurrency_->setText(QString::fromStdString(deal.Exchange->BaseCurrency));
        rate_->setText(TypedRate(deal.Exchange->Rate, 6));
        rateDate_->setText(QString::fromStdString(deal.Exchange->Date));
    }
    UpdateStates();
}

// Reads from the top and stops at the first problem. The deal passed in is overwritten as the
// reading goes, so after a message it holds only the parts read so far; use it only when the
// result is empty.
std::string TDealDialog::ReadFields(::Deal& deal) {
    const TypedReader reader;
    // The text is selected, not cleared: the user sees what was typed, and typing again replaces
    // it.
    const auto at = [](QWidget* field, std::string message) {
        field->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
        return message;
    };
    const auto atCell = [](QTableWidget* table, int row, int column, std::string message) {
        table->setCurrentCell(row, column);
        table->setFocus();
        return message;
    };
    // Starting from a blank deal keeps old rows, deposit or exchange of the caller's from
    // surviving the read.
    deal = ::Deal();

    const QString code = currency_->text().trimmed().toUpper();
    // The currency comes first because its unit is needed to read the expenses, the thresholds and
    // a fixed deposit. Case and outer spaces don't matter: " eur " is looked up as "EUR".
    const auto unit = FindCurrency(code.toStdString());
    if (!unit)
        return at(currency_, UnknownCurrencyMessage(code.toStdString()));
    deal.Currency = code.toStdString();

    for (int row = 0; row < expenses_->rowCount(); ++row) {
        const QString label = CellText(*expenses_, row, ExpenseLabel);
        const QString amount = CellText(*expenses_, row, ExpenseAmount);
        // The tick boxes don't count here, so a row with only those set is skipped too. An amount
        // without a label is still read as an expense.
        if (label.isEmpty() && amount.isEmpty())
            continue; // a row added and left empty
        DealExpense expense;
        expense.Label = label.toStdString();
        if (amount.isEmpty())
            return atCell(expenses_, row, ExpenseAmount,
                          tr("The expense '%1' has no amount.").arg(label).toStdString());
        if (auto problem = reader.Amount(amount, "expense", *unit, expense.Amount);
            !problem.Message.empty())
            return atCell(expenses_, row, ExpenseAmount, problem.Message);
        expense.Commissionable = CellChecked(*expenses_, row, ExpenseCommissionable);
        expense.WithholdingApplies = CellChecked(*expenses_, row, ExpenseWithholding);
        deal.Expenses.push_back(std::move(expense));
    }

    for (int row = 0; row < withholdings_->rowCount(); ++row) {
        const QString label = CellText(*withholdings_, row, WithholdingLabel);
        const QString rate = CellText(*withholdings_, row, WithholdingRate);
        const QString threshold = CellText(*withholdings_, row, WithholdingThreshold);
        if (label.isEmpty() && rate.isEmpty() && threshold.isEmpty())
            continue;
        DealWithholding w;
        w.Label = label.toStdString();
        if (rate.isEmpty())
            return atCell(withholdings_, row, WithholdingRate,
                          tr("The withholding '%1' has no rate.").arg(label).toStdString());
        if (auto problem = reader.Rate(rate, "withholding rate", w.Rate); !problem.Message.empty())
            return atCell(withholdings_, row, WithholdingRate, problem.Message);
        // A blank threshold leaves the withholding's default in place, which keeps it apart from a
        // typed "0". The value is assigned only once the text has been read.
        if (!threshold.isEmpty()) {
            MinorAmount amount = 0;
            if (auto problem = reader.Amount(threshold, "withholding threshold", *unit, amount);
                !problem.Message.empty())
                return atCell(withholdings_, row, WithholdingThreshold, problem.Message);
            w.Threshold = amount;
        }
        w.Base = CellChecked(*withholdings_, row, WithholdingBaseColumn)
                     ? WithholdingBase::FeeAndExpenses
                     : WithholdingBase::Fee;
        deal.Withholdings.push_back(std::move(w));
    }
    deal.NetOfTax = netOfTax_->isChecked();

    if (hasDeposit_->isChecked()) {
        DealDeposit d;
        const QString amount = depositAmount_->text().trimmed();
        d.IsPercent = depositKind_->currentIndex() == 0;
        if (amount.isEmpty())
            return at(depositAmount_,
                      tr("Give the deposit, as a percentage or an amount.").toStdString());
        // The kind decides how the same text is read: "20" is a rate put in Percent at index 0,
        // and a sum in the deal's currency put in Amount at index 1. The other member keeps its
        // default.
        if (auto problem = d.IsPercent ? reader.Rate(amount, "deposit percentage", d.Percent)
                                       : reader.Amount(amount, "deposit", *unit, d.Amount);
            !problem.Message.empty())
            return at(depositAmount_, problem.Message);
        const QString due = due_->text().trimmed();
        // The due field may be blank; the deposit is then kept with neither a date nor a number of
        // days.
        if (!due.isEmpty() && dueKind_->currentIndex() == 0) {
            const QString date = IsoDate(due);
            if (date.isEmpty())
                return at(due_, tr("The deposit's due date '%1' is not a date (as 2026-12-31).")
                                    .arg(due)
                                    .toStdString());
            d.DueDate = date.toStdString();
        } else if (!due.isEmpty()) {
            bool number = false;
            const int days = due.toInt(&number);
            // Text that isn't a whole number, such as "12.5", or that overflows an int clears the
            // flag. The limits are inclusive: 0 and 3660 pass, -1 and 3661 are refused.
            if (!number || days < 0 || days > 3660)
                return at(due_,
                          tr("The deposit's days before the engagement '%1' is not a number of "
                             "days (as 14).")
                              .arg(due)
                              .toStdString());
            d.DaysBefore = days;
        }
        // Set only after its fields have been read, so a failed deposit never reaches the deal in
        // part.
        deal.Deposit = d;
    }

    // While the box is unticked, whatever its fields hold is neither read nor reported, and the
    // deal has no exchange. The deposit's box works the same way.
    if (hasExchange_->isChecked()) {
        DealExchange x;
        const QString base = baseCurrency_->text().trimmed().toUpper();
        if (!FindCurrency(base.toStdString()))
            return at(baseCurrency_, UnknownCurrencyMessage(base.toStdString()));
        x.BaseCurrency = base.toStdString();
        const QString rate = rate_->text().trimmed();
        if (rate.isEmpty())
            return at(rate_, tr("Give the exchange rate to %1.").arg(base).toStdString());
        if (auto problem = reader.ExchangeRate(rate, x.Rate); !problem.Message.empty())
            return at(rate_, problem.Message);
        const QString dated = rateDate_->text().trimmed();
        // The rate's date is optional; left blank, it stays at its default.
        if (!dated.isEmpty()) {
            const QString date = IsoDate(dated);
            if (date.isEmpty())
                return at(rateDate_,
                          tr("The exchange rate's date '%1' is not a date (as 2026-12-31).")
                              .arg(dated)
                              .toStdString());
            x.Date = date.toStdString();
        }
        deal.Exchange = std::move(x);
    }

    // Runs last because the check needs the whole deal. A refusal belongs to no single field, so
    // the focus is not moved. With no check set, readable fields are enough.
    if (check_) {
        if (std::string refused = check_(deal); !refused.empty())
            return refused;
    }
    return {};
}
