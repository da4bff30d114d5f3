// Finding the per-user store from the environment, and a file's place in it.
#include "VirtualStore.h"

#include "UserStoreRoot.h"

namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& DefaultRootOverride() {
    static std::optional<fs::path> root;
    return root;
}

} // namespace

fs::path DefaultVirtualStoreRoot() {
    // An override holding an empty path still counts; only nullopt falls through to the system.
    if (DefaultRootOverride())
        return *DefaultRootOverride();
    return SystemVirtualStoreRoot();
}

std::optional<fs::path> SetDefaultVirtualStoreRoot(std::optional<fs::path> root) {
    auto previous = std::move(DefaultRootOverride());
    // Needed even for nullopt, since a moved-from optional still holds a value.
    DefaultRootOverride() = std::move(root);
    return previous;
}

fs::path VirtualStorePath(const fs::path& storeRoot, const fs::path& file) {
    if (storeRoot.empty())
        return {};
    return storeRoot / file.parent_path().relative_path() / file.filename();
}
