#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "ChmDirectory.h"

struct chmFile;
class QFile;

// A compiled HTML help file opened for reading. chmlib does the reading, but only after the
// file's header and directory have been checked here: chmlib trusts the block numbers it
// finds, so a damaged or hostile directory could make it loop forever or read out of bounds.
class ChmArchive {
public:
    // nullptr when the file is missing, unreadable or not a sound CHM file.
    static std::unique_ptr<ChmArchive> Open(const QString& path);
    ~ChmArchive();
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    // Every object in the file, as stored ("/overview.htm", "#SYSTEM", ...).
    const QStringList& Names() const { return names_; }
    // `path` is an object path with or without its leading "/"; names match ignoring case.
    bool Contains(const QString& path) const;
    // The whole object, or nothing when it is missing, too large or can't be read in full.
    std::optional<QByteArray> Read(const QString& path) const;

    // What the file's system data names, each "" when it names nothing that exists.
    QString Title() const { return title_; }
    QString DefaultTopic() const { return defaultTopic_; }
    QString ContentsFile() const { return contentsFile_; }
    QString IndexFile() const { return indexFile_; }

    // The topic a context number stands for, from the compiled [MAP]/[ALIAS] data.
    std::optional<QString> TopicForContext(std::uint32_t context) const;

    // Objects larger than this are refused rather than read into memory.
    static constexpr std::int64_t MaxObjectSize = 16 * 1024 * 1024;

private:
    ChmArchive(chmFile* file, QStringList names);
    void ReadSystem();
    // A path as stored, found in the file (HelpPath::FindStored).
    QString FindStoredPath(const QString& stored) const;

    chmFile* file_;
    QStringList names_;
    QString title_, defaultTopic_, contentsFile_, indexFile_;
};

// Whether a stored object is a page: its name ends in .htm or .html, in any case.
bool IsPagePath(const QString& name);
