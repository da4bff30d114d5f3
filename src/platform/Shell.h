#pragma once

#include <QString>
#include <functional>

namespace classic {

// Opens a document, a web address or a "mailto:" address with the desktop's handler for it
// (the shell's "open" verb). Returns whether the desktop took it; callers may ignore that.
bool ShellOpen(const QString& target);

using ShellHandler = std::function<bool(const QString& target)>;
// Replaces the desktop (tests); an empty handler goes back to it. Returns the old one.
ShellHandler SetShellHandler(ShellHandler handler);

} // namespace classic
