// Which form a text file is in (UTF-8 or UTF-16 of either byte order, its line ends), and its
// bytes decoded to UTF-8 text and encoded back.
#pragma once

#include <string>
#include <string_view>

// How a file's bytes become text and back.
struct TextForm {
    // Bytes: kept as they are (UTF-8 with or without its byte order mark, or anything else).
    enum class Encoding { Bytes, Utf16Le, Utf16Be } encoding = Encoding::Bytes;
    enum class LineEnd { Lf, CrLf, Cr } lineEnd = LineEnd::Lf;
    std::string oddByte; // a UTF-16 file's last byte when the file has an odd length
};

// The text of a file's bytes, and the form to write it back in. UTF-16 after its byte order
// mark becomes UTF-8, with an unpaired surrogate kept as its own three bytes so that every file
// comes back as it was; other bytes stay as they are. The line end is the first line's.
std::string Decode(std::string_view bytes, TextForm& form);

// The bytes of `text` in `form`: Decode's inverse. A UTF-16 form takes UTF-8 text; a byte
// that starts no UTF-8 sequence is written as U+FFFD.
std::string Encode(std::string_view text, const TextForm& form);

// "\n", "\r\n" or "\r".
std::string_view LineEndText(const TextForm& form);

// Whether `text` is whole UTF-8; with `surrogatesAllowed`, encoded surrogates pass (as Decode
// writes unpaired ones).
bool IsUtf8(std::string_view text, bool surrogatesAllowed);

// `text` with every byte that starts no UTF-8 sequence, every encoded surrogate and every NUL
// written as U+FFFD, so that what is left is whole UTF-8 that any reader takes.
std::string ReplacingInvalidUtf8(std::string_view text);
