// What the system says of its user and of its errors, as text.
#pragma once

#include <QString>

namespace platform {

// Who uses this computer: the login name, as the system knows it.
QString LoginName();
// Whether the system's error behind a failed write (errno, on Windows the system's error code)
// says the disk or the user's share of it is full.
bool DiskFullError(int code);
// The system's own text for that error.
QString SystemErrorText(int code);

} // namespace platform
