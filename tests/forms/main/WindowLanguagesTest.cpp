// The main window, the About box and the splash in each of the program's languages: every text
// whole, no two controls on one Alt letter, the columns apart, and the texts that the code (not
// the form) sets in the window's language too.
#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "Exception.h"
#include "MainForm.h"
#include "SplashScreen.h"
#include "SysUtils.h"
#include "TestSupport.h"
#include "WindowTexts.h"
#include "ui_MainForm.h"

namespace {

// Texts that only the code sets, and one the form sets, as each language shows them.
struct LanguageCase {
    std::string language;
    QString grossFeeLabel; // the fee label once Nett is chosen
    QString dealButton;
    QString saveQuote;
    QString calculate;
    QString aboutName; // the About box's name for a screen reader
    QString zeroDivide;
    QString notAnInteger;
};

const std::vector<LanguageCase>& Languages() {
    static const std::vector<LanguageCase> cases{
        {"en", "Gross Fee:", "&Deal Details...", "&Save Quote...", "C&alculate", "About Varnaby",
         "Floating point division by zero", "'x' is not a valid integer value"},
        {"de", "Bruttogage:", "Details der &Vereinbarung...", "Angebot &speichern...", "&Berechnen",
         "Über Varnaby", "Gleitkommadivision durch null", "„x“ ist keine gültige ganze Zahl"},
        {"fr", "Cachet brut :", "&Détails de l'accord...", "&Enregistrer le devis...", "&Calculer",
         "À propos de Varnaby", "Division par zéro en virgule flottante",
         "« x » n'est pas un nombre entier valide"},
        {"nl", "Brutogage:", "&Details van de afspraak...", "Offerte op&slaan...", "Be&rekenen",
         "Over Varnaby", "Drijvendekommadeling door nul", "'x' is geen geldig geheel getal"},
    };
    return cases;
}

// Where a label's text lines stand, in its parent's coordinates.
QRect InkOf(const QLabel* label) {
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect lines =
        label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
    return lines.translated(label->pos());
}

std::unique_ptr<TMainForm> ShownForm() {
    auto form = std::make_unique<TMainForm>();
    form->SetStartupWait(0);
    classic::Application().MainForm = form.get();
    EXPECT_TRUE(ShowActive(*form));
    return form;
}

class WindowLanguagesTest : public testing::Test {
protected:
    void TearDown() override { classic::Application().MainForm = nullptr; }
    ProgramFolder program;
};

TEST_F(WindowLanguagesTest, MainWindowFitsAndKeepsItsAltLettersInEveryLanguage) {
    for (const LanguageCase& lang : Languages()) {
        SCOPED_TRACE(lang.language);
        LanguageScope scope(lang.language);
        auto form = ShownForm();
        Ui::TMainForm& ui = form->Controls();

        for (int type : {0, 1}) { // the fee label's two texts, Nett's last
            ui.CalculationTypeRadioGroup->SetItemIndex(type);
            EXPECT_EQ(CutTexts(form.get()), QStringList()) << "calculation type " << type;
        }
        // English keeps the two pairs its captions always had (the buttons come first).
        const QStringList shared = SharedAltLetters(form.get());
        if (lang.language == "en")
            EXPECT_EQ(shared, QStringList({"a: Calculate, About", "h: Help, Help"}));
        else
            EXPECT_EQ(shared, QStringList());
        for (QMenu* menu : {ui.File1, ui.Help1})
            EXPECT_EQ(SharedAltLettersInMenu(menu), QStringList()) << menu->title().toStdString();

        // Each row's text ends before its field, and the fields before the buttons' column.
        const struct {
            QWidget* text;
            QWidget* field;
        } rows[] = {
            {ui.RoundUpCheckBox, ui.RoundUpSearchCombo},
            {ui.AgencyCommissionRateLabel, ui.CommissionRateNumberEdit},
            {ui.ArtisteVatCheckBox, ui.ArtisteVatRateNumberEdit},
            {ui.AgentVatCheckBox, ui.AgentVatRateNumberEdit},
            {ui.CalculationTypeRadioGroup, ui.FeeLabel},
            {ui.FeeLabel, ui.FeeNumberEdit},
            {ui.Memo1, ui.CalculateBitBtn},
            {form->ArtisteEdit(), form->KeepTermsButton()},
            {form->KeepTermsButton(), form->DealDetailsButton()},
        };
        for (const auto& row : rows)
            EXPECT_LT(row.text->geometry().right(), row.field->x())
                << row.text->objectName().toStdString();
        for (QWidget* right : std::initializer_list<QWidget*>{ui.FeeNumberEdit, ui.CloseBitBtn,
                                                              form->DealDetailsButton(), ui.Label1})
            EXPECT_LE(right->geometry().right(), ui.centralwidget->width())
                << right->objectName().toStdString();
        EXPECT_GE(form->ArtisteEdit()->width(), 100);

        // What the code sets is in the language too.
        EXPECT_EQ(ui.FeeLabel->text(), lang.grossFeeLabel);
        EXPECT_EQ(form->DealDetailsButton()->text(), lang.dealButton);
        EXPECT_EQ(form->DealDetailsAction()->text(), lang.dealButton);
        EXPECT_EQ(form->SaveQuoteAction()->text(), lang.saveQuote);
        EXPECT_EQ(ui.CalculateBitBtn->text(), lang.calculate);
        EXPECT_EQ(form->windowTitle(), "Varnaby");
        form.reset();
        classic::Application().MainForm = nullptr;
    }
}

TEST_F(WindowLanguagesTest, AboutBoxAndSplashFitTheirPanelInEveryLanguage) {
    for (const LanguageCase& lang : Languages()) {
        for (const bool about : {false, true}) {
            SCOPED_TRACE(lang.language + (about ? " about box" : " splash"));
            LanguageScope scope(lang.language);
            TSplashScreen window;
            window.IsAboutBox = about;
            ASSERT_TRUE(ShowActive(window));
            EXPECT_EQ(CutTexts(&window), QStringList());
            EXPECT_EQ(window.accessibleName(), about ? lang.aboutName : QString());
            // The labels stay on the panel, clear of the picture, and their texts clear of each
            // other's (the labels' own places overlap by design).
            const QRect panel = window.Panel1->contentsRect();
            const QList<TLabel*> labels = window.Panel1->findChildren<TLabel*>();
            for (const TLabel* label : labels) {
                if (label == window.Image1)
                    continue;
                const std::string name = label->objectName().toStdString();
                EXPECT_TRUE(panel.contains(label->geometry())) << name;
                EXPECT_FALSE(label->geometry().intersects(window.Image1->geometry())) << name;
                for (const TLabel* other : labels) {
                    if (other == label || other == window.Image1)
                        continue;
                    EXPECT_FALSE(InkOf(label).intersects(InkOf(other)))
                        << name << " and " << other->objectName().toStdString();
                }
            }
        }
    }
}

// The errors raised below the window, whose texts are made without the window's language.
TEST_F(WindowLanguagesTest, ErrorReportsAreInTheUsersLanguage) {
    for (const LanguageCase& lang : Languages()) {
        SCOPED_TRACE(lang.language);
        LanguageScope scope(lang.language);
        MessageBoxRecorder boxes;
        classic::Application().ShowException(EZeroDivide());
        try {
            StrToInt("x");
            ADD_FAILURE() << "'x' read as a number";
        } catch (const EConvertError& error) {
            classic::Application().ShowException(error);
        }
        ASSERT_EQ(boxes.calls.size(), 2u);
        EXPECT_EQ(boxes.calls[0].text, lang.zeroDivide);
        EXPECT_EQ(boxes.calls[1].text, lang.notAnInteger);
    }
}

} // namespace
