// The HTML Help engine module loaded the way the help router loads it, showing the program's
// own help file offscreen.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

#include "DynLib.h"
#include "EngineModule.h"
#include "HelpFixtures.h"
#include "HelpTypes.h"
#include "TestSupport.h"

namespace {

// Sends commands to the HTML Help engine through its entry point and checks the window a user
// would see. A test makes a request with Call or HtmlHelp, takes the window from HelpWindows or
// OnlyHelpWindow, and reads or clicks its widgets, found by object name. The damage cases start
// from the bytes of a good file, change a few of them, write the result to a temporary folder and
// expect each request to return 0 and open nothing. The tests share one process, and checks that
// count windows hold only when none is left from an earlier test.
QString BinDir() {
    return QCoreApplication::applicationDirPath();
}
QString HelpFile() {
    return BinDir() + QStringLiteral("/Varnaby.chm");
}

// The one help window on the screen, or nullptr when there is none or more than one.
QWidget* OnlyHelpWindow() {
    const auto windows = HelpWindows();
    return windows.size() == 1 ? windows.front() : nullptr;
}

// The browser belongs to the window, so the pointer lasts only as long as the window does.
QTextBrowser* TopicView(QWidget* window) {
    return window->findChild<QTextBrowser*>(QStringLiteral("topicView"));
}

// Topics have URLs such as chm:/overview.html, whose path keeps the leading slash; the expected
// topics are therefore written as "/overview.html".
QString Topic(QWidget* window) {
    return TopicView(window)->source().path();
}

// 0 is the contents and 1 the index.
int CurrentTab(QWidget* window) {
    return window->findChild<QTabWidget*>(QStringLiteral("navigationTabs"))->currentIndex();
}

// Clicks the link whose target is `href` in the page shown, with the mouse, as a user would.
bool ClickLink(QTextBrowser* view, const QString& href) {
    // Walks the page's text piece by piece, since a link is only a character format on a fragment.
    // The target is compared as the page writes it, so a relative link is asked for as "vat.html"
    // and not by its full URL. The first match is clicked.
    QTextDocument* document = view->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(document);
            // The middle of the link's text keeps the click clear of its edges, where it could
            // land on the text beside it.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            view->setTextCursor(cursor);
            // cursorRect is relative to the visible part of the page, so the link has to be
            // scrolled into view before its point is taken.
            view->ensureCursorVisible();
            const QPoint point = view->cursorRect(cursor).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
            return true;
        }
    }
    // No click was sent; callers assert on this so that a link missing from the page isn't
    // mistaken for one that did nothing.
    return false;
}

// QDesktopServices calls its handler by the slot's name, which needs Q_OBJECT. As the class is
// declared in a source file, the moc output has to be included at the end.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

// Adds nothing to EngineTest; it gives these tests a suite name and the parameterised fixtures
// below a common base.
class HtmlHelpEngine : public EngineTest {};

TEST_F(HtmlHelpEngine, ContentsShowTheTreeAndTheDefaultTopic) {
    EXPECT_NE(Call(QStringLiteral("Varnaby.chm"), classic::HH_DISPLAY_TOC), 0u);
    QWidget* window = OnlyHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Varnaby Help"));
    EXPECT_EQ(CurrentTab(window), 0);

    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("contentsTree"));
    ASSERT_EQ(tree->topLevelItemCount(), 13);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("What Varnaby is for"));
    QTreeWidgetItem* types = tree->topLevelItem(1);
    ASSERT_EQ(types->childCount(), 3);
    EXPECT_EQ(types->child(2)->text(0), QStringLiteral("Rounding the gross fee"));

    EXPECT_EQ(Topic(window), QStringLiteral("/overview.html"));
    EXPECT_TRUE(TopicView(window)->toPlainText().contains(
        QStringLiteral("Varnaby works out the money of one engagement")));
    // The entry of the shown topic is selected in the tree, although nobody clicked it.
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
}

// The bare name and the full path must lead to the same file and so to one handle. The last
// request asks for context 60, and its topic shows that the window was reused and also moved to
// the new page.
TEST_F(HtmlHelpEngine, OneWindowPerFileReusedAndRaised) {
    const classic::WindowHandle first =
        Call(QStringLiteral("Varnaby.chm"), classic::HH_DISPLAY_TOC);
    const classic::WindowHandle second = Call(HelpFile(), classic::HH_DISPLAY_INDEX);
    const classic::WindowHandle third =
        Call(QStringLiteral("Varnaby.chm"), classic::HH_HELP_CONTEXT, 60);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, first);
    ASSERT_NE(OnlyHelpWindow(), nullptr);
    EXPECT_EQ(Topic(OnlyHelpWindow()), QStringLiteral("/vat.html"));
}

// The keyword is what the caller passes and selected is the entry it must land on. They can differ
// in case ("commission vat" finds "Commission VAT") and the keyword may be just the beginning:
// "esc" finds "Esc key".
struct IndexCase {
    const char* keyword;
    const char* topic;
    const char* selected;
};

class IndexKeyword : public HtmlHelpEngine, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(IndexKeyword, OpensTheIndexAtTheKeywordAndShowsItsTopic) {
    const IndexCase& c = GetParam();
    // For this command the data argument carries the address of the keyword's characters, cast to
    // an integer; the string must stay alive during the call, which a literal does.
    EXPECT_NE(Call(QStringLiteral("Varnaby.chm"), classic::HH_DISPLAY_INDEX,
                   reinterpret_cast<std::uintptr_t>(c.keyword)),
              0u);
    ASSERT_EQ(HelpWindows().size(), 1);
    QWidget* window = OnlyHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(CurrentTab(window), 1);
    // The box shows the caller's text as given and not the entry that was found, so "Varnaby.I"
    // stays as it is.
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("indexKeyword"))->text(),
              QString::fromUtf8(c.keyword));
    QListWidgetItem* current =
        window->findChild<QListWidget*>(QStringLiteral("indexList"))->currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(), QString::fromUtf8(c.selected));
    EXPECT_EQ(Topic(window), QString::fromUtf8(c.topic));
}

INSTANTIATE_TEST_SUITE_P(Keywords, IndexKeyword,
                         ::testing::Values(IndexCase{"Rounding", "/rounding.html", "Rounding"},
                                           IndexCase{"commission vat", "/commission.html",
                                                     "Commission VAT"},
                                           IndexCase{"Varnaby.I", "/settings.html", "Varnaby.Ini"},
                                           IndexCase{"esc", "/keyboard.html", "Esc key"}));

TEST_F(HtmlHelpEngine, IndexWithoutKeywordOrWithAnUnknownOneStillShowsTheIndex) {
    // Data of 0 means no keyword: the index tab opens with the default topic beside it.
    EXPECT_NE(Call(QStringLiteral("Varnaby.chm"), classic::HH_DISPLAY_INDEX, 0), 0u);
    QWidget* window = OnlyHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(CurrentTab(window), 1);
    EXPECT_EQ(Topic(window), QStringLiteral("/overview.html"));

    // No entry matches, so the selection must be empty and the topic in the open window must stay
    // as it was.
    const char* unknown = "zzz";
    EXPECT_NE(Call(QStringLiteral("Varnaby.chm"), classic::HH_DISPLAY_INDEX,
                   reinterpret_cast<std::uintptr_t>(unknown)),
              0u);
    EXPECT_EQ(Topic(window), QStringLiteral("/overview.html"));
    EXPECT_EQ(window->findChild<QListWidget*>(QStringLiteral("indexList"))->currentItem(), nullptr);
}

// Here the data argument is the number itself and not an address.
struct ContextCase {
    std::uintptr_t context;
    const char* topic;
};

class ContextNumber : public HtmlHelpEngine, public ::testing::WithParamInterface<ContextCase> {};

TEST_P(ContextNumber, OpensItsTopic) {
    EXPECT_NE(Call(QStringLiteral("Varnaby.chm"), classic::HH_HELP_CONTEXT, GetParam().context),
              0u);
    ASSERT_NE(OnlyHelpWindow(), nullptr);
    EXPECT_EQ(Topic(OnlyHelpWindow()), QString::fromUtf8(GetParam().topic));
}

// Fifteen numbers, from 10 to 150 in steps of ten, each leading to a different page.
INSTANTIATE_TEST_SUITE_P(
    Map, ContextNumber,
    ::testing::Values(ContextCase{10, "/overview.html"}, ContextCase{20, "/gross.html"},
                      ContextCase{30, "/nett.html"}, ContextCase{40, "/rounding.html"},
                      ContextCase{50, "/commission.html"}, ContextCase{60, "/vat.html"},
                      ContextCase{70, "/copying.html"}, ContextCase{80, "/settings.html"},
                      ContextCase{90, "/keyboard.html"}, ContextCase{100, "/usinghelp.html"},
                      ContextCase{110, "/limits.html"}, ContextCase{120, "/quotebook.html"},
                      ContextCase{130, "/sharedbook.html"}, ContextCase{140, "/deal.html"},
                      ContextCase{150, "/documents.html"}));

TEST_F(HtmlHelpEngine, UnknownContextNumberShowsNothing) {
    // Zero, a number between two mapped ones, one above the highest, and the largest 32-bit value.
    for (std::uintptr_t context : {0u, 11u, 999u, 0xffffffffu})
        EXPECT_EQ(Call(QStringLiteral("Varnaby.chm"), classic::HH_HELP_CONTEXT, context), 0u)
            << context;
    EXPECT_TRUE(HelpWindows().isEmpty());
    // An open window keeps its topic.
    ASSERT_NE(Call(QStringLiteral("Varnaby.chm"), classic::HH_HELP_CONTEXT, 30), 0u);
    // 31 lies next to the mapped 30: a near miss must not be rounded to a neighbour, and the
    // failed request must not disturb the page shown.
    EXPECT_EQ(Call(QStringLiteral("Varnaby.chm"), classic::HH_HELP_CONTEXT, 31), 0u);
    ASSERT_NE(OnlyHelpWindow(), nullptr);
    EXPECT_EQ(Topic(OnlyHelpWindow()), QStringLiteral("/nett.html"));
}

TEST_F(HtmlHelpEngine, BareNameIsLookedForBesideTheModuleNotInTheWorkingDirectory) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The decoy has the right name but is no help file, so a search in the working directory would
    // find it and the first call would return 0.
    QFile decoy(dir.filePath(QStringLiteral("Varnaby.chm")));
    ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
    decoy.write("not a help file");
    decoy.close();
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_NE(Call(QStringLiteral("Varnaby.chm"), classic::HH_DISPLAY_TOC), 0u);
    EXPECT_EQ(Call(QStringLiteral("NoSuchHelp.chm"), classic::HH_DISPLAY_TOC), 0u);
    // Restored before the ASSERT, which could return early and leave the process in a folder that
    // is about to be deleted.
    QDir::setCurrent(previous);
    ASSERT_NE(OnlyHelpWindow(), nullptr);
    // The window records the canonical path of its file, so the expected path is made canonical
    // too; a link in the build folder's path would otherwise make the two differ.
    EXPECT_EQ(OnlyHelpWindow()->property("helpFile").toString(),
              QFileInfo(HelpFile()).canonicalFilePath());
}

TEST_F(HtmlHelpEngine, CloseAllClosesEveryHelpWindow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The same contents under another path count as another file, which gives a second window.
    const QString copy = dir.filePath(QStringLiteral("Copy.chm"));
    ASSERT_TRUE(QFile::copy(HelpFile(), copy));
    const classic::WindowHandle first =
        Call(QStringLiteral("Varnaby.chm"), classic::HH_DISPLAY_TOC);
    const classic::WindowHandle second = Call(copy, classic::HH_DISPLAY_TOC);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    // A QPointer turns null when its object is destroyed, so the deletion can be checked later
    // without touching freed memory.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : HelpWindows())
        windows.append(window);
    ASSERT_EQ(windows.size(), 2);

    // This command needs no file name, and 0 is its normal result here and not a failure.
    EXPECT_EQ(HtmlHelp(0, nullptr, classic::HH_CLOSE_ALL, 0), 0u);
    EXPECT_TRUE(HelpWindows().isEmpty());
    // Deletions requested with deleteLater wait for an event loop, and none runs in the test body.
    // Sending these events carries them out before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& window : windows)
        EXPECT_TRUE(window.isNull());

    // And a later request opens a fresh window.
    EXPECT_NE(Call(QStringLiteral("Varnaby.chm"), classic::HH_DISPLAY_TOC), 0u);
    EXPECT_EQ(HelpWindows().size(), 1);
}

TEST_F(HtmlHelpEngine, ContentsTreeAndLinksNavigateWithBackAndForward) {
    ASSERT_NE(Call(QStringLiteral("Varnaby.chm"), classic::HH_DISPLAY_TOC), 0u);
    QWidget* window = OnlyHelpWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ShowActive(*window));
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("contentsTree"));
    QTreeWidgetItem* commission = tree->topLevelItem(2);
    // Mouse events for an item go to the tree's viewport, whose coordinates visualItemRect uses.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(commission).center());
    EXPECT_EQ(Topic(window), QStringLiteral("/commission.html"));

    ASSERT_TRUE(ClickLink(TopicView(window), QStringLiteral("vat.html")));
    EXPECT_EQ(Topic(window), QStringLiteral("/vat.html"));
    // Following a link in the page moves the selection in the contents as well.
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("VAT registration"));

    auto* back = window->findChild<QToolButton*>(QStringLiteral("backButton"));
    auto* forward = window->findChild<QToolButton*>(QStringLiteral("forwardButton"));
    // The history is now overview, commission, vat. Two steps back reach the first page, where the
    // button must be disabled; one step forward returns to commission.
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(Topic(window), QStringLiteral("/commission.html"));
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(Topic(window), QStringLiteral("/overview.html"));
    EXPECT_FALSE(back->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(Topic(window), QStringLiteral("/commission.html"));
}

TEST_F(HtmlHelpEngine, TypingInTheIndexSelectsAndEnterShowsTheTopic) {
    ASSERT_NE(Call(QStringLiteral("Varnaby.chm"), classic::HH_DISPLAY_INDEX, 0), 0u);
    QWidget* window = OnlyHelpWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ShowActive(*window));
    auto* keyword = window->findChild<QLineEdit*>(QStringLiteral("indexKeyword"));
    keyword->setFocus();
    // Typing only moves the selection: "vat r" reaches "VAT registration" while the topic stays on
    // the overview. Enter is what shows the page.
    QTest::keyClicks(keyword, QStringLiteral("vat r"));
    QListWidgetItem* current =
        window->findChild<QListWidget*>(QStringLiteral("indexList"))->currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(), QStringLiteral("VAT registration"));
    EXPECT_EQ(Topic(window), QStringLiteral("/overview.html"));
    QTest::keyClick(keyword, Qt::Key_Return);
    EXPECT_EQ(Topic(window), QStringLiteral("/vat.html"));
}

TEST_F(HtmlHelpEngine, OutsideLinksGoToTheDesktopNotIntoTheWindow) {
    UrlRecorder recorder;
    // With these handlers set, Qt passes URLs of the three schemes to the recorder instead of
    // starting a browser or mail program.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "Open");
    ASSERT_NE(Call(QStringLiteral("Varnaby.chm"), classic::HH_HELP_CONTEXT, 100), 0u);
    QWidget* window = OnlyHelpWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ShowActive(*window));
    // The result is kept and asserted only after the handlers are removed, so a link that isn't
    // found doesn't end the test with them still set.
    const bool clicked =
        ClickLink(TopicView(window), QStringLiteral("https://www.example.com/varnaby/"));
    for (const char* scheme : {"https", "http", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    ASSERT_TRUE(clicked);
    ASSERT_EQ(recorder.opened.size(), 1u);
    EXPECT_EQ(recorder.opened.front(), QUrl(QStringLiteral("https://www.example.com/varnaby/")));
    // The page with the link is still shown: the URL went out and the window didn't follow it.
    EXPECT_EQ(Topic(window), QStringLiteral("/usinghelp.html"));
}

// Damaged copies of the real help file.
QByteArray RealHelpFile() {
    QFile file(HelpFile());
    // A file that can't be opened gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program's help file is stored uncompressed; damage to the compressed section needs a file
// as chmcmd writes it.
QByteArray CompressedHelpFile() {
    // Both statics are set up on the first call, so the file is compiled once per run. The folder
    // comes first because the compiler writes into it, and it lasts until the program ends.
    static QTemporaryDir dir;
    static const QString file =
        dir.isValid() ? CompileHelpFile(dir.path(), QStringLiteral("Compressed"),
                                        {{QStringLiteral("a.html"), "<p>Rounding</p>"}},
                                        "<html><body><ul>\n" + TopicEntry("Rounding", "a.html") +
                                            "</ul></body></html>\n",
                                        LargeIndex(1, "a.html"))
                      : QString();
    // If the compiling failed, the name is empty, the open fails and the result is an empty array.
    QFile compiled(file);
    return compiled.open(QIODevice::ReadOnly) ? compiled.readAll() : QByteArray();
}

// Reads four bytes, lowest first, by starting at the last: 34 12 00 00 gives 0x1234. The cast to
// unsigned char keeps bytes of 0x80 and above from being sign-extended into the higher bits. All
// four bytes must lie within the data.
quint32 U32(const QByteArray& data, qsizetype at) {
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

// The reverse of U32: 0x1234 is written as 34 12 00 00. It overwrites in place, so the length and
// every other offset stay the same.
void SetU32(QByteArray& data, qsizetype at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        data[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// Where the directory's first block starts, and its length.
std::pair<qsizetype, quint32> FirstBlock(const QByteArray& data) {
    // The file header gives the directory's offset at 0x48. Eight bytes into the directory stands
    // the length of its own header, which is added to reach the first block, and at 0x10 the
    // length of a block. With a directory at 0x78 and a header of 0x54 bytes, the block starts at
    // 0xcc.
    const auto directory = static_cast<qsizetype>(U32(data, 0x48));
    return {directory + U32(data, directory + 8), U32(data, directory + 0x10)};
}

// The case without a compression window patches bytes found through this signature and changes
// nothing when it is absent. This test then names the cause directly.
TEST(DamageFixtures, CompressedFileHasACompressionWindow) {
    EXPECT_GE(CompressedHelpFile().indexOf("LZXC"), 0);
}

// The function is called in the test body, so no file is read or compiled while the cases are
// being listed.
struct DamageCase {
    const char* name;
    QByteArray (*make)();
};

class DamagedFile : public HtmlHelpEngine, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, ShowsNothingAndReturnsZero) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Damaged.chm"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().make());
    // Closing writes out what is still buffered, so the engine sees the whole file.
    file.close();
    // "Rounding" and context 10 both work with the undamaged Varnaby.chm, so a 0 there comes from
    // the damage and not from an unknown request.
    const char* keyword = "Rounding";
    EXPECT_EQ(Call(path, classic::HH_DISPLAY_TOC), 0u);
    EXPECT_EQ(Call(path, classic::HH_DISPLAY_INDEX, reinterpret_cast<std::uintptr_t>(keyword)), 0u);
    EXPECT_EQ(Call(path, classic::HH_HELP_CONTEXT, 10), 0u);
    EXPECT_TRUE(HelpWindows().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    ::testing::Values(
        DamageCase{"Empty", [] { return QByteArray(); }},
        DamageCase{"HeaderOnly", [] { return RealHelpFile().left(0x60); }},
        DamageCase{"TruncatedToHalf",
                   [] {
                       const QByteArray data = RealHelpFile();
                       return data.left(data.size() / 2);
                   }},
        DamageCase{"LastBlockCut", [] { return RealHelpFile().chopped(4096); }},
        DamageCase{"Garbage",
                   [] {
                       QByteArray data(20000, '\0');
                       // A fixed seed gives the same bytes in every run, so a failure can be
                       // repeated.
                       QRandomGenerator generator(7);
                       for (char& byte : data)
                           byte = static_cast<char>(generator.bounded(256));
                       return data;
                   }},
        DamageCase{"GarbageAfterSignature",
                   [] {
                       QByteArray data = RealHelpFile();
                       QRandomGenerator generator(11);
                       // The first eight bytes stay, so the file still begins as a help file and
                       // the reader gets past the signature into garbage.
                       for (qsizetype i = 8; i < data.size(); ++i)
                           data[i] = static_cast<char>(generator.bounded(256));
                       return data;
                   }},
        DamageCase{"WebPage",
                   [] { return QByteArray("<html><body><p>Not help</p></body></html>"); }},
        DamageCase{"DirectoryPastTheEnd",
                   [] {
                       QByteArray data = RealHelpFile();
                       // The directory's length stands at 0x50; this claims 1,048,576 bytes more
                       // than there are.
                       SetU32(data, 0x50, U32(data, 0x50) + 0x100000);
                       return data;
                   }},
        // An index block that leads back to itself: chmlib would descend through it forever.
        DamageCase{"IndexBlockLoops",
                   [] {
                       QByteArray data = RealHelpFile();
                       const auto directory = static_cast<qsizetype>(U32(data, 0x48));
                       const auto [block, length] = FirstBlock(data);
                       SetU32(data, directory + 0x1c, 0); // the root is block 0
                       // Eleven bytes: the signature (4), the free space (4), a name length of 1,
                       // the name "/" and block number 0, which is this very block. The size is
                       // given because the text contains zero bytes.
                       QByteArray index("PMGI\0\0\0\0\x01/\x00", 11);
                       // Everything after those eleven bytes is declared free, which leaves the
                       // looping entry as the only one; a block of 4096 bytes gets 4085.
                       SetU32(index, 4, length - 11);
                       data.replace(block, index.size(), index);
                       return data;
                   }},
        // chmlib divides by the compression window when it opens the file.
        DamageCase{"NoCompressionWindow",
                   [] {
                       QByteArray data = CompressedHelpFile();
                       // The control data starts with a four-byte size ahead of the signature, and
                       // the window size lies 0x10 from that start. When the signature isn't
                       // found, indexOf gives -1 and this becomes -5, which the check below
                       // rejects.
                       const qsizetype control = data.indexOf("LZXC") - 4;
                       if (control >= 0)
                           SetU32(data, control + 0x10, 0);
                       return data;
                   }},
        DamageCase{"EntryRunsPastItsBlock",
                   [] {
                       QByteArray data = RealHelpFile();
                       const auto [block, length] = FirstBlock(data);
                       // Both changes are needed: while the block still declared free space at its
                       // end, its last byte would count as unused and not as the start of an
                       // entry.
                       SetU32(data, block + 4, 0);        // no free space: entries to the end
                       data[block + length - 1] = '\x7f'; // a name longer than what is left
                       return data;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HtmlHelpEngine, MissingFileAndDirectoryShowNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Folder.chm")));
    // A missing file, a folder with a help file's name, and an empty name.
    for (const QString& name : {dir.filePath(QStringLiteral("Missing.chm")),
                                dir.filePath(QStringLiteral("Folder.chm")), QString()})
        EXPECT_EQ(Call(name, classic::HH_DISPLAY_TOC), 0u) << name.toStdString();
    // A null pointer for the name, given to the entry point directly.
    EXPECT_EQ(HtmlHelp(0, nullptr, classic::HH_DISPLAY_TOC, 0), 0u);
    // The file is good here and the command is one the engine doesn't know, so the request fails
    // without opening a window.
    EXPECT_EQ(Call(QStringLiteral("Varnaby.chm"), 0x7777), 0u);
    EXPECT_TRUE(HelpWindows().isEmpty());
}

} // namespace

#include "HtmlHelpTest.moc"
