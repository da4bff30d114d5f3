// The check of a CHM file's header and directory, before chmlib is let near the file.
#pragma once

#include <QString>
#include <QStringList>

class QFile;

// Checks the header and directory of a CHM file's bytes so that chmlib can walk it safely:
// the signatures, every offset and length within the file, every directory entry within its
// block, and no cycle among the index blocks. Fills `names` with the stored object names.
// Reads at most the header and the directory of `file`.
bool ValidateChmDirectory(const QString& path, QStringList* names);
// The same for a file already open for reading.
bool ValidateChmDirectory(QFile& file, QStringList* names);
