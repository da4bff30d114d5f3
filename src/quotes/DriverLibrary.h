// A function of the client library that Qt's database driver loaded (libsqlite3, libpq), looked
// up rather than linked, so that the program loads no database library at start for it alone.
#pragma once

#include <atomic>
#ifdef _WIN32
// Only the module functions: <windows.h> would rename names of ours (CreateFile).
#include <windef.h>

#include <libloaderapi.h>
#else
#include <dlfcn.h>
#endif

template <typename Function> class DriverLibraryFunction {
public:
    constexpr DriverLibraryFunction(const char* library, const char* name)
        : library_(library), name_(name) {}

    // Null while the driver hasn't loaded the library; looked up again then.
    Function Get() {
        if (Function function = found_.load())
            return function;
#ifdef _WIN32
        // Only a module already loaded: this loads nothing.
        const HMODULE library = GetModuleHandleA(library_);
        if (!library)
            return nullptr;
        const auto function =
            reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name_)));
#else
        void* library = dlopen(library_, RTLD_LAZY | RTLD_NOLOAD);
        if (!library)
            return nullptr;
        const auto function = reinterpret_cast<Function>(dlsym(library, name_));
#endif
        found_.store(function);
        return function;
    }

private:
    const char* library_;
    const char* name_;
    std::atomic<Function> found_{nullptr};
};
