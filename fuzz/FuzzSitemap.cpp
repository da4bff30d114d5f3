// The contents and index parser, on any bytes, and the page names its entries give, read as
// the help window reads them.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "HelpPath.h"
#include "Sitemap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto entries =
        ParseSitemap(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    for (const SitemapEntry& entry : entries) {
        if (entry.depth < 0)
            std::abort();
        const QString path = HelpPath::Normalise(entry.local);
        const QString page = HelpPath::Page(path);
        if (page.startsWith(QLatin1Char('/')) || page.contains(QLatin1Char('#')) ||
            page + HelpPath::Fragment(path) != path)
            std::abort();
    }
    return 0;
}
