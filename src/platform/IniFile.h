#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// An INI profile file, read and written by path on every call as the classic private-profile
// functions do: "[Name]" opens a section, "key=value" gives a value, names match without regard
// to case, and the first matching key of the first matching section wins. A write changes only
// its own key's line (or adds the key at the end of its section, or the section at the end of
// the file) and keeps every other byte. Nothing is held open between calls.
//
// When the file's directory can't be written, the file lives in a per-user store that mirrors
// its path (<store root>/<directory's absolute path>/<file name>), and reads use that copy
// whenever it exists. Every write replaces the file atomically, keeping its permissions.
class TIniFile {
public:
    // A relative name is taken from the working directory. The store root defaults to
    // DefaultVirtualStoreRoot().
    explicit TIniFile(const std::string& fileName);
    TIniFile(const std::string& fileName, std::filesystem::path virtualStoreRoot);

    // The file's full path, as named in a failed write's message.
    const std::string& FileName() const { return fileName_; }

    // Where the per-user copy of this file lives; empty when there is no per-user store.
    std::filesystem::path VirtualStorePath() const;

    // The value with blanks around it trimmed, one pair of enclosing quotes removed, and cut at
    // 2047 characters; `def` when the section or key is missing.
    std::string ReadString(std::string_view section, std::string_view ident,
                           const std::string& def) const;
    // Decimal with an optional sign, or hexadecimal after "$" or "0x"; `def` unless the text
    // is an integer in the signed 32-bit range.
    std::int32_t ReadInteger(std::string_view section, std::string_view ident,
                             std::int32_t def) const;
    // An integer: 0 is false, any other is true; `def` unless the text is an integer.
    bool ReadBool(std::string_view section, std::string_view ident, bool def) const;
    // A decimal number with a full stop or the user's locale's decimal separator as its point
    // and an optional exponent; `def` unless it parses to a finite double.
    double ReadFloat(std::string_view section, std::string_view ident, double def) const;

    // Each raises EIniFileException "Unable to write to <full path>" when neither the file's
    // own place nor the per-user store can be written, and for a section or key name, or a
    // value, that the file can't hold (empty names, line breaks, NUL, "]" in a section name,
    // "=" in a key name).
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view ident, std::int32_t value);
    // "1" or "0".
    void WriteBool(std::string_view section, std::string_view ident, bool value);
    // The general format with at most 15 significant digits and always a full stop as its
    // point, so that the value survives a change of locale.
    void WriteFloat(std::string_view section, std::string_view ident, double value);

    // The per-user store root: the one set by SetDefaultVirtualStoreRoot if any, else
    // $XDG_CONFIG_HOME (else ~/.config) followed by "varnaby/VirtualStore". Empty when there is
    // no home to put it in.
    static std::filesystem::path DefaultVirtualStoreRoot();
    // Replaces the default store root for every TIniFile made after it (tests); nullopt goes
    // back to the environment's. Returns the previous setting.
    static std::optional<std::filesystem::path>
    SetDefaultVirtualStoreRoot(std::optional<std::filesystem::path> root);

private:
    std::string fileName_;
    std::filesystem::path storeRoot_;

    std::optional<std::string> ReadActiveFile() const;
    [[noreturn]] void FailWrite() const;
};
