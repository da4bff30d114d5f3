#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// One entry of a help file's contents (.hhc) or index (.hhk): an <OBJECT type="text/sitemap">
// with its "Name" and "Local" parameters, at the depth of the <UL> lists around it.
struct SitemapEntry {
    QString name;
    QString local; // the topic, as written; empty for a heading without a page
    int depth = 0; // 0 for the outermost list, at most MaxSitemapDepth
};

// Entries nested deeper join this level: no real contents go near it, and the tree view lays
// out and frees its items recursively.
constexpr int MaxSitemapDepth = 16;

// Reads the entries in document order. Tolerant of the loose HTML these files are written in:
// tag and attribute names in any case, quoted or bare values, unclosed <LI> and <param>.
std::vector<SitemapEntry> ParseSitemap(const QByteArray& html);
