// Links on the help pages keep a colour readable on the page's white, whatever the palette.
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <cmath>
#include <gtest/gtest.h>

#include "ChmArchive.h"
#include "EngineModule.h"

namespace {

// Relative luminance, from 0 for black to 1 for white, since the three weights add up to 1. Each
// channel's sRGB encoding is undone before weighting: a straight line for the darkest values, a
// power curve above them.
double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Taking the larger luminance as the numerator makes the order of the arguments irrelevant.
    // The 0.05 keeps the divisor above zero: black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kReadable = 4.5;
const QColor kPage(0xff, 0xff, 0xff);

TEST(HelpColours, ContrastOfKnownColours) {
    EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21.0, 1e-9);
    // The luminance of this blue is about 0.215, so the ratio is 1.05 / 0.265, just under
    // kReadable.
    EXPECT_NEAR(Contrast(QColor(0x2a, 0x82, 0xda), kPage), 3.96, 0.01);
}

// A darker palette's link colour, about 3.9:1 on white: the pages must not take it.
class HelpLinkColours : public EngineTest {
protected:
    // The palette belongs to the whole application, so it is saved first, and changed before the
    // engine is loaded so that the help window is created under it.
    void SetUp() override {
        saved_ = QApplication::palette();
        QPalette dark = saved_;
        dark.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
        dark.setColor(QPalette::LinkVisited, QColor(0x2a, 0x82, 0xda));
        QApplication::setPalette(dark);
        ASSERT_NO_FATAL_FAILURE(EngineTest::SetUp());
    }
    // The engine goes first, closing its windows, and only then does the palette return for the
    // tests that follow.
    void TearDown() override {
        EngineTest::TearDown();
        QApplication::setPalette(saved_);
    }
    QPalette saved_;
};

TEST_F(HelpLinkColours, EveryLinkOnEveryPageIsReadableOnThePage) {
    const QString file = QApplication::applicationDirPath() + QStringLiteral("/Varnaby.chm");
    ASSERT_NE(Call(file, classic::HH_DISPLAY_TOC), 0u);
    ASSERT_EQ(HelpWindows().size(), 1);
    auto* view = HelpWindows().front()->findChild<QTextBrowser*>(QStringLiteral("topicView"));
    ASSERT_NE(view, nullptr);

    const auto archive = ChmArchive::Open(file);
    ASSERT_NE(archive, nullptr);
    int links = 0;
    for (const QString& page : archive->Names()) {
        if (!IsPagePath(page))
            continue;
        view->setSource(QUrl(QStringLiteral("chm:") + page));
        // A fragment is a run of text in one format, so a link with mixed formatting is checked
        // and counted once for each run.
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // An anchor without an address is only a jump target, not a link.
                if (!format.isAnchor() || format.anchorHref().isEmpty())
                    continue;
                ++links;
                const QColor colour = format.foreground().color();
                EXPECT_GE(Contrast(colour, kPage), kReadable)
                    << page.toStdString() << ": \"" << it.fragment().text().toStdString()
                    << "\" in " << colour.name().toStdString();
            }
    }
    // Without this count the test would pass if no page loaded or no link were recognised.
    EXPECT_GT(links, 10);

    // Other help viewers tell visited links apart: those must be readable too.
    const auto css = archive->Read(QStringLiteral("/varnaby.css"));
    ASSERT_TRUE(css);
    // [^}]* keeps the match inside the a:visited rule, and only a six-digit colour is accepted.
    const auto visited =
        QRegularExpression(QStringLiteral(R"(a:visited\s*\{[^}]*color:\s*(#[0-9a-fA-F]{6}))"))
            .match(QString::fromLatin1(*css));
    ASSERT_TRUE(visited.hasMatch());
    EXPECT_GE(Contrast(QColor(visited.captured(1)), kPage), kReadable);
}

} // namespace
