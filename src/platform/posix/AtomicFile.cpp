// The POSIX read of a regular file and its all-or-nothing replacement, with flock on the
// temporary while a save runs.
#include "AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AtomicFileParts.h"

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t put = ::write(fd, data.data(), data.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

} // namespace

FileRead ReadRegularFile(const fs::path& path, std::int64_t maxSize) {
    FileRead file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.state = errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unusable;
        return file;
    }
    file.state = FileState::Unusable;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxSize) {
        ::close(fd);
        return file;
    }
    // Reading on to the end, not just to the size fstat gave, tells a file that grew since.
    const auto limit = static_cast<std::size_t>(maxSize);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > limit) {
            ::close(fd);
            return file;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    file.state = FileState::Usable;
    file.bytes = std::move(bytes);
    return file;
}

namespace atomic_file {

// Whether a temporary is plainly abandoned: no process holds the lock that a save keeps on its
// temporary until the rename.
bool IsAbandoned(const fs::path& temporary) {
    const int fd =
        ::open(temporary.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool abandoned =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return abandoned;
}

void RemoveTemporary(const fs::path& temporary) {
    ::unlink(temporary.c_str());
}

} // namespace atomic_file

bool ReplaceFile(const fs::path& target, std::string_view content) {
    std::error_code error;
    fs::path path = target;
    // Replace what a symbolic link points at, not the link.
    if (fs::is_symlink(target, error)) {
        path = fs::canonical(target, error);
        if (error)
            return false;
    }
    struct stat old {};
    const bool existed = ::stat(path.c_str(), &old) == 0;
    if (existed) {
        if (!S_ISREG(old.st_mode))
            return false;
        // The rename would get past a file its owner made read-only; ask the file itself.
        const int probe = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (probe < 0)
            return false;
        ::close(probe);
    }

    // Another copy's sweep can take a temporary in the moment between its creation and its
    // lock; the rename then finds it gone, and the save starts again with a new one.
    bool replaced = false;
    for (int round = 0; round < 10 && !replaced; ++round) {
        std::string temporary;
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            std::string name = atomic_file::TemporaryPrefix(path);
            name += atomic_file::RandomSuffix();
            temporary = (path.parent_path() / name).string();
            fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                return false;
        }
        if (fd < 0)
            return false;
        // Held until the rename, so that another copy's sweep leaves this temporary alone.
        [[maybe_unused]] const int locked = ::flock(fd, LOCK_EX);

        bool ok = WriteAll(fd, content);
        if (ok && existed) {
            // Only root may give a file away; anyone else keeps their own ownership.
            [[maybe_unused]] const int given = ::fchown(fd, old.st_uid, old.st_gid);
            ok = ::fchmod(fd, old.st_mode & 07777) == 0;
        }
        ok = ok && ::fsync(fd) == 0;
        replaced = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
        const bool swept = ok && !replaced && errno == ENOENT;
        ::close(fd);
        if (!replaced) {
            ::unlink(temporary.c_str());
            if (!swept)
                return false;
        }
    }
    if (!replaced)
        return false;
    RemoveStaleTemporaries(path);
    // Make the rename itself durable.
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
