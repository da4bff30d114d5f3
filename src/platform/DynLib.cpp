/*
 * Maps the Windows module calls onto dlopen, dlsym and dlclose, refusing any path that isn't
 * absolute so that dlopen never searches for the file.
 */
#include "DynLib.h"

#include <dlfcn.h>

namespace classic {

ModuleHandle LoadLibrary(const std::string& path) {
    if (path.empty() || path.front() != '/')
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

} // namespace classic
