// The numeric edit in a real, active window, driven by real key, mouse and input method events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "NumberEdit.h"
#include "TestSupport.h"
#include "WindowTexts.h"

namespace {

// Drives TNumberEdit with key, mouse, clipboard, drop and input method events in a shown and
// active window, and checks its text, its value and the beeps or message boxes it raises.
// NumberEditWindow supplies the two edits and the button, and most other fixtures add a table of
// cases or a helper to it. Keys mostly go to whatever widget Focused() returns, so a test depends
// on the window being active and on the focus being where the last step left it. Typed text
// becomes the value when the field is left, so tests usually type, call Leave() and then look at
// Value() and the redrawn text.
QWidget* Focused() {
    return QApplication::focusWidget();
}

// Asks the field itself where its caret is, in the field's own coordinates, so mouse tests need no
// guess about fonts or margins.
QPoint CaretPoint(QWidget* field) {
    return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

// A window with two numeric edits and a button, active, the first edit focused.
class NumberEditWindow : public ::testing::Test {
protected:
    // The children are made in the order edit, other, button, which is also the order Tab follows;
    // Leave() depends on it. They belong to the window and are deleted with it, so a test must not
    // delete them.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        edit = new TNumberEdit(&window);
        other = new TNumberEdit(&window);
        button = new QPushButton("Go", &window);
        layout->addWidget(edit);
        layout->addWidget(other);
        layout->addWidget(button);
        ASSERT_TRUE(ShowActive(window));
        edit->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(Focused(), edit);
    }

    // Puts text in the field as a paste would: unfiltered, replacing the selection.
    void PutText(const QString& text) {
        // insert() replaces the selection, so selecting everything first makes the text the
        // field's whole content. The caret ends up after it, which tests that go on typing rely
        // on: "--5" followed by the key 1 tries "--51".
        edit->selectAll();
        edit->insert(text);
    }

    // Drags `data` in from outside and drops it at `at`; whether the field took it.
    bool Drop(const QMimeData& data, QPoint at) {
        // Enter, move and drop are sent in the order Qt delivers them during a real drag, since a
        // widget may decide on an earlier event whether it takes the later one. The events hold
        // just a pointer to the data, so it must live until the drop is done.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        return drop.isAccepted();
    }

    // setSelection takes a length, not an end, so the range 1 to 3 becomes start 1 and length 2.
    // Equal ends mean a plain caret.
    void Select(int start, int end) {
        if (start == end)
            edit->setCursorPosition(start);
        else
            edit->setSelection(start, end - start);
    }

    // Opens the field's context menu as a right click does: the menu, and its item of this text
    // (its shortcut aside), null when it has none.
    struct MenuItem {
        QMenu* menu = nullptr;
        QAction* item = nullptr;
    };
    MenuItem ContextMenuItem(const QString& text) {
        QContextMenuEvent request(QContextMenuEvent::Mouse, edit->rect().center(),
                                  edit->mapToGlobal(edit->rect().center()));
        QApplication::sendEvent(edit, &request);
        // The cast gives null when no popup opened or when it is no menu, and the item then stays
        // null too. The menu is still open on return, so the caller closes it.
        MenuItem found{qobject_cast<QMenu*>(QApplication::activePopupWidget())};
        if (found.menu)
            for (QAction* action : found.menu->actions())
                if (action->text().section(u'\t', 0, 0) == text)
                    found.item = action;
        return found;
    }

    // Moves the focus on with the Tab key, which runs the exit processing.
    void Leave() {
        // Works just from the first edit, as it expects the second to receive the focus. Tests
        // that leave the second edit press Tab themselves.
        QTest::keyClick(Focused(), Qt::Key_Tab);
        ASSERT_EQ(Focused(), other);
    }

    QWidget window;
    TNumberEdit* edit = nullptr;
    TNumberEdit* other = nullptr;
    QPushButton* button = nullptr;
};

TEST(NumberEditTest, ANewFieldShowsZeroRightAligned) {
    TNumberEdit edit;
    EXPECT_EQ(edit.text(), "0.00");
    EXPECT_EQ(edit.Value(), 0);
    EXPECT_EQ(edit.EntryRequired(), floatingpointvalue);
    EXPECT_EQ(edit.DisplayFormat(), ",0.00;(,0.00)");
    EXPECT_TRUE(edit.Alignment() & Qt::AlignRight);
    EXPECT_EQ(edit.size(), QSize(121, 25));
    // The size and the numbers of the kinds are fixed at compile time, so reordering or inserting
    // a kind stops the build instead of silently changing which kind a stored number means.
    static_assert(sizeof(TNumberEditType) == 1);
    static_assert(integervalue == 0 && longintvalue == 1 && floatingpointvalue == 2 &&
                  wordvalue == 3 && currencyvalue == 4);
}

// One step of typing: the text put in unfiltered, the selection or caret in it, the keys pressed,
// and the text expected afterwards.
struct TypingCase {
    TNumberEditType kind;
    const char* text;
    int selStart;
    int selEnd;
    const char* keys;
    const char* expected;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << "kind " << int(c.kind) << " '" << c.text << "' [" << c.selStart << "," << c.selEnd
        << "] keys '" << c.keys << "'";
}

class TypingTest : public NumberEditWindow, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, TheKeyFilterLetsThroughOnlyANumberOfTheKind) {
    const auto& c = GetParam();
    // The kind is assigned before the text goes in, because assigning it redraws the field from
    // its value and would wipe the text.
    edit->SetEntryRequired(c.kind);
    PutText(c.text);
    Select(c.selStart, c.selEnd);
    QTest::keyClicks(Focused(), c.keys);
    EXPECT_EQ(edit->text(), c.expected);
}

// The filter judges the text that the key would produce, not the key alone. After "3276" a 7 gives
// 32767 and goes in, while an 8 gives 32768 and is refused; with a minus in front the limit is
// -32768, so there the 8 goes in and the 9 does not.
INSTANTIATE_TEST_SUITE_P(Integer, TypingTest,
                         ::testing::Values(TypingCase{integervalue, "3276", 4, 4, "8", "3276"},
                                           TypingCase{integervalue, "3276", 4, 4, "7", "32767"},
                                           TypingCase{integervalue, "-3276", 5, 5, "8", "-32768"},
                                           TypingCase{integervalue, "-3276", 5, 5, "9", "-3276"},
                                           TypingCase{integervalue, "", 0, 0, "12a.3 +e4", "1234"},
                                           TypingCase{integervalue, "", 0, 0, "99999", "9999"},
                                           TypingCase{integervalue, "5", 0, 0, "-", "-5"}));

// The range is 0 to 65535: a 5 after "6553" fits and a 6 does not. A minus is refused even where
// it would come first.
INSTANTIATE_TEST_SUITE_P(Word, TypingTest,
                         ::testing::Values(TypingCase{wordvalue, "6553", 4, 4, "5", "65535"},
                                           TypingCase{wordvalue, "6553", 4, 4, "6", "6553"},
                                           TypingCase{wordvalue, "12", 0, 0, "-", "12"},
                                           TypingCase{wordvalue, "12", 2, 2, ".", "12"}));

// Zeros don't raise the number, so the range alone would let them go on for ever. Ten digits is
// the limit: twelve zeros typed leave ten, and a minus sign is not counted among them.
INSTANTIATE_TEST_SUITE_P(
    LongInt, TypingTest,
    ::testing::Values(TypingCase{longintvalue, "214748364", 9, 9, "7", "2147483647"},
                      TypingCase{longintvalue, "214748364", 9, 9, "8", "214748364"},
                      TypingCase{longintvalue, "-214748364", 10, 10, "8", "-2147483648"},
                      TypingCase{longintvalue, "-214748364", 10, 10, "9", "-214748364"},
                      TypingCase{longintvalue, "", 0, 0, "000000000000", "0000000000"},
                      TypingCase{longintvalue, "", 0, 0, "-00000000000", "-0000000000"}));

// A point is refused while another stays in the text, but may replace a selection that holds the
// old one. A minus goes in at the very start alone, and a digit can't go in front of a minus
// unless the minus is selected. Another minus or a point can, giving "--5" and ".-5", which
// ExitTest shows being read as -5 and -0.5.
INSTANTIATE_TEST_SUITE_P(
    Floating, TypingTest,
    ::testing::Values(TypingCase{floatingpointvalue, "1.5", 3, 3, ".", "1.5"},
                      TypingCase{floatingpointvalue, "1.5", 0, 3, ".", "."},
                      TypingCase{floatingpointvalue, "", 0, 0, "1.2.3", "1.23"},
                      TypingCase{floatingpointvalue, "5", 0, 0, "-", "-5"},
                      TypingCase{floatingpointvalue, "-5", 0, 0, "1", "-5"},
                      TypingCase{floatingpointvalue, "-5", 0, 1, "1", "15"},
                      TypingCase{floatingpointvalue, "5", 1, 1, "-", "5"},
                      TypingCase{floatingpointvalue, "15", 1, 2, "-", "15"},
                      TypingCase{floatingpointvalue, "-5", 0, 0, "-", "--5"},
                      TypingCase{floatingpointvalue, "-5", 0, 0, ".", ".-5"},
                      TypingCase{floatingpointvalue, "12", 2, 2, ",e£ ", "12"},
                      TypingCase{currencyvalue, "", 0, 0, "-1234.56.7", "-1234.567"},
                      TypingCase{currencyvalue, "-5", 0, 0, "1", "-5"}));

TEST_F(NumberEditWindow, TheFocusedFieldStartsWithEverythingSelectedSoTypingReplacesIt) {
    // Nothing has touched the field since SetUp gave it the focus, so this selection is the one
    // that the focus made.
    EXPECT_EQ(edit->selectedText(), "0.00");
    QTest::keyClicks(Focused(), "42");
    EXPECT_EQ(edit->text(), "42");
}

TEST_F(NumberEditWindow, BackspaceAndDeleteEdit) {
    PutText("123");
    QTest::keyClick(Focused(), Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "12");
    // The caret moves to the start because Delete removes what follows it: "12" loses its 1.
    edit->setCursorPosition(0);
    QTest::keyClick(Focused(), Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "2");
}

TEST_F(NumberEditWindow, ControlLettersAreRefusedButTheEditingCommandsWork) {
    PutText("12.5");
    QTest::keyClick(Focused(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(Focused(), Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "12.5");

    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), "12.5");
    QTest::keyClick(Focused(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "12.5");
    QTest::keyClick(Focused(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "");
    QTest::keyClick(Focused(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "12.5");
    QApplication::clipboard()->setText("7");
    // Placing the caret also drops any selection that the undo left, so the paste is added to the
    // text instead of replacing part of it.
    edit->setCursorPosition(4);
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "12.57");
}

TEST_F(NumberEditWindow, PastedTextIsNotFilteredAndReadsOnExit) {
    // 99999 is above the word range, and typing it would stop at "9999". A paste is judged by its
    // form and not by its range, and the value keeps the whole number on leaving.
    edit->SetEntryRequired(wordvalue);
    QApplication::clipboard()->setText("99999");
    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "99999");
    Leave();
    EXPECT_EQ(edit->Value(), 99999);
    EXPECT_EQ(edit->text(), "99999");

    // Text no key could have typed is refused whole, with a beep.
    other->SetEntryRequired(floatingpointvalue);
    // Put in with insert(), this same text is read as 1234 on leaving (see ExitTest), so it is the
    // paste's own rule that refuses it here, not the reading of the text.
    QApplication::clipboard()->setText("1 234 kg");
    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
    BeepRecorder beeps;
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(other->text(), "0.00");
    EXPECT_EQ(beeps.calls, std::vector<unsigned>{classic::MB_ICONINFORMATION});
}

// A paste as the user makes it, with Ctrl+V into a field holding 12.50: what could have been
// typed, or what the field or the report shows, comes in and reads as its number; anything else
// is refused whole, with the beep, and the field stays as it was.
struct PasteCase {
    const char* name;
    // A counted string instead of a char pointer, so that a pasted text can hold a NUL character
    // in its middle.
    std::u16string pasted;
    const char* text;  // after the paste
    long double value; // after leaving the field
    bool beeps;
};

class PasteTest : public NumberEditWindow, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, APasteIsTakenWholeOrRefusedWhole) {
    const auto& c = GetParam();
    edit->SetValue(12.5L);
    // With everything selected, an accepted paste replaces the whole text. A refused one must then
    // leave "12.50" in place and not just an emptied selection.
    edit->selectAll();
    QApplication::clipboard()->setText(QString::fromStdU16String(c.pasted));
    BeepRecorder beeps;
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(beeps.calls.size(), c.beeps ? 1u : 0u);
    // After a refusal, leaving reads the old "12.50" again, so the value must still be 12.5.
    Leave();
    EXPECT_EQ(edit->Value(), c.value);
}

// The NUL literal is split in two because an octal escape takes up to three digits: written
// together, \034 would be a single character. The 5 is its length with the NUL counted. A form the
// field or the report shows is taken as it stands, with its parentheses, symbol and separators,
// and is redrawn on leaving.
INSTANTIATE_TEST_SUITE_P(
    Table, PasteTest,
    ::testing::Values(PasteCase{"Exponent", u"1.5e3", "12.50", 12.5L, true},
                      PasteCase{"LargeExponent", u"1e308", "12.50", 12.5L, true},
                      PasteCase{"Nul",
                                std::u16string(u"12\0"
                                               u"34",
                                               5),
                                "12.50", 12.5L, true},
                      PasteCase{"SecondPoint", u"1.2.3", "12.50", 12.5L, true},
                      PasteCase{"Letters", u"12 apples", "12.50", 12.5L, true},
                      PasteCase{"AsTheFieldShows", u"(1,234.50)", "(1,234.50)", -1234.5L, false},
                      PasteCase{"AsTheReportPrints", u"£1,213.96", "£1,213.96", 1213.96L, false},
                      PasteCase{"Spaced", u" 1 000 ", " 1 000 ", 1000, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Too many digits for any number: pasted, the same as typed.
TEST_F(NumberEditWindow, APasteOfTooManyDigitsEndsAsTypingThemDoes) {
    // 5000 nines make a number near 10 to the power 5000, above the largest 80-bit or 128-bit long
    // double, which is about 1.19 times 10 to the power 4932. The text is still well within a line
    // edit's default length limit.
    const QString digits(5000, u'9');
    edit->SetValue(7);
    edit->selectAll();
    QTest::keyClicks(Focused(), digits);
    // Made after the typing, so it records just what leaving the field sounds.
    BeepRecorder typedBeeps;
    Leave();
    const long double typedValue = edit->Value();
    const QString typedText = edit->text();

    // Goes back to the first edit and resets the value to 7, so that the pasted digits start from
    // the same state as the typed ones and the two results can be compared.
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    edit->SetValue(7);
    edit->selectAll();
    QApplication::clipboard()->setText(digits);
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), digits);
    BeepRecorder pastedBeeps;
    Leave();
    EXPECT_EQ(edit->Value(), typedValue);
    EXPECT_EQ(edit->text(), typedText);
    EXPECT_EQ(pastedBeeps.calls, typedBeeps.calls);
}

// Text that comes in other than by Ctrl+V follows the paste's rule: a composed text of more
// than one character, and a text dropped from another program. (The middle button's paste of
// the selection needs a real X server: tests/e2e/paste_selection.sh.)
struct InsertedCase {
    const char* name;
    TNumberEditType kind;
    const char* inserted;
    const char* text; // after it, into the emptied field
    bool beeps;
};

void PrintTo(const InsertedCase& c, std::ostream* os) {
    *os << c.name;
}

class InsertedTextTest : public NumberEditWindow,
                         public ::testing::WithParamInterface<std::tuple<InsertedCase, bool>> {};

TEST_P(InsertedTextTest, IsTakenWholeOrRefusedWhole) {
    const auto& [c, dropped] = GetParam();
    edit->SetEntryRequired(c.kind);
    // Emptied first because a drop inserts at its point and does not replace the selection; the
    // expected text is then the same for both ways in.
    PutText("");
    BeepRecorder beeps;
    if (dropped) {
        QMimeData data;
        data.setText(QString::fromUtf8(c.inserted));
        // The drop is accepted exactly when the text is taken, so the program the text comes from
        // learns of a refusal too.
        EXPECT_EQ(Drop(data, QPoint(2, edit->height() / 2)), !c.beeps);
    } else {
        // An input method delivers finished text as a commit string; the empty first argument
        // means that nothing is still being composed.
        QInputMethodEvent composed(QString(), {});
        composed.setCommitString(QString::fromUtf8(c.inserted));
        QApplication::sendEvent(Focused(), &composed);
    }
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(beeps.calls.size(), c.beeps ? 1u : 0u);
}

// Each text is run twice, dropped and composed. "5a.,5-" is refused whole, where typed keys would
// be filtered one at a time. 327679 goes into an integer field although typing would stop at
// 32767, as the range is checked for typed keys and not for a whole text.
INSTANTIATE_TEST_SUITE_P(
    Table, InsertedTextTest,
    ::testing::Combine(
        ::testing::Values(
            InsertedCase{"Exponent", floatingpointvalue, "1.5e3", "", true},
            InsertedCase{"Letters", floatingpointvalue, "5a.,5-", "", true},
            InsertedCase{"SecondPoint", floatingpointvalue, "1.2.3", "", true},
            InsertedCase{"Typed", floatingpointvalue, "5.5", "5.5", false},
            InsertedCase{"AsTheFieldShows", floatingpointvalue, "(1,234.50)", "(1,234.50)", false},
            InsertedCase{"MoreDigitsThanTyping", integervalue, "327679", "327679", false}),
        ::testing::Bool()),
    [](const auto& info) {
        // GoogleTest needs a different name for each instance, so the suffix keeps the two runs of
        // one text apart.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "Dropped" : "Composed");
    });

// A dropped text lands where it is dropped, not over the selection.
TEST_F(NumberEditWindow, ADropInsertsAtTheDropPoint) {
    edit->SetEntryRequired(integervalue);
    PutText("12");
    edit->selectAll();
    QMimeData data;
    data.setText("3");
    // The text is right-aligned, so a point two pixels from the right edge falls after its end.
    // Had the drop replaced the selected "12", the text would be "3".
    EXPECT_TRUE(Drop(data, QPoint(edit->width() - 2, edit->height() / 2)));
    EXPECT_EQ(edit->text(), "123");
}

TEST_F(NumberEditWindow, EnterAndEscapeGoToTheWindowAndNeverIntoTheText) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new TNumberEdit(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    layout->addWidget(field);
    layout->addWidget(ok);
    // A default button lets Return accept the dialog from inside the field. The text then reads
    // "12.00", so accepting this way also commits what was typed.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    ASSERT_TRUE(ShowActive(dialog));
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(Focused(), field);
    QTest::keyClicks(Focused(), "12");
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(field->text(), "12.00");

    // -1 is neither Accepted nor Rejected, so the result checked after Escape can't be one left
    // from the first round.
    dialog.setResult(-1);
    ASSERT_TRUE(ShowActive(dialog));
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Focused(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // With nothing to take them, they still don't enter the text.
    ASSERT_TRUE(ShowActive(window));
    // This window is a plain widget with no default button, so nothing acts on the two keys.
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Focused(), Qt::Key_Enter);
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(edit->text(), "0.00");
}

struct ExitCase {
    // The value and the shown text are given apart because the display may round: 17.555 is kept
    // whole while "17.56" is shown.
    TNumberEditType kind;
    const char* text;
    long double value;
    const char* shown;
};

void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << "kind " << int(c.kind) << " '" << c.text << "'";
}

class ExitTest : public NumberEditWindow, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTest, LeavingReadsTheTextThenRedrawsItThenRaisesExit) {
    const auto& c = GetParam();
    edit->SetEntryRequired(c.kind);
    PutText(QString::fromUtf8(c.text));
    // None of the cases reads as -1, so if the signal were not raised the later checks would fail.
    // The lambda notes the state at the moment of the signal, which shows that a handler of exited
    // already sees the new value and the redrawn text.
    long double valueAtExit = -1;
    QString textAtExit;
    QObject::connect(edit, &TNumberEdit::exited, [&] {
        valueAtExit = edit->Value();
        textAtExit = edit->text();
    });
    Leave();
    EXPECT_EQ(edit->Value(), c.value);
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(valueAtExit, c.value);
    EXPECT_EQ(textAtExit, QString::fromUtf8(c.shown));
}

// Halves are shown rounded away from zero, 1.5 as "2" and -2.5 as "-3", while the value keeps its
// fraction. An empty text and a lone minus read as 0, and the letters after "1 234" are passed
// over.
INSTANTIATE_TEST_SUITE_P(
    Table, ExitTest,
    ::testing::Values(ExitCase{floatingpointvalue, "--5", -5, "(5.00)"},
                      ExitCase{floatingpointvalue, ".-5", -0.5L, "(0.50)"},
                      ExitCase{floatingpointvalue, "(1,234.50)", -1234.5L, "(1,234.50)"},
                      ExitCase{floatingpointvalue, "£1,234.50", 1234.5L, "1,234.50"},
                      ExitCase{floatingpointvalue, "", 0, "0.00"},
                      ExitCase{floatingpointvalue, "-", 0, "0.00"},
                      ExitCase{floatingpointvalue, "1 234 kg", 1234, "1,234.00"},
                      ExitCase{floatingpointvalue, "17.555", 17.555L, "17.56"},
                      ExitCase{currencyvalue, "(£1,234.50)", -1234.5L, "(£1,234.50)"},
                      ExitCase{wordvalue, "99999", 99999, "99999"},
                      ExitCase{integervalue, "1.5", 1.5L, "2"},
                      ExitCase{integervalue, "-2.5", -2.5L, "-3"}));

TEST_F(NumberEditWindow, ATextThatIsNoNumberBeepsAndGoesBackToTheValue) {
    // A value other than the starting zero, so that keeping the old value can be told from reading
    // the bad text as 0.
    edit->SetValue(7);
    PutText("1.2.3");
    BeepRecorder beeps;
    QSignalSpy exits(edit, &TNumberEdit::exited);
    Leave();
    EXPECT_EQ(beeps.calls, std::vector<unsigned>{classic::MB_ICONINFORMATION});
    EXPECT_EQ(edit->Value(), 7);
    EXPECT_EQ(edit->text(), "7.00");
    // The exit is still raised once after a text that could not be read, so handlers of exited
    // must expect the old value there.
    EXPECT_EQ(exits.size(), 1);
}

TEST_F(NumberEditWindow, ARefusedCharacterMakesNoSound) {
    BeepRecorder beeps;
    // Just the first point goes in, replacing the selected "0.00"; the letters and the second
    // point are dropped without a beep.
    QTest::keyClicks(Focused(), "a.b.");
    EXPECT_TRUE(beeps.calls.empty());
    EXPECT_EQ(edit->text(), ".");
}

TEST_F(NumberEditWindow, TheDisplayedRoundingSticksOnceTheFocusPassesThrough) {
    edit->SetValue(17.555L);
    EXPECT_EQ(edit->text(), "17.56");
    EXPECT_EQ(edit->Value(), 17.555L);
    // Leaving reads the text that is shown, even if nobody typed: 17.555 is shown as "17.56" and
    // becomes 17.56. The same happens below, where the format without decimals turns 2.5 into 3.
    Leave();
    EXPECT_EQ(edit->Value(), 17.56L);

    other->SetDisplayFormat("0;-0");
    other->SetValue(2.5L);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(other->Value(), 3);
}

TEST(NumberEditRedrawTest, AssignmentsRedrawByTheFormat) {
    TNumberEdit edit;
    edit.SetValue(-0.5L);
    EXPECT_EQ(edit.text(), "(0.50)");
    // A negative number that rounds to zero is drawn as plain zero, without the parentheses of the
    // negative part of the format.
    edit.SetValue(-0.004L);
    EXPECT_EQ(edit.text(), "0.00");
    edit.SetDisplayFormat("0;-0");
    EXPECT_EQ(edit.text(), "0");
    edit.SetValue(-2.5L);
    EXPECT_EQ(edit.text(), "-3");
    // Redrawing changes the text alone: -2.5 is shown as "-3" but is still held whole. The
    // rounding reaches the value when the field is next left.
    EXPECT_EQ(edit.Value(), -2.5L);
    edit.SetEntryRequired(integervalue);
    EXPECT_EQ(edit.text(), "-3");
    edit.SetEntryRequired(longintvalue);
    edit.SetValue(2147483647);
    EXPECT_EQ(edit.text(), "2147483647");
}

TEST_F(NumberEditWindow, AssigningTheValueItHoldsKeepsTheTypedText) {
    QTest::keyClicks(Focused(), "42");
    // The typed 42 has not been read yet, so the field still holds 0 and assigning 0 changes
    // nothing. A caller that sets the same value or format again therefore doesn't wipe what the
    // user is typing, but a different value does.
    edit->SetValue(0);
    EXPECT_EQ(edit->text(), "42");
    edit->SetDisplayFormat(",0.00;(,0.00)");
    EXPECT_EQ(edit->text(), "42");
    edit->SetValue(5);
    EXPECT_EQ(edit->text(), "5.00");
}

TEST_F(NumberEditWindow, AssigningTheKindAlwaysRestoresItsDefaultFormat) {
    edit->SetDisplayFormat("0.000");
    EXPECT_EQ(edit->text(), "0.000");
    QTest::keyClicks(Focused(), "42");
    // Unlike SetValue and SetDisplayFormat, this acts even when the kind is the one already held:
    // the format goes back to the default, and the typed 42 is lost to the redraw.
    edit->SetEntryRequired(floatingpointvalue);
    EXPECT_EQ(edit->DisplayFormat(), ",0.00;(,0.00)");
    EXPECT_EQ(edit->text(), "0.00");
    edit->SetDisplayFormat("0.0");
    edit->SetEntryRequired(integervalue);
    EXPECT_EQ(edit->DisplayFormat(), "0;-0");
}

TEST_F(NumberEditWindow, TabAndBacktabSelectTheWholeText) {
    other->SetValue(1234.5L);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    ASSERT_EQ(Focused(), other);
    EXPECT_EQ(other->selectedText(), "1,234.50");
    QTest::keyClicks(Focused(), "7");
    EXPECT_EQ(other->text(), "7");
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    ASSERT_EQ(Focused(), edit);
    EXPECT_EQ(edit->selectedText(), "0.00");
}

TEST_F(NumberEditWindow, AMouseClickThatBringsTheFocusSelectsTheWholeText) {
    other->SetValue(1234.5L);
    QSignalSpy entries(other, &TNumberEdit::entered);
    QTest::mouseClick(other, Qt::LeftButton, {}, other->rect().center());
    ASSERT_EQ(Focused(), other);
    EXPECT_EQ(other->selectedText(), "1,234.50");
    // One click must raise one entry, although both the focus and the mouse press reach the field.
    EXPECT_EQ(entries.size(), 1);
    // Once inside, a click places the caret as usual.
    QTest::mouseClick(other, Qt::LeftButton, {}, other->rect().center());
    EXPECT_EQ(other->selectedText(), "");
}

TEST_F(NumberEditWindow, ClickingAButtonCommitsTheTypedNumber) {
    QTest::keyClicks(Focused(), "12.5");
    // Qt moves the focus on the press and raises clicked on the release, so a button's handler
    // finds the typed number already read.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(Focused(), button);
    EXPECT_EQ(edit->Value(), 12.5L);
    EXPECT_EQ(edit->text(), "12.50");
}

TEST_F(NumberEditWindow, ADigitTheIntegerConversionCantReadIsReportedAndNotInserted) {
    edit->SetEntryRequired(integervalue);
    MessageBoxRecorder boxes;
    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
    // Builds a text that no integer conversion accepts: a minus replaces everything, then a second
    // minus goes in before the first. Neither minus raises a box; the conversion is tried and
    // fails once a digit follows.
    QTest::keyClicks(Focused(), "-");
    QTest::keyClick(Focused(), Qt::Key_Home);
    QTest::keyClicks(Focused(), "-");
    QTest::keyClick(Focused(), Qt::Key_End);
    EXPECT_EQ(edit->text(), "--");
    QTest::keyClicks(Focused(), "5");
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "'--5' is not a valid integer value");
    EXPECT_TRUE(boxes.calls[0].errorReport);
    EXPECT_EQ(boxes.calls[0].type, classic::TMsgDlgType::mtError);
    EXPECT_EQ(edit->text(), "--");

    // Starts from a bad text already in the field. The message names the text as it would have
    // been with the new digit, and the field keeps its old one.
    PutText("--5");
    QTest::keyClicks(Focused(), "1");
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[1].text, "'--51' is not a valid integer value");
    EXPECT_EQ(edit->text(), "--5");
}

TEST_F(NumberEditWindow, NoErrorCrossesTheKeyFilterEvenWhenItsReportFails) {
    edit->SetEntryRequired(integervalue);
    PutText("--5");
    int reports = 0;
    // The hook stands in for a message box that itself fails. Qt does not support exceptions
    // passing through its event delivery, so the field has to stop them. The return type is
    // spelled out because a body that just throws would otherwise be deduced as returning nothing.
    const HookScope<&classic::SetMessageBoxHook> failing(
        [&](const classic::MessageBoxRequest&) -> int {
            ++reports;
            throw std::runtime_error("no report");
        });
    // A typed key and a composed text alike: the error stops at the filter, nothing goes in.
    EXPECT_NO_THROW(QTest::keyClicks(Focused(), "1"));
    QInputMethodEvent composed(QString(), {});
    composed.setCommitString("12");
    EXPECT_NO_THROW(QApplication::sendEvent(Focused(), &composed));
    // One report for the key and one for the composed text, which shows that both ways in reached
    // the failing report.
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(edit->text(), "--5");
}

TEST_F(NumberEditWindow, TheCurrencyFormatTakesTheSymbolWhenTheKindIsAssigned) {
    edit->SetEntryRequired(currencyvalue);
    EXPECT_EQ(edit->DisplayFormat(), "£,0.00;(£,0.00)");
    edit->SetValue(1234.5L);
    EXPECT_EQ(edit->text(), "£1,234.50");
    edit->SetValue(-1234.5L);
    EXPECT_EQ(edit->text(), "(£1,234.50)");
    {
        LocaleScope german("de_DE");
        // The separators follow the current locale at each redraw, but the symbol and its place
        // were put into the format when the kind was assigned. So the pound stays with German
        // separators until the kind is assigned again, which brings the euro pattern.
        edit->SetValue(1234.5L);
        EXPECT_EQ(edit->text(), "£1.234,50");
        edit->SetEntryRequired(currencyvalue);
        EXPECT_EQ(edit->text(), "1.234,50\u00a0€");
    }
}

// Typing and reading follow the locale, so that what the field shows reads back as itself.
class LocaleRoundTripTest : public NumberEditWindow,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(LocaleRoundTripTest, TheDisplayReadsBackUnchanged) {
    LocaleScope locale(GetParam());
    edit->SetEntryRequired(currencyvalue);
    other->SetEntryRequired(floatingpointvalue);
    edit->SetValue(-1234.5L);
    other->SetValue(17.5L);
    const QString editShown = edit->text();
    const QString otherShown = other->text();
    // Three moves read the first edit twice and the second once. An error that grows with each
    // reading, such as a misread separator, would show in the value or the text. Under ja_JP the
    // first edit shows no decimals, yet it must still hold -1234.5.
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(edit->Value(), -1234.5L);
    EXPECT_EQ(other->Value(), 17.5L);
    EXPECT_EQ(edit->text(), editShown);
    EXPECT_EQ(other->text(), otherShown);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleRoundTripTest,
                         ::testing::Values("en_GB", "en_US", "de_DE", "fr_FR", "de_CH", "nl_NL",
                                           "ja_JP", "hi_IN", "ar_EG", "sv_SE", "C"));

TEST_F(NumberEditWindow, UnderAGermanLocaleTheCommaIsThePoint) {
    LocaleScope german("de_DE");
    edit->SetEntryRequired(currencyvalue);
    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
    // The full stop is refused, the first comma goes in as the decimal point, and the second is
    // refused as a second point, leaving "1234,56".
    QTest::keyClicks(Focused(), "1234.,5,6");
    EXPECT_EQ(edit->text(), "1234,56");
    Leave();
    EXPECT_EQ(edit->Value(), 1234.56L);
    EXPECT_EQ(edit->text(), "1.234,56\u00a0€");
}

TEST_F(NumberEditWindow, UnderABritishLocaleTheCommaIsRefused) {
    // The comma is dropped when typed, though the field shows commas of its own and takes them in
    // pasted text.
    QTest::keyClicks(Focused(), "1,234.5");
    EXPECT_EQ(edit->text(), "1234.5");
}

// A locale whose currency symbol holds a full stop.
class KronaLocale final : public LocaleServices {
public:
    // Gives no pattern of its own, so the field has to build its format from the symbol and the
    // two separators below.
    std::optional<std::string> CurrencyFormat(std::string_view) const override { return {}; }
    std::string CurrencySymbol() const override { return "kr."; }
    std::string DecimalSeparator() const override { return ","; }
    std::string ThousandSeparator() const override { return "."; }
};

TEST_F(NumberEditWindow, ACurrencySymbolWithAFullStopCantChangeTheNumber) {
    LocaleScope krona(std::make_shared<KronaLocale>());
    edit->SetEntryRequired(currencyvalue);
    // The symbol is quoted in the format so that its full stop is literal text and can't be taken
    // for the format's decimal point.
    EXPECT_EQ(edit->DisplayFormat(), "\"kr.\",0.00;(\"kr.\",0.00)");
    edit->SetValue(-1234.5L);
    EXPECT_EQ(edit->text(), "(kr.1.234,50)");
    // Reading "(kr.1.234,50)" back has to pass over the symbol's full stop, which is the same
    // character as the thousands separator, and still give -1234.5.
    Leave();
    EXPECT_EQ(edit->Value(), -1234.5L);
    EXPECT_EQ(edit->text(), "(kr.1.234,50)");
}

TEST(NumberEditPropertyTest, AFormDescriptionSetsTheKindAndFormatByName) {
    TNumberEdit edit;
    // setProperty returns true just for a property the class declares, so the assertions also
    // catch a property that was renamed or removed. On an undeclared name Qt would add a dynamic
    // property and return false.
    ASSERT_TRUE(edit.setProperty("EntryRequired", QVariant::fromValue(currencyvalue)));
    EXPECT_EQ(edit.EntryRequired(), currencyvalue);
    ASSERT_TRUE(edit.setProperty("DisplayFormat", QStringLiteral("0.000")));
    EXPECT_EQ(edit.text(), "0.000");
}

} // namespace

namespace {

TEST_F(NumberEditWindow, LineBreaksOfPastedTextDoNotEnterTheField) {
    QApplication::clipboard()->setText("12\r\n34\r\n");
    QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "1234");
    EXPECT_EQ(edit->cursorPosition(), 4);
    // A single undo brings back "0.00", so the paste and the removal of its line breaks are one
    // step in the history.
    QTest::keyClick(Focused(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "0.00");

    // Text put in by other means loses its line breaks too.
    edit->selectAll();
    edit->insert("5\n6");
    EXPECT_EQ(edit->text(), "56");
}

TEST_F(NumberEditWindow, TheContextMenuPastesAndIsNoExitFromTheField) {
    QTest::keyClicks(Focused(), "12");
    QSignalSpy exits(edit, &TNumberEdit::exited);
    const auto [menu, paste] = ContextMenuItem("&Paste");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(paste, nullptr);
    QApplication::clipboard()->setText("3\r\n");
    paste->trigger();
    menu->close();
    EXPECT_EQ(edit->text(), "123");
    // Opening a menu takes the keyboard from the field for a while. If that counted as an exit,
    // the half-typed number would be read and redrawn before the paste.
    EXPECT_EQ(exits.size(), 0);
    EXPECT_EQ(Focused(), edit);
    // The paste kept the undo history.
    QTest::keyClick(Focused(), Qt::Key_Z, Qt::ControlModifier);
    // Checks just that the undo changed something, not how far it went, and then that one redo
    // brings the pasted text back.
    EXPECT_NE(edit->text(), "123");
    QTest::keyClick(Focused(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "123");
    Leave();
    EXPECT_EQ(edit->Value(), 123);
}

// The menu's Paste is the field's own in every language Qt's menu speaks: a paste that can't be
// a number is refused whole, never put in as the line edit's own paste would.
TEST_F(NumberEditWindow, TheContextMenuPasteIsTheFieldsOwnInEveryLanguage) {
    const struct {
        std::string language;
        QString paste;
    } cases[] = {{"en", "&Paste"}, {"de", "Einf&ügen"}, {"fr", "Co&ller"}, {"nl", "P&lakken"}};
    for (const auto& [language, pasteText] : cases) {
        SCOPED_TRACE(language);
        // Qt's menu speaks only the languages whose translations Qt has here.
        QTranslator qt;
        // This translator is loaded as a probe and is not installed: if Qt has no catalogue for
        // the language, the case is skipped, as the menu text would not be the one listed. English
        // needs no catalogue.
        if (language != "en" &&
            !qt.load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            continue;
        LanguageScope scope(language);
        PutText("12");
        // A line edit's own paste would put this text in, so the unchanged "12" and the beep show
        // that the field's paste ran.
        QApplication::clipboard()->setText("1.2.3");
        BeepRecorder beeps;
        const auto [menu, paste] = ContextMenuItem(pasteText);
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        menu->close();
        EXPECT_EQ(edit->text(), "12");
        EXPECT_EQ(beeps.calls.size(), 1u);
    }
}

} // namespace

// A click into the focused field before typing: whatever brought the focus, the first click
// keeps the whole text selected, so the typed number replaces it instead of running into it.
struct ClickCase {
    const char* name;
    // How the field got the focus: "code" (start-up), "tab", or "click" (the click itself).
    const char* focusBy;
    // Where the click falls: "left" of the right-aligned text, "inside" it, after its "end".
    const char* at;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class ClickThenTypeTest : public NumberEditWindow, public ::testing::WithParamInterface<ClickCase> {
protected:
    // The point of the caret position `position` in `field`'s text.
    static QPoint PointAt(TNumberEdit* field, int position) {
        // Finding the point means moving the caret, which drops the selection. The selection is
        // put back, because whether it survives the click is what the test checks. If there was
        // none, the caret stays at the measured position.
        const int start = field->selectionStart(), length = field->selectedText().size();
        field->setCursorPosition(position);
        const QPoint point = CaretPoint(field);
        if (length > 0)
            field->setSelection(start, length);
        return point;
    }
};

TEST_P(ClickThenTypeTest, TheFirstClickKeepsEverythingSelected) {
    const ClickCase& c = GetParam();
    // SetUp has already focused the first edit, so it serves the start-up cases. The other ways of
    // arriving need a field that does not yet have the focus.
    TNumberEdit* field = std::string(c.focusBy) == "code" ? edit : other;
    field->SetEntryRequired(currencyvalue);
    field->SetValue(250);
    ASSERT_EQ(field->text(), "£250.00");
    if (std::string(c.focusBy) == "tab")
        QTest::keyClick(Focused(), Qt::Key_Tab);
    const std::string at = c.at;
    // Worked out after the focus and the value are set, since the places depend on the text as
    // drawn. Position 3 in "£250.00" lies between the 5 and the 0.
    const QPoint point = at == "left"     ? QPoint(3, field->height() / 2)
                         : at == "inside" ? PointAt(field, 3)
                                          : PointAt(field, field->text().size());

    QTest::mouseClick(field, Qt::LeftButton, {}, point);
    ASSERT_EQ(Focused(), field);
    EXPECT_EQ(field->selectedText(), "£250.00");
    QTest::keyClicks(field, "1000.50");
    EXPECT_EQ(field->text(), "1000.50");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(field->Value(), 1000.5L);
    EXPECT_EQ(field->text(), "£1,000.50");
}

INSTANTIATE_TEST_SUITE_P(Table, ClickThenTypeTest,
                         ::testing::Values(ClickCase{"StartUpClickLeft", "code", "left"},
                                           ClickCase{"StartUpClickInside", "code", "inside"},
                                           ClickCase{"StartUpClickAtEnd", "code", "end"},
                                           ClickCase{"TabThenClickLeft", "tab", "left"},
                                           ClickCase{"TabThenClickInside", "tab", "inside"},
                                           ClickCase{"ClickBringsFocusInside", "click", "inside"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NumberEditWindow, AfterTheFirstClickClicksPlaceTheCaret) {
    edit->SetValue(1234.5L);
    // Three pixels from the left edge, in the empty space before the right-aligned text, so a
    // click that places the caret puts it at position 0.
    const QPoint left(3, edit->height() / 2);
    QTest::mouseClick(edit, Qt::LeftButton, {}, left);
    EXPECT_EQ(edit->selectedText(), "1,234.50");
    QTest::mouseClick(edit, Qt::LeftButton, {}, left);
    EXPECT_EQ(edit->selectedText(), "");
    EXPECT_EQ(edit->cursorPosition(), 0);
    // A minus is accepted at the very start, even in front of a formatted number. Leaving then
    // reads "-1,234.50" and shows it as "(1,234.50)", which the click at the end finds selected.
    QTest::keyClicks(edit, "-");
    EXPECT_EQ(edit->text(), "-1,234.50");
    // Leaving and coming back starts a new edit, whose first click selects all again.
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    ASSERT_EQ(Focused(), edit);
    QTest::mouseClick(edit, Qt::LeftButton, {}, left);
    EXPECT_EQ(edit->selectedText(), "(1,234.50)");
}

TEST_F(NumberEditWindow, AFirstPressThatDragsSelectsWhatItCovers) {
    edit->SetValue(1234.5L);
    ASSERT_EQ(edit->text(), "1,234.50");
    edit->setCursorPosition(2);
    const QPoint from = CaretPoint(edit);
    edit->setCursorPosition(5);
    const QPoint to = CaretPoint(edit);
    // Measuring the two points dropped the selection, so it is made again: the press must start
    // from a wholly selected text, as a first click does.
    edit->selectAll();
    // Makes sure that the two points are far enough apart for Qt to count the movement as a drag
    // and not as an unsteady click.
    ASSERT_GT((to - from).manhattanLength(), QApplication::startDragDistance());

    QTest::mousePress(edit, Qt::LeftButton, {}, from);
    QTest::mouseMove(edit, to);
    QTest::mouseRelease(edit, Qt::LeftButton, {}, to);
    // The points lie at positions 2 and 5 of "1,234.50", which enclose "234". Replacing that with
    // 9 gives "1,9.50".
    EXPECT_EQ(edit->selectedText(), "234");
    QTest::keyClicks(edit, "9");
    EXPECT_EQ(edit->text(), "1,9.50");
}

TEST_F(NumberEditWindow, TypingIntoTheOldDisplayBeepsAndKeepsTheValue) {
    edit->SetEntryRequired(currencyvalue);
    edit->SetValue(7);
    edit->setCursorPosition(0);
    // Digits typed before the symbol pass the key filter one by one, but "100050£7.00" as a whole
    // is no number, so leaving the field beeps and brings back the old value.
    QTest::keyClicks(edit, "100050");
    ASSERT_EQ(edit->text(), "100050£7.00");
    BeepRecorder beeps;
    Leave();
    EXPECT_EQ(beeps.calls, std::vector<unsigned>{classic::MB_ICONINFORMATION});
    EXPECT_EQ(edit->Value(), 7);
    EXPECT_EQ(edit->text(), "£7.00");
}

// Switching to another window and back is no move between the form's controls: the edit goes
// on where the user left it.
class WindowSwitchTest : public NumberEditWindow {
protected:
    // The second window takes the activation and lives until the first is active again. The
    // assertions return from this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void SwitchAwayAndBack(const std::function<void()>& whileAway = {}) {
        QWidget mail;
        mail.resize(200, 100);
        ASSERT_TRUE(ShowActive(mail));
        ASSERT_FALSE(window.isActiveWindow());
        if (whileAway)
            whileAway();
        ASSERT_TRUE(ShowActive(window));
    }
};

TEST_F(WindowSwitchTest, TypingGoesOnWhereItWasLeft) {
    // The spies are made after the first focus, so a count above zero can come just from the
    // window switch.
    QSignalSpy entries(edit, &TNumberEdit::entered);
    QSignalSpy exits(edit, &TNumberEdit::exited);
    QTest::keyClicks(edit, "1000");
    ASSERT_NO_FATAL_FAILURE(SwitchAwayAndBack());
    ASSERT_EQ(Focused(), edit);
    EXPECT_EQ(edit->text(), "1000");
    EXPECT_EQ(edit->selectedText(), "");
    EXPECT_EQ(edit->Value(), 0) << "nothing read while the edit goes on";
    QTest::keyClicks(edit, "5");
    EXPECT_EQ(edit->text(), "10005");
    EXPECT_EQ(entries.size(), 0);
    EXPECT_EQ(exits.size(), 0);
    Leave();
    EXPECT_EQ(edit->Value(), 10005);
    EXPECT_EQ(exits.size(), 1);
}

TEST_F(WindowSwitchTest, ASelectionOrCaretLeftInPlaceIsKept) {
    QTest::keyClicks(edit, "12.5");
    // Start 1 and length 2 select "2." in "12.5", a part that neither selecting everything nor a
    // fresh caret could produce by chance.
    edit->setSelection(1, 2);
    ASSERT_NO_FATAL_FAILURE(SwitchAwayAndBack());
    EXPECT_EQ(edit->selectedText(), "2.");
    // The first click after coming back is no entry either: it places the caret.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
    EXPECT_EQ(edit->selectedText(), "");
}

TEST_F(WindowSwitchTest, FocusMovedOnWhileAwayEndsTheEditOnReturn) {
    QTest::keyClicks(edit, "1000");
    // While the window is inactive, setFocus changes just which widget will have the focus on
    // return. The edit therefore ends when the window is active again, and its 1000 is read and
    // redrawn then.
    ASSERT_NO_FATAL_FAILURE(SwitchAwayAndBack([this] { other->setFocus(); }));
    ASSERT_EQ(Focused(), other);
    EXPECT_EQ(edit->Value(), 1000);
    EXPECT_EQ(edit->text(), "1,000.00");
}

// The fee field writes money as the report does, in the locale's own pattern, and reads back
// exactly what it shows.
struct MoneyFieldCase {
    const char* locale;
    const char* thousand; // 1000
    const char* large;    // 1234567.5
    const char* negative; // -1000
};

void PrintTo(const MoneyFieldCase& c, std::ostream* os) {
    *os << c.locale;
}

class MoneyFieldTest : public NumberEditWindow,
                       public ::testing::WithParamInterface<MoneyFieldCase> {};

TEST_P(MoneyFieldTest, ShowsMoneyAsTheReportDoesAndReadsItBack) {
    const MoneyFieldCase& c = GetParam();
    LocaleScope locale(c.locale);
    edit->SetEntryRequired(currencyvalue);
    const std::pair<long double, const char*> shown[] = {
        {1000, c.thousand}, {1234567.5L, c.large}, {-1000, c.negative}};
    for (const auto& [value, text] : shown) {
        SCOPED_TRACE(text);
        edit->SetValue(value);
        EXPECT_EQ(edit->text(), QString::fromUtf8(text));
        // Where the report shows two decimals, the field and the report agree on positives;
        // negatives take the accounting form, in parentheses where the locale has them.
        const auto report = UserLocale()->CurrencyFormat(value > 0 ? "1234567.5" : "-1000");
        if (value == 1234567.5L && std::string(c.locale) != "ja_JP") {
            EXPECT_EQ(edit->text().toStdString(), report.value_or("?"));
        }
        // What is shown reads back as the same number and the same text.
        edit->setFocus();
        Leave();
        // Holds for the yen as well, where 1234567.5 is shown as "￥1,234,568": an untouched text
        // must not turn its rounding into the value.
        EXPECT_EQ(edit->Value(), value);
        EXPECT_EQ(edit->text(), QString::fromUtf8(text));
        // Back to the first edit, because the Leave() of the next round expects to start there.
        QTest::keyClick(Focused(), Qt::Key_Backtab);
        ASSERT_EQ(Focused(), edit);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, MoneyFieldTest,
    ::testing::Values(
        MoneyFieldCase{"en_GB", "£1,000.00", "£1,234,567.50", "(£1,000.00)"},
        MoneyFieldCase{"en_US", "$1,000.00", "$1,234,567.50", "($1,000.00)"},
        MoneyFieldCase{"de_DE", "1.000,00\u00a0€", "1.234.567,50\u00a0€", "-1.000,00\u00a0€"},
        MoneyFieldCase{"fr_FR", "1\u202f000,00\u00a0€", "1\u202f234\u202f567,50\u00a0€",
                       "(1\u202f000,00\u00a0€)"},
        MoneyFieldCase{"de_CH", "CHF\u00a01’000.00", "CHF\u00a01’234’567.50",
                       IcuLocaleText("-1’000.00\u00a0CHF", "CHF-1’000.00")},
        MoneyFieldCase{"nl_NL", "€\u00a01.000,00", "€\u00a01.234.567,50", "(€\u00a01.000,00)"},
        // The yen has no minor unit: no decimals shown.
        MoneyFieldCase{"ja_JP", "￥1,000", "￥1,234,568", "(￥1,000)"},
        // Indian grouping: the first group of three, then groups of two.
        MoneyFieldCase{"hi_IN", "₹1,000.00", "₹12,34,567.50", "-₹1,000.00"},
        // Arabic-Indic digits and separators, with the right-to-left marks of the pattern.
        MoneyFieldCase{"ar_EG", "\u200f١٬٠٠٠٫٠٠\u00a0ج.م.\u200f",
                       "\u200f١٬٢٣٤٬٥٦٧٫٥٠\u00a0ج.م.\u200f",
                       "\u061c-\u200f١٬٠٠٠٫٠٠\u00a0ج.م.\u200f"},
        // Without a currency the field keeps its own format.
        MoneyFieldCase{"C", "1000.00", "1234567.50", "(1000.00)"}));

TEST_F(NumberEditWindow, AYenAmountKeepsTheTypedDecimalsThatItDoesNotShow) {
    LocaleScope japanese("ja_JP");
    edit->SetEntryRequired(currencyvalue);
    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Focused(), "1234.5");
    Leave();
    EXPECT_EQ(edit->text(), "￥1,235");
    EXPECT_EQ(edit->Value(), 1234.5L);
    // Passing through the field again doesn't turn the shown rounding into the value...
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    Leave();
    EXPECT_EQ(edit->Value(), 1234.5L);
    // ...but a new amount typed is read as usual.
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    // Coming back by Backtab selects the whole text, so 99 replaces "￥1,235" and is read as a new
    // amount.
    QTest::keyClicks(Focused(), "99");
    Leave();
    EXPECT_EQ(edit->Value(), 99);
    EXPECT_EQ(edit->text(), "￥99");
}

// Typing as a user of the locale does, with real key events: its digits and its separator.
struct LocaleTypingCase {
    const char* locale;
    const char* typed;
    long double value;
    const char* shown;
};

void PrintTo(const LocaleTypingCase& c, std::ostream* os) {
    *os << c.locale << " '" << c.typed << "'";
}

class LocaleTypingTest : public NumberEditWindow,
                         public ::testing::WithParamInterface<LocaleTypingCase> {};

TEST_P(LocaleTypingTest, TheLocalesDigitsAndSeparatorAreTyped) {
    const LocaleTypingCase& c = GetParam();
    LocaleScope locale(c.locale);
    edit->SetEntryRequired(currencyvalue);
    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
    const QString typed = QString::fromUtf8(c.typed);
    // Each character is sent as the text of an unknown key, because keyClicks works with Latin-1
    // characters and could not carry Arabic-Indic digits. The characters used here are one UTF-16
    // unit each, so going by QChar does not split one.
    for (const QChar ch : typed)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    Leave();
    EXPECT_EQ(edit->Value(), c.value);
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
}

// Under ar_EG the digits of either script are read, even when mixed with the Arabic decimal
// separator, and a full stop also serves as the point, as it does not group thousands there. The x
// is refused and the digit after it still goes in.
INSTANTIATE_TEST_SUITE_P(
    Table, LocaleTypingTest,
    ::testing::Values(
        LocaleTypingCase{"de_DE", "1234,56", 1234.56L, "1.234,56\u00a0€"},
        // A full stop isn't the point where it groups thousands: it isn't taken.
        LocaleTypingCase{"de_DE", "1.234,5", 1234.5L, "1.234,50\u00a0€"},
        LocaleTypingCase{"de_DE", "-12,5", -12.5L, "-12,50\u00a0€"},
        LocaleTypingCase{"ar_EG", "١٢٣٤٫٥٦", 1234.56L, "\u200f١٬٢٣٤٫٥٦\u00a0ج.م.\u200f"},
        LocaleTypingCase{"ar_EG", "1234٫5", 1234.5L, "\u200f١٬٢٣٤٫٥٠\u00a0ج.م.\u200f"},
        LocaleTypingCase{"ar_EG", "٧٥.٢٥", 75.25L, "\u200f٧٥٫٢٥\u00a0ج.م.\u200f"},
        LocaleTypingCase{"ar_EG", "x٥", 5, "\u200f٥٫٠٠\u00a0ج.م.\u200f"}));

// English numbers with German money: the fee shows and reads as German money, while a bare
// amount typed the English way keeps its point, and the rates stay English.
TEST_F(NumberEditWindow, SplitLocalesKeepMoneyAndNumbersApart) {
    // The first name sets how money is written and the second how plain numbers are, so the
    // currency field goes by German rules and the floating-point field by British ones.
    LocaleScope split(MakeLocale("de_DE", "en_GB"));
    edit->SetEntryRequired(currencyvalue);
    other->SetEntryRequired(floatingpointvalue);
    // A point and a comma both serve as the decimal separator in a bare amount: 1234.56 and
    // 1234,56 give the same value. The 75 comes last because the check after the loop looks at its
    // text.
    const std::pair<const char*, long double> typed[] = {
        {"1234.56", 1234.56L}, {"1234,56", 1234.56L}, {"75", 75}};
    for (const auto& [keys, value] : typed) {
        SCOPED_TRACE(keys);
        QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Focused(), keys);
        Leave();
        EXPECT_EQ(edit->Value(), value);
        // The shown money reads back as itself.
        const QString shown = edit->text();
        QTest::keyClick(Focused(), Qt::Key_Backtab);
        Leave();
        EXPECT_EQ(edit->Value(), value);
        EXPECT_EQ(edit->text(), shown);
        QTest::keyClick(Focused(), Qt::Key_Backtab);
    }
    EXPECT_EQ(edit->text(), "75,00\u00a0€");
    QTest::keyClick(Focused(), Qt::Key_Tab);
    ASSERT_EQ(Focused(), other);
    QTest::keyClicks(Focused(), "17.5");
    // Leave() can't be used here, since it expects the focus to arrive in the second edit, which
    // is the one being left.
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(other->Value(), 17.5L);
    EXPECT_EQ(other->text(), "17.50");
}
