// Loading a code module with dlopen.
#include "DynLib.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace classic {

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

ModuleHandle LoadedModule(const char* name) {
    return dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
}

const char* ModuleFileName(const char* posix, const char*) {
    return posix;
}

} // namespace classic
