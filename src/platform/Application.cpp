#include "Application.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <unistd.h>
#include <vector>

#include "Dialogs.h"
#include "WinHelp.h"

namespace classic {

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
    if (!exeName_)
        return KernelExePath("/proc/self/exe");
    // A relative name would resolve against the working directory, which is not ours to trust.
    return exeName_->startsWith(QLatin1Char('/')) ? *exeName_ : QString();
}

QString KernelExePath(const char* link) {
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t got = ::readlink(link, buffer.data(), buffer.size());
        if (got < 0)
            return {};
        if (static_cast<std::size_t>(got) < buffer.size()) {
            const QString path = QFile::decodeName(QByteArray(buffer.data(), got));
            // Anything but a full path is no answer at all.
            return path.startsWith(QLatin1Char('/')) ? path : QString();
        }
        if (buffer.size() >= 1024 * 1024)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::ShowException(const std::exception& error) {
    ShowMessageBox({QString::fromUtf8(error.what()), TMsgDlgType::mtError, mbOK, 0, true});
}

} // namespace classic
