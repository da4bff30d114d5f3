// The command line and the window give the same deal: a seeded draw of deals (expenses,
// withholdings typed and from presets, net of tax, deposits, currencies and rates) is typed into
// the real Deal Details dialog by keys and given to varnaby-calc, and the reports with the deal's
// lines, or the refusals' messages, must agree; saved to a real SQLite book and reopened, a deal
// gives its lines again.
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "CalcCommand.h"
#include "DealTyping.h"
#include "SaveQuoteDialog.h"
#include "ShownMainForm.h"
#include "SqliteQuoteStore.h"
#include "ui_MainForm.h"

namespace {

struct Engagement {
    bool gross = true;
    std::string fee, commission;
    std::optional<std::string> artisteVat, agentVat;
    DealInput deal;
};

std::ostream& operator<<(std::ostream& os, const Engagement& e) {
    os << (e.gross ? "gross " : "nett ") << e.fee << " --commission " << e.commission;
    if (e.artisteVat)
        os << " --artiste-vat " << *e.artisteVat;
    if (e.agentVat)
        os << " --agent-vat " << *e.agentVat;
    return os << e.deal;
}

// The report's lines, or the message given instead.
struct Figures {
    std::vector<std::string> report;
    std::string message;
    friend bool operator==(const Figures&, const Figures&) = default;
};

void PrintTo(const Figures& f, std::ostream* os) {
    *os << testing::PrintToString(f.report) << " " << testing::PrintToString(f.message);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    return lines;
}

Figures FromCommandLine(const Engagement& e) {
    std::vector<std::string> args = {"varnaby-calc", e.gross ? "gross" : "nett", e.fee,
                                     "--commission", e.commission};
    if (e.artisteVat)
        args.insert(args.end(), {"--artiste-vat", *e.artisteVat});
    if (e.agentVat)
        args.insert(args.end(), {"--agent-vat", *e.agentVat});
    for (const std::string& arg : DealArguments(e.deal))
        args.push_back(arg);
    std::vector<const char*> argv;
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    StringSource none("");
    StringSink out, err;
    const int status = RunCalcCommand(static_cast<int>(argv.size()), argv.data(), {none, out, err});
    Figures figures;
    if (status != 0) {
        EXPECT_EQ(status, 1) << err.text;
        figures.message = err.text.substr(0, err.text.size() - 1);
        return figures;
    }
    figures.report = Lines(out.text);
    return figures;
}

// A decimal text below `whole` with up to `places` decimals (or one more, now and then, which
// both front ends refuse).
std::string Decimal(std::mt19937_64& random, std::uint64_t whole, int places) {
    std::string text = std::to_string(1 + random() % whole);
    const int most = random() % 12 == 0 ? places + 1 : places;
    const int decimals = static_cast<int>(random() % (most + 1));
    if (decimals > 0) {
        text += '.';
        for (int i = 0; i < decimals; ++i)
            text += static_cast<char>('0' + random() % 10);
    }
    return text;
}

DealInput DrawDeal(std::mt19937_64& random) {
    DealInput d;
    const std::pair<const char*, int> currencies[] = {
        {"", 2}, {"EUR", 2}, {"JPY", 0}, {"BHD", 3}, {"USD", 2}};
    const auto& [code, digits] = currencies[random() % std::size(currencies)];
    d.currency = code;
    const char* const presets[] = {"uk-feu", "us-1441", "de-50a"};
    if (random() % 2) {
        const std::string preset = presets[random() % std::size(presets)];
        // The German threshold is in euros; in another currency the agent types it.
        if (preset != "de-50a" || d.currency == "EUR")
            d.presets.push_back(preset);
    }
    const char* const labels[] = {"Travel", "Hotel", "Backline", "Catering"};
    for (int i = static_cast<int>(random() % 4); i > 0; --i)
        d.expenses.push_back({labels[random() % std::size(labels)], Decimal(random, 3000, digits),
                              random() % 3 == 0, random() % 4 == 0});
    for (int i = static_cast<int>(random() % 3); i > 0; --i) {
        DealInput::Withholding w{"WHT" + std::to_string(i), Decimal(random, 40, 4), std::nullopt,
                                 random() % 2 == 0};
        if (random() % 3 == 0)
            w.threshold = Decimal(random, 2000, digits);
        d.withholdings.push_back(w);
    }
    d.netOfTax = (!d.presets.empty() || !d.withholdings.empty()) && random() % 3 == 0;
    if (random() % 3 == 0)
        d.deposit = random() % 2 ? std::to_string(1 + random() % 100) + "%"
                                 : Decimal(random, 30000, digits);
    if (random() % 4 == 0) {
        d.rate = "0." + std::to_string(100000 + random() % 900000);
        const char* const bases[] = {"GBP", "EUR", "JPY"};
        d.baseCurrency = bases[random() % std::size(bases)];
    }
    if (d.presets.empty() && d.expenses.empty() && d.withholdings.empty() && !d.deposit && !d.rate)
        d.deposit = "25%";
    return d;
}

class SameDealFiguresTest : public ShownMainForm {
protected:
    void SetUp() override {
        ShownMainForm::SetUp();
        ASSERT_TRUE(bookDir.isValid());
        form->SetQuoteBook(std::make_unique<SqliteQuoteStore>(BookPath()));
    }

    QString BookPath() const { return bookDir.filePath(QStringLiteral("quotes.sqlite")); }

    // Saves the shown calculation as a new quote for `artiste` (typed in the window's field,
    // which the save dialog starts from), reads it back from the book by a store of the test's
    // own, and reopens it in the window: the report it gives then.
    Figures SavedAndReopened(const std::string& artiste) {
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        TypeOver(form->ArtisteEdit(), artiste);
        MessageBoxRecorder boxes;
        boxes.reply = classic::mrNo; // a new quote, not over the last one saved
        bool saved = false;
        WhenModalOpens<TSaveQuoteDialog>([&](TSaveQuoteDialog& dialog) {
            EXPECT_EQ(dialog.Artiste()->text().toStdString(), artiste);
            QTest::keyClick(dialog.Artiste(), Qt::Key_Return);
            saved = true;
        });
        form->SaveQuoteAction()->trigger();
        EXPECT_TRUE(saved);
        SqliteQuoteStore reader(BookPath());
        const auto all = reader.List({}, 0, 1000);
        EXPECT_TRUE(all.Ok()) << all.Status.Message.toStdString();
        for (const Quote& quote : all.Value) {
            if (quote.Artiste.toStdString() != artiste)
                continue;
            ui().Memo1->clear();
            form->ReopenQuote(quote);
            Figures figures;
            for (const QString& line : ui().Memo1->toPlainText().split(u'\n'))
                figures.report.push_back(line.toStdString());
            return figures;
        }
        ADD_FAILURE() << "no quote saved for " << artiste;
        return {};
    }

    QTemporaryDir bookDir;

    void SetChecked(QCheckBox* box, bool checked) {
        if (box->isChecked() != checked)
            QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->isChecked(), checked);
    }

    // Types the engagement and its deal in as a user would, and calculates.
    Figures FromWindow(const Engagement& e) {
        // Back from the last dialog, the window takes the keyboard again.
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::mouseClick(ui().CalculationTypeRadioGroup->Button(e.gross ? 0 : 1), Qt::LeftButton);
        TypeInto(ui().FeeNumberEdit, QString::fromStdString(e.fee));
        TypeInto(ui().CommissionRateNumberEdit, QString::fromStdString(e.commission));
        SetChecked(ui().ArtisteVatCheckBox, e.artisteVat.has_value());
        if (e.artisteVat)
            TypeInto(ui().ArtisteVatRateNumberEdit, QString::fromStdString(*e.artisteVat));
        SetChecked(ui().AgentVatCheckBox, e.agentVat.has_value());
        if (e.agentVat)
            TypeInto(ui().AgentVatRateNumberEdit, QString::fromStdString(*e.agentVat));
        SetChecked(ui().RoundUpCheckBox, false);
        ui().Memo1->clear();

        Figures figures;
        MessageBoxRecorder boxes;
        WhenModalOpens<TDealDialog>([&](TDealDialog& dialog) {
            // A new deal each time: every row of the last one goes first.
            for (QTableWidget* table : {dialog.Expenses(), dialog.Withholdings()})
                table->setRowCount(0);
            DealInput deal = e.deal;
            if (deal.currency.empty())
                deal.currency = DefaultCurrency();
            TypeDeal(dialog, deal);
            QTest::mouseClick(DialogButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
            if (dialog.isVisible())
                QTest::mouseClick(DialogButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        QTest::mouseClick(form->DealDetailsButton(), Qt::LeftButton);
        if (boxes.calls.empty())
            QTest::mouseClick(ui().CalculateBitBtn, Qt::LeftButton);
        if (!boxes.calls.empty()) {
            EXPECT_EQ(boxes.calls.size(), 1u) << e;
            figures.message = boxes.calls[0].text.toStdString();
            return figures;
        }
        for (const QString& line : ui().Memo1->toPlainText().split(u'\n'))
            figures.report.push_back(line.toStdString());
        return figures;
    }
};

TEST_F(SameDealFiguresTest, CommandLineGivesTheWindowsDealLinesAndRefusals) {
    std::mt19937_64 random(37);
    int refused = 0, worked = 0;
    for (int i = 0; i < 32; ++i) {
        Engagement e;
        e.gross = random() % 2;
        e.fee = (random() % 10 == 0 ? "-" : "") + Decimal(random, 20000, 2);
        e.commission = std::to_string(5 + random() % 25);
        if (random() % 3 == 0)
            e.artisteVat = "20";
        if (random() % 2)
            e.agentVat = "17.5";
        e.deal = DrawDeal(random);
        const Figures window = FromWindow(e);
        EXPECT_EQ(FromCommandLine(e), window) << e;
        (window.message.empty() ? worked : refused)++;
        // Kept in the book and reopened, the deal gives the same lines again.
        if (window.message.empty() && worked % 3 == 1) {
            EXPECT_EQ(SavedAndReopened("Artiste " + std::to_string(i)), window) << e;
        }
        if (HasFailure())
            break;
    }
    // The draw reaches both the deals worked out and those refused.
    EXPECT_GE(worked, 12);
    EXPECT_GE(refused, 2);
}

} // namespace
