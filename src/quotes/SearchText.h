// The folded form of text that the quote book searches and sorts by, so that "zoe" finds
// "Zoë" and "ZOE": compatibility-decomposed, its combining marks dropped, case-folded.
#pragma once

#include <QString>

// The folded form of `text`. Controls (a newline in the notes, a tab) become spaces, so that a
// search can't match across the fields that a search key joins with FieldSeparator.
QString FoldForSearch(const QString& text);

// Joins the folded fields of one search key; folded text never holds it.
inline constexpr QChar FieldSeparator = u'\x1f';

// A LIKE pattern (with ESCAPE '\') that matches any text holding the folded `needle`, its %, _
// and \ taken literally.
QString ContainsPattern(const QString& needle);
