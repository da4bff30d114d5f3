// The checked file on Windows, which has no /proc: reopened by its path.
#include "CheckedFile.h"

#include <QFileInfo>

namespace platform {

bool OpenCheckedFile(const QString& path, QFile& file, std::string& reopenName) {
    // No /proc on Windows: the file is checked, then chmlib opens it again by its path.
    file.setFileName(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    reopenName = QFile::encodeName(path).toStdString();
    return true;
}

} // namespace platform
