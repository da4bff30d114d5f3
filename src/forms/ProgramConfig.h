#pragma once

#include <QtGlobal>

// The program's fixed configuration: where users get help and what the About box promotes.
namespace ProgramConfig {

// Shown on the splash window and opened as "mailto:" + SupportEmail.
inline constexpr char SupportEmail[] = "help@corvantis.example";
// Shown on the splash window and opened by the desktop's browser.
inline constexpr char WebSite[] = "https://corvantis.example";
// The line under the maker's name, in the user's language where there is a translation.
inline constexpr char PromotionalLine[] = QT_TRANSLATE_NOOP(
    "ProgramConfig", "Bookings, contracts and accounts for the busy entertainment agency.");

} // namespace ProgramConfig
