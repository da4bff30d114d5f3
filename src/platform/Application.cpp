#include "Application.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <vector>

#include "Dialogs.h"
#include "PathBytes.h"
#include "ProgramPath.h"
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
        return SystemExeBytes();
    // A relative name would resolve against the working directory, which is not ours to trust.
    return IsFullExePath(*exePath_) ? *exePath_ : std::string();
}

QString TApplication::ExeName() const {
    return TextOfPathBytes(ExePath());
}

void TApplication::SetExeName(std::optional<QString> path) {
    exePath_.reset();
    if (path)
        exePath_ = PathBytesOfText(*path);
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

namespace {
// The errors' fixed texts (Exception.h), which the calculation throws without knowing the
// user's language; the error report finds their translations by the English text.
[[maybe_unused]] constexpr const char* kFixedErrorTexts[] = {
    QT_TRANSLATE_NOOP("Exception", "Floating point division by zero"),
    QT_TRANSLATE_NOOP("Exception", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("Exception", "Floating point overflow"),
    QT_TRANSLATE_NOOP("Exception", "Division by zero"),
};
} // namespace

void TApplication::ShowException(const std::exception& error) {
    ShowMessageBox({QCoreApplication::translate("Exception", error.what()),
                    TMsgDlgType::mtError,
                    mbOK,
                    0,
                    true,
                    {}});
}

} // namespace classic
