// A module that loads but has no HtmlHelpA entry.
#include "HelpTypes.h"

extern "C" classic::WindowHandle HtmlHelpW(classic::WindowHandle, const wchar_t*, unsigned,
                                           std::uintptr_t) {
    return 1;
}
