// Finding the per-user store from the environment, and a file's place in it.
#include "VirtualStore.h"

#include <cstdlib>
#include <vector>
#ifdef _WIN32
#include <shlobj.h>
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& DefaultRootOverride() {
    static std::optional<fs::path> root;
    return root;
}

#ifdef _WIN32
// Where Windows itself puts the files an old program writes into a folder the user may not
// write: the user's local application data, under VirtualStore.
fs::path EnvironmentStoreRoot() {
    wchar_t folder[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK)
        return {};
    const fs::path base(folder);
    if (!base.is_absolute())
        return {};
    return base / L"VirtualStore";
}
#else
fs::path EnvironmentStoreRoot() {
    fs::path base;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config && fs::path(config).is_absolute()) {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (home && *home && fs::path(home).is_absolute()) {
            base = fs::path(home) / ".config";
        } else {
            std::vector<char> buffer(16384);
            passwd entry{};
            passwd* found = nullptr;
            if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
                found && found->pw_dir && fs::path(found->pw_dir).is_absolute())
                base = fs::path(found->pw_dir) / ".config";
        }
    }
    if (base.empty())
        return {};
    return base / "varnaby" / "VirtualStore";
}
#endif

} // namespace

fs::path DefaultVirtualStoreRoot() {
    if (DefaultRootOverride())
        return *DefaultRootOverride();
    return EnvironmentStoreRoot();
}

std::optional<fs::path> SetDefaultVirtualStoreRoot(std::optional<fs::path> root) {
    auto previous = std::move(DefaultRootOverride());
    DefaultRootOverride() = std::move(root);
    return previous;
}

fs::path VirtualStorePath(const fs::path& storeRoot, const fs::path& file) {
    if (storeRoot.empty())
        return {};
    return storeRoot / file.parent_path().relative_path() / file.filename();
}
