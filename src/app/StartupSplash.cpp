#include "StartupSplash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QWindow>

#include "SplashScreen.h"

namespace {
// A guarded pointer, so that a splash destroyed behind our back leaves no dangling reference.
QPointer<TSplashScreen>& Splash() {
    static QPointer<TSplashScreen> splash;
    return splash;
}

// A window system draws nothing on a window it has not yet exposed, and the first exposure
// arrives as an event. With no event loop running yet, take those events here; input is
// left queued. Bounded, so that a window system that never exposes it can't hang the start.
void WaitUntilExposed(TSplashScreen& splash) {
    QWindow* window = splash.windowHandle();
    if (!window)
        return;
    QElapsedTimer timer;
    timer.start();
    while (!window->isExposed() && timer.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!window->isExposed())
            QThread::msleep(2);
    }
}
} // namespace

TSplashScreen* StartupSplash() {
    return Splash();
}

void ShowSplash() {
    if (Splash())
        HideSplash();
    Splash() = new TSplashScreen();
    Splash()->show();
    Splash()->raise();
    UpdateSplash();
}

void HideSplash() {
    TSplashScreen* splash = Splash();
    if (!splash)
        return;
    Splash() = nullptr;
    splash->hide();
    delete splash;
}

void UpdateSplash() {
    TSplashScreen* splash = Splash();
    if (!splash || !splash->isVisible())
        return;
    WaitUntilExposed(*splash);
    splash->repaint();
}
