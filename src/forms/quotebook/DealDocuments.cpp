/*
 * Turns a saved quote into the client quote or the artiste statement as one string of HTML, and
 * paints that string on a paged device or into a PDF. DealDocumentHtml works out the deal's rates
 * and figures first and hands them to a DealDocumentWriter, which appends to a shared string, so
 * the order of its calls is the order on paper. Head starts the string, Amounts opens a table that
 * EndAmounts has to close, and Finished closes the body. An empty string means that the deal could
 * not be worked out. Saving goes through painting, and painting through the HTML, so a document
 * has the same content in each form.
 */
#include "DealDocuments.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <optional>

#include "DocumentMoney.h"
#include "LocaleServices.h"
#include "QuoteDeal.h"

namespace {

// Escapes first and puts in the break tags afterwards; the other way round the tags would be
// escaped too and print as text.
QString Escaped(const QString& text) {
    // Line breaks of an address stay line breaks.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// The locale the quote's money was saved under, or the user's.
std::string MoneyLocaleName(const Quote& quote) {
    return quote.Locale.isEmpty() ? UserLocale()->MoneyLocaleName() : quote.Locale.toStdString();
}

// A total's cells: in bold under a rule.
QString TotalStyle(bool total) {
    // Starts with a space because the callers set it directly behind a tag name or another
    // attribute. An ordinary row gets nothing.
    return total ? QStringLiteral(" style=\"font-weight: bold; color: #000000; border-top: 1px "
                                  "solid #000000;\"")
                 : QString();
}

// Writes one document's rich text. Each table of amounts ends in its total, which is the sum
// of the lines above it as printed: the fee's and commission's VAT are the differences of the
// totals and amounts as shown, not the report's own rounding of each.
class DealDocumentWriter {
    // Sets the translation context to this class's name, under which the texts marked with
    // QT_TR_NOOP are collected. Say looks them up by the same name as a literal, so renaming the
    // class means changing both, and the literals in DealDocumentTitle as well.
    Q_DECLARE_TR_FUNCTIONS(DealDocumentWriter)

public:
    // Keeps references to the quote, the agency's details, the figures and the language, so the
    // caller has to keep these alive until the document is finished. The rates and the date are
    // copied.
    DealDocumentWriter(const Quote& quote, const AgencyDetails& agency, QDate issued,
                       const DealFigures& figures, const DealRates& rates,
                       const DocumentLanguage& language)
        : language_(language), dates_(language.DateLocale()), quote_(quote), deal_(quote.Deal),
          agency_(agency), issued_(issued), f_(figures), rates_(rates),
          d_(DocumentFigures(quote.Results, figures.Digits)), localeName_(MoneyLocaleName(quote)),
          money_(localeName_, quote.Deal.Currency, figures.Digits) {}

    // The fee table is followed by one of three cases: tax withheld from the payment, tax paid on
    // top of a net fee, or no withholding agreed and so no table for it. The commission appears in
    // none of them.
    QString ClientQuote() {
        Head(Say(QT_TR_NOOP("Quote")));
        Amounts(Say(QT_TR_NOOP("Fee and expenses")), VatNote());
        Line(Say(QT_TR_NOOP("Fee")), d_.GrossFee);
        FeeVatLine();
        ExpenseLines();
        // Comes from the worked-out figures and is not added up here, so a row added to this table
        // has to be part of InvoiceTotal as well.
        Total(Say(QT_TR_NOOP("Invoice total")), f_.InvoiceTotal);
        EndAmounts();
        if (!deal_.Withholdings.empty() && !deal_.NetOfTax) {
            // The table is printed even when the tax comes to nothing, with a note that says so,
            // because the deal does have withholdings and their rows show why they are nil.
            Amounts(Say(QT_TR_NOOP("Withholding tax")),
                    f_.Withholding == 0
                        ? Say(QT_TR_NOOP("No tax is withheld from this fee."))
                        : Say(QT_TR_NOOP(
                              "You withhold this tax from your payment to us and pay it to the "
                              "tax office.")));
            Line(Say(QT_TR_NOOP("Invoice total")), f_.InvoiceTotal);
            // Negative, so that the column adds down to what the client pays: an invoice total of
            // 1,000.00 and a tax of 150.00 leave 850.00.
            for (std::size_t i = 0; i < deal_.Withholdings.size(); ++i)
                Line(WithholdingLabel(i), -f_.Withholdings[i]);
            Total(Say(QT_TR_NOOP("You pay us")), f_.ClientPays);
            EndAmounts();
        } else if (!deal_.Withholdings.empty()) {
            Amounts(Say(QT_TR_NOOP("Withholding tax")),
                    Say(QT_TR_NOOP(
                        "The fee is agreed net of tax: you pay the withholding tax to the tax "
                        "office on top of the invoice total, which you pay us in full.")));
            // Positive here, unlike in the case above: the tax is a cost on top of the invoice and
            // takes nothing off it.
            for (std::size_t i = 0; i < deal_.Withholdings.size(); ++i)
                Line(WithholdingLabel(i), f_.Withholdings[i]);
            Total(Say(QT_TR_NOOP("Withholding tax to the tax office")), f_.Withholding);
            EndAmounts();
            // A second table, because the invoice total and the tax go to different payees and
            // only their sum is the client's cost: 1,000.00 to the agency and 150.00 to the tax
            // office make 1,150.00.
            Amounts(Say(QT_TR_NOOP("Your total cost")));
            Line(Say(QT_TR_NOOP("Invoice total, paid to us")), f_.InvoiceTotal);
            Line(Say(QT_TR_NOOP("Withholding tax, paid to the tax office")), f_.Withholding);
            Total(Say(QT_TR_NOOP("Your total cost")), f_.ClientCost);
            EndAmounts();
        }
        PaymentSchedule(Say(QT_TR_NOOP("Payment schedule")));
        if (f_.Base) {
            // Has to come before the first BaseLine, because it creates the formatter that
            // BaseLine uses without a check.
            BaseAmounts();
            BaseLine(Say(QT_TR_NOOP("Invoice total")), f_.Base->InvoiceTotal);
            if (f_.Withholding != 0) {
                BaseLine(Say(QT_TR_NOOP("Withholding tax")), f_.Base->Withholding);
                if (!deal_.NetOfTax)
                    BaseLine(Say(QT_TR_NOOP("You pay us")), f_.Base->ClientPays);
            }
            EndAmounts();
        }
        return Finished();
    }

    // Works down in subtotals: the nett fee, the expenses due and the tax withheld each close a
    // table of their own, and the last table carries them down to the amount due to the artiste.
    QString ArtisteStatement() {
        Head(Say(QT_TR_NOOP("Artiste Statement")));
        Amounts(Say(QT_TR_NOOP("Fee")), VatNote());
        Line(Say(QT_TR_NOOP("Fee")), d_.GrossFee);
        Line(Say(QT_TR_NOOP("Commission (%1)")).arg(money_.Percent(rates_.Commission)),
             -d_.Commission);
        // Testing the rate as well as the amount keeps the line when a rate applies but the VAT
        // comes to nothing, so the reader sees that it was reckoned.
        if (rates_.AgentVat != 0 || d_.CommissionVat != 0)
            Line(Say(QT_TR_NOOP("VAT on the commission (%1)")).arg(money_.Percent(rates_.AgentVat)),
                 -d_.CommissionVat);
        Total(Say(QT_TR_NOOP("Nett fee")), d_.NettFee);
        EndAmounts();

        // Worked out before the table because the final table needs it again. It adds up the same
        // figures as the rows: expenses of 300.00 without VAT, less 30.00 commission and 6.00 VAT
        // on that commission, give 264.00.
        const MinorAmount expensesDue =
            f_.Expenses + f_.ExpensesVat - f_.ExpensesCommission - f_.ExpensesCommissionVat;
        if (!deal_.Expenses.empty()) {
            Amounts(Say(QT_TR_NOOP("Expenses")));
            ExpenseLines();
            // One commissionable expense is enough to show the commission line, even where the
            // commission comes to zero.
            const bool commissioned =
                std::any_of(deal_.Expenses.begin(), deal_.Expenses.end(),
                            [](const DealExpense& line) { return line.Commissionable; });
            if (commissioned || f_.ExpensesCommission != 0)
                Line(Say(QT_TR_NOOP("Commission on expenses (%1)"))
                         .arg(money_.Percent(rates_.Commission)),
                     -f_.ExpensesCommission);
            if (f_.ExpensesCommissionVat != 0 || (commissioned && rates_.AgentVat != 0))
                Line(Say(QT_TR_NOOP("VAT on that commission (%1)"))
                         .arg(money_.Percent(rates_.AgentVat)),
                     -f_.ExpensesCommissionVat);
            Total(Say(QT_TR_NOOP("Expenses due to you")), expensesDue);
            EndAmounts();
        }

        // The same split as in the client quote, worded for the artiste. Here the total is
        // negative too, as it is carried down into the final table with that sign.
        if (!deal_.Withholdings.empty() && !deal_.NetOfTax) {
            Amounts(Say(QT_TR_NOOP("Withholding tax")),
                    f_.Withholding == 0
                        ? Say(QT_TR_NOOP("No tax is withheld from this fee."))
                        : Say(QT_TR_NOOP(
                              "The client withholds this tax from its payment and pays it to the "
                              "tax office.")));
            for (std::size_t i = 0; i < deal_.Withholdings.size(); ++i)
                Line(WithholdingLabel(i), -f_.Withholdings[i]);
            Total(Say(QT_TR_NOOP("Withheld by the client")), -f_.Withholding);
            EndAmounts();
        } else if (!deal_.Withholdings.empty()) {
            // This total is for information: the tax is the client's own cost, so it is not
            // carried into the amount due.
            Amounts(Say(QT_TR_NOOP("Withholding tax")),
                    Say(QT_TR_NOOP(
                        "The fee is agreed net of tax: the client pays this tax to the tax office "
                        "on top of the fee, and nothing is withheld from what is due to you.")));
            for (std::size_t i = 0; i < deal_.Withholdings.size(); ++i)
                Line(WithholdingLabel(i), f_.Withholdings[i]);
            Total(Say(QT_TR_NOOP("Paid by the client to the tax office")), f_.Withholding);
            EndAmounts();
        }

        // Gathers the subtotals from above. A nett fee of 880.00, expenses of 264.00 and 150.00
        // withheld give 994.00.
        Amounts(Say(QT_TR_NOOP("Due to you")));
        Line(Say(QT_TR_NOOP("Nett fee")), d_.NettFee);
        // The fee's VAT is first printed here, since the nett fee above is the fee less the
        // commission and its VAT only. The VAT on the expenses is already inside the expenses due
        // and gets no row of its own.
        FeeVatLine();
        if (!deal_.Expenses.empty())
            Line(Say(QT_TR_NOOP("Expenses due to you")), expensesDue);
        if (!deal_.Withholdings.empty() && !deal_.NetOfTax)
            Line(Say(QT_TR_NOOP("Withheld by the client")), -f_.Withholding);
        Total(Say(QT_TR_NOOP("Due to you")), f_.ArtisteDue);
        EndAmounts();

        PaymentSchedule(Say(QT_TR_NOOP("The client's payments")));
        if (f_.Base) {
            BaseAmounts();
            BaseLine(Say(QT_TR_NOOP("Invoice total")), f_.Base->InvoiceTotal);
            if (f_.Withholding != 0) {
                BaseLine(Say(QT_TR_NOOP("Withholding tax")), f_.Base->Withholding);
                BaseLine(Say(QT_TR_NOOP("Paid by the client")), f_.Base->ClientPays);
            }
            // Shown in this document only; the client quote leaves the agency's share out of its
            // base currency table too.
            BaseLine(Say(QT_TR_NOOP("Commission and its VAT")), f_.Base->AgencyTotal);
            BaseLine(Say(QT_TR_NOOP("Due to you")), f_.Base->ArtisteDue);
            EndAmounts();
        }
        return Finished();
    }

private:
    // A text of this writer's in the document's language.
    QString Say(const char* source) const {
        return language_.translate("DealDocumentWriter", source);
    }

    QString DateText(QDate date) const {
        // An invalid date gives an empty text, which makes Field leave out the whole row.
        return date.isValid() ? dates_.toString(date, QLocale::LongFormat) : QString();
    }

    QString IsoDateText(const std::string& iso) const {
        // A text that is not an ISO date is printed as it stands, so what was entered is not lost.
        const QString text = QString::fromStdString(iso);
        const QDate date = QDate::fromString(text, Qt::ISODate);
        return date.isValid() ? DateText(date) : text;
    }

    void Head(const QString& title) {
        // Assigns where the other methods append, so it has to be the first call of a document:
        // anything written before it would be dropped.
        html_ = QStringLiteral("<html><head><style>"
                               "body { font-family: 'DejaVu Sans', sans-serif; font-size: 10pt; }"
                               "h1 { font-size: 18pt; margin: 12pt 0 6pt 0; }"
                               "h2 { font-size: 12pt; }"
                               "td, th { padding: 2pt 8pt 2pt 0; vertical-align: top; }"
                               "th { font-weight: bold; }"
                               "td.label { color: #333333; }"
                               "td.amount { text-align: right; white-space: nowrap; }"

                               "p.wording { margin: 0 0 4pt 0; }"
                               ".agency { font-size: 12pt; font-weight: bold; }"
                               "</style></head><body>");
        if (!agency_.Name.isEmpty())
            html_ += QStringLiteral("<p class=\"agency\" dir=\"auto\">%1</p>")
                         .arg(Escaped(agency_.Name));
        QStringList contact;
        // Each part is escaped before the parts are joined, so the break tags between them stay
        // tags while the details stay plain text.
        for (const QString& part : {agency_.Address, agency_.Telephone, agency_.Email})
            if (!part.isEmpty())
                contact << Escaped(part);
        if (!agency_.VatNumber.isEmpty())
            contact << Say(QT_TR_NOOP("VAT number: %1")).arg(Escaped(agency_.VatNumber));
        if (!contact.isEmpty())
            html_ +=
                QStringLiteral("<p dir=\"auto\">%1</p>").arg(contact.join(QStringLiteral("<br>")));
        html_ += QStringLiteral("<h1>%1</h1><table width=\"100%\" cellspacing=\"0\">")
                     .arg(title.toHtmlEscaped());
        Field(Say(QT_TR_NOOP("Reference")), quote_.Reference);
        Field(Say(QT_TR_NOOP("Date issued")), DateText(issued_));
        Field(Say(QT_TR_NOOP("Artiste")), quote_.Artiste);
        Field(Say(QT_TR_NOOP("Client")), quote_.Client);
        Field(Say(QT_TR_NOOP("Venue")), quote_.Venue);
        Field(Say(QT_TR_NOOP("Engagement date")), DateText(quote_.EngagementDate));
        html_ += QStringLiteral("</table>");
    }

    // A detail's row, left out where the detail is empty.
    void Field(const QString& label, const QString& value) {
        // Trimming serves only this test: a value of nothing but spaces drops the row, while other
        // values print with their spaces.
        if (value.trimmed().isEmpty())
            return;
        // Both texts go into one arg call, which fills the placeholders in a single pass. With two
        // calls in a row, a label or value containing something like %2 could be filled in by
        // mistake.
        html_ += QStringLiteral(
                     "<tr><td class=\"label\" width=\"35%\">%1</td><td dir=\"auto\">%2</td></tr>")
                     .arg(label.toHtmlEscaped(), Escaped(value));
    }

    void Heading(const QString& heading) {
        // A small blank line before it: the layout drops a heading's top margin after a table.
        html_ += QStringLiteral("<p style=\"margin: 0; font-size: 5pt;\">&nbsp;</p>"
                                "<h2 style=\"margin-top: 0; margin-bottom: 3pt;\">%1</h2>")
                     .arg(heading.toHtmlEscaped());
    }

    void Amounts(const QString& heading, const QString& wording = {}) {
        Heading(heading);
        // Callers can pass on a note that may be empty, as VatNote does, and no blank paragraph
        // appears.
        if (!wording.isEmpty())
            html_ += QStringLiteral("<p class=\"wording\">%1</p>").arg(wording.toHtmlEscaped());
        html_ += QStringLiteral("<table width=\"100%\" cellspacing=\"0\">");
    }

    void Row(const QString& label, const QString& amount, bool total) {
        // The first placeholder stands in both cells, so a total's rule runs across the full
        // width. The percent signs of the widths are left alone because no digit follows them.
        html_ += QStringLiteral("<tr><td class=\"label\" width=\"70%\" dir=\"auto\"%1>%2</td>"
                                "<td class=\"amount\" align=\"right\"%1>%3</td></tr>")
                     .arg(TotalStyle(total), label.toHtmlEscaped(), amount.toHtmlEscaped());
    }
    // Takes the amount with its sign; a deduction has to be negated by the caller.
    void Line(const QString& label, MinorAmount amount) {
        Row(label, money_.Amount(amount), false);
    }
    void Total(const QString& label, MinorAmount amount) {
        Row(label, money_.Amount(amount), true);
    }
    // Also closes the table of PaymentSchedule, which opens its own because it has more than two
    // columns.
    void EndAmounts() { html_ += QStringLiteral("</table>"); }

    // The fee's VAT, where the artiste charges any.
    void FeeVatLine() {
        if (rates_.ArtisteVat != 0 || d_.FeeVat != 0)
            Line(Say(QT_TR_NOOP("VAT on the fee (%1)")).arg(money_.Percent(rates_.ArtisteVat)),
                 d_.FeeVat);
    }

    // Each expense, marked where a withholding on the fee and expenses leaves it out; then
    // their VAT where the artiste charges any.
    void ExpenseLines() {
        // The mark is used only if some withholding covers expenses at all. Otherwise the expenses
        // are all treated alike and marking some would suggest a difference.
        const bool onExpenses = std::any_of(
            deal_.Withholdings.begin(), deal_.Withholdings.end(),
            [](const DealWithholding& w) { return w.Base == WithholdingBase::FeeAndExpenses; });
        for (const DealExpense& line : deal_.Expenses) {
            const QString label = line.Label.empty() ? Say(QT_TR_NOOP("Expense"))
                                                     : QString::fromStdString(line.Label);
            Line(onExpenses && !line.WithholdingApplies
                     ? Say(QT_TR_NOOP("%1 (no withholding)")).arg(label)
                     : label,
                 line.Amount);
        }
        // Without expenses there is no line, even if the artiste charges VAT, as it would refer to
        // nothing in the table.
        if (!deal_.Expenses.empty() && (rates_.ArtisteVat != 0 || f_.ExpensesVat != 0))
            Line(Say(QT_TR_NOOP("VAT on the expenses (%1)")).arg(money_.Percent(rates_.ArtisteVat)),
                 f_.ExpensesVat);
    }

    QString WithholdingLabel(std::size_t i) const {
        // The same index is used for the deal's withholdings and for their worked-out amounts, so
        // the two lists have to be of equal length and in the same order.
        const DealWithholding& w = deal_.Withholdings[i];
        const QString name =
            w.Label.empty() ? Say(QT_TR_NOOP("Withholding tax")) : QString::fromStdString(w.Label);
        const QString rate = money_.Percent(w.Rate);
        // With a threshold of 250.00 and nothing withheld, the label says nil up to that amount
        // instead of a rate, which would seem to contradict the zero beside it. Once tax is
        // withheld, the rate is shown and the threshold is not mentioned.
        if (w.Threshold && f_.Withholdings[i] == 0)
            return Say(QT_TR_NOOP("%1: nil up to %2")).arg(name, money_.Amount(*w.Threshold));
        if (deal_.NetOfTax)
            return w.Base == WithholdingBase::Fee
                       ? Say(QT_TR_NOOP("%1: %2 of the fee grossed up")).arg(name, rate)
                       : Say(QT_TR_NOOP("%1: %2 of the fee and expenses grossed up"))
                             .arg(name, rate);
        return w.Base == WithholdingBase::Fee
                   ? Say(QT_TR_NOOP("%1: %2 of the fee")).arg(name, rate)
                   : Say(QT_TR_NOOP("%1: %2 of the fee and expenses")).arg(name, rate);
    }

    QString DepositDue() const {
        // Relies on PaymentSchedule having found a worked-out deposit, which has to mean that the
        // deal has one. A fixed date comes first, then the days before the engagement, and with
        // neither the cell stays empty.
        const DealDeposit& deposit = *deal_.Deposit;
        if (!deposit.DueDate.empty())
            return IsoDateText(deposit.DueDate);
        if (!deposit.DaysBefore)
            return {};
        const int days = *deposit.DaysBefore;
        // With a known engagement date the reader gets a day and not a sum to do: 14 days before
        // the 20th prints the 6th. Without one the rule itself is printed.
        if (quote_.EngagementDate.isValid())
            return DateText(quote_.EngagementDate.addDays(-days));
        // The singular has a text of its own because the document's translate takes no count to
        // choose a plural form by.
        return days == 1 ? Say(QT_TR_NOOP("1 day before the engagement"))
                         : Say(QT_TR_NOOP("%1 days before the engagement")).arg(days);
    }

    // The deposit and the balance, each with its share of the withholding where the client
    // withholds any; the balance is due by the engagement.
    void PaymentSchedule(const QString& heading) {
        if (!f_.Deposit || !f_.Balance)
            return;
        // Decides between three columns and five. It governs both the heads and the cells below,
        // which would no longer line up if only one of them followed it.
        const bool shares = !deal_.NetOfTax && f_.Withholding != 0;
        Heading(heading);
        html_ += QStringLiteral("<table width=\"100%\" cellspacing=\"0\"><tr>");
        QStringList heads{Say(QT_TR_NOOP("Payment")), Say(QT_TR_NOOP("Due")),
                          Say(QT_TR_NOOP("Amount"))};
        if (shares)
            heads << Say(QT_TR_NOOP("Withholding")) << Say(QT_TR_NOOP("Payable"));
        // The first two columns hold words and align left; the rest hold amounts and align right
        // like their cells.
        for (int i = 0; i < heads.size(); ++i)
            html_ += QStringLiteral("<th align=\"%1\">%2</th>")
                         .arg(i < 2 ? QStringLiteral("left") : QStringLiteral("right"),
                              heads[i].toHtmlEscaped());
        html_ += QStringLiteral("</tr>");
        // Writes one row from an instalment; the total is passed as an instalment too, so the
        // three rows share one layout.
        const auto row = [&](const QString& label, const QString& due, const DealInstalment& part,
                             bool total) {
            html_ += QStringLiteral("<tr><td class=\"label\"%1>%2</td><td%1>%3</td>")
                         .arg(TotalStyle(total), label.toHtmlEscaped(), due.toHtmlEscaped());
            QList<MinorAmount> amounts{part.Amount};
            if (shares)
                amounts << part.Withholding << part.Payable;
            for (const MinorAmount amount : amounts)
                html_ += QStringLiteral("<td class=\"amount\" align=\"right\"%1>%2</td>")
                             .arg(TotalStyle(total), money_.Amount(amount).toHtmlEscaped());
            html_ += QStringLiteral("</tr>");
        };
        const DealDeposit& deposit = *deal_.Deposit;
        row(deposit.IsPercent ? Say(QT_TR_NOOP("Deposit (%1)")).arg(money_.Percent(deposit.Percent))
                              : Say(QT_TR_NOOP("Deposit")),
            DepositDue(), *f_.Deposit, false);
        row(Say(QT_TR_NOOP("Balance")), DateText(quote_.EngagementDate), *f_.Balance, false);
        // Added up from the two rows above. Deposit and balance of 500.00 each, with 75.00
        // withheld from each, give 1,000.00, 150.00 and 850.00. The braces fill the instalment by
        // position: amount, withholding, payable.
        row(Say(QT_TR_NOOP("Total")), QString(),
            {f_.Deposit->Amount + f_.Balance->Amount,
             f_.Deposit->Withholding + f_.Balance->Withholding,
             f_.Deposit->Payable + f_.Balance->Payable},
            true);
        EndAmounts();
    }

    // The deal's figures in the agency's base currency, each converted on its own.
    void BaseAmounts() {
        // Needs the deal's exchange terms, and is called only where base figures were worked out.
        const DealExchange& x = *deal_.Exchange;
        // The base currency has its own number of decimals, so the deal's formatter would not do;
        // the locale stays the same, so both currencies are written alike.
        base_.emplace(localeName_, x.BaseCurrency, f_.Base->Digits);
        const QString code = QString::fromStdString(x.BaseCurrency);
        // The rate is the price of one unit of the deal's currency: with a base of GBP and a deal
        // in EUR, 0.85 reads as 0.85 GBP to 1 EUR.
        const QString rate =
            Say(QT_TR_NOOP("%1 %2 to 1 %3"))
                .arg(money_.Rate(x.Rate), code, QString::fromStdString(deal_.Currency));
        Amounts(Say(QT_TR_NOOP("In %1")).arg(code),
                x.Date.empty()
                    ? Say(QT_TR_NOOP("At %1; each amount is converted on its own.")).arg(rate)
                    : Say(QT_TR_NOOP("At %1, the rate of %2; each amount is converted on its own."))
                          .arg(rate, IsoDateText(x.Date)));
    }
    // No row here is styled as a total, because separately rounded amounts need not add up. At
    // 0.33, rounded to the nearest penny, 0.02 and 0.02 become 0.01 each, while their sum of 0.04
    // also becomes 0.01.
    void BaseLine(const QString& label, MinorAmount amount) {
        Row(label, base_->Amount(amount), false);
    }

    // Said over the fee, where a reader looks for its VAT.
    QString VatNote() const {
        // Empty unless both are registered, and Amounts then prints no note.
        return quote_.Inputs.ArtisteVatRegistered && quote_.Inputs.AgentVatRegistered
                   ? Say(QT_TR_NOOP(
                         "VAT has been ignored as Agent and Artiste are both VAT registered."))
                   : QString();
    }

    QString Finished() { return html_ + QStringLiteral("</body></html>"); }

    const DocumentLanguage& language_;
    QLocale dates_;
    const Quote& quote_;
    const Deal& deal_;
    const AgencyDetails& agency_;
    QDate issued_;
    const DealFigures& f_;
    DealRates rates_;
    DocumentAmounts d_;
    // Has to stay declared before the formatter below, which is built from it: members are
    // initialised in the order of their declaration.
    std::string localeName_;
    DocumentMoney money_;
    // Empty until BaseAmounts fills it, and left so in a document without base figures.
    std::optional<DocumentMoney> base_;
    QString html_;
};

} // namespace

// Names the document outside its pages, as in the title of the PDF; the client quote's own heading
// is just Quote.
QString DealDocumentTitle(DealDocumentKind kind, const DocumentLanguage& language) {
    return kind == DealDocumentKind::ClientQuote
               ? language.translate("DealDocumentWriter", "Client Quote")
               : language.translate("DealDocumentWriter", "Artiste Statement");
}

// Works on a copy, so setting the currency leaves the caller's quote alone. The copy and the
// figures are locals that outlive the writer, which refers to them.
QString DealDocumentHtml(DealDocumentKind kind, const Quote& quote, const AgencyDetails& agency,
                         QDate issued, QString* error, const DocumentLanguage& language) {
    // The quote's currency is its deal's, whatever a book that kept no deal left there.
    Quote own = quote;
    if (!own.CurrencyCode.isEmpty())
        own.Deal.Currency = own.CurrencyCode.toStdString();
    DealRates rates;
    DealFigures figures;
    // An empty message means success. The deal is worked out only once the rates are known, so the
    // first failure is the one reported.
    std::string message = QuoteDealRates(own, rates);
    if (message.empty())
        message = WorkOutDeal(own.Deal, rates, own.Results, figures);
    if (!message.empty()) {
        // The caller may pass null when it has no use for the reason.
        if (error)
            *error = QString::fromStdString(message);
        return {};
    }
    DealDocumentWriter writer(own, agency, issued, figures, rates, language);
    return kind == DealDocumentKind::ClientQuote ? writer.ClientQuote() : writer.ArtisteStatement();
}

SheetOutcome PaintDealDocument(QPagedPaintDevice& device, DealDocumentKind kind, const Quote& quote,
                               const AgencyDetails& agency, QDate issued,
                               const SheetProgress& progress, QString* error,
                               const DocumentLanguage& language) {
    const QString html = DealDocumentHtml(kind, quote, agency, issued, error, language);
    // A finished document has at least its outer tags, so empty can only mean failure, and the
    // reason is already in the error.
    if (html.isEmpty())
        return SheetOutcome::Failed;
    QTextDocument document;
    document.setHtml(html);
    return PaintPagedDocument(device, document, progress, error);
}

SheetOutcome SaveDealDocumentPdf(const QString& path, const QPageSize& paper, DealDocumentKind kind,
                                 const Quote& quote, const AgencyDetails& agency, QDate issued,
                                 const SheetProgress& progress, QString* error,
                                 const DocumentLanguage& language) {
    // A quote with the reference Q12 is titled Client Quote Q12; without a reference there is no
    // trailing space.
    const QString title =
        DealDocumentTitle(kind, language) +
        (quote.Reference.isEmpty() ? QString() : QLatin1Char(' ') + quote.Reference);
    // The painting is handed over as a callback that gets the PDF's device and returns its own
    // outcome. Both sides share the error pointer, so a deal that can't be worked out reports its
    // reason here too.
    return SavePagedPdf(
        path, paper, title,
        [&](QPagedPaintDevice& device) {
            return PaintDealDocument(device, kind, quote, agency, issued, progress, error,
                                     language);
        },
        error);
}
