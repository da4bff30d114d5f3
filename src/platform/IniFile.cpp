#include "IniFile.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Exception.h"
#include "LocaleServices.h"
#include "SysUtils.h"

namespace fs = std::filesystem;

namespace {

// The classic reader hands back at most this many characters of a value.
constexpr std::size_t kMaxValueLength = 2047;

std::optional<fs::path>& DefaultRootOverride() {
    static std::optional<fs::path> root;
    return root;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

enum class LineKind { Other, Section, Key };

struct Line {
    std::size_t begin = 0; // first byte of the line
    std::size_t end = 0;   // end of its text, before its CR LF or LF
    std::size_t next = 0;  // first byte of the following line
    LineKind kind = LineKind::Other;
    std::string_view name;  // trimmed section or key name, inside the file's text
    std::string_view value; // a key's raw text after its "="
};

Line Classify(std::string_view content, std::size_t begin, std::size_t end, std::size_t next) {
    Line line{begin, end, next, LineKind::Other, {}, {}};
    std::string_view text = content.substr(begin, end - begin);
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    if (text.empty() || text.front() == ';')
        return line;
    if (text.front() == '[') {
        // A header without its closing bracket opens nothing.
        const auto close = text.find(']');
        if (close != std::string_view::npos) {
            line.kind = LineKind::Section;
            line.name = Trim(text.substr(1, close - 1));
        }
        return line;
    }
    const auto equals = text.find('=');
    if (equals == std::string_view::npos)
        return line;
    line.name = Trim(text.substr(0, equals));
    if (line.name.empty())
        return line;
    line.kind = LineKind::Key;
    line.value = text.substr(equals + 1);
    return line;
}

// Calls `visit` with each line until it returns false. Lines end at LF; a CR before it belongs
// to the line ending. A UTF-8 byte order mark in front of the first line is not part of it.
template <typename Visit> void ForEachLine(std::string_view content, Visit visit) {
    std::size_t begin = content.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (begin < content.size()) {
        const auto lf = content.find('\n', begin);
        std::size_t end = lf == std::string_view::npos ? content.size() : lf;
        const std::size_t next = lf == std::string_view::npos ? content.size() : lf + 1;
        if (lf != std::string_view::npos && end > begin && content[end - 1] == '\r')
            --end;
        if (!visit(Classify(content, begin, end, next)))
            return;
        begin = next;
    }
}

std::optional<std::string_view> FindValue(std::string_view content, std::string_view section,
                                          std::string_view ident) {
    std::optional<std::string_view> found;
    bool inSection = false;
    ForEachLine(content, [&](const Line& line) {
        if (line.kind == LineKind::Section) {
            // Only the first section of the name counts; a later one ends the search.
            if (inSection)
                return false;
            inSection = SameName(line.name, section);
        } else if (line.kind == LineKind::Key && inSection && SameName(line.name, ident)) {
            found = line.value;
            return false;
        }
        return true;
    });
    return found;
}

std::string LineEnding(std::string_view content) {
    const auto lf = content.find('\n');
    return lf != std::string_view::npos && lf > 0 && content[lf - 1] == '\r' ? "\r\n" : "\n";
}

std::string WithValue(std::string_view content, std::string_view section, std::string_view ident,
                      std::string_view value) {
    const std::string eol = LineEnding(content);
    std::optional<Line> header;
    std::optional<Line> lastKey;
    std::optional<Line> match;
    ForEachLine(content, [&](const Line& line) {
        if (line.kind == LineKind::Section) {
            if (header)
                return false;
            if (SameName(line.name, section))
                header = line;
        } else if (line.kind == LineKind::Key && header) {
            if (SameName(line.name, ident)) {
                match = line;
                return false;
            }
            lastKey = line;
        }
        return true;
    });

    std::string result;
    result.reserve(content.size() + section.size() + ident.size() + value.size() + 8);
    if (match) {
        // Keep the line's indentation, its spelling of the key and its line ending.
        const auto nameAt = static_cast<std::size_t>(match->name.data() - content.data());
        result.append(content.substr(0, nameAt));
        result.append(match->name);
        result += '=';
        result.append(value);
        result.append(content.substr(match->end));
        return result;
    }
    const bool endsOpen = !content.empty() && content.back() != '\n';
    if (header) {
        const Line& after = lastKey ? *lastKey : *header;
        result.append(content.substr(0, after.next));
        if (after.next == content.size() && endsOpen)
            result += eol;
        result.append(ident);
        result += '=';
        result.append(value);
        result += eol;
        result.append(content.substr(after.next));
        return result;
    }
    result.append(content);
    if (endsOpen)
        result += eol;
    result += '[';
    result.append(section);
    result += ']';
    result += eol;
    result.append(ident);
    result += '=';
    result.append(value);
    result += eol;
    return result;
}

bool FitsOnALine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool IsSectionName(std::string_view name) {
    return !name.empty() && FitsOnALine(name) && name.find(']') == std::string_view::npos &&
           Trim(name).size() == name.size();
}

bool IsKeyName(std::string_view name) {
    return !name.empty() && FitsOnALine(name) && name.find('=') == std::string_view::npos &&
           name.front() != '[' && name.front() != ';' && Trim(name).size() == name.size();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number: optional sign, digits with one point (a full stop or `separator`), an
// optional exponent, nothing else. Words such as "inf" or "nan" are not numbers, nor is a value
// too large for a double; one too small for it rounds as the hardware would, towards zero.
std::optional<double> ParseDecimal(std::string_view text, std::string_view separator) {
    std::size_t i = 0;
    const auto more = [&] { return i < text.size(); };
    bool negative = false;
    if (more() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t wholeAt = i;
    while (more() && IsDigit(text[i]))
        ++i;
    const std::string_view whole = text.substr(wholeAt, i - wholeAt);
    std::string_view fraction;
    if (more() &&
        (text[i] == '.' || (!separator.empty() && text.substr(i).starts_with(separator)))) {
        i += text[i] == '.' ? 1 : separator.size();
        const std::size_t fractionAt = i;
        while (more() && IsDigit(text[i]))
            ++i;
        fraction = text.substr(fractionAt, i - fractionAt);
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    long long exponent = 0;
    if (more() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (more() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        if (!more() || !IsDigit(text[i]))
            return std::nullopt;
        // Beyond a billion the exponent's size no longer matters; the digits are far fewer.
        for (; more() && IsDigit(text[i]); ++i)
            if (exponent < 1000000000)
                exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    if (more())
        return std::nullopt;

    std::string canonical = negative ? "-" : "";
    canonical.append(whole.empty() ? "0" : whole);
    canonical += '.';
    canonical.append(fraction.empty() ? "0" : fraction);
    canonical += 'e';
    canonical += std::to_string(exponent);
    double value = 0;
    const auto [end, error] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (end != canonical.data() + canonical.size())
        return std::nullopt;
    if (error == std::errc())
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    if (error != std::errc::result_out_of_range)
        return std::nullopt;

    // Out of range either way: find the decimal magnitude of the first significant digit.
    long long magnitude;
    const auto firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        magnitude = static_cast<long long>(whole.size() - firstWhole) - 1;
    } else {
        const auto firstFraction = fraction.find_first_not_of('0');
        if (firstFraction == std::string_view::npos)
            return negative ? -0.0 : 0.0;
        magnitude = -static_cast<long long>(firstFraction) - 1;
    }
    if (magnitude + exponent < 0)
        return negative ? -0.0 : 0.0;
    return std::nullopt;
}

struct FileText {
    bool missing = false; // no file there: an empty profile
    bool readable = false;
    std::string text;
};

FileText ReadWholeFile(const fs::path& path) {
    FileText file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        file.missing = errno == ENOENT || errno == ENOTDIR;
        return file;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            file.text.clear();
            return file;
        }
        if (got == 0)
            break;
        file.text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    file.readable = true;
    return file;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t put = ::write(fd, data.data(), data.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

std::string RandomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix += kLetters[generator() % (sizeof kLetters - 1)];
    return suffix;
}

// Writes `content` to a new file beside `target` and renames it over the target, so that a
// crash leaves either the old file or the new one. The new file keeps the old one's owner and
// permissions. False when the place can't be written; nothing is left behind then.
bool ReplaceFile(const fs::path& target, std::string_view content) {
    std::error_code error;
    fs::path path = target;
    // Replace what a symbolic link points at, not the link.
    if (fs::is_symlink(target, error)) {
        path = fs::canonical(target, error);
        if (error)
            return false;
    }
    struct stat old {};
    const bool existed = ::stat(path.c_str(), &old) == 0;
    if (existed) {
        if (!S_ISREG(old.st_mode))
            return false;
        // The rename would get past a file its owner made read-only; ask the file itself.
        const int probe = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (probe < 0)
            return false;
        ::close(probe);
    }

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // Built piecewise: GCC 12 at -O3 takes "." + string for an overlapping copy (-Wrestrict).
        std::string name(1, '.');
        name += path.filename().string();
        name += '.';
        name += RandomSuffix();
        temporary = (path.parent_path() / name).string();
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    bool ok = WriteAll(fd, content);
    if (ok && existed) {
        // Only root may give a file away; anyone else keeps their own ownership.
        [[maybe_unused]] const int given = ::fchown(fd, old.st_uid, old.st_gid);
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

fs::path EnvironmentStoreRoot() {
    fs::path base;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config && fs::path(config).is_absolute()) {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (home && *home) {
            base = fs::path(home) / ".config";
        } else {
            std::vector<char> buffer(16384);
            passwd entry{};
            passwd* found = nullptr;
            if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
                found && found->pw_dir && *found->pw_dir)
                base = fs::path(found->pw_dir) / ".config";
        }
    }
    if (base.empty())
        return {};
    return base / "varnaby" / "VirtualStore";
}

fs::path FullPath(const fs::path& path) {
    std::error_code error;
    const fs::path full = fs::absolute(path, error);
    return (error ? path : full).lexically_normal();
}

} // namespace

TIniFile::TIniFile(const std::string& fileName) : TIniFile(fileName, DefaultVirtualStoreRoot()) {}

TIniFile::TIniFile(const std::string& fileName, fs::path virtualStoreRoot)
    : fileName_(FullPath(fileName).string()),
      storeRoot_(virtualStoreRoot.empty() ? fs::path() : FullPath(virtualStoreRoot)) {}

fs::path TIniFile::VirtualStorePath() const {
    if (storeRoot_.empty())
        return {};
    const fs::path file(fileName_);
    return storeRoot_ / file.parent_path().relative_path() / file.filename();
}

fs::path TIniFile::DefaultVirtualStoreRoot() {
    if (DefaultRootOverride())
        return *DefaultRootOverride();
    return EnvironmentStoreRoot();
}

std::optional<fs::path> TIniFile::SetDefaultVirtualStoreRoot(std::optional<fs::path> root) {
    auto previous = std::move(DefaultRootOverride());
    DefaultRootOverride() = std::move(root);
    return previous;
}

std::optional<std::string> TIniFile::ReadActiveFile() const {
    const fs::path store = VirtualStorePath();
    struct stat info {};
    const bool useStore = !store.empty() && ::stat(store.c_str(), &info) == 0;
    FileText file = ReadWholeFile(useStore ? store : fs::path(fileName_));
    if (!file.readable)
        return std::nullopt;
    return std::move(file.text);
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident,
                                 const std::string& def) const {
    const auto content = ReadActiveFile();
    if (!content)
        return def;
    const auto found = FindValue(*content, section, ident);
    if (!found)
        return def;
    std::string_view value = Trim(*found);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, kMaxValueLength));
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view ident,
                                   std::int32_t def) const {
    return TryStrToInt(ReadString(section, ident, "")).value_or(def);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view ident, bool def) const {
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(std::string_view section, std::string_view ident, double def) const {
    const std::string text = ReadString(section, ident, "");
    return ParseDecimal(text, UserLocale().DecimalSeparator()).value_or(def);
}

void TIniFile::WriteString(std::string_view section, std::string_view ident,
                           std::string_view value) {
    if (!IsSectionName(section) || !IsKeyName(ident) || !FitsOnALine(value))
        FailWrite();

    const fs::path store = VirtualStorePath();
    struct stat info {};
    if (!store.empty() && ::stat(store.c_str(), &info) == 0) {
        // Once the store holds a copy, that copy is the file: writing the original instead
        // would be hidden from every later read.
        const FileText copy = ReadWholeFile(store);
        if (copy.readable && ReplaceFile(store, WithValue(copy.text, section, ident, value)))
            return;
        FailWrite();
    }

    const FileText original = ReadWholeFile(fileName_);
    const std::string updated = WithValue(original.text, section, ident, value);
    // A file that is there but can't be read must not be replaced by one holding a single key.
    if ((original.readable || original.missing) && ReplaceFile(fileName_, updated))
        return;
    if (!store.empty()) {
        std::error_code error;
        fs::create_directories(store.parent_path(), error);
        if (!error && ReplaceFile(store, updated))
            return;
    }
    FailWrite();
}

void TIniFile::WriteInteger(std::string_view section, std::string_view ident, std::int32_t value) {
    WriteString(section, ident, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

void TIniFile::WriteFloat(std::string_view section, std::string_view ident, double value) {
    WriteString(section, ident, FloatToStrGeneral(value, 15, "."));
}

void TIniFile::FailWrite() const {
    throw EIniFileException("Unable to write to " + fileName_);
}
