// The HTML Help engine's entry point: shows compiled help files in help windows, one window
// per file, reused and raised on every request.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <optional>

#include "ChmArchive.h"
#include "HelpPath.h"
#include "HelpTypes.h"
#include "HelpWindow.h"

extern "C" __attribute__((visibility("default"))) classic::WindowHandle
HtmlHelpA(classic::WindowHandle caller, const char* file, unsigned command, std::uintptr_t data);

namespace {

// Open help windows by the canonical path of their file.
std::map<QString, QPointer<HelpWindow>>& Windows() {
    static std::map<QString, QPointer<HelpWindow>> windows;
    return windows;
}

void CloseAll() {
    for (auto& [path, window] : Windows())
        if (window)
            window->close();
    Windows().clear();
}

// A file name without a directory is looked for beside this module, which is the program's own
// folder; the working directory plays no part.
// A folder whose name isn't UTF-8 has no QString that names it; the kernel's own name for the
// folder, opened once by its bytes, stands in for it then.
QString ModuleDirectory() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&HtmlHelpA), &info) || !info.dli_fname)
        return {};
    const QByteArray module(info.dli_fname);
    const QByteArray folder = module.left(module.lastIndexOf('/') + 1);
    const QString name = QFileInfo(QFile::decodeName(module)).absolutePath();
    if (folder.isEmpty() || QFile::encodeName(name + QLatin1Char('/')) == folder)
        return name;
    static const int opened = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return opened >= 0 ? QStringLiteral("/proc/self/fd/%1").arg(opened) : name;
}

struct HelpFileName {
    QString path;  // canonical, empty when there is no such file
    QString topic; // from "file.chm::/topic.htm", else empty
};

// The file the caller names (HelpPath::SplitFileArgument), found beside this module when it is
// named without a folder.
HelpFileName ResolveHelpFile(const char* file) {
    const HelpPath::FileArgument argument = HelpPath::SplitFileArgument(QFile::decodeName(file));
    HelpFileName result;
    result.topic = argument.topic;
    if (argument.file.isEmpty())
        return result;
    QFileInfo info(argument.file);
    if (info.isRelative())
        info = QFileInfo(QDir(ModuleDirectory()), argument.file);
    if (info.isFile()) {
        result.path = info.canonicalFilePath();
        // Only the path it was found by opens a file whose folder's name isn't UTF-8.
        if (result.path.contains(QChar::ReplacementCharacter))
            result.path = info.absoluteFilePath();
    }
    return result;
}

HelpWindow* OpenWindow(const QString& path) {
    auto found = Windows().find(path);
    return found != Windows().end() ? found->second.data() : nullptr;
}

// The open window of the file, or a new one not yet shown, on `archive` when it is given;
// nullptr when the file can't be read.
HelpWindow* WindowFor(const QString& path, std::shared_ptr<const ChmArchive> archive,
                      bool* created) {
    *created = false;
    if (HelpWindow* open = OpenWindow(path))
        return open;
    if (!archive)
        archive = ChmArchive::Open(path);
    if (!archive)
        return nullptr;
    static const bool quitHooked = [] {
        // Windows still open when the program's loop ends go with it.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
            for (auto& [path, window] : Windows())
                delete window.data();
            Windows().clear();
        });
        return true;
    }();
    (void)quitHooked;
    *created = true;
    return new HelpWindow(std::move(archive), path);
}

// The page a context number stands for, looked up before any window is built so that an
// unknown number costs no window. `archive` receives the file when it had to be opened here.
std::optional<QString> ContextTopic(const QString& path, std::uint32_t context,
                                    std::shared_ptr<const ChmArchive>* archive) {
    if (HelpWindow* open = OpenWindow(path))
        return HelpWindow::PageTopic(open->Archive(), open->Archive().TopicForContext(context));
    *archive = ChmArchive::Open(path);
    if (!*archive)
        return std::nullopt;
    return HelpWindow::PageTopic(**archive, (*archive)->TopicForContext(context));
}

classic::WindowHandle Present(HelpWindow* window, const QString& path) {
    Windows()[path] = window;
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    const classic::WindowHandle handle = window->winId();
    return handle ? handle : reinterpret_cast<classic::WindowHandle>(window);
}

// Where a new help window goes: on the screen of the window that asked, over its middle.
void Place(HelpWindow* window, classic::WindowHandle caller) {
    const QWidget* owner = caller ? QWidget::find(static_cast<WId>(caller)) : nullptr;
    if (owner && owner->window()->screen())
        window->FitToScreen(owner->window()->screen(), owner->window()->frameGeometry().center());
    else
        window->FitToScreen(QGuiApplication::primaryScreen(), QPoint(-1, -1));
}

classic::WindowHandle ShowHelp(classic::WindowHandle caller, const char* file, unsigned command,
                               std::uintptr_t data) {
    if (!file)
        return 0;
    const HelpFileName name = ResolveHelpFile(file);
    if (name.path.isEmpty())
        return 0;
    std::shared_ptr<const ChmArchive> archive;
    std::optional<QString> contextTopic;
    if (command == classic::HH_HELP_CONTEXT) {
        contextTopic = ContextTopic(name.path, static_cast<std::uint32_t>(data), &archive);
        if (!contextTopic)
            return 0;
    }
    bool created = false;
    HelpWindow* window = WindowFor(name.path, std::move(archive), &created);
    if (!window)
        return 0;
    bool shown = false;
    switch (command) {
    case classic::HH_DISPLAY_TOC:
        window->ShowContentsTab();
        shown = (!name.topic.isEmpty() && window->ShowTopic(name.topic)) || !created ||
                window->ShowDefaultTopic();
        break;
    case classic::HH_DISPLAY_INDEX: {
        const char* keyword = reinterpret_cast<const char*>(data);
        window->ShowIndex(keyword ? QString::fromLocal8Bit(keyword, strnlen(keyword, 1024))
                                  : QString());
        shown = window->HasTopic() || window->ShowDefaultTopic();
        break;
    }
    case classic::HH_HELP_CONTEXT: {
        // Found and read in full by ContextTopic, in the archive this window shows.
        window->ShowPage(*contextTopic);
        window->ShowContentsTab();
        shown = true;
        break;
    }
    default:
        break;
    }
    if (!shown) {
        if (created)
            delete window;
        return 0;
    }
    if (created)
        Place(window, caller);
    return Present(window, name.path);
}

} // namespace

// Returns the help window's handle, 0 when nothing was shown. HH_CLOSE_ALL closes every help
// window and returns 0, as it shows none.
classic::WindowHandle HtmlHelpA(classic::WindowHandle caller, const char* file, unsigned command,
                                std::uintptr_t data) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        QThread::currentThread() != qApp->thread())
        return 0;
    try {
        if (command == classic::HH_CLOSE_ALL) {
            CloseAll();
            return 0;
        }
        return ShowHelp(caller, file, command, data);
    } catch (...) {
        return 0; // nothing may cross into the caller
    }
}
