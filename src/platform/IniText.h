// The text of an INI file as lines: finding a key's value, replacing or adding one, and which
// section and key names the text can hold. Text in, text out; no files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ini {

// "[Name]" opens a section and "key=value" gives a value; names match without regard to case
// and the first matching key of the first matching section wins. Lines end at LF (a CR before
// it belongs to the line end), or also at a CR alone with `crLines`; a UTF-8 byte order mark in
// front of the first line is not part of it.
//
// The value as the classic reader hands it back: blanks around it trimmed, one pair of
// enclosing quotes removed, and cut at 2047 characters; nullopt when the section or key is
// missing. A view into `text`.
std::optional<std::string_view> FindValue(std::string_view text, bool crLines,
                                          std::string_view section, std::string_view ident);

// `text` with the key's value set to `value`: its line changed in place (its indentation,
// spelling of the key and line end kept), or the key added after its section's last key, or
// the section added at the end; `eol` ends the lines it adds. Every other byte is kept.
std::string WithValue(std::string_view text, std::string_view eol, std::string_view section,
                      std::string_view ident, std::string_view value);

// Whether a text stays on one line: no CR, LF or NUL.
bool FitsOnALine(std::string_view text);
// A name that reads back as itself: not empty, on one line, no blanks around it, and no "]"
// in a section name; no "=" in a key name, which doesn't start as a section or a comment does.
bool IsSectionName(std::string_view name);
bool IsKeyName(std::string_view name);

} // namespace ini
