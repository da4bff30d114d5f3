// The folder of the running program, without Qt.
#pragma once

#include <filesystem>

namespace language {

// Empty when the system doesn't tell.
std::filesystem::path ExeFolder();

} // namespace language
