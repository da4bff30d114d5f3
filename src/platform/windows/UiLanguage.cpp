// The user's display language, and the program's folder, as Windows gives them.
#include <windows.h>

#include <vector>

#include "ExeFolder.h"
#include "UiLanguage.h"

namespace language {

// Only the primary part of the language identifier is compared, so the German of Austria and that
// of Germany both give "de". A language not listed here falls to "en".
std::string UiLanguageFromEnvironment() {
    switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_GERMAN:
        return "de";
    case LANG_FRENCH:
        return "fr";
    case LANG_DUTCH:
        return "nl";
    default:
        return "en";
    }
}

std::filesystem::path ExeFolder() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD got =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (got == 0)
            return {};
        // A path that doesn't fit is cut and fills the buffer, so only a count below its size
        // means a whole path. The size doubles from 260 up to 33280, past the longest path Windows
        // allows, before giving up.
        if (got < buffer.size())
            return std::filesystem::path(std::wstring(buffer.data(), got)).parent_path();
        if (buffer.size() >= 32768)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace language
