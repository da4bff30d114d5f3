// Page names inside a help file: one reading of links, stored paths and the help-file argument.
#pragma once

#include <QString>
#include <functional>

// A page name comes from a page's link, the contents or index, the file's own system data or
// the caller's "file.chm::/page.htm>window". Each is read here, by one set of rules, so that a
// name means the same page wherever it is met.
namespace HelpPath {

// The form of a topic path that names an object in the file: trimmed, forward slashes, no
// leading "/", no "file.chm::" prefix, the "#part" kept. Empty when `link` names another
// scheme or a drive (a ':' with no "::" before the "#part").
QString Normalise(const QString& link);

// The page of a topic path: all before its first '#'.
QString Page(const QString& path);
// The "#part" of a topic path, '#' included; empty when it has none.
QString Fragment(const QString& path);

// A path as a help compiler stored it, found among the file's objects: compilers may store the
// author's full source path ("/home/x/help/page.htm", "C:\help\page.htm"), so leading folders
// are dropped until `contains` knows the rest. The path found with its "#part"; empty when none.
QString FindStored(const QString& stored, const std::function<bool(const QString&)>& contains);

// The caller's name of a help file: "file.chm", "file.chm::/topic.htm" or "file.chm>window"
// (the window name is ignored).
struct FileArgument {
    QString file;  // trimmed
    QString topic; // as given after "::", empty when there is none
};
FileArgument SplitFileArgument(const QString& argument);

} // namespace HelpPath
