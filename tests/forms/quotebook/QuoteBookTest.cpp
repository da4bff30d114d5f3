// The quote book as a user meets it: the main window's Save Quote and Quote Book commands, the
// save dialog and the book's window, driven by keys and clicks, over a real book file.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Application.h"
#include "HelpRouter.h"
#include "HelpTypes.h"
#include "IsoTime.h"
#include "MainForm.h"
#include "QuoteBookLocationDialog.h"
#include "QuoteBookWindow.h"
#include "QuoteSamples.h"
#include "SaveQuoteDialog.h"
#include "SqliteQuoteStore.h"
#include "TestSupport.h"
#include "ui_MainForm.h"

// Drives the calculator's main window, save dialog and quote book window with synthetic keys and
// clicks, then checks the outcome in the windows and in the book file, read back through a
// separate store. The fixtures build on one another: the first shows a main form over a book path
// in a temporary folder, the next adds two known quotes, and the last replaces one quote's notes.
// A modal dialog holds up the call that opens it, so the code that answers it, a handler or a
// polling timer, has to be armed before the key that opens it. Message boxes are recorded and
// answered by a recorder that must be alive when they come up.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Types `text` key by key, letters beyond ASCII as a keyboard layout would give them.
void Type(QWidget* widget, const QString& text) {
    // Goes by UTF-16 unit. In "Zoë" the Z and o are below 128 and go through keyClicks, while ë
    // (235) takes the other branch, where the event carries the character as its text and no known
    // key code.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClicks(widget, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Runs `act` on the save dialog once it is up, active and waiting for the user.
void WhenSaveDialogOpens(std::function<void(TSaveQuoteDialog&)> act) {
    // Only arms the handler and returns at once. Call it before the key that opens the dialog,
    // because that key press does not return until the dialog has closed.
    WhenModalOpens<TSaveQuoteDialog>(std::move(act));
}

// Shows a main form over a book file of its own for each test. The helpers act on the form as a
// user would, and Stored() looks at the file independently of it.
class QuoteBookTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on with an
        // unusable folder or a form that did not come up.
        ASSERT_TRUE(dir.isValid());
        form = std::make_unique<TMainForm>();
        form->SetStartupWait(0);
        // The form takes ownership of this store. Tests that need one of their own open a second
        // store on the same path, which also stands in for another copy of the program.
        form->SetQuoteBook(std::make_unique<SqliteQuoteStore>(BookPath()));
        // A plain pointer to a form the fixture owns, so TearDown has to clear it again.
        classic::Application().MainForm = form.get();
        ASSERT_TRUE(ShowActive(*form));
    }

    void TearDown() override {
        // The form goes first, while the temporary folder holding its book still exists.
        form.reset();
        classic::Application().MainForm = nullptr;
        // The clipboard belongs to the whole process, so text copied in one test would otherwise
        // still be there in the next.
        QGuiApplication::clipboard()->clear();
    }

    // The "book" subfolder is not made by the fixture, as QTemporaryDir creates just the top
    // folder. A test that writes there without a store has to make it first.
    QString BookPath() const { return dir.filePath(QStringLiteral("book/quotes.sqlite")); }
    Ui::TMainForm& ui() { return form->Controls(); }

    // Types a new fee over the old one and presses Return to calculate. The other inputs stay as
    // they are, so a second call changes the fee alone.
    void Calculate(const QString& fee) {
        ActivateForm();
        QTest::mouseClick(ui().FeeNumberEdit, Qt::LeftButton);
        // Without this the digits would be added to the fee already in the field.
        ui().FeeNumberEdit->selectAll();
        QTest::keyClicks(ui().FeeNumberEdit, fee);
        QTest::keyClick(ui().FeeNumberEdit, Qt::Key_Return);
    }

    // Every quote the book holds, read by a store of the test's own.
    std::vector<Quote> Stored() {
        // A fresh store sees what reached the file, not what the form or the book window holds in
        // memory.
        SqliteQuoteStore reader(BookPath());
        auto all = reader.List({}, 0, 1000);
        // EXPECT and not ASSERT, since a fatal assertion can be used only in a function that
        // returns void.
        EXPECT_TRUE(all.Ok()) << all.Status.Message.toStdString();
        return all.Value;
    }

    // Presses Ctrl+O and returns the book's window, or null when the form did not open one, so
    // callers check the result before using it.
    TQuoteBookWindow* OpenBook() {
        PressCtrl(Qt::Key_O);
        TQuoteBookWindow* book = form->QuoteBookWindow();
        if (book) {
            // Keys sent before the window is active could find the focus elsewhere, so the event
            // loop runs until activation has arrived.
            EXPECT_TRUE(QTest::qWaitFor([book] { return QApplication::activeWindow() == book; }));
        }
        return book;
    }

    // A closed dialog gives the main window back its activation; offscreen, the test does.
    void ActivateForm() {
        // A failed ASSERT leaves just this helper. The failure is recorded, but the caller carries
        // on with its next line.
        ASSERT_TRUE(ShowActive(*form));
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }));
    }

    // A shortcut of the main window, pressed once it is the active window again (a closed
    // dialog gives it back).
    void PressCtrl(Qt::Key key) {
        // Any modal dialog the shortcut opens runs inside the keyClick below, so by the time this
        // helper returns the dialog has been dealt with.
        ActivateForm();
        QTest::keyClick(form.get(), key, Qt::ControlModifier);
    }

    // An empty memo gives a list holding one empty string, not an empty list.
    QStringList MemoLines() { return ui().Memo1->toPlainText().split(QLatin1Char('\n')); }

    // Declared before the form so that it is destroyed after it: members go in reverse order, and
    // the folder is deleted with this object.
    QTemporaryDir dir;
    ProgramFolder program;
    std::unique_ptr<TMainForm> form;
};

TEST_F(QuoteBookTest, SaveWaitsForACalculation) {
    // Takes the place of the user at the message box, which would otherwise wait for an answer.
    MessageBoxRecorder boxes;
    PressCtrl(Qt::Key_S);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.startsWith(QStringLiteral("Calculate first")));
    // Also shows that handing the form a store in SetUp does not by itself create a file.
    EXPECT_FALSE(QFile::exists(BookPath())) << "a book made with nothing to save";
}

TEST_F(QuoteBookTest, SavesTheCalculationWithItsNamesThenUpdatesOrAddsAsAsked) {
    Calculate("1000");
    WhenSaveDialogOpens([](TSaveQuoteDialog& dialog) {
        EXPECT_TRUE(dialog.Artiste()->hasFocus());
        // Typed key by key, not set, so the ë passes through the field's own input handling on its
        // way to the file.
        Type(dialog.Artiste(), QStringLiteral("Zoë Quartet"));
        QTest::keyClick(dialog.Artiste(), Qt::Key_Tab);
        // Goes to whichever widget Tab reached, not to the client field by name. The check on the
        // stored Client below therefore proves the tab order too.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("O'Brien; \"Events\""));
        dialog.Reference()->setText(QStringLiteral("Q-1"));
        QTest::keyClick(dialog.Reference(), Qt::Key_Return); // Enter saves
    });
    PressCtrl(Qt::Key_S);

    std::vector<Quote> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Artiste, QStringLiteral("Zoë Quartet"));
    // The apostrophe, semicolon and double quotes have to come back unchanged, which shows that a
    // name is stored as data and does not disturb the SQL.
    EXPECT_EQ(stored[0].Client, QStringLiteral("O'Brien; \"Events\""));
    EXPECT_EQ(stored[0].Reference, QStringLiteral("Q-1"));
    // No date was entered, and the quote must say so instead of carrying a default such as today.
    EXPECT_FALSE(stored[0].EngagementDate.isValid());
    // Money is held in ten-thousandths of a unit: 12139600 is £1,213.96, and the 10000000 below is
    // the £1,000.00 typed as the fee.
    EXPECT_EQ(stored[0].Results.GrossFee, 12139600);
    EXPECT_EQ(stored[0].Results.NettFee, 10000000);
    // Calculating again from the stored inputs must give the stored results, so the inputs were
    // saved completely enough to reproduce the figures.
    EXPECT_EQ(stored[0].Results, CalculateFees(stored[0].Inputs));
    EXPECT_EQ(stored[0].CurrencyCode, QStringLiteral("GBP"));
    // The text kept is the field's formatted one, not the "1000" that was typed.
    EXPECT_EQ(stored[0].InputTexts.Fee, QStringLiteral("£1,000.00"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(BookPath()).constData(), &info), 0);
    // The mask leaves the permission bits, and 0600 means the owner can read and write while group
    // and others have no access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Saved again after a change: Yes updates the quote, keeping its names.
    Calculate("2000");
    {
        // Lives in a block of its own so that the next save starts with an empty list of calls and
        // a different reply.
        MessageBoxRecorder boxes;
        boxes.reply = classic::mrYes;
        WhenSaveDialogOpens([](TSaveQuoteDialog& dialog) {
            EXPECT_EQ(dialog.Artiste()->text(), QStringLiteral("Zoë Quartet"));
            QTest::keyClick(dialog.Artiste(), Qt::Key_Return);
        });
        PressCtrl(Qt::Key_S);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].type, classic::TMsgDlgType::mtConfirmation);
    }
    stored = Stored();
    // Still one quote, so Yes changed the stored one in place.
    ASSERT_EQ(stored.size(), 1u);
    // One update since the first save takes the version from 1 to 2. The conflict tests depend on
    // this number moving with each change.
    EXPECT_EQ(stored[0].RowVersion, 2);
    EXPECT_EQ(stored[0].Results.NettFee, 20000000);

    // No saves a new quote beside it.
    {
        MessageBoxRecorder boxes;
        boxes.reply = classic::mrNo;
        WhenSaveDialogOpens([](TSaveQuoteDialog& dialog) {
            // The dialog comes up filled with the earlier names, so the new name replaces the
            // text.
            dialog.Artiste()->setText(QStringLiteral("Second"));
            QTest::keyClick(dialog.Artiste(), Qt::Key_Return);
        });
        PressCtrl(Qt::Key_S);
    }
    EXPECT_EQ(Stored().size(), 2u);
}

TEST_F(QuoteBookTest, AQuoteDeletedElsewhereIsOfferedToBeSavedAsNew) {
    Calculate("1000");
    WhenSaveDialogOpens([](TSaveQuoteDialog& dialog) {
        dialog.Artiste()->setText(QStringLiteral("Gone Elsewhere"));
        QTest::keyClick(dialog.Artiste(), Qt::Key_Return);
    });
    PressCtrl(Qt::Key_S);
    const std::vector<Quote> first = Stored();
    ASSERT_EQ(first.size(), 1u);
    // Done behind the form's back: it still remembers the quote's id and will try to update a row
    // that is gone.
    ASSERT_TRUE(SqliteQuoteStore(BookPath()).Delete(first[0].Id).Ok()); // another copy's delete

    Calculate("2000");
    MessageBoxRecorder boxes;
    boxes.reply = classic::mrYes; // update it, then save it as new
    WhenSaveDialogOpens(
        [](TSaveQuoteDialog& dialog) { QTest::keyClick(dialog.Artiste(), Qt::Key_Return); });
    PressCtrl(Qt::Key_S);
    // The first box asks whether to update the quote. The second comes when the update finds
    // nothing to change, and the same Yes answers both.
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_TRUE(boxes.calls[1].text.contains(QStringLiteral("no longer in the book")))
        << boxes.calls[1].text.toStdString();
    EXPECT_TRUE(boxes.calls[1].text.contains(QStringLiteral("Save this as a new quote instead?")));
    const std::vector<Quote> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    // Saving as new gives the quote a fresh id and does not bring the deleted one back, though the
    // names typed earlier are carried over.
    EXPECT_NE(stored[0].Id, first[0].Id);
    EXPECT_EQ(stored[0].Artiste, QStringLiteral("Gone Elsewhere"));
    EXPECT_EQ(stored[0].Results.NettFee, 20000000);
}

// A quote another copy changed since it was opened here is never overwritten: the user takes
// theirs into the calculator, keeps both, or goes back to the save dialog.
struct ConflictCase {
    // Becomes the end of the test's name, so it must be unique among the cases and made of
    // characters GoogleTest accepts in a name.
    const char* name;
    // The answer to the second box, the conflict. The first box gets Yes in each case.
    int answer;
    // The artistes left in the book, in sorted order, because the test sorts what it reads before
    // comparing.
    QStringList artistesStored;
};

// WithParamInterface adds the parameter to a fixture that already exists, so the form and helpers
// above serve here unchanged.
class QuoteConflictTest : public QuoteBookTest, public testing::WithParamInterface<ConflictCase> {};

TEST_P(QuoteConflictTest, TheirChangeIsReloadedKeptBesideOrLeftForTheDialog) {
    const ConflictCase& c = GetParam();
    Calculate("1000");
    // Taken at the £1,000 fee. The other copy changes just the artiste, so reloading its quote
    // must bring back exactly this report after £2,000 has been calculated.
    const QStringList theirReport = MemoLines();
    WhenSaveDialogOpens([](TSaveQuoteDialog& dialog) {
        QTest::keyClicks(dialog.Artiste(), QStringLiteral("Ours"));
        QTest::keyClick(dialog.Artiste(), Qt::Key_Return);
    });
    PressCtrl(Qt::Key_S);
    std::vector<Quote> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    // Read from the file with its current version, so the update below is accepted. That moves the
    // stored version on and leaves the one the form remembers behind.
    Quote theirs = stored[0];
    theirs.Artiste = QStringLiteral("Theirs");
    ASSERT_TRUE(SqliteQuoteStore(BookPath()).Update(theirs).Ok()); // another copy's change

    Calculate("2000");
    MessageBoxRecorder boxes;
    boxes.onCall = [&] {
        // The first asks whether to update the quote; the second is the conflict.
        boxes.reply = boxes.calls.size() == 1 ? classic::mrYes : c.answer;
    };
    bool backInDialog = false;
    // The handlers capture locals by reference. That holds because PressCtrl returns after the
    // dialogs have closed, while those locals are still in scope.
    WhenSaveDialogOpens([&](TSaveQuoteDialog& dialog) {
        QTest::keyClick(dialog.Artiste(), Qt::Key_Return);
        // Cancel leaves the quote in the dialog, to save again or give up.
        if (c.answer == classic::mrCancel)
            WhenSaveDialogOpens([&](TSaveQuoteDialog& again) {
                backInDialog = again.Artiste()->text() == QStringLiteral("Ours");
                // Gives up the save. Without it the reopened dialog would keep PressCtrl from
                // returning.
                QTest::keyClick(again.Artiste(), Qt::Key_Escape);
            });
    });
    PressCtrl(Qt::Key_S);
    ASSERT_EQ(boxes.calls.size(), 2u);
    const classic::MessageBoxRequest& conflict = boxes.calls[1];
    EXPECT_TRUE(conflict.text.contains(QStringLiteral("was changed")))
        << conflict.text.toStdString();
    // Yes and No carry the two captions compared below, so mrYes stands for reloading theirs and
    // mrNo for saving as new. Cancel keeps its usual wording.
    EXPECT_EQ(conflict.buttons, classic::mbYes | classic::mbNo | classic::mbCancel);
    EXPECT_EQ(conflict.captions,
              (QStringList{QStringLiteral("&Reload Theirs"), QStringLiteral("Save as &New")}));
    // Checks both directions: the dialog returns after Cancel and does not return after the other
    // answers.
    EXPECT_EQ(backInDialog, c.answer == classic::mrCancel);

    QStringList artistes;
    for (const Quote& quote : Stored())
        artistes << quote.Artiste;
    artistes.sort();
    EXPECT_EQ(artistes, c.artistesStored);

    if (c.answer == classic::mrYes) {
        // Theirs is in the calculator now, and the next save updates it.
        EXPECT_EQ(MemoLines(), theirReport);
        // The counting reply has done its work, so a plain Yes answers whatever follows.
        boxes.onCall = {};
        boxes.reply = classic::mrYes;
        QString offered;
        WhenSaveDialogOpens([&](TSaveQuoteDialog& dialog) {
            offered = dialog.Artiste()->text();
            QTest::keyClick(dialog.Artiste(), Qt::Key_Escape);
        });
        PressCtrl(Qt::Key_S);
        // The prefilled name shows that the form took over their quote together with its names,
        // not just the figures. Escape leaves the book as it is.
        EXPECT_EQ(offered, QStringLiteral("Theirs"));
    }
}

// The last argument names each run after its case, as in ".../SaveAsNew". Saving as new is the one
// answer that leaves two quotes. Reload and Cancel both leave theirs alone in the book, with
// "Ours" gone from it.
INSTANTIATE_TEST_SUITE_P(
    Answers, QuoteConflictTest,
    testing::Values(ConflictCase{"ReloadTheirs", classic::mrYes, {QStringLiteral("Theirs")}},
                    ConflictCase{"SaveAsNew",
                                 classic::mrNo,
                                 {QStringLiteral("Ours"), QStringLiteral("Theirs")}},
                    ConflictCase{"Cancel", classic::mrCancel, {QStringLiteral("Theirs")}}),
    [](const auto& info) { return std::string(info.param.name); });

// File > Quote Book Location... by keyboard alone: each field has an Alt letter of its own that
// reaches it, each is named for a screen reader by its label, and F1 opens the shared book's help.
TEST_F(QuoteBookTest, TheLocationDialogIsReachedByItsAltLettersAndNamedForScreenReaders) {
    // The help requests made while the dialog is open, as command and data, compared as a whole at
    // the end so that an extra request fails as well.
    std::vector<std::pair<unsigned, std::intptr_t>> asked;
    form->HTMLhelpRouter1->SetOnHelp(
        [&](std::uint16_t command, std::intptr_t data, bool& callHelp) {
            asked.emplace_back(command, data);
            callHelp = false;
            return true;
        });
    // The expectations sit in the handler, so without this flag the test would pass if the dialog
    // did not open.
    bool checked = false;
    WhenModalOpens<TQuoteBookLocationDialog>([&](TQuoteBookLocationDialog& dialog) {
        checked = true;
        // Chooses the agency server before the fields are tried, so their letters are tested with
        // that choice made.
        QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
        // A button's Alt letter clicks it as the mouse would, a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.AgencyServer()->isChecked(); }));
        const std::pair<Qt::Key, QWidget*> fields[] = {
            {Qt::Key_H, dialog.Host()},     {Qt::Key_O, dialog.Port()},
            {Qt::Key_D, dialog.Database()}, {Qt::Key_U, dialog.User()},
            {Qt::Key_V, dialog.Service()},  {Qt::Key_L, dialog.TlsMode()},
            {Qt::Key_A, dialog.CaFile()}};
        for (const auto& [key, field] : fields) {
            // Sent to whatever has the focus, so each letter is pressed from the field the
            // previous one reached, as it would be by hand.
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
            QWidget* focus = QApplication::focusWidget();
            // A compound field may hand the focus to a child, such as the line edit inside a spin
            // box, and that counts as reaching it.
            EXPECT_TRUE(focus == field || field->isAncestorOf(focus))
                << QKeySequence(key).toString().toStdString() << " reached "
                << (focus ? focus->metaObject()->className() : "nothing");
            // The interface belongs to QAccessible's own cache, so it is not deleted here.
            QAccessibleInterface* named = QAccessible::queryAccessibleInterface(field);
            ASSERT_NE(named, nullptr);
            EXPECT_FALSE(named->text(QAccessible::Name).isEmpty())
                << QKeySequence(key).toString().toStdString();
        }
        // No two commands share a letter.
        QStringList letters;
        // Looks at every label and button the dialog has, so a command added later with a letter
        // already in use fails here without the test being changed.
        for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
            QString text;
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                text = label->text();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                text = button->text();
            // The letter after the first ampersand, in lower case so that "N" and "n" clash. "Save
            // as &New" has its ampersand at 8 and gives "n". Text without one, or with nothing
            // after it, adds no letter.
            const qsizetype amp = text.indexOf(u'&');
            if (amp >= 0 && amp + 1 < text.size())
                letters << text.mid(amp + 1, 1).toLower();
        }
        QStringList distinct = letters;
        distinct.removeDuplicates();
        EXPECT_EQ(distinct.size(), letters.size()) << letters.join(u',').toStdString();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // Closes the dialog and so lets the trigger() that opened it return.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    form->QuoteBookLocationAction()->trigger();
    EXPECT_TRUE(checked);
    EXPECT_EQ(asked,
              (std::vector<std::pair<unsigned, std::intptr_t>>{{classic::HELP_CONTEXT, 130}}));
}

// A long list is counted only so far: the window says "more than", and pages on past the count
// as the user scrolls, until the last page tells the number.
TEST(QuoteBookLongListTest, BeyondItsCountTheListSaysMoreThanAndPagesOnToTheEnd) {
    // Folder, store, window: destroyed in the reverse order, so the window goes before the store
    // it refers to, and the store before its file's folder.
    QTemporaryDir dir;
    SqliteQuoteStore store(dir.filePath(QStringLiteral("quotes.sqlite")));
    std::vector<Quote> quotes;
    // 250 quotes beyond the 10,000 the window counts to, so the list has to page past its count to
    // find the end.
    for (int i = 0; i < 10250; ++i) {
        Quote quote = SampleQuote(i);
        // Undelete takes complete quotes, and the whole list in a single call, so the id, times
        // and version are set here.
        quote.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // One second apart, so no two quotes share a time. The last falls at 02:50:49.
        quote.SavedAt = UtcTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(i);
        quote.ChangedAt = quote.SavedAt;
        quote.RowVersion = 1;
        quotes.push_back(quote);
    }
    ASSERT_TRUE(store.Undelete(quotes).Ok());

    TQuoteBookWindow window(store);
    ASSERT_TRUE(ShowActive(window));
    // Joins the text of every label, so the check does not depend on which label shows the count.
    const auto said = [&] {
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>())
            texts << label->text();
        return texts.join(u'|');
    };
    // Groups digits by the default locale, so the expected text follows whatever separator that
    // locale uses.
    const auto many = [](std::int64_t n) { return QLocale().toString(n); };
    EXPECT_TRUE(said().contains(QStringLiteral("More than %1 quotes").arg(many(10000))))
        << said().toStdString();
    // Scrolls instead of calling fetchMore, so it is the view that asks for the next page. The
    // loop ends when the model reports nothing more to fetch.
    while (window.Model()->canFetchMore({})) {
        window.List()->scrollToBottom();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(window.Model()->rowCount(), 10250);
    // Typing narrows it to a list counted whole.
    QTest::keyClicks(window.SearchBox(), QStringLiteral("Artiste 1025"));
    EXPECT_FALSE(window.Model()->More());
    // Compared with the store's own count for the same query, so the test needs no fixed number of
    // matching names.
    EXPECT_EQ(window.Model()->Total(), store.Count(window.Model()->Query()).Value);
    // Back to the full list, whose count is again cut off until the last page has been fetched.
    window.SearchBox()->clear();
    while (window.Model()->canFetchMore({})) {
        window.List()->scrollToBottom();
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(window.Model()->More());
    EXPECT_TRUE(said().contains(QStringLiteral("%1 quotes").arg(many(10250))))
        << said().toStdString();
}

// A name is typed before Escape, so there is something to lose and it still must not reach the
// book.
TEST_F(QuoteBookTest, CancelSavesNothing) {
    Calculate("1000");
    WhenSaveDialogOpens([](TSaveQuoteDialog& dialog) {
        QTest::keyClicks(dialog.Artiste(), QStringLiteral("Nobody"));
        QTest::keyClick(dialog.Artiste(), Qt::Key_Escape);
    });
    PressCtrl(Qt::Key_S);
    EXPECT_TRUE(Stored().empty());
}

// Damage deep inside the file shows only when that page is read: the book is read whole in the
// background once its window is up, and the user is offered to move the file aside then.
TEST_F(QuoteBookTest, DamageFoundAfterOpeningIsOfferedToBeMovedAside) {
    {
        // The block closes this store before its file is overwritten below.
        SqliteQuoteStore writer(BookPath());
        // Enough quotes to spread the file over many pages, so that a page in the middle can be
        // spoilt while the start stays readable.
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(writer.SaveNew(SampleQuote(i)).Ok());
    }
    QByteArray damaged;
    {
        QFile file(BookPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Integer division rounds down to the start of a 4096-byte page: a file of 300,000 bytes
        // gives 100,000, then 24 whole pages, so offset 98,304. One full page is overwritten and
        // the header at the start is left alone.
        file.seek(file.size() / 3 / 4096 * 4096);
        file.write(QByteArray(4096, '\x5a'));
        file.seek(0);
        // The file as damaged, kept to recognise it later by its bytes.
        damaged = file.readAll();
    }

    MessageBoxRecorder boxes;
    boxes.reply = classic::mrYes;
    // Opening still succeeds, since the spoilt page has not been read yet. The offer comes later,
    // while the event loop runs in the wait below.
    TQuoteBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    auto offered = [&] {
        return std::any_of(boxes.calls.begin(), boxes.calls.end(), [](const auto& call) {
            return call.type == classic::TMsgDlgType::mtConfirmation &&
                   call.text.contains(QStringLiteral("Move the damaged file aside"));
        });
    };
    // The check runs in the background, so the offer is waited for, up to 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor(offered, 20000));
    // The offer alone does not mean the file has been moved. The information box that follows
    // marks the end of that, and the folder is looked at after it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return boxes.calls.back().type == classic::TMsgDlgType::mtInformation; }));

    // The damaged file kept whole beside a book that starts empty.
    const QDir folder = QFileInfo(BookPath()).dir();
    // Finds the moved file by comparing contents, so the test does not rely on the name it was
    // given.
    QStringList kept;
    for (const QString& name : folder.entryList(QDir::Files))
        if (QFile file(folder.filePath(name));
            file.open(QIODevice::ReadOnly) && file.readAll() == damaged)
            kept << name;
    EXPECT_EQ(kept.size(), 1) << folder.entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_TRUE(boxes.calls.back().text.contains(kept.value(0)));
    // The window that was already open now shows the new, empty book.
    EXPECT_EQ(book->Model()->rowCount(), 0);
    EXPECT_TRUE(Stored().empty());
}

// Only a damaged book file is offered to be moved aside. A file that is not a book, or a link,
// is said to be no quote book, with the location dialog a click away, and is left as it was.
TEST_F(QuoteBookTest, AFileThatIsNotABookIsNotOfferedToBeMovedAsideButAnotherLocation) {
    const QByteArray text = QByteArray("root:x:0:0:root:/root:/bin/bash\n").repeated(40);
    // SQLite files begin with these 15 characters and a zero byte. The zero is appended separately
    // because building a QByteArray from a C string stops at it. The x's after it make the rest
    // unreadable as a database.
    const QByteArray damaged =
        QByteArray("SQLite format 3").append('\0').append(QByteArray(4000, 'x'));
    const struct {
        const char* what;
        bool link;
        QByteArray bytes;
        bool book; // a damaged book, offered to be moved aside
    } cases[] = {
        {"a text file", false, text, false},
        {"a link to a text file", true, text, false},
        {"a damaged book", false, damaged, true},
    };
    const QString folder = QFileInfo(BookPath()).absolutePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir elsewhere;
        // Where the bytes really live: the book path itself or, for the link, a file in another
        // folder that the book path points to.
        const QString file = c.link ? elsewhere.filePath(QStringLiteral("passwd")) : BookPath();
        // Succeeds when the folder already exists, as it does from the second case on.
        ASSERT_TRUE(QDir().mkpath(folder));
        {
            // The block closes the file, so its bytes are on disk before the store opens it.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(c.bytes) == c.bytes.size());
        }
        if (c.link) {
            ASSERT_TRUE(QFile::link(file, BookPath()));
        }
        // Taken after the link is made. System and Hidden widen the listing to dangling links and
        // dot files, so stray files left beside the book would show up as a difference.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::System |
                                                          QDir::Hidden | QDir::NoDotAndDotDot);
        // A fresh store for each case, so nothing learned about the previous file carries over.
        form->SetQuoteBook(std::make_unique<SqliteQuoteStore>(BookPath()));

        MessageBoxRecorder boxes;
        // No declines to move the damaged book aside. OK is the button captioned "Choose
        // Location...", which leads to the location dialog.
        boxes.reply = c.book ? classic::mrNo : classic::mrOk;
        bool dialogShown = false;
        if (!c.book)
            WhenModalOpens<TQuoteBookLocationDialog>([&](TQuoteBookLocationDialog& dialog) {
                dialogShown = true;
                QTest::keyClick(&dialog, Qt::Key_Escape);
            });
        PressCtrl(Qt::Key_O);
        EXPECT_EQ(form->QuoteBookWindow(), nullptr);
        ASSERT_FALSE(boxes.calls.empty());
        const classic::MessageBoxRequest& first = boxes.calls.front();
        EXPECT_EQ(first.text.contains(QStringLiteral("Move the damaged file aside")), c.book)
            << first.text.toStdString();
        if (!c.book) {
            EXPECT_TRUE(first.text.contains(QStringLiteral("is not a quote book")))
                << first.text.toStdString();
            EXPECT_EQ(first.captions.value(0), QStringLiteral("&Choose Location..."));
            EXPECT_TRUE(dialogShown);
            // The user who closed the location dialog knows: nothing more is said.
            EXPECT_EQ(boxes.calls.size(), 1u);
        }
        const QStringList after = QDir(folder).entryList(QDir::AllEntries | QDir::System |
                                                         QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(after, before);
        // The link must still be a link, not replaced by a file of the same name.
        EXPECT_EQ(QFileInfo(BookPath()).isSymLink(), c.link);
        // Reads the target directly, so a write that went through the link would be noticed.
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly) && in.readAll() == c.bytes);
        // Clears the path for the next case. For a link this removes the link itself, not the file
        // it points to.
        QFile::remove(BookPath());
    }
}

// The quote sheet of the Zoë quote, as the PDF's text shows it.
void ExpectQuoteSheet(const QString& pdf) {
#ifdef PDFTOTEXT
    QProcess text;
    // The "-" sends the text to standard output instead of a file beside the PDF.
    text.start(QStringLiteral(PDFTOTEXT), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    // The pound signs are UTF-8 in the source, hence fromUtf8 on both sides of the comparison.
    for (const char* expected :
         {"Quote", "Q-ZOE", "Acme Events", "£1,213.96", "£182.09", "£1,000.00", "17.5 %"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << " in\n"
                                                                << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Zoë Quartet")));
#else
    // Marks the running test as skipped but returns from this helper alone, so a test that has
    // more to check afterwards needs a guard of its own.
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
#endif
}

// Adds two quotes to the book: one with known names and figures, which the tests search for as
// "zoe", and a sample that the search must leave out.
class FilledBookTest : public QuoteBookTest {
protected:
    void SetUp() override {
        // The folder and form come from the base fixture, so its SetUp has to run first.
        QuoteBookTest::SetUp();
        SqliteQuoteStore writer(BookPath());
        Quote zoe = SampleQuote(2);
        zoe.Artiste = QStringLiteral("Zoë Quartet");
        zoe.Client = QStringLiteral("Acme Events");
        zoe.Reference = QStringLiteral("Q-ZOE");
        // Drops the sample's inputs, so the figures depend on nothing but the fields set below.
        zoe.Inputs = {};
        zoe.Inputs.Fee = 1000;
        zoe.Inputs.CalculationType = ctGross;
        // The fee of 1000 is the nett, and the gross is worked back from it. Commission of 15%
        // with 17.5% VAT on it takes 17.625%, and 1000 / 0.82375 is 1213.96. Of that £182.09 is
        // commission and £31.87 its VAT.
        zoe.Inputs.CommissionRate = 15;
        zoe.Inputs.AgentVatRegistered = true;
        zoe.Inputs.AgentVatRate = 17.5L;
        // Reopening compares the saved results with freshly calculated ones, so they have to agree
        // here for tests that expect no message.
        zoe.Results = CalculateFees(zoe.Inputs);
        auto saved = writer.SaveNew(zoe);
        ASSERT_TRUE(saved.Ok()) << saved.Status.Message.toStdString();
        zoeId = saved.Value.Id;
        ASSERT_TRUE(writer.SaveNew(SampleQuote(3)).Ok());
    }

    // The id the store gave the Zoë quote, used to recognise it without relying on its position in
    // the list.
    QString zoeId;
};

TEST_F(FilledBookTest, FindsAsYouTypeIgnoringAccentsAndReopensWithEnter) {
    TQuoteBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->SearchBox()->hasFocus())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                        : "none");
    EXPECT_EQ(book->Model()->rowCount(), 2);

    QTest::keyClicks(book->SearchBox(), QStringLiteral("ZOE"));
    // Checked straight after typing, with no wait, so the search has to finish within the key
    // events. ASSERT, because the lines below need a row.
    ASSERT_EQ(book->Model()->rowCount(), 1);
    EXPECT_EQ(book->List()->currentIndex().row(), 0) << "the first row found is highlighted";
    EXPECT_EQ(book->Model()->QuoteAt(0)->Id, zoeId);

    MessageBoxRecorder boxes; // none expected: same figures, same currency
    // Pressed in the search box, not in the list: Enter opens the highlighted row from there.
    QTest::keyClick(book->SearchBox(), Qt::Key_Return);
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(ui().FeeNumberEdit->Value(), 1000);
    EXPECT_TRUE(ui().AgentVatCheckBox->isChecked());
    EXPECT_FALSE(ui().ArtisteVatCheckBox->isChecked());
    EXPECT_EQ(MemoLines(),
              (QStringList{"Gross Fee: £1,213.96", "Gross Fee VAT: £0.00", "Total Fee: £1,213.96",
                           "Commission: £182.09", "Commission VAT: £31.87",
                           "Total Commission: £213.96", "Nett Fee: £1,000.00"}));
}

TEST_F(FilledBookTest, DeleteAsksAndCtrlZBringsItBack) {
    TQuoteBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    QTest::keyClicks(book->SearchBox(), QStringLiteral("zoe"));
    // Delete has to go to the list, as in the search box it would edit the text. The row found is
    // already highlighted, so no click is needed.
    book->List()->setFocus();
    {
        MessageBoxRecorder boxes;
        boxes.reply = classic::mrNo;
        QTest::keyClick(book->List(), Qt::Key_Delete);
        ASSERT_EQ(boxes.calls.size(), 1u);
    }
    EXPECT_EQ(Stored().size(), 2u) << "No keeps the quote";
    {
        MessageBoxRecorder boxes;
        boxes.reply = classic::mrYes;
        QTest::keyClick(book->List(), Qt::Key_Delete);
    }
    EXPECT_EQ(Stored().size(), 1u);
    // The other quote is still in the book but does not match "zoe", so the list is empty.
    EXPECT_EQ(book->Model()->rowCount(), 0);

    QTest::keyClick(book->List(), Qt::Key_Z, Qt::ControlModifier);
    const std::vector<Quote> stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    // The search is still in force, so one of the two quotes shows.
    EXPECT_EQ(book->Model()->rowCount(), 1);
    // The same id as before: the deleted quote came back, not a copy of it.
    EXPECT_EQ(book->Model()->QuoteAt(0)->Id, zoeId);
}

TEST_F(FilledBookTest, ReopenSaysWhenTheFiguresOrTheCurrencyDiffer) {
    SqliteQuoteStore writer(BookPath());
    auto zoe = writer.Get(zoeId);
    ASSERT_TRUE(zoe.Ok());
    Quote changed = zoe.Value;
    // One ten-thousandth, the smallest difference the figures can hold. Two decimals would hide
    // it, hence the "1213.9601" expected below.
    changed.Results.GrossFee += 1;
    changed.CurrencyCode = QStringLiteral("EUR");
    changed.Locale = QStringLiteral("de_DE");

    MessageBoxRecorder boxes;
    // Given directly to the form, so the altered quote is not written to the book.
    form->ReopenQuote(changed);
    // The currency is reported first and the figures second.
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("EUR")))
        << boxes.calls[0].text.toStdString();
    EXPECT_TRUE(boxes.calls[1].text.contains(
        QStringLiteral("Gross Fee: saved 1213.9601 EUR, now 1213.96 GBP")))
        << boxes.calls[1].text.toStdString();
    // The nett amount itself was not altered, but it is listed with the others, in the currency it
    // was saved in.
    EXPECT_TRUE(boxes.calls[1].text.contains(QStringLiteral("Nett Fee: saved 1000.00 EUR")));
}

TEST_F(FilledBookTest, CopiesRowsAsCellsAndExportsCsvAndPdf) {
    TQuoteBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    QTest::keyClicks(book->SearchBox(), QStringLiteral("zoe"));
    book->List()->setFocus();
    QTest::keyClick(book->List(), Qt::Key_C, Qt::ControlModifier);
    // Skips the empty piece after a final line break, leaving the heading line and the one quote
    // found.
    const QStringList lines =
        QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QLatin1Char('\t')));
    // The tab right after the name shows that it ends its cell.
    EXPECT_TRUE(lines[1].contains(QStringLiteral("Zoë Quartet\t")));

    // The export holds what the list finds.
    const QString csv = dir.filePath(QStringLiteral("quotes.csv"));
    ASSERT_TRUE(book->ExportTo(csv));
    QFile exported(csv);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray bytes = exported.readAll();
    // The UTF-8 byte order mark, by which spreadsheet programs tell the encoding and show the ë
    // correctly.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("Zo\xC3\xAB Quartet"));
    EXPECT_FALSE(bytes.contains("Artiste 3")) << "a quote the search left out";
    // And the deals' lines beside it.
    QFile dealLines(dir.filePath(QStringLiteral("quotes lines.csv")));
    ASSERT_TRUE(dealLines.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dealLines.readAll().startsWith("\xEF\xBB\xBFIdentifier,Kind,Label,"));

    const QString pdf = dir.filePath(QStringLiteral("quote.pdf"));
    ASSERT_TRUE(book->SavePdfTo(pdf));
    ExpectQuoteSheet(pdf);
}

// The save dialogs start in the user's documents, not in the working folder, which for a program
// started from Windows' Start menu is its own folder under Program Files.
TEST_F(FilledBookTest, TheSaveDialogsOfferTheUsersDocumentsNotTheWorkingFolder) {
    TQuoteBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    QTest::keyClicks(book->SearchBox(), QStringLiteral("zoe"));
    const QString working = QDir::currentPath();
    // Moves the working folder somewhere recognisable, so a dialog that started there would offer
    // a path different from the one expected.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A machine running the tests may have no documents folder, and then the home folder is
    // expected.
    const QString expected = QDir(documents).exists() ? documents : QDir::homePath();
    for (const auto& [key, name] : {std::pair{Qt::Key_F, QStringLiteral("Quote Q-ZOE.pdf")},
                                    std::pair{Qt::Key_E, QStringLiteral("Quotes.csv")}}) {
        QString offered;
        // The timer fires inside the file dialog's own event loop, which is how it can act while
        // the key press that opened the dialog is still waiting.
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [&offered, poll] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll->stop();
            // Deleted later, not now, because this code is running in the timer's own signal.
            poll->deleteLater();
            // Read before the dialog is closed. It is the suggested path, though no such file
            // exists.
            offered = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        poll->start();
        // Each dialog takes the focus with it; the next Alt letter is the window's again.
        book->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([book] { return QApplication::activeWindow() == book; }));
        QTest::keyClick(book, key, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&offered] { return !offered.isEmpty(); }))
            << name.toStdString();
        EXPECT_EQ(QFileInfo(offered).absoluteFilePath(), QDir(expected).filePath(name));
    }
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(working);
}

// Ctrl+P prints the selected quote's sheet on the printer the print dialog gives, on the
// locale's paper (here a PDF file printer, as a print to file).
TEST_F(FilledBookTest, PrintsTheSelectedQuoteOnThePrinterChosen) {
    TQuoteBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    QTest::keyClicks(book->SearchBox(), QStringLiteral("zoe"));
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    // Starts out invalid, so the A4 check below fails if the print dialog did not appear.
    QPageSize paper;
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [&paper, poll, pdf] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        // Read before another printer is chosen, so it is the paper the window set up and not one
        // that came with the switch.
        paper = dialog->printer()->pageLayout().pageSize();
        // As a user would: the dialog's file printer, a file name typed, then Print.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(printers && file && buttons);
        printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
        file->selectAll();
        QTest::keyClicks(file, pdf);
        // Picks the button by its role, so its caption, which may be translated, does not matter.
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                QTest::mouseClick(button, Qt::LeftButton);
    });
    poll->start();
    // Returns once the dialog has closed and the sheet has been printed, so the PDF can be read
    // straight away.
    QTest::keyClick(book->List(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(paper.id(), QPageSize::A4) << "en_GB's paper";
    ExpectQuoteSheet(pdf);
}

} // namespace
// Notes of `lines` short lines, numbered, ending in a line of their own.
QString LongNotes(int lines) {
    // LongNotes(2) gives "1", "2" and the closing sentence on three lines. That sentence can be
    // found in a PDF only if the notes were printed to their end.
    QString notes;
    for (int line = 1; line <= lines; ++line)
        notes += QString::number(line) + QLatin1Char('\n');
    return notes + QStringLiteral("The last line of the notes.");
}

// The pages of a PDF as pdftotext gives them, one string a page.
QStringList PdfPages(const QString& pdf) {
    // Stays empty when pdftotext is not available, so a caller has to check the size before taking
    // a page.
    QStringList pages;
#ifdef PDFTOTEXT
    QProcess text;
    text.start(QStringLiteral(PDFTOTEXT), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(120000));
    pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, which leaves an empty piece after the last split.
    // Blank pages at the end go the same way, so the last string is the last page with text on it.
    while (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
#else
    Q_UNUSED(pdf);
#endif
    return pages;
}

// A quote whose notes run on over many pages.
class LongNotesTest : public FilledBookTest {
protected:
    // Reads the quote, changes its notes and writes it back with the version just read. Going
    // through the store avoids the save dialog, which turns down notes this long.
    void SaveZoeNotes(const QString& notes) {
        SqliteQuoteStore writer(BookPath());
        auto zoe = writer.Get(zoeId);
        ASSERT_TRUE(zoe.Ok());
        zoe.Value.Notes = notes;
        ASSERT_TRUE(writer.Update(zoe.Value).Ok());
    }
};

// Notes too long for one rendering of the page at the PDF's resolution once gave a blank page.
TEST_F(LongNotesTest, SavesTheWholeSheetWithTheNotesRunningOnOverPages) {
#ifndef PDFTOTEXT
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
#endif
    // Unset or not a number gives 0, and then 150,000 lines are used, about 939,000 characters.
    const int lines = qEnvironmentVariableIntValue("VARNABY_NOTES_LINES");
    SaveZoeNotes(LongNotes(lines ? lines : 150'000));
    TQuoteBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    QTest::keyClicks(book->SearchBox(), QStringLiteral("zoe"));
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    MessageBoxRecorder boxes;
    ASSERT_TRUE(book->SavePdfTo(pdf));
    EXPECT_TRUE(boxes.calls.empty());
    ExpectQuoteSheet(pdf);
    const QStringList pages = PdfPages(pdf);
    // ASSERT, because back() needs a page. More than one page shows that the notes ran on.
    ASSERT_GT(pages.size(), 1);
    EXPECT_TRUE(pages.back().contains(QStringLiteral("The last line of the notes.")))
        << pages.back().toStdString();
}

// Cancel on the progress of a long sheet leaves no file, and says nothing more.
TEST_F(LongNotesTest, CancelLeavesNoPdf) {
    SaveZoeNotes(LongNotes(150'000));
    TQuoteBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    QTest::keyClicks(book->SearchBox(), QStringLiteral("zoe"));
    bool cancelled = false;
    // SavePdfTo does not return until it has finished or been cancelled, so the cancel click has
    // to come from a timer that fires while the progress dialog is up.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [&cancelled, poll] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!progress || !progress->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        auto* cancel = progress->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
        cancelled = true;
    });
    poll->start();
    const QString pdf = dir.filePath(QStringLiteral("cancelled.pdf"));
    MessageBoxRecorder boxes;
    EXPECT_FALSE(book->SavePdfTo(pdf));
    // Tells a real cancel apart from a save that returned false for another reason.
    EXPECT_TRUE(cancelled) << "no progress shown";
    EXPECT_TRUE(boxes.calls.empty());
    // The trailing star also catches a part-written file under a longer name, such as a temporary
    // one beside the PDF.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files), QStringList());
}

// The save dialog refuses notes longer than a quote keeps, unless they are the quote's own.
TEST_F(LongNotesTest, TheSaveDialogKeepsNotesToTheLimitAndLongerOnesUnchanged) {
    const QString limit(TSaveQuoteDialog::kMaxNotes, QLatin1Char('n'));
    struct Case {
        // The notes the quote already has, and the notes in the dialog when Save is clicked.
        QString shown, typed;
        bool saved;
    };
    // At the limit is accepted and one over is refused. Notes already one over are accepted while
    // unchanged, but refused once another letter is added.
    for (const Case& c : {Case{QString(), limit, true}, Case{QString(), limit + u'n', false},
                          Case{limit + u'n', limit + u'n', true},
                          Case{limit + u'n', limit + QStringLiteral("nn"), false}}) {
        TSaveQuoteDialog dialog;
        Quote shown;
        shown.Notes = c.shown;
        dialog.ShowQuote(shown);
        // All but the last letter is set and the last one typed, so the text reaches its final
        // length by an edit. As the letters are all the same, it makes no difference where the
        // cursor stands.
        dialog.Notes()->setPlainText(c.typed.chopped(1));
        MessageBoxRecorder boxes;
        // Shown without a modal loop, so the keys and the click can be sent from here.
        dialog.show();
        QTest::keyClicks(dialog.Notes(), QStringLiteral("n"));
        QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton);
        // The result stays at rejected until the dialog accepts, so a refused save reads as not
        // saved.
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.saved) << c.typed.size();
        EXPECT_EQ(boxes.calls.size(), c.saved ? 0u : 1u);
        if (!c.saved) {
            // The message names the limit, with its digits grouped.
            EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("100,000")))
                << boxes.calls[0].text.toStdString();
        }
    }
}
