// The locale's paper from glibc's LC_PAPER.
#include "PaperSize.h"

#include <cstdint>
#include <langinfo.h>

namespace platform {

bool LocalePaperIsLetter() {
    // glibc's LC_PAPER gives the locale's paper in millimetres (Letter is 216 x 279).
    const auto width = reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH));
    const auto height = reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT));
    return width == 216 && height == 279;
}

} // namespace platform
