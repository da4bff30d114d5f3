// The program's own path from Windows, as UTF-8 with forward slashes.
#include "ProgramPath.h"

#include "Application.h"

// After our own headers: <windows.h>'s macros take names used in them.
#include <QString>
#include <cctype>
#include <windows.h>

namespace classic {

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

std::string SystemExeBytes() {
    return ModuleExeBytes();
}

bool IsFullExePath(const std::string& path) {
    return IsFullPath(path);
}

std::string KernelExeBytes(const char*) {
    // Windows has no such links; ExePath asks Windows itself.
    return {};
}

} // namespace classic
