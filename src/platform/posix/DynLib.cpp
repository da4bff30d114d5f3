#include "DynLib.h"

#ifdef _WIN32
#include <filesystem>
#include <windows.h>
// <windows.h> names the ANSI or wide form of these; ours are the functions of namespace classic.
#undef LoadLibrary
#else
#include <dlfcn.h>
#include <sys/stat.h>
#endif

namespace classic {

#ifdef _WIN32

ModuleHandle LoadLibrary(const std::string& path) {
    // Our paths are UTF-8 on Windows too.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    std::error_code error;
    if (path.empty() || !file.is_absolute() || !std::filesystem::is_regular_file(file, error))
        return nullptr;
    // Its own imports are looked for beside it and in the system folder, never in the current
    // folder.
    return ::LoadLibraryExW(file.c_str(), nullptr,
                            LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

void* GetProcAddress(ModuleHandle module, const char* name) {
    if (!module)
        return nullptr;
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(module), name));
}

void FreeLibrary(ModuleHandle module) {
    if (module)
        ::FreeLibrary(static_cast<HMODULE>(module));
}

std::string SystemFolder() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return {};
    const std::u8string bytes = std::filesystem::path(folder).u8string();
    return std::string(bytes.begin(), bytes.end());
}

#else

ModuleHandle LoadLibrary(const std::string& path) {
    if (path.empty() || path.front() != '/')
        return nullptr;
    // dlopen would open a FIFO or a device and wait on it with the window's thread; stat looks
    // without opening.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddress(ModuleHandle module, const char* name) {
    if (!module)
        return nullptr;
    return dlsym(module, name);
}

void FreeLibrary(ModuleHandle module) {
    if (module)
        dlclose(module);
}

#endif

} // namespace classic
