// The login name and the system's error texts on Windows.
#include "SystemText.h"

#include <windows.h>

#include <lmcons.h>

namespace platform {

QString LoginName() {
    wchar_t name[UNLEN + 1];
    DWORD size = UNLEN + 1;
    if (GetUserNameW(name, &size) && size > 0)
        return QString::fromWCharArray(name, static_cast<qsizetype>(size - 1));
    return qEnvironmentVariable("USERNAME");
}

bool DiskFullError(int code) {
    return code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL;
}

QString SystemErrorText(int code) {
    return qt_error_string(code);
}

} // namespace platform
