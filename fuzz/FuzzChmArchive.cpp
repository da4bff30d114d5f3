// A file that passes the directory check is handed to chmlib; every object it lists is then
// read, as well as the system data and the context map, as the help window would.
#include <QStringList>

#include "ChmArchive.h"
#include "FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto archive = ChmArchive::Open(FuzzInputFile(".chm", data, size));
    if (!archive)
        return 0;
    for (const QString& name : archive->Names()) {
        archive->Contains(name);
        archive->Read(name);
    }
    for (const QString& topic :
         {archive->DefaultTopic(), archive->ContentsFile(), archive->IndexFile(), archive->Title()})
        archive->Read(topic);
    for (std::uint32_t context : {0u, 1u, 10u, 1000u, 0xFFFFFFFFu})
        archive->TopicForContext(context);
    return 0;
}
