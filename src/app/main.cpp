// The program entry: the start-up splash first, then the main window, whose end of the
// start-up wait removes the splash; the program ends when the main window closes.
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QLibraryInfo>
#include <vector>

#include "Application.h"
#include "HelpRouter.h"
#include "MainForm.h"
#include "StartupSplash.h"
#include "Translations.h"
#include "UiLanguage.h"

namespace {

// Qt searches the program's folder for plugins, and without /proc it takes that folder from
// argv[0], which whoever starts us may point anywhere. Where the kernel can't tell us our own
// path, hand Qt its own platforms folder instead: the folder that guess yields is then the plugin
// folder Qt searches already, so nothing is added.
char* PluginSafeProgramName(char* given, QByteArray& storage) {
    const QString exe = classic::Application().ExeName();
    if (!exe.isEmpty() && given)
        return given;
    if (!exe.isEmpty()) {
        storage = QFile::encodeName(exe);
    } else {
        storage = QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                    QStringLiteral("/platforms"));
        // The name Qt would have taken from argv[0].
        QCoreApplication::setApplicationName(QStringLiteral("varnaby"));
    }
    return storage.data();
}

} // namespace

int main(int argc, char** argv) {
    QByteArray programName;
    std::vector<char*> arguments(argv, argv + argc);
    if (arguments.empty())
        arguments.push_back(nullptr);
    arguments[0] = PluginSafeProgramName(arguments[0], programName);
    arguments.push_back(nullptr);
    int count = static_cast<int>(arguments.size()) - 1;
    QApplication app(count, arguments.data());
    // Every window in the user's language, before the first is made.
    classic::InstallTranslations(language::UiLanguageFromEnvironment());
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
