// The command line and the window give the same figures: each engagement of a table (and of a
// seeded random draw) is typed into the real window and given to varnaby-calc, and the report,
// every exact amount and every refusal must agree.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Application.h"
#include "CalcCommand.h"
#include "Calculation.h"
#include "MainForm.h"
#include "PlainAmount.h"
#include "Report.h"
#include "RoundUpStep.h"
#include "ShownMainForm.h"
#include "TestSupport.h"
#include "ui_MainForm.h"

namespace {

// Puts one engagement through both front ends and compares the results as two Figures. FromWindow
// types it into the form's fields and reads back the memo or the message box, while
// FromCommandLine turns it into arguments for RunCalcCommand and reads its output. A refusal fills
// just the message, and a worked engagement fills the report and amounts, so a case that one side
// refuses and the other works out is a mismatch too. One window serves the whole loop and keeps
// what the last engagement left in it, so FromWindow has to bring the fields it relies on to a
// known state first.
struct Engagement {
    std::string type, fee, commission;
    // An absent rate leaves the VAT box unticked and the option out, which is not the same as "0":
    // that ticks the box and passes the option with a zero rate.
    std::optional<std::string> artisteVat, agentVat, step;
};

// Writes the engagement as the command's own arguments, so a failed case can be tried by hand: the
// third row of the table prints as "gross 1000 --commission 15 --agent-vat 17.5 --round-to 25".
std::ostream& operator<<(std::ostream& os, const Engagement& e) {
    os << e.type << " " << e.fee << " --commission " << e.commission;
    if (e.artisteVat)
        os << " --artiste-vat " << *e.artisteVat;
    if (e.agentVat)
        os << " --agent-vat " << *e.agentVat;
    if (e.step)
        os << " --round-to " << *e.step;
    return os;
}

// What either front end made of an engagement: the report's lines and the exact amounts, or
// the message it gave instead.
struct Figures {
    std::vector<std::string> report;
    std::vector<std::string> amounts;
    std::string message;
    friend bool operator==(const Figures&, const Figures&) = default;
};

void PrintTo(const Figures& f, std::ostream* os) {
    *os << testing::PrintToString(f.report) << " " << testing::PrintToString(f.amounts) << " "
        << testing::PrintToString(f.message);
}

// Empty parts between separators are kept, but nothing is added after a final separator:
// "a\n\nb\n" gives "a", "" and "b". Without that, the line end closing the command's output would
// count as one more report line than the memo has.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
         from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    if (from < text.size())
        parts.push_back(text.substr(from));
    return parts;
}

Figures FromCommandLine(const Engagement& e) {
    std::vector<std::string> args = {"varnaby-calc", e.type, e.fee, "--commission", e.commission};
    if (e.artisteVat)
        args.insert(args.end(), {"--artiste-vat", *e.artisteVat});
    if (e.agentVat)
        args.insert(args.end(), {"--agent-vat", *e.agentVat});
    if (e.step)
        args.insert(args.end(), {"--round-to", *e.step});
    // Runs the command afresh for each format. The argv pointers point into the strings of args,
    // so args must not change once they are taken; the format is added to argv alone.
    const auto run = [&](const char* format) {
        std::vector<const char*> argv;
        for (const std::string& arg : args)
            argv.push_back(arg.c_str());
        argv.insert(argv.end(), {"--format", format});
        StringSource none("");
        StringSink out, err;
        const int status =
            RunCalcCommand(static_cast<int>(argv.size()), argv.data(), {none, out, err});
        return std::tuple(status, out.text, err.text);
    };
    Figures figures;
    const auto [status, text, message] = run("text");
    if (status != 0) {
        EXPECT_EQ(status, 1);
        // The window's message has no line end, so the command's is cut off before the two are
        // compared. If the message were empty, the size would wrap round and substr would still
        // give an empty text.
        figures.message = message.substr(0, message.size() - 1); // its line end
        return figures;
    }
    figures.report = Split(text, "\n");
    const auto csv = std::get<1>(run("csv"));
    // The amounts are on the second CSV line, after the first is passed over. at() throws if there
    // is no second line, which fails the test instead of reading past the end.
    figures.amounts = Split(Split(csv, "\r\n").at(1), ",");
    return figures;
}

class SameFiguresTest : public ShownMainForm {
protected:
    // This overload hides the base class's TypeInto, so the call inside has to name ShownMainForm.
    void TypeInto(QWidget* field, const std::string& text) {
        ShownMainForm::TypeInto(field, QString::fromStdString(text));
    }

    // A click toggles the box, so it is made just when the state differs. The assertion then
    // catches a click that did not land, though it returns from this helper alone and not from
    // FromWindow.
    void SetChecked(QCheckBox* box, bool checked) {
        if (box->isChecked() != checked)
            QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->isChecked(), checked);
    }

    // Types the engagement in as a user would, and calculates.
    Figures FromWindow(const Engagement& e) {
        Figures figures;
        const bool gross = e.type == "gross";
        QTest::mouseClick(ui().CalculationTypeRadioGroup->Button(gross ? 0 : 1), Qt::LeftButton);
        TypeInto(ui().FeeNumberEdit, e.fee);
        TypeInto(ui().CommissionRateNumberEdit, e.commission);
        SetChecked(ui().ArtisteVatCheckBox, e.artisteVat.has_value());
        if (e.artisteVat)
            TypeInto(ui().ArtisteVatRateNumberEdit, *e.artisteVat);
        SetChecked(ui().AgentVatCheckBox, e.agentVat.has_value());
        if (e.agentVat)
            TypeInto(ui().AgentVatRateNumberEdit, *e.agentVat);
        // For a nett engagement the round-up box is left alone and may still be ticked from an
        // earlier gross one, which is why inputs.RoundUp below also asks for gross.
        if (gross) {
            SetChecked(ui().RoundUpCheckBox, e.step.has_value());
            if (e.step)
                TypeInto(ui().RoundUpSearchCombo, *e.step);
        }
        // Cleared before the click, so that a calculation that does not happen can't leave the
        // last engagement's report to be read as this one's.
        ui().Memo1->clear();
        MessageBoxRecorder boxes;
        QTest::mouseClick(ui().CalculateBitBtn, Qt::LeftButton);
        if (!boxes.calls.empty()) {
            EXPECT_EQ(boxes.calls.size(), 1u);
            figures.message = boxes.calls[0].text.toStdString();
            return figures;
        }
        for (const QString& line : ui().Memo1->toPlainText().split(u'\n'))
            figures.report.push_back(line.toStdString());

        // The exact amounts of what the window's fields now hold, which its report shows.
        CalculationInputs inputs;
        inputs.Fee = ui().FeeNumberEdit->Value();
        inputs.CalculationType = ui().CalculationTypeRadioGroup->ItemIndex();
        inputs.CommissionRate = ui().CommissionRateNumberEdit->Value();
        inputs.ArtisteVatRegistered = ui().ArtisteVatCheckBox->isChecked();
        // The rate is read just when the box is ticked, because the field may still hold the rate
        // typed for an earlier engagement.
        if (inputs.ArtisteVatRegistered)
            inputs.ArtisteVatRate = ui().ArtisteVatRateNumberEdit->Value();
        inputs.AgentVatRegistered = ui().AgentVatCheckBox->isChecked();
        if (inputs.AgentVatRegistered)
            inputs.AgentVatRate = ui().AgentVatRateNumberEdit->Value();
        inputs.RoundUp = gross && ui().RoundUpCheckBox->isChecked();
        if (inputs.RoundUp)
            inputs.RoundUpStep = RoundUpStepOf(ui().RoundUpSearchCombo->Text().toStdString());
        const CalculationResults results = CalculateFees(inputs);
        for (const auto& labelled : LabelledAmounts(results))
            figures.amounts.push_back(PlainAmountText(labelled.second));
        // Ties the rebuilt inputs to the window: if they differed from what the window calculated
        // with in a way the report shows, its lines would differ here, and the amounts above would
        // not be the window's.
        EXPECT_EQ(figures.report, GetReportLines(inputs, results));
        return figures;
    }
};

// No expected figures are kept here: a row asks just that both front ends agree, whether they work
// it out or refuse it.
const Engagement kEngagements[] = {
    {"gross", "1000", "15", std::nullopt, "17.5", std::nullopt},
    {"nett", "1213.96", "15", "20", "20", std::nullopt},
    {"gross", "1000", "15", std::nullopt, "17.5", "25"},
    {"gross", "823.75", "15", std::nullopt, "17.5", "5"},
    {"gross", "1833", "15", std::nullopt, "17.6", std::nullopt},
    {"gross", "-1000", "15", std::nullopt, "17.5", "100"},
    {"nett", "-2500.5", "12.5", "17.5", std::nullopt, std::nullopt},
    {"nett", "0.0001", "0", std::nullopt, std::nullopt, std::nullopt},
    {"gross", "1213.96049999", "33.3333", "20", std::nullopt, "75"},
    {"gross", "99999999.99", "15", std::nullopt, "17.5", "50"},
    {"gross", "0.265", "0", std::nullopt, std::nullopt, std::nullopt},
    {"nett", "1000", "100", std::nullopt, "20", std::nullopt},
    {"nett", ".5", "7.", std::nullopt, "0", std::nullopt},
    // The window's refusals.
    {"gross", "0", "15", std::nullopt, "17.5", std::nullopt},
    {"gross", "1000", "100.5", std::nullopt, "17.5", std::nullopt},
    {"nett", "1000", "15", "101", std::nullopt, std::nullopt},
    {"gross", "1000", "15", std::nullopt, "-1", std::nullopt},
    {"gross", "1000", "100", std::nullopt, std::nullopt, std::nullopt},
    {"gross", "1000", "90", std::nullopt, "20", std::nullopt},
    {"gross", "100000000000000000", "15", std::nullopt, "17.5", std::nullopt},
};

// A decimal text with up to `places` decimals, below `whole`.
std::string Decimal(std::mt19937_64& random, std::uint64_t whole, int places) {
    // The whole part runs from 0 to whole - 1, so decimals can't carry the number up to the limit:
    // with 45 and 3 places the largest text is "44.999". Trailing zeros are kept, as in "3.10".
    std::string text = std::to_string(random() % whole);
    const int decimals = static_cast<int>(random() % (places + 1));
    if (decimals > 0) {
        text += '.';
        for (int i = 0; i < decimals; ++i)
            text += static_cast<char>('0' + random() % 10);
    }
    return text;
}

TEST_F(SameFiguresTest, CommandLineGivesTheWindowsReportAmountsAndMessages) {
    std::vector<Engagement> engagements(std::begin(kEngagements), std::end(kEngagements));
    // The fixed seed draws the same engagements on each run. The calls below share one sequence,
    // so adding or removing one changes the engagements drawn after it.
    std::mt19937_64 random(26);
    const char* const steps[] = {"5", "10", "25", "50", "75", "100"};
    for (int i = 0; i < 60; ++i) {
        Engagement e;
        e.type = random() % 2 ? "gross" : "nett";
        if (random() % 8 == 0)
            e.fee = "-";
        e.fee += Decimal(random, 1'000'000, 4);
        e.commission = Decimal(random, 45, 3);
        if (random() % 2)
            e.artisteVat = Decimal(random, 30, 2);
        if (random() % 3)
            e.agentVat = Decimal(random, 30, 2);
        // FromWindow sets a step for gross engagements alone, so a step on a nett one would reach
        // the command line and not the window.
        if (e.type == "gross" && random() % 2)
            e.step = steps[random() % std::size(steps)];
        engagements.push_back(e);
    }
    for (const Engagement& e : engagements) {
        const Figures window = FromWindow(e);
        EXPECT_EQ(FromCommandLine(e), window) << e;
        // Two empty lists of amounts would compare equal, so the count makes sure that a worked
        // engagement really had its seven amounts compared.
        if (window.message.empty()) {
            EXPECT_EQ(window.amounts.size(), 7u) << e;
        }
    }
}

} // namespace
