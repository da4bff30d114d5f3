// The user's region where the system keeps it apart from the environment.
#pragma once

#include <optional>
#include <string>

// The user's region in ICU's form ("de_DE"; "C" when there is none) where the system sets it
// itself (Windows); none where the environment's LC_* and LANG say (POSIX).
std::optional<std::string> SystemRegionName();
