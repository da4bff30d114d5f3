// Help files written to attack the engine, compiled here with chmcmd and opened through the
// engine module offscreen: pages naming files outside the help file (a marker picture and style
// sheet, a FIFO, a device), contents nested far past any real need, pages whose nesting would
// take the layout minutes, and an index of 100,000 keywords.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "ChmArchive.h"
#include "DynLib.h"
#include "EngineModule.h"
#include "HelpTypes.h"
#include "PageFilter.h"
#include "Sitemap.h"

namespace {

// Far above the normal time of any of these (well under a second each, a few seconds on a busy
// machine under the sanitizers); only a hang passes it.
constexpr int HangBoundMs = 60000;

// A help file for a test; a compiler failure fails the test.
QString CompileHelp(const QString& dir, const QString& name,
                    const std::vector<std::pair<QString, QByteArray>>& pages,
                    const QByteArray& contents, const QByteArray& index) {
    QString log;
    const QString file = CompileHelpFile(dir, name, pages, contents, index, &log);
    if (file.isEmpty())
        ADD_FAILURE() << "chmcmd: " << log.toStdString();
    return file;
}

QByteArray Repeated(const char* text, int count) {
    return QByteArray(text).repeated(count);
}

// Ends the run when a call doesn't come back: a hang can't be failed from the thread it holds.
// While it lives it also watches a FIFO: when anyone has it open for reading, a writer opens
// and closes it at once, which both records the open and lets a blocked reader go on.
class Watchdog {
public:
    Watchdog(std::string what, QString fifo = {})
        : what_(std::move(what)), fifo_(QFile::encodeName(fifo)), thread_([this] { Run(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    bool FifoOpened() const { return fifoOpened_; }

private:
    void Run() {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(HangBoundMs);
        std::unique_lock lock(mutex_);
        while (!done_) {
            if (!fifo_.isEmpty()) {
                const int fd = ::open(fifo_.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    fifoOpened_ = true;
                    ::close(fd);
                }
            }
            if (std::chrono::steady_clock::now() > deadline) {
                std::fprintf(stderr, "%s: no answer within %d ms\n", what_.c_str(), HangBoundMs);
                std::_Exit(1);
            }
            wake_.wait_for(lock, std::chrono::milliseconds(5));
        }
    }

    std::string what_;
    QByteArray fifo_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> fifoOpened_{false};
    std::thread thread_;
};

QWidget* OnlyHelpWindow() {
    QWidget* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("HtmlHelpWindow") && widget->isVisible()) {
            if (found)
                return nullptr;
            found = widget;
        }
    return found;
}

QTextBrowser* TopicView(QWidget* window) {
    return window->findChild<QTextBrowser*>(QStringLiteral("topicView"));
}

// Lays the page out and paints it, as showing it on a screen would.
void Render(QWidget* window) {
    QCoreApplication::processEvents();
    TopicView(window)->document()->size();
    window->grab();
    QCoreApplication::processEvents();
}

int TableDepth(const QTextFrame* frame) {
    int deepest = 0;
    for (const QTextFrame* child : frame->childFrames())
        deepest = std::max(deepest, TableDepth(child));
    return deepest + (qobject_cast<const QTextTable*>(frame) ? 1 : 0);
}

// Records whether anything is added to a help window, i.e. whether one is being built.
class WindowBuildRecorder : public QObject {
public:
    bool built = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded &&
            watched->objectName() == QLatin1String("HtmlHelpWindow"))
            built = true;
        return false;
    }
};

// A page that names something outside the help file: in its head (style sheets) or body.
struct OutsideCase {
    const char* name;
    const char* head;
    const char* body;
};

// The placeholder @OUT@ stands for the folder outside the help file holding tall.png (a picture
// far taller than the page), marker.css (which colours the text) and fifo.
const OutsideCase OutsideCases[] = {
    {"ImageFileUrl", "", R"(<img src="file://@OUT@/tall.png">)"},
    {"ImageAbsolutePath", "", R"(<img src="@OUT@/tall.png">)"},
    {"ImageRelativeToWorkingFolder", "", R"(<img src="tall.png">)"},
    {"ImageClimbingOut", "", R"(<img src="../../../../../../../..@OUT@/tall.png">)"},
    {"ImageBackslashes", "", R"(<img src="..\..\..\..\..\..\..\..@OUT@\tall.png">)"},
    {"StyleSheetFileUrl",
     R"(<link rel="stylesheet" type="text/css" href="file://@OUT@/marker.css">)", ""},
    {"StyleSheetAbsolutePath", R"(<link rel="stylesheet" type="text/css" href="@OUT@/marker.css">)",
     ""},
    {"StyleSheetRelativeToWorkingFolder",
     R"(<link rel="stylesheet" type="text/css" href="marker.css">)", ""},
    {"StyleSheetImport", R"(<style>@import url("file://@OUT@/marker.css");</style>)", ""},
    {"FifoImageFileUrl", "", R"(<img src="file://@OUT@/fifo">)"},
    {"FifoImageAbsolutePath", "", R"(<img src="@OUT@/fifo">)"},
    {"FifoImageRelative", "", R"(<img src="fifo">)"},
    {"FifoStyleSheet", R"(<link rel="stylesheet" type="text/css" href="file://@OUT@/fifo">)", ""},
    {"FifoBackground", "",
     R"(<table background="file://@OUT@/fifo"><tr><td>cell</td></tr></table>)"},
    {"DeviceImage", "", R"(<img src="file:///dev/zero"><img src="/dev/zero">)"},
    {"DeviceStyleSheet", R"(<link rel="stylesheet" type="text/css" href="file:///dev/zero">)", ""},
};

QByteArray NestedTables(int levels) {
    return Repeated("<table border=1><tr><td>", levels) + "innermost" +
           Repeated("</td></tr></table>", levels);
}

// Pages whose nesting the layout would take minutes or more over, as they stand.
struct NestingCase {
    const char* name;
    QByteArray (*body)();
};

const NestingCase NestingCases[] = {
    {"Tables25", [] { return NestedTables(25); }},
    {"UnclosedTables25", [] { return Repeated("<table><tr><td>", 25) + "innermost"; }},
    {"CellsWithoutTables", [] { return Repeated("<td><tr><td>", 25) + "innermost"; }},
    {"Lists20000",
     [] { return Repeated("<ul><li>", 20000) + "innermost" + Repeated("</li></ul>", 20000); }},
    {"UnclosedLists20000", [] { return Repeated("<ol><li>", 20000) + "innermost"; }},
    {"Blocks20000",
     [] {
         return Repeated("<div><blockquote>", 10000) + "innermost" +
                Repeated("</blockquote></div>", 10000);
     }},
    {"Inline200000", [] { return Repeated("<b>", 200000) + "innermost"; }},
    {"UnknownTags200000", [] { return Repeated("<x-y>", 200000) + "innermost"; }},
};

class HostileHelp : public EngineTest {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        ASSERT_TRUE(dir_->isValid());
        outside_ = dir_->filePath(QStringLiteral("outside"));
        ASSERT_TRUE(QDir().mkpath(outside_));
        QImage tall(10, 600, QImage::Format_RGB32);
        tall.fill(Qt::red);
        ASSERT_TRUE(tall.save(outside_ + QStringLiteral("/tall.png"), "PNG"));
        ASSERT_TRUE(WriteFile(outside_ + QStringLiteral("/marker.css"),
                              "p, body { color: #123456; font-size: 60pt }"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(outside_ + QStringLiteral("/fifo")).constData(), 0600),
                  0);

        const QString source = dir_->filePath(QStringLiteral("src"));
        ASSERT_TRUE(QDir().mkpath(source));
        std::vector<std::pair<QString, QByteArray>> pages{
            {QStringLiteral("start.htm"), "<html><body><p>Start</p></body></html>"}};
        for (const OutsideCase& c : OutsideCases) {
            const QByteArray out = QFile::encodeName(outside_);
            pages.emplace_back(QString::fromLatin1(c.name) + QStringLiteral(".htm"),
                               "<html><head>" + QByteArray(c.head).replace("@OUT@", out) +
                                   "</head><body><p>Hostile page</p>" +
                                   QByteArray(c.body).replace("@OUT@", out) + "</body></html>");
        }
        for (const NestingCase& c : NestingCases)
            pages.emplace_back(QString::fromLatin1(c.name) + QStringLiteral(".htm"),
                               "<html><body><p>Nested</p>" + c.body() + "</body></html>");

        file_ = CompileHelp(source, QStringLiteral("Hostile"), pages,
                            "<ul>" + TopicEntry("Start", "start.htm") + "</ul>",
                            "<ul>" + TopicEntry("Start", "start.htm") + "</ul>");
        ASSERT_FALSE(file_.isEmpty());
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }

    void SetUp() override {
        ASSERT_FALSE(file_.isEmpty());
        ASSERT_NO_FATAL_FAILURE(EngineTest::SetUp());
    }

    // Shows the page through the engine and lays it out, within the hang bound; the window, or
    // nullptr when the page isn't shown.
    QWidget* ShowPage(const QString& page) {
        if (Call(file_ + QStringLiteral("::/") + page, classic::HH_DISPLAY_TOC) == 0)
            return nullptr;
        QWidget* window = OnlyHelpWindow();
        if (!window || TopicView(window)->source().path() != QLatin1Char('/') + page)
            return nullptr;
        Render(window);
        return window;
    }

    static constexpr int DeepContents = 30000;
    static inline QTemporaryDir* dir_ = nullptr;
    static inline QString outside_;
    static inline QString file_;
};

class OutsideReference : public HostileHelp, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideReference, NothingOutsideTheHelpFileIsRead) {
    const OutsideCase& c = GetParam();
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(outside_)); // relative names must not find the files here
    QWidget* window = nullptr;
    bool fifoOpened = false;
    {
        Watchdog watchdog(c.name, outside_ + QStringLiteral("/fifo"));
        window = ShowPage(QString::fromLatin1(c.name) + QStringLiteral(".htm"));
        fifoOpened = watchdog.FifoOpened();
    }
    QDir::setCurrent(previous);
    EXPECT_FALSE(fifoOpened) << "the FIFO outside the help file was opened";
    ASSERT_NE(window, nullptr);
    QTextDocument* document = TopicView(window)->document();
    EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("Hostile page")));
    // The marker picture is 600 pixels tall and the marker style sheet's text 60 points.
    EXPECT_LT(document->size().height(), 200) << "a picture or style from outside was applied";
    const QTextBlock first = document->begin();
    ASSERT_TRUE(first.isValid());
    EXPECT_NE(first.charFormat().foreground().color(), QColor(0x12, 0x34, 0x56));
    for (auto it = first.begin(); !it.atEnd(); ++it)
        EXPECT_NE(it.fragment().charFormat().foreground().color(), QColor(0x12, 0x34, 0x56));
}

INSTANTIATE_TEST_SUITE_P(Pages, OutsideReference, ::testing::ValuesIn(OutsideCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DeepNesting : public HostileHelp, public ::testing::WithParamInterface<NestingCase> {};

TEST_P(DeepNesting, PageShowsInBoundedTimeWithItsInnermostText) {
    const NestingCase& c = GetParam();
    QWidget* window = nullptr;
    {
        Watchdog watchdog(c.name);
        window = ShowPage(QString::fromLatin1(c.name) + QStringLiteral(".htm"));
    }
    ASSERT_NE(window, nullptr);
    QTextDocument* document = TopicView(window)->document();
    EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("innermost")));
    EXPECT_LE(TableDepth(document->rootFrame()), PageFilter::MaxTableDepth);
}

INSTANTIATE_TEST_SUITE_P(Pages, DeepNesting, ::testing::ValuesIn(NestingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileHelp, DeepContentsOpenWithDeeperEntriesAtTheDeepestLevel) {
    // Contents nested 30,000 levels deep, one heading a level below the first entry.
    QByteArray contents = "<html><body>\n<ul>" + TopicEntry("Level 0", "start.htm");
    for (int level = 1; level < DeepContents; ++level)
        contents += "<ul>" + TopicEntry("Level " + QByteArray::number(level), "");
    contents += Repeated("</ul>", DeepContents) + "</body></html>\n";
    const QString source = dir_->filePath(QStringLiteral("deep"));
    ASSERT_TRUE(QDir().mkpath(source));
    const QString file =
        CompileHelp(source, QStringLiteral("Deep"), {{QStringLiteral("start.htm"), "<p>Start</p>"}},
                    contents, "<ul>" + TopicEntry("Start", "start.htm") + "</ul>");
    ASSERT_FALSE(file.isEmpty());
    QWidget* window = nullptr;
    {
        Watchdog watchdog("deep contents");
        ASSERT_NE(Call(file, classic::HH_DISPLAY_TOC), 0u);
        window = OnlyHelpWindow();
        ASSERT_NE(window, nullptr);
        Render(window);
    }
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("contentsTree"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* item = tree->topLevelItem(0);
    int depth = 0;
    while (item->childCount() == 1) {
        item = item->child(0);
        ++depth;
    }
    // One entry a level down to the deepest level, which holds every deeper entry in order.
    EXPECT_EQ(depth, MaxSitemapDepth - 1);
    ASSERT_EQ(item->childCount(), DeepContents - MaxSitemapDepth);
    EXPECT_EQ(item->child(0)->text(0), QStringLiteral("Level %1").arg(MaxSitemapDepth));
    EXPECT_EQ(item->child(item->childCount() - 1)->text(0),
              QStringLiteral("Level %1").arg(DeepContents - 1));
    // The first levels start open, the rest as the user opens them.
    QTreeWidgetItem* level = tree->topLevelItem(0);
    for (int depth = 0; depth < 5; ++depth, level = level->child(0))
        EXPECT_EQ(level->isExpanded(), depth < 3) << depth;
    EXPECT_FALSE(item->isExpanded());
}

TEST_F(HostileHelp, UnknownContextNumberBuildsNoWindow) {
    WindowBuildRecorder recorder;
    qApp->installEventFilter(&recorder);
    const classic::WindowHandle handle = Call(file_, classic::HH_HELP_CONTEXT, 12345);
    qApp->removeEventFilter(&recorder);
    EXPECT_EQ(handle, 0u);
    EXPECT_FALSE(recorder.built);
    EXPECT_EQ(OnlyHelpWindow(), nullptr);
}

TEST(HostileIndex, HundredThousandKeywordsOpenAndTheLastIsFound) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int Keywords = 100000;
    const QByteArray index = LargeIndex(Keywords, "page.htm");
    const QString file = CompileHelp(dir.path(), QStringLiteral("Index"),
                                     {{QStringLiteral("page.htm"), "<p>Page</p>"}},
                                     "<ul>" + TopicEntry("Page", "page.htm") + "</ul>", index);
    ASSERT_FALSE(file.isEmpty());

    const EngineModule engine;
    const classic::HtmlHelpAProc HtmlHelp = engine.HtmlHelp;
    ASSERT_NE(HtmlHelp, nullptr);
    const QByteArray name = QFile::encodeName(file);
    const char* keyword = "keyword 099999";
    classic::WindowHandle handle = 0;
    QWidget* window = nullptr;
    {
        Watchdog watchdog("large index");
        // Opened on its contents, the user then turns to the index.
        ASSERT_NE(HtmlHelp(0, name.constData(), classic::HH_DISPLAY_TOC, 0), 0u);
        window = OnlyHelpWindow();
        ASSERT_NE(window, nullptr);
        window->findChild<QTabWidget*>(QStringLiteral("navigationTabs"))->setCurrentIndex(1);
        handle = HtmlHelp(0, name.constData(), classic::HH_DISPLAY_INDEX,
                          reinterpret_cast<std::uintptr_t>(keyword));
    }
    EXPECT_NE(handle, 0u);
    ASSERT_EQ(OnlyHelpWindow(), window);
    auto* list = window->findChild<QListWidget*>(QStringLiteral("indexList"));
    EXPECT_EQ(list->count(), Keywords);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Keyword 000000"));
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Keyword 099999"));
    EXPECT_EQ(TopicView(window)->source().path(), QStringLiteral("/page.htm"));
}

} // namespace

// The archive checks and reads one open file: a FIFO or a folder under the name is refused at
// once (nothing waits for a writer), a link is followed once, and what was opened stays what
// is read even when the name is given to another file.
TEST(ChmArchiveOpen, ChecksAndReadsOneOpenFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("fifo.chm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(ChmArchive::Open(fifo), nullptr);
    EXPECT_EQ(ChmArchive::Open(dir.path()), nullptr);

    const QString real = dir.filePath(QStringLiteral("real.chm"));
    ASSERT_TRUE(
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Varnaby.chm"), real));
    const QString link = dir.filePath(QStringLiteral("link.chm"));
    ASSERT_TRUE(QFile::link(real, link));
    const auto archive = ChmArchive::Open(link);
    ASSERT_NE(archive, nullptr);
    const QString topic = archive->DefaultTopic();
    ASSERT_FALSE(topic.isEmpty());

    QFile garbage(dir.filePath(QStringLiteral("garbage")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    ASSERT_TRUE(QFile::remove(real));
    ASSERT_TRUE(QFile::rename(garbage.fileName(), real));
    const auto page = archive->Read(topic);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->contains("<html") || page->contains("<HTML")) << page->left(80).toStdString();
    EXPECT_EQ(ChmArchive::Open(link), nullptr) << "the new file under the name is checked anew";
}
