/*
 * Carries bytes between the command line and a descriptor, a file or memory, and turns a failed
 * open, read or write into a StreamError with a translated message. FileSource opens its path and
 * then reads through an FdSource, which never closes the descriptor; FileSource's destructor does
 * that. Readers call Read until it gives 0, while one Write call sends everything or throws.
 */
#include "Streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Catalog.h"
#include "StdStreams.h"
#include "Translatable.h"

namespace {

// `what` has the name as %1 and the system's reason as %2.
std::string Failure(const char* what, const std::string& name, int error) {
    return FillIn(language::translate("Command", what), {name, std::strerror(error)});
}

} // namespace

std::size_t FdSource::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        // EINTR means a signal came before any byte was read, so the call is simply repeated.
        if (errno != EINTR)
            throw StreamError(
                Failure(QT_TRANSLATE_NOOP("Command", "cannot read %1: %2"), name_, errno));
    }
}

int FileSource::Open(const std::string& path) {
    const int fd = ::open(path.c_str(), platform::ReadOnlyOpenFlags());
    int error = fd < 0 ? errno : 0;
    struct stat status {};
    // POSIX lets a folder be opened for reading, and only the read fails. It is closed here
    // because the constructor throws before ~FileSource could ever run.
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        error = EISDIR;
    }
    error = platform::OpenForReadingError(path, error);
    if (error != 0)
        throw StreamError(Failure(QT_TRANSLATE_NOOP("Command", "cannot open %1: %2"), path, error));
    return fd;
}

FileSource::FileSource(const std::string& path) : file_(Open(path), path) {}

FileSource::~FileSource() {
    ::close(file_.Fd());
}

void FdSink::Write(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd_, data, size);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throw StreamError(
                Failure(QT_TRANSLATE_NOOP("Command", "cannot write %1: %2"), name_, errno));
        }
        // A pipe may take only part: of 10000 bytes it accepts 4096, and the loop goes on with the
        // other 5904.
        data += put;
        size -= static_cast<std::size_t>(put);
    }
}

std::size_t StringSource::Read(char* buffer, std::size_t size) {
    const std::size_t count = std::min(size, text_.size() - at_);
    std::memcpy(buffer, text_.data() + at_, count);
    at_ += count;
    return count;
}
