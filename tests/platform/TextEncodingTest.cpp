// A file's form as its bytes tell it, its text, and the same bytes back from that text.
#include <gtest/gtest.h>

#include <string>

#include "TextEncoding.h"

namespace {

using Encoding = TextForm::Encoding;
using LineEnd = TextForm::LineEnd;

struct FormCase {
    const char* name;
    // A std::string and not a C string, because the UTF-16 rows contain NUL bytes.
    std::string bytes;
    Encoding encoding;
    LineEnd lineEnd;
    std::string text;
};

class TextFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(TextFormTest, DecodesToUtf8AndEncodesBackByteForByte) {
    const FormCase& c = GetParam();
    // Decode fills this form and Encode reads it again, so it must carry whatever the text can't.
    // In Utf16OddLength the text is just "a", yet the trailing ! has to come back.
    TextForm form;
    EXPECT_EQ(Decode(c.bytes, form), c.text);
    EXPECT_EQ(form.encoding, c.encoding);
    EXPECT_EQ(form.lineEnd, c.lineEnd);
    EXPECT_EQ(Encode(c.text, form), c.bytes);
}

// The byte order marks that select UTF-16. They don't appear in the decoded text, unlike the UTF-8
// mark, so Encode has to write them again from the form.
const std::string kBe = "\xFE\xFF", kLe = "\xFF\xFE";

// Text without a line end reports Lf. Explicit lengths keep the NUL bytes in the UTF-16 literals,
// and the lone surrogate's literal is split because the a would otherwise be read as part of the
// hex escape. In Utf16Pair the units D83D and DE00 combine to U+1F600, four bytes in UTF-8; a lone
// D800 becomes the three bytes ED A0 80, so that it can be turned back.
INSTANTIATE_TEST_SUITE_P(
    Table, TextFormTest,
    ::testing::Values(FormCase{"Empty", "", Encoding::Bytes, LineEnd::Lf, ""},
                      FormCase{"Lf", "a\nb\n", Encoding::Bytes, LineEnd::Lf, "a\nb\n"},
                      // The first line's end tells.
                      FormCase{"CrLf", "a\r\nb\n", Encoding::Bytes, LineEnd::CrLf, "a\r\nb\n"},
                      FormCase{"LfFirst", "a\nb\r\n", Encoding::Bytes, LineEnd::Lf, "a\nb\r\n"},
                      FormCase{"CrAlone", "a\rb\r", Encoding::Bytes, LineEnd::Cr, "a\rb\r"},
                      // A UTF-8 byte order mark and bytes that are no UTF-8 stay as they are.
                      FormCase{"Utf8Bom", "\xEF\xBB\xBF\xC3\xA9\n", Encoding::Bytes, LineEnd::Lf,
                               "\xEF\xBB\xBF\xC3\xA9\n"},
                      FormCase{"Latin1", "\xE9\xFF\n", Encoding::Bytes, LineEnd::Lf, "\xE9\xFF\n"},
                      FormCase{"Utf16Le", kLe + std::string("a\0\r\0\n\0", 6), Encoding::Utf16Le,
                               LineEnd::CrLf, "a\r\n"},
                      FormCase{"Utf16Be", kBe + std::string("\0a\0\r", 4), Encoding::Utf16Be,
                               LineEnd::Cr, "a\r"},
                      FormCase{"Utf16AboveAscii", kBe + std::string("\x20\xAC\x00\xE9", 4),
                               Encoding::Utf16Be, LineEnd::Lf, "\xE2\x82\xAC\xC3\xA9"},
                      FormCase{"Utf16Pair", kLe + std::string("\x3D\xD8\x00\xDE", 4),
                               Encoding::Utf16Le, LineEnd::Lf, "\xF0\x9F\x98\x80"},
                      // An unpaired surrogate and an odd last byte come back as they were.
                      FormCase{"Utf16LoneSurrogate",
                               kLe + std::string("\x00\xD8"
                                                 "a\0",
                                                 4),
                               Encoding::Utf16Le, LineEnd::Lf,
                               "\xED\xA0\x80"
                               "a"},
                      FormCase{"Utf16OddLength", kBe + std::string("\0a!", 3), Encoding::Utf16Be,
                               LineEnd::Lf, "a"}),
    [](const auto& info) { return info.param.name; });

TEST(LineEndTextTest, IsTheForms) {
    TextForm form;
    // A form that no Decode has filled already means a line feed.
    EXPECT_EQ(LineEndText(form), "\n");
    form.lineEnd = LineEnd::CrLf;
    EXPECT_EQ(LineEndText(form), "\r\n");
    form.lineEnd = LineEnd::Cr;
    EXPECT_EQ(LineEndText(form), "\r");
}

struct Utf8Case {
    std::string text;
    bool whole;          // without surrogates
    bool withSurrogates; // surrogates allowed
};

class IsUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

// Asks twice about the same text, so only a row with an encoded surrogate may get two different
// answers.
TEST_P(IsUtf8Test, TakesOnlyWholeSequences) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(IsUtf8(c.text, false), c.whole);
    EXPECT_EQ(IsUtf8(c.text, true), c.withSurrogates);
}

// F4 8F BF BF is U+10FFFF, the last code point, and F4 90 80 80 is one past it. C0 AF and E0 80 AF
// are overlong spellings of a slash and are refused although their lengths add up. In C3 28 the
// second byte is no continuation byte. ED A0 80 is the surrogate U+D800, accepted only when
// surrogates are allowed.
INSTANTIATE_TEST_SUITE_P(
    Table, IsUtf8Test,
    ::testing::Values(Utf8Case{"", true, true}, Utf8Case{"abc", true, true},
                      Utf8Case{"\xC3\xA9\xE2\x82\xAC", true, true},
                      Utf8Case{"\xF4\x8F\xBF\xBF", true, true},
                      Utf8Case{"\xED\xA0\x80", false, true}, Utf8Case{"\xC3", false, false},
                      Utf8Case{"\xC0\xAF", false, false}, Utf8Case{"\xE0\x80\xAF", false, false},
                      Utf8Case{"\xF4\x90\x80\x80", false, false},
                      Utf8Case{"\xC3\x28", false, false}, Utf8Case{"\xFF", false, false}));

struct ReplacedCase {
    std::string text;
    std::string whole;
};

class ReplacingInvalidUtf8Test : public ::testing::TestWithParam<ReplacedCase> {};

TEST_P(ReplacingInvalidUtf8Test, LeavesWholeUtf8WithoutNul) {
    const ReplacedCase& c = GetParam();
    const std::string whole = ReplacingInvalidUtf8(c.text);
    EXPECT_EQ(whole, c.whole);
    EXPECT_TRUE(IsUtf8(whole, false));
    // Needs its own check, since a NUL byte is valid UTF-8 and the line above wouldn't catch it.
    EXPECT_EQ(whole.find('\0'), std::string::npos);
}

// U+FFFD, the Unicode replacement character, in UTF-8.
const std::string kReplacement = "\xEF\xBF\xBD";

// The text can grow: the cut-off sequence E2 82 becomes two replacements, six bytes for two. In
// the first broken row only C3 is replaced and the parenthesis after it survives, so a bad lead
// byte doesn't swallow its neighbour.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplacingInvalidUtf8Test,
    ::testing::Values(ReplacedCase{"", ""},
                      ReplacedCase{"Zo\xC3\xAB \xE2\x82\xAC", "Zo\xC3\xAB \xE2\x82\xAC"},
                      ReplacedCase{std::string("a\0b", 3), std::string("a") + kReplacement + "b"},
                      // Each byte that starts no sequence on its own; a whole surrogate as one.
                      ReplacedCase{"\xC3(", kReplacement + "("},
                      ReplacedCase{"\xFF\xFE", kReplacement + kReplacement},
                      ReplacedCase{"\xE2\x82", kReplacement + kReplacement},
                      ReplacedCase{"x\xED\xA0\x80y", std::string("x") + kReplacement + "y"},
                      ReplacedCase{"\xC0\xAF", kReplacement + kReplacement}));

} // namespace
