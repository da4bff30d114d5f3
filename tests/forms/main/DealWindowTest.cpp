// Deal Details driven by the keyboard and the mouse in the real main window: what it reads, what
// it refuses and says, and the deal's lines under the report and on the clipboard.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCompleter>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>

#include "DealTyping.h"
#include "HelpRouter.h"
#include "HelpTypes.h"
#include "ShownMainForm.h"
#include "SqliteQuoteStore.h"

namespace {

// The report for a nett fee of 1000 at 15 % commission and 17.5 % agent VAT. The gross solves 1000
// / (1 - 0.15 x 1.175) = 1213.96; commission is 182.09, its VAT 31.87, and taking both off leaves
// 1000 again.
const QStringList kReport1000{
    "Gross Fee: £1,213.96", "Gross Fee VAT: £0.00",   "Total Fee: £1,213.96",
    "Commission: £182.09",  "Commission VAT: £31.87", "Total Commission: £213.96",
    "Nett Fee: £1,000.00",
};

// Fixture for driving the dialog from inside its own modal loop. A test passes in what to do there
// and checks the window's deal and report after the helper returns.
class DealWindowTest : public ShownMainForm {
protected:
    // Opens Deal Details with Ctrl+D, runs `act` in it, and returns once it has closed.
    void InDealDialog(const std::function<void(TDealDialog&)>& act) {
        // Records that the dialog really opened. Without it a shortcut that does nothing would
        // skip every check inside `act`, and the test would pass.
        bool ran = false;
        // Set up before the shortcut is sent: the dialog is modal, so code after the key press
        // does not run until it has closed.
        WhenModalOpens<TDealDialog>([&](TDealDialog& dialog) {
            act(dialog);
            ran = true;
            // A refused deal, or a failed ASSERT that leaves `act` early, keeps the dialog open.
            // Cancel then ends the modal loop, so the helper can return.
            if (dialog.isVisible())
                QTest::mouseClick(DialogButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        // Back from a dialog, the window has the keyboard again once it is active.
        form->activateWindow();
        // An ASSERT here leaves the helper, not the test that called it; the caller goes on with
        // its next line.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        Key(Qt::Key_D, Qt::ControlModifier);
        ASSERT_TRUE(ran);
    }

    // Clicking OK may leave the dialog open when the deal is refused, so callers look at
    // isVisible() afterwards to learn which way it went.
    void Ok(TDealDialog& dialog) {
        QTest::mouseClick(DialogButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    }
};

// Follows one deal through the dialog, the stored deal, the memo and the clipboard, then removes
// its terms and expects the plain report back.
TEST_F(DealWindowTest, ATypedDealAddsItsLinesUnderTheSevenAndCopyTakesThem) {
    Calculate("1000");
    ASSERT_EQ(MemoLines(), kReport1000);
    DealInput deal;
    deal.presets = {"uk-feu"};
    deal.expenses = {{"Hotel", "200", true, false}};
    deal.deposit = "50%";
    InDealDialog([&](TDealDialog& dialog) {
        TypeDeal(dialog, deal);
        Ok(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });

    ::Deal expected;
    // Amounts are held in pence, so 200 becomes 20000. Percentages are held with four decimals, so
    // the 20 % withholding becomes 200000 and the 50 % deposit 500000.
    expected.Currency = "GBP";
    expected.Expenses = {{"Hotel", 20000, true, true}};
    expected.Withholdings = {
        {"UK Foreign Entertainers Unit", 200000, std::nullopt, WithholdingBase::FeeAndExpenses}};
    expected.Deposit = DealDeposit{true, 500000, 0, {}, std::nullopt};
    EXPECT_EQ(form->CurrentDeal(), expected);

    // The shown report is made again with the deal: 20 % of fee and expenses withheld, and the
    // deposit's share of it rounded half away from zero (141.395 to 141.40).
    QStringList report = kReport1000;
    // Commission on expenses is 15 % of 200, with 17.5 % VAT on that 30. Tax is 20 % of 1213.96 +
    // 200 = 1413.96, so 282.79. The artiste gets 1413.96 - 249.21 - 282.79 = 881.96. The balance's
    // tax is what the deposit leaves, 282.79 - 141.40 = 141.39, so both payable parts add up to
    // 1131.17.
    report << "Expenses: £200.00"
           << "Expenses VAT: £0.00"
           << "Commission on Expenses: £30.00"
           << "Commission VAT on Expenses: £5.25"
           << "Withholding Tax (UK Foreign Entertainers Unit): £282.79"
           << "Invoice Total: £1,413.96"
           << "Client Pays: £1,131.17"
           << "Agency Total: £249.21"
           << "Due to Artiste: £881.96"
           << "Deposit: £706.98"
           << "Deposit Withholding: £141.40"
           << "Deposit Payable: £565.58"
           << "Balance: £706.98"
           << "Balance Withholding: £141.39"
           << "Balance Payable: £565.59";
    // Calculate is not pressed again after OK, so these lines show that accepting the deal
    // refreshes the report by itself.
    EXPECT_EQ(MemoLines(), report);
    QTest::mouseClick(ui().CopyBitBtn, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), report.join("\r\n"));

    // Taking every term out gives today's report, byte for byte.
    InDealDialog([&](TDealDialog& dialog) {
        Press(Qt::Key_D, [&] { return !dialog.HasDeposit()->isChecked(); });
        // Both tables hold one row, the typed expense and the preset's withholding. The first cell
        // is clicked to choose the row before its remove button is pressed.
        for (QTableWidget* table : {dialog.Expenses(), dialog.Withholdings()}) {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualItemRect(table->item(0, 0)).center());
            QTest::mouseClick(table == dialog.Expenses() ? dialog.RemoveExpenseButton()
                                                         : dialog.RemoveWithholdingButton(),
                              Qt::LeftButton);
            EXPECT_EQ(table->rowCount(), 0);
        }
        Ok(dialog);
    });
    EXPECT_FALSE(HasDealTerms(form->CurrentDeal()));
    EXPECT_EQ(MemoLines(), kReport1000);
    QTest::mouseClick(ui().CopyBitBtn, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kReport1000.join("\r\n"));
}

// Covers the routes into the dialog besides the keyboard, then the help page it asks for.
TEST_F(DealWindowTest, TheButtonAndTheMenuOpenTheDialogToo) {
    // The openers are held as functions so that the button and the menu action go through the same
    // check.
    for (const auto& open : std::vector<std::function<void()>>{
             [&] { QTest::mouseClick(form->DealDetailsButton(), Qt::LeftButton); },
             [&] { form->DealDetailsAction()->trigger(); }}) {
        bool opened = false;
        // Armed before `open` runs, because that call blocks while the dialog is up. Rejecting the
        // dialog at once lets it return.
        WhenModalOpens<TDealDialog>([&](TDealDialog& dialog) {
            opened = true;
            dialog.reject();
        });
        open();
        EXPECT_TRUE(opened);
    }
    EXPECT_EQ(form->DealDetailsAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));

    // Its Help button and F1 ask for its own page of the program's help.
    std::vector<std::pair<std::uint16_t, std::intptr_t>> requests;
    // Catches help requests at the router. Clearing `call` keeps the request from going on to a
    // help engine, so nothing opens during the test.
    form->HTMLhelpRouter1->SetOnHelp([&](std::uint16_t command, std::intptr_t data, bool& call) {
        requests.emplace_back(command, data);
        call = false;
        return true;
    });
    InDealDialog([&](TDealDialog& dialog) {
        QTest::mouseClick(DialogButton(dialog, QDialogButtonBox::Help), Qt::LeftButton);
        Key(Qt::Key_F1);
    });
    const std::pair<std::uint16_t, std::intptr_t> dealPage{classic::HELP_CONTEXT, 140};
    // Two equal entries are expected, one from the Help button and one from F1. A missing or
    // doubled request would change the list's length.
    EXPECT_EQ(requests, (std::vector<std::pair<std::uint16_t, std::intptr_t>>{dealPage, dealPage}));
}

// A field that can't be read is named in the message, focused, and kept as typed; the numbers
// the command line refuses get its very message.
TEST_F(DealWindowTest, UnreadableFieldsAreNamedAndKept) {
    // One unreadable deal and the exact text of the message it must bring up.
    struct Case {
        DealInput deal;
        std::string message;
    };
    // Builds a deal whose one doubtful value is the expense amount, so the message can come from
    // no other field.
    const auto expense = [](const std::string& amount) {
        DealInput d;
        d.expenses = {{"Travel", amount, false, false}};
        return d;
    };
    // The threshold is optional; std::nullopt leaves it out, so that the rate is the one value to
    // be refused.
    const auto withholding = [](const std::string& rate, std::optional<std::string> threshold) {
        DealInput d;
        d.withholdings = {{"FEU", rate, threshold, false}};
        return d;
    };
    DealInput depositCase;
    depositCase.deposit = "12.345";
    DealInput rateCase;
    // Seven decimals, one more than an exchange rate may have.
    rateCase.rate = "1.1234567";
    rateCase.baseCurrency = "EUR";
    DealInput currencyCase;
    currencyCase.currency = "XYZ";
    currencyCase.expenses = {{"Travel", "10", false, false}};
    // The number of decimals allowed follows the deal's currency. The yen has none, so even the
    // single decimal of 1000.5 is refused, where pounds would take it.
    DealInput yenCase = expense("1000.5");
    yenCase.currency = "JPY";
    const std::vector<Case> cases{
        {expense("12.345"), "The expense '12.345' has more than 2 decimals, as GBP has."},
        {expense("12x"), "The expense '12x' is not a number (digits with a point, as 1234.56)."},
        {expense(""), "The expense 'Travel' has no amount."},
        {yenCase, "The expense '1000.5' has more than 0 decimals, as JPY has."},
        {withholding("15.82501", std::nullopt),
         "The withholding rate '15.82501' has more than 4 decimals."},
        {withholding("20", "250.001"),
         "The withholding threshold '250.001' has more than 2 decimals, as GBP has."},
        {depositCase, "The deposit '12.345' has more than 2 decimals, as GBP has."},
        {rateCase, "The exchange rate '1.1234567' has more than 6 decimals."},
        {currencyCase, "The currency 'XYZ' is not an ISO 4217 code Varnaby knows (as GBP, EUR "
                       "or JPY)."},
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so that the count of one below covers this case's message
        // alone.
        MessageBoxRecorder boxes;
        InDealDialog([&](TDealDialog& dialog) {
            TypeDeal(dialog, c.deal);
            Ok(dialog);
            EXPECT_TRUE(dialog.isVisible()) << c.deal;
            // Guards the index on the next line. On failure it leaves just this lambda, and
            // InDealDialog still cancels the dialog.
            ASSERT_EQ(boxes.calls.size(), 1u) << c.deal;
            EXPECT_EQ(boxes.calls[0].text.toStdString(), c.message);
            // Nothing typed is lost.
            if (!c.deal.expenses.empty() && !c.deal.expenses[0].amount.empty()) {
                EXPECT_EQ(
                    dialog.Expenses()->item(0, TDealDialog::ExpenseAmount)->text().toStdString(),
                    c.deal.expenses[0].amount);
            }
        });
        // The dialog was cancelled after the refusal, so nothing of the unreadable deal may have
        // reached the window.
        EXPECT_FALSE(HasDealTerms(form->CurrentDeal())) << c.deal;
    }
}

// These deals can be read field by field but break a rule that needs the whole calculation, so the
// refusal comes after reading.
TEST_F(DealWindowTest, DealsTheCalculationRefusesKeepTheDialogOpenWithTheRulesMessage) {
    // The deposit rule compares against an invoice total, which needs a fee. At 1000 nett the
    // total is 1213.96, well below the deposit of 5000.
    TypeInto(ui().FeeNumberEdit, "1000");
    DealInput tooLarge;
    tooLarge.deposit = "5000";
    DealInput allTax;
    // 60 and 40 add up to exactly 100, the first sum that is refused: with the whole amount
    // withheld, no gross could leave the artiste a net sum.
    allTax.withholdings = {{"A", "60", std::nullopt, false}, {"B", "40", std::nullopt, false}};
    allTax.netOfTax = true;
    for (const auto& refused : std::vector<std::pair<DealInput, std::string>>{
             {tooLarge, "The deposit is larger than the invoice total."},
             {allTax, "Net of tax, the withholding rates must add up to less than 100 %."}}) {
        // Plain references rather than structured bindings, since the lambda below captures them
        // and C++ before C++20 does not let a lambda capture such bindings.
        const DealInput& deal = refused.first;
        const std::string& message = refused.second;
        MessageBoxRecorder boxes;
        InDealDialog([&](TDealDialog& dialog) {
            TypeDeal(dialog, deal);
            Ok(dialog);
            EXPECT_TRUE(dialog.isVisible());
            ASSERT_EQ(boxes.calls.size(), 1u);
            EXPECT_EQ(boxes.calls[0].text.toStdString(), message);
        });
    }
    // The fee was typed but neither deal was accepted, so no report may have been written.
    EXPECT_TRUE(ui().Memo1->toPlainText().isEmpty());
}

TEST_F(DealWindowTest, AmountsAreReadInTheUsersLocale) {
    // Stays in force to the end of the test, so both the reading and the later showing of the
    // numbers use German separators.
    LocaleScope german("de_DE");
    DealInput deal;
    deal.currency = "EUR";
    // The point groups thousands and the comma marks decimals, so this is 1234.56 and is stored as
    // 123456 cents.
    deal.expenses = {{"Reise", "1.234,56", false, false}};
    deal.withholdings = {{"§50a", "15,825", "250", false}};
    deal.rate = "0,86";
    deal.baseCurrency = "GBP";
    InDealDialog([&](TDealDialog& dialog) {
        TypeDeal(dialog, deal);
        Ok(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    const ::Deal& read = form->CurrentDeal();
    ASSERT_EQ(read.Expenses.size(), 1u);
    EXPECT_EQ(read.Expenses[0].Amount, 123456);
    ASSERT_EQ(read.Withholdings.size(), 1u);
    // 15.825 % with four decimals kept is 158250. The exchange rate below keeps six, so 0.86
    // becomes 860000.
    EXPECT_EQ(read.Withholdings[0].Rate, 158250);
    EXPECT_EQ(read.Withholdings[0].Threshold, std::optional<MinorAmount>(25000));
    ASSERT_TRUE(read.Exchange);
    EXPECT_EQ(read.Exchange->Rate, 860000);

    // Shown again as the locale types them.
    InDealDialog([&](TDealDialog& dialog) {
        // The amount comes back without the thousands point that was typed, so the field is
        // written from the stored number and not from the old text.
        EXPECT_EQ(dialog.Expenses()->item(0, TDealDialog::ExpenseAmount)->text(), "1234,56");
        EXPECT_EQ(dialog.Withholdings()->item(0, TDealDialog::WithholdingRate)->text(), "15,825");
        EXPECT_EQ(dialog.ExchangeRate()->text(), "0,86");
    });
}

// Keep Terms keeps the window's commission, the artiste's VAT, the withholding presets and the
// currency in a real book; typing that artiste's name later fills them in again.
TEST_F(DealWindowTest, AnArtistesKeptTermsFillInTheWindowAgain) {
    QTemporaryDir bookDir;
    ASSERT_TRUE(bookDir.isValid());
    const QString bookPath = bookDir.filePath(QStringLiteral("quotes.sqlite"));
    // The window takes ownership of this store. The test opens stores of its own on the same path,
    // so what it reads has gone through the file.
    form->SetQuoteBook(std::make_unique<SqliteQuoteStore>(bookPath));
    TypeInto(ui().CommissionRateNumberEdit, "12.5");
    // Ticked before the rate is typed, because the rate's edit is disabled while the artiste is
    // not registered for VAT.
    QTest::mouseClick(ui().ArtisteVatCheckBox, Qt::LeftButton);
    TypeInto(ui().ArtisteVatRateNumberEdit, "19");
    DealInput deal;
    deal.currency = "EUR";
    deal.presets = {"de-50a"};
    InDealDialog([&](TDealDialog& dialog) {
        TypeDeal(dialog, deal);
        Ok(dialog);
    });
    // The dialog has just closed; typing before the window is active again could miss the edit.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TypeOver(form->ArtisteEdit(), "Zoe Quartet");
    {
        MessageBoxRecorder boxes;
        QTest::mouseClick(form->KeepTermsButton(), Qt::LeftButton);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, "These terms are kept as Zoe Quartet's.");
    }
    // A second store on the same file shows that the terms were written to disk and not just held
    // by the window.
    const auto kept = SqliteQuoteStore(bookPath).Artistes();
    ASSERT_TRUE(kept.Ok());
    ASSERT_EQ(kept.Value.size(), 1u);
    EXPECT_EQ(kept.Value[0].CommissionRate, "12.5");
    EXPECT_EQ(kept.Value[0].ArtisteVatRate, "19");
    // The preset's identifier is what the book holds. Its rate and threshold are looked up again
    // when the terms are filled in, as checked further down.
    EXPECT_EQ(kept.Value[0].WithholdingPresets, QStringList{"de-50a"});
    EXPECT_EQ(kept.Value[0].Currency, "EUR");

    // A new window over the same book: the name chosen from the completion fills the terms in.
    form.reset();
    Start();
    form->SetQuoteBook(std::make_unique<SqliteQuoteStore>(bookPath));
    // The first window was destroyed without being closed, so its choices were not saved as
    // settings. The tick seen later must therefore come from the book.
    ASSERT_FALSE(ui().ArtisteVatCheckBox->isChecked());
    // Matches the middle of the name and ignores case, so the completion has to search inside
    // names and not just at their start.
    TypeOver(form->ArtisteEdit(), "quart");
    QAbstractItemView* names = form->ArtisteEdit()->completer()->popup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return names->isVisible(); }));
    ASSERT_EQ(names->model()->rowCount(), 1);
    // Down moves to the single suggestion and Return accepts it; the keys go to the popup, as it
    // holds the list.
    QTest::keyClick(names, Qt::Key_Down);
    QTest::keyClick(names, Qt::Key_Return);
    EXPECT_EQ(form->ArtisteEdit()->text(), "Zoe Quartet");
    EXPECT_EQ(ui().CommissionRateNumberEdit->Value(), 12.5L);
    EXPECT_TRUE(ui().ArtisteVatCheckBox->isChecked());
    EXPECT_EQ(ui().ArtisteVatRateNumberEdit->Value(), 19.0L);
    const ::Deal& filled = form->CurrentDeal();
    EXPECT_EQ(filled.Currency, "EUR");
    ASSERT_EQ(filled.Withholdings.size(), 1u);
    EXPECT_EQ(filled.Withholdings[0].Rate, 158250);
    EXPECT_EQ(filled.Withholdings[0].Threshold, std::optional<MinorAmount>(25000));

    // The agent can still change any of them.
    TypeInto(ui().CommissionRateNumberEdit, "10");
    // Moving the focus away commits the typed rate, so Value() gives 10 and not the 12.5 that was
    // filled in.
    Key(Qt::Key_Tab);
    EXPECT_EQ(ui().CommissionRateNumberEdit->Value(), 10.0L);
}

TEST_F(DealWindowTest, EveryAltLetterIsUniqueAndEveryTextFits) {
    InDealDialog([&](TDealDialog& dialog) {
        QSet<QChar> letters;
        // Captures the character after an ampersand, which Qt underlines as the Alt letter: "&Add"
        // gives "A". Lower-casing it below makes "&A" and "&a" clash.
        const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
        const auto take = [&](const QString& text, const QString& name) {
            const auto match = mnemonic.match(text);
            if (!match.hasMatch())
                return;
            const QChar letter = match.captured(1).at(0).toLower();
            EXPECT_FALSE(letters.contains(letter)) << name.toStdString();
            letters.insert(letter);
        };
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            take(button->text(), button->text());
            // A control narrower than its size hint would cut its text off.
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            take(label->text(), label->text());
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
        // A lower bound on the letters found, so that the uniqueness check can't pass merely
        // because no mnemonics were seen.
        EXPECT_GE(letters.size(), 12);
    });
    // The window's new controls fit beside today's.
    for (QWidget* control : {static_cast<QWidget*>(form->DealDetailsButton()),
                             static_cast<QWidget*>(form->KeepTermsButton())})
        EXPECT_GE(control->width(), control->sizeHint().width());
    EXPECT_LE(form->DealDetailsButton()->geometry().right(), ui().CloseBitBtn->geometry().right());
    EXPECT_GE(form->ArtisteEdit()->width(), 80);
}

} // namespace
