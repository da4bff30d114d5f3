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

QString Escaped(const QString& text) {
    // Line breaks of an address stay line breaks.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString DateText(QDate date) {
    return date.isValid() ? QLocale().toString(date, QLocale::LongFormat) : QString();
}

QString IsoDateText(const std::string& iso) {
    const QString text = QString::fromStdString(iso);
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? DateText(date) : text;
}

// The locale the quote's money was saved under, or the user's.
std::string MoneyLocaleName(const Quote& quote) {
    return quote.Locale.isEmpty() ? UserLocale()->MoneyLocaleName() : quote.Locale.toStdString();
}

// A total's cells: in bold under a rule.
QString TotalStyle(bool total) {
    return total ? QStringLiteral(" style=\"font-weight: bold; color: #000000; border-top: 1px "
                                  "solid #000000;\"")
                 : QString();
}

// Writes one document's rich text. Each table of amounts ends in its total, which is the sum
// of the lines above it as printed: the fee's and commission's VAT are the differences of the
// totals and amounts as shown, not the report's own rounding of each.
class DealDocumentWriter {
    Q_DECLARE_TR_FUNCTIONS(DealDocumentWriter)

public:
    DealDocumentWriter(const Quote& quote, const AgencyDetails& agency, QDate issued,
                       const DealFigures& figures, const DealRates& rates)
        : quote_(quote), deal_(quote.Deal), agency_(agency), issued_(issued), f_(figures),
          rates_(rates), d_(DocumentFigures(quote.Results, figures.Digits)),
          localeName_(MoneyLocaleName(quote)),
          money_(localeName_, quote.Deal.Currency, figures.Digits) {}

    QString ClientQuote() {
        Head(tr("Quote"));
        Amounts(tr("Fee and expenses"), VatNote());
        Line(tr("Fee"), d_.GrossFee);
        FeeVatLine();
        ExpenseLines();
        Total(tr("Invoice total"), f_.InvoiceTotal);
        EndAmounts();
        if (!deal_.Withholdings.empty() && !deal_.NetOfTax) {
            Amounts(tr("Withholding tax"),
                    f_.Withholding == 0
                        ? tr("No tax is withheld from this fee.")
                        : tr("You withhold this tax from your payment to us and pay it to the "
                             "tax office."));
            Line(tr("Invoice total"), f_.InvoiceTotal);
            for (std::size_t i = 0; i < deal_.Withholdings.size(); ++i)
                Line(WithholdingLabel(i), -f_.Withholdings[i]);
            Total(tr("You pay us"), f_.ClientPays);
            EndAmounts();
        } else if (!deal_.Withholdings.empty()) {
            Amounts(tr("Withholding tax"),
                    tr("The fee is agreed net of tax: you pay the withholding tax to the tax "
                       "office on top of the invoice total, which you pay us in full."));
            for (std::size_t i = 0; i < deal_.Withholdings.size(); ++i)
                Line(WithholdingLabel(i), f_.Withholdings[i]);
            Total(tr("Withholding tax to the tax office"), f_.Withholding);
            EndAmounts();
            Amounts(tr("Your total cost"));
            Line(tr("Invoice total, paid to us"), f_.InvoiceTotal);
            Line(tr("Withholding tax, paid to the tax office"), f_.Withholding);
            Total(tr("Your total cost"), f_.ClientCost);
            EndAmounts();
        }
        PaymentSchedule(tr("Payment schedule"));
        if (f_.Base) {
            BaseAmounts();
            BaseLine(tr("Invoice total"), f_.Base->InvoiceTotal);
            if (f_.Withholding != 0) {
                BaseLine(tr("Withholding tax"), f_.Base->Withholding);
                if (!deal_.NetOfTax)
                    BaseLine(tr("You pay us"), f_.Base->ClientPays);
            }
            EndAmounts();
        }
        return Finished();
    }

    QString ArtisteStatement() {
        Head(tr("Artiste Statement"));
        Amounts(tr("Fee"), VatNote());
        Line(tr("Fee"), d_.GrossFee);
        Line(tr("Commission (%1)").arg(money_.Percent(rates_.Commission)), -d_.Commission);
        if (rates_.AgentVat != 0 || d_.CommissionVat != 0)
            Line(tr("VAT on the commission (%1)").arg(money_.Percent(rates_.AgentVat)),
                 -d_.CommissionVat);
        Total(tr("Nett fee"), d_.NettFee);
        EndAmounts();

        const MinorAmount expensesDue =
            f_.Expenses + f_.ExpensesVat - f_.ExpensesCommission - f_.ExpensesCommissionVat;
        if (!deal_.Expenses.empty()) {
            Amounts(tr("Expenses"));
            ExpenseLines();
            const bool commissioned =
                std::any_of(deal_.Expenses.begin(), deal_.Expenses.end(),
                            [](const DealExpense& line) { return line.Commissionable; });
            if (commissioned || f_.ExpensesCommission != 0)
                Line(tr("Commission on expenses (%1)").arg(money_.Percent(rates_.Commission)),
                     -f_.ExpensesCommission);
            if (f_.ExpensesCommissionVat != 0 || (commissioned && rates_.AgentVat != 0))
                Line(tr("VAT on that commission (%1)").arg(money_.Percent(rates_.AgentVat)),
                     -f_.ExpensesCommissionVat);
            Total(tr("Expenses due to you"), expensesDue);
            EndAmounts();
        }

        if (!deal_.Withholdings.empty() && !deal_.NetOfTax) {
            Amounts(tr("Withholding tax"),
                    f_.Withholding == 0
                        ? tr("No tax is withheld from this fee.")
                        : tr("The client withholds this tax from its payment and pays it to the "
                             "tax office."));
            for (std::size_t i = 0; i < deal_.Withholdings.size(); ++i)
                Line(WithholdingLabel(i), -f_.Withholdings[i]);
            Total(tr("Withheld by the client"), -f_.Withholding);
            EndAmounts();
        } else if (!deal_.Withholdings.empty()) {
            Amounts(tr("Withholding tax"),
                    tr("The fee is agreed net of tax: the client pays this tax to the tax office "
                       "on top of the fee, and nothing is withheld from what is due to you."));
            for (std::size_t i = 0; i < deal_.Withholdings.size(); ++i)
                Line(WithholdingLabel(i), f_.Withholdings[i]);
            Total(tr("Paid by the client to the tax office"), f_.Withholding);
            EndAmounts();
        }

        Amounts(tr("Due to you"));
        Line(tr("Nett fee"), d_.NettFee);
        FeeVatLine();
        if (!deal_.Expenses.empty())
            Line(tr("Expenses due to you"), expensesDue);
        if (!deal_.Withholdings.empty() && !deal_.NetOfTax)
            Line(tr("Withheld by the client"), -f_.Withholding);
        Total(tr("Due to you"), f_.ArtisteDue);
        EndAmounts();

        PaymentSchedule(tr("The client's payments"));
        if (f_.Base) {
            BaseAmounts();
            BaseLine(tr("Invoice total"), f_.Base->InvoiceTotal);
            if (f_.Withholding != 0) {
                BaseLine(tr("Withholding tax"), f_.Base->Withholding);
                BaseLine(tr("Paid by the client"), f_.Base->ClientPays);
            }
            BaseLine(tr("Commission and its VAT"), f_.Base->AgencyTotal);
            BaseLine(tr("Due to you"), f_.Base->ArtisteDue);
            EndAmounts();
        }
        return Finished();
    }

private:
    void Head(const QString& title) {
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
        for (const QString& part : {agency_.Address, agency_.Telephone, agency_.Email})
            if (!part.isEmpty())
                contact << Escaped(part);
        if (!agency_.VatNumber.isEmpty())
            contact << tr("VAT number: %1").arg(Escaped(agency_.VatNumber));
        if (!contact.isEmpty())
            html_ +=
                QStringLiteral("<p dir=\"auto\">%1</p>").arg(contact.join(QStringLiteral("<br>")));
        html_ += QStringLiteral("<h1>%1</h1><table width=\"100%\" cellspacing=\"0\">")
                     .arg(title.toHtmlEscaped());
        Field(tr("Reference"), quote_.Reference);
        Field(tr("Date issued"), DateText(issued_));
        Field(tr("Artiste"), quote_.Artiste);
        Field(tr("Client"), quote_.Client);
        Field(tr("Venue"), quote_.Venue);
        Field(tr("Engagement date"), DateText(quote_.EngagementDate));
        html_ += QStringLiteral("</table>");
    }

    // A detail's row, left out where the detail is empty.
    void Field(const QString& label, const QString& value) {
        if (value.trimmed().isEmpty())
            return;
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
        if (!wording.isEmpty())
            html_ += QStringLiteral("<p class=\"wording\">%1</p>").arg(wording.toHtmlEscaped());
        html_ += QStringLiteral("<table width=\"100%\" cellspacing=\"0\">");
    }

    void Row(const QString& label, const QString& amount, bool total) {
        html_ += QStringLiteral("<tr><td class=\"label\" width=\"70%\" dir=\"auto\"%1>%2</td>"
                                "<td class=\"amount\" align=\"right\"%1>%3</td></tr>")
                     .arg(TotalStyle(total), label.toHtmlEscaped(), amount.toHtmlEscaped());
    }
    void Line(const QString& label, MinorAmount amount) {
        Row(label, money_.Amount(amount), false);
    }
    void Total(const QString& label, MinorAmount amount) {
        Row(label, money_.Amount(amount), true);
    }
    void EndAmounts() { html_ += QStringLiteral("</table>"); }

    // The fee's VAT, where the artiste charges any.
    void FeeVatLine() {
        if (rates_.ArtisteVat != 0 || d_.FeeVat != 0)
            Line(tr("VAT on the fee (%1)").arg(money_.Percent(rates_.ArtisteVat)), d_.FeeVat);
    }

    // Each expense, marked where a withholding on the fee and expenses leaves it out; then
    // their VAT where the artiste charges any.
    void ExpenseLines() {
        const bool onExpenses = std::any_of(
            deal_.Withholdings.begin(), deal_.Withholdings.end(),
            [](const DealWithholding& w) { return w.Base == WithholdingBase::FeeAndExpenses; });
        for (const DealExpense& line : deal_.Expenses) {
            const QString label =
                line.Label.empty() ? tr("Expense") : QString::fromStdString(line.Label);
            Line(onExpenses && !line.WithholdingApplies ? tr("%1 (no withholding)").arg(label)
                                                        : label,
                 line.Amount);
        }
        if (!deal_.Expenses.empty() && (rates_.ArtisteVat != 0 || f_.ExpensesVat != 0))
            Line(tr("VAT on the expenses (%1)").arg(money_.Percent(rates_.ArtisteVat)),
                 f_.ExpensesVat);
    }

    QString WithholdingLabel(std::size_t i) const {
        const DealWithholding& w = deal_.Withholdings[i];
        const QString name =
            w.Label.empty() ? tr("Withholding tax") : QString::fromStdString(w.Label);
        const QString rate = money_.Percent(w.Rate);
        if (w.Threshold && f_.Withholdings[i] == 0)
            return tr("%1: nil up to %2").arg(name, money_.Amount(*w.Threshold));
        if (deal_.NetOfTax)
            return w.Base == WithholdingBase::Fee
                       ? tr("%1: %2 of the fee grossed up").arg(name, rate)
                       : tr("%1: %2 of the fee and expenses grossed up").arg(name, rate);
        return w.Base == WithholdingBase::Fee
                   ? tr("%1: %2 of the fee").arg(name, rate)
                   : tr("%1: %2 of the fee and expenses").arg(name, rate);
    }

    QString DepositDue() const {
        const DealDeposit& deposit = *deal_.Deposit;
        if (!deposit.DueDate.empty())
            return IsoDateText(deposit.DueDate);
        if (!deposit.DaysBefore)
            return {};
        const int days = *deposit.DaysBefore;
        if (quote_.EngagementDate.isValid())
            return DateText(quote_.EngagementDate.addDays(-days));
        return days == 1 ? tr("1 day before the engagement")
                         : tr("%1 days before the engagement").arg(days);
    }

    // The deposit and the balance, each with its share of the withholding where the client
    // withholds any; the balance is due by the engagement.
    void PaymentSchedule(const QString& heading) {
        if (!f_.Deposit || !f_.Balance)
            return;
        const bool shares = !deal_.NetOfTax && f_.Withholding != 0;
        Heading(heading);
        html_ += QStringLiteral("<table width=\"100%\" cellspacing=\"0\"><tr>");
        QStringList heads{tr("Payment"), tr("Due"), tr("Amount")};
        if (shares)
            heads << tr("Withholding") << tr("Payable");
        for (int i = 0; i < heads.size(); ++i)
            html_ += QStringLiteral("<th align=\"%1\">%2</th>")
                         .arg(i < 2 ? QStringLiteral("left") : QStringLiteral("right"),
                              heads[i].toHtmlEscaped());
        html_ += QStringLiteral("</tr>");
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
        row(deposit.IsPercent ? tr("Deposit (%1)").arg(money_.Percent(deposit.Percent))
                              : tr("Deposit"),
            DepositDue(), *f_.Deposit, false);
        row(tr("Balance"), DateText(quote_.EngagementDate), *f_.Balance, false);
        row(tr("Total"), QString(),
            {f_.Deposit->Amount + f_.Balance->Amount,
             f_.Deposit->Withholding + f_.Balance->Withholding,
             f_.Deposit->Payable + f_.Balance->Payable},
            true);
        EndAmounts();
    }

    // The deal's figures in the agency's base currency, each converted on its own.
    void BaseAmounts() {
        const DealExchange& x = *deal_.Exchange;
        base_.emplace(localeName_, x.BaseCurrency, f_.Base->Digits);
        const QString code = QString::fromStdString(x.BaseCurrency);
        const QString rate =
            tr("%1 %2 to 1 %3")
                .arg(money_.Rate(x.Rate), code, QString::fromStdString(deal_.Currency));
        Amounts(tr("In %1").arg(code),
                x.Date.empty() ? tr("At %1; each amount is converted on its own.").arg(rate)
                               : tr("At %1, the rate of %2; each amount is converted on its own.")
                                     .arg(rate, IsoDateText(x.Date)));
    }
    void BaseLine(const QString& label, MinorAmount amount) {
        Row(label, base_->Amount(amount), false);
    }

    // Said over the fee, where a reader looks for its VAT.
    QString VatNote() const {
        return quote_.Inputs.ArtisteVatRegistered && quote_.Inputs.AgentVatRegistered
                   ? tr("VAT has been ignored as Agent and Artiste are both VAT registered.")
                   : QString();
    }

    QString Finished() { return html_ + QStringLiteral("</body></html>"); }

    const Quote& quote_;
    const Deal& deal_;
    const AgencyDetails& agency_;
    QDate issued_;
    const DealFigures& f_;
    DealRates rates_;
    DocumentAmounts d_;
    std::string localeName_;
    DocumentMoney money_;
    std::optional<DocumentMoney> base_;
    QString html_;
};

} // namespace

QString DealDocumentTitle(DealDocumentKind kind) {
    return kind == DealDocumentKind::ClientQuote
               ? QCoreApplication::translate("DealDocumentWriter", "Client Quote")
               : QCoreApplication::translate("DealDocumentWriter", "Artiste Statement");
}

QString DealDocumentHtml(DealDocumentKind kind, const Quote& quote, const AgencyDetails& agency,
                         QDate issued, QString* error) {
    // The quote's currency is its deal's, whatever a book that kept no deal left there.
    Quote own = quote;
    if (!own.CurrencyCode.isEmpty())
        own.Deal.Currency = own.CurrencyCode.toStdString();
    DealRates rates;
    DealFigures figures;
    std::string message = QuoteDealRates(own, rates);
    if (message.empty())
        message = WorkOutDeal(own.Deal, rates, own.Results, figures);
    if (!message.empty()) {
        if (error)
            *error = QString::fromStdString(message);
        return {};
    }
    DealDocumentWriter writer(own, agency, issued, figures, rates);
    return kind == DealDocumentKind::ClientQuote ? writer.ClientQuote() : writer.ArtisteStatement();
}

SheetOutcome PaintDealDocument(QPagedPaintDevice& device, DealDocumentKind kind, const Quote& quote,
                               const AgencyDetails& agency, QDate issued,
                               const SheetProgress& progress, QString* error) {
    const QString html = DealDocumentHtml(kind, quote, agency, issued, error);
    if (html.isEmpty())
        return SheetOutcome::Failed;
    QTextDocument document;
    document.setHtml(html);
    return PaintPagedDocument(device, document, progress, error);
}

SheetOutcome SaveDealDocumentPdf(const QString& path, const QPageSize& paper, DealDocumentKind kind,
                                 const Quote& quote, const AgencyDetails& agency, QDate issued,
                                 const SheetProgress& progress, QString* error) {
    const QString title =
        DealDocumentTitle(kind) +
        (quote.Reference.isEmpty() ? QString() : QLatin1Char(' ') + quote.Reference);
    return SavePagedPdf(
        path, paper, title,
        [&](QPagedPaintDevice& device) {
            return PaintDealDocument(device, kind, quote, agency, issued, progress, error);
        },
        error);
}
