#include "Application.h"

#include <QCoreApplication>
#include <QWidget>

#include "Dialogs.h"
#include "WinHelp.h"

TApplication& Application() {
    static TApplication application;
    return application;
}

bool TApplication::HelpCommand(unsigned command, std::intptr_t data) {
    bool callHelp = true;
    bool result = false;
    if (onHelp_) {
        // The handler may replace the help event while it runs; keep it alive for the call.
        const THelpEvent handler = onHelp_;
        result = handler(static_cast<std::uint16_t>(command), data, callHelp);
    }
    if (callHelp && !HelpFile.isEmpty())
        result = WinHelpA(Handle(), HelpFile.toUtf8().constData(), command,
                          static_cast<std::uintptr_t>(data)) != 0;
    return result;
}

WindowHandle TApplication::Handle() const {
    return MainForm ? static_cast<WindowHandle>(MainForm->winId()) : 0;
}

QString TApplication::ExeName() const {
    return exeName_.isEmpty() ? QCoreApplication::applicationFilePath() : exeName_;
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::ShowException(const std::exception& error) {
    ShowMessageBox({QString::fromUtf8(error.what()), TMsgDlgType::mtError, mbOK, 0, true});
}
