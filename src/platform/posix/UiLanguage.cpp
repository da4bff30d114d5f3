// The user's language from the environment, and the program's folder from the kernel's link.
#include <cstdlib>
#include <system_error>

#include "ExeFolder.h"
#include "UiLanguage.h"

namespace language {

std::string UiLanguageFromEnvironment() {
    return PickUiLanguage([](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    });
}

std::filesystem::path ExeFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

} // namespace language
