#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "TextEncoding.h"

// An INI profile file read once into memory and written back whole: "[Name]" opens a section,
// "key=value" gives a value, names match without regard to case, and the first matching key
// of the first matching section wins. A write changes only its own key's line (or adds the key
// at the end of its section, or the section at the end of the file) and keeps every other
// byte; UpdateFile then replaces the file in one step, so a save is all or nothing.
//
// The file keeps its own form: line ends of LF, CR LF or CR alone, and UTF-8 (with or without
// a byte order mark), or UTF-16 of either byte order after its byte order mark.
//
// Only a readable regular file of at most MaxFileSize bytes is read. When the file's own place
// can't hold it (its folder can't be written, or something other than such a file is there),
// the file lives in a per-user store that mirrors its path (<store root>/<directory's absolute
// path>/<file name>); a copy there is used whenever it is a readable regular file. Whatever
// stands at either place and is not such a file is never opened for writing nor replaced.
class TMemIniFile {
public:
    // A relative name is taken from the working directory. The store root defaults to
    // DefaultVirtualStoreRoot(). Reads the file; a file that can't be read reads as empty.
    explicit TMemIniFile(const std::string& fileName);
    TMemIniFile(const std::string& fileName, std::filesystem::path virtualStoreRoot);

    // A file kept in the per-user store root itself, for a program that doesn't know its own
    // folder: <store root>/<name>. With no store root it is nowhere: it reads as empty and
    // can't be written.
    static TMemIniFile InStoreRoot(const std::string& name);
    static TMemIniFile InStoreRoot(const std::string& name, std::filesystem::path storeRoot);

    // Far above any real settings file; anything larger is not one.
    static constexpr std::int64_t MaxFileSize = 1024 * 1024;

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
    // A decimal number with a full stop or `decimalSeparator` (the caller's locale's) as its
    // point and an optional exponent; `def` unless it parses to a finite double.
    double ReadFloat(std::string_view section, std::string_view ident, double def,
                     std::string_view decimalSeparator) const;

    // Each changes the text in memory only. Raises EIniFileException "Unable to write to <full
    // path>" for a section or key name, or a value, that the file can't hold (empty names, line
    // breaks, NUL, "]" in a section name, "=" in a key name, text a UTF-16 file can't encode).
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view ident, std::int32_t value);
    // "1" or "0".
    void WriteBool(std::string_view section, std::string_view ident, bool value);
    // The general format with at most 15 significant digits and always a full stop as its
    // point, so that the value survives a change of locale.
    void WriteFloat(std::string_view section, std::string_view ident, double value);

    // Replaces the file with the text in memory, in its own place or else in the store, keeping
    // its permissions, and removes what earlier interrupted saves left beside it. Raises
    // EIniFileException "Unable to write to <full path>" when neither place can take it; then
    // nothing has changed on disk.
    void UpdateFile();

    // The per-user store root (see VirtualStore.h).
    static std::filesystem::path DefaultVirtualStoreRoot();
    // Replaces the default store root for every file made after it (tests); nullopt goes back
    // to the environment's. Returns the previous setting.
    static std::optional<std::filesystem::path>
    SetDefaultVirtualStoreRoot(std::optional<std::filesystem::path> root);

private:
    enum class Source { Folder, Store, Nowhere };
    TMemIniFile(std::string fileName, std::filesystem::path storeRoot, bool inStoreRoot);
    void Load();
    [[noreturn]] void FailWrite() const;

    std::string fileName_;
    std::filesystem::path storeRoot_;
    bool inStoreRoot_ = false;
    Source source_ = Source::Folder;
    bool storeBlocked_ = false; // something the store must not replace is at its place
    TextForm form_;
    std::string text_; // UTF-8 for UTF-16 files, the bytes as they are otherwise
};

// The classic per-call profile functions: every read and every write goes to the file by its
// path, each write replacing the file by itself.
class TIniFile {
public:
    explicit TIniFile(const std::string& fileName);
    TIniFile(const std::string& fileName, std::filesystem::path virtualStoreRoot);

    const std::string& FileName() const { return fileName_; }
    std::filesystem::path VirtualStorePath() const { return Open().VirtualStorePath(); }

    std::string ReadString(std::string_view section, std::string_view ident,
                           const std::string& def) const {
        return Open().ReadString(section, ident, def);
    }
    std::int32_t ReadInteger(std::string_view section, std::string_view ident,
                             std::int32_t def) const {
        return Open().ReadInteger(section, ident, def);
    }
    bool ReadBool(std::string_view section, std::string_view ident, bool def) const {
        return Open().ReadBool(section, ident, def);
    }
    double ReadFloat(std::string_view section, std::string_view ident, double def,
                     std::string_view decimalSeparator) const {
        return Open().ReadFloat(section, ident, def, decimalSeparator);
    }

    // Each raises EIniFileException "Unable to write to <full path>" as TMemIniFile does.
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view ident, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view ident, bool value);
    void WriteFloat(std::string_view section, std::string_view ident, double value);

    static std::filesystem::path DefaultVirtualStoreRoot() {
        return TMemIniFile::DefaultVirtualStoreRoot();
    }
    static std::optional<std::filesystem::path>
    SetDefaultVirtualStoreRoot(std::optional<std::filesystem::path> root) {
        return TMemIniFile::SetDefaultVirtualStoreRoot(std::move(root));
    }

private:
    TMemIniFile Open() const { return TMemIniFile(fileName_, storeRoot_); }
    // One write: the file read, changed by `write`, and replaced.
    template <class Write> void Edit(Write&& write) {
        TMemIniFile file = Open();
        write(file);
        file.UpdateFile();
    }

    std::string fileName_;
    std::filesystem::path storeRoot_;
};
