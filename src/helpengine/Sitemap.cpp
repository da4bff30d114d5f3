/*
 * Turns the bytes of a contents or index file into a flat list in which each entry carries its
 * list depth. One pattern walks the tags and a second the attributes inside each tag, while the
 * list depth and the item being read carry over from one tag to the next. An item reaches the
 * result only when its object closes, and character references are decoded only in the values kept
 * from its parameters.
 */
#include "Sitemap.h"

#include "HtmlEntities.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The character references these files use: named ones (a translated file writes its
// accented letters so) and numeric ones.
QString DecodeEntities(const QString& text) {
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QRegularExpression reference(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z][a-zA-Z0-9]{1,7});"));
    QString result;
    qsizetype last = 0;
    for (auto matches = reference.globalMatch(text); matches.hasNext();) {
        const auto match = matches.next();
        const QString name = match.captured(1);
        char32_t code = 0;
        if (name.startsWith(QLatin1String("#x")) || name.startsWith(QLatin1String("#X")))
            code = name.mid(2).toUInt(nullptr, 16);
        else if (name.startsWith(QLatin1Char('#')))
            code = name.mid(1).toUInt();
        else
            code = NamedHtmlEntity(name);
        // Zero, surrogates and numbers past the Unicode range stand for no character. Skipping
        // leaves `last` where it was, so the reference is copied as written with the next piece of
        // text.
        if (code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            continue;
        result += text.mid(last, match.capturedStart() - last);
        result += QString::fromUcs4(&code, 1);
        last = match.capturedEnd();
    }
    return result + text.mid(last);
}

} // namespace

std::vector<SitemapEntry> ParseSitemap(const QByteArray& html) {
    static const QRegularExpression tagPattern(
        QStringLiteral(R"re(<\s*(/?)\s*([A-Za-z]+)([^>]*)>)re"));
    static const QRegularExpression attributePattern(
        QStringLiteral(R"re(([A-Za-z_:-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"));

    const QString text = QString::fromUtf8(html);
    std::vector<SitemapEntry> entries;
    int depth = -1;
    bool inItem = false;
    SitemapEntry item;
    for (auto tags = tagPattern.globalMatch(text); tags.hasNext();) {
        const auto tag = tags.next();
        const bool closing = !tag.captured(1).isEmpty();
        const QString name = tag.captured(2).toLower();
        QString type, paramName, paramValue;
        for (auto attributes = attributePattern.globalMatch(tag.captured(3));
             attributes.hasNext();) {
            const auto attribute = attributes.next();
            const QString key = attribute.captured(1).toLower();
            QString value = attribute.captured(2);
            // The pattern has one group each for double-quoted, single-quoted and bare values. A
            // group that took no part in the match is null, so the tests move on to the one that
            // did.
            if (value.isNull())
                value = attribute.captured(3);
            if (value.isNull())
                value = attribute.captured(4);
            if (key == QLatin1String("type"))
                type = value;
            else if (key == QLatin1String("name"))
                paramName = value;
            else if (key == QLatin1String("value"))
                paramValue = value;
        }
        if (name == QLatin1String("ul")) {
            depth += closing ? -1 : 1;
            // A stray closing tag can't take the count below its start, or the lists after it
            // would come out too shallow.
            if (depth < -1)
                depth = -1;
        } else if (name == QLatin1String("object")) {
            if (!closing && type.compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0) {
                inItem = true;
                // An object outside every list has depth -1 and is stored at 0; one inside twenty
                // lists has depth 19 and is stored at 16. An item still open here is dropped.
                item = SitemapEntry{{}, {}, std::clamp(depth, 0, MaxSitemapDepth)};
            } else if (closing && inItem) {
                inItem = false;
                // A name alone is kept as a heading; an object that gave neither name nor topic
                // adds nothing.
                if (!item.name.isEmpty() || !item.local.isEmpty())
                    entries.push_back(item);
            }
        } else if (name == QLatin1String("param") && inItem && !closing) {
            // An entry may name several pages; the first is the one it opens.
            if (paramName.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 &&
                item.name.isEmpty())
                item.name = DecodeEntities(paramValue).trimmed();
            else if (paramName.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0 &&
                     item.local.isEmpty())
                item.local = DecodeEntities(paramValue).trimmed();
        }
    }
    return entries;
}
