// Loading a code module with LoadLibraryExW, never from the current folder.
#include "DynLib.h"

#include <filesystem>
#include <windows.h>
// <windows.h> names the ANSI or wide form of these; ours are the functions of namespace classic.
#undef LoadLibrary

namespace classic {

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

ModuleHandle LoadedModule(const char* name) {
    // Only a module already loaded: this loads nothing.
    return GetModuleHandleA(name);
}

const char* ModuleFileName(const char*, const char* windows) {
    return windows;
}

std::string SystemFolder() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return {};
    const std::u8string bytes = std::filesystem::path(folder).u8string();
    return std::string(bytes.begin(), bytes.end());
}

} // namespace classic
