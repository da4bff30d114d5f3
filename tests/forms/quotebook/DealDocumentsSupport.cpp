/*
 * Turns the laid-out text of a printed document into money amounts that tests can add up, and
 * builds the quotes those documents print. PdfText runs pdftotext on a file, PrintedLines cuts the
 * text into lines and reads their cells through MoneyCell, and ExpectTotalsAddUp sums the amounts
 * by their position in the line. Amounts stay whole counts of minor units from reading to sum, so
 * the check needs no tolerance. DocumentCases builds its quotes with DealQuote; two more helpers
 * fill a store with one quote and show the book window with it chosen.
 */
#include "DealDocumentsSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

#include "QuoteBookWindow.h"
#include "QuoteDeal.h"

namespace {

// One money text of a document as a count of minor units: every currency prints exactly its
// minor unit's digits, so the digits alone are the count, whatever the locale's separators.
std::optional<MinorAmount> MoneyCell(const QString& cell) {
    // The minus may stand before or after the symbol, and the symbol before or after the digits,
    // so "-£597.24" and "1.176,47 €" both match. By default \s matches ASCII spaces only, so the
    // no-break spaces are listed by their codes.
    static const QRegularExpression money(
        QStringLiteral(R"(^[-−]?\s*(?:[A-Z]{0,2}[£€￥¥$])?\s*[-−]?\d[\d.,\s\x{a0}\x{202f}]*)"
                       R"((?:[£€￥¥$])?$)"));
    // The pattern above accepts a number with no symbol at either end; this one demands a symbol,
    // so a bare "15" is not money.
    static const QRegularExpression symbol(QStringLiteral("[£€￥¥$]"));
    if (!money.match(cell).hasMatch() || !symbol.match(cell).hasMatch())
        return std::nullopt;
    // "£1,176.47" becomes 117647 and "¥500,000" becomes 500000.
    QString digits;
    for (const QChar c : cell)
        if (c.isDigit())
            digits += c;
    const MinorAmount value = digits.toLongLong();
    return cell.contains(QLatin1Char('-')) || cell.contains(QChar(0x2212)) ? -value : value;
}

#ifdef PDFTOTEXT
// A timeout or a failed start is recorded as a test failure, but the caller still gets whatever
// output there was and carries on.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}
#endif

} // namespace

std::vector<PrintedLine> PrintedLines(const QString& text) {
    // One space belongs to a cell and two or more part the columns, so "Nett fee" stays whole.
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    std::vector<PrintedLine> lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        PrintedLine printed{trimmed, {}};
        const QStringList cells = trimmed.split(gap);
        // Cells that aren't money are passed over, so an amount's index counts the money cells
        // before it, not the printed columns.
        for (qsizetype i = 1; i < cells.size(); ++i)
            if (const auto amount = MoneyCell(cells[i]))
                printed.amounts.push_back(*amount);
        lines.push_back(printed);
    }
    return lines;
}

// Checks that each table's last row is the sum of the rows above it, column by column (a table
// being the lines with money between two lines without). The amounts in the base currency,
// each converted on its own, are not a sum and come last. Returns the tables checked.
int ExpectTotalsAddUp(const std::vector<PrintedLine>& lines, const std::string& where) {
    static const QRegularExpression baseHeading(QStringLiteral("^(In|En) [A-Z]{3}$"));
    int tables = 0;
    std::vector<const PrintedLine*> table;
    // A lone line of money has nothing to add up and doesn't count as a table. ASSERT_EQ compiles
    // only where the function returns void, as this lambda does and the function around it
    // doesn't.
    const auto check = [&] {
        if (table.size() >= 2) {
            ++tables;
            const PrintedLine& total = *table.back();
            for (std::size_t column = 0; column < total.amounts.size(); ++column) {
                MinorAmount sum = 0;
                for (std::size_t row = 0; row + 1 < table.size(); ++row) {
                    // Amounts are matched by index alone, so a row with more or fewer of them than
                    // the total would be summed into the wrong columns.
                    ASSERT_EQ(table[row]->amounts.size(), total.amounts.size())
                        << table[row]->text.toStdString() << where;
                    sum += table[row]->amounts[column];
                }
                EXPECT_EQ(sum, total.amounts[column]) << total.text.toStdString() << where;
            }
        }
        table.clear();
    };
    for (const PrintedLine& line : lines) {
        // This ends the whole reading, not just one table; rows gathered before the heading are
        // still checked by the call after the loop.
        if (baseHeading.match(line.text).hasMatch())
            break;
        if (line.amounts.empty())
            check();
        else
            table.push_back(&line);
    }
    check();
    return tables;
}

// The document's text as laid out, and its paper as pdfinfo names it.
QString PdfText(const QString& pdf, QString* paper) {
#ifdef PDFTOTEXT
    // The paper text is all of pdfinfo's output, so callers search it for the name. The tool is
    // taken from pdftotext's own folder.
    if (paper)
        *paper = Run(QFileInfo(QStringLiteral(PDFTOTEXT)).dir().filePath(QStringLiteral("pdfinfo")),
                     {pdf});
    // The -layout option keeps columns apart with runs of spaces, which PrintedLines relies on;
    // the final "-" sends the text to standard output, where Run reads it.
    return Run(QStringLiteral(PDFTOTEXT), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
#else
    // Without the tool the text is empty and the paper is left untouched, so tests that read a PDF
    // have to skip first.
    Q_UNUSED(pdf);
    Q_UNUSED(paper);
    return {};
#endif
}

// A VAT rate other than zero also marks its party as registered. The deal is a copy whose currency
// is overwritten here, so callers needn't set it.
Quote DealQuote(const char* locale, const char* currency, const Engagement& e, Deal deal) {
    Quote quote;
    quote.Artiste = QStringLiteral("Zoë Quartet");
    quote.Client = QStringLiteral("Acme Events");
    quote.Venue = QStringLiteral("The Roundhouse");
    quote.Reference = QStringLiteral("Q-DEAL");
    quote.EngagementDate = QDate(2027, 3, 20);
    quote.Inputs.Fee = e.fee;
    quote.Inputs.CalculationType = e.type;
    quote.Inputs.CommissionRate = e.commission;
    quote.Inputs.ArtisteVatRegistered = e.artisteVat != 0;
    quote.Inputs.ArtisteVatRate = e.artisteVat;
    quote.Inputs.AgentVatRegistered = e.agentVat != 0;
    quote.Inputs.AgentVatRate = e.agentVat;
    // Worked out from the inputs, so every input has to be set before this.
    quote.Results = CalculateFees(quote.Inputs);
    quote.CurrencyCode = QString::fromLatin1(currency);
    quote.Locale = QString::fromLatin1(locale);
    deal.Currency = currency;
    quote.Deal = deal;
    return quote;
}

AgencyDetails Agency() {
    return {QStringLiteral("Northern Lights Agency"), QStringLiteral("1 High Street\nLeeds"),
            QStringLiteral("0113 496 0000"), QStringLiteral("bookings@example.com"),
            QStringLiteral("GB123456789")};
}

std::vector<DocumentCase> DocumentCases() {
    // Two of these are based on the fee and expenses and one on the fee alone, which decides
    // whether an expense can be marked as free of withholding.
    const DealWithholding feu{"UK FEU", 200000, std::nullopt, WithholdingBase::FeeAndExpenses};
    const DealWithholding german{"Germany §50a", 158250, 25000, WithholdingBase::Fee};
    const DealWithholding us{"US", 300000, std::nullopt, WithholdingBase::FeeAndExpenses};

    Deal uk;
    // Amounts are in minor units: 35000 is £350.00 here, while the yen deal's 20000 is ¥20,000.
    // Hotel is the one expense that the client quote should mark "(no withholding)".
    uk.Expenses = {{"Travel", 35000, true, true}, {"Hotel", 18050, false, false}};
    uk.Withholdings = {feu};
    uk.Deposit = DealDeposit{true, 300000, 0, "2027-01-15", std::nullopt};

    Deal netOfTax;
    netOfTax.Expenses = {{"Reisekosten", 24000, false, false}};
    netOfTax.Withholdings = {german};
    netOfTax.NetOfTax = true;
    netOfTax.Deposit = DealDeposit{false, 0, 50000, "", 30};
    netOfTax.Exchange = DealExchange{"GBP", 856300, "2026-12-01"};

    Deal yen;
    yen.Expenses = {{"Backline", 20000, true, true}};
    yen.Withholdings = {us};
    yen.Deposit = DealDeposit{true, 500000, 0, "", 14};
    yen.Exchange = DealExchange{"USD", 6700, ""};

    Deal credit;
    credit.Expenses = {{"Travel refunded", -5000, true, true}};
    credit.Withholdings = {feu};
    credit.Deposit = DealDeposit{true, 250000, 0, "", std::nullopt};

    // The withholding's 25000 is €250.00, the same as the fee of the case that uses this deal.
    Deal nil;
    nil.Withholdings = {german};

    return {
        // The report's nett fee is £4,098.96; the statement's adds up to £4,098.95.
        {"UK withholding, expenses and a deposit, a penny apart from the report",
         DealQuote("en_GB", "GBP", {4684.52L, ctNett, 12.5L, 20, 0}, uk)},
        {"Net of tax in euros, with a rate to pounds",
         DealQuote("de_DE", "EUR", {1000, ctGross, 15, 19, 19}, netOfTax)},
        {"Yen, with no minor unit", DealQuote("ja_JP", "JPY", {500000, ctNett, 15, 0, 10}, yen)},
        {"A credit note, a penny apart from the report",
         DealQuote("en_GB", "GBP", {-597.24L, ctNett, 12.5L, 0, 0}, credit)},
        {"A withholding nil at its threshold",
         DealQuote("de_DE", "EUR", {250, ctNett, 10, 0, 0}, nil)},
        {"No deal terms, both parties VAT registered",
         DealQuote("en_GB", "GBP", {1000, ctGross, 15, 20, 17.5L}, Deal{})},
    };
}

// A failed ASSERT only leaves this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
// to stop as well.
void FillOneQuoteBook(QuoteStore& store) {
    ASSERT_TRUE(store.SetAgency(Agency()).Ok());
    ASSERT_TRUE(
        store.SaveNew(DealQuote("en_GB", "GBP", {1000, ctGross, 15, 0, 17.5L}, Deal{})).Ok());
}

void ShowWithTheQuoteChosen(TQuoteBookWindow& book) {
    book.show();
    book.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&book));
    // Runs the event loop until the list holds exactly its one row; before that, index(0, 0) would
    // be invalid and nothing would be chosen.
    ASSERT_TRUE(QTest::qWaitFor([&book] { return book.Model()->rowCount() == 1; }));
    book.List()->setCurrentIndex(book.Model()->index(0, 0));
}
