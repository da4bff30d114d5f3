/*
 * Turns pages into per-word counts and answers a query by intersecting them. Build hands each
 * readable page to AddPage, which gets text and title from PageText, splits them with Words and
 * files one posting per distinct word. Search splits the query with the same Words, so both sides
 * agree on what a word is. Page numbers are positions in pages_, which only grows, so every
 * posting list stays in ascending page order; the merge in Search depends on that.
 */
#include "HelpSearch.h"

#include <QFileInfo>
#include <algorithm>

#include "ChmArchive.h"
#include "HtmlEntities.h"

namespace {

QString DecodeBytes(const QByteArray& bytes) {
    // fromUtf8 doesn't fail on bad bytes but puts U+FFFD in their place, so one such character
    // anywhere switches the whole page to Latin-1.
    const QString text = QString::fromUtf8(bytes);
    // Not UTF-8: take it as the single-byte code page of the file's language.
    return text.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(bytes) : text;
}

// A no-break space is a space to the words it separates.
QChar NamedEntity(QStringView name) {
    const char32_t code = NamedHtmlEntity(name);
    if (code == 0xa0)
        return QChar(u' ');
    // One QChar holds a single UTF-16 unit, so a code past 0xffff gives the null QChar and
    // AppendText then keeps the entity as written.
    return code > 0 && code < 0x10000 ? QChar(static_cast<char16_t>(code)) : QChar();
}

// Decodes the entity starting at `text[at]` ('&'); `next` is set past it. A null QChar when it
// isn't one.
QChar Entity(const QString& text, qsizetype at, qsizetype* next) {
    // Looked for nearby only, so that a page full of bare '&' still reads in linear time.
    const qsizetype semicolon = QStringView(text).mid(at + 1, 10).indexOf(u';');
    if (semicolon < 0)
        return {};
    // For "&amp;" at 0 the semicolon is found at 3, so end is 4, the name is "amp" and `next`
    // becomes 5.
    const qsizetype end = at + 1 + semicolon;
    const QStringView name = QStringView(text).mid(at + 1, end - at - 1);
    *next = end + 1;
    if (name.startsWith(u'#')) {
        bool ok = false;
        // "#x41" is read as hexadecimal 41 and "#65" as decimal 65, both 'A'. The size test keeps
        // name[1] in range for "&#;", which then fails to parse.
        const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X')
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        // Surrogates start at 0xd800 and are no characters by themselves; that code and all above
        // it are refused, as is 0.
        return ok && code > 0 && code < 0xd800 ? QChar(static_cast<char16_t>(code)) : QChar();
    }
    return NamedEntity(name);
}

// Text from `html[from]` up to the next tag, entities decoded, appended to `out`.
qsizetype AppendText(const QString& html, qsizetype from, QString* out) {
    qsizetype i = from;
    while (i < html.size() && html[i] != u'<') {
        if (html[i] == u'&') {
            qsizetype end = 0;
            // A decoded '<' goes straight to `out`, so "&lt;b&gt;" is never taken for a tag. A '&'
            // that starts no entity is copied as it stands, and the scan moves on by one.
            const QChar decoded = Entity(html, i, &end);
            if (!decoded.isNull()) {
                out->append(decoded);
                i = end;
                continue;
            }
        }
        out->append(html[i]);
        ++i;
    }
    return i;
}

// The slash is skipped, so "<H1>" and "</h1>" both give "h1"; the caller tells them apart.
// "<!DOCTYPE" gives an empty name.
QString TagName(const QString& html, qsizetype lt) {
    qsizetype i = lt + 1;
    if (i < html.size() && html[i] == u'/')
        ++i;
    const qsizetype begin = i;
    while (i < html.size() && html[i].isLetterOrNumber())
        ++i;
    return html.mid(begin, i - begin).toLower();
}

} // namespace

QString HelpSearchIndex::PageText(const QByteArray& bytes, QString* title) {
    const QString html = DecodeBytes(bytes);
    QString text, titleText, heading;
    bool inHead = false, inTitle = false, inHeading = false, headingDone = false;
    qsizetype i = 0;
    while (i < html.size()) {
        if (html[i] != u'<') {
            QString run;
            // Title text goes to the title alone and other text in the head is dropped, while
            // heading text also stays in the page's text.
            i = AppendText(html, i, &run);
            if (inTitle) {
                titleText += run;
            } else if (!inHead) {
                text += run;
                if (inHeading)
                    heading += run;
            }
            continue;
        }
        if (QStringView(html).mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            // A comment that is never closed takes the rest of the page with it.
            i = end < 0 ? html.size() : end + 3;
            continue;
        }
        const bool closing = i + 1 < html.size() && html[i + 1] == u'/';
        const QString name = TagName(html, i);
        const qsizetype gt = html.indexOf(u'>', i + 1);
        i = gt < 0 ? html.size() : gt + 1;
        if (name == QLatin1String("script") || name == QLatin1String("style")) {
            if (!closing) {
                const qsizetype end =
                    html.indexOf(QLatin1String("</") + name, i, Qt::CaseInsensitive);
                // Stops at the closing tag, not past it: the next turn reads it as an ordinary
                // tag. Without the jump, a '<' in a script would be read as markup.
                i = end < 0 ? html.size() : end;
            }
        } else if (name == QLatin1String("head")) {
            inHead = !closing;
        } else if (name == QLatin1String("title")) {
            inTitle = !closing;
        } else if (name == QLatin1String("h1")) {
            // Only the first h1 can supply the title; once it is closed, headingDone shuts out
            // later ones.
            if (!closing && !headingDone) {
                inHeading = true;
            } else if (closing && inHeading) {
                inHeading = false;
                headingDone = true;
            }
        }
        if (!inHead)
            text += u' '; // a tag ends a word
    }
    if (title) {
        *title = titleText.simplified();
        if (title->isEmpty())
            *title = heading.simplified();
    }
    return text;
}

// A separator is kept only between two digits, so in "17.5, 3" the full stop stays and the comma
// ends the word. A word therefore never ends in a separator.
QStringList HelpSearchIndex::Words(const QString& text) {
    QStringList words;
    QString word;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c.isLetterOrNumber()) {
            word.append(c.toLower());
            continue;
        }
        // "1,213.96" and "17.5" are one word each.
        if ((c == u'.' || c == u',') && !word.isEmpty() && word.back().isDigit() && i + 1 < n &&
            text[i + 1].isDigit()) {
            word.append(c);
            continue;
        }
        if (!word.isEmpty())
            words.append(std::exchange(word, QString()));
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

void HelpSearchIndex::AddPage(const QString& path, const QByteArray& html) {
    QString title;
    const QString text = PageText(html, &title);
    // Taken before the push, so it is the index the new page will have.
    const int page = static_cast<int>(pages_.size());
    pages_.push_back({path, title.isEmpty() ? QFileInfo(path).fileName() : title});
    QHash<QString, int> counts;
    // The space keeps the title's last word apart from the text's first. `title` is still empty
    // when the file name stands in for it, so file names are not searchable.
    for (const QString& word : Words(title + u' ' + text))
        ++counts[word];
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        postings_[it.key()].push_back({page, it.value()});
}

HelpSearchIndex HelpSearchIndex::Build(const ChmArchive& archive) {
    HelpSearchIndex index;
    for (const QString& name : archive.Names()) {
        if (!name.startsWith(u'/') || !IsPagePath(name))
            continue;
        // A page that can't be read takes no page number, so pages_ has no gaps.
        if (const auto html = archive.Read(name))
            index.AddPage(name.mid(1), *html);
    }
    return index;
}

std::vector<HelpSearchIndex::Hit> HelpSearchIndex::Search(const QString& query) const {
    QStringList words = Words(query);
    // A repeated word would otherwise have its occurrences added twice.
    words.removeDuplicates();
    if (words.isEmpty())
        return {};
    std::vector<Hit> hits;
    for (qsizetype w = 0; w < words.size(); ++w) {
        const auto found = postings_.constFind(words[w]);
        if (found == postings_.cend())
            return {};
        if (w == 0) {
            for (const Posting& posting : *found)
                hits.push_back({posting.page, posting.count});
            continue;
        }
        // Both lists are in page order: keep the pages on both.
        std::vector<Hit> kept;
        // `posting` never needs to go back, as both lists ascend. With hits on pages 1, 4, 7 and
        // postings on 2, 4, 9, only page 4 is kept, with its two counts added.
        auto posting = found->cbegin();
        for (const Hit& hit : hits) {
            while (posting != found->cend() && posting->page < hit.page)
                ++posting;
            if (posting != found->cend() && posting->page == hit.page)
                kept.push_back({hit.page, hit.occurrences + posting->count});
        }
        hits = std::move(kept);
    }
    std::sort(hits.begin(), hits.end(), [this](const Hit& a, const Hit& b) {
        if (a.occurrences != b.occurrences)
            return a.occurrences > b.occurrences;
        return QString::localeAwareCompare(pages_[a.page].title, pages_[b.page].title) < 0;
    });
    return hits;
}
