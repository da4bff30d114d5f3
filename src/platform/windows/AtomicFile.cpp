// Windows' read of a regular file and its all-or-nothing replacement, on the file API.
#include "AtomicFile.h"

#include <algorithm>
#include <windows.h>
// <windows.h> makes ReplaceFile a macro for its own ReplaceFileW, which would rename ours here.
#undef ReplaceFile

#include "AtomicFileParts.h"

namespace fs = std::filesystem;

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

namespace atomic_file {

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
            std::string name = atomic_file::TemporaryPrefix(path);
            name += atomic_file::RandomSuffix();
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
