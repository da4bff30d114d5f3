// The per-user store where Windows keeps an old program's redirected files.
#include "UserStoreRoot.h"

#include <shlobj.h>
#include <windows.h>

namespace fs = std::filesystem;

// Where Windows itself puts the files an old program writes into a folder the user may not
// write: the user's local application data, under VirtualStore.
fs::path SystemVirtualStoreRoot() {
    wchar_t folder[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK)
        return {};
    const fs::path base(folder);
    if (!base.is_absolute())
        return {};
    return base / L"VirtualStore";
}
