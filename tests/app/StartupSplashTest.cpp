/*
 * Exercises the one startup splash through ShowSplash, HideSplash and StartupSplash, which returns
 * the present splash or null. The tests share that single splash, so the fixture hides it after
 * each one and the next begins with none. Between them they check that showing paints at once, and
 * that replacing, hiding or deleting the splash leaves no stale pointer.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <gtest/gtest.h>

#include "Resources.h"
#include "SplashScreen.h"
#include "StartupSplash.h"
#include "TestSupport.h"

namespace {

class StartupSplashTest : public ::testing::Test {
protected:
    // GoogleTest runs this even when a failed ASSERT has left a test early, so a splash still up
    // doesn't reach the next test.
    void TearDown() override { HideSplash(); }
};

TEST_F(StartupSplashTest, HideSplashWithNoneDoesNothing) {
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    HideSplash();
    EXPECT_EQ(StartupSplash(), nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

// With no event loop running, what is on the screen is what ShowSplash painted.
TEST_F(StartupSplashTest, ShowSplashPutsUpAPaintedCentredSplashBeforeAnyEventLoop) {
    ShowSplash();
    TSplashScreen* splash = StartupSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(splash->IsAboutBox);
    QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(splash->geometry().center(), screen->geometry().center());

    // The picture is taken from the screen because rendering the widget would paint it afresh and
    // hide a splash that had not painted itself.
    const QImage onScreen = screen->grabWindow(splash->winId()).toImage();
    const QImage picture(QString::fromLatin1(ResourceNames::SplashPicture));
    ASSERT_FALSE(picture.isNull());
    const QPoint pictureOrigin = splash->Image1->mapTo(splash, QPoint(0, 0));
    for (const QPoint spot : {QPoint(10, 10), QPoint(92, 133), QPoint(180, 260)})
        EXPECT_EQ(onScreen.pixelColor(pictureOrigin + spot), picture.pixelColor(spot))
            << spot.x() << "," << spot.y();
}

TEST_F(StartupSplashTest, ShowSplashReplacesAndFreesThePresentOneAndHideSplashFreesIt) {
    ShowSplash();
    // A QPointer turns null when its object is destroyed, so isNull below tells a freed splash
    // from one merely hidden.
    const QPointer<TSplashScreen> first = StartupSplash();
    ASSERT_FALSE(first.isNull());

    ShowSplash();
    const QPointer<TSplashScreen> second = StartupSplash();
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());

    HideSplash();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(StartupSplash(), nullptr);
}

// Something else may free the splash (the application tearing down its windows); the unit
// must then see none rather than a dangling one.
TEST_F(StartupSplashTest, ASplashFreedElsewhereLeavesNoneBehind) {
    ShowSplash();
    delete StartupSplash();
    EXPECT_EQ(StartupSplash(), nullptr);
    HideSplash();
    ShowSplash();
    EXPECT_NE(StartupSplash(), nullptr);
}

} // namespace
