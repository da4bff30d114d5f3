#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class ChmArchive;

// A full-text index of the pages of one help file, built from the pages themselves: every
// word of a page's text (markup, scripts and style sheets left out, entities decoded), folded
// to lower case. A search lists the pages holding every word asked for.
class HelpSearchIndex {
public:
    struct Page {
        QString path;  // as stored, without the leading "/"
        QString title; // the page's <title>, else its first heading, else its file name
    };
    struct Hit {
        int page;        // into Pages()
        int occurrences; // of all the words asked for, together
    };

    // Reads every page of the archive; pages that can't be read are left out.
    static HelpSearchIndex Build(const ChmArchive& archive);
    // One page's text: the tests and the benchmark build an index without a file.
    void AddPage(const QString& path, const QByteArray& html);

    // Pages holding every word of `query`, the most occurrences first, then by title.
    // Empty when the query has no word or some word is on no page.
    std::vector<Hit> Search(const QString& query) const;

    const std::vector<Page>& Pages() const { return pages_; }

    // The words of a text as the index keeps them: letters and digits, with a full stop or
    // comma kept between digits ("1,213.96"), folded to lower case.
    static QStringList Words(const QString& text);
    // The readable text of a page and its title.
    static QString PageText(const QByteArray& html, QString* title);

private:
    struct Posting {
        int page;
        int count;
    };
    std::vector<Page> pages_;
    QHash<QString, std::vector<Posting>> postings_; // each list in page order
};
