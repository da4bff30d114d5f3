// On POSIX the environment alone names the user's region.
#include "SystemRegion.h"

std::optional<std::string> SystemRegionName() {
    return std::nullopt;
}
