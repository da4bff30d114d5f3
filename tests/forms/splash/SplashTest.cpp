#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ProgramConfig.h"
#include "Resources.h"
#include "SplashScreen.h"
#include "TestSupport.h"

namespace {

// A spot on the panel that no picture or label covers.
const QPoint FreePanelSpot(430, 150);

const QString SupportEmail = QString::fromUtf8(ProgramConfig::SupportEmail);
const QString WebSite = QString::fromUtf8(ProgramConfig::WebSite);

// Shows the window modally and runs `action` inside its modal loop. A window still open
// seconds later is ended with -1, so that a window that fails to close fails the test
// instead of hanging it.
int ShowModalWhile(TSplashScreen& window, const std::function<void()>& action) {
    QTimer::singleShot(0, &window, action);
    QTimer::singleShot(5000, &window, [&window] {
        if (window.isVisible())
            window.done(-1);
    });
    return window.ShowModal();
}

// Clicks as a user does: through the window, so that the window system's dispatch decides
// which widget takes the press and the release.
void ClickAt(QWidget* target, QPoint spot) {
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target->mapTo(window, spot));
}

TLabel* LabelNamed(TSplashScreen& window, const char* name) {
    return window.findChild<TLabel*>(QString::fromLatin1(name));
}

TEST(SplashScreenLook, IsAFramelessWhiteWindowCentredWithThePanelInsideAOnePixelBorder) {
    TSplashScreen window;
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.windowTitle(), "SplashScreen");
    EXPECT_EQ(window.size(), QSize(456, 291));
    EXPECT_EQ(window.Panel1->geometry(), QRect(1, 1, 454, 289));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(window.Panel1->frameShadow(), QFrame::Raised);
    EXPECT_FALSE(window.IsAboutBox);

    ASSERT_TRUE(ShowActive(window));
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window.geometry().center(), desktop.center());
}

// Every text must be readable in whichever font stands in for the designed one: whole in its
// label, the label on the panel and clear of the picture.
TEST(SplashScreenLook, EveryTextShowsWholeInItsLabelBesideThePicture) {
    struct Text {
        const char* label;
        QString text;
    };
    const Text texts[] = {
        {"Label2", "Varnaby"},
        {"VersionLabel", "Version 1.0"},
        {"Label1", "Another product to make the Agent's life easier..."},
        {"Label3", "From the people who brought you"},
        {"Label4", "Corvantis"},
        {"Label5", QString::fromUtf8(ProgramConfig::PromotionalLine)},
        {"Label6", "Technical Support:"},
        {"Label7", SupportEmail},
        {"Comments", WebSite + " "},
    };
    TSplashScreen window;
    const QRect panel = window.Panel1->contentsRect();
    for (const Text& expected : texts) {
        SCOPED_TRACE(expected.label);
        TLabel* label = LabelNamed(window, expected.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), expected.text);

        const QRect place = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRectF needed =
            QFontMetricsF(label->font()).boundingRect(QRectF(place), flags, label->text());
        EXPECT_LE(needed.width(), place.width());
        EXPECT_LE(needed.height(), place.height());
        EXPECT_TRUE(panel.contains(label->geometry())) << label->geometry().x();
        EXPECT_FALSE(label->geometry().intersects(window.Image1->geometry()));
    }
    EXPECT_TRUE(LabelNamed(window, "Label2")->font().bold());
    EXPECT_TRUE(LabelNamed(window, "Label4")->font().bold());
    EXPECT_GT(LabelNamed(window, "Label4")->font().pointSizeF(), window.font().pointSizeF());
    for (const char* link : {"Label7", "Comments"}) {
        EXPECT_TRUE(LabelNamed(window, link)->font().underline()) << link;
        EXPECT_EQ(LabelNamed(window, link)->palette().color(QPalette::WindowText), QColor(Qt::blue))
            << link;
    }
}

TEST(SplashScreenLook, PictureIsAProgressiveJpegDrawnAtItsOwnSizeFromTheTopLeftAndCut) {
    QFile file(QString::fromLatin1(ResourceNames::SplashPicture));
    InitResources();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // SOF2: the start of a progressive frame.
    EXPECT_TRUE(file.readAll().contains(QByteArray("\xFF\xC2", 2)));

    const QImage picture(QString::fromLatin1(ResourceNames::SplashPicture));
    ASSERT_EQ(picture.size(), QSize(184, 266));

    TSplashScreen window;
    ASSERT_EQ(window.Image1->geometry(), QRect(8, 16, 185, 265));
    const QImage shown = window.Image1->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(185, 265));
    for (const QPoint corner : {QPoint(0, 0), QPoint(183, 0), QPoint(0, 264), QPoint(183, 264)})
        EXPECT_EQ(shown.pixelColor(corner), picture.pixelColor(corner))
            << corner.x() << "," << corner.y();
    // The picture is one pixel narrower than its place: the panel shows there.
    EXPECT_EQ(shown.pixelColor(184, 100), QColor(Qt::white));
}

// A click on the free panel closes only the About box; the picture and the plain labels take
// their clicks and do nothing in either use.
struct ClickCase {
    const char* target;
    bool aboutBox;
    bool closes;
};

class SplashClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(SplashClick, ClosesOnlyTheAboutBoxAndOnlyFromTheFreePanel) {
    const ClickCase& c = GetParam();
    TSplashScreen window;
    window.IsAboutBox = c.aboutBox;
    ASSERT_TRUE(ShowActive(window));

    QWidget* target = window.findChild<QWidget*>(QString::fromLatin1(c.target));
    ASSERT_NE(target, nullptr);
    QPoint spot = target->rect().center();
    if (target == window.Panel1) {
        ASSERT_EQ(window.Panel1->childAt(FreePanelSpot), nullptr);
        spot = FreePanelSpot;
    }
    ClickAt(target, spot);

    EXPECT_EQ(window.isVisible(), !c.closes);
    EXPECT_EQ(window.result(), c.closes ? classic::mrCancel : classic::mrNone);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SplashClick,
    ::testing::Values(ClickCase{"Panel1", true, true}, ClickCase{"Panel1", false, false},
                      ClickCase{"Image1", true, false}, ClickCase{"Image1", false, false},
                      ClickCase{"Label2", true, false}, ClickCase{"VersionLabel", true, false},
                      ClickCase{"Label1", true, false}, ClickCase{"Label3", true, false},
                      ClickCase{"Label4", true, false}, ClickCase{"Label5", true, false},
                      ClickCase{"Label6", true, false}, ClickCase{"Label6", false, false}),
    [](const ::testing::TestParamInfo<ClickCase>& info) {
        return std::string(info.param.target) + (info.param.aboutBox ? "OnAboutBox" : "OnSplash");
    });

TEST(AboutBox, TwoInARowAreTwoFreshWindowsEachEndedWithCancelByAPanelClick) {
    QPointer<TSplashScreen> previous;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto about = std::make_unique<TSplashScreen>();
        EXPECT_FALSE(about->IsAboutBox);
        EXPECT_NE(about.get(), previous.data());
        about->IsAboutBox = true;
        bool shownWhenClicked = false;
        const int result = ShowModalWhile(*about, [&] {
            shownWhenClicked = about->isVisible();
            ClickAt(about->Panel1, FreePanelSpot);
        });
        EXPECT_TRUE(shownWhenClicked);
        EXPECT_EQ(result, classic::mrCancel);
        previous = about.get();
        about.reset();
        EXPECT_TRUE(previous.isNull());
    }
}

// Without a mouse the About box ends by Esc or Enter, as by a click on its panel; the system's
// close command ends it the same way.
TEST(AboutBox, EscEnterAndSystemCloseEndItWithCancel) {
    const std::vector<std::pair<const char*, std::function<void(TSplashScreen&)>>> ways{
        {"Esc", [](TSplashScreen& w) { QTest::keyClick(w.windowHandle(), Qt::Key_Escape); }},
        {"Enter", [](TSplashScreen& w) { QTest::keyClick(w.windowHandle(), Qt::Key_Return); }},
        {"keypad Enter",
         [](TSplashScreen& w) {
             QTest::keyClick(w.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
         }},
        {"system close", [](TSplashScreen& w) { w.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        const auto& end = way.second; // a plain name: Clang 14 can't capture a binding
        TSplashScreen about;
        about.IsAboutBox = true;
        bool activeBeforeKey = false;
        const int result = ShowModalWhile(about, [&] {
            activeBeforeKey = QTest::qWaitForWindowActive(&about);
            end(about);
        });
        EXPECT_TRUE(activeBeforeKey);
        EXPECT_EQ(result, classic::mrCancel);
    }
}

// The same keys with a modifier, and other keys, leave it open.
TEST(AboutBox, OtherKeysLeaveItOpen) {
    TSplashScreen about;
    about.IsAboutBox = true;
    bool openAfterKeys = false;
    const int result = ShowModalWhile(about, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
        QTest::keyClick(about.windowHandle(), Qt::Key_Space);
        QTest::keyClick(about.windowHandle(), Qt::Key_Escape, Qt::ShiftModifier);
        QTest::keyClick(about.windowHandle(), Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(about.windowHandle(), Qt::Key_A);
        openAfterKeys = about.isVisible();
        about.done(classic::mrOk);
    });
    EXPECT_TRUE(openAfterKeys);
    EXPECT_EQ(result, classic::mrOk);
}

// The start-up splash has no keyboard commands: it stays until the main window removes it.
TEST(StartupSplash, EscAndEnterLeaveItShown) {
    TSplashScreen splash;
    ASSERT_TRUE(ShowActive(splash));
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(splash.windowHandle(), key);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.result(), classic::mrNone);
}

// A screen reader names the About box by what it is; the caption stays the form's.
TEST(AboutBox, HasAnAccessibleNameButKeepsItsCaption) {
    TSplashScreen about;
    about.IsAboutBox = true;
    QString name;
    ShowModalWhile(about, [&] {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&about);
        if (iface)
            name = iface->text(QAccessible::Name);
        about.done(classic::mrCancel);
    });
    EXPECT_EQ(name, "About Varnaby");
    EXPECT_EQ(about.windowTitle(), "SplashScreen");
}

// The panel is white whatever the desktop's colours; its text must stay dark on it. A dark
// palette set on the application (light text on dark windows) must not reach the labels.
class SplashUnderDarkPalette : public ::testing::Test {
protected:
    void SetUp() override {
        QPalette dark;
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            dark.setColor(group, QPalette::Window, QColor(45, 45, 45));
            dark.setColor(group, QPalette::WindowText, QColor(235, 235, 235));
            dark.setColor(group, QPalette::Base, QColor(30, 30, 30));
            dark.setColor(group, QPalette::Text, QColor(235, 235, 235));
            dark.setColor(group, QPalette::Button, QColor(55, 55, 55));
            dark.setColor(group, QPalette::ButtonText, QColor(235, 235, 235));
            dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
            dark.setColor(group, QPalette::Dark, QColor(20, 20, 20));
        }
        QApplication::setPalette(dark);
    }
    void TearDown() override { QApplication::setPalette(previous_); }

private:
    QPalette previous_ = QApplication::palette();
};

TEST_F(SplashUnderDarkPalette, LabelsStayDarkOnTheWhitePanel) {
    TSplashScreen window;
    ASSERT_TRUE(ShowActive(window));
    const QImage shot = window.grab().toImage();
    ASSERT_EQ(shot.pixelColor(window.Panel1->mapTo(&window, FreePanelSpot)), QColor(Qt::white));

    for (const char* name : {"Label2", "VersionLabel", "Label1", "Label3", "Label4", "Label5",
                             "Label6", "Label7", "Comments"}) {
        SCOPED_TRACE(name);
        const TLabel* label = LabelNamed(window, name);
        ASSERT_NE(label, nullptr);
        const QRect place(label->mapTo(&window, QPoint(0, 0)), label->size());
        int darkest = 255;
        int inked = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                const int gray = qGray(shot.pixel(x, y));
                darkest = std::min(darkest, gray);
                inked += gray < 128;
            }
        }
        // Light text on white would leave every pixel near white.
        EXPECT_LT(darkest, 80);
        EXPECT_GE(inked, 10);
    }
    // The maker's name and the links keep their blue.
    for (const TLabel* blue : {window.Label4, window.Label7, window.Comments})
        EXPECT_EQ(blue->palette().color(QPalette::WindowText), QColor(Qt::blue))
            << blue->objectName().toStdString();
    EXPECT_EQ(window.Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// The links hand the shell exactly the address, in either use of the window; a shell that
// can't open it changes nothing and reports nothing (a message box would fail the test).
struct LinkCase {
    const char* label;
    bool aboutBox;
    bool shellAccepts;
};

class SplashLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(SplashLink, OpensTheAddressThroughTheShellAndNothingElse) {
    const LinkCase& c = GetParam();
    TSplashScreen window;
    window.IsAboutBox = c.aboutBox;
    ASSERT_TRUE(ShowActive(window));
    TLabel* link = LabelNamed(window, c.label);
    ASSERT_NE(link, nullptr);
    const QString shownText = link->text();

    ShellRecorder shell;
    shell.reply = c.shellAccepts;
    ClickAt(link, link->rect().center());

    const QString expected = link == window.Label7 ? "mailto:" + SupportEmail : WebSite;
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0], expected);
    EXPECT_FALSE(shell.calls[0].endsWith(' '));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.result(), classic::mrNone);
    EXPECT_EQ(link->text(), shownText);
}

INSTANTIATE_TEST_SUITE_P(Links, SplashLink,
                         ::testing::Values(LinkCase{"Label7", true, true},
                                           LinkCase{"Label7", false, false},
                                           LinkCase{"Comments", true, false},
                                           LinkCase{"Comments", false, true}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) {
                             return std::string(info.param.label) +
                                    (info.param.aboutBox ? "OnAboutBox" : "OnSplash") +
                                    (info.param.shellAccepts ? "" : "ShellRefuses");
                         });

TEST(SplashLinks, PressOnALinkReleasedElsewhereOpensNothing) {
    TSplashScreen window;
    ASSERT_TRUE(ShowActive(window));
    ShellRecorder shell;
    QTest::mousePress(window.Label7, Qt::LeftButton, {}, window.Label7->rect().center());
    QTest::mouseRelease(window.Label7, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_TRUE(shell.calls.empty());
}

} // namespace
