/*
 * Hands a target to the installed handler when there is one, otherwise to Qt's desktop services,
 * and returns the answer of whichever took it.
 */
#include "Shell.h"

#include <QDesktopServices>
#include <QUrl>

#include "Hook.h"

namespace classic {

namespace {
using ShellHook = Hook<struct ShellTag, ShellHandler>;
} // namespace

bool ShellOpen(const QString& target) {
    if (const ShellHandler handler = ShellHook::Current())
        return handler(target);
    return QDesktopServices::openUrl(QUrl(target, QUrl::TolerantMode));
}

ShellHandler SetShellHandler(ShellHandler handler) {
    return ShellHook::Replace(std::move(handler));
}

} // namespace classic
