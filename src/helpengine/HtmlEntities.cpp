/*
 * Maps the name of an HTML character reference to its Unicode code point through one hash table,
 * which is built on the first call and kept until the program ends. The table is const and
 * initialised under C++'s rules for local statics, so later calls only read it. A lookup changes
 * nothing and keeps nothing of the name passed in.
 */
#include "HtmlEntities.h"

#include <QHash>

// Names must match in case as well as in spelling: "Auml" gives 0x00c4, "auml" gives 0x00e4, and
// "AMP" gives 0. The values are Unicode code points, not Windows-1252 bytes, so "euro" gives
// 0x20ac. The keys are views that own no text; they rest on string literals, which last as long as
// the table. A key made from a temporary QString would dangle.
char32_t NamedHtmlEntity(QStringView name) {
    // ISO 8859-1's letters and signs, and the typographic ones of Windows-1252.
    static const QHash<QStringView, char32_t> entities = {
        {u"amp", '&'},       {u"lt", '<'},        {u"gt", '>'},        {u"quot", '"'},
        {u"apos", '\''},     {u"nbsp", 0x00a0},   {u"iexcl", 0x00a1},  {u"cent", 0x00a2},
        {u"pound", 0x00a3},  {u"curren", 0x00a4}, {u"yen", 0x00a5},    {u"brvbar", 0x00a6},
        {u"sect", 0x00a7},   {u"uml", 0x00a8},    {u"copy", 0x00a9},   {u"ordf", 0x00aa},
        {u"laquo", 0x00ab},  {u"not", 0x00ac},    {u"shy", 0x00ad},    {u"reg", 0x00ae},
        {u"macr", 0x00af},   {u"deg", 0x00b0},    {u"plusmn", 0x00b1}, {u"sup2", 0x00b2},
        {u"sup3", 0x00b3},   {u"acute", 0x00b4},  {u"micro", 0x00b5},  {u"para", 0x00b6},
        {u"middot", 0x00b7}, {u"cedil", 0x00b8},  {u"sup1", 0x00b9},   {u"ordm", 0x00ba},
        {u"raquo", 0x00bb},  {u"frac14", 0x00bc}, {u"frac12", 0x00bd}, {u"frac34", 0x00be},
        {u"iquest", 0x00bf}, {u"Agrave", 0x00c0}, {u"Aacute", 0x00c1}, {u"Acirc", 0x00c2},
        {u"Atilde", 0x00c3}, {u"Auml", 0x00c4},   {u"Aring", 0x00c5},  {u"AElig", 0x00c6},
        {u"Ccedil", 0x00c7}, {u"Egrave", 0x00c8}, {u"Eacute", 0x00c9}, {u"Ecirc", 0x00ca},
        {u"Euml", 0x00cb},   {u"Igrave", 0x00cc}, {u"Iacute", 0x00cd}, {u"Icirc", 0x00ce},
        {u"Iuml", 0x00cf},   {u"ETH", 0x00d0},    {u"Ntilde", 0x00d1}, {u"Ograve", 0x00d2},
        {u"Oacute", 0x00d3}, {u"Ocirc", 0x00d4},  {u"Otilde", 0x00d5}, {u"Ouml", 0x00d6},
        {u"times", 0x00d7},  {u"Oslash", 0x00d8}, {u"Ugrave", 0x00d9}, {u"Uacute", 0x00da},
        {u"Ucirc", 0x00db},  {u"Uuml", 0x00dc},   {u"Yacute", 0x00dd}, {u"THORN", 0x00de},
        {u"szlig", 0x00df},  {u"agrave", 0x00e0}, {u"aacute", 0x00e1}, {u"acirc", 0x00e2},
        {u"atilde", 0x00e3}, {u"auml", 0x00e4},   {u"aring", 0x00e5},  {u"aelig", 0x00e6},
        {u"ccedil", 0x00e7}, {u"egrave", 0x00e8}, {u"eacute", 0x00e9}, {u"ecirc", 0x00ea},
        {u"euml", 0x00eb},   {u"igrave", 0x00ec}, {u"iacute", 0x00ed}, {u"icirc", 0x00ee},
        {u"iuml", 0x00ef},   {u"eth", 0x00f0},    {u"ntilde", 0x00f1}, {u"ograve", 0x00f2},
        {u"oacute", 0x00f3}, {u"ocirc", 0x00f4},  {u"otilde", 0x00f5}, {u"ouml", 0x00f6},
        {u"divide", 0x00f7}, {u"oslash", 0x00f8}, {u"ugrave", 0x00f9}, {u"uacute", 0x00fa},
        {u"ucirc", 0x00fb},  {u"uuml", 0x00fc},   {u"yacute", 0x00fd}, {u"thorn", 0x00fe},
        {u"yuml", 0x00ff},   {u"OElig", 0x0152},  {u"oelig", 0x0153},  {u"Scaron", 0x0160},
        {u"scaron", 0x0161}, {u"Yuml", 0x0178},   {u"euro", 0x20ac},   {u"ndash", 0x2013},
        {u"mdash", 0x2014},  {u"hellip", 0x2026}, {u"lsquo", 0x2018},  {u"rsquo", 0x2019},
        {u"sbquo", 0x201a},  {u"ldquo", 0x201c},  {u"rdquo", 0x201d},  {u"bdquo", 0x201e},
        {u"lsaquo", 0x2039}, {u"rsaquo", 0x203a}, {u"trade", 0x2122},  {u"bull", 0x2022},
        {u"dagger", 0x2020}, {u"Dagger", 0x2021}, {u"permil", 0x2030},
    };
    // The table is const, so find adds no entry for an unknown name.
    const auto found = entities.find(name);
    // No entry has the value 0, so 0 can only mean that the name is not in the table.
    return found == entities.end() ? 0 : *found;
}
