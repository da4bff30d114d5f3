// A module that loads but has no HtmlHelpA entry.
#include "HelpTypes.h"

extern "C" WindowHandle HtmlHelpW(WindowHandle, const wchar_t*, unsigned, std::uintptr_t) {
    return 1;
}
