// The program entry: the start-up splash first, then the main window, whose end of the
// start-up wait removes the splash; the program ends when the main window closes.
#include <QApplication>

#include "Application.h"
#include "HelpRouter.h"
#include "MainForm.h"
#include "StartupSplash.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Only the main window's close ends the program (it quits the loop itself); closing the
    // splash during the wait, or the last help window, does not.
    app.setQuitOnLastWindowClosed(false);
    ShowSplash();

    int result = 0;
    {
        TMainForm form; // created hidden
        QObject::connect(&form, &TMainForm::startupWaitEnded, &form, &HideSplash);
        classic::Application().MainForm = &form;
        form.show(); // FormShow holds the splash for the start-up wait, then the window maps
        result = app.exec();
        classic::Application().MainForm = nullptr;
    }
    // The help engine goes while the application object its windows used still exists.
    ResetHelpRouterUnit();
    return result;
}
