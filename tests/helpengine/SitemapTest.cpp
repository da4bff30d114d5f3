/*
 * Runs sitemap HTML through ParseSitemap and compares the flat list it returns, in order, by name,
 * local and depth, where the outermost list has depth 0. Small cases cover nesting, loosely
 * written markup, character references and unbalanced tags. A generated page then nests lists past
 * MaxSitemapDepth to check how the depth is capped.
 */
#include <gtest/gtest.h>

#include "Sitemap.h"

namespace {

// An entry without a Local parameter is expected with an empty local, as for "Grandchild".
struct Expected {
    const char* name;
    const char* local;
    int depth;
};

struct SitemapCase {
    const char* label;
    const char* html;
    std::vector<Expected> entries;
};

class SitemapParsing : public ::testing::TestWithParam<SitemapCase> {};

TEST_P(SitemapParsing, ReadsEntriesInOrderWithTheirDepth) {
    const auto entries = ParseSitemap(QByteArray(GetParam().html));
    // A wrong count has to end the test here, since the loop uses one index for both lists.
    ASSERT_EQ(entries.size(), GetParam().entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name.toStdString(), GetParam().entries[i].name) << i;
        EXPECT_EQ(entries[i].local.toStdString(), GetParam().entries[i].local) << i;
        EXPECT_EQ(entries[i].depth, GetParam().entries[i].depth) << i;
    }
}

// In "Nested" the site properties object yields no entry, and the two </UL> after "Grandchild"
// bring the depth from 2 back to 0 for "Next". In "LooseHtml" the first of two Local values wins,
// giving a.htm, and the unknown reference &bogus; stays as written. In "UnbalancedAndEmpty" the
// leading </UL></UL> don't take the depth below 0, so X, in no list at all, gets 0; an object with
// no parameters and one that is never closed add nothing.
INSTANTIATE_TEST_SUITE_P(
    Files, SitemapParsing,
    ::testing::Values(
        SitemapCase{
            "Nested",
            R"(<OBJECT type="text/site properties"><param name="Window Styles" value="0x800025"></OBJECT>
<UL><LI> <OBJECT type="text/sitemap"><param name="Name" value="Top"><param name="Local" value="top.htm"></OBJECT>
<UL><LI> <OBJECT type="text/sitemap"><param name="Name" value="Child"><param name="Local" value="sub/child.htm#part"></OBJECT>
<UL><LI><OBJECT type="text/sitemap"><param name="Name" value="Grandchild"></OBJECT></UL></UL>
<LI> <OBJECT type="text/sitemap"><param name="Name" value="Next"><param name="Local" value="next.htm"></OBJECT></UL>)",
            {{"Top", "top.htm", 0},
             {"Child", "sub/child.htm#part", 1},
             {"Grandchild", "", 2},
             {"Next", "next.htm", 0}}},
        SitemapCase{"LooseHtml",
                    "<ul><li><object TYPE='Text/Sitemap'><PARAM NAME=name VALUE='A &amp; B'>"
                    "<param name=local value=a.htm><param name=\"Local\" value=\"second.htm\">"
                    "</object><li><object type=\"text/sitemap\"><param name=\"Name\" "
                    "value=\"Caf&#233; &lt;x&gt; &bogus;\"><param name=\"Local\" value=\"c.htm\">"
                    "</object></ul>",
                    {{"A & B", "a.htm", 0}, {"Caf\u00e9 <x> &bogus;", "c.htm", 0}}},
        // Translated files write their accented letters as named references.
        SitemapCase{"NamedLetters",
                    "<ul><li><object type=\"text/sitemap\"><param name=\"Name\" "
                    "value=\"K&uuml;nstler &amp; Stra&szlig;e\"><param name=\"Local\" "
                    "value=\"de.html\"></object><li><object type=\"text/sitemap\">"
                    "<param name=\"Name\" value=\"D&eacute;compte &agrave; 10&nbsp;&euro; "
                    "&frac12;\"><param name=\"Local\" value=\"fr.html\"></object></ul>",
                    {{"K\u00fcnstler & Stra\u00dfe", "de.html", 0},
                     {"D\u00e9compte \u00e0 10\u00a0\u20ac \u00bd", "fr.html", 0}}},
        SitemapCase{"UnbalancedAndEmpty",
                    "</UL></UL><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"X\">"
                    "</OBJECT><OBJECT type=\"text/sitemap\"></OBJECT><OBJECT type=\"text/sitemap\">"
                    "<param name=\"Name\" value=\"Unclosed\">",
                    {{"X", "", 0}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SitemapDepth, DeeperEntriesJoinTheDeepestLevelAndLaterOnesKeepTheirs) {
    const QByteArray entry = "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"e\">"
                             "</object>";
    // Five levels past the cap, so that several entries have to share the deepest depth.
    const int levels = MaxSitemapDepth + 5;
    // Opens one list per level, each with an entry, then closes all but the outermost, so the last
    // entry stands in that list again.
    const QByteArray html = QByteArray("<ul>" + entry).repeated(levels) +
                            QByteArray("</ul>").repeated(levels - 1) + entry + "</ul>";
    const auto entries = ParseSitemap(html);
    // One entry per level plus the last: those too deep are kept, not dropped.
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(levels + 1));
    for (int i = 0; i < levels; ++i)
        EXPECT_EQ(entries[static_cast<std::size_t>(i)].depth, std::min(i, MaxSitemapDepth)) << i;
    // The cap on the deeper entries must not carry over to one that follows them at the outermost
    // level.
    EXPECT_EQ(entries.back().depth, 0);
}

} // namespace
