// A function of the client library that Qt's database driver loaded (libsqlite3, libpq), looked
// up rather than linked, so that the program loads no database library at start for it alone.
#pragma once

#include <atomic>

#include "DynLib.h"

template <typename Function> class DriverLibraryFunction {
public:
    // The library by its file name on POSIX systems and on Windows.
    constexpr DriverLibraryFunction(const char* posixLibrary, const char* windowsLibrary,
                                    const char* name)
        : posixLibrary_(posixLibrary), windowsLibrary_(windowsLibrary), name_(name) {}

    // Null while the driver hasn't loaded the library; looked up again then.
    Function Get() {
        if (Function function = found_.load())
            return function;
        const classic::ModuleHandle library =
            classic::LoadedModule(classic::ModuleFileName(posixLibrary_, windowsLibrary_));
        if (!library)
            return nullptr;
        const auto function = reinterpret_cast<Function>(classic::GetProcAddress(library, name_));
        found_.store(function);
        return function;
    }

private:
    const char* posixLibrary_;
    const char* windowsLibrary_;
    const char* name_;
    std::atomic<Function> found_{nullptr};
};
