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

#include "Ascii.h"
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

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii::ToLower(a[i]) != ascii::ToLower(b[i]))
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

// Calls `visit` with each line until it returns false. Lines end at LF, and a CR before it
// belongs to the line ending; in a file of CR line ends (`crLines`) a CR alone ends a line too.
// A UTF-8 byte order mark in front of the first line is not part of it.
template <typename Visit> void ForEachLine(std::string_view content, bool crLines, Visit visit) {
    std::size_t begin = content.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (begin < content.size()) {
        const auto brk = crLines ? content.find_first_of("\r\n", begin) : content.find('\n', begin);
        std::size_t end = brk == std::string_view::npos ? content.size() : brk;
        std::size_t next = brk == std::string_view::npos ? content.size() : brk + 1;
        if (crLines && brk != std::string_view::npos && content[brk] == '\r' &&
            next < content.size() && content[next] == '\n')
            ++next;
        if (!crLines && brk != std::string_view::npos && end > begin && content[end - 1] == '\r')
            --end;
        if (!visit(Classify(content, begin, end, next)))
            return;
        begin = next;
    }
}

std::optional<std::string_view> FindValue(std::string_view content, bool crLines,
                                          std::string_view section, std::string_view ident) {
    std::optional<std::string_view> found;
    bool inSection = false;
    ForEachLine(content, crLines, [&](const Line& line) {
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

std::string WithValue(std::string_view content, std::string_view eol, std::string_view section,
                      std::string_view ident, std::string_view value) {
    const bool crLines = eol == "\r";
    std::optional<Line> header;
    std::optional<Line> lastKey;
    std::optional<Line> match;
    ForEachLine(content, crLines, [&](const Line& line) {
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
    const bool endsOpen = !content.empty() && content.back() != eol.back();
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
    while (more() && ascii::IsDigit(text[i]))
        ++i;
    const std::string_view whole = text.substr(wholeAt, i - wholeAt);
    std::string_view fraction;
    if (more() &&
        (text[i] == '.' || (!separator.empty() && text.substr(i).starts_with(separator)))) {
        i += text[i] == '.' ? 1 : separator.size();
        const std::size_t fractionAt = i;
        while (more() && ascii::IsDigit(text[i]))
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
        if (!more() || !ascii::IsDigit(text[i]))
            return std::nullopt;
        // Beyond a billion the exponent's size no longer matters; the digits are far fewer.
        for (; more() && ascii::IsDigit(text[i]); ++i)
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

enum class FileState { Missing, Usable, Unusable };

struct FileText {
    FileState state = FileState::Missing;
    std::string bytes;
};

// Reads a settings file without ever waiting: a FIFO, a device or a directory at the path, a
// file that can't be read, and one larger than any settings file are all unusable.
FileText ReadSettingsFile(const fs::path& path) {
    FileText file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.state = errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unusable;
        return file;
    }
    file.state = FileState::Unusable;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > TMemIniFile::MaxFileSize) {
        ::close(fd);
        return file;
    }
    // Reading on to the end, not just to the size fstat gave, tells a file that grew since.
    constexpr auto limit = static_cast<std::size_t>(TMemIniFile::MaxFileSize);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > limit) {
            ::close(fd);
            return file;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    file.state = FileState::Usable;
    file.bytes = std::move(bytes);
    return file;
}

using Form = TMemIniFile::Form;

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The text of a file's bytes, and the form to write it back in. UTF-16 becomes UTF-8, with an
// unpaired surrogate kept as its own three bytes so that every file comes back as it was.
std::string Decode(std::string_view bytes, Form& form) {
    std::string text;
    const bool le = bytes.starts_with("\xFF\xFE");
    if (le || bytes.starts_with("\xFE\xFF")) {
        form.encoding = le ? Form::Encoding::Utf16Le : Form::Encoding::Utf16Be;
        bytes.remove_prefix(2);
        if (bytes.size() % 2 != 0) {
            form.oddByte = std::string(bytes.substr(bytes.size() - 1));
            bytes.remove_suffix(1);
        }
        const auto unit = [&](std::size_t i) {
            const auto a = static_cast<unsigned char>(bytes[2 * i]);
            const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
            return static_cast<std::uint32_t>(le ? a | b << 8 : a << 8 | b);
        };
        const std::size_t units = bytes.size() / 2;
        text.reserve(bytes.size());
        for (std::size_t i = 0; i < units; ++i) {
            const std::uint32_t u = unit(i);
            if (u >= 0xD800 && u < 0xDC00 && i + 1 < units && unit(i + 1) >= 0xDC00 &&
                unit(i + 1) < 0xE000) {
                AppendUtf8(text, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
                ++i;
            } else {
                AppendUtf8(text, u);
            }
        }
    } else {
        text.assign(bytes);
    }
    // A file with no LF but a CR has CR line ends; otherwise a CR before the first LF tells.
    const auto lf = text.find('\n');
    if (lf == std::string::npos)
        form.lineEnd = text.find('\r') == std::string::npos ? Form::LineEnd::Lf : Form::LineEnd::Cr;
    else
        form.lineEnd = lf > 0 && text[lf - 1] == '\r' ? Form::LineEnd::CrLf : Form::LineEnd::Lf;
    return text;
}

std::string_view LineEnd(const Form& form) {
    switch (form.lineEnd) {
    case Form::LineEnd::CrLf:
        return "\r\n";
    case Form::LineEnd::Cr:
        return "\r";
    case Form::LineEnd::Lf:
        break;
    }
    return "\n";
}

// Reads one UTF-8 sequence at `i`, advancing past it; nullopt when there is none. Surrogates
// pass (as Decode writes unpaired ones), but no overlong form and nothing beyond U+10FFFF.
std::optional<std::uint32_t> NextUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length;
    std::uint32_t code;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        code = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (text.size() - i < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80)
            return std::nullopt;
        code = code << 6 | (c & 0x3F);
    }
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
        return std::nullopt;
    i += length;
    return code;
}

bool IsUtf8(std::string_view text, bool surrogatesAllowed) {
    for (std::size_t i = 0; i < text.size();) {
        const auto code = NextUtf8(text, i);
        if (!code || (!surrogatesAllowed && *code >= 0xD800 && *code < 0xE000))
            return false;
    }
    return true;
}

std::string Encode(std::string_view text, const Form& form) {
    if (form.encoding == Form::Encoding::Bytes)
        return std::string(text);
    const bool le = form.encoding == Form::Encoding::Utf16Le;
    std::string bytes = le ? "\xFF\xFE" : "\xFE\xFF";
    bytes.reserve(2 + text.size() * 2 + 1);
    const auto put = [&](std::uint32_t u) {
        const auto high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        bytes += le ? low : high;
        bytes += le ? high : low;
    };
    for (std::size_t i = 0; i < text.size();) {
        // The text is whole: Decode made it, and writes take only UTF-8.
        const std::uint32_t code = NextUtf8(text, i).value_or(0xFFFD);
        if (code >= 0x10000) {
            put(0xD800 + ((code - 0x10000) >> 10));
            put(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            put(code);
        }
    }
    return bytes + form.oddByte;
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

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 8;

std::string RandomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    std::string suffix;
    for (std::size_t i = 0; i < kSuffixLength; ++i)
        suffix += kLetters[generator() % kLetters.size()];
    return suffix;
}

// What the temporary files of a save of `path` are named by, before their random suffix:
// ".<file name>.".
std::string TemporaryPrefix(const fs::path& path) {
    // Built piece by piece: GCC 12 at -O3 takes "." + string for overlapping copies.
    std::string prefix(1, '.');
    prefix += path.filename().string();
    prefix += '.';
    return prefix;
}

// Removes the temporary files that saves of `path` killed before their rename left beside it:
// regular files named as ReplaceFile names them.
void RemoveStaleTemporaries(const fs::path& path) {
    const std::string prefix = TemporaryPrefix(path);
    std::error_code error;
    for (fs::directory_iterator it(path.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + kSuffixLength || !name.starts_with(prefix) ||
            name.find_first_not_of(kLetters, prefix.size()) != std::string::npos)
            continue;
        std::error_code statError;
        if (it->is_regular_file(statError) && !it->is_symlink(statError))
            ::unlink(it->path().c_str());
    }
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
        const int probe = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (probe < 0)
            return false;
        ::close(probe);
    }

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string name = TemporaryPrefix(path);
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
    RemoveStaleTemporaries(path);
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
        if (home && *home && fs::path(home).is_absolute()) {
            base = fs::path(home) / ".config";
        } else {
            std::vector<char> buffer(16384);
            passwd entry{};
            passwd* found = nullptr;
            if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
                found && found->pw_dir && fs::path(found->pw_dir).is_absolute())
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

TMemIniFile::TMemIniFile(const std::string& fileName)
    : TMemIniFile(fileName, DefaultVirtualStoreRoot()) {}

TMemIniFile::TMemIniFile(const std::string& fileName, fs::path virtualStoreRoot)
    : TMemIniFile(FullPath(fileName).string(),
                  virtualStoreRoot.empty() ? fs::path() : FullPath(virtualStoreRoot), false) {}

TMemIniFile TMemIniFile::InStoreRoot(const std::string& name) {
    return InStoreRoot(name, DefaultVirtualStoreRoot());
}

TMemIniFile TMemIniFile::InStoreRoot(const std::string& name, fs::path storeRoot) {
    // Never the working directory: with no store the file has no place at all.
    const bool placed = !storeRoot.empty() && storeRoot.is_absolute();
    return TMemIniFile(placed ? (storeRoot.lexically_normal() / name).string() : name, fs::path(),
                       true);
}

TMemIniFile::TMemIniFile(std::string fileName, fs::path storeRoot, bool inStoreRoot)
    : fileName_(std::move(fileName)), storeRoot_(std::move(storeRoot)), inStoreRoot_(inStoreRoot) {
    Load();
}

fs::path TMemIniFile::VirtualStorePath() const {
    if (storeRoot_.empty())
        return {};
    const fs::path file(fileName_);
    return storeRoot_ / file.parent_path().relative_path() / file.filename();
}

void TMemIniFile::Load() {
    FileText file;
    source_ = Source::Nowhere;
    if (inStoreRoot_ && !fs::path(fileName_).is_absolute())
        return;
    // The store's copy counts only when it can be read; anything else there is passed over.
    if (const fs::path store = VirtualStorePath(); !store.empty()) {
        file = ReadSettingsFile(store);
        if (file.state == FileState::Usable)
            source_ = Source::Store;
        storeBlocked_ = file.state == FileState::Unusable;
    }
    if (source_ != Source::Store) {
        file = ReadSettingsFile(fileName_);
        // A file there that can't be read must never be replaced by one holding our keys.
        if (file.state != FileState::Unusable)
            source_ = Source::Folder;
    }
    if (file.state == FileState::Usable)
        text_ = Decode(file.bytes, form_);
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view ident,
                                    const std::string& def) const {
    const auto found = FindValue(text_, form_.lineEnd == Form::LineEnd::Cr, section, ident);
    if (!found)
        return def;
    std::string_view value = Trim(*found);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, kMaxValueLength));
}

std::int32_t TMemIniFile::ReadInteger(std::string_view section, std::string_view ident,
                                      std::int32_t def) const {
    return TryStrToInt(ReadString(section, ident, "")).value_or(def);
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view ident, bool def) const {
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

double TMemIniFile::ReadFloat(std::string_view section, std::string_view ident, double def) const {
    const std::string text = ReadString(section, ident, "");
    return ParseDecimal(text, UserLocale()->DecimalSeparator()).value_or(def);
}

void TMemIniFile::WriteString(std::string_view section, std::string_view ident,
                              std::string_view value) {
    if (!IsSectionName(section) || !IsKeyName(ident) || !FitsOnALine(value))
        FailWrite();
    if (form_.encoding != Form::Encoding::Bytes &&
        !(IsUtf8(section, false) && IsUtf8(ident, false) && IsUtf8(value, false)))
        FailWrite();
    text_ = WithValue(text_, LineEnd(form_), section, ident, value);
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view ident,
                               std::int32_t value) {
    WriteString(section, ident, std::to_string(value));
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

void TMemIniFile::WriteFloat(std::string_view section, std::string_view ident, double value) {
    WriteString(section, ident, FloatToStrGeneral(value, 15, "."));
}

void TMemIniFile::UpdateFile() {
    const std::string bytes = Encode(text_, form_);
    if (source_ == Source::Folder) {
        if (inStoreRoot_) {
            std::error_code error;
            fs::create_directories(fs::path(fileName_).parent_path(), error);
        }
        if (ReplaceFile(fileName_, bytes))
            return;
    }
    // Once the store holds a copy, that copy is the file: writing the original instead would
    // be hidden from every later read.
    const fs::path store = VirtualStorePath();
    if (!store.empty() && !storeBlocked_) {
        std::error_code error;
        fs::create_directories(store.parent_path(), error);
        if (!error && ReplaceFile(store, bytes)) {
            source_ = Source::Store;
            return;
        }
    }
    FailWrite();
}

fs::path TMemIniFile::DefaultVirtualStoreRoot() {
    if (DefaultRootOverride())
        return *DefaultRootOverride();
    return EnvironmentStoreRoot();
}

std::optional<fs::path> TMemIniFile::SetDefaultVirtualStoreRoot(std::optional<fs::path> root) {
    auto previous = std::move(DefaultRootOverride());
    DefaultRootOverride() = std::move(root);
    return previous;
}

void TMemIniFile::FailWrite() const {
    throw EIniFileException("Unable to write to " + fileName_);
}

TIniFile::TIniFile(const std::string& fileName)
    : TIniFile(fileName, TMemIniFile::DefaultVirtualStoreRoot()) {}

TIniFile::TIniFile(const std::string& fileName, fs::path virtualStoreRoot)
    : fileName_(FullPath(fileName).string()),
      storeRoot_(virtualStoreRoot.empty() ? fs::path() : FullPath(virtualStoreRoot)) {}

void TIniFile::WriteString(std::string_view section, std::string_view ident,
                           std::string_view value) {
    Edit([&](TMemIniFile& file) { file.WriteString(section, ident, value); });
}

void TIniFile::WriteInteger(std::string_view section, std::string_view ident, std::int32_t value) {
    Edit([&](TMemIniFile& file) { file.WriteInteger(section, ident, value); });
}

void TIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
    Edit([&](TMemIniFile& file) { file.WriteBool(section, ident, value); });
}

void TIniFile::WriteFloat(std::string_view section, std::string_view ident, double value) {
    Edit([&](TMemIniFile& file) { file.WriteFloat(section, ident, value); });
}
