// Decoding and encoding a text file's bytes in their own form.
#include "TextEncoding.h"

#include <cstdint>
#include <optional>

namespace {

// Checks nothing: a surrogate comes out as three bytes, which Decode relies on, and the caller
// must keep `code` within U+10FFFF. Example: U+20AC takes the three-byte branch and gives E2 82
// AC.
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

// Reads one UTF-8 sequence at `i`, advancing past it; nullopt when there is none. Surrogates
// pass (as Decode writes unpaired ones), but no overlong form and nothing beyond U+10FFFF.
std::optional<std::uint32_t> NextUtf8(std::string_view text, std::size_t& i) {
    // Needs `i` below the text's size. On every failure `i` stays where it was, so a caller that
    // wants to go on must step over the byte itself.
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
        // A continuation byte (80 to BF), C0 or C1, which could only start overlong forms, or F5
        // and above, which lie beyond Unicode.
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
    // Overlong forms show only once decoded: E0 80 AF gives 0x2F, which is below 0x800. Two-byte
    // forms need no test, as a lead of C2 or more already means at least 0x80.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
        return std::nullopt;
    i += length;
    return code;
}

} // namespace

std::string Decode(std::string_view bytes, TextForm& form) {
    std::string text;
    const bool le = bytes.starts_with("\xFF\xFE");
    if (le || bytes.starts_with("\xFE\xFF")) {
        form.encoding = le ? TextForm::Encoding::Utf16Le : TextForm::Encoding::Utf16Be;
        bytes.remove_prefix(2);
        if (bytes.size() % 2 != 0) {
            // Half a code unit can't be decoded, so it is set aside and Encode puts it back at the
            // very end.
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
            // A high surrogate joins only with a low one right after it: D83D DE00 becomes
            // U+1F600. Any other surrogate goes through alone below, so that Encode can restore
            // the same unit.
            if (u >= 0xD800 && u < 0xDC00 && i + 1 < units && unit(i + 1) >= 0xDC00 &&
                unit(i + 1) < 0xE000) {
                AppendUtf8(text, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
                ++i;
            } else {
                AppendUtf8(text, u);
            }
        }
    } else {
        // `form.encoding` and `form.oddByte` are not touched on this path, so the caller should
        // pass a fresh TextForm.
        text.assign(bytes);
    }
    // A file with no LF but a CR has CR line ends; otherwise a CR before the first LF tells.
    const auto lf = text.find('\n');
    if (lf == std::string::npos)
        form.lineEnd =
            text.find('\r') == std::string::npos ? TextForm::LineEnd::Lf : TextForm::LineEnd::Cr;
    else
        form.lineEnd =
            lf > 0 && text[lf - 1] == '\r' ? TextForm::LineEnd::CrLf : TextForm::LineEnd::Lf;
    return text;
}

std::string_view LineEndText(const TextForm& form) {
    switch (form.lineEnd) {
    case TextForm::LineEnd::CrLf:
        return "\r\n";
    case TextForm::LineEnd::Cr:
        return "\r";
    case TextForm::LineEnd::Lf:
        break;
    }
    return "\n";
}

bool IsUtf8(std::string_view text, bool surrogatesAllowed) {
    for (std::size_t i = 0; i < text.size();) {
        // A successful read moves `i` on by at least one byte and a failed one returns, so the
        // loop ends.
        const auto code = NextUtf8(text, i);
        if (!code || (!surrogatesAllowed && *code >= 0xD800 && *code < 0xE000))
            return false;
    }
    return true;
}

std::string ReplacingInvalidUtf8(std::string_view text) {
    std::string whole;
    whole.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const auto code = NextUtf8(text, i);
        // Steps one byte, not a whole sequence: E2 82 41 gives two U+FFFD and then "A", keeping
        // the valid letter.
        if (!code)
            ++i;
        // An encoded surrogate was read as one sequence, so its three bytes become a single
        // U+FFFD.
        if (!code || *code == 0 || (*code >= 0xD800 && *code < 0xE000))
            AppendUtf8(whole, 0xFFFD);
        else
            whole.append(text.substr(at, i - at));
    }
    return whole;
}

std::string Encode(std::string_view text, const TextForm& form) {
    // Here the text already holds the file's own bytes, any byte order mark among them, so none is
    // added.
    if (form.encoding == TextForm::Encoding::Bytes)
        return std::string(text);
    const bool le = form.encoding == TextForm::Encoding::Utf16Le;
    std::string bytes = le ? "\xFF\xFE" : "\xFE\xFF";
    // An upper bound: the mark, at most one two-byte unit for each byte of text, and the odd byte.
    bytes.reserve(2 + text.size() * 2 + 1);
    const auto put = [&](std::uint32_t u) {
        const auto high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        bytes += le ? low : high;
        bytes += le ? high : low;
    };
    for (std::size_t i = 0; i < text.size();) {
        // The store's text is whole (Decode made it, and writes take only UTF-8); a byte that
        // starts no sequence would otherwise stop the walk.
        const auto next = NextUtf8(text, i);
        if (!next)
            ++i;
        const std::uint32_t code = next.value_or(0xFFFD);
        // Splits into a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving D83D and DE00. A
        // lone surrogate is below 0x10000 and goes out as the single unit it came from.
        if (code >= 0x10000) {
            put(0xD800 + ((code - 0x10000) >> 10));
            put(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            put(code);
        }
    }
    return bytes + form.oddByte;
}
