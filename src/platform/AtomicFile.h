// Reading a regular file without ever waiting, and replacing a file all or nothing, with the
// sweep of the temporary files that interrupted replacements left behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

enum class FileState { Missing, Usable, Unusable };

struct FileRead {
    FileState state = FileState::Missing;
    std::string bytes; // when Usable
};

// Reads the file at `path` whole. Nothing there (or a path through a non-folder) is Missing; a
// FIFO, a device or a folder, a file that can't be read, and one larger than `maxSize` bytes
// are Unusable, and are never waited on.
FileRead ReadRegularFile(const std::filesystem::path& path, std::int64_t maxSize);

// Writes `content` to a new file beside `target` and renames it over the target, so that a
// crash leaves either the old file or the new one; what a symbolic link points at is replaced,
// not the link. The new file keeps the old one's owner and permissions. False when the place
// can't be written or holds something other than a regular file; nothing is left behind then.
// After a replacement, the stale temporaries of earlier ones are swept.
bool ReplaceFile(const std::filesystem::path& target, std::string_view content);

// Removes the temporary files that replacements of `path` left beside it when they were killed
// before their rename: regular files named as ReplaceFile names them (".<name>." and eight
// lower-case letters or digits), nothing else, and only those plainly abandoned: a running save,
// of this process or another, holds a lock on its temporary.
void RemoveStaleTemporaries(const std::filesystem::path& path);
