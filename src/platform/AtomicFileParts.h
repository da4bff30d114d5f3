// What the common part of AtomicFile and each system's own part give each other.
#pragma once

#include <filesystem>
#include <string>

namespace atomic_file {

// What the temporary files of a save of `path` are named by, before their random suffix:
// ".<file name>.".
std::string TemporaryPrefix(const std::filesystem::path& path);
// A temporary's random suffix, of the letters and digits the sweep looks for.
std::string RandomSuffix();

// Each system's own: whether a save's temporary is plainly abandoned, and its removal.
bool IsAbandoned(const std::filesystem::path& temporary);
void RemoveTemporary(const std::filesystem::path& temporary);

} // namespace atomic_file
