// A file's path as the bytes the program passes around: the kernel's own bytes on Linux, which
// need not be UTF-8, and UTF-8 on Windows, whose paths are UTF-16 (the ANSI code page would lose
// every name outside it).
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>
#include <string>

namespace classic {

inline std::filesystem::path PathOfBytes(const std::string& bytes) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
#else
    return std::filesystem::path(bytes);
#endif
}

inline std::string BytesOfPath(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}

inline QString TextOfPathBytes(const std::string& bytes) {
#ifdef _WIN32
    return QString::fromStdString(bytes);
#else
    return QFile::decodeName(QByteArray::fromStdString(bytes));
#endif
}

inline std::string PathBytesOfText(const QString& text) {
#ifdef _WIN32
    return text.toStdString();
#else
    return QFile::encodeName(text).toStdString();
#endif
}

} // namespace classic
