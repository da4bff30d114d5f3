// The login name from the password database, and errno's texts.
#include "SystemText.h"

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <unistd.h>

namespace platform {

QString LoginName() {
    if (const passwd* user = getpwuid(geteuid()))
        return QString::fromLocal8Bit(user->pw_name);
    return QString::fromLocal8Bit(qgetenv("USER"));
}

bool DiskFullError(int code) {
    return code == ENOSPC || code == EFBIG || code == EDQUOT;
}

QString SystemErrorText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace platform
