// The safe read of a regular file and its all-or-nothing replacement: what both systems share,
// the temporaries' names and their sweep.
#include "AtomicFile.h"

#include <random>

#include "AtomicFileParts.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 8;

} // namespace

namespace atomic_file {

// What the temporary files of a save of `path` are named by, before their random suffix:
// ".<file name>.".
std::string TemporaryPrefix(const fs::path& path) {
    // Built piece by piece: GCC 12 at -O3 takes "." + string for overlapping copies.
    std::string prefix(1, '.');
    prefix += path.filename().string();
    prefix += '.';
    return prefix;
}

std::string RandomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    std::string suffix;
    for (std::size_t i = 0; i < kSuffixLength; ++i)
        suffix += kLetters[generator() % kLetters.size()];
    return suffix;
}

} // namespace atomic_file

void RemoveStaleTemporaries(const fs::path& path) {
    const std::string prefix = atomic_file::TemporaryPrefix(path);
    std::error_code error;
    for (fs::directory_iterator it(path.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + kSuffixLength || !name.starts_with(prefix) ||
            name.find_first_not_of(kLetters, prefix.size()) != std::string::npos)
            continue;
        if (atomic_file::IsAbandoned(it->path()))
            atomic_file::RemoveTemporary(it->path());
    }
}
