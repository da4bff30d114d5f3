// The INI line model on text alone: which value a read finds and what a write makes of the text.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "IniText.h"

namespace {

struct FindCase {
    const char* text;
    bool crLines;
    const char* section;
    const char* key;
    std::optional<std::string> value;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FindCase. Without it a failed row would be printed as raw bytes.
void PrintTo(const FindCase& c, std::ostream* os) {
    *os << "[" << c.section << "] " << c.key << " in '" << c.text << "'";
}

// A row with std::nullopt expects no key at all, while a row with "" expects a key that is present
// with nothing after its equals sign.
class IniFindTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(IniFindTest, FindsTheFirstKeyOfTheFirstSection) {
    const FindCase& c = GetParam();
    const auto found = ini::FindValue(c.text, c.crLines, c.section, c.key);
    // Ends the test on a mismatch, so once found holds a value, c.value holds one too and both can
    // be dereferenced.
    ASSERT_EQ(found.has_value(), c.value.has_value());
    if (found) {
        EXPECT_EQ(*found, *c.value);
    }
}

// Names match in any letter case, and a byte order mark doesn't hide the first header. Only the
// first section of a name is searched: Other=3 stands under the second [Rates] and isn't found.
// The line splits at its first equals sign, and quotes go only as a matching pair: "a=b" in double
// quotes reads as a=b, while 'x" keeps both marks.
INSTANTIATE_TEST_SUITE_P(
    Table, IniFindTest,
    ::testing::Values(
        FindCase{"[Rates]\nCommission=15\n", false, "rates", "COMMISSION", "15"},
        FindCase{"\xEF\xBB\xBF[Rates]\r\nCommission = 15 \r\n", false, "Rates", "Commission", "15"},
        FindCase{"[Rates]\rCommission=15\rAgentVat=4", true, "Rates", "AgentVat", "4"},
        // Without CR line ends a CR alone joins the lines.
        FindCase{"[Rates]\rCommission=15\r", false, "Rates", "Commission", std::nullopt},
        FindCase{"[Rates]\nKey=1\nKey=2\n[Rates]\nOther=3\n", false, "Rates", "Key", "1"},
        FindCase{"[Rates]\nKey=1\n[Rates]\nOther=3\n", false, "Rates", "Other", std::nullopt},
        FindCase{"[Rates\nKey=1\n", false, "Rates", "Key", std::nullopt},
        FindCase{"Key=1\n[Rates]\n", false, "Rates", "Key", std::nullopt},
        FindCase{"[Rates]\n; Key=1\n=2\nKey\n", false, "Rates", "Key", std::nullopt},
        FindCase{"[Rates]\nKey=\"a=b\"\n", false, "Rates", "Key", "a=b"},
        FindCase{"[Rates]\nKey='x\"\n", false, "Rates", "Key", "'x\""},
        FindCase{"[Rates]\nKey=\n", false, "Rates", "Key", ""}));

struct WriteCase {
    const char* before;
    // The line end for lines that are added or rewritten; the rows also pass text whose last line
    // has none.
    const char* eol;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << "[" << c.section << "] " << c.key << "=" << c.value << " into '" << c.before << "'";
}

class IniWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWriteTest, ChangesOnlyTheKeysLineOrAddsIt) {
    const WriteCase& c = GetParam();
    // Compares the whole text, so a change to any other line, blank or comment fails the row too.
    EXPECT_EQ(ini::WithValue(c.before, c.eol, c.section, c.key, c.value), c.after);
}

// A key above the first header belongs to no section, so the second row appends a new [Rates]. A
// rewritten line keeps its indent and its own spelling of the key, but loses the blanks around the
// equals sign: "  commission = 1" becomes "  commission=2". A new key goes right after the
// section's last entry, ahead of the blank line and note that lead to [Main]. A last line without
// an end gets one first.
INSTANTIATE_TEST_SUITE_P(
    Table, IniWriteTest,
    ::testing::Values(
        WriteCase{"", "\n", "Rates", "Commission", "15", "[Rates]\nCommission=15\n"},
        WriteCase{"  commission = 1 ; x\r\n", "\r\n", "Rates", "Commission", "2",
                  "  commission = 1 ; x\r\n[Rates]\r\nCommission=2\r\n"},
        WriteCase{"[rates]\r\n  commission = 1\r\n", "\r\n", "Rates", "Commission", "2",
                  "[rates]\r\n  commission=2\r\n"},
        WriteCase{"[Rates]\nA=1\n\n; note\n[Main]\n", "\n", "Rates", "B", "2",
                  "[Rates]\nA=1\nB=2\n\n; note\n[Main]\n"},
        WriteCase{"[Rates]\nA=1", "\n", "Rates", "B", "2", "[Rates]\nA=1\nB=2\n"},
        WriteCase{"[Main]\nX=1", "\n", "Rates", "B", "2", "[Main]\nX=1\n[Rates]\nB=2\n"},
        WriteCase{"[Rates]\rA=1\r", "\r", "Rates", "B", "2", "[Rates]\rA=1\rB=2\r"},
        // A later section of the same name is not the section: the key goes to the first.
        WriteCase{"[Rates]\n[Main]\n[Rates]\nB=1\n", "\n", "Rates", "B", "2",
                  "[Rates]\nB=2\n[Main]\n[Rates]\nB=1\n"}));

struct NameCase {
    const char* name;
    bool section;
    bool key;
};

class IniNameTest : public ::testing::TestWithParam<NameCase> {};

// The two answers differ because a header ends at its bracket and a key at its equals sign: a]b
// can be a key but no section, a=b a section but no key.
TEST_P(IniNameTest, OnlyNamesThatReadBackAsThemselves) {
    const NameCase& c = GetParam();
    EXPECT_EQ(ini::IsSectionName(c.name), c.section) << c.name;
    EXPECT_EQ(ini::IsKeyName(c.name), c.key) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, IniNameTest,
    ::testing::Values(NameCase{"Rates", true, true}, NameCase{"", false, false},
                      NameCase{" Rates", false, false}, NameCase{"Rates\t", false, false},
                      NameCase{"a]b", false, true}, NameCase{"a=b", true, false},
                      NameCase{"[a", true, false}, NameCase{";a", true, false},
                      NameCase{"a\nb", false, false}, NameCase{"a\rb", false, false}));

TEST(FitsOnALineTest, NoLineBreakNorNulByte) {
    // The explicit length of 3 keeps the NUL byte; built from the bare literal, the string would
    // end after the a.
    EXPECT_FALSE(ini::FitsOnALine(std::string("a\0b", 3)));
    EXPECT_TRUE(ini::FitsOnALine("a b=c]"));
}

} // namespace
