// The user's region from Windows' own settings.
#include "SystemRegion.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

// The user's region as Windows names it ("de-DE", "sr-Latn-RS"), in ICU's form; "C" when there
// is none.
std::string WindowsRegionName() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    if (length <= 1)
        return "C";
    std::string region;
    for (int i = 0; i + 1 < length; ++i) {
        if (name[i] > 0x7e || name[i] < 0x20)
            return "C";
        region += name[i] == L'-' ? '_' : static_cast<char>(name[i]);
    }
    return region;
}

} // namespace

std::optional<std::string> SystemRegionName() {
    return WindowsRegionName();
}
