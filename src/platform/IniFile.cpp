/*
 * Keeps an INI file's text in memory and saves it whole. Every constructor ends in Load, which
 * picks the place the text comes from and records it in source_; reads and writes then work on
 * text_ through the ini functions, and UpdateFile encodes it and uses source_ to decide where it
 * may go. A changed TMemIniFile reaches the disk only through UpdateFile. TIniFile keeps no text:
 * each of its writes builds a TMemIniFile, changes it and saves it at once.
 */
#include "IniFile.h"

#include "AtomicFile.h"
#include "Catalog.h"
#include "DecimalValue.h"
#include "Exception.h"
#include "IniText.h"
#include "PathBytes.h"
#include "SysUtils.h"
#include "VirtualStore.h"

namespace fs = std::filesystem;

namespace {

// Falls back to the path as given when the working directory can't be had, so this doesn't throw a
// filesystem error. Normalizing is purely textual: "/a/b/../c.ini" becomes "/a/c.ini" even if "b"
// is a link.
fs::path FullPath(const fs::path& path) {
    std::error_code error;
    const fs::path full = fs::absolute(path, error);
    return (error ? path : full).lexically_normal();
}

} // namespace

TMemIniFile::TMemIniFile(const std::string& fileName)
    : TMemIniFile(fileName, ::DefaultVirtualStoreRoot()) {}

// An empty root has to stay empty, since it stands for no store; made absolute it would turn into
// the working directory.
TMemIniFile::TMemIniFile(const std::string& fileName, fs::path virtualStoreRoot)
    : TMemIniFile(classic::BytesOfPath(FullPath(classic::PathOfBytes(fileName))),
                  virtualStoreRoot.empty() ? fs::path() : FullPath(virtualStoreRoot), false) {}

TMemIniFile TMemIniFile::InStoreRoot(const std::string& name) {
    return InStoreRoot(name, ::DefaultVirtualStoreRoot());
}

TMemIniFile TMemIniFile::InStoreRoot(const std::string& name, fs::path storeRoot) {
    // Never the working directory: with no store the file has no place at all.
    const bool placed = !storeRoot.empty() && storeRoot.is_absolute();
    // The store root goes in empty because the file's own place is already inside the store, so
    // there is no second place to fall back to. Without a usable root the bare name stays
    // relative, and Load takes that as having no place.
    return TMemIniFile(
        placed ? classic::BytesOfPath(storeRoot.lexically_normal() / classic::PathOfBytes(name))
               : name,
        fs::path(), true);
}

TMemIniFile::TMemIniFile(std::string fileName, fs::path storeRoot, bool inStoreRoot)
    : fileName_(std::move(fileName)), storeRoot_(std::move(storeRoot)), inStoreRoot_(inStoreRoot) {
    Load();
}

fs::path TMemIniFile::VirtualStorePath() const {
    return ::VirtualStorePath(storeRoot_, classic::PathOfBytes(fileName_));
}

// Leaves text_ empty and form_ at its defaults unless a usable file was found; a missing file is
// therefore an empty one that can still be saved.
void TMemIniFile::Load() {
    FileRead file;
    source_ = Source::Nowhere;
    if (inStoreRoot_ && !classic::PathOfBytes(fileName_).is_absolute())
        return;
    // The store's copy counts only when it can be read; anything else there is passed over.
    if (const fs::path store = VirtualStorePath(); !store.empty()) {
        file = ReadRegularFile(store, MaxFileSize);
        if (file.state == FileState::Usable)
            source_ = Source::Store;
        // Remembered for UpdateFile, which must not write over what stands there even if the
        // folder turns out not to be writable.
        storeBlocked_ = file.state == FileState::Unusable;
    }
    if (source_ != Source::Store) {
        file = ReadRegularFile(classic::PathOfBytes(fileName_), MaxFileSize);
        // A file there that can't be read must never be replaced by one holding our keys.
        if (file.state != FileState::Unusable)
            source_ = Source::Folder;
    }
    if (file.state == FileState::Usable)
        text_ = Decode(file.bytes, form_);
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view ident,
                                    const std::string& def) const {
    // The search has to split lines as the file does: only a file with CR line ends treats a lone
    // CR as a break.
    const auto found =
        ini::FindValue(text_, form_.lineEnd == TextForm::LineEnd::Cr, section, ident);
    return found ? std::string(*found) : def;
}

std::int32_t TMemIniFile::ReadInteger(std::string_view section, std::string_view ident,
                                      std::int32_t def) const {
    // A missing key is read as empty text, which is no integer, so a missing key and a malformed
    // value both end in `def`.
    return TryStrToInt(ReadString(section, ident, "")).value_or(def);
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view ident, bool def) const {
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

double TMemIniFile::ReadFloat(std::string_view section, std::string_view ident, double def,
                              std::string_view decimalSeparator) const {
    return ParseDecimal(ReadString(section, ident, ""), decimalSeparator).value_or(def);
}

void TMemIniFile::WriteString(std::string_view section, std::string_view ident,
                              std::string_view value) {
    // Both checks come before text_ is assigned, so a refused write leaves the text in memory as
    // it was.
    if (!ini::IsSectionName(section) || !ini::IsKeyName(ident) || !ini::FitsOnALine(value))
        FailWrite();
    // Text of a file kept as plain bytes is passed through unchecked; the other encodings need
    // valid UTF-8 to convert from when the file is saved.
    if (form_.encoding != TextForm::Encoding::Bytes &&
        !(IsUtf8(section, false) && IsUtf8(ident, false) && IsUtf8(value, false)))
        FailWrite();
    text_ = ini::WithValue(text_, LineEndText(form_), section, ident, value);
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view ident,
                               std::int32_t value) {
    WriteString(section, ident, std::to_string(value));
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

void TMemIniFile::WriteFloat(std::string_view section, std::string_view ident, double value) {
    // The fixed "." matches ReadFloat, which takes a full stop whatever separator its caller
    // passes.
    WriteString(section, ident, FloatToStrGeneral(value, 15, "."));
}

// Tries the folder first unless Load ruled it out, then the store, and throws when both fail.
// text_ is kept either way, so the caller can try again.
void TMemIniFile::UpdateFile() {
    const std::string bytes = Encode(text_, form_);
    if (source_ == Source::Folder) {
        if (inStoreRoot_) {
            std::error_code error;
            // The error is dropped on purpose: if the folder couldn't be made, ReplaceFile fails
            // too and control goes on to the failure below.
            fs::create_directories(classic::PathOfBytes(fileName_).parent_path(), error);
        }
        if (ReplaceFile(classic::PathOfBytes(fileName_), bytes))
            return;
    }
    // Once the store holds a copy, that copy is the file: writing the original instead would
    // be hidden from every later read.
    const fs::path store = VirtualStorePath();
    if (!store.empty() && !storeBlocked_) {
        std::error_code error;
        fs::create_directories(store.parent_path(), error);
        if (!error && ReplaceFile(store, bytes)) {
            // From here on this object saves to the store, matching Load, which prefers a readable
            // store copy over the folder's file.
            source_ = Source::Store;
            return;
        }
    }
    FailWrite();
}

fs::path TMemIniFile::DefaultVirtualStoreRoot() {
    return ::DefaultVirtualStoreRoot();
}

std::optional<fs::path> TMemIniFile::SetDefaultVirtualStoreRoot(std::optional<fs::path> root) {
    return ::SetDefaultVirtualStoreRoot(std::move(root));
}

void TMemIniFile::FailWrite() const {
    throw EIniFileException(
        language::FillIn(language::translate("TIniFile", "Unable to write to %1"), {fileName_}));
}

TIniFile::TIniFile(const std::string& fileName)
    : TIniFile(fileName, TMemIniFile::DefaultVirtualStoreRoot()) {}

// Paths are fixed here once, so a later change of working directory or of the default store root
// doesn't move the file between two calls.
TIniFile::TIniFile(const std::string& fileName, fs::path virtualStoreRoot)
    : fileName_(classic::BytesOfPath(FullPath(classic::PathOfBytes(fileName)))),
      storeRoot_(virtualStoreRoot.empty() ? fs::path() : FullPath(virtualStoreRoot)) {}

// If the name or value is refused, the exception leaves Edit before UpdateFile runs and the disk
// isn't touched.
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
