// A reader of Qt's compiled translation files (.qm) for code without Qt. Only what lrelease
// writes for one message is read: its context, source text and first translation (UTF-16).
#include "Catalog.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "UiLanguage.h"

namespace language {
namespace {

// The 16 bytes a file must start with; the blocks follow directly after them.
constexpr std::array<unsigned char, 16> Magic{0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                              0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
constexpr unsigned char MessagesBlock = 0x69;
enum Tag : unsigned char {
    TagEnd = 1,
    TagTranslation = 3,
    TagObsolete1 = 5,
    TagSourceText = 6,
    TagContext = 7,
    TagComment = 8,
};

// What the lookups share: one catalogue at a time, so loading a language replaces the previous
// one's texts.
struct State {
    std::unordered_map<std::string, std::string> texts; // context '\4' source -> translation
    std::string language = "en";
    bool english = false; // an EnglishScope lives
};

State& Current() {
    static State state;
    return state;
}

// The separator keeps pairs apart that would otherwise join to the same text, such as "ab" with
// "c" and "a" with "bc".
std::string Key(std::string_view context, std::string_view source) {
    std::string key(context);
    key += '\4';
    key += source;
    return key;
}

// A cursor over part of a byte string, from `at` up to but not including `end`. Each read checks
// the remaining length first and returns false without moving when too little is left. It refers
// to the string and hands out views into it, so the string must outlive both.
class Reader {
public:
    Reader(const std::string& bytes, std::size_t at, std::size_t end)
        : bytes_(bytes), at_(at), end_(end) {}
    bool More() const { return at_ < end_; }
    bool Byte(unsigned char& value) {
        if (at_ >= end_)
            return false;
        value = static_cast<unsigned char>(bytes_[at_++]);
        return true;
    }
    bool Word(std::uint32_t& value) {
        // at_ never passes end_, so this unsigned subtraction can't wrap, whereas adding a length
        // read from the file to at_ might.
        if (end_ - at_ < 4)
            return false;
        value = 0;
        // Big-endian: the bytes 00 00 01 02 give 258.
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | static_cast<unsigned char>(bytes_[at_++]);
        return true;
    }
    bool Text(std::uint32_t length, std::string_view& text) {
        if (end_ - at_ < length)
            return false;
        text = std::string_view(bytes_).substr(at_, length);
        at_ += length;
        return true;
    }

private:
    const std::string& bytes_;
    std::size_t at_;
    std::size_t end_;
};

// Writes one code point in one to four bytes: the first byte's high bits tell the length, and each
// later byte carries six bits. U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

// Big-endian UTF-16 to UTF-8; false for a lone surrogate.
bool Utf16ToUtf8(std::string_view utf16, std::string& out) {
    if (utf16.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < utf16.size(); i += 2) {
        std::uint32_t unit =
            (static_cast<unsigned char>(utf16[i]) << 8) | static_cast<unsigned char>(utf16[i + 1]);
        if (unit >= 0xd800 && unit < 0xdc00) {
            // The second half of the pair takes the bytes i + 2 and i + 3, which must both exist.
            if (i + 3 >= utf16.size())
                return false;
            const std::uint32_t low = (static_cast<unsigned char>(utf16[i + 2]) << 8) |
                                      static_cast<unsigned char>(utf16[i + 3]);
            if (low < 0xdc00 || low >= 0xe000)
                return false;
            // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            unit = 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00);
            i += 2;
        } else if (unit >= 0xdc00 && unit < 0xe000) {
            return false;
        }
        AppendUtf8(out, unit);
    }
    return true;
}

// Reads messages as runs of tagged fields, each run closed by TagEnd, and adds them to `texts`. An
// unknown tag fails the whole block, since the size of its data isn't known and the next field
// couldn't be found. `texts` may then already hold earlier messages, so the caller must discard
// it.
bool ReadMessages(Reader reader, std::unordered_map<std::string, std::string>& texts) {
    while (reader.More()) {
        std::string_view context, source, translation;
        bool translated = false;
        for (;;) {
            unsigned char tag = 0;
            std::uint32_t length = 0;
            std::string_view text;
            if (!reader.Byte(tag))
                return false;
            if (tag == TagEnd)
                break;
            // This tag is followed by four bytes of data and no length, so one Word skips it.
            if (tag == TagObsolete1) {
                if (!reader.Word(length))
                    return false;
                continue;
            }
            if (tag != TagTranslation && tag != TagSourceText && tag != TagContext &&
                tag != TagComment)
                return false;
            if (!reader.Word(length))
                return false;
            // Tested before Text, which would take this marker for a huge length and fail.
            if (tag == TagTranslation && length == 0xffffffffu)
                continue; // a null translation: none
            if (!reader.Text(length, text))
                return false;
            if (tag == TagTranslation && !translated) {
                translation = text; // plural forms follow; the first is kept
                translated = true;
            } else if (tag == TagSourceText) {
                source = text;
            } else if (tag == TagContext) {
                context = text;
            }
        }
        std::string utf8;
        // An untranslated message is left out, so that translate() falls back to its source text.
        if (!translated || translation.empty())
            continue;
        if (!Utf16ToUtf8(translation, utf8))
            return false;
        // Key copies the views, so the map doesn't depend on the file's bytes. For a repeated key
        // the later message wins.
        texts.insert_or_assign(Key(context, source), std::move(utf8));
    }
    return true;
}

} // namespace

// Reads the whole file into a local map and swaps it in only at the end, so a file that fails
// halfway leaves the current texts untouched. The language name isn't changed here; UseLanguage
// does that.
bool LoadCatalogFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    // The size is checked first, as std::equal would read past the end of a shorter file.
    if (bytes.size() < Magic.size() ||
        !std::equal(Magic.begin(), Magic.end(), bytes.begin(),
                    [](unsigned char m, char b) { return m == static_cast<unsigned char>(b); }))
        return false;
    std::unordered_map<std::string, std::string> texts;
    Reader blocks(bytes, Magic.size(), bytes.size());
    while (blocks.More()) {
        unsigned char tag = 0;
        std::uint32_t length = 0;
        std::string_view block;
        if (!blocks.Byte(tag) || !blocks.Word(length) || !blocks.Text(length, block))
            return false;
        // Blocks with other tags are stepped over by their length.
        if (tag == MessagesBlock) {
            // Turns the block's view back into an offset, because Reader counts from the start of
            // the file's bytes.
            const std::size_t start = static_cast<std::size_t>(block.data() - bytes.data());
            if (!ReadMessages(Reader(bytes, start, start + block.size()), texts))
                return false;
        }
    }
    Current().texts = std::move(texts);
    return true;
}

// Goes back to English before trying anything, so each failure leaves English with no texts rather
// than the previous language. The new name is stored only once its file has loaded.
bool UseLanguage(const std::string& language) {
    State& state = Current();
    state.texts.clear();
    state.language = "en";
    if (language == "en" || language.empty())
        return true;
    if (KnownLanguageOf(language) != language)
        return false;
    const std::string folder = TranslationsFolder();
    if (folder.empty() || !LoadCatalogFile(folder + "/varnaby_" + language + ".qm"))
        return false;
    state.language = language;
    return true;
}

const std::string& CurrentLanguage() {
    return Current().language;
}

// Returns either `source` itself or a pointer into the catalogue, which holds only until the texts
// are next cleared or replaced; a caller that keeps the text longer must copy it.
const char* translate(const char* context, const char* source) {
    const State& state = Current();
    const auto& texts = state.texts;
    if (texts.empty() || state.english)
        return source;
    const auto found = texts.find(Key(context, source));
    return found == texts.end() ? source : found->second.c_str();
}

// Remembers the earlier setting instead of assuming false, so an inner scope's end doesn't switch
// off the outer one. Scopes must therefore end in the reverse order of their creation.
EnglishScope::EnglishScope() : was_(Current().english) {
    Current().english = true;
}

EnglishScope::~EnglishScope() {
    Current().english = was_;
}

// Replaces %1 to %9 in one pass, so a "%1" inside an inserted piece stays as it is. "%2 of %1"
// with "10" and "3" gives "3 of 10".
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> pieces) {
    std::string text;
    text.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto at = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A marker without a piece is copied as written. Only one digit counts, so "%12" is
            // the first piece followed by "2".
            if (at < pieces.size()) {
                text += pieces.begin()[at];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

} // namespace language
