// Page names inside a help file: one reading of links, stored paths and the help-file argument.
#include "HelpPath.h"

namespace HelpPath {

namespace {

// Between a help file's name and a path inside it ("file.chm::/page.htm").
const QLatin1String FileSeparator("::");

struct Parts {
    QString page;
    QString fragment;
    bool inFile = false; // the page came after a "file.chm::" prefix
};

// The page is read before its "#part", so that what follows a '#' never picks the page.
Parts Split(const QString& link) {
    QString path = link.trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    Parts parts{Page(path), Fragment(path), false};
    const qsizetype separator = parts.page.indexOf(FileSeparator);
    if (separator >= 0) {
        parts.page.remove(0, separator + FileSeparator.size());
        parts.inFile = true;
    }
    return parts;
}

void DropLeadingSlashes(QString& path) {
    qsizetype slashes = 0;
    while (slashes < path.size() && path.at(slashes) == QLatin1Char('/'))
        ++slashes;
    path.remove(0, slashes);
}

} // namespace

QString Normalise(const QString& link) {
    Parts parts = Split(link);
    if (!parts.inFile &&
        (parts.page.contains(QLatin1Char(':')) || parts.fragment.contains(QLatin1Char(':'))))
        return {}; // some other scheme or drive
    DropLeadingSlashes(parts.page);
    return parts.page + parts.fragment;
}

QString Page(const QString& path) {
    const qsizetype anchor = path.indexOf(QLatin1Char('#'));
    return anchor >= 0 ? path.left(anchor) : path;
}

QString Fragment(const QString& path) {
    const qsizetype anchor = path.indexOf(QLatin1Char('#'));
    return anchor >= 0 ? path.mid(anchor) : QString();
}

QString FindStored(const QString& stored, const std::function<bool(const QString&)>& contains) {
    // A drive in the path is one more leading folder to drop, never a refusal.
    Parts parts = Split(stored);
    QString& path = parts.page;
    while (!path.isEmpty()) {
        DropLeadingSlashes(path);
        if (!path.isEmpty() && contains(path))
            return path + parts.fragment;
        const qsizetype slash = path.indexOf(QLatin1Char('/'));
        if (slash < 0)
            break;
        path.remove(0, slash + 1);
    }
    return {};
}

FileArgument SplitFileArgument(const QString& argument) {
    QString name = argument;
    const qsizetype window = name.lastIndexOf(QLatin1Char('>'));
    if (window >= 0)
        name.truncate(window);
    FileArgument result;
    const qsizetype topic = name.indexOf(FileSeparator);
    if (topic >= 0) {
        result.topic = name.mid(topic + FileSeparator.size());
        name.truncate(topic);
    }
    result.file = name.trimmed();
    return result;
}

} // namespace HelpPath
