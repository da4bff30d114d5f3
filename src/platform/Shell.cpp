#include "Shell.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace {
ShellHandler& Handler() {
    static ShellHandler handler;
    return handler;
}
} // namespace

bool ShellOpen(const QString& target) {
    if (Handler())
        return Handler()(target);
    return QDesktopServices::openUrl(QUrl(target, QUrl::TolerantMode));
}

ShellHandler SetShellHandler(ShellHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}
