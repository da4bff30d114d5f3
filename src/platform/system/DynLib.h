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

#ifdef _WIN32
// Windows' system folder ("C:\\Windows\\System32"), as UTF-8; empty when Windows doesn't say.
std::string SystemFolder();
#endif

} // namespace classic
