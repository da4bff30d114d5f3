// The contents and index parser, on any bytes.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "Sitemap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto entries =
        ParseSitemap(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    for (const SitemapEntry& entry : entries)
        if (entry.depth < 0)
            std::abort();
    return 0;
}
