// Page names as links, the contents, the file's system data and the caller's argument give them.
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "HelpPath.h"

namespace {

// One link and what it should become. The label ends up in the test's name, so it must be unique
// in the table and hold only letters, digits and underscores.
struct NormaliseCase {
    const char* label;
    const char* link;
    const char* normalised;
    const char* page;
    const char* fragment;
};

class HelpPathNormalise : public ::testing::TestWithParam<NormaliseCase> {};

// Page and Fragment are given the normalised path, not the raw link. In each case the two expected
// parts joined give the normalised path again, which is why the fragment keeps its '#'.
TEST_P(HelpPathNormalise, GivesThePathWithItsPageAndFragment) {
    const NormaliseCase& c = GetParam();
    const QString path = HelpPath::Normalise(QString::fromUtf8(c.link));
    EXPECT_EQ(path.toStdString(), c.normalised);
    EXPECT_EQ(HelpPath::Page(path).toStdString(), c.page);
    EXPECT_EQ(HelpPath::Fragment(path).toStdString(), c.fragment);
}

// An empty result means the link names no page in the help file. Everything up to "::" is dropped,
// and a colon after that is plain text: "file.chm::/a:b.htm#c:d" gives "a:b.htm#c:d". With no such
// prefix a colon refuses the whole link, even in the fragment, as in "page.htm#a:b".
INSTANTIATE_TEST_SUITE_P(
    Links, HelpPathNormalise,
    ::testing::Values(NormaliseCase{"Plain", "gross.htm", "gross.htm", "gross.htm", ""},
                      NormaliseCase{"LeadingSlashes", "//sub/page.htm#part", "sub/page.htm#part",
                                    "sub/page.htm", "#part"},
                      NormaliseCase{"Trimmed", " \tpage.htm \n", "page.htm", "page.htm", ""},
                      NormaliseCase{"Backslashes", "\\sub\\page.htm#a\\b", "sub/page.htm#a/b",
                                    "sub/page.htm", "#a/b"},
                      NormaliseCase{"FilePrefix", "ms-its:Varnaby.chm::/vat.html#reg",
                                    "vat.html#reg", "vat.html", "#reg"},
                      NormaliseCase{"StorePrefixWithDrive",
                                    "mk:@MSITStore:C:\\help\\Varnaby.chm::\\sub\\p.htm",
                                    "sub/p.htm", "sub/p.htm", ""},
                      NormaliseCase{"ColonAfterThePrefix", "file.chm::/a:b.htm#c:d", "a:b.htm#c:d",
                                    "a:b.htm", "#c:d"},
                      NormaliseCase{"WebPage", "https://example.com/page.htm", "", "", ""},
                      NormaliseCase{"MailAddress", "mailto:help@example.com", "", "", ""},
                      NormaliseCase{"Drive", "C:/help/page.htm", "", "", ""},
                      NormaliseCase{"ColonInTheFragment", "page.htm#a:b", "", "", ""},
                      // What follows '#' never picks the page.
                      NormaliseCase{"PrefixInTheFragment", "page.htm#x::other.htm", "", "", ""},
                      NormaliseCase{"FragmentOnly", "#part", "#part", "", "#part"},
                      NormaliseCase{"EmptyFragment", "page.htm#", "page.htm#", "page.htm", "#"},
                      NormaliseCase{"TwoMarks", "page.htm#a#b", "page.htm#a#b", "page.htm", "#a#b"},
                      NormaliseCase{"FileWithoutTopic", "Varnaby.chm::", "", "", ""},
                      NormaliseCase{"Empty", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

// A path as it may be stored in a help file, and the object it should lead to; an empty `found`
// means that no page matches.
struct StoredCase {
    const char* label;
    const char* stored;
    const char* found;
};

class HelpPathFindStored : public ::testing::TestWithParam<StoredCase> {};

// The lookup is a callback, so a plain set can stand in for a help file and the test can record
// each path it is asked for.
TEST_P(HelpPathFindStored, DropsLeadingFoldersUntilTheFileHoldsTheRest) {
    // The internal storage name is in the set on purpose: the InternalStorage case then shows that
    // it is refused, not merely absent. Names are held without a leading slash, the form the
    // callback must be asked in.
    const QSet<QString> objects{QStringLiteral("overview.html"), QStringLiteral("sub/page.htm"),
                                QStringLiteral("::DataSpace/Storage/MSCompressed/ControlData")};
    QStringList asked;
    const QString found =
        HelpPath::FindStored(QString::fromUtf8(GetParam().stored), [&](const QString& path) {
            asked.append(path);
            return objects.contains(path);
        });
    EXPECT_EQ(found.toStdString(), GetParam().found);
    // Whatever the stored path looks like, the callback must be asked only for a bare object name:
    // not empty, no leading slash and no fragment.
    for (const QString& path : asked)
        EXPECT_TRUE(!path.isEmpty() && !path.startsWith(QLatin1Char('/')) &&
                    !path.contains(QLatin1Char('#')))
            << "asked for " << path.toStdString();
}

// Folders are only dropped from the front, never added: "/home/x/help/sub/page.htm" ends at
// "sub/page.htm", but a bare "page.htm" doesn't find it. A drive is dropped like a folder here,
// though Normalise refuses such a path. The fragment takes no part in the lookup yet is kept in
// the result, as "#top" shows.
INSTANTIATE_TEST_SUITE_P(
    Paths, HelpPathFindStored,
    ::testing::Values(
        StoredCase{"AsStored", "overview.html", "overview.html"},
        StoredCase{"LeadingSlash", "/overview.html", "overview.html"},
        StoredCase{"Trimmed", " overview.html ", "overview.html"},
        StoredCase{"AuthorsFolders", "/home/x/help/sub/page.htm", "sub/page.htm"},
        StoredCase{"DriveAndBackslashes", "C:\\help\\overview.html#top", "overview.html#top"},
        StoredCase{"FilePrefix", "Varnaby.chm::/sub/page.htm", "sub/page.htm"},
        // A topic is a page, never the file's own storage.
        StoredCase{"InternalStorage", "::DataSpace/Storage/MSCompressed/ControlData", ""},
        StoredCase{"NotLookedForInFolders", "page.htm", ""},
        StoredCase{"Missing", "/home/x/missing.htm", ""}, StoredCase{"FragmentOnly", "#SYSTEM", ""},
        StoredCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

// The file argument of a help call, and the file and topic expected from it.
struct ArgumentCase {
    const char* label;
    const char* argument;
    const char* file;
    const char* topic;
};

class HelpPathFileArgument : public ::testing::TestWithParam<ArgumentCase> {};

// The window name has no expected value of its own; the cases check that it is gone from both file
// and topic. The topic comes back as written, with its leading slash and fragment.
TEST_P(HelpPathFileArgument, SplitsTheFileFromItsTopicAndWindow) {
    const HelpPath::FileArgument split =
        HelpPath::SplitFileArgument(QString::fromUtf8(GetParam().argument));
    EXPECT_EQ(split.file.toStdString(), GetParam().file);
    EXPECT_EQ(split.topic.toStdString(), GetParam().topic);
}

// The last '>' starts the window name, so "a>b.chm>main" leaves "a>b.chm" as the file. The space
// before '>' in the Window case must go too, so trimming the ends of the whole argument isn't
// enough. Either part may be missing and is then empty.
INSTANTIATE_TEST_SUITE_P(
    Arguments, HelpPathFileArgument,
    ::testing::Values(ArgumentCase{"FileOnly", "Varnaby.chm", "Varnaby.chm", ""},
                      ArgumentCase{"Window", " Varnaby.chm >main", "Varnaby.chm", ""},
                      ArgumentCase{"Topic", "Varnaby.chm::/vat.html", "Varnaby.chm", "/vat.html"},
                      ArgumentCase{"PathTopicAndWindow",
                                   "/opt/help/Varnaby.chm::/vat.html#reg>main",
                                   "/opt/help/Varnaby.chm", "/vat.html#reg"},
                      ArgumentCase{"LastMarkNamesTheWindow", "a>b.chm>main", "a>b.chm", ""},
                      ArgumentCase{"TopicWithoutFile", "::/vat.html", "", "/vat.html"},
                      ArgumentCase{"Empty", "", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
