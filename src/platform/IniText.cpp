// The INI line model: reading a value from the text and writing one into it.
#include "IniText.h"

#include "Ascii.h"

namespace ini {

namespace {

// The classic reader hands back at most this many characters of a value.
constexpr std::size_t kMaxValueLength = 2047;

// CR counts as a blank, so one left inside a line of an LF file is trimmed off names and values.
// LF is absent because it always ends a line.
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

// Both sides are folded byte by byte, so names of different length can't match and are ruled out
// first.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii::ToLower(a[i]) != ascii::ToLower(b[i]))
            return false;
    return true;
}

enum class LineKind { Other, Section, Key };

// One line as offsets and views into the scanned text. Nothing is copied, so a Line is good only
// while that text lives unchanged.
struct Line {
    std::size_t begin = 0; // first byte of the line
    std::size_t end = 0;   // end of its text, before its CR LF or LF
    std::size_t next = 0;  // first byte of the following line
    LineKind kind = LineKind::Other;
    std::string_view name;  // trimmed section or key name, inside the file's text
    std::string_view value; // a key's raw text after its "="
};

// Sorts one line by its first character that isn't blank. "  Key = 5 " gives a Key named "Key"
// with the value " 5 ", left raw for FindValue to trim. Blank lines, ";" comments and lines
// without a usable name come back as Other, which both callers step over.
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
            // Text after the bracket is ignored: "[ Main ] x" opens "Main".
            line.name = Trim(text.substr(1, close - 1));
        }
        return line;
    }
    // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c". That is why a key
    // name can't hold "=" but a value can.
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

// Calls `visit` with each line until it returns false.
template <typename Visit> void ForEachLine(std::string_view content, bool crLines, Visit visit) {
    // Left in, the mark would hide a "[" at the start of the first line, and that section would
    // never be found.
    std::size_t begin = content.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (begin < content.size()) {
        // For "a=1\r\nb=2" without `crLines` the break is the LF at 4; end steps back to 3 to
        // leave out the CR, and next is 5. With `crLines` the break is the CR at 3, and next skips
        // the LF to reach 5 as well, so the pair doesn't make an extra empty line.
        const auto brk = crLines ? content.find_first_of("\r\n", begin) : content.find('\n', begin);
        std::size_t end = brk == std::string_view::npos ? content.size() : brk;
        std::size_t next = brk == std::string_view::npos ? content.size() : brk + 1;
        if (crLines && brk != std::string_view::npos && content[brk] == '\r' &&
            next < content.size() && content[next] == '\n')
            ++next;
        // The test against begin keeps an empty line from looking at the byte before its own
        // start.
        if (!crLines && brk != std::string_view::npos && end > begin && content[end - 1] == '\r')
            --end;
        if (!visit(Classify(content, begin, end, next)))
            return;
        begin = next;
    }
}

} // namespace

std::optional<std::string_view> FindValue(std::string_view text, bool crLines,
                                          std::string_view section, std::string_view ident) {
    std::optional<std::string_view> found;
    bool inSection = false;
    ForEachLine(text, crLines, [&](const Line& line) {
        // Any header met after the wanted section has opened stops the scan, whatever its name, so
        // keys under a repeated "[Name]" are never seen.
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
    if (!found)
        return std::nullopt;
    // Trimming comes first so that the quotes are at the ends; blanks inside them survive. A lone
    // quote is shorter than two characters and stays as the value.
    std::string_view value = Trim(*found);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value.substr(0, kMaxValueLength);
}

// One scan finds the matching key, or else the place for a new one, with the same first-match rule
// as FindValue, so a value written is the one read back. `eol` must not be empty, since its last
// byte is examined.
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
    // Blanks around "=" and the old value's quotes go: "  Key = 5" set to 7 becomes "  Key=7".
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
    // True when the last line has no line end; an added line would otherwise be glued to it.
    const bool endsOpen = !content.empty() && content.back() != eol.back();
    if (header) {
        // Inserting after the last key, not at the next header, leaves trailing blank lines and
        // comments below the new key. Adding y=2 to "[A]\nx=1\n\n[B]\n" inserts at 8 and gives
        // "[A]\nx=1\ny=2\n\n[B]\n".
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
    // The explicit length of 3 is needed: built from the literal alone, the set would stop at the
    // NUL and not contain it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Classify trims names and ends a header at its first "]", so a name breaking these rules could be
// written but never found again.
bool IsSectionName(std::string_view name) {
    return !name.empty() && FitsOnALine(name) && name.find(']') == std::string_view::npos &&
           Trim(name).size() == name.size();
}

// A leading "[" or ";" would make Classify take the new line for a header or a comment.
bool IsKeyName(std::string_view name) {
    return !name.empty() && FitsOnALine(name) && name.find('=') == std::string_view::npos &&
           name.front() != '[' && name.front() != ';' && Trim(name).size() == name.size();
}

} // namespace ini
