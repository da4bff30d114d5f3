// The per-user store that takes a file whose own folder can't: its root, and where a file's
// copy lives in it.
#pragma once

#include <filesystem>
#include <optional>

// The store root: the one set by SetDefaultVirtualStoreRoot if any, else $XDG_CONFIG_HOME (else
// $HOME/.config, else the user's home from the system) followed by "varnaby/VirtualStore";
// relative paths in the environment are ignored. On Windows, Windows' own: VirtualStore in the
// user's local application data. Empty when there is no home to put it in.
std::filesystem::path DefaultVirtualStoreRoot();

// Replaces the default store root (tests); nullopt goes back to the environment's. Returns the
// previous setting.
std::optional<std::filesystem::path>
SetDefaultVirtualStoreRoot(std::optional<std::filesystem::path> root);

// Where the copy of the file at the full path `file` lives under `storeRoot`, mirroring its
// folder: <store root>/<folder's absolute path>/<file name>. Empty when `storeRoot` is.
std::filesystem::path VirtualStorePath(const std::filesystem::path& storeRoot,
                                       const std::filesystem::path& file);
