/*
 * Feeds HTML pages to BoundNesting and checks what comes back: small pages against exact text,
 * very deep ones against MaxElementDepth and MaxTableDepth. The list of cases drives one
 * parameterized test, and its expected strings fix the output form, such as lower-case tag names,
 * double-quoted attributes and end tags for elements the page left open. Output of the deep pages
 * is too long to spell out, so Depths measures it by counting start and end tags.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "PageFilter.h"

namespace {

using PageFilter::BoundNesting;

// The label becomes part of the test's name, so it has to be unique in the list and hold only
// letters, digits or underscores.
struct FilterCase {
    const char* label;
    const char* page;
    const char* bounded;
};

class PageFiltering : public ::testing::TestWithParam<FilterCase> {};

TEST_P(PageFiltering, WritesTheTagsOutWellFormed) {
    EXPECT_EQ(BoundNesting(QString::fromUtf8(GetParam().page)).toStdString(), GetParam().bounded);
}

// An end tag first closes what is still open inside its element, so </div> after <div><b><i>x
// writes </i></b></div>; one with no open element to match is dropped. A cell directly in a table
// gets a row supplied: <table><td>a<td>b<tr> puts a and b in one row, which the explicit <tr> then
// ends. Outside a table the same tags go and their text stays.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageFiltering,
    ::testing::Values(
        FilterCase{"Plain", "<html><body><h1>Title</h1><p>Text &amp; more</p></body></html>",
                   "<html><body><h1>Title</h1><p>Text &amp; more</p></body></html>"},
        FilterCase{"LooseParagraphsAndItems", "<P>one<p>two<UL><li>a<LI>b</ul>",
                   "<p>one</p><p>two<ul><li>a</li><li>b</li></ul></p>"},
        FilterCase{"LongLooseListStaysFlat", "<ol><li>1<li>2<li>3<li>4<li>5<li>6<li>7<li>8</ol>",
                   "<ol><li>1</li><li>2</li><li>3</li><li>4</li><li>5</li><li>6</li><li>7</li>"
                   "<li>8</li></ol>"},
        FilterCase{"DefinitionList", "<dl><dt>a<dd>b<dt>c<dd>d</dl>",
                   "<dl><dt>a</dt><dd>b</dd><dt>c</dt><dd>d</dd></dl>"},
        FilterCase{"Attributes", "<a HREF=x.htm title='say \"hi\"' class = \"c\" nowrap>link</a>",
                   "<a href=\"x.htm\" title=\"say &quot;hi&quot;\" class=\"c\" nowrap>link</a>"},
        FilterCase{"VoidAndSelfClosed", "<br><IMG src=a.png><hr/><div/>x<link rel=stylesheet>",
                   "<br/><img src=\"a.png\"/><hr/><div></div>x<link rel=\"stylesheet\"/>"},
        FilterCase{"CommentsAndDeclarationsGo", "<!DOCTYPE html><!-- <table> -->a<! weird >b",
                   "ab"},
        FilterCase{"LessThanThatOpensNoTag", "a < b <> c <3 <\"table\">",
                   "a &lt; b &lt;> c &lt;3 &lt;\"table\">"},
        FilterCase{"StrayEndTagsGo", "</div></table></ td>x<b>y</i></b>", "x<b>y</b>"},
        FilterCase{"EndTagClosesWhatIsInside", "<div><b><i>x</div>y",
                   "<div><b><i>x</i></b></div>y"},
        FilterCase{"UnclosedAtTheEnd", "<table><tr><td>x", "<table><tr><td>x</td></tr></table>"},
        FilterCase{"CellsFindTheirRow", "<table><td>a<td>b<tr><th>c</table>",
                   "<table><tr><td>a</td><td>b</td></tr><tr><th>c</th></tr></table>"},
        FilterCase{"TablePartsOutsideATableGo", "<td>a</td><tr>b<tbody>c<col>", "abc"},
        FilterCase{"UnclosedCellEndsAtTheNextRow", "<table><tr><td><div>a<tr><td>b</table>",
                   "<table><tr><td><div>a</div></td></tr><tr><td>b</td></tr></table>"}),
    [](const auto& info) { return std::string(info.param.label); });

// The deepest nesting of the bounded page's tags (it is well formed, so counting will do), and
// of its tables.
std::pair<int, int> Depths(const QString& page) {
    // Group 1 is the slash of an end tag, group 3 that of a self-closed one. The attribute part is
    // lazy so that group 3 gets the final slash: <br/> gives an empty group 1, "br" and "/".
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-z0-9:_.-]+)[^>]*?(/?)>"));
    int depth = 0, tables = 0, deepest = 0, deepestTables = 0;
    for (auto it = tag.globalMatch(page); it.hasNext();) {
        const auto match = it.next();
        // A self-closed tag opens and closes at once, so it leaves the depth as it was.
        if (!match.captured(3).isEmpty())
            continue;
        const int step = match.captured(1).isEmpty() ? 1 : -1;
        depth += step;
        if (match.captured(2) == QLatin1String("table"))
            tables += step;
        EXPECT_GE(depth, 0);
        deepest = std::max(deepest, depth);
        deepestTables = std::max(deepestTables, tables);
    }
    EXPECT_EQ(depth, 0);
    return {deepest, deepestTables};
}

TEST(PageFilterDepth, NestingPastTheBoundsJoinsTheInnermostLevelKept) {
    // None of the 30 tables is closed. The equality below can hold only while MaxTableDepth is at
    // most 30.
    const QString tables =
        QStringLiteral("<table><tr><td>cell").repeated(30) + QStringLiteral("end");
    const QString bounded = BoundNesting(tables);
    EXPECT_EQ(Depths(bounded).second, PageFilter::MaxTableDepth);
    // Tags past the bound go, but the text of all 30 cells has to survive.
    EXPECT_EQ(bounded.count(QStringLiteral("cell")), 30);
    EXPECT_TRUE(bounded.contains(QStringLiteral("end")));

    for (const QString& page :
         {QStringLiteral("<ul><li>x").repeated(5000), QStringLiteral("<div>x").repeated(5000),
          QStringLiteral("<b><i>x").repeated(5000) + QStringLiteral("</i></b>").repeated(5000),
          QStringLiteral("<table><td>x<td><tr><div>").repeated(100)}) {
        const auto [depth, tableDepth] = Depths(BoundNesting(page));
        // The depth must reach the bound exactly, so each page has to nest at least that deep: the
        // list page opens two elements per repeat, 10000 in all. The first three pages hold no
        // table, hence only an upper limit for tables.
        EXPECT_EQ(depth, PageFilter::MaxElementDepth);
        EXPECT_LE(tableDepth, PageFilter::MaxTableDepth);
    }
}

TEST(PageFilterDepth, ContentOfATableLeftOutStaysApartAndTheOuterTableGoesOn) {
    const QString page = QStringLiteral("<table><tr><td>").repeated(PageFilter::MaxTableDepth) +
                         QStringLiteral("<table><tr><td>a<td>b<tr><td>c</table>after") +
                         QStringLiteral("</td></tr></table>").repeated(PageFilter::MaxTableDepth) +
                         QStringLiteral("<table><tr><td>next</td></tr></table>");
    const QString bounded = BoundNesting(page);
    // In the table left out, a new cell becomes a space and a new row <br/>, so a<td>b<tr><td>c
    // reads "a b<br/> c". Its </table> must not close the kept table around it, or "after" would
    // fall outside the cell that </td> ends here.
    EXPECT_TRUE(bounded.contains(QStringLiteral("a b<br/> cafter</td>"))) << bounded.toStdString();
    EXPECT_TRUE(bounded.endsWith(QStringLiteral("<table><tr><td>next</td></tr></table>")));
    EXPECT_EQ(Depths(bounded).second, PageFilter::MaxTableDepth);
}

} // namespace
