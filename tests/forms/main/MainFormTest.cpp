/*
 * Drives the main window with keys, clicks and direct setters, and checks what comes of it in the
 * controls, the report, the clipboard, the settings file and the help requests. Most tests start
 * from a window already shown in its first-run state; those about stored settings write the file
 * first and then start the window themselves. Message boxes are caught by recorders, so a refusal
 * is read back as a recorded call and never waits for a user. Parameter tables cover the limits of
 * rates and of stored choices. The tests of the first show build the window by hand, as they must
 * watch the splash while show() is still running.
 */
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Application.h"
#include "Exception.h"
#include "HelpRouter.h"
#include "IniFile.h"
#include "MainForm.h"
#include "Settings.h"
#include "ShownMainForm.h"
#include "SplashScreen.h"
#include "StartupSplash.h"
#include "TestSupport.h"
#include "WinHelp.h"
#include "ui_MainForm.h"
#ifdef FAKE_HHCTRL
#include "DynLib.h"
#include "FakeHtmlHelp.h"
#endif

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The report of a Gross calculation of 1000 with the first run's rates, as the memo holds it.
const QStringList kReport1000{
    "Gross Fee: £1,213.96", "Gross Fee VAT: £0.00",   "Total Fee: £1,213.96",
    "Commission: £182.09",  "Commission VAT: £31.87", "Total Commission: £213.96",
    "Nett Fee: £1,000.00",
};

// Keeps handling events until the condition holds and returns false if the time runs out, so
// callers must check the result.
bool WaitFor(const std::function<bool()>& condition, int ms = 2000) {
    return QTest::qWaitFor(condition, ms);
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own and the
// fixtures below a base.
class MainFormTest : public ShownMainForm {};

// Tests that lay out the settings file before the window is first shown.
class MainFormSettingsTest : public MainFormTest {
protected:
    // Left empty so that no window exists until the test calls Start(). Settings are read at the
    // first show, so a file written after it would be missed.
    void SetUp() override {}
};

// Pins the defaults that many later tests rely on: commission 15, both VAT rates 17.5, the agent
// registered and the artiste not.
TEST_F(MainFormTest, StartsWithTheFirstRunState) {
    EXPECT_EQ(form->windowTitle(), "Varnaby");
    EXPECT_EQ(ui().CalculationTypeRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(ui().FeeLabel->text(), "Nett Fee:");
    EXPECT_TRUE(ui().AgentVatCheckBox->isChecked());
    // A rate and its percent sign are enabled together, exactly when the party's box is ticked.
    EXPECT_TRUE(ui().AgentVatRateNumberEdit->isEnabled());
    EXPECT_TRUE(ui().AgentVatPercentageLabel->isEnabled());
    EXPECT_FALSE(ui().ArtisteVatCheckBox->isChecked());
    EXPECT_FALSE(ui().ArtisteVatRateNumberEdit->isEnabled());
    EXPECT_FALSE(ui().ArtisteVATPercentageLabel->isEnabled());
    EXPECT_TRUE(ui().RoundUpCheckBox->isEnabled());
    EXPECT_FALSE(ui().RoundUpCheckBox->isChecked());
    // The step list needs the rounding box ticked as well as enabled, and it starts unticked.
    EXPECT_FALSE(ui().RoundUpSearchCombo->isEnabled());
    EXPECT_EQ(ui().RoundUpSearchCombo->ItemIndex(), 0);
    EXPECT_EQ(ui().RoundUpSearchCombo->Text(), "5");
    EXPECT_FALSE(ui().CopyBitBtn->isEnabled());
    EXPECT_TRUE(ui().Label1->isEnabled());

    EXPECT_EQ(ui().FeeNumberEdit->EntryRequired(), currencyvalue);
    EXPECT_EQ(ui().FeeNumberEdit->Value(), 0);
    EXPECT_EQ(ui().CommissionRateNumberEdit->Value(), 15);
    // 17.5 has an exact binary form, so comparing with equality is sound here.
    EXPECT_EQ(ui().ArtisteVatRateNumberEdit->Value(), 17.5L);
    EXPECT_EQ(ui().AgentVatRateNumberEdit->Value(), 17.5L);
    EXPECT_EQ(ui().CurrencySymbolLabel->text(), "£");
    EXPECT_TRUE(ui().FeeNumberEdit->hasFocus());
    EXPECT_TRUE(ui().Memo1->toPlainText().isEmpty());
}

TEST_F(MainFormTest, ControlsKeepTheirPlacesAndTheirTextsFit) {
    struct Place {
        QWidget* control;
        QRect rect;
    };
    const std::vector<Place> places{
        {ui().CalculationTypeRadioGroup, {20, 8, 173, 49}},
        {ui().FeeNumberEdit, {276, 24, 121, 25}},
        {ui().RoundUpCheckBox, {24, 66, 153, 17}},
        {ui().RoundUpSearchCombo, {192, 64, 65, 21}},
        {ui().CommissionRateNumberEdit, {192, 92, 65, 25}},
        {ui().ArtisteVatCheckBox, {24, 128, 161, 17}},
        {ui().ArtisteVatRateNumberEdit, {192, 124, 65, 25}},
        {ui().AgentVatCheckBox, {24, 160, 161, 17}},
        {ui().AgentVatRateNumberEdit, {192, 156, 65, 25}},
        {ui().Memo1, {16, 192, 289, 153}},
        {ui().CalculateBitBtn, {320, 192, 75, 25}},
        {ui().CopyBitBtn, {320, 224, 75, 25}},
        {ui().AboutBitBtn, {320, 256, 75, 25}},
        {ui().HelpBitBtn, {320, 288, 75, 25}},
        {ui().CloseBitBtn, {320, 320, 75, 25}},
    };
    // The window is enlarged first, so a layout that stretches or moves controls with the window
    // would show up in the places below.
    form->resize(form->width() + 200, form->height() + 150);
    for (const Place& place : places)
        EXPECT_EQ(place.control->geometry(), place.rect)
            << place.control->objectName().toStdString();
    // The least size that holds every listed control: the fee edit ends at 276 + 121 = 397 across,
    // and the memo and Close end at 345 down.
    EXPECT_GE(ui().centralwidget->width(), 397);
    EXPECT_GE(ui().centralwidget->height(), 345);

    // Labels size themselves to their text; the fee label keeps its right edge by the edit.
    EXPECT_EQ(ui().FeeLabel->geometry().right(), 271);
    for (QLabel* label : form->findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
    for (QCheckBox* box : {ui().RoundUpCheckBox, ui().ArtisteVatCheckBox, ui().AgentVatCheckBox})
        EXPECT_GE(box->width(), box->sizeHint().width()) << box->objectName().toStdString();
    for (QRadioButton* button : ui().CalculationTypeRadioGroup->findChildren<QRadioButton*>())
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
}

TEST_F(MainFormTest, ChoosingNettRelabelsTheFeeAndDisablesRounding) {
    QTest::mouseClick(ui().RoundUpCheckBox, Qt::LeftButton);
    ASSERT_TRUE(ui().RoundUpSearchCombo->isEnabled());
    // Moves the focus away from the fee edit, so that finding it there after the click shows that
    // the click put it there.
    ui().Memo1->setFocus();

    QRadioButton* nett = ui().CalculationTypeRadioGroup->Button(1);
    QTest::mouseClick(nett, Qt::LeftButton);
    EXPECT_EQ(ui().CalculationTypeRadioGroup->ItemIndex(), 1);
    EXPECT_EQ(ui().FeeLabel->text(), "Gross Fee:");
    // The new text is longer than the old one; the label must grow to the left and not run into
    // the edit.
    EXPECT_EQ(ui().FeeLabel->geometry().right(), 271);
    EXPECT_FALSE(ui().RoundUpCheckBox->isEnabled());
    // The tick survives while the box is disabled. That is why the step list comes back enabled
    // further down without another click.
    EXPECT_TRUE(ui().RoundUpCheckBox->isChecked());
    EXPECT_FALSE(ui().RoundUpSearchCombo->isEnabled());
    EXPECT_TRUE(ui().FeeNumberEdit->hasFocus());

    QTest::mouseClick(ui().CalculationTypeRadioGroup->Button(0), Qt::LeftButton);
    EXPECT_EQ(ui().FeeLabel->text(), "Nett Fee:");
    EXPECT_TRUE(ui().RoundUpCheckBox->isEnabled());
    EXPECT_TRUE(ui().RoundUpSearchCombo->isEnabled());
    EXPECT_TRUE(ui().FeeNumberEdit->hasFocus());
}

TEST_F(MainFormTest, VatBoxesEnableTheirRatesAndKeepThem) {
    struct Box {
        QCheckBox* box;
        TNumberEdit* rate;
        QLabel* percent;
    };
    for (const Box& vat :
         {Box{ui().ArtisteVatCheckBox, ui().ArtisteVatRateNumberEdit,
              ui().ArtisteVATPercentageLabel},
          Box{ui().AgentVatCheckBox, ui().AgentVatRateNumberEdit, ui().AgentVatPercentageLabel}}) {
        SCOPED_TRACE(vat.box->objectName().toStdString());
        // The two boxes start in opposite states, artiste off and agent on, so the expected states
        // are worked out from the starting one.
        const bool before = vat.box->isChecked();
        // The first click flips the box and the second restores it, so both enabling and disabling
        // are seen for each party.
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(vat.box, Qt::LeftButton);
            const bool checked = vat.box->isChecked();
            EXPECT_EQ(checked, click == 0 ? !before : before);
            EXPECT_EQ(vat.rate->isEnabled(), checked);
            EXPECT_EQ(vat.percent->isEnabled(), checked);
            // The rate stays 17.5 while its edit is disabled, so unticking and ticking again loses
            // nothing.
            EXPECT_EQ(vat.rate->Value(), 17.5L);
        }
    }
}

TEST_F(MainFormTest, EnterInTheFeeEditCalculatesWhatWasTyped) {
    TypeInto(ui().FeeNumberEdit, "1000");
    QTest::keyClick(ui().FeeNumberEdit, Qt::Key_Return);

    EXPECT_EQ(ui().FeeNumberEdit->Value(), 1000);
    EXPECT_EQ(MemoLines(), kReport1000);
    // After a calculation the report has the focus, with its caret at the start and nothing
    // selected, ready to be read from the top.
    EXPECT_TRUE(ui().Memo1->hasFocus());
    EXPECT_EQ(ui().Memo1->textCursor().position(), 0);
    EXPECT_FALSE(ui().Memo1->textCursor().hasSelection());
    EXPECT_TRUE(ui().CopyBitBtn->isEnabled());
}

// Enter presses Calculate from every control but the other buttons, which Enter presses
// itself, and the memo, which takes it as a line break.
TEST_F(MainFormTest, EnterPressesCalculateUnlessOnAnotherButtonOrInTheMemo) {
    QTest::mouseClick(ui().RoundUpCheckBox, Qt::LeftButton); // enables the combo
    Calculate("1000");
    // Rounding to the nearest 5 turns 1213.96 into 1215, so this also shows that the rounding is
    // in effect for the reports compared below.
    ASSERT_EQ(MemoLines().value(0), "Gross Fee: £1,215.00");
    const QStringList report = MemoLines();
    // The artiste's VAT rate is not in the list: its party is not registered here, so the edit is
    // disabled and can't take the focus.
    const std::vector<QWidget*> calculating{
        ui().FeeNumberEdit,          ui().CommissionRateNumberEdit,
        ui().AgentVatRateNumberEdit, ui().AgentVatCheckBox,
        ui().RoundUpSearchCombo,     ui().CalculationTypeRadioGroup->Button(0),
        ui().CalculateBitBtn};
    for (QWidget* control : calculating) {
        SCOPED_TRACE(control->objectName().toStdString());
        // A marker text in place of the report. If Enter did not calculate, the marker would
        // remain and the comparison would fail.
        ui().Memo1->setPlainText("stale");
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        QTest::keyClick(control, Qt::Key_Return);
        EXPECT_EQ(MemoLines(), report);
    }

    ui().Memo1->setPlainText("stale");
    ui().CopyBitBtn->setFocus();
    QTest::keyClick(ui().CopyBitBtn, Qt::Key_Return);
    // The marker is still there, so Enter on Copy did not also calculate, and the clipboard check
    // shows that Copy itself was pressed.
    EXPECT_EQ(ui().Memo1->toPlainText(), "stale");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "stale");

    ui().Memo1->setFocus();
    // Puts the caret after the text, so the line break lands at the end.
    QTest::keyClick(ui().Memo1, Qt::Key_End);
    QTest::keyClick(ui().Memo1, Qt::Key_Return);
    EXPECT_EQ(ui().Memo1->toPlainText(), "stale\n");
}

TEST_F(MainFormTest, ZeroFeeIsRefusedAndNothingElseChanges) {
    // Puts a good report in place first, so the test can tell that a refusal neither clears nor
    // replaces it.
    Calculate("1000");
    ASSERT_EQ(MemoLines(), kReport1000);
    MessageBoxRecorder boxes;
    Calculate("0");
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "You must enter a Fee to calculate.");
    EXPECT_EQ(boxes.calls[0].type, classic::TMsgDlgType::mtError);
    EXPECT_EQ(boxes.calls[0].buttons, classic::mbOK);
    EXPECT_EQ(boxes.calls[0].helpContext, 0);
    // The refusal is an ordinary message from the window, not an exception reported as an error.
    EXPECT_FALSE(boxes.calls[0].errorReport);
    EXPECT_EQ(MemoLines(), kReport1000);
    EXPECT_TRUE(ui().CopyBitBtn->isEnabled());
    EXPECT_TRUE(ui().CalculateBitBtn->hasFocus());
}

// A rate outside 0-100 % is refused like a zero fee, naming the field; a VAT rate counts only
// while its party is registered, and 0 and 100 themselves are rates.
struct RateCase {
    // Also becomes the test's name through the function at the end of the table, so it must be
    // unique and made of letters, digits and underscores.
    const char* name;
    // A pointer to a member, because the table is built before any window exists. The test applies
    // it to the window it has at that time.
    TNumberEdit* Ui_TMainForm::*field;
    // Whether the party's VAT box is to be ticked. The commission has no such box, and its rows'
    // value is not used.
    bool registered;
    const char* typed;
    const char* message; // nullptr: calculates
};

// Lets GoogleTest show the case by its name where it would otherwise print the struct's raw bytes.
void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the window fixture to the parameter interface, so each row of the table gets a freshly
// shown window.
class RateCheckTest : public MainFormTest, public testing::WithParamInterface<RateCase> {};

TEST_P(RateCheckTest, RatesOutsideZeroToHundredAreRefused) {
    const RateCase& c = GetParam();
    Calculate("1000");
    // A marker that a refused calculation must leave alone. An accepted one replaces it with a
    // report.
    ui().Memo1->setPlainText("last report");
    const bool artiste = c.field == &Ui_TMainForm::ArtisteVatRateNumberEdit;
    const bool agent = c.field == &Ui_TMainForm::AgentVatRateNumberEdit;
    if (artiste || agent) {
        QCheckBox* box = artiste ? ui().ArtisteVatCheckBox : ui().AgentVatCheckBox;
        // The agent starts registered and the artiste does not, so the box is clicked just when
        // its state differs from the one wanted.
        if (box->isChecked() != c.registered)
            QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->isChecked(), c.registered);
    }
    // Member access binds tighter than the pointer-to-member operator, so this reads c.field first
    // and then picks that edit from the window.
    TNumberEdit* field = ui().*c.field;
    // A rate typed while its party isn't registered goes in by code: the field is disabled.
    if (field->isEnabled())
        TypeInto(field, c.typed);
    else
        field->SetValue(QString(c.typed).toDouble());
    MessageBoxRecorder boxes;
    QTest::mouseClick(ui().CalculateBitBtn, Qt::LeftButton);
    if (!c.message) {
        // An accepted rate must give no message at all, and a report ending in the nett line must
        // have replaced the marker.
        EXPECT_TRUE(boxes.calls.empty());
        EXPECT_TRUE(MemoLines().last().startsWith("Nett Fee: "))
            << MemoLines().join("|").toStdString();
        return;
    }
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, c.message);
    EXPECT_EQ(boxes.calls[0].type, classic::TMsgDlgType::mtError);
    // The rate checks are the window's own messages; the calculation's failure is an error.
    EXPECT_EQ(boxes.calls[0].errorReport,
              std::string(c.message) == "Floating point division by zero");
    // The marker is intact, so the check or the failed calculation came before anything was
    // written to the memo.
    EXPECT_EQ(ui().Memo1->toPlainText(), "last report");
    EXPECT_TRUE(ui().CalculateBitBtn->hasFocus());
}

constexpr auto kCommission = &Ui_TMainForm::CommissionRateNumberEdit;
constexpr auto kArtisteVat = &Ui_TMainForm::ArtisteVatRateNumberEdit;
constexpr auto kAgentVat = &Ui_TMainForm::AgentVatRateNumberEdit;
constexpr const char* kCommissionMessage = "The Agency Commission Rate must be from 0 to 100 %.";
constexpr const char* kArtisteMessage = "The Artiste Vat Rate must be from 0 to 100 %.";
constexpr const char* kAgentMessage = "The Agent Vat Rate must be from 0 to 100 %.";

// Rows sit on both sides of each limit: 100.01 is refused while 0 and 100 pass the range check.
// The unregistered rows use values that would be refused if the party were registered, 250 and -5.
INSTANTIATE_TEST_SUITE_P(
    Table, RateCheckTest,
    testing::Values(
        // name, field, registered, typed, message
        RateCase{"CommissionAbove100", kCommission, true, "100.01", kCommissionMessage},
        RateCase{"CommissionBelow0", kCommission, true, "-0.5", kCommissionMessage},
        RateCase{"CommissionZero", kCommission, true, "0", nullptr},
        RateCase{"Commission100IsARateButLeavesNothing", kCommission, true, "100",
                 "Floating point division by zero"},
        RateCase{"ArtisteVatAbove100", kArtisteVat, true, "250", kArtisteMessage},
        RateCase{"ArtisteVatBelow0", kArtisteVat, true, "-1", kArtisteMessage},
        RateCase{"ArtisteVat100", kArtisteVat, true, "100", nullptr},
        RateCase{"ArtisteVatUnregisteredIsNotChecked", kArtisteVat, false, "250", nullptr},
        RateCase{"AgentVatAbove100", kAgentVat, true, "175", kAgentMessage},
        RateCase{"AgentVatBelow0", kAgentVat, true, "-17.5", kAgentMessage},
        RateCase{"AgentVatZero", kAgentVat, true, "0", nullptr},
        RateCase{"AgentVatUnregisteredIsNotChecked", kAgentVat, false, "-5", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainFormTest, NegativeFeeCalculates) {
    MessageBoxRecorder boxes;
    Calculate("-1000");
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(ui().FeeNumberEdit->Value(), -1000);
    const QStringList lines = MemoLines();
    ASSERT_EQ(lines.size(), 7);
    // The expected text stops before the last digit of the pence, so the test does not fix which
    // way a negative amount is rounded.
    EXPECT_TRUE(lines[0].startsWith("Gross Fee: -£1,213.9")) << lines[0].toStdString();
    EXPECT_TRUE(lines[6].startsWith("Nett Fee: -£1,000.0")) << lines[6].toStdString();
}

TEST_F(MainFormTest, CalculationFailureLeavesTheMemo) {
    Calculate("1000");
    ASSERT_EQ(MemoLines(), kReport1000);
    // With 80 % commission and 25 % VAT on it, the agency takes 0.80 x 1.25 = 1, the whole gross.
    // Nothing is left to divide the nett fee by. Both rates lie within 0 to 100, so the range
    // check lets them through.
    ui().CommissionRateNumberEdit->SetValue(80);
    ui().AgentVatRateNumberEdit->SetValue(25);
    MessageBoxRecorder boxes;
    QTest::mouseClick(ui().CalculateBitBtn, Qt::LeftButton);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "Floating point division by zero");
    EXPECT_TRUE(boxes.calls[0].errorReport);
    // The report from the first calculation is kept when the second one fails.
    EXPECT_EQ(MemoLines(), kReport1000);
}

TEST_F(MainFormTest, RoundsTheGrossToTheChosenStep) {
    QTest::mouseClick(ui().RoundUpCheckBox, Qt::LeftButton);
    // Typing the first character is enough: the combo completes it to the first item that begins
    // with it, here 25.
    TypeInto(ui().RoundUpSearchCombo, "2");
    EXPECT_EQ(ui().RoundUpSearchCombo->Text(), "25");
    Calculate("1000");
    // 1213.96 is nearer to 1225 than to 1200. The nett fee is then worked back from the rounded
    // gross: 1225 - 183.75 - 32.16 = 1009.09, so it is more than the 1000 typed.
    EXPECT_EQ(MemoLines().value(0), "Gross Fee: £1,225.00");
    EXPECT_EQ(MemoLines().value(6), "Nett Fee: £1,009.09");
}

TEST_F(MainFormTest, RoundedGrossWithUnlistedStepTextIsReported) {
    Calculate("1000");
    ASSERT_EQ(MemoLines(), kReport1000);
    QTest::mouseClick(ui().RoundUpCheckBox, Qt::LeftButton);
    // "2x" begins no item: the combo is left with no item selected.
    TypeInto(ui().RoundUpSearchCombo, "2");
    // End and then Left put the caret between the 2 and the 5 that was completed. The x follows
    // the 2, and the combo is left holding "2x".
    QTest::keyClick(ui().RoundUpSearchCombo, Qt::Key_End);
    QTest::keyClick(ui().RoundUpSearchCombo, Qt::Key_Left);
    QTest::keyClick(ui().RoundUpSearchCombo, Qt::Key_X);
    ASSERT_EQ(ui().RoundUpSearchCombo->Text(), "2x");

    BeepRecorder beeps;
    MessageBoxRecorder boxes;
    QTest::mouseClick(ui().CalculateBitBtn, Qt::LeftButton);
    // Calculate does not choose a step for the user; the combo still has no item selected when the
    // failure is reported.
    EXPECT_EQ(ui().RoundUpSearchCombo->ItemIndex(), -1);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "'' is not a valid integer value");
    // Unlike the refusal of a zero fee, this is a conversion that failed inside the calculation,
    // so it arrives as an error report.
    EXPECT_TRUE(boxes.calls[0].errorReport);
    EXPECT_EQ(MemoLines(), kReport1000);
}

TEST_F(MainFormSettingsTest, AStoredNoChoiceGivesAReportOfZeros) {
    // -1 is the radio group's value for no button chosen. It is a legal stored value and is not
    // turned into one of the two choices.
    ASSERT_TRUE(program.WriteIni("[Main]\nCalculationType=-1\n"));
    Start();
    EXPECT_EQ(ui().FeeLabel->text(), "Nett Fee:");
    // Rounding needs the first choice to be selected, so having no choice disables it just as Nett
    // does.
    EXPECT_FALSE(ui().RoundUpCheckBox->isEnabled());
    EXPECT_FALSE(ui().CalculationTypeRadioGroup->Button(0)->isChecked());
    EXPECT_FALSE(ui().CalculationTypeRadioGroup->Button(1)->isChecked());

    Calculate("1000");
    const QStringList lines = MemoLines();
    // The report keeps its seven lines even though nothing was calculated.
    ASSERT_EQ(lines.size(), 7);
    for (const QString& line : lines)
        EXPECT_TRUE(line.endsWith(": £0.00")) << line.toStdString();
}

TEST_F(MainFormSettingsTest, StoredChoicesAreShownThroughTheirHandlers) {
    // Mixes values that are out of range, 5 and 9, with valid ones, to show that one bad entry
    // does not stop the others from being applied.
    ASSERT_TRUE(
        program.WriteIni("[Main]\nCalculationType=5\n[Rounding]\nRoundUpCheckBoxChecked=1\n"
                         "RoundUpItemIndex=9\n[Rates]\nArtisteVatCheckBoxChecked=1\nArtisteVat=20\n"
                         "AgentVatCheckBoxChecked=0\n"));
    Start();
    // 5 is brought down to 1, the last button. The label and the disabled rounding below follow
    // from that choice as if it had been clicked.
    EXPECT_EQ(ui().CalculationTypeRadioGroup->ItemIndex(), 1);
    EXPECT_EQ(ui().FeeLabel->text(), "Gross Fee:");
    EXPECT_TRUE(ui().RoundUpCheckBox->isChecked());
    EXPECT_FALSE(ui().RoundUpCheckBox->isEnabled());
    // An index outside the list selects nothing; the rules then select the first item.
    EXPECT_EQ(ui().RoundUpSearchCombo->ItemIndex(), 0);
    EXPECT_EQ(ui().RoundUpSearchCombo->Text(), "5");
    // The stored ticks must also enable or disable the rates beside them, not just show in the
    // boxes.
    EXPECT_TRUE(ui().ArtisteVatRateNumberEdit->isEnabled());
    EXPECT_EQ(ui().ArtisteVatRateNumberEdit->Value(), 20);
    EXPECT_FALSE(ui().AgentVatRateNumberEdit->isEnabled());
}

// A stored choice the controls can't show is clamped by them, as a user's would be (the
// settings' own tests check the values read).
struct ClampCase {
    // Serves as the test's name too, so it is bound to be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* file;
    // The index the radio group shows after loading: 0 or 1 for its buttons, -1 for none.
    int calculationType;
    int roundUpIndex;
};

class StoredValueTest : public MainFormSettingsTest,
                        public testing::WithParamInterface<ClampCase> {};

TEST_P(StoredValueTest, ReadsAsTheControlsShowIt) {
    const ClampCase& c = GetParam();
    ASSERT_TRUE(program.WriteIni(c.file));
    // Applied as the first show applies them, but before its rules run (which would select a
    // rounding step where none is).
    form = std::make_unique<TMainForm>();
    form->ApplySettings(LoadSettings());
    EXPECT_EQ(ui().CalculationTypeRadioGroup->ItemIndex(), c.calculationType);
    EXPECT_EQ(ui().RoundUpSearchCombo->ItemIndex(), c.roundUpIndex);
}

// 0x1F is read as 31, and both 31 and 5 come down to 1, while -7 goes up to -1. The step index 9
// gives no selection instead of the nearest item. The lower-case section and key are still found,
// so the names are matched without regard to case.
INSTANTIATE_TEST_SUITE_P(Table, StoredValueTest,
                         testing::Values(ClampCase{"HexadecimalIsReadAndTheGroupClamps",
                                                   "[Main]\nCalculationType=0x1F\n", 1, 0},
                                         ClampCase{"AboveTheItemsClampsToNett",
                                                   "[main]\ncalculationtype=5\n", 1, 0},
                                         ClampCase{"BelowMinusOneClampsToNoChoice",
                                                   "[Main]\nCalculationType=-7\n", -1, 0},
                                         ClampCase{"AStepIndexOutsideTheListSelectsNone",
                                                   "[Rounding]\nRoundUpItemIndex=9\n", 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every choice goes from its control into the file and back into the same control.
TEST_F(MainFormSettingsTest, WhatIsSavedIsLoadedBackIntoTheControls) {
    Start();
    // The values set here differ from the first run's, so a setting that was not saved or not
    // loaded would show its default and fail.
    ui().RoundUpCheckBox->setChecked(true);
    ui().RoundUpSearchCombo->SetItemIndex(4);
    ui().CalculationTypeRadioGroup->SetItemIndex(1);
    ui().CommissionRateNumberEdit->SetValue(12.5L);
    ui().ArtisteVatCheckBox->setChecked(true);
    ui().ArtisteVatRateNumberEdit->SetValue(20);
    ui().AgentVatCheckBox->setChecked(false);
    // A rate below 0 is saved and loaded as it stands: the range is checked when calculating, and
    // then just for a registered party.
    ui().AgentVatRateNumberEdit->SetValue(-3);
    QTest::mouseClick(ui().CloseBitBtn, Qt::LeftButton);
    ASSERT_FALSE(form->isVisible());

    // The old window is destroyed before the new one starts, so the values can come back only
    // through the file.
    form.reset();
    Start();
    EXPECT_EQ(ui().CalculationTypeRadioGroup->ItemIndex(), 1);
    EXPECT_TRUE(ui().RoundUpCheckBox->isChecked());
    EXPECT_EQ(ui().RoundUpSearchCombo->ItemIndex(), 4);
    EXPECT_EQ(ui().RoundUpSearchCombo->Text(), "75");
    EXPECT_EQ(ui().CommissionRateNumberEdit->Value(), 12.5L);
    EXPECT_TRUE(ui().ArtisteVatCheckBox->isChecked());
    EXPECT_EQ(ui().ArtisteVatRateNumberEdit->Value(), 20);
    EXPECT_FALSE(ui().AgentVatCheckBox->isChecked());
    EXPECT_EQ(ui().AgentVatRateNumberEdit->Value(), -3);
}

TEST_F(MainFormSettingsTest, ClosingRemembersTheChoicesButNotTheFee) {
    Start();
    QTest::mouseClick(ui().CalculationTypeRadioGroup->Button(1), Qt::LeftButton);
    TypeInto(ui().CommissionRateNumberEdit, "12.5");
    // Gives the window a fee, so that its absence from the file and from the next window means
    // something.
    Calculate("1000");
    QTest::mouseClick(ui().CloseBitBtn, Qt::LeftButton);
    ASSERT_FALSE(form->isVisible());
    // Compares the whole file, which fixes the order of sections and keys, the way numbers are
    // written and the fact that the fee has no entry.
    EXPECT_EQ(program.ReadIni(), QByteArray("[Main]\nCalculationType=1\n"
                                            "[Rounding]\nRoundUpCheckBoxChecked=0\n"
                                            "RoundUpItemIndex=0\n"
                                            "[Rates]\nCommission=12.5\n"
                                            "ArtisteVatCheckBoxChecked=0\nArtisteVat=17.5\n"
                                            "AgentVatCheckBoxChecked=1\nAgentVat=17.5\n"));

    form.reset();
    Start();
    EXPECT_EQ(ui().CalculationTypeRadioGroup->ItemIndex(), 1);
    EXPECT_EQ(ui().CommissionRateNumberEdit->Value(), 12.5L);
    EXPECT_EQ(ui().FeeNumberEdit->Value(), 0);
}

// Typed text is committed only when its edit loses the focus: Esc saves the last committed
// rate, while a click on Close takes the focus first and so saves what was typed.
TEST_F(MainFormSettingsTest, ARateStillBeingTypedIsSavedOnlyWhenCloseTakesTheFocus) {
    const std::vector<std::pair<const char*, QByteArray>> ways{{"Esc", "Commission=15\n"},
                                                               {"Close", "Commission=12\n"}};
    for (const auto& [way, saved] : ways) {
        SCOPED_TRACE(way);
        // Starts each way without a file. Otherwise a rate saved by an earlier way would be
        // loaded, and 15 would no longer be the last committed rate.
        QFile::remove(program.IniPath());
        Start();
        TypeInto(ui().CommissionRateNumberEdit, "12");
        if (std::string(way) == "Esc")
            QTest::keyClick(ui().CommissionRateNumberEdit, Qt::Key_Escape);
        else
            QTest::mouseClick(ui().CloseBitBtn, Qt::LeftButton);
        ASSERT_FALSE(form->isVisible());
        // The line break is part of the text searched for, so Commission=15 can't match a longer
        // number such as 15.5.
        EXPECT_TRUE(program.ReadIni().contains(saved)) << program.ReadIni().toStdString();
        form.reset();
    }
}

TEST_F(MainFormSettingsTest, AFailedSaveKeepsTheWindowOpenUntilAPlaceCanBeWritten) {
    // Folders that are regular files can't be written, even by root.
    const QString blocked = program.dir.filePath("blocked");
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The settings file belongs beside the program, so a program inside a path that is really a
    // regular file has no place to write it.
    classic::Application().SetExeName(blocked + "/varnaby");
    // The second place tried is put under the same regular file, so it fails as well and the
    // window has to ask.
    TIniFile::SetDefaultVirtualStoreRoot((blocked + "/store").toStdString());
    Start();

    // The error, then the choice to close without saving; No keeps the window.
    MessageBoxRecorder boxes;
    boxes.reply = classic::mrNo;
    QTest::keyClick(ui().FeeNumberEdit, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    // One box reports the failure and one asks whether to close anyway. Their order matters to the
    // checks that follow.
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_TRUE(boxes.calls[0].errorReport);
    EXPECT_EQ(boxes.calls[0].text, "Unable to write to " + blocked + "/Varnaby.Ini");
    EXPECT_FALSE(boxes.calls[1].errorReport);
    EXPECT_EQ(boxes.calls[1].type, classic::TMsgDlgType::mtConfirmation);
    EXPECT_EQ(boxes.calls[1].buttons, classic::mbYes | classic::mbNo);

    // The regular file gives way to a real folder at the same path, so the same window can save at
    // its next attempt.
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked));
    QTest::mouseClick(ui().CloseBitBtn, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    // Still the two boxes from the first attempt: a close that saves says nothing.
    EXPECT_EQ(boxes.calls.size(), 2u);
    EXPECT_TRUE(QFile::exists(blocked + "/Varnaby.Ini"));
}

// Settings that can be saved nowhere never make a window that can't be closed: after the error,
// Yes closes it, and nothing is written anywhere.
TEST_F(MainFormSettingsTest, WhenNothingCanBeSavedTheUserMayCloseWithoutSaving) {
    // A folder where the settings file should be, and a store under a regular file.
    ASSERT_TRUE(QDir().mkpath(program.IniPath()));
    const QString blocked = program.dir.filePath("blocked");
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TIniFile::SetDefaultVirtualStoreRoot((blocked + "/store").toStdString());
    Start();

    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"Esc", [&] { QTest::keyClick(ui().FeeNumberEdit, Qt::Key_Escape); }},
        {"Close", [&] { QTest::mouseClick(ui().CloseBitBtn, Qt::LeftButton); }}};
    // Both ways are run on the same window, which shows that a close without saving leaves it
    // usable when shown again.
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        // The window is hidden after the first way, and keys and clicks need it visible and
        // active.
        ASSERT_TRUE(ShowActive(*form));
        MessageBoxRecorder boxes;
        boxes.reply = classic::mrYes;
        close();
        EXPECT_FALSE(form->isVisible());
        ASSERT_EQ(boxes.calls.size(), 2u);
        EXPECT_TRUE(boxes.calls[0].text.startsWith("Unable to write to "));
        EXPECT_EQ(boxes.calls[1].type, classic::TMsgDlgType::mtConfirmation);
    }
    // Nothing was forced through: the folder in the file's place is still a folder, and the
    // blocking file is still empty.
    EXPECT_TRUE(QFileInfo(program.IniPath()).isDir());
    EXPECT_EQ(QFileInfo(blocked).size(), 0);
}

// Gives an empty name when Qt has no accessible object for the widget. The interface belongs to
// Qt's own cache and must not be deleted here.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// A screen reader names each field by its label, not "edit" and a value.
TEST_F(MainFormTest, FieldsAndTheReportHaveTheNamesOfTheirLabels) {
    const std::vector<std::pair<QWidget*, QString>> names{
        {ui().FeeNumberEdit, "Nett Fee:"},
        {ui().CommissionRateNumberEdit, "Agency Commission Rate:"},
        {ui().ArtisteVatRateNumberEdit, "Artiste VAT Rate"},
        {ui().AgentVatRateNumberEdit, "Agent VAT Rate"},
        {ui().Memo1, "Report"},
    };
    for (const auto& [field, name] : names)
        EXPECT_EQ(AccessibleName(field), name) << field->objectName().toStdString();

    // The fee's name follows its label.
    QTest::mouseClick(ui().CalculationTypeRadioGroup->Button(1), Qt::LeftButton);
    // The same edit holds the nett or the gross fee depending on the choice, so a fixed name would
    // mislead a screen reader's user.
    EXPECT_EQ(AccessibleName(ui().FeeNumberEdit), "Gross Fee:");
}

// Qt names an editable combo box by its text here, so the rounding step is labelled through
// the relation to its check box; it stays a combo box with its value, field and list.
TEST_F(MainFormTest, RoundingStepIsLabelledByItsCheckBox) {
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(ui().RoundUpSearchCombo);
    ASSERT_NE(combo, nullptr);
    QStringList labels;
    // Each relation is a pair of an interface and the kind of relation. Asking for Label gives the
    // objects that label the combo.
    for (const auto& [iface, relation] : combo->relations(QAccessible::Label))
        labels.append(iface->text(QAccessible::Name));
    EXPECT_EQ(labels, QStringList{"Round Gross To Nearest:"});

    EXPECT_EQ(combo->role(), QAccessible::ComboBox);
    EXPECT_EQ(combo->text(QAccessible::Value), "5");
    EXPECT_TRUE(combo->state().editable);
    // The two children are the drop-down list, first, and the text field. Replacing the accessible
    // object to change its name could easily lose them.
    ASSERT_EQ(combo->childCount(), 2);
    EXPECT_EQ(combo->child(1)->object(),
              static_cast<QObject*>(ui().RoundUpSearchCombo->lineEdit()));
    EXPECT_EQ(combo->indexOfChild(combo->child(0)), 0);
    EXPECT_EQ(combo->child(0)->object(), static_cast<QObject*>(ui().RoundUpSearchCombo->view()));

    // The box is ticked to enable the combo, as a disabled one would not open its list.
    ui().RoundUpCheckBox->setChecked(true);
    QAccessibleActionInterface* actions = combo->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Opens the list the way assistive software does, through the accessible action and not
    // through a key or a click.
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(combo->state().expanded);
    // Closes the popup, so that it is not still open when the window is torn down.
    ui().RoundUpSearchCombo->hidePopup();
}

// Nothing the keyboard reaches is left without a name for a screen reader to say.
TEST_F(MainFormTest, EveryControlTheKeyboardReachesIsNamed) {
    int reached = 0;
    for (QWidget* control : form->findChildren<QWidget*>()) {
        // Takes controls the Tab key can stop at. Those that hand the focus to another widget are
        // left out, as are the combo's own inner widgets, since the combo speaks for them.
        if (control->focusPolicy() & Qt::TabFocus && control->isVisibleTo(form.get()) &&
            !control->focusProxy() && control->parentWidget() != ui().RoundUpSearchCombo) {
            ++reached;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(iface, nullptr);
            const QString name = iface->text(QAccessible::Name);
            const bool labelled = !iface->relations(QAccessible::Label).isEmpty();
            // A name that merely repeats the value says nothing about the field, so it counts only
            // if another control labels this one. The rounding combo passes that way.
            EXPECT_TRUE(!name.isEmpty() && (labelled || name != iface->text(QAccessible::Value)))
                << control->objectName().toStdString();
        }
    }
    // A minimum, so that a filter that let nothing through could not make the test pass.
    EXPECT_GE(reached, 16);
}

// Puts each obstacle at each of the two places for the settings. The window must start in time,
// read the other place if it has a file, and save there without a message.
TEST_F(MainFormSettingsTest, SomethingOtherThanASettingsFileAtEitherPlaceNeitherStopsNorBlocks) {
    namespace fs = std::filesystem;
    struct Obstacle {
        const char* name;
        std::function<bool(const fs::path&)> make;
    };
    // Each obstacle harms a plain read in its own way: opening a FIFO waits for a writer,
    // /dev/zero never ends, a directory has no content to read, and the last is far too large for
    // a settings file.
    const std::vector<Obstacle> obstacles{
        {"FIFO", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0666) == 0; }},
        {"device", [](const fs::path& at) { return ::symlink("/dev/zero", at.c_str()) == 0; }},
        {"directory", [](const fs::path& at) { return fs::create_directory(at); }},
        {"huge file", [](const fs::path& at) {
             QFile file(QString::fromStdString(at.string()));
             // Begins with a valid setting and is then extended to 64 MiB. If the file were read
             // after all, the commission would show as 3.
             return file.open(QIODevice::WriteOnly) && file.write("[Rates]\nCommission=3\n") > 0 &&
                    file.resize(64 << 20);
         }}};
    const fs::path folderFile = program.IniPath().toStdString();
    // The store repeats the program's folder beneath its root, so /a/b/Varnaby.Ini becomes
    // store/a/b/Varnaby.Ini. relative_path() drops the leading slash; joining an absolute path
    // would throw the store's part away.
    const fs::path storeFile = fs::path(program.dir.filePath("store").toStdString()) /
                               folderFile.parent_path().relative_path() / "Varnaby.Ini";
    // A start that blocks would hang the test; this ends it instead.
    ::alarm(120);
    for (const Obstacle& obstacle : obstacles) {
        for (const bool inStore : {false, true}) {
            SCOPED_TRACE(std::string(obstacle.name) +
                         (inStore ? " in the store" : " in the folder"));
            // The overloads taking an error code are used so that a path that is not there yet
            // does not throw.
            std::error_code error;
            // Clears what the previous round left at both places, so the obstacle made next is the
            // only thing the window can find.
            fs::remove_all(folderFile, error);
            fs::remove_all(storeFile.parent_path(), error);
            const fs::path blocked = inStore ? storeFile : folderFile;
            fs::create_directories(blocked.parent_path());
            ASSERT_TRUE(obstacle.make(blocked));
            if (inStore) {
                // With the obstacle in the store, the folder gets a good file, which must still be
                // read.
                ASSERT_TRUE(program.WriteIni("[Rates]\nCommission=12\n"));
            }

            QElapsedTimer started;
            started.start();
            Start();
            EXPECT_LT(started.elapsed(), 30000);
            // 12 comes from the good file. When the folder is the blocked place there is no file
            // to read, so the default of 15 stands.
            EXPECT_EQ(ui().CommissionRateNumberEdit->Value(), inStore ? 12 : 15);

            MessageBoxRecorder boxes;
            // Typed and then committed by the click on Close, which takes the focus. The 9 is what
            // must turn up in the saved file.
            TypeInto(ui().CommissionRateNumberEdit, "9");
            QTest::mouseClick(ui().CloseBitBtn, Qt::LeftButton);
            EXPECT_FALSE(form->isVisible());
            EXPECT_TRUE(boxes.calls.empty());
            form.reset();
            // The save went to the other place; the obstacle is as it was.
            const fs::path saved = inStore ? folderFile : storeFile;
            QFile file(QString::fromStdString(saved.string()));
            // The file must be readable at the other place, which also shows that any folders it
            // needed were created.
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(file.readAll().contains("Commission=9\n"));
            // symlink_status looks at the link itself, not at the device behind it. The size is
            // asked only of a regular file, where a small one would mean that the huge file had
            // been replaced by saved settings.
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(blocked)) &&
                         fs::file_size(blocked) < 1024);
        }
    }
    ::alarm(0);
}

TEST_F(MainFormTest, CopyTakesTheWholeReportWithCrLfWhenNothingIsSelected) {
    Calculate("1000");
    QTextCursor caret = ui().Memo1->textCursor();
    // Puts the caret inside the second line with nothing selected, so the later position of 0
    // shows that copying moved it to the start.
    caret.setPosition(25);
    ui().Memo1->setTextCursor(caret);
    QTest::mouseClick(ui().CopyBitBtn, Qt::LeftButton);

    // The memo parts its lines with a bare line feed, while the clipboard gets a carriage return
    // and a line feed between them.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kReport1000.join("\r\n"));
    EXPECT_EQ(ui().Memo1->textCursor().position(), 0);
    EXPECT_FALSE(ui().Memo1->textCursor().hasSelection());
}

TEST_F(MainFormTest, CopyTakesOnlyTheSelectionAndKeepsIt) {
    Calculate("1000");
    // From "£0.00" on the second line to "Total" on the third.
    const QString text = ui().Memo1->toPlainText();
    // indexOf finds the first match, the VAT of the gross fee. The first "Total" is on the line
    // below, and adding its five letters puts the end just behind it.
    const int start = text.indexOf("£0.00");
    const int end = text.indexOf("Total") + 5;
    QTextCursor selection = ui().Memo1->textCursor();
    selection.setPosition(start);
    // KeepAnchor leaves the selection's start where it was and moves just its end.
    selection.setPosition(end, QTextCursor::KeepAnchor);
    ui().Memo1->setTextCursor(selection);

    QTest::mouseClick(ui().CopyBitBtn, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "£0.00\r\nTotal");
    // Unlike copying the whole report, copying a selection leaves it in place.
    EXPECT_EQ(ui().Memo1->textCursor().selectionStart(), start);
    EXPECT_EQ(ui().Memo1->textCursor().selectionEnd(), end);
}

TEST_F(MainFormTest, EditingTheMemoByHandLeavesCopyUntilTheRulesRun) {
    ui().Memo1->setFocus();
    QTest::keyClicks(ui().Memo1, "notes");
    // Typing in the memo does not by itself re-check the Copy button, though there is now text to
    // copy.
    EXPECT_FALSE(ui().CopyBitBtn->isEnabled());
    // Clicking the VAT box is used just to make the window run its rules, which then find text in
    // the memo.
    QTest::mouseClick(ui().ArtisteVatCheckBox, Qt::LeftButton);
    EXPECT_TRUE(ui().CopyBitBtn->isEnabled());

    ui().Memo1->setFocus();
    ui().Memo1->selectAll();
    QTest::keyClick(ui().Memo1, Qt::Key_Delete);
    EXPECT_TRUE(ui().Memo1->toPlainText().isEmpty());
    // The delay works in the other direction as well: the memo is empty, yet Copy stays enabled
    // until the next click runs the rules.
    EXPECT_TRUE(ui().CopyBitBtn->isEnabled());
    QTest::mouseClick(ui().ArtisteVatCheckBox, Qt::LeftButton);
    EXPECT_FALSE(ui().CopyBitBtn->isEnabled());
}

// Every way of closing goes through the same close request.
TEST_F(MainFormTest, ClosesFromEveryCommand) {
    // Each way is given the controls and the window as arguments, so the table holds no reference
    // to the fixture.
    const std::vector<std::pair<const char*, std::function<void(Ui::TMainForm&, TMainForm&)>>> ways{
        {"Esc in the fee edit",
         [](Ui::TMainForm& ui, TMainForm&) {
             ui.FeeNumberEdit->setFocus();
             QTest::keyClick(ui.FeeNumberEdit, Qt::Key_Escape);
         }},
        {"Esc on a check box",
         [](Ui::TMainForm& ui, TMainForm&) {
             ui.AgentVatCheckBox->setFocus();
             QTest::keyClick(ui.AgentVatCheckBox, Qt::Key_Escape);
         }},
        {"Esc in the rounding combo",
         [](Ui::TMainForm& ui, TMainForm&) {
             // The combo is disabled until its box is ticked, and a disabled control can't take
             // the focus.
             ui.RoundUpCheckBox->setChecked(true);
             ui.RoundUpSearchCombo->setFocus();
             QTest::keyClick(ui.RoundUpSearchCombo, Qt::Key_Escape);
         }},
        {"Esc in the memo",
         [](Ui::TMainForm& ui, TMainForm&) {
             ui.Memo1->setFocus();
             QTest::keyClick(ui.Memo1, Qt::Key_Escape);
         }},
        {"Close button",
         [](Ui::TMainForm& ui, TMainForm&) { QTest::mouseClick(ui.CloseBitBtn, Qt::LeftButton); }},
        {"File > Exit", [](Ui::TMainForm& ui, TMainForm&) { ui.Exit1->trigger(); }},
        {"close box", [](Ui::TMainForm&, TMainForm& form) { form.close(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        // The way before this one closed the window, so it is shown again first. That does not
        // reload the settings.
        if (!form->isVisible()) {
            ASSERT_TRUE(ShowActive(*form));
        }
        close(ui(), *form);
        EXPECT_FALSE(form->isVisible());
    }
}

TEST_F(MainFormTest, AltLettersPressTheirButtons) {
    TypeInto(ui().FeeNumberEdit, "1000");
    // Alt+A belongs to Calculate and About alike; Calculate comes first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    // The test waits for the report instead of reading it at once, since a button pressed by its
    // shortcut need not act before the key event returns.
    ASSERT_TRUE(WaitFor([&] { return ui().Memo1->toPlainText().size() > 0; }));
    EXPECT_EQ(MemoLines(), kReport1000);
    // No modal window is open, so About did not answer the same letter.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(
        WaitFor([&] { return QGuiApplication::clipboard()->text() == kReport1000.join("\r\n"); }));

    // Alt+H belongs to the Help button and the Help menu; the button comes first.
    std::vector<unsigned> commands;
    form->HTMLhelpRouter1->SetOnHelp([&](std::uint16_t command, std::intptr_t, bool& callHelp) {
        commands.push_back(command);
        // Stops the request after it has been noted, so no help engine is started.
        callHelp = false;
        return true;
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return !commands.empty(); }));
    // HELP_FINDER is the Help button's command. Opening the Help menu would have sent none, so
    // this tells which of the two answered.
    EXPECT_EQ(commands, std::vector<unsigned>{classic::HELP_FINDER});
}

TEST_F(MainFormTest, HelpCommandsReachTheRouterWithTheirFiles) {
    struct Request {
        unsigned command;
        std::intptr_t data;
        QString helpfile;
        // Compares command, data and help file together, so one check per case covers the whole
        // request.
        bool operator==(const Request&) const = default;
    };
    std::vector<Request> requests;
    form->HTMLhelpRouter1->SetOnHelp(
        [&](std::uint16_t command, std::intptr_t data, bool& callHelp) {
            // The help file is read while the request is being made, because How to Use Help goes
            // out under a different file from the others.
            requests.push_back({command, data, form->HTMLhelpRouter1->Helpfile()});
            callHelp = false;
            return true;
        });
    const std::vector<std::pair<std::function<void()>, Request>> cases{
        {[&] { ui().Contents1->trigger(); }, {classic::HELP_CONTENTS, 0, "Varnaby.chm"}},
        {[&] { ui().SearchforHelpOn1->trigger(); }, {classic::HELP_FINDER, 0, "Varnaby.chm"}},
        {[&] { ui().HowtoUseHelp1->trigger(); }, {classic::HELP_HELPONHELP, 0, "WinHelp32.chm"}},
        {[&] { QTest::mouseClick(ui().HelpBitBtn, Qt::LeftButton); },
         {classic::HELP_FINDER, 0, "Varnaby.chm"}},
        // F1 is Help > Contents from wherever the focus is.
        {[&] { QTest::keyClick(ui().FeeNumberEdit, Qt::Key_F1); },
         {classic::HELP_CONTENTS, 0, "Varnaby.chm"}},
        {[&] {
             ui().Memo1->setFocus();
             QTest::keyClick(ui().Memo1, Qt::Key_F1);
         },
         {classic::HELP_CONTENTS, 0, "Varnaby.chm"}},
        {[&] {
             // Ticked first, as the combo must be enabled to have the focus when F1 arrives.
             ui().RoundUpCheckBox->setChecked(true);
             ui().RoundUpSearchCombo->setFocus();
             QTest::keyClick(ui().RoundUpSearchCombo, Qt::Key_F1);
         },
         {classic::HELP_CONTENTS, 0, "Varnaby.chm"}},
    };
    for (const auto& [command, expected] : cases) {
        // Emptied before each case, so the count of one below shows that the command sent a single
        // request.
        requests.clear();
        command();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0], expected) << expected.command;
    }
}

#ifdef FAKE_HHCTRL
// The whole road: the router in the window sends Contents (and F1) to the engine beside the
// program and How to Use Help, which HTML Help has no command for, to WinHelp.
TEST_F(MainFormTest, HelpCommandsReachTheEngines) {
    QTemporaryDir exeDir;
    ASSERT_TRUE(exeDir.isValid());
    // The fake engine is copied under the real module's name into the folder the program is said
    // to run from, which is where it is then loaded from.
    ASSERT_TRUE(QFile::copy(FAKE_HHCTRL, exeDir.filePath(classic::HtmlHelpModuleName)));
    classic::Application().SetExeName(exeDir.filePath("varnaby"));
    std::vector<std::pair<std::string, unsigned>> winHelp;
    // Held in an optional so that the hook can be removed by hand during the clean-up below,
    // before the scope ends.
    std::optional<HookScope<&classic::SetWinHelpHook>> hook(
        std::in_place,
        [&](classic::WindowHandle, const char* file, unsigned command, std::uintptr_t) {
            winHelp.emplace_back(file, command);
            return 1;
        });

    ui().Contents1->trigger();
    ui().HowtoUseHelp1->trigger();
    QTest::keyClick(ui().FeeNumberEdit, Qt::Key_F1);

    // Looked up in the module that the router loaded, so the count comes from the copy that
    // received the calls.
    const auto count = reinterpret_cast<FakeHtmlHelpCallCountProc>(
        classic::GetProcAddress(LoadedHtmlHelpModule(), "FakeHtmlHelpCallCount"));
    const auto at = reinterpret_cast<FakeHtmlHelpCallAtProc>(
        classic::GetProcAddress(LoadedHtmlHelpModule(), "FakeHtmlHelpCallAt"));
    ASSERT_TRUE(count && at);
    // Three commands were given, but just Contents and F1 go to HTML Help; the third is expected
    // in the WinHelp list.
    ASSERT_EQ(count(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_STREQ(at(i)->file, "Varnaby.chm");
        EXPECT_EQ(at(i)->command, classic::HH_DISPLAY_TOC);
        EXPECT_EQ(at(i)->data, 0u);
    }
    // The window asked for WinHelp32.chm, yet WinHelp is given the name with its own .hlp
    // extension.
    EXPECT_EQ(winHelp, (std::vector<std::pair<std::string, unsigned>>{
                           {"WinHelp32.hlp", classic::HELP_HELPONHELP}}));

    hook.reset();
    // The window goes before the router's shared state is reset, and the program name is put back
    // last, so the next test starts from the usual state.
    form.reset();
    ResetHelpRouterUnit();
    classic::Application().SetExeName({});
}
#endif

// How to Use Help names a WinHelp file; the window has the real engine, from the program's
// folder, show the Using help topic of its own help file instead, with no message.
TEST_F(MainFormTest, HowToUseHelpShowsTheUsingHelpTopic) {
    // Names a program in the test's own folder, so that the engine lying there is the one loaded.
    classic::Application().SetExeName(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/varnaby"));
    MessageBoxRecorder boxes;
    ui().HowtoUseHelp1->trigger();
    QString topic;
    // The engine's window is not a child of the main window, so it is looked for by its object
    // name among the visible top-level windows.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("HtmlHelpWindow") && window->isVisible())
            topic = window->findChild<QTextBrowser*>(QStringLiteral("topicView"))->source().path();
    EXPECT_EQ(topic, QStringLiteral("/usinghelp.html"));
    EXPECT_TRUE(boxes.calls.empty());

    classic::Application().HelpCommand(classic::HELP_QUIT, 0);
    // Closing the help window may leave its deletion queued. Handling those events now destroys it
    // before the router's state is reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form.reset();
    ResetHelpRouterUnit();
    classic::Application().SetExeName({});
}

TEST_F(MainFormTest, AboutShowsAFreshModalSplashAndFreesIt) {
    // The second round shows that About builds a new splash each time and does not depend on the
    // one already freed.
    for (int round = 0; round < 2; ++round) {
        // Turns null by itself when the object is deleted, which is how the check at the end of
        // the round sees that it was freed.
        QPointer<TSplashScreen> shown;
        bool aboutBox = false;
        QString aboutName;
        // The click on About does not return while the splash is open, so a timer running inside
        // the modal loop does the looking and the closing.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* about = qobject_cast<TSplashScreen*>(QApplication::activeModalWidget());
            if (!about)
                return;
            poll.stop();
            shown = about;
            // Tells the About box from the start-up splash, both by its own flag and by its being
            // a different object.
            aboutBox = about->IsAboutBox && about != StartupSplash();
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(about))
                aboutName = iface->text(QAccessible::Name);
            // A click on the panel closes the splash, which lets the click on About return.
            QTest::mouseClick(about->Panel1, Qt::LeftButton, {}, QPoint(200, 5));
        });
        poll.start(10);
        QTest::mouseClick(ui().AboutBitBtn, Qt::LeftButton);
        EXPECT_TRUE(aboutBox);
        EXPECT_EQ(aboutName, "About Varnaby");
        EXPECT_TRUE(shown.isNull()); // freed once closed
    }
}

// The first show runs FormShow before the window maps: the splash stays up for the whole
// wait, events are dispatched meanwhile, and the splash is gone when the window appears.
TEST(MainFormShowTest, FirstShowHoldsTheSplashForTheWholeWait) {
    // Declared before the window, so it outlives it: C++ destroys locals in the reverse order.
    ProgramFolder program;
    ShowSplash();
    ASSERT_NE(StartupSplash(), nullptr);
    TMainForm form;
    // Connected before show(), because the wait ends inside that call and the signal would
    // otherwise be missed.
    QObject::connect(&form, &TMainForm::startupWaitEnded, [] { HideSplash(); });
    form.SetStartupWait(300);
    bool dispatched = false;
    bool hiddenDuringWait = false;
    bool splashDuringWait = false;
    // Fires after 50 ms of the 300 ms wait, and only if show() handles events meanwhile. The flags
    // start false, so a timer that did not fire fails the test.
    QTimer::singleShot(50, [&] {
        dispatched = true;
        hiddenDuringWait = !form.isVisible();
        splashDuringWait = StartupSplash() && StartupSplash()->isVisible();
    });
    QElapsedTimer elapsed;
    elapsed.start();
    form.show();
    // show() returns only when the wait is over, so its own running time is what is measured.
    EXPECT_GE(elapsed.elapsed(), 300);
    EXPECT_TRUE(dispatched);
    EXPECT_TRUE(hiddenDuringWait);
    EXPECT_TRUE(splashDuringWait);
    EXPECT_EQ(StartupSplash(), nullptr);
    EXPECT_TRUE(form.isVisible());

    // Later shows don't run the show handler again: the settings are not reloaded.
    form.hide();
    // 99 is not in the settings. A reload at the second show would put the stored or default rate
    // back.
    form.Controls().CommissionRateNumberEdit->SetValue(99);
    form.show();
    EXPECT_EQ(form.Controls().CommissionRateNumberEdit->Value(), 99);
}

} // namespace

// A locale that fails when asked for its currency: the first show's steps fail midway.
class FailingLocale final : public LocaleServices {
public:
    std::optional<std::string> CurrencyFormat(std::string_view) const override { return {}; }
    // The only service that fails. The others answer normally, so the steps before the currency
    // symbol can still run.
    std::string CurrencySymbol() const override { throw EConvertError("no currency here"); }
    std::string DecimalSeparator() const override { return "."; }
    std::string ThousandSeparator() const override { return ","; }
};

TEST(MainFormShowTest, AFailingFirstShowStillEndsTheWaitAndReportsTheError) {
    ProgramFolder program;
    ShowSplash();
    TMainForm form;
    QObject::connect(&form, &TMainForm::startupWaitEnded, [] { HideSplash(); });
    // No waiting time, as the test is about the order of the events and not about how long they
    // take.
    form.SetStartupWait(0);
    MessageBoxRecorder boxes;
    // Starts as true, so the test also fails if no message is shown and the callback never runs.
    bool splashAtTheReport = true;
    // Runs at the moment the message would appear. Looking after show() would be too late, since
    // the splash is gone by then either way.
    boxes.onCall = [&] { splashAtTheReport = StartupSplash() != nullptr; };
    {
        // Covers just the first show, where the symbol is asked for, and puts the previous locale
        // back before the checks.
        LocaleScope failing(std::make_shared<FailingLocale>());
        form.show();
    }
    // The exception is expected as one recorded message. It must not escape from show(), or the
    // test would end there.
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "no currency here");
    EXPECT_FALSE(splashAtTheReport) << "the splash went before the error was shown";
    EXPECT_EQ(StartupSplash(), nullptr);
}
