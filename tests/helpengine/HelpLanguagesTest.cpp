// The help file of each language, as the build makes it and the engine shows it: every page,
// contents entry and context number of the English file, in the language's words where a
// translation is there.
#include <QApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

#include "ChmArchive.h"
#include "EngineModule.h"
#include "HelpSearch.h"
#include "HelpTypes.h"
#include "WindowTexts.h"

namespace {

QString BinFile(const QString& name) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

QString LanguageFile(const char* language) {
    return QStringLiteral("Varnaby_%1.chm").arg(QLatin1String(language));
}

QWidget* OnlyHelpWindow() {
    const auto windows = HelpWindows();
    return windows.size() == 1 ? windows.front() : nullptr;
}

QString Topic(QWidget* window) {
    return window->findChild<QTextBrowser*>(QStringLiteral("topicView"))->source().path();
}

class HelpFileOfLanguage : public EngineTest, public ::testing::WithParamInterface<const char*> {};

// Pages not yet translated are the English ones, so no page, picture or contents file is
// missing from any language's file.
TEST_P(HelpFileOfLanguage, HoldsEveryFileOfTheEnglishOne) {
    const auto english = ChmArchive::Open(BinFile(QStringLiteral("Varnaby.chm")));
    const auto translated = ChmArchive::Open(BinFile(LanguageFile(GetParam())));
    ASSERT_NE(english, nullptr);
    ASSERT_NE(translated, nullptr) << GetParam();
    int pages = 0;
    for (const QString& name : english->Names()) {
        static const QRegularExpression source(
            QStringLiteral("^/[^#$/]+\\.(html|hh[ck]|css|png)$"));
        if (!source.match(name).hasMatch())
            continue; // the compiler's own tables
        const auto data = translated->Read(name);
        EXPECT_TRUE(data && !data->isEmpty()) << GetParam() << ": " << name.toStdString();
        pages += name.endsWith(QLatin1String(".html"));
    }
    EXPECT_EQ(pages, 15);
    EXPECT_EQ(translated->DefaultTopic(), english->DefaultTopic());
    EXPECT_EQ(translated->ContentsFile(), english->ContentsFile());
    EXPECT_EQ(translated->IndexFile(), english->IndexFile());
    EXPECT_FALSE(translated->Title().isEmpty());
}

// The program asks for a page by the same number whatever the language.
TEST_P(HelpFileOfLanguage, EveryContextNumberOpensTheSamePage) {
    const struct {
        std::uintptr_t context;
        const char* topic;
    } contexts[] = {{10, "/overview.html"},    {20, "/gross.html"},      {30, "/nett.html"},
                    {40, "/rounding.html"},    {50, "/commission.html"}, {60, "/vat.html"},
                    {70, "/copying.html"},     {80, "/settings.html"},   {90, "/keyboard.html"},
                    {100, "/usinghelp.html"},  {110, "/limits.html"},    {120, "/quotebook.html"},
                    {130, "/sharedbook.html"}, {140, "/deal.html"},      {150, "/documents.html"}};
    for (const auto& c : contexts) {
        ASSERT_NE(Call(LanguageFile(GetParam()), classic::HH_HELP_CONTEXT, c.context), 0u)
            << GetParam() << " " << c.context;
        ASSERT_NE(OnlyHelpWindow(), nullptr);
        EXPECT_EQ(Topic(OnlyHelpWindow()), QString::fromLatin1(c.topic))
            << GetParam() << " " << c.context;
        EXPECT_EQ(OnlyHelpWindow()->property("helpFile").toString(),
                  BinFile(LanguageFile(GetParam())));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpFileOfLanguage, ::testing::Values("de", "fr", "nl"));

class GermanHelp : public EngineTest {};

// The German file is German: its title, contents, page titles and search.
TEST_F(GermanHelp, SpeaksGerman) {
    ASSERT_NE(Call(LanguageFile("de"), classic::HH_DISPLAY_TOC, 0), 0u);
    QWidget* window = OnlyHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Varnaby-Hilfe"));
    const auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("contentsTree"));
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->topLevelItemCount(), 0);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QString::fromUtf8("Wof\u00fcr Varnaby da ist"));
    // The pane is wide enough for the longer German titles, none cut short or scrolled.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        EXPECT_LE(tree->visualItemRect(*it).left() +
                      tree->fontMetrics().horizontalAdvance((*it)->text(0)),
                  tree->viewport()->width())
            << (*it)->text(0).toStdString();

    const auto archive = ChmArchive::Open(BinFile(LanguageFile("de")));
    ASSERT_NE(archive, nullptr);
    const HelpSearchIndex index = HelpSearchIndex::Build(*archive);
    std::map<QString, QString> titles;
    for (const auto& page : index.Pages())
        titles[page.path] = page.title;
    EXPECT_EQ(
        titles["documents.html"],
        QString::fromUtf8("Das Angebot f\u00fcr den Veranstalter und die K\u00fcnstlerabrechnung"));
    EXPECT_EQ(titles["quotebook.html"], QStringLiteral("Das Angebotsbuch"));
    std::set<QString> found;
    for (const auto& hit : index.Search(QString::fromUtf8("K\u00fcnstlerabrechnung")))
        found.insert(index.Pages()[static_cast<std::size_t>(hit.page)].path);
    EXPECT_EQ(found, (std::set<QString>{QStringLiteral("documents.html"),
                                        QStringLiteral("quotebook.html")}));
}

// The help window in each language, at the scale the test runs at: every text whole on each
// tab, and no Alt letter shared by two of its controls.
class HelpWindowInEveryLanguage : public EngineTest,
                                  public ::testing::WithParamInterface<const char*> {};

TEST_P(HelpWindowInEveryLanguage, ShowsEveryTextWholeAndEachAltLetterOnce) {
    const std::string language = GetParam();
    LanguageScope scope(language);
    const QString file =
        language == "en" ? QStringLiteral("Varnaby.chm") : LanguageFile(language.c_str());
    ASSERT_NE(Call(file, classic::HH_DISPLAY_TOC, 0), 0u);
    QWidget* window = OnlyHelpWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("navigationTabs"));
    ASSERT_NE(tabs, nullptr);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        const QStringList cut = CutTexts(window);
        EXPECT_TRUE(cut.isEmpty())
            << language << ", tab " << tab << ": " << cut.join(QStringLiteral("; ")).toStdString();
        const QStringList shared = SharedAltLetters(window);
        EXPECT_TRUE(shared.isEmpty()) << language << ", tab " << tab << ": "
                                      << shared.join(QStringLiteral("; ")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpWindowInEveryLanguage,
                         ::testing::Values("en", "de", "fr", "nl"));

} // namespace
