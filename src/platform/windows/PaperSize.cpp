// The paper of the user's region settings on Windows.
#include "PaperSize.h"

#include <windows.h>

namespace platform {

bool LocalePaperIsLetter() {
    // The paper of the user's region settings: 1 is Letter, 9 is A4.
    DWORD paper = 0;
    return GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER,
                           reinterpret_cast<LPWSTR>(&paper), sizeof paper / sizeof(wchar_t)) &&
           paper == 1;
}

} // namespace platform
