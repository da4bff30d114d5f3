// The checked file on Linux: one descriptor, reopened through /proc.
#include "CheckedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool OpenCheckedFile(const QString& path, QFile& file, std::string& reopenName) {
    // Only a regular file is opened, without blocking (a FIFO would wait for a writer).
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    reopenName = "/proc/self/fd/" + std::to_string(fd);
    return true;
}

} // namespace platform
