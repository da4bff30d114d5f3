// The per-user store under the XDG configuration folder.
#include "UserStoreRoot.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// Takes the first absolute folder from XDG_CONFIG_HOME, HOME and the password database; an unset,
// empty or relative value falls through to the next. Nothing is created on disk.
fs::path SystemVirtualStoreRoot() {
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
            // A user without an entry gives 0 with `found` null, so both are tested. `pw_dir`
            // points into `buffer` and must be copied while that lives.
            if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
                found && found->pw_dir && fs::path(found->pw_dir).is_absolute())
                base = fs::path(found->pw_dir) / ".config";
        }
    }
    if (base.empty())
        return {};
    return base / "varnaby" / "VirtualStore";
}
