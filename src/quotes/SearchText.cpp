/*
 * Folds text to one comparable form and builds LIKE patterns from it, so a pattern only suits a
 * column whose text went through FoldForSearch too.
 */
#include "SearchText.h"

QString FoldForSearch(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed[i];
        // Surrogate pairs pass whole; their category is that of the character they make.
        if (c.isHighSurrogate() && i + 1 < decomposed.size() &&
            decomposed[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, decomposed[i + 1]);
            const auto category = QChar::category(code);
            if (category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing) {
                kept += c;
                kept += decomposed[i + 1];
            }
            // Steps over the low surrogate whether the pair was kept or dropped, or the loop would
            // take it again by itself.
            ++i;
            continue;
        }
        const auto category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
            continue;
        kept += category == QChar::Other_Control ? QChar(u' ') : c;
    }
    return kept.toCaseFolded();
}

QString ContainsPattern(const QString& needle) {
    // Folding comes before escaping because decomposition can make a plain % out of a fullwidth
    // one. "5%_A" ends as %5\%\_a%, and an empty needle as %%.
    const QString folded = FoldForSearch(needle);
    QString pattern;
    pattern.reserve(folded.size() + 2);
    pattern += u'%';
    for (const QChar c : folded) {
        if (c == u'%' || c == u'_' || c == u'\\')
            pattern += u'\\';
        pattern += c;
    }
    pattern += u'%';
    return pattern;
}
