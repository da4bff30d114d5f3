// The standard streams and files of the command line, as each system needs them opened so that
// the same bytes go in and out everywhere.
#pragma once

#include <string>

namespace platform {

// The standard input, output and error in binary mode: no line end is translated or added.
void UseBinaryStandardStreams();
// The flags that open a file for reading, its bytes as they are, in a descriptor no child
// inherits.
int ReadOnlyOpenFlags();
// The errno to report for a failed open of `path` for reading: EISDIR for a folder, whatever
// the system said.
int OpenForReadingError(const std::string& path, int error);

} // namespace platform
