// The program's own path as the system gives it, and what counts as a full path of it.
#pragma once

#include <string>

namespace classic {

// The program's path, in the bytes of the program's paths (see TApplication::ExePath): the
// kernel's link on Linux, Windows' own answer there; empty when the system doesn't tell.
std::string SystemExeBytes();
// Whether `path` names the program from the top of a file system, not from the current folder.
bool IsFullExePath(const std::string& path);

} // namespace classic
