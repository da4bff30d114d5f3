// Test entry for every test program: a real QApplication on the offscreen platform, the
// British locale as the user's, and no real beeps, shell calls or message boxes.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "Beep.h"
#include "Dialogs.h"
#include "LocaleServices.h"
#include "Shell.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) {
#ifdef _WIN32
        _putenv_s("QT_QPA_PLATFORM", "offscreen");
#else
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);

    SetUserLocale(MakeLocale("en_GB"));
    classic::SetBeepSink([](unsigned) {});
    classic::SetShellHandler([](const QString& target) {
        ADD_FAILURE() << "unexpected shell open: " << target.toStdString();
        return false;
    });
    classic::SetMessageBoxHook([](const classic::MessageBoxRequest& request) {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return classic::mrOk;
    });
    return RUN_ALL_TESTS();
}
