#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

// The readers under test take a path, so each input is written to a file of this process's
// own first: in memory (/dev/shm) where there is one, so that the saves' fsync costs nothing.
inline QString FuzzInputFile(const char* suffix, const std::uint8_t* data, std::size_t size) {
    static const std::string path = [suffix] {
        const char* tmp = std::getenv("TMPDIR");
        const std::string folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm"
                                   : tmp && *tmp                   ? tmp
                                                                   : "/tmp";
        return folder + "/varnaby-fuzz-" + std::to_string(::getpid()) + suffix;
    }();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        std::abort();
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, data + done, size - done);
        if (put <= 0)
            std::abort();
        done += static_cast<std::size_t>(put);
    }
    ::close(fd);
    return QString::fromStdString(path);
}
