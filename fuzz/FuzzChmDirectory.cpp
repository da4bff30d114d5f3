// The header and directory check alone, on any bytes.
#include <QStringList>

#include "ChmArchive.h"
#include "FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList names;
    ValidateChmDirectory(FuzzInputFile(".chm", data, size), &names);
    return 0;
}
