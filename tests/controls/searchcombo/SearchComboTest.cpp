/*
 * Tests a combo box that completes typed text from its list, first through the bare prefix search
 * and then through the widget in a real window. The search tables call FindPrefixItem directly.
 * The widget tests share a fixture that holds the box, a second field to move the focus to, a log
 * of the box's change signals and a record of beeps. A test first fills the list and gives the box
 * the focus, then sends keys, and last compares text, selection, index and the two logs. Typing is
 * expected to report changes without beeping, and losing the focus to settle the text without
 * reporting a change.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <ostream>

#include "SearchCombo.h"
#include "TestSupport.h"

namespace {

// "5" stands before "50", and "10" before "100", so a search that accepts an item shorter than the
// text, or doesn't stop at the first match, gives a wrong index. The test tables keep pointers to
// these lists, which therefore have to live as long as the program.
const QStringList kSteps{"5", "10", "25", "50", "75", "100"};
// Holds two words that differ in the case of their accented first letter, so that a search which
// folds accents finds the wrong one of them.
const QStringList kWords{"Apple", "apricot", "Éclair", "éclat", "Ärger", "Banana"};
const QStringList kNone{};

// ---------------------------------------------------------------------------------------------
// The search on its own.

struct FindCase {
    // The rows name their fields, and C++ requires named initialisers in declaration order, so
    // moving a field here breaks the tables.
    const char* name;
    const QStringList* items;
    const char* T;
    bool allowBlank = false;
    int expected;
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.name;
}

class FindPrefixItemTest : public ::testing::TestWithParam<FindCase> {};

// The expected value is an index into the list, or -1 when no item fits.
TEST_P(FindPrefixItemTest, FindsTheFirstItemBeginningWithTheText) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindPrefixItem(*c.items, QString::fromUtf8(c.T), c.allowBlank), c.expected);
}

// "[" and "{", and likewise "@" and "`", differ by the same single bit as a capital and its small
// letter. A search that ignores case by masking that bit would match them. The "k" is there for
// the Kelvin sign, which Unicode case folding turns into a k.
const QStringList kBrackets{"[", "@x", "k"};
// The first item is a prefix of the second. Searching "abc" has to pass over "ab", so a comparison
// limited to the shorter length would wrongly return 0.
const QStringList kShortFirst{"ab", "abc"};

// The item has to begin with the text, not the other way round: "50" gives index 3, not the "5" at
// 0. Empty text is a prefix of everything and gives 0, unless blanks are allowed or the list is
// empty, when it gives -1. Case is ignored for plain letters only: "APR" finds "apricot", but a
// small accented a doesn't find the word with the capital.
INSTANTIATE_TEST_SUITE_P(
    Table, FindPrefixItemTest,
    ::testing::Values(
        FindCase{.name = "FirstInListOrderWins", .items = &kSteps, .T = "1", .expected = 1},
        FindCase{.name = "WholeItem", .items = &kSteps, .T = "10", .expected = 1},
        FindCase{.name = "LongerItem", .items = &kSteps, .T = "100", .expected = 5},
        FindCase{.name = "ShorterItemNeverMatches", .items = &kSteps, .T = "50", .expected = 3},
        FindCase{.name = "NoItemBegins", .items = &kSteps, .T = "3", .expected = -1},
        FindCase{.name = "LongerThanEveryItem", .items = &kSteps, .T = "1000", .expected = -1},
        FindCase{.name = "EmptyMatchesFirst", .items = &kSteps, .T = "", .expected = 0},
        FindCase{.name = "EmptyWithAllowBlank",
                 .items = &kSteps,
                 .T = "",
                 .allowBlank = true,
                 .expected = -1},
        FindCase{.name = "EmptyList", .items = &kNone, .T = "", .expected = -1},
        FindCase{.name = "EmptyListText", .items = &kNone, .T = "5", .expected = -1},
        FindCase{.name = "CapitalsIgnored", .items = &kWords, .T = "APR", .expected = 1},
        FindCase{.name = "LowerCaseFindsCapital", .items = &kWords, .T = "app", .expected = 0},
        FindCase{.name = "AccentSameCase", .items = &kWords, .T = "é", .expected = 3},
        FindCase{.name = "AccentCapital", .items = &kWords, .T = "É", .expected = 2},
        FindCase{.name = "AccentOtherCaseNeverMatches", .items = &kWords, .T = "ä", .expected = -1},
        FindCase{"OnlyLettersFold", &kBrackets, "{", false, -1},
        FindCase{.name = "OnlyLettersFoldAt", .items = &kBrackets, .T = "`", .expected = -1},
        FindCase{.name = "KelvinSignIsNotK", .items = &kBrackets, .T = "\u212A", .expected = -1},
        FindCase{.name = "ItemShorterThanText", .items = &kShortFirst, .T = "abc", .expected = 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The box in a real, active window, driven by real key and focus events.

// Types `keys` into `widget`: characters as they stand, <BS>, <DEL>, <HOME>, <END>, <LEFT>,
// <RIGHT> and <F4> as those keys, <ALL> as Ctrl+A.
void Type(QWidget* widget, const QString& keys) {
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // An opening bracket always starts a key name, so this notation can't type the character
        // itself.
        if (keys[i] == u'<') {
            const auto end = keys.indexOf(u'>', i);
            const QString name = keys.mid(i + 1, end - i - 1);
            // Leaves the index on the closing bracket; the loop's own increment then moves to the
            // character after it.
            i = end;
            const Qt::Key key = name == "BS"      ? Qt::Key_Backspace
                                : name == "DEL"   ? Qt::Key_Delete
                                : name == "HOME"  ? Qt::Key_Home
                                : name == "END"   ? Qt::Key_End
                                : name == "LEFT"  ? Qt::Key_Left
                                : name == "RIGHT" ? Qt::Key_Right
                                : name == "F4"    ? Qt::Key_F4
                                                  : Qt::Key_unknown;
            // Handled before the check below, because this name has no single key and was mapped
            // to Key_unknown above.
            if (name == "ALL") {
                QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
                continue;
            }
            // Stops at a misspelt name. The assertion only returns from this function, so callers
            // wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_NE(key, Qt::Key_unknown) << name.toStdString();
            QTest::keyClick(widget, key);
        } else {
            const QChar c = keys[i];
            // The branch for accented letters relies on key codes that match Latin-1, so
            // characters beyond that are refused here.
            ASSERT_LT(c.unicode(), 256);
            // keyClick works out the key from a plain ASCII character. Other letters need the key
            // code and the text given separately, since the code says nothing about the case.
            if (c.unicode() < 128) {
                QTest::keyClick(widget, char(c.unicode()));
            } else {
                // Qt's key codes of the Latin-1 letters are those of their capitals.
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()),
                                    QString(c), Qt::NoModifier);
            }
        }
    }
}

// What the box showed at the moment it reported a change, which a later change can make differ
// from its present state.
struct Seen {
    QString text;
    int itemIndex;
};

// GoogleTest builds a new fixture for each test, so the window, the change log and the beep record
// start fresh and no test depends on another.
class SearchComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window is the parent of the layout and of both fields and deletes them with itself,
        // so the raw pointers below need no delete.
        auto* layout = new QVBoxLayout(&window);
        combo = new TSearchCombo(&window);
        // Created after the box, which puts it next in the tab order; LeaveTest relies on this
        // when it presses Tab.
        other = new QLineEdit(&window);
        layout->addWidget(combo);
        layout->addWidget(other);
        // Text and index are read inside the signal, not afterwards, so a signal sent before the
        // box has finished its work is recorded with the unfinished state.
        QObject::connect(combo, &TSearchCombo::changed, combo, [this] {
            seen.push_back({combo->Text(), combo->ItemIndex()});
        });
    }

    // Fills the list, starts with `index` selected (empty field for -1) and gives it the focus.
    void Start(const QStringList& items, int index, bool allowBlank = false,
               bool allowUnlisted = false) {
        // The items have to come before the index, because an index outside the list becomes -1.
        combo->addItems(items);
        combo->SetItemIndex(index);
        combo->SetAllowBlank(allowBlank);
        combo->SetAllowUnlisted(allowUnlisted);
        // A widget gets the keyboard focus only in an active window, and the tests that leave the
        // box depend on real focus events.
        ASSERT_TRUE(ShowActive(window));
        combo->setFocus();
        // If the box didn't get the focus, leaving it later would send no focus event, and the
        // test would fail far from the cause.
        ASSERT_TRUE(combo->hasFocus());
    }

    // Without a selection QLineEdit reports -1 as its start, so the caret's position is used
    // instead. The tables can then give one number for both cases.
    int SelStart() const {
        const QLineEdit* edit = combo->lineEdit();
        return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    }

    // The change handling reported each change, last, with the state the field ended in.
    void ExpectChangedLast() const {
        // Calling back() on an empty vector is undefined, so the helper leaves here when nothing
        // was reported.
        ASSERT_FALSE(seen.empty());
        // A difference means that the box altered its text or index after its last report, and a
        // listener would be left with stale values.
        EXPECT_EQ(seen.back().text, combo->Text());
        EXPECT_EQ(seen.back().itemIndex, combo->ItemIndex());
    }

    QWidget window;
    TSearchCombo* combo = nullptr;
    QLineEdit* other = nullptr;
    std::vector<Seen> seen;
    BeepRecorder beeps;
};

// A row names what differs from an empty field over the steps list that refuses blanks and
// unlisted text.
struct TypingCase {
    // Fields with a default may be left out of a row. Those without one should be named in each
    // row: left out, they silently become zero or null, and an itemIndex of 0 means the first
    // item, not none.
    const char* name;
    const QStringList* items = &kSteps;
    bool allowBlank = false;
    bool allowUnlisted = false;
    int startIndex = -1;
    const char* keys;
    const char* text;
    int selStart;
    int selLength;
    int itemIndex;
    // The number of reports expected over the whole key sequence. Keys that only move the caret
    // add nothing to it.
    int changes;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class TypingTest : public SearchComboTest, public ::testing::WithParamInterface<TypingCase> {};

// The keys run one after the other through the box's own handling, so each completion is the
// starting point for the next key.
TEST_P(TypingTest, CompletesFromTheList) {
    const TypingCase& c = GetParam();
    // An assertion that fails inside Start only returns from Start; the wrapper ends this test
    // too, before keys go to a box that isn't ready.
    ASSERT_NO_FATAL_FAILURE(Start(*c.items, c.startIndex, c.allowBlank, c.allowUnlisted));

    ASSERT_NO_FATAL_FAILURE(Type(combo, QString::fromUtf8(c.keys)));

    EXPECT_EQ(combo->Text(), QString::fromUtf8(c.text));
    EXPECT_EQ(SelStart(), c.selStart);
    EXPECT_EQ(combo->lineEdit()->selectionLength(), c.selLength);
    EXPECT_EQ(combo->ItemIndex(), c.itemIndex);
    // Counts reports, not keys: one key may alter the text in several steps but has to be reported
    // once, as with "100<BS>", whose four keys give four changes.
    EXPECT_EQ(int(seen.size()), c.changes);
    if (c.changes > 0)
        ExpectChangedLast();
    // A mark left set after the keys would make the next change look like a deletion and shorten
    // it, so both have to be clear by now.
    EXPECT_FALSE(combo->BackspacePending());
    EXPECT_FALSE(combo->DeletePending());
    // Refused characters are dropped silently; the beep belongs to leaving the box.
    EXPECT_TRUE(beeps.calls.empty());
}

// After "2" the field shows "25" with the 5 selected. Backspace removes the selection and one
// character more, leaving nothing, and empty text completes to the first item, "5"; with blanks
// allowed it stays empty. "100<BS>" likewise goes through "1" to "10". Delete drops the text
// behind the caret and searches again, so "7<DEL>" is "75" once more, or just "7" if unlisted text
// is allowed. A refusal takes off the last character, not the one typed: "2x5" becomes "2x". After
// "25x" the text is "25" again, but the index stays -1.
INSTANTIATE_TEST_SUITE_P(
    Steps, TypingTest,
    ::testing::Values(TypingCase{.name = "Two",
                                 .keys = "2",
                                 .text = "25",
                                 .selStart = 1,
                                 .selLength = 1,
                                 .itemIndex = 2,
                                 .changes = 1},
                      TypingCase{.name = "OneFindsTenNotHundred",
                                 .keys = "1",
                                 .text = "10",
                                 .selStart = 1,
                                 .selLength = 1,
                                 .itemIndex = 1,
                                 .changes = 1},
                      TypingCase{.name = "Ten",
                                 .keys = "10",
                                 .text = "10",
                                 .selStart = 2,
                                 .selLength = 0,
                                 .itemIndex = 1,
                                 .changes = 2},
                      TypingCase{.name = "Hundred",
                                 .keys = "100",
                                 .text = "100",
                                 .selStart = 3,
                                 .selLength = 0,
                                 .itemIndex = 5,
                                 .changes = 3},
                      TypingCase{.name = "FiftySkipsShorterFive",
                                 .keys = "50",
                                 .text = "50",
                                 .selStart = 2,
                                 .selLength = 0,
                                 .itemIndex = 3,
                                 .changes = 2},
                      TypingCase{.name = "ThreeRefused",
                                 .keys = "3",
                                 .text = "",
                                 .selStart = 0,
                                 .selLength = 0,
                                 .itemIndex = -1,
                                 .changes = 1},
                      TypingCase{.name = "ThreeAllowBlankRefused",
                                 .allowBlank = true,
                                 .keys = "3",
                                 .text = "",
                                 .selStart = 0,
                                 .selLength = 0,
                                 .itemIndex = -1,
                                 .changes = 1},
                      TypingCase{.name = "ThreeUnlisted",
                                 .allowUnlisted = true,
                                 .keys = "3",
                                 .text = "3",
                                 .selStart = 1,
                                 .selLength = 0,
                                 .itemIndex = -1,
                                 .changes = 1},
                      TypingCase{.name = "XAfter25Refused",
                                 .keys = "25x",
                                 .text = "25",
                                 .selStart = 2,
                                 .selLength = 0,
                                 .itemIndex = -1,
                                 .changes = 3},
                      TypingCase{.name = "XInside25LosesLastChar",
                                 .keys = "2<HOME><RIGHT>x",
                                 .text = "2x",
                                 .selStart = 2,
                                 .selLength = 0,
                                 .itemIndex = -1,
                                 .changes = 2},
                      TypingCase{.name = "XInside25Unlisted",
                                 .allowUnlisted = true,
                                 .keys = "2<HOME><RIGHT>x",
                                 .text = "2x5",
                                 .selStart = 2,
                                 .selLength = 0,
                                 .itemIndex = -1,
                                 .changes = 2},
                      TypingCase{.name = "BackspaceAfterTwo",
                                 .keys = "2<BS>",
                                 .text = "5",
                                 .selStart = 0,
                                 .selLength = 1,
                                 .itemIndex = 0,
                                 .changes = 2},
                      TypingCase{.name = "BackspaceAfterTwoAllowBlank",
                                 .allowBlank = true,
                                 .keys = "2<BS>",
                                 .text = "",
                                 .selStart = 0,
                                 .selLength = 0,
                                 .itemIndex = -1,
                                 .changes = 2},
                      TypingCase{.name = "BackspaceAtEndOf100",
                                 .keys = "100<BS>",
                                 .text = "10",
                                 .selStart = 1,
                                 .selLength = 1,
                                 .itemIndex = 1,
                                 .changes = 4},
                      TypingCase{.name = "DeleteAfterSeven",
                                 .keys = "7<DEL>",
                                 .text = "75",
                                 .selStart = 1,
                                 .selLength = 1,
                                 .itemIndex = 4,
                                 .changes = 2},
                      TypingCase{.name = "DeleteAfterSevenUnlisted",
                                 .allowUnlisted = true,
                                 .keys = "7<DEL>",
                                 .text = "7",
                                 .selStart = 1,
                                 .selLength = 0,
                                 .itemIndex = -1,
                                 .changes = 2},
                      TypingCase{.name = "DeleteAtStartOf25",
                                 .startIndex = 2,
                                 .keys = "<HOME><DEL>",
                                 .text = "5",
                                 .selStart = 0,
                                 .selLength = 1,
                                 .itemIndex = 0,
                                 .changes = 1},
                      TypingCase{.name = "DeleteAtStartOf25AllowBlank",
                                 .allowBlank = true,
                                 .startIndex = 2,
                                 .keys = "<HOME><DEL>",
                                 .text = "",
                                 .selStart = 0,
                                 .selLength = 0,
                                 .itemIndex = -1,
                                 .changes = 1},
                      TypingCase{.name = "DeleteAtStartOf25Unlisted",
                                 .allowUnlisted = true,
                                 .startIndex = 2,
                                 .keys = "<HOME><DEL>",
                                 .text = "",
                                 .selStart = 0,
                                 .selLength = 0,
                                 .itemIndex = -1,
                                 .changes = 1},
                      TypingCase{.name = "DeleteWholeText",
                                 .startIndex = 2,
                                 .keys = "<ALL><DEL>",
                                 .text = "5",
                                 .selStart = 0,
                                 .selLength = 1,
                                 .itemIndex = 0,
                                 .changes = 1},
                      TypingCase{.name = "DeleteWholeTextUnlisted",
                                 .allowUnlisted = true,
                                 .startIndex = 2,
                                 .keys = "<ALL><DEL>",
                                 .text = "",
                                 .selStart = 0,
                                 .selLength = 0,
                                 .itemIndex = -1,
                                 .changes = 1},
                      // A Backspace or Delete that changes nothing must not cut what is typed next.
                      TypingCase{.name = "BackspaceAtStartThenDigit",
                                 .keys = "<BS>2",
                                 .text = "25",
                                 .selStart = 1,
                                 .selLength = 1,
                                 .itemIndex = 2,
                                 .changes = 1},
                      TypingCase{.name = "BackspaceAtStartOf25ThenDigit",
                                 .allowUnlisted = true,
                                 .startIndex = 2,
                                 .keys = "<HOME><BS>1",
                                 .text = "125",
                                 .selStart = 1,
                                 .selLength = 0,
                                 .itemIndex = -1,
                                 .changes = 1},
                      TypingCase{.name = "DeleteAtEndThenDigitInside",
                                 .allowUnlisted = true,
                                 .startIndex = 2,
                                 .keys = "<END><DEL><HOME>1",
                                 .text = "125",
                                 .selStart = 1,
                                 .selLength = 0,
                                 .itemIndex = -1,
                                 .changes = 1}),
    [](const auto& info) { return std::string(info.param.name); });

// "apr" shows the search starting again at each key: "a" and "ap" give "Apple", then "apr" moves
// on to "apricot". The field takes the spelling of the item, so "BAN" turns into "Banana". The
// accented keys are written as UTF-8 bytes because the test decodes them with fromUtf8. With an
// empty list each character is refused, yet each still counts as a change, so "5a" reports two.
INSTANTIATE_TEST_SUITE_P(Words, TypingTest,
                         ::testing::Values(TypingCase{.name = "LowerFindsCapital",
                                                      .items = &kWords,
                                                      .keys = "a",
                                                      .text = "Apple",
                                                      .selStart = 1,
                                                      .selLength = 4,
                                                      .itemIndex = 0,
                                                      .changes = 1},
                                           TypingCase{.name = "FieldTakesItemsCase",
                                                      .items = &kWords,
                                                      .keys = "apr",
                                                      .text = "apricot",
                                                      .selStart = 3,
                                                      .selLength = 4,
                                                      .itemIndex = 1,
                                                      .changes = 3},
                                           TypingCase{.name = "CapitalsTyped",
                                                      .items = &kWords,
                                                      .keys = "BAN",
                                                      .text = "Banana",
                                                      .selStart = 3,
                                                      .selLength = 3,
                                                      .itemIndex = 5,
                                                      .changes = 3},
                                           TypingCase{.name = "AccentSameCase",
                                                      .items = &kWords,
                                                      .keys = "\xC3\xA9",
                                                      .text = "éclat",
                                                      .selStart = 1,
                                                      .selLength = 4,
                                                      .itemIndex = 3,
                                                      .changes = 1},
                                           TypingCase{.name = "AccentCapital",
                                                      .items = &kWords,
                                                      .keys = "\xC3\x89",
                                                      .text = "Éclair",
                                                      .selStart = 1,
                                                      .selLength = 5,
                                                      .itemIndex = 2,
                                                      .changes = 1},
                                           TypingCase{.name = "AccentOtherCaseRefused",
                                                      .items = &kWords,
                                                      .keys = "\xC3\xA4",
                                                      .text = "",
                                                      .selStart = 0,
                                                      .selLength = 0,
                                                      .itemIndex = -1,
                                                      .changes = 1},
                                           TypingCase{.name = "EmptyListRefusesAll",
                                                      .items = &kNone,
                                                      .keys = "5a",
                                                      .text = "",
                                                      .selStart = 0,
                                                      .selLength = 0,
                                                      .itemIndex = -1,
                                                      .changes = 2},
                                           TypingCase{.name = "EmptyListUnlisted",
                                                      .items = &kNone,
                                                      .allowUnlisted = true,
                                                      .keys = "5a",
                                                      .text = "5a",
                                                      .selStart = 2,
                                                      .selLength = 0,
                                                      .itemIndex = -1,
                                                      .changes = 2},
                                           TypingCase{.name = "EmptyListUnlistedBackspace",
                                                      .items = &kNone,
                                                      .allowUnlisted = true,
                                                      .keys = "5<BS>",
                                                      .text = "",
                                                      .selStart = 0,
                                                      .selLength = 0,
                                                      .itemIndex = -1,
                                                      .changes = 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// As TypingCase: a row names what differs from an empty field over the steps list.
struct LeaveCase {
    // The start state is built from startIndex, then startText, then keys, in that order; the last
    // three fields describe the box after it has lost the focus.
    const char* name;
    const QStringList* items = &kSteps;
    bool allowBlank = false;
    bool allowUnlisted = false;
    int startIndex = -1;
    const char* startText = ""; // set by code, after the index
    const char* keys = "";
    const char* text;
    int itemIndex;
    bool beep = false;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class LeaveTest : public SearchComboTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, SelectsTheMatchingItemOrBeeps) {
    const LeaveCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(*c.items, c.startIndex, c.allowBlank, c.allowUnlisted));
    // Runs for each row, and the default is empty text, so a row that sets only startIndex would
    // not keep that item's text. Setting the text leaves the index alone, which is how "abc" can
    // stand beside index 3.
    combo->SetText(QString::fromUtf8(c.startText));
    ASSERT_NO_FATAL_FAILURE(Type(combo, QString::fromUtf8(c.keys)));
    // Taken after the typing, so that the check at the end sees only reports made by the loss of
    // focus.
    const auto changes = seen.size();

    QTest::keyClick(combo, Qt::Key_Tab);

    // Makes sure the focus really moved; otherwise the checks below would describe a box that was
    // never left.
    ASSERT_TRUE(other->hasFocus());
    EXPECT_EQ(combo->Text(), QString::fromUtf8(c.text));
    EXPECT_EQ(combo->ItemIndex(), c.itemIndex);
    // Compares the whole list of calls, so a second beep or one of another kind fails as well as a
    // missing one.
    EXPECT_EQ(beeps.calls,
              c.beep ? std::vector<unsigned>{classic::MB_ICONWARNING} : std::vector<unsigned>{});
    EXPECT_EQ(seen.size(), changes) << "leaving is no change made by the user";
}

// Leaving searches for the text as a prefix: "1" settles to "10", and "ban" to "Banana" in the
// item's spelling. Empty text takes the first item, but beeps if blanks are allowed or the list is
// empty. Where nothing matches, the box beeps and keeps its text, and the index isn't reset: "abc"
// leaves it at 3. The rows use Delete with unlisted text allowed to get rid of the completion,
// since otherwise the field would already hold the whole item.
INSTANTIATE_TEST_SUITE_P(
    Table, LeaveTest,
    ::testing::Values(
        LeaveCase{.name = "HoldingFive", .startText = "5", .text = "5", .itemIndex = 0},
        LeaveCase{.name = "EmptySelectsFirst", .text = "5", .itemIndex = 0},
        LeaveCase{.name = "EmptyAllowBlankBeeps",
                  .allowBlank = true,
                  .text = "",
                  .itemIndex = -1,
                  .beep = true},
        LeaveCase{.name = "TypedUnlistedBeeps",
                  .keys = "2<HOME><RIGHT>x",
                  .text = "2x",
                  .itemIndex = -1,
                  .beep = true},
        LeaveCase{.name = "UnlistedKeepsIndex",
                  .allowUnlisted = true,
                  .startIndex = 3,
                  .startText = "abc",
                  .text = "abc",
                  .itemIndex = 3,
                  .beep = true},
        LeaveCase{.name = "PrefixSelectsItem",
                  .allowUnlisted = true,
                  .keys = "1<DEL>",
                  .text = "10",
                  .itemIndex = 1},
        LeaveCase{.name = "RefusedToEmptyThenLeft", .keys = "3", .text = "5", .itemIndex = 0},
        LeaveCase{.name = "CompletedItemStays", .keys = "7", .text = "75", .itemIndex = 4},
        LeaveCase{.name = "LowerCaseTakesCapitals",
                  .items = &kWords,
                  .allowUnlisted = true,
                  .keys = "ban<DEL>",
                  .text = "Banana",
                  .itemIndex = 5},
        LeaveCase{
            .name = "EmptyListBeeps", .items = &kNone, .text = "", .itemIndex = -1, .beep = true}),
    [](const auto& info) { return std::string(info.param.name); });

// Opens the list with F4 and clicks the item at `row`, as a user would.
void PickFromList(TSearchCombo* combo, int row) {
    // F4 is the key with which QComboBox opens its list, so the list appears just as it does for a
    // user.
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* view = combo->view();
    // The list is a window of its own, and a click sent before it is on the screen could miss it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // The list ignores a release that comes too soon after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // view itself.
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    // Waits for the list to close, so that the caller's checks don't run while the choice is still
    // being handled.
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
}

TEST_F(SearchComboTest, PickFromListRunsOnlyTheChangeHandling) {
    ASSERT_NO_FATAL_FAILURE(Start(kSteps, -1));
    // Leaves "2x" with index -1, text that would beep if the box treated the opening list as a
    // loss of focus.
    ASSERT_NO_FATAL_FAILURE(Type(combo, "2<HOME><RIGHT>x"));
    // Drops the two reports from typing, so the count below belongs to the pick alone.
    seen.clear();

    ASSERT_NO_FATAL_FAILURE(PickFromList(combo, 3));

    EXPECT_EQ(combo->Text(), "50");
    EXPECT_EQ(combo->ItemIndex(), 3);
    // One report for the pick, even though both text and index change.
    ASSERT_EQ(seen.size(), 1u);
    ExpectChangedLast();
    EXPECT_TRUE(beeps.calls.empty()) << "opening the list is no focus loss";
    EXPECT_TRUE(combo->hasFocus());
}

// Covers the same rule as the typing rows about a Backspace without effect, but with a change that
// comes from the mouse, where no later key press can clear the mark.
TEST_F(SearchComboTest, BackspaceThatChangedNothingDoesNotCutALaterPick) {
    ASSERT_NO_FATAL_FAILURE(Start(kSteps, 2));
    ASSERT_NO_FATAL_FAILURE(Type(combo, "<HOME><BS>"));
    // Confirms that the Backspace had nothing to remove; otherwise the pick would not be testing a
    // leftover mark.
    ASSERT_TRUE(seen.empty());

    ASSERT_NO_FATAL_FAILURE(PickFromList(combo, 3));

    // With a mark still set, the picked "50" would be shortened as if it had come from a
    // Backspace.
    EXPECT_EQ(combo->Text(), "50");
    EXPECT_EQ(combo->ItemIndex(), 3);
}

// Backspace turns "ab" into "a", and the box then cuts that to nothing. With no item to complete
// to, the work has to end there, with a single report for both steps.
TEST_F(SearchComboTest, EmptyListBackspaceToEmptyRemovesNothingMore) {
    ASSERT_NO_FATAL_FAILURE(Start(kNone, -1));
    combo->SetText("ab");
    ASSERT_NO_FATAL_FAILURE(Type(combo, "<END><BS>"));
    EXPECT_EQ(combo->Text(), "");
    EXPECT_EQ(seen.size(), 1u);
}

// The steps build on each other: each one starts from the text and index that the one before it
// left, so their order matters.
TEST_F(SearchComboTest, ChangesByCodeRunNoCompletion) {
    ASSERT_NO_FATAL_FAILURE(Start(kSteps, -1));
    EXPECT_EQ(combo->Text(), "");

    combo->SetItemIndex(2);
    EXPECT_EQ(combo->Text(), "25");
    // The same text would be refused if typed. Set by code it stays, and the index keeps pointing
    // to "25", so text and index may disagree.
    combo->SetText("3");
    EXPECT_EQ(combo->Text(), "3") << "not refused";
    EXPECT_EQ(combo->ItemIndex(), 2);
    // The index is already 2, so the call returns without writing the item's text over the "3".
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->Text(), "3") << "the same index changes nothing";
    combo->SetItemIndex(4);
    EXPECT_EQ(combo->Text(), "75");
    // Beyond the last index, 5, the value becomes -1. That differs from the current 4, so it
    // counts as a change and the text is cleared.
    combo->SetItemIndex(9);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    combo->SetText("x");
    // The index is already -1, so even this call doesn't clear the text. Code that wants an empty
    // field has to set the text as well.
    combo->SetItemIndex(-1);
    EXPECT_EQ(combo->Text(), "x");

    // The signal is for changes made by the user, so none of the calls above may have sent it.
    EXPECT_TRUE(seen.empty());
}

TEST_F(SearchComboTest, StartsWithBothSettingsOffAndNoMarks) {
    EXPECT_FALSE(combo->AllowBlank());
    EXPECT_FALSE(combo->AllowUnlisted());
    EXPECT_FALSE(combo->BackspacePending());
    EXPECT_FALSE(combo->DeletePending());
    EXPECT_TRUE(combo->isEditable());
    // An editable QComboBox gets a completer of its own by default, which would complete the text
    // alongside the box's search.
    EXPECT_EQ(combo->completer(), nullptr);
    // With another policy, pressing Enter on unlisted text would add it to the list.
    EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
    // A form description sets the two settings by name.
    EXPECT_TRUE(combo->setProperty("AllowBlank", true));
    // setProperty returns true only for a property declared in the class. For an unknown name it
    // stores a dynamic property and returns false, so a misspelt declaration would show here.
    EXPECT_TRUE(combo->setProperty("AllowUnlisted", true));
    EXPECT_TRUE(combo->AllowBlank());
    EXPECT_TRUE(combo->AllowUnlisted());
}

} // namespace

// Unlike the numeric edit, the box settles its text whenever it loses the focus, also when the
// user merely switches to another window.
TEST_F(SearchComboTest, SwitchingToAnotherWindowSettlesTheText) {
    // Unlisted text is allowed so that "1<DEL>" can leave a bare "1" with index -1; otherwise
    // Delete would complete it to "10" at once and nothing would be left to settle.
    ASSERT_NO_FATAL_FAILURE(Start(kSteps, -1, false, true));
    ASSERT_NO_FATAL_FAILURE(Type(combo, "1<DEL>"));
    ASSERT_EQ(combo->ItemIndex(), -1);
    QWidget mail;
    // Activating the second window takes the focus from the box, although the box remains the
    // focus widget of its own window.
    ASSERT_TRUE(ShowActive(mail));
    EXPECT_EQ(combo->Text(), "10");
    EXPECT_EQ(combo->ItemIndex(), 1);
    // The box has to have the focus again before it can lose it a second time.
    ASSERT_TRUE(ShowActive(window));

    combo->SetText("abc");
    ASSERT_TRUE(ShowActive(mail));
    // One beep in total: the first switch found "10" and made none, the second found nothing for
    // "abc".
    EXPECT_EQ(beeps.calls, std::vector<unsigned>{classic::MB_ICONWARNING});
    // The index still belongs to the item settled on before, because text without a match doesn't
    // reset it.
    EXPECT_EQ(combo->ItemIndex(), 1);
}
