#pragma once

#include <string>

namespace classic {

// Loading a code module at run time. Only full paths are accepted: a bare name would let the
// system's library search pick up a module planted in some searched folder.
using ModuleHandle = void*;

// nullptr when `path` is not absolute, names anything but a regular file (a FIFO, a device,
// a folder) or the module can't be loaded.
ModuleHandle LoadLibrary(const std::string& path);
// nullptr when the module has no such entry.
void* GetProcAddress(ModuleHandle module, const char* name);
void FreeLibrary(ModuleHandle module);

// A module the process has already loaded (a client library that a Qt database driver loaded),
// by its file name, or nullptr; this loads nothing, so a bare name is safe. Never freed.
ModuleHandle LoadedModule(const char* name);
// Of one module's file names, the one this system uses: `posix` or `windows`.
const char* ModuleFileName(const char* posix, const char* windows);

#ifdef _WIN32
// Windows' system folder ("C:\\Windows\\System32"), as UTF-8; empty when Windows doesn't say.
std::string SystemFolder();
#endif

} // namespace classic
