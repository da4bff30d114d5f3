// A file opened once to be checked, and the name by which another library then reads that same
// file.
#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace platform {

// Opens the regular file at `path` into `file` for reading, without blocking, and gives in
// `reopenName` the name by which a library that opens files itself (chmlib) reaches it again:
// where the system can, the open file itself (its descriptor's /proc entry), so that a file
// swapped in after the check is never read unchecked; elsewhere its path. False when `path` is
// no regular file or can't be opened.
bool OpenCheckedFile(const QString& path, QFile& file, std::string& reopenName);

} // namespace platform
