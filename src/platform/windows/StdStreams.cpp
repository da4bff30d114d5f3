// The standard streams and read-only files on Windows, whose C library translates line ends.
#include "StdStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace platform {

void UseBinaryStandardStreams() {
    // The same bytes in and out as on Linux: CSV keeps its own line ends, none is added.
    for (int fd : {0, 1, 2})
        _setmode(fd, _O_BINARY);
}

int ReadOnlyOpenFlags() {
    // The bytes as they are, as on Linux (no CR LF translation), in a handle no child inherits.
    return O_RDONLY | O_BINARY | O_NOINHERIT;
}

int OpenForReadingError(const std::string& path, int error) {
    struct stat status {};
    // Windows refuses to open a folder at all, and says so as a denied access.
    if (error == EACCES && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        error = EISDIR;
    return error;
}

} // namespace platform
