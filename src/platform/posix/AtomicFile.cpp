// The safe read of a regular file and its all-or-nothing replacement.
#include "AtomicFile.h"

#include <cerrno>
#include <random>
#ifdef _WIN32
#include <algorithm>
#include <windows.h>
// <windows.h> makes ReplaceFile a macro for its own ReplaceFileW, which would rename ours here.
#undef ReplaceFile
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifndef _WIN32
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
#endif

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 8;

std::string RandomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    std::string suffix;
    for (std::size_t i = 0; i < kSuffixLength; ++i)
        suffix += kLetters[generator() % kLetters.size()];
    return suffix;
}

// What the temporary files of a save of `path` are named by, before their random suffix:
// ".<file name>.".
std::string TemporaryPrefix(const fs::path& path) {
    // Built piece by piece: GCC 12 at -O3 takes "." + string for overlapping copies.
    std::string prefix(1, '.');
    prefix += path.filename().string();
    prefix += '.';
    return prefix;
}

// Each system's own: whether a save's temporary is plainly abandoned, and its removal.
bool IsAbandoned(const fs::path& temporary);
void RemoveTemporary(const fs::path& temporary);

} // namespace

#ifdef _WIN32

namespace {

// A handle, closed with its scope.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    void Close() { Reset(INVALID_HANDLE_VALUE); }
    void Reset(HANDLE handle) {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
        handle_ = handle;
    }

private:
    HANDLE handle_;
};

// A file on a disk: not a folder, a device ("CON", "NUL") or a pipe.
bool IsRegular(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
           !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool WriteAll(HANDLE handle, std::string_view data) {
    while (!data.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1 << 20));
        DWORD put = 0;
        if (!WriteFile(handle, data.data(), chunk, &put, nullptr) || put == 0)
            return false;
        data.remove_prefix(put);
    }
    return true;
}

} // namespace

FileRead ReadRegularFile(const fs::path& path, std::int64_t maxSize) {
    FileRead file;
    Handle handle(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle) {
        const DWORD error = GetLastError();
        file.state = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                         ? FileState::Missing
                         : FileState::Unusable;
        return file;
    }
    file.state = FileState::Unusable;
    LARGE_INTEGER size{};
    if (!IsRegular(handle.Get()) || !GetFileSizeEx(handle.Get(), &size) || size.QuadPart > maxSize)
        return file;
    // Reading on to the end, not just to the size given, tells a file that grew since.
    const auto limit = static_cast<std::size_t>(maxSize);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size.QuadPart) + 1);
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(handle.Get(), buffer, sizeof buffer, &got, nullptr) ||
            bytes.size() + got > limit)
            return file;
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    file.state = FileState::Usable;
    file.bytes = std::move(bytes);
    return file;
}

namespace {

// Whether a temporary is plainly abandoned: a save keeps its temporary open, unshared, until
// it is closed for the rename, so a file nobody else has open is one no save is writing.
bool IsAbandoned(const fs::path& temporary) {
    Handle handle(CreateFileW(temporary.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return handle && IsRegular(handle.Get());
}

void RemoveTemporary(const fs::path& temporary) {
    DeleteFileW(temporary.c_str());
}

} // namespace

bool ReplaceFile(const fs::path& target, std::string_view content) {
    std::error_code error;
    fs::path path = target;
    // Replace what a symbolic link points at, not the link.
    if (fs::is_symlink(target, error)) {
        path = fs::canonical(target, error);
        if (error)
            return false;
    }
    const bool existed = GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (existed) {
        // A file made read-only (or in use without sharing) is not replaced behind its back;
        // ask the file itself.
        Handle probe(CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!probe || !IsRegular(probe.Get()))
            return false;
    }

    // Another copy's sweep can take a temporary between its close and the rename; the rename
    // then finds it gone, and the save starts again with a new one.
    bool replaced = false;
    for (int round = 0; round < 10 && !replaced; ++round) {
        fs::path temporary;
        Handle handle(INVALID_HANDLE_VALUE);
        for (int attempt = 0; attempt < 100 && !handle; ++attempt) {
            std::string name = TemporaryPrefix(path);
            name += RandomSuffix();
            temporary = path.parent_path() / name;
            handle.Reset(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
            if (!handle && GetLastError() != ERROR_FILE_EXISTS)
                return false;
        }
        if (!handle)
            return false;
        const bool ok = WriteAll(handle.Get(), content) && FlushFileBuffers(handle.Get());
        handle.Close();
        replaced = ok && MoveFileExW(temporary.c_str(), path.c_str(),
                                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        const bool swept = ok && !replaced && GetLastError() == ERROR_FILE_NOT_FOUND;
        if (!replaced) {
            DeleteFileW(temporary.c_str());
            if (!swept)
                return false;
        }
    }
    if (!replaced)
        return false;
    RemoveStaleTemporaries(path);
    return true;
}

#else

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

namespace {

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

} // namespace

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
            std::string name = TemporaryPrefix(path);
            name += RandomSuffix();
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

#endif

void RemoveStaleTemporaries(const fs::path& path) {
    const std::string prefix = TemporaryPrefix(path);
    std::error_code error;
    for (fs::directory_iterator it(path.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + kSuffixLength || !name.starts_with(prefix) ||
            name.find_first_not_of(kLetters, prefix.size()) != std::string::npos)
            continue;
        if (IsAbandoned(it->path()))
            RemoveTemporary(it->path());
    }
}
