// Where the per-user store is on this system, when nobody set it otherwise.
#pragma once

#include <filesystem>

// The per-user store's root from the system and the environment; empty when they don't say.
std::filesystem::path SystemVirtualStoreRoot();
