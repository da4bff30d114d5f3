// The standard streams and read-only files on POSIX: no translation to undo.
#include "StdStreams.h"

#include <fcntl.h>

namespace platform {

void UseBinaryStandardStreams() {}

int ReadOnlyOpenFlags() {
    return O_RDONLY | O_CLOEXEC;
}

int OpenForReadingError(const std::string&, int error) {
    return error;
}

} // namespace platform
