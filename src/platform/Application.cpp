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

std::string TApplication::ExePath() const {
    if (!exePath_)
        return KernelExeBytes("/proc/self/exe");
    // A relative name would resolve against the working directory, which is not ours to trust.
    return exePath_->starts_with('/') ? *exePath_ : std::string();
}

QString TApplication::ExeName() const {
    return QFile::decodeName(QByteArray::fromStdString(ExePath()));
}

void TApplication::SetExeName(std::optional<QString> path) {
    exePath_.reset();
    if (path)
        exePath_ = QFile::encodeName(*path).toStdString();
}

std::string KernelExeBytes(const char* link) {
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t got = ::readlink(link, buffer.data(), buffer.size());
        if (got < 0)
            return {};
        if (static_cast<std::size_t>(got) < buffer.size()) {
            std::string path(buffer.data(), static_cast<std::size_t>(got));
            // Anything but a full path is no answer at all.
            return path.starts_with('/') ? path : std::string();
        }
        if (buffer.size() >= 1024 * 1024)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

QString KernelExePath(const char* link) {
    return QFile::decodeName(QByteArray::fromStdString(KernelExeBytes(link)));
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::ShowException(const std::exception& error) {
    ShowMessageBox({QString::fromUtf8(error.what()), TMsgDlgType::mtError, mbOK, 0, true, {}});
}

} // namespace classic
