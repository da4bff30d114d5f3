// The program entry: the start-up splash first, then the main window, which removes the
// splash once it is ready; the program ends when the main window closes.
#include <QApplication>

#include "Application.h"
#include "Main.h"
#include "Splshctl.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ShowSplash();

    TMainForm form; // created hidden
    Application().MainForm = &form;
    form.show(); // FormShow holds the splash for the start-up wait, then the window maps
    const int result = app.exec();
    Application().MainForm = nullptr;
    return result;
}
