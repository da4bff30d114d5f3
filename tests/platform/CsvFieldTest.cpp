// A CSV field and a tab-separated cell as a spreadsheet must read them: quoted where need be,
// and text that would run as a formula kept as text.
#include <gtest/gtest.h>

#include <string>

#include "CsvField.h"

namespace {

struct FieldCase {
    std::string value;
    bool keepAsText;
    std::string csv;
    std::string tab;
};

class CsvFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldTest, WritesTheCell) {
    const FieldCase& c = GetParam();
    std::string record = "x,";
    AppendCsvField(record, c.value, c.keepAsText);
    EXPECT_EQ(record, std::string("x,") + c.csv);
    std::string row = "x\t";
    AppendTabField(row, c.value, c.keepAsText);
    EXPECT_EQ(row, std::string("x\t") + c.tab);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvFieldTest,
    ::testing::Values(
        FieldCase{"", true, "", ""}, FieldCase{"plain text", true, "plain text", "plain text"},
        FieldCase{"a,b", true, "\"a,b\"", "a,b"},
        FieldCase{"say \"hi\"", true, "\"say \"\"hi\"\"\"", "say \"hi\""},
        FieldCase{"\"", true, "\"\"\"\"", "\""},
        FieldCase{"two\r\nlines\nthree", true, "\"two\r\nlines\nthree\"", "two lines three"},
        FieldCase{"tab\there", true, "tab\there", "tab here"},
        // The formula guard: after an apostrophe, inside the quotes where there are some.
        FieldCase{"=1+2", true, "'=1+2", "'=1+2"}, FieldCase{"+44 20", true, "'+44 20", "'+44 20"},
        FieldCase{"-5", true, "'-5", "'-5"}, FieldCase{"@sum", true, "'@sum", "'@sum"},
        FieldCase{"\tx", true, "'\tx", "' x"}, FieldCase{"\rx", true, "\"'\rx\"", "' x"},
        FieldCase{"=HYPERLINK(\"a\",\"b\")", true, "\"'=HYPERLINK(\"\"a\"\",\"\"b\"\")\"",
                  "'=HYPERLINK(\"a\",\"b\")"},
        FieldCase{"a=b", true, "a=b", "a=b"}, FieldCase{"'=quoted", true, "'=quoted", "'=quoted"},
        // Our own numbers go as they are.
        FieldCase{"-1213.96", false, "-1213.96", "-1213.96"},
        FieldCase{"Zo\xC3\xAB \xE2\x82\xAC", true, "Zo\xC3\xAB \xE2\x82\xAC",
                  "Zo\xC3\xAB \xE2\x82\xAC"}));

} // namespace
