// The help window's full-text search: the index over the real help file's pages, and the
// Search tab driven with keys in the real engine, offscreen.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <optional>
#include <set>

#include "ChmArchive.h"
#include "DynLib.h"
#include "EngineModule.h"
#include "HelpSearch.h"
#include "HelpTypes.h"
#include "Placement.h"
#include "TestSupport.h"

namespace {

// Checks the help search at two levels, then the placing of the help window. The index tests build
// a HelpSearchIndex, either from the whole archive of the help file beside the test program or
// from small pages written in the test, and query it directly. The Search tab tests open the same
// help through HtmlHelp, pick the window's widgets by object name and send them key and mouse
// events, so that a query takes the path a user's typing would. The placement cases call FitWithin
// with plain numbers and need no window.
QString HelpFile() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Varnaby.chm");
}

// A hit's page is a position in index.Pages(), turned into its path here. The set drops the
// ranking and counts a page listed twice once, so callers compare only which pages were found.
std::set<QString> PagesFound(const HelpSearchIndex& index, const QString& query) {
    std::set<QString> pages;
    for (const HelpSearchIndex::Hit& hit : index.Search(query))
        pages.insert(index.Pages()[static_cast<std::size_t>(hit.page)].path);
    return pages;
}

// The query is UTF-8, as the bytes of "zo\xc3\xab" show; an empty set of pages means that the
// search must find nothing.
struct SearchCase {
    const char* query;
    std::set<QString> pages;
    // googletest finds this function through the argument's type and uses it to name the query in
    // its messages instead of dumping the struct.
    friend void PrintTo(const SearchCase& c, std::ostream* os) { *os << '"' << c.query << '"'; }
};

// The index is built once for the suite, since that reads every page of the archive, and each
// query then only reads it.
class HelpFileSearch : public ::testing::TestWithParam<SearchCase> {
protected:
    static void SetUpTestSuite() {
        const auto archive = ChmArchive::Open(HelpFile());
        // A failed ASSERT returns from this function alone and leaves index_ null, which is why
        // the test body checks the pointer before it uses it.
        ASSERT_NE(archive, nullptr);
        index_ = new HelpSearchIndex(HelpSearchIndex::Build(*archive));
    }
    static void TearDownTestSuite() {
        delete index_;
        index_ = nullptr;
    }
    static HelpSearchIndex* index_;
};
HelpSearchIndex* HelpFileSearch::index_ = nullptr;

TEST_P(HelpFileSearch, ListsThePagesHoldingEveryWord) {
    ASSERT_NE(index_, nullptr);
    // Comparing whole sets catches a page too many as well as one missing.
    EXPECT_EQ(PagesFound(*index_, QString::fromUtf8(GetParam().query)), GetParam().pages);
}

// Words from the pages' text, titles and entities (&pound; before an amount), in any case; several
// words find only the pages holding them all; markup and unknown words find nothing.
INSTANTIATE_TEST_SUITE_P(
    Queries, HelpFileSearch,
    ::testing::Values(
        SearchCase{"spreadsheet", {"copying.html", "quotebook.html"}},
        SearchCase{"CREDIT", {"limits.html"}}, SearchCase{"Varnaby.Ini", {"settings.html"}},
        SearchCase{"399.99", {"gross.html"}}, SearchCase{"1,213.96", {"gross.html", "limits.html"}},
        SearchCase{"penny gross", {"documents.html", "gross.html", "nett.html"}},
        SearchCase{"step strictly", {"rounding.html"}},
        SearchCase{"zo\xc3\xab", {"quotebook.html"}},
        SearchCase{"accepts", {"commission.html", "gross.html", "limits.html", "nett.html"}},
        SearchCase{"xylophone", {}}, SearchCase{"commission xylophone", {}}, SearchCase{"", {}},
        SearchCase{"  &  ", {}}, SearchCase{"href", {}}, SearchCase{"stylesheet", {}}));

TEST(HelpSearchIndex, TitlesComeFromThePagesAndEveryPageIsIndexed) {
    const auto archive = ChmArchive::Open(HelpFile());
    ASSERT_NE(archive, nullptr);
    const HelpSearchIndex index = HelpSearchIndex::Build(*archive);
    std::map<QString, QString> titles;
    for (const auto& page : index.Pages())
        titles[page.path] = page.title;
    // The count is checked before the titles, because operator[] adds an empty entry for an
    // unknown path and would change the size. It also makes a missing page fail below as an empty
    // title.
    EXPECT_EQ(titles.size(), 15u);
    EXPECT_EQ(titles["quotebook.html"], QStringLiteral("The quote book"));
    EXPECT_EQ(titles["sharedbook.html"], QStringLiteral("The agency's shared quote book"));
    EXPECT_EQ(titles["gross.html"], QStringLiteral("Gross calculation"));
    EXPECT_EQ(titles["limits.html"], QStringLiteral("What Varnaby accepts"));
    EXPECT_EQ(titles["deal.html"], QStringLiteral("Deal details"));
    EXPECT_EQ(titles["documents.html"],
              QStringLiteral("The client quote and the artiste statement"));
}

TEST(HelpSearchIndex, ReadsTextNotMarkup) {
    HelpSearchIndex index;
    // This page has both a title and a heading, and letters written as named references, as a
    // number (&#255;) and plainly; the next has only a heading and writes its é as raw UTF-8.
    index.AddPage(QStringLiteral("a.htm"),
                  "<html><head><title>First &amp; best</title><style>p { color: red }</style>"
                  "<script>var hidden = 1;</script></head><body><!-- secret -->"
                  "<h1>Heading</h1><p>Caf&eacute; at &pound;5&nbsp;each, bold<b>face</b></p>"
                  "<p>Zo&euml; &Agrave; la Stra&szlig;e, &yuml;&#255;</p>"
                  "</body></html>");
    index.AddPage(QStringLiteral("b.htm"), "<h1>Only a heading</h1><p>caf\xc3\xa9</p>");
    // The title element wins over the heading, with &amp; decoded; a page without one takes its
    // heading as the title.
    EXPECT_EQ(index.Pages()[0].title, QStringLiteral("First & best"));
    EXPECT_EQ(index.Pages()[1].title, QStringLiteral("Only a heading"));
    EXPECT_EQ(index.Search(QStringLiteral("best")).size(), 1u);
    // &nbsp; must part the words: "5" comes from "&pound;5" and "each" follows the space.
    EXPECT_EQ(index.Search(QStringLiteral("5 each")).size(), 1u);
    // An inline tag cuts "boldface" in two, and either half must be found by itself.
    EXPECT_EQ(index.Search(QStringLiteral("bold")).size(), 1u);
    EXPECT_EQ(index.Search(QStringLiteral("face")).size(), 1u);
    // Both pages answer, one through &eacute; and one through the raw bytes, although the query is
    // in capitals.
    EXPECT_EQ(index.Search(QString::fromUtf8("CAF\xc3\x89")).size(), 2u);
    // The third literal is split because a hex escape takes in every hex digit that follows, so
    // "\x9fe" would be read as one number. The last word is "ÿÿ", which joins &yuml; and &#255;
    // into a single word.
    for (const char* accented : {"zo\xc3\xab", "\xc3\xa0",
                                 "stra\xc3\x9f"
                                 "e",
                                 "\xc3\xbf\xc3\xbf"})
        EXPECT_EQ(index.Search(QString::fromUtf8(accented)).size(), 1u) << accented;
    // These stand only in the style, the script, the comment or the names of references, none of
    // which is text a reader sees.
    for (const char* hidden : {"red", "hidden", "secret", "color", "var", "nbsp", "pound"})
        EXPECT_TRUE(index.Search(QString::fromLatin1(hidden)).empty()) << hidden;
    // The page with more of the words comes first.
    const auto hits = index.Search(QStringLiteral("heading"));
    ASSERT_EQ(hits.size(), 2u);
    // Page 1 was added second, so its first place can't come from the order of adding. Its one
    // heading serves as its title too, while page 0 has the word only in its heading.
    EXPECT_EQ(hits[0].page, 1);
}

// A translated page writes its accented letters as named references: they are letters of
// the words around them, found by the letters themselves.
TEST(HelpSearchIndex, ReadsTheAccentedLettersOfTranslatedPages) {
    // Pages are numbered in the order they are added: German 0, French 1, Dutch 2. The table below
    // relies on this.
    HelpSearchIndex index;
    index.AddPage(QStringLiteral("de.html"),
                  "<title>K&uuml;nstlerabrechnung</title><p>Die Geb&uuml;hr f&uuml;r die "
                  "Stra&szlig;e &sect;&nbsp;50a</p>");
    index.AddPage(QStringLiteral("fr.html"),
                  "<title>Le d&eacute;compte</title><p>Re&ccedil;u tr&egrave;s "
                  "&laquo;&nbsp;cachet&nbsp;&raquo; &agrave; l&rsquo;artiste</p>");
    index.AddPage(QStringLiteral("nl.html"), "<p>Een co&ouml;peratie, geen idee&euml;n</p>");
    EXPECT_EQ(index.Pages()[0].title, QString::fromUtf8("K\u00fcnstlerabrechnung"));
    EXPECT_EQ(index.Pages()[1].title, QString::fromUtf8("Le d\u00e9compte"));
    const struct {
        const char* words;
        int page;
    } found[] = {{"geb\u00fchr", 0},         {"STRA\u00dfE", 0}, {"k\u00fcnstlerabrechnung", 0},
                 {"re\u00e7u tr\u00e8s", 1}, {"cachet", 1},      {"co\u00f6peratie", 2},
                 {"idee\u00ebn", 2}};
    for (const auto& c : found) {
        const auto hits = index.Search(QString::fromUtf8(c.words));
        ASSERT_EQ(hits.size(), 1u) << c.words;
        EXPECT_EQ(hits[0].page, c.page) << c.words;
    }
    // The names of the references must not become words, even where one stands inside a word, as
    // ouml does in "co&ouml;peratie".
    for (const char* markup : {"uuml", "szlig", "ccedil", "sect", "laquo", "ouml"})
        EXPECT_TRUE(index.Search(QString::fromLatin1(markup)).empty()) << markup;
}

// The engine module as the router loads it, showing the real file.
class SearchTab : public EngineTest {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp returns only from that function; the wrapper stops
        // this one as well.
        ASSERT_NO_FATAL_FAILURE(EngineTest::SetUp());
        ASSERT_NE(HtmlHelp(0, "Varnaby.chm", classic::HH_DISPLAY_TOC, 0), 0u);
        // The engine returns a handle and not a widget, so the window is looked up among the
        // top-level ones. The visibility check passes over a help window that is closed but not
        // yet deleted.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("HtmlHelpWindow") && widget->isVisible())
                window_ = widget;
        ASSERT_NE(window_, nullptr);
    }
    // findChild gives nullptr when the name or the type doesn't match, so the names used in these
    // tests must stay equal to the window's object names.
    template <typename T> T* Child(const char* name) {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }
    QStringList Results() {
        QStringList titles;
        auto* list = Child<QListWidget>("searchResults");
        for (int row = 0; row < list->count(); ++row)
            titles.append(list->item(row)->text());
        return titles;
    }

    // Looked up in SetUp; the fixture neither creates nor deletes it.
    QWidget* window_ = nullptr;
};

TEST_F(SearchTab, EnterListsTopicsByTitleAndShowsTheChosenOneWithTheWordsMarked) {
    // Keyboard focus needs an active window, so this comes before setFocus and the key events.
    ASSERT_TRUE(ShowActive(*window_));
    auto* tabs = Child<QTabWidget>("navigationTabs");
    // Pins the tab's position, since the tests select it by the number 2.
    ASSERT_EQ(tabs->tabText(2), QStringLiteral("Search"));
    tabs->setCurrentIndex(2);
    auto* words = Child<QLineEdit>("searchWords");
    words->setFocus();
    QTest::keyClicks(words, QStringLiteral("credit"));
    QTest::keyClick(words, Qt::Key_Return);
    EXPECT_EQ(Results(), QStringList{QStringLiteral("What Varnaby accepts")});
    EXPECT_EQ(Child<QLabel>("searchFound")->text(), QStringLiteral("Found: 1 topic"));

    // The list has the focus now; Enter shows the topic, the word marked where it stands.
    auto* list = Child<QListWidget>("searchResults");
    ASSERT_TRUE(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Return);
    auto* view = Child<QTextBrowser>("topicView");
    EXPECT_EQ(view->source().path(), QStringLiteral("/limits.html"));
    const auto marks = view->extraSelections();
    // The loop below would pass on an empty list, so the marks must be shown to exist first.
    ASSERT_FALSE(marks.isEmpty());
    for (const auto& mark : marks)
        EXPECT_EQ(mark.cursor.selectedText().toLower(), QStringLiteral("credit"));

    // Another page through the contents: the marks go.
    words->selectAll();
    QTest::keyClicks(words, QStringLiteral("nothing of the gross"));
    QTest::keyClick(words, Qt::Key_Return);
    EXPECT_GE(Results().size(), 2);
    EXPECT_TRUE(Results().contains(QStringLiteral("Commission")));
    const QString first = list->item(0)->text();
    // visualItemRect gives viewport coordinates, so the double click goes to the viewport and not
    // to the list itself.
    const QRect cell = list->visualItemRect(list->item(0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(window_->findChild<QTextBrowser*>(QStringLiteral("topicView"))->documentTitle(),
              first);
    // The marks of the new search must be there first, or their absence after setSource would
    // prove nothing.
    EXPECT_FALSE(view->extraSelections().isEmpty());
    view->setSource(QUrl(QStringLiteral("chm:/overview.html")));
    EXPECT_TRUE(view->extraSelections().isEmpty());
}

TEST_F(SearchTab, AWordOnNoPageListsNothing) {
    Child<QTabWidget>("navigationTabs")->setCurrentIndex(2);
    auto* words = Child<QLineEdit>("searchWords");
    ASSERT_TRUE(ShowActive(*window_));
    words->setFocus();
    QTest::keyClicks(words, QStringLiteral("xylophone"));
    QTest::keyClick(words, Qt::Key_Return);
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_EQ(Child<QLabel>("searchFound")->text(), QStringLiteral("No topics found."));
    // The topic shown when the window opened stays; a search without results doesn't touch the
    // page.
    EXPECT_EQ(Child<QTextBrowser>("topicView")->source().path(), QStringLiteral("/overview.html"));
}

// The window, made for a larger screen, is sized and placed within the available area of the
// screen (run also at a scale factor of 2, where the offscreen screen is 400 x 300).
TEST_F(SearchTab, HelpWindowLiesWithinTheScreensAvailableArea) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // frameGeometry includes the title bar and borders, so these must fit as well as the contents.
    EXPECT_TRUE(available.contains(window_->frameGeometry()))
        << available.width() << "x" << available.height() << " holds "
        << window_->frameGeometry().width() << "x" << window_->frameGeometry().height() << "+"
        << window_->frameGeometry().x() << "+" << window_->frameGeometry().y();
}

// The wanted size is without the frame; the expected rectangle includes it.
struct FitCase {
    QSize wanted;
    QRect available;
    QPoint centre;
    QRect expected;
};

class WindowPlacement : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowPlacement, KeepsTheFramedWindowOnTheScreen) {
    // Left 4, top 30, right 4 and bottom 4 add 8 to the width and 34 to the height: 820 x 580
    // becomes 828 x 614.
    const QMargins frame(4, 30, 4, 4);
    const FitCase& c = GetParam();
    const QRect outer = FitWithin(c.wanted, frame, c.available, c.centre);
    EXPECT_EQ(outer, c.expected);
    EXPECT_TRUE(c.available.contains(outer));
}

// In the first case x is 960 - 827 / 2 = 547 and y is 520 - 613 / 2 = 214, in whole numbers. In
// the second 828 x 614 exceeds 640 x 492, so the window fills the area. In the third the far
// corner limits it: 1280 - 408 = 872 and 1000 - 334 = 666. In the last the screen's middle (1791,
// 395) gives 1588 and 229.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacement,
    ::testing::Values(
        // Room enough: the size kept, centred on the caller.
        FitCase{{820, 580}, {0, 0, 1920, 1040}, {960, 520}, {547, 214, 828, 614}},
        // 1280 x 1024 at scale 2, a task bar at the bottom: made smaller, fully inside.
        FitCase{{820, 580}, {0, 0, 640, 492}, {320, 240}, {0, 0, 640, 492}},
        // A caller near an edge: moved in.
        FitCase{{400, 300}, {0, 0, 1280, 1000}, {1270, 990}, {872, 666, 408, 334}},
        // A caller off this screen (-1, -1): the screen's middle; a second screen's origin.
        FitCase{{400, 300}, {1280, 24, 1024, 744}, {-1, -1}, {1588, 229, 408, 334}}));

} // namespace
