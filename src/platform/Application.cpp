#include "Application.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <vector>
#ifdef _WIN32
#include <cctype>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "Dialogs.h"
#include "PathBytes.h"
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

#ifdef _WIN32

namespace {

// A path from the drive or the server down ("C:/..." or "//server/..."), either slash.
bool IsFullPath(const std::string& path) {
    const auto slash = [](char c) { return c == '/' || c == '\\'; };
    if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
        slash(path[2]))
        return true;
    return path.size() >= 3 && slash(path[0]) && slash(path[1]);
}

// The program's path as Windows gives it, as UTF-8 with forward slashes, so that the folder
// and file names built from it are made as on Linux.
std::string ModuleExeBytes() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD got =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (got == 0)
            return {};
        if (got < buffer.size()) {
            buffer.resize(got);
            break;
        }
        if (buffer.size() >= 32768)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    std::string path = QString::fromStdWString(buffer).toStdString();
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return IsFullPath(path) ? path : std::string();
}

} // namespace

std::string TApplication::ExePath() const {
    if (!exePath_)
        return ModuleExeBytes();
    return IsFullPath(*exePath_) ? *exePath_ : std::string();
}

#else

std::string TApplication::ExePath() const {
    if (!exePath_)
        return KernelExeBytes("/proc/self/exe");
    // A relative name would resolve against the working directory, which is not ours to trust.
    return exePath_->starts_with('/') ? *exePath_ : std::string();
}

#endif

QString TApplication::ExeName() const {
    return TextOfPathBytes(ExePath());
}

void TApplication::SetExeName(std::optional<QString> path) {
    exePath_.reset();
    if (path)
        exePath_ = PathBytesOfText(*path);
}

std::string KernelExeBytes(const char* link) {
#ifdef _WIN32
    // Windows has no such links; ExePath asks Windows itself.
    (void)link;
    return {};
#else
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
#endif
}

QString KernelExePath(const char* link) {
    return TextOfPathBytes(KernelExeBytes(link));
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
