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

const QStringList kSteps{"5", "10", "25", "50", "75", "100"};
const QStringList kWords{"Apple", "apricot", "Éclair", "éclat", "Ärger", "Banana"};
const QStringList kNone{};

// ---------------------------------------------------------------------------------------------
// The search on its own.

struct FindCase {
    const char* name;
    const QStringList* items;
    const char* T;
    bool allowBlank;
    int expected;
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.name;
}

class FindPrefixItemTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindPrefixItemTest, FindsTheFirstItemBeginningWithTheText) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindPrefixItem(*c.items, QString::fromUtf8(c.T), c.allowBlank), c.expected);
}

const QStringList kBrackets{"[", "@x", "k"};
const QStringList kShortFirst{"ab", "abc"};

INSTANTIATE_TEST_SUITE_P(
    Table, FindPrefixItemTest,
    ::testing::Values(FindCase{"FirstInListOrderWins", &kSteps, "1", false, 1},
                      FindCase{"WholeItem", &kSteps, "10", false, 1},
                      FindCase{"LongerItem", &kSteps, "100", false, 5},
                      FindCase{"ShorterItemNeverMatches", &kSteps, "50", false, 3},
                      FindCase{"NoItemBegins", &kSteps, "3", false, -1},
                      FindCase{"LongerThanEveryItem", &kSteps, "1000", false, -1},
                      FindCase{"EmptyMatchesFirst", &kSteps, "", false, 0},
                      FindCase{"EmptyWithAllowBlank", &kSteps, "", true, -1},
                      FindCase{"EmptyList", &kNone, "", false, -1},
                      FindCase{"EmptyListText", &kNone, "5", false, -1},
                      FindCase{"CapitalsIgnored", &kWords, "APR", false, 1},
                      FindCase{"LowerCaseFindsCapital", &kWords, "app", false, 0},
                      FindCase{"AccentSameCase", &kWords, "é", false, 3},
                      FindCase{"AccentCapital", &kWords, "É", false, 2},
                      FindCase{"AccentOtherCaseNeverMatches", &kWords, "ä", false, -1},
                      FindCase{"OnlyLettersFold", &kBrackets, "{", false, -1},
                      FindCase{"OnlyLettersFoldAt", &kBrackets, "`", false, -1},
                      FindCase{"KelvinSignIsNotK", &kBrackets, "\u212A", false, -1},
                      FindCase{"ItemShorterThanText", &kShortFirst, "abc", false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The box in a real, active window, driven by real key and focus events.

// Types `keys` into `widget`: characters as they stand, <BS>, <DEL>, <HOME>, <END>, <LEFT>,
// <RIGHT> and <F4> as those keys, <ALL> as Ctrl+A.
void Type(QWidget* widget, const QString& keys) {
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] == u'<') {
            const auto end = keys.indexOf(u'>', i);
            const QString name = keys.mid(i + 1, end - i - 1);
            i = end;
            const Qt::Key key = name == "BS"      ? Qt::Key_Backspace
                                : name == "DEL"   ? Qt::Key_Delete
                                : name == "HOME"  ? Qt::Key_Home
                                : name == "END"   ? Qt::Key_End
                                : name == "LEFT"  ? Qt::Key_Left
                                : name == "RIGHT" ? Qt::Key_Right
                                : name == "F4"    ? Qt::Key_F4
                                                  : Qt::Key_unknown;
            if (name == "ALL") {
                QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
                continue;
            }
            ASSERT_NE(key, Qt::Key_unknown) << name.toStdString();
            QTest::keyClick(widget, key);
        } else {
            const QChar c = keys[i];
            ASSERT_LT(c.unicode(), 256);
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

struct Seen {
    QString text;
    int itemIndex;
};

class SearchComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        combo = new TSearchCombo(&window);
        other = new QLineEdit(&window);
        layout->addWidget(combo);
        layout->addWidget(other);
        QObject::connect(combo, &TSearchCombo::changed, combo, [this] {
            seen.push_back({combo->Text(), combo->ItemIndex()});
        });
    }

    // Fills the list, starts with `index` selected (empty field for -1) and gives it the focus.
    void Start(const QStringList& items, int index, bool allowBlank = false,
               bool allowUnlisted = false) {
        combo->addItems(items);
        combo->SetItemIndex(index);
        combo->SetAllowBlank(allowBlank);
        combo->SetAllowUnlisted(allowUnlisted);
        ASSERT_TRUE(ShowActive(window));
        combo->setFocus();
        ASSERT_TRUE(combo->hasFocus());
    }

    int SelStart() const {
        const QLineEdit* edit = combo->lineEdit();
        return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    }

    // The change handling reported each change, last, with the state the field ended in.
    void ExpectChangedLast() const {
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().text, combo->Text());
        EXPECT_EQ(seen.back().itemIndex, combo->ItemIndex());
    }

    QWidget window;
    TSearchCombo* combo = nullptr;
    QLineEdit* other = nullptr;
    std::vector<Seen> seen;
    BeepRecorder beeps;
};

struct TypingCase {
    const char* name;
    const QStringList* items;
    bool allowBlank;
    bool allowUnlisted;
    int startIndex;
    const char* keys;
    const char* text;
    int selStart;
    int selLength;
    int itemIndex;
    int changes;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class TypingTest : public SearchComboTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, CompletesFromTheList) {
    const TypingCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(*c.items, c.startIndex, c.allowBlank, c.allowUnlisted));

    ASSERT_NO_FATAL_FAILURE(Type(combo, QString::fromUtf8(c.keys)));

    EXPECT_EQ(combo->Text(), QString::fromUtf8(c.text));
    EXPECT_EQ(SelStart(), c.selStart);
    EXPECT_EQ(combo->lineEdit()->selectionLength(), c.selLength);
    EXPECT_EQ(combo->ItemIndex(), c.itemIndex);
    EXPECT_EQ(int(seen.size()), c.changes);
    if (c.changes > 0)
        ExpectChangedLast();
    EXPECT_FALSE(combo->BackspacePending());
    EXPECT_FALSE(combo->DeletePending());
    EXPECT_TRUE(beeps.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TypingTest,
    ::testing::Values(
        // name, items, blank, unlisted, start, keys, text, selStart, selLength, index, changes
        TypingCase{"Two", &kSteps, false, false, -1, "2", "25", 1, 1, 2, 1},
        TypingCase{"OneFindsTenNotHundred", &kSteps, false, false, -1, "1", "10", 1, 1, 1, 1},
        TypingCase{"Ten", &kSteps, false, false, -1, "10", "10", 2, 0, 1, 2},
        TypingCase{"Hundred", &kSteps, false, false, -1, "100", "100", 3, 0, 5, 3},
        TypingCase{"FiftySkipsShorterFive", &kSteps, false, false, -1, "50", "50", 2, 0, 3, 2},
        TypingCase{"ThreeRefused", &kSteps, false, false, -1, "3", "", 0, 0, -1, 1},
        TypingCase{"ThreeAllowBlankRefused", &kSteps, true, false, -1, "3", "", 0, 0, -1, 1},
        TypingCase{"ThreeUnlisted", &kSteps, false, true, -1, "3", "3", 1, 0, -1, 1},
        TypingCase{"XAfter25Refused", &kSteps, false, false, -1, "25x", "25", 2, 0, -1, 3},
        TypingCase{"XInside25LosesLastChar", &kSteps, false, false, -1, "2<HOME><RIGHT>x", "2x", 2,
                   0, -1, 2},
        TypingCase{"XInside25Unlisted", &kSteps, false, true, -1, "2<HOME><RIGHT>x", "2x5", 2, 0,
                   -1, 2},
        TypingCase{"BackspaceAfterTwo", &kSteps, false, false, -1, "2<BS>", "5", 0, 1, 0, 2},
        TypingCase{"BackspaceAfterTwoAllowBlank", &kSteps, true, false, -1, "2<BS>", "", 0, 0, -1,
                   2},
        TypingCase{"BackspaceAtEndOf100", &kSteps, false, false, -1, "100<BS>", "10", 1, 1, 1, 4},
        TypingCase{"DeleteAfterSeven", &kSteps, false, false, -1, "7<DEL>", "75", 1, 1, 4, 2},
        TypingCase{"DeleteAfterSevenUnlisted", &kSteps, false, true, -1, "7<DEL>", "7", 1, 0, -1,
                   2},
        TypingCase{"DeleteAtStartOf25", &kSteps, false, false, 2, "<HOME><DEL>", "5", 0, 1, 0, 1},
        TypingCase{"DeleteAtStartOf25AllowBlank", &kSteps, true, false, 2, "<HOME><DEL>", "", 0, 0,
                   -1, 1},
        TypingCase{"DeleteAtStartOf25Unlisted", &kSteps, false, true, 2, "<HOME><DEL>", "", 0, 0,
                   -1, 1},
        TypingCase{"DeleteWholeText", &kSteps, false, false, 2, "<ALL><DEL>", "5", 0, 1, 0, 1},
        TypingCase{"DeleteWholeTextUnlisted", &kSteps, false, true, 2, "<ALL><DEL>", "", 0, 0, -1,
                   1},
        // A Backspace or Delete that changes nothing must not cut what is typed next.
        TypingCase{"BackspaceAtStartThenDigit", &kSteps, false, false, -1, "<BS>2", "25", 1, 1, 2,
                   1},
        TypingCase{"BackspaceAtStartOf25ThenDigit", &kSteps, false, true, 2, "<HOME><BS>1", "125",
                   1, 0, -1, 1},
        TypingCase{"DeleteAtEndThenDigitInside", &kSteps, false, true, 2, "<END><DEL><HOME>1",
                   "125", 1, 0, -1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Words, TypingTest,
    ::testing::Values(
        TypingCase{"LowerFindsCapital", &kWords, false, false, -1, "a", "Apple", 1, 4, 0, 1},
        TypingCase{"FieldTakesItemsCase", &kWords, false, false, -1, "apr", "apricot", 3, 4, 1, 3},
        TypingCase{"CapitalsTyped", &kWords, false, false, -1, "BAN", "Banana", 3, 3, 5, 3},
        TypingCase{"AccentSameCase", &kWords, false, false, -1, "\xC3\xA9", "éclat", 1, 4, 3, 1},
        TypingCase{"AccentCapital", &kWords, false, false, -1, "\xC3\x89", "Éclair", 1, 5, 2, 1},
        TypingCase{"AccentOtherCaseRefused", &kWords, false, false, -1, "\xC3\xA4", "", 0, 0, -1,
                   1},
        TypingCase{"EmptyListRefusesAll", &kNone, false, false, -1, "5a", "", 0, 0, -1, 2},
        TypingCase{"EmptyListUnlisted", &kNone, false, true, -1, "5a", "5a", 2, 0, -1, 2},
        TypingCase{"EmptyListUnlistedBackspace", &kNone, false, true, -1, "5<BS>", "", 0, 0, -1,
                   2}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
    const char* name;
    const QStringList* items;
    bool allowBlank;
    bool allowUnlisted;
    int startIndex;
    const char* startText; // set by code, after the index
    const char* keys;
    const char* text;
    int itemIndex;
    bool beep;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class LeaveTest : public SearchComboTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, SelectsTheMatchingItemOrBeeps) {
    const LeaveCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(*c.items, c.startIndex, c.allowBlank, c.allowUnlisted));
    combo->SetText(QString::fromUtf8(c.startText));
    ASSERT_NO_FATAL_FAILURE(Type(combo, QString::fromUtf8(c.keys)));
    const auto changes = seen.size();

    QTest::keyClick(combo, Qt::Key_Tab);

    ASSERT_TRUE(other->hasFocus());
    EXPECT_EQ(combo->Text(), QString::fromUtf8(c.text));
    EXPECT_EQ(combo->ItemIndex(), c.itemIndex);
    EXPECT_EQ(beeps.calls,
              c.beep ? std::vector<unsigned>{classic::MB_ICONWARNING} : std::vector<unsigned>{});
    EXPECT_EQ(seen.size(), changes) << "leaving is no change made by the user";
}

INSTANTIATE_TEST_SUITE_P(
    Table, LeaveTest,
    ::testing::Values(
        // name, items, blank, unlisted, start index, start text, keys, text, index, beep
        LeaveCase{"HoldingFive", &kSteps, false, false, -1, "5", "", "5", 0, false},
        LeaveCase{"EmptySelectsFirst", &kSteps, false, false, -1, "", "", "5", 0, false},
        LeaveCase{"EmptyAllowBlankBeeps", &kSteps, true, false, -1, "", "", "", -1, true},
        LeaveCase{"TypedUnlistedBeeps", &kSteps, false, false, -1, "", "2<HOME><RIGHT>x", "2x", -1,
                  true},
        LeaveCase{"UnlistedKeepsIndex", &kSteps, false, true, 3, "abc", "", "abc", 3, true},
        LeaveCase{"PrefixSelectsItem", &kSteps, false, true, -1, "", "1<DEL>", "10", 1, false},
        LeaveCase{"RefusedToEmptyThenLeft", &kSteps, false, false, -1, "", "3", "5", 0, false},
        LeaveCase{"CompletedItemStays", &kSteps, false, false, -1, "", "7", "75", 4, false},
        LeaveCase{"LowerCaseTakesCapitals", &kWords, false, true, -1, "", "ban<DEL>", "Banana", 5,
                  false},
        LeaveCase{"EmptyListBeeps", &kNone, false, false, -1, "", "", "", -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Opens the list with F4 and clicks the item at `row`, as a user would.
void PickFromList(TSearchCombo* combo, int row) {
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // The list ignores a release that comes too soon after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
}

TEST_F(SearchComboTest, PickFromListRunsOnlyTheChangeHandling) {
    ASSERT_NO_FATAL_FAILURE(Start(kSteps, -1));
    ASSERT_NO_FATAL_FAILURE(Type(combo, "2<HOME><RIGHT>x"));
    seen.clear();

    ASSERT_NO_FATAL_FAILURE(PickFromList(combo, 3));

    EXPECT_EQ(combo->Text(), "50");
    EXPECT_EQ(combo->ItemIndex(), 3);
    ASSERT_EQ(seen.size(), 1u);
    ExpectChangedLast();
    EXPECT_TRUE(beeps.calls.empty()) << "opening the list is no focus loss";
    EXPECT_TRUE(combo->hasFocus());
}

TEST_F(SearchComboTest, BackspaceThatChangedNothingDoesNotCutALaterPick) {
    ASSERT_NO_FATAL_FAILURE(Start(kSteps, 2));
    ASSERT_NO_FATAL_FAILURE(Type(combo, "<HOME><BS>"));
    ASSERT_TRUE(seen.empty());

    ASSERT_NO_FATAL_FAILURE(PickFromList(combo, 3));

    EXPECT_EQ(combo->Text(), "50");
    EXPECT_EQ(combo->ItemIndex(), 3);
}

TEST_F(SearchComboTest, EmptyListBackspaceToEmptyRemovesNothingMore) {
    ASSERT_NO_FATAL_FAILURE(Start(kNone, -1));
    combo->SetText("ab");
    ASSERT_NO_FATAL_FAILURE(Type(combo, "<END><BS>"));
    EXPECT_EQ(combo->Text(), "");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(SearchComboTest, ChangesByCodeRunNoCompletion) {
    ASSERT_NO_FATAL_FAILURE(Start(kSteps, -1));
    EXPECT_EQ(combo->Text(), "");

    combo->SetItemIndex(2);
    EXPECT_EQ(combo->Text(), "25");
    combo->SetText("3");
    EXPECT_EQ(combo->Text(), "3") << "not refused";
    EXPECT_EQ(combo->ItemIndex(), 2);
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->Text(), "3") << "the same index changes nothing";
    combo->SetItemIndex(4);
    EXPECT_EQ(combo->Text(), "75");
    combo->SetItemIndex(9);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    combo->SetText("x");
    combo->SetItemIndex(-1);
    EXPECT_EQ(combo->Text(), "x");

    EXPECT_TRUE(seen.empty());
}

TEST_F(SearchComboTest, StartsWithBothSettingsOffAndNoMarks) {
    EXPECT_FALSE(combo->AllowBlank());
    EXPECT_FALSE(combo->AllowUnlisted());
    EXPECT_FALSE(combo->BackspacePending());
    EXPECT_FALSE(combo->DeletePending());
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->completer(), nullptr);
    EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
    // A form description sets the two settings by name.
    EXPECT_TRUE(combo->setProperty("AllowBlank", true));
    EXPECT_TRUE(combo->setProperty("AllowUnlisted", true));
    EXPECT_TRUE(combo->AllowBlank());
    EXPECT_TRUE(combo->AllowUnlisted());
}

} // namespace

// Unlike the numeric edit, the box settles its text whenever it loses the focus, also when the
// user merely switches to another window.
TEST_F(SearchComboTest, SwitchingToAnotherWindowSettlesTheText) {
    ASSERT_NO_FATAL_FAILURE(Start(kSteps, -1, false, true));
    ASSERT_NO_FATAL_FAILURE(Type(combo, "1<DEL>"));
    ASSERT_EQ(combo->ItemIndex(), -1);
    QWidget mail;
    ASSERT_TRUE(ShowActive(mail));
    EXPECT_EQ(combo->Text(), "10");
    EXPECT_EQ(combo->ItemIndex(), 1);
    ASSERT_TRUE(ShowActive(window));

    combo->SetText("abc");
    ASSERT_TRUE(ShowActive(mail));
    EXPECT_EQ(beeps.calls, std::vector<unsigned>{classic::MB_ICONWARNING});
    EXPECT_EQ(combo->ItemIndex(), 1);
}
