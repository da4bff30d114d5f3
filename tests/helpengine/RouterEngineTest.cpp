// The main window's help requests, through the help router, reach the real engine module and
// the real help file in the program's folder, or the WinHelp stand-in.
#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "Application.h"
#include "EngineModule.h"
#include "HelpRouter.h"
#include "TestSupport.h"
#include "WinHelp.h"

namespace {

QString OnlyTopic() {
    const auto windows = HelpWindows();
    if (windows.size() != 1)
        return QStringLiteral("<%1 windows>").arg(windows.size());
    return windows.front()->findChild<QTextBrowser*>(QStringLiteral("topicView"))->source().path();
}

class RoutedHelp : public ::testing::Test {
protected:
    void SetUp() override {
        previousExe_ = classic::Application().ExeName();
        classic::Application().SetExeName(QCoreApplication::applicationDirPath() +
                                          QStringLiteral("/varnaby"));
        router_ = std::make_unique<THTMLhelpRouter>(nullptr);
    }
    void TearDown() override {
        bool callHelp = true;
        router_->RouteHelp(classic::HELP_QUIT, 0, callHelp);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        router_.reset();
        ResetHelpRouterUnit();
        classic::Application().SetExeName(previousExe_);
    }

    bool Help(const char* file, unsigned command, std::intptr_t data = 0) {
        router_->SetHelpfile(QString::fromLatin1(file));
        return classic::Application().HelpCommand(command, data);
    }

    std::unique_ptr<THTMLhelpRouter> router_;
    QString previousExe_;
};

// Run from a folder whose name is not UTF-8 (a Latin-1 "é"): the engine beside the program
// loads, and it finds the help file beside itself.
TEST_F(RoutedHelp, AFolderNamedInBytesThatArentUtf8StillHasItsHelp) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/caf\xe9/";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string bin = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    for (const char* name : {classic::HtmlHelpModuleName, "Varnaby.chm"})
        std::filesystem::copy_file(bin + "/" + name, folder + name);
    classic::Application().SetExePath(folder + "varnaby");

    ResetHelpRouterUnit();
    EXPECT_TRUE(Help("Varnaby.chm", classic::HELP_CONTENTS));
    Dl_info info{};
    ASSERT_NE(LoadedHtmlHelpEntry(), nullptr);
    ASSERT_TRUE(dladdr(reinterpret_cast<void*>(LoadedHtmlHelpEntry()), &info));
    EXPECT_EQ(std::string(info.dli_fname), folder + classic::HtmlHelpModuleName);
    EXPECT_EQ(OnlyTopic(), QStringLiteral("/overview.html"));
}

TEST_F(RoutedHelp, ContentsAndSearchOpenTheHelpWindowOnTheDefaultTopic) {
    EXPECT_TRUE(Help("Varnaby.chm", classic::HELP_CONTENTS));
    EXPECT_EQ(OnlyTopic(), QStringLiteral("/overview.html"));
    EXPECT_TRUE(Help("Varnaby.chm", classic::HELP_FINDER));
    EXPECT_EQ(HelpWindows().size(), 1);
}

TEST_F(RoutedHelp, ContextAndKeywordOpenTheirTopics) {
    router_->SetHelpfile(QStringLiteral("Varnaby.chm"));
    EXPECT_TRUE(classic::Application().HelpContext(40));
    EXPECT_EQ(OnlyTopic(), QStringLiteral("/rounding.html"));
    const char* keyword = "Clipboard";
    EXPECT_TRUE(Help("Varnaby.chm", classic::HELP_KEY, reinterpret_cast<std::intptr_t>(keyword)));
    EXPECT_EQ(OnlyTopic(), QStringLiteral("/copying.html"));
}

TEST_F(RoutedHelp, QuitClosesTheHelpWindowsAndShowsNothing) {
    ASSERT_TRUE(Help("Varnaby.chm", classic::HELP_CONTENTS));
    ASSERT_EQ(HelpWindows().size(), 1);
    // The engine answers 0 for closing; the stand-in WinHelp then gets HELP_QUIT, silently.
    EXPECT_FALSE(Help("Varnaby.chm", classic::HELP_QUIT));
    EXPECT_TRUE(HelpWindows().isEmpty());
}

// WinHelp can't show How to Use Help's file here: the stand-in shows the "Using help" topic of
// the program's own file through the engine instead, and says nothing.
TEST_F(RoutedHelp, HowToUseHelpShowsTheUsingHelpTopic) {
    MessageBoxRecorder boxes;
    router_->SetHelpOnHelpTopic(QStringLiteral("Varnaby.hlp"), 100);
    EXPECT_TRUE(Help("WinHelp32.chm", classic::HELP_HELPONHELP));
    EXPECT_EQ(OnlyTopic(), QStringLiteral("/usinghelp.html"));
    EXPECT_TRUE(boxes.calls.empty());
}

// When the topic can't be shown (no such file, no such context), the stand-in's message names
// the WinHelp file; and once the router is gone, How to Use Help gets the message again.
TEST_F(RoutedHelp, HowToUseHelpEndsInTheMessageWhenTheTopicCantBeShown) {
    for (const auto& [file, context] :
         {std::pair{"Missing.chm", 100}, std::pair{"Varnaby.chm", 12345}}) {
        MessageBoxRecorder boxes;
        router_->SetHelpOnHelpTopic(QString::fromLatin1(file), context);
        EXPECT_FALSE(Help("WinHelp32.chm", classic::HELP_HELPONHELP));
        ASSERT_EQ(boxes.calls.size(), 1u) << file;
        EXPECT_TRUE(boxes.calls.front().text.contains(QStringLiteral("WinHelp32.hlp")));
        EXPECT_TRUE(HelpWindows().isEmpty());
    }
    router_->SetHelpOnHelpTopic(QStringLiteral("Varnaby.chm"), 100);
    router_.reset();
    MessageBoxRecorder boxes;
    EXPECT_EQ(classic::WinHelpA(0, "WinHelp32.hlp", classic::HELP_HELPONHELP, 0), 0);
    EXPECT_EQ(boxes.calls.size(), 1u);
    router_ = std::make_unique<THTMLhelpRouter>(nullptr);
}

struct FallbackCase {
    const char* file;
    unsigned command;
    const char* shownFile;
};

class WinHelpFallback : public RoutedHelp, public ::testing::WithParamInterface<FallbackCase> {};

// How to Use Help has no HTML Help form (and, here, no topic of our own set up); a missing or
// damaged .chm shows nothing. Either way the WinHelp stand-in says the .hlp file can't be shown.
TEST_P(WinHelpFallback, EndsInTheStandInsMessageNamingTheHlpFile) {
    MessageBoxRecorder boxes;
    EXPECT_FALSE(Help(GetParam().file, GetParam().command));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls.front().text.contains(QString::fromLatin1(GetParam().shownFile)))
        << boxes.calls.front().text.toStdString();
    EXPECT_TRUE(HelpWindows().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, WinHelpFallback,
    ::testing::Values(FallbackCase{"WinHelp32.chm", classic::HELP_HELPONHELP, "WinHelp32.hlp"},
                      FallbackCase{"Missing.chm", classic::HELP_CONTENTS, "Missing.hlp"},
                      FallbackCase{"Varnaby.chm", classic::HELP_CONTEXT, "Varnaby.hlp"}));

} // namespace
