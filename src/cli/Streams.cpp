#include "Streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

std::string Failure(const char* what, const std::string& name, int error) {
    std::string message = what;
    message += ' ';
    message += name;
    message += ": ";
    message += std::strerror(error);
    return message;
}

} // namespace

std::size_t FdSource::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw StreamError(Failure("cannot read", name_, errno));
    }
}

void FdSink::Write(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd_, data, size);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throw StreamError(Failure("cannot write", name_, errno));
        }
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
