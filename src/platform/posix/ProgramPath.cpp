// The program's own path from the kernel's /proc link.
#include "ProgramPath.h"

#include <unistd.h>
#include <vector>

#include "Application.h"

namespace classic {

std::string SystemExeBytes() {
    return KernelExeBytes("/proc/self/exe");
}

bool IsFullExePath(const std::string& path) {
    return path.starts_with('/');
}

std::string KernelExeBytes(const char* link) {
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t got = ::readlink(link, buffer.data(), buffer.size());
        if (got < 0)
            return {};
        if (static_cast<std::size_t>(got) < buffer.size()) {
            std::string path(buffer.data(), static_cast<std::size_t>(got));
            // Anything but a full path is no answer at all.
            return path.starts_with('/') ? path : std::string();
        }
        if (buffer.size() >= 1024 * 1024)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace classic
