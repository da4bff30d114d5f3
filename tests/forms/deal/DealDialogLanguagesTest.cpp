// Deal Details in each language: every text whole in its control, each Alt letter one control's,
// and its own messages in the window's language.
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "DealDialog.h"
#include "WindowTexts.h"

namespace {

// Every part of the dialog in use, so that each row, check box and field shows.
::Deal FullDeal() {
    ::Deal deal;
    deal.Currency = "EUR";
    deal.Expenses = {{"Reisekosten", 24000, true, false}, {"Hotel", 18050, false, true}};
    deal.Withholdings = {{"Deutschland §50a", 158250, 25000, WithholdingBase::Fee},
                         {"Frankreich", 150000, std::nullopt, WithholdingBase::FeeAndExpenses}};
    deal.NetOfTax = true;
    deal.Deposit = DealDeposit{true, 300000, 0, "", 14};
    deal.Exchange = DealExchange{"GBP", 856300, "2026-12-01"};
    return deal;
}

struct Language {
    const char* code;
    const char* title;     // the window's title, which shows the language is in place
    const char* noDeposit; // a deposit ticked and left empty
    const char* noAmount;  // an expense without its amount
};

const Language kLanguages[] = {
    {"en", "Deal Details", "Give the deposit, as a percentage or an amount.",
     "The expense 'Reisekosten' has no amount."},
    {"de", "Details der Vereinbarung",
     "Geben Sie die Anzahlung an, als Prozentsatz oder als Betrag.",
     "Die Spese „Reisekosten“ hat keinen Betrag."},
    {"fr", "Détails de l'accord", "Indiquez l'acompte, en pourcentage ou en montant.",
     "Les frais « Reisekosten » n'ont pas de montant."},
    {"nl", "Details van de afspraak", "Geef de aanbetaling op, als percentage of als bedrag.",
     "De onkost 'Reisekosten' heeft geen bedrag."},
};

TEST(DealDialogLanguagesTest, NoTextIsCutAndNoAltLetterIsSharedInEveryLanguage) {
    for (const Language& language : kLanguages) {
        LanguageScope scope(language.code);
        TDealDialog dialog(FullDeal(), {});
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.windowTitle().toStdString(), language.title);
        EXPECT_EQ(CutTexts(&dialog).join(QLatin1Char('\n')).toStdString(), "") << language.code;
        EXPECT_EQ(SharedAltLetters(&dialog).join(QLatin1Char('\n')).toStdString(), "")
            << language.code;
    }
}

// A message put together around what the user typed reads as one sentence of the language,
// the typed text in its place.
TEST(DealDialogLanguagesTest, ItsMessagesAreInTheWindowsLanguage) {
    for (const Language& language : kLanguages) {
        LanguageScope scope(language.code);
        TDealDialog dialog(FullDeal(), {});
        ::Deal read;
        dialog.DepositAmount()->clear();
        EXPECT_EQ(dialog.ReadFields(read), language.noDeposit);
        dialog.DepositAmount()->setText(QStringLiteral("30"));
        dialog.Expenses()->item(0, TDealDialog::ExpenseAmount)->setText(QString());
        EXPECT_EQ(dialog.ReadFields(read), language.noAmount);
    }
}

} // namespace
