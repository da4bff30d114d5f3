/*
 * Checks a settings store in INI form by the bytes it leaves on disk as well as by the values it
 * reads back. TIniFile works on the file at each call, while TMemIniFile reads once when made and
 * saves in UpdateFile. The fixture gives each test a fresh directory with a program folder and the
 * place for a per-user store, which takes the writes the folder refuses and whose copy is then
 * read first. Tables cover values, names, encodings and obstacles. Seeded random files and killed
 * child processes check that a save loses nothing.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <pwd.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Exception.h"
#include "IniFile.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR, LF and NUL exactly as given. The ASSERT leaves this helper only: the
// calling test goes on after a failure, though it is marked as failed.
void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// A missing file gives an empty string, so comparing with expected text also checks that the file
// is there.
std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

fs::perms Mode(const fs::path& path) {
    // status() follows links, so for a link this is the mode of the file it names.
    return fs::status(path).permissions() & fs::perms::mask;
}

// A fresh directory per test holding the program's folder, a per-user store root inside it,
// and the default store pointed there too so that nothing reaches the real home.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's in this buffer, so the string must be
        // writable and `root` can be taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "inifile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        bin = root / "bin";
        fs::create_directory(bin);
        // The store is named but not created. Tests can therefore tell that nothing was diverted
        // to it by checking that it does not exist.
        store = root / "store";
        path = bin / "Varnaby.Ini";
        previousRoot = TIniFile::SetDefaultVirtualStoreRoot(root / "default-store");
    }
    void TearDown() override {
        // The default root is shared by the whole process, so it is put back for the tests that
        // follow. Removal uses the error-code form, which reports a failure without throwing.
        TIniFile::SetDefaultVirtualStoreRoot(previousRoot);
        std::error_code error;
        fs::remove_all(root, error);
    }

    // Each call makes a new object, so a read through it shows what is on disk and not what an
    // earlier object may remember.
    TIniFile Ini() const { return TIniFile(path.string(), store); }
    // The store mirrors the file's full path below its own root: /tmp/inifile-ab/bin becomes
    // store/tmp/inifile-ab/bin. The leading slash has to go, because joining an absolute path with
    // "/" would discard `store` altogether.
    fs::path StoreCopy() const { return store / bin.relative_path() / "Varnaby.Ini"; }

    fs::path root, bin, store, path;
    // Empty when no root had been set explicitly. Handing that back restores the choice by
    // environment.
    std::optional<fs::path> previousRoot;
};

TEST_F(IniFileTest, FirstWritesCreateTheFileWithSectionsAndKeysInWriteOrder) {
    ASSERT_FALSE(fs::exists(path));
    TIniFile ini = Ini();
    ini.WriteInteger("Main", "CalculationType", 0);
    ini.WriteBool("Rounding", "RoundUpCheckBoxChecked", false);
    ini.WriteInteger("Rounding", "RoundUpItemIndex", 0);
    ini.WriteFloat("Rates", "Commission", 15);
    ini.WriteBool("Rates", "ArtisteVatCheckBoxChecked", false);
    ini.WriteFloat("Rates", "ArtisteVat", 17.5);
    ini.WriteBool("Rates", "AgentVatCheckBoxChecked", true);
    ini.WriteFloat("Rates", "AgentVat", 17.5);
    EXPECT_EQ(Get(path), "[Main]\nCalculationType=0\n"
                         "[Rounding]\nRoundUpCheckBoxChecked=0\nRoundUpItemIndex=0\n"
                         "[Rates]\nCommission=15\nArtisteVatCheckBoxChecked=0\nArtisteVat=17.5\n"
                         "AgentVatCheckBoxChecked=1\nAgentVat=17.5\n");
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(bin), fs::directory_iterator()), 1);
    // With the folder writable, the store must not even be created.
    EXPECT_FALSE(fs::exists(store));

    // Keys that exist are now replaced through the same object, and the reads below must give the
    // new values.
    ini.WriteInteger("Main", "CalculationType", -1);
    ini.WriteFloat("Rates", "Commission", 12.25);
    EXPECT_EQ(ini.ReadInteger("Main", "CalculationType", 0), -1);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Rates", "Commission", 15, "."), 12.25);
    EXPECT_TRUE(ini.ReadBool("Rates", "AgentVatCheckBoxChecked", false));
}

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
    TIniFile ini = Ini();
    EXPECT_EQ(ini.ReadInteger("Main", "CalculationType", 7), 7);
    EXPECT_EQ(ini.ReadString("Main", "CalculationType", "dflt"), "dflt");
    // The file appears after `ini` was made and used, and the same object must see it. TIniFile
    // keeps no contents from the time it was constructed.
    Put(path, "[Main]\nOther=1\n");
    EXPECT_EQ(ini.ReadInteger("Main", "CalculationType", 7), 7);
    EXPECT_TRUE(ini.ReadBool("Rates", "AgentVatCheckBoxChecked", true));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Rates", "AgentVat", 17.5, "."), 17.5);
    // A key that is there with nothing after "=" is an empty string, not a value.
    Put(path, "[Main]\nCalculationType=\n");
    // An empty value counts as present for strings, so the default is not used. For numbers it is
    // no value, and the default applies.
    EXPECT_EQ(ini.ReadString("Main", "CalculationType", "dflt"), "");
    EXPECT_EQ(ini.ReadInteger("Main", "CalculationType", 7), 7);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Main", "CalculationType", 2.5, "."), 2.5);
}

// One stored text and what both readers must make of it, so that the boolean rule stays tied to
// the integer rule.
struct TextCase {
    const char* stored;
    std::int32_t integer; // ReadInteger with default 42
    int boolean;          // ReadBool: 0, 1, or -1 for "the default" (checked with both)
};

class IniIntegerTest : public IniFileTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(IniIntegerTest, ReadsIntegersAndBooleans) {
    const TextCase& c = GetParam();
    Put(path, std::string("[Main]\nKey=") + c.stored + "\n");
    TIniFile ini = Ini();
    EXPECT_EQ(ini.ReadInteger("Main", "Key", 42), c.integer);
    // One call could not tell a default from a value that happens to equal it. Asking with both
    // defaults shows that the answer follows the default, or in the other branch that it does not.
    if (c.boolean < 0) {
        EXPECT_TRUE(ini.ReadBool("Main", "Key", true));
        EXPECT_FALSE(ini.ReadBool("Main", "Key", false));
    } else {
        EXPECT_EQ(ini.ReadBool("Main", "Key", true), c.boolean == 1);
        EXPECT_EQ(ini.ReadBool("Main", "Key", false), c.boolean == 1);
    }
}

// Hexadecimal is taken with 0x or $, so $1F is 1 * 16 + 15 = 31, but a bare prefix is no number.
// Values outside 32 bits are refused, not wrapped: 2147483648 gives the default 42. A boolean is
// true for a nonzero integer, so -7 is true, while words such as "yes" and "true" give the
// default.
INSTANTIATE_TEST_SUITE_P(
    Table, IniIntegerTest,
    ::testing::Values(TextCase{"5", 5, 1}, TextCase{"-7", -7, 1}, TextCase{"0", 0, 0},
                      TextCase{"1", 1, 1}, TextCase{"2", 2, 1}, TextCase{"-1", -1, 1},
                      TextCase{"0x1F", 31, 1}, TextCase{"0X1f", 31, 1}, TextCase{"$1F", 31, 1},
                      TextCase{"0x0", 0, 0}, TextCase{"0x", 42, -1}, TextCase{"$", 42, -1},
                      TextCase{"  9  ", 9, 1}, TextCase{"\t-3\t", -3, 1}, TextCase{"\"7\"", 7, 1},
                      TextCase{"'0'", 0, 0}, TextCase{"yes", 42, -1}, TextCase{"true", 42, -1},
                      TextCase{"abc", 42, -1}, TextCase{"", 42, -1}, TextCase{"1.5", 42, -1},
                      TextCase{"1 2", 42, -1}, TextCase{"2147483647", 2147483647, 1},
                      TextCase{"-2147483648", INT32_MIN, 1}, TextCase{"2147483648", 42, -1},
                      TextCase{"-2147483649", 42, -1}, TextCase{"99999999999999999999", 42, -1}));

struct FloatCase {
    const char* locale;
    const char* stored;
    double expected; // NAN: the default
};

class IniFloatTest : public IniFileTest, public ::testing::WithParamInterface<FloatCase> {};

TEST_P(IniFloatTest, ReadsRatesWithAFullStopOrTheLocalesSeparator) {
    const FloatCase& c = GetParam();
    // Must be in force before UserLocale() is asked for its separator below, and it lasts until
    // the end of the test.
    LocaleScope locale(c.locale);
    Put(path, std::string("[Rates]\nCommission=") + c.stored + "\r\n");
    // The default -123.25 is exact in binary and is not among the expected values, so reading it
    // back can only mean that the text was refused.
    const double read =
        Ini().ReadFloat("Rates", "Commission", -123.25, UserLocale()->DecimalSeparator());
    // NaN compares unequal to itself, so the marker for "the default" needs isnan.
    if (std::isnan(c.expected))
        EXPECT_EQ(read, -123.25) << c.stored;
    else
        EXPECT_EQ(read, c.expected) << c.stored;
}

// Digit grouping is not accepted in either locale: "1,000.5" and "1.000,5" both give the default.
// Under en_GB "17,5" is refused as a whole and is not read as 17 or 175. Range is handled unevenly
// on purpose of the format: 1e-400 is read as 0, 4e-320 survives as a subnormal double, and
// 1.8e308 is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, IniFloatTest,
    ::testing::Values(
        FloatCase{"en_GB", "15", 15}, FloatCase{"en_GB", "17.5", 17.5},
        FloatCase{"en_GB", "-3", -3}, FloatCase{"en_GB", "+2.25", 2.25},
        FloatCase{"en_GB", ".5", 0.5}, FloatCase{"en_GB", "5.", 5},
        FloatCase{"en_GB", "  17.5  ", 17.5}, FloatCase{"en_GB", "1E20", 1e20},
        FloatCase{"en_GB", "1.5E-7", 1.5e-7}, FloatCase{"en_GB", "2e+3", 2000},
        FloatCase{"en_GB", "0.1", 0.1},
        FloatCase{"en_GB", "1.7976931348623157E308", 1.7976931348623157e308},
        // Too small for a double rounds to zero; too large, or not finite, is not a value.
        FloatCase{"en_GB", "1e-400", 0}, FloatCase{"en_GB", "4e-320", 4e-320},
        FloatCase{"en_GB", "0e99999999999999999999", 0}, FloatCase{"en_GB", "1e999", NAN},
        FloatCase{"en_GB", "-1e999", NAN}, FloatCase{"en_GB", "1.8e308", NAN},
        FloatCase{"en_GB", "1e99999999999999999999", NAN}, FloatCase{"en_GB", "inf", NAN},
        FloatCase{"en_GB", "-INF", NAN}, FloatCase{"en_GB", "nan", NAN},
        FloatCase{"en_GB", "infinity", NAN}, FloatCase{"en_GB", "abc", NAN},
        FloatCase{"en_GB", "", NAN}, FloatCase{"en_GB", ".", NAN}, FloatCase{"en_GB", "-", NAN},
        FloatCase{"en_GB", "1e", NAN}, FloatCase{"en_GB", "e5", NAN},
        FloatCase{"en_GB", "1.2.3", NAN}, FloatCase{"en_GB", "1,000.5", NAN},
        FloatCase{"en_GB", "0x10", NAN}, FloatCase{"en_GB", "17.5%", NAN},
        FloatCase{"en_GB", "1 7.5", NAN},
        // A rate written under a comma locale reads as its default once the user has a full
        // stop, and either form reads under the comma locale.
        FloatCase{"en_GB", "17,5", NAN}, FloatCase{"de_DE", "17,5", 17.5},
        FloatCase{"de_DE", "17.5", 17.5}, FloatCase{"de_DE", "-0,25", -0.25},
        FloatCase{"de_DE", "1,5E3", 1500}, FloatCase{"de_DE", "1.000,5", NAN},
        FloatCase{"de_DE", "abc", NAN}));

TEST_F(IniFileTest, RatesAreWrittenWithAFullStopInEveryLocale) {
    {
        LocaleScope locale("de_DE");
        TIniFile ini = Ini();
        ini.WriteFloat("Rates", "ArtisteVat", 17.5);
        ini.WriteFloat("Rates", "Commission", -0.125);
        ini.WriteFloat("Rates", "Tiny", 1.5e-7);
        EXPECT_DOUBLE_EQ(ini.ReadFloat("Rates", "ArtisteVat", 0, UserLocale()->DecimalSeparator()),
                         17.5);
    }
    // The exact text matters: the separator is a full stop although the locale uses a comma, and a
    // small number is written with a capital E and no padding, as 1.5E-7. The same file must then
    // read correctly under another locale.
    EXPECT_EQ(Get(path), "[Rates]\nArtisteVat=17.5\nCommission=-0.125\nTiny=1.5E-7\n");
    LocaleScope locale("en_GB");
    EXPECT_DOUBLE_EQ(Ini().ReadFloat("Rates", "ArtisteVat", 0, UserLocale()->DecimalSeparator()),
                     17.5);
    EXPECT_DOUBLE_EQ(Ini().ReadFloat("Rates", "Tiny", 0, UserLocale()->DecimalSeparator()), 1.5e-7);
}

TEST_F(IniFileTest, WrittenRatesReadBackToFifteenDigits) {
    TIniFile ini = Ini();
    for (const double value : {15.0, 17.5, -3.0, 0.1, 1.0 / 3, 2.0 / 3 * 1e-9, 123456789012345.0,
                               9.87654321e250, -4.5e-300}) {
        ini.WriteFloat("Rates", "Commission", value);
        // NaN as the default makes a failed read fail the comparison below, since no difference
        // with NaN is within a tolerance.
        const double read = ini.ReadFloat("Rates", "Commission", NAN, ".");
        // Fifteen significant digits leave a relative error of at most 5e-15, hence the bound
        // 1e-14. For example 1/3 is written with fifteen 3s and is off by about 3.3e-16.
        EXPECT_NEAR(read, value, std::fabs(value) * 1e-14) << value;
    }
    // A value narrowed from the extended type is written as a double.
    ini.WriteFloat("Rates", "Commission", static_cast<double>(17.5L));
    EXPECT_EQ(ini.ReadString("Rates", "Commission", ""), "17.5");
}

TEST_F(IniFileTest, WritesKeepEveryOtherByteOfAHandEditedFile) {
    const std::string before = "; settings\r\n"
                               "\r\n"
                               "[Main]\r\n"
                               "CalculationType=1\r\n"
                               "Window=max\r\n"
                               "\r\n"
                               "; rounding follows\r\n"
                               "[Rounding]\r\n"
                               "  roundupitemindex = 3  \r\n"
                               "[Extra]\r\n"
                               "Note=keep me\r\n"
                               "garbage line without equals";
    // The last line has no line end. The new section at the end must close that line first, or the
    // header would be glued to it.
    Put(path, before);
    TIniFile ini = Ini();
    ini.WriteInteger("Main", "CalculationType", 0);            // replaced in place
    ini.WriteInteger("Rounding", "RoundUpItemIndex", 5);       // spelling and indent kept
    ini.WriteBool("Main", "Added", true);                      // after the section's last key
    ini.WriteBool("Rounding", "RoundUpCheckBoxChecked", true); // before the next section
    ini.WriteFloat("Rates", "Commission", 15);                 // new section at the end
    // New lines take the file's own CRLF. In the replaced line the blanks around "=" and after the
    // value go, but its indent and spelling stay. The added key goes before the blank line, so the
    // blank and the comment after it stay next to the section they introduce.
    EXPECT_EQ(Get(path), "; settings\r\n"
                         "\r\n"
                         "[Main]\r\n"
                         "CalculationType=0\r\n"
                         "Window=max\r\n"
                         "Added=1\r\n"
                         "\r\n"
                         "; rounding follows\r\n"
                         "[Rounding]\r\n"
                         "  roundupitemindex=5\r\n"
                         "RoundUpCheckBoxChecked=1\r\n"
                         "[Extra]\r\n"
                         "Note=keep me\r\n"
                         "garbage line without equals\r\n"
                         "[Rates]\r\n"
                         "Commission=15\r\n");
}

TEST_F(IniFileTest, AKeyAddedToTheLastSectionOfAnOpenEndedFileGetsItsOwnLine) {
    Put(path, "[Rates]\nCommission=20");
    Ini().WriteFloat("Rates", "AgentVat", 20);
    EXPECT_EQ(Get(path), "[Rates]\nCommission=20\nAgentVat=20\n");
    Put(path, "[Rates]");
    Ini().WriteFloat("Rates", "AgentVat", 20);
    EXPECT_EQ(Get(path), "[Rates]\nAgentVat=20\n");
    // Replacing the last value leaves the end of the file open, as it was. Only adding a line, as
    // in the two cases above, closes it.
    Put(path, "[Rates]\nCommission=20");
    Ini().WriteFloat("Rates", "Commission", 5);
    EXPECT_EQ(Get(path), "[Rates]\nCommission=5");
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCaseAndTheFirstOfDuplicatesWins) {
    // Blanks inside the brackets do not count, so both headers name the same section. The second
    // one with its ArtisteVat=5 is shadowed: the read below gives the default 17.5, not 5.
    Put(path, "[rates]\n"
              "COMMISSION=20\n"
              "commission=30\n"
              "[ Rates ]\n"
              "Commission=40\n"
              "ArtisteVat=5\n");
    TIniFile ini = Ini();
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Rates", "Commission", 15, "."), 20);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("RATES", "commission", 15, "."), 20);
    // Only the first section of a name is looked in, by reads and writes alike.
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Rates", "ArtisteVat", 17.5, "."), 17.5);
    // The write follows the same lookup as the read. It changes the first COMMISSION and leaves
    // the duplicate, and it adds ArtisteVat to the first section although the second has one.
    // Otherwise the value written would not be the one read next.
    ini.WriteFloat("Rates", "Commission", 25);
    ini.WriteFloat("Rates", "ArtisteVat", 17.5);
    EXPECT_EQ(Get(path), "[rates]\n"
                         "COMMISSION=25\n"
                         "commission=30\n"
                         "ArtisteVat=17.5\n"
                         "[ Rates ]\n"
                         "Commission=40\n"
                         "ArtisteVat=5\n");
    EXPECT_DOUBLE_EQ(ini.ReadFloat("rAtEs", "Commission", 15, "."), 25);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Rates", "ARTISTEVAT", 0, "."), 17.5);
}

TEST_F(IniFileTest, ValuesAreTrimmedUnquotedAndCutAt2047Characters) {
    const std::string longValue(3000, 'x');
    Put(path, "[S]\n"
              "Long=" +
                  longValue +
                  "\n"
                  "LongBlanks=   " +
                  std::string(2047, 'y') +
                  "z   \n"
                  "Blanks= \t a b \t \r\n"
                  "Quoted=\"  c  \"\n"
                  "Single='d'\n"
                  "Unmatched=\"e'\n"
                  "Lone=\"\n");
    TIniFile ini = Ini();
    EXPECT_EQ(ini.ReadString("S", "Long", ""), std::string(2047, 'x'));
    // Trimming comes before the cut. The three leading blanks do not use up any of the 2047
    // characters, so all the y's survive and just the z is lost.
    EXPECT_EQ(ini.ReadString("S", "LongBlanks", ""), std::string(2047, 'y'));
    EXPECT_EQ(ini.ReadString("S", "Blanks", ""), "a b");
    // Quotes come off after the trimming, so blanks inside them are kept. They must be a matching
    // pair: a single quote mark is not its own partner, and "e' stays as it is.
    EXPECT_EQ(ini.ReadString("S", "Quoted", ""), "  c  ");
    EXPECT_EQ(ini.ReadString("S", "Single", ""), "d");
    EXPECT_EQ(ini.ReadString("S", "Unmatched", ""), "\"e'");
    EXPECT_EQ(ini.ReadString("S", "Lone", ""), "\"");
}

TEST_F(IniFileTest, GarbageLinesNeitherOpenSectionsNorGiveKeys) {
    using namespace std::string_literals;
    // The byte order mark must be skipped or the first header would not be recognised. "[Rates"
    // without its bracket opens nothing, so the lines after it still belong to Main, while
    // "[Rates]trailing words" does open a section. The s suffix at the end gives the literal its
    // full length, past the embedded NULs.
    Put(path, "\xEF\xBB\xBF[Main]\n"
              "CalculationType=1\n"
              "[Rates\n"
              "Commission 20\n"
              "=7\n"
              ";AgentVat=3\n"
              "Comm\0ission=9\n"
              "ArtisteVat=1\0 2\n"
              "Rates]\n"
              "[Rates]trailing words\n"
              "\0\0\0\n"
              "AgentVat=4"s);
    TIniFile ini = Ini();
    EXPECT_EQ(ini.ReadInteger("Main", "CalculationType", 0), 1);
    EXPECT_EQ(ini.ReadInteger("Main", "Commission", -1), -1);
    // The line "=7" has an empty name, and asking for an empty name must not find it. The same
    // goes for a commented line asked for with its semicolon.
    EXPECT_EQ(ini.ReadInteger("Main", "", -1), -1);
    EXPECT_EQ(ini.ReadInteger("Main", ";AgentVat", -1), -1);
    // A NUL is an ordinary byte of the value and does not end it. As a number the same text is
    // refused, not read as 1.
    EXPECT_EQ(ini.ReadString("Main", "ArtisteVat", "d"), "1\0 2"s);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Main", "ArtisteVat", 17.5, "."), 17.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Rates", "AgentVat", 17.5, "."), 4);
}

struct BadWrite {
    std::string section, ident, value;
};

class IniBadWriteTest : public IniFileTest, public ::testing::WithParamInterface<BadWrite> {};

// The exception alone is not enough: the file is compared as well, because a refusal after a
// partial write would still do damage.
TEST_P(IniBadWriteTest, RefusesWhatTheFileCantHoldAndLeavesItAsItWas) {
    Put(path, "[Rates]\nCommission=20\n");
    const BadWrite& bad = GetParam();
    EXPECT_THROW(Ini().WriteString(bad.section, bad.ident, bad.value), EIniFileException);
    EXPECT_EQ(Get(path), "[Rates]\nCommission=20\n");
}

using namespace std::string_literals;
// Each row would change the structure of the file or could not be found again. A line break in a
// value would start a new line, so "1\n[Main]" would open a section. A "]" would end the header
// early, "=" would split the name, a leading ";" would turn the key into a comment, and blanks at
// the edges are not part of a name when it is read.
INSTANTIATE_TEST_SUITE_P(
    Table, IniBadWriteTest,
    ::testing::Values(BadWrite{"Rates", "Commission", "1\n[Main]"},
                      BadWrite{"Rates", "Commission", "1\r2"},
                      BadWrite{"Rates", "Commission", "1\0"s}, BadWrite{"", "Commission", "1"},
                      BadWrite{"Ra]tes", "Commission", "1"}, BadWrite{"Ra\ntes", "Commission", "1"},
                      BadWrite{" Rates", "Commission", "1"}, BadWrite{"Rates", "", "1"},
                      BadWrite{"Rates", "Comm=ission", "1"}, BadWrite{"Rates", "[Commission", "1"},
                      BadWrite{"Rates", ";Commission", "1"}, BadWrite{"Rates", "Commission ", "1"},
                      BadWrite{"Rates", "Comm\nission", "1"}));

TEST_F(IniFileTest, AWriteNowhereWritableFailsNamingTheFullPath) {
    // Root writes anywhere, so a directory that is a regular file is what makes a place fail.
    Put(root / "notadir", "x");
    // A regular file stands where the store's root needs a directory, so the second place fails as
    // well as the first.
    Put(root / "notastore", "x");
    const fs::path file = root / "notadir" / "Varnaby.Ini";
    TIniFile ini(file.string(), root / "notastore" / "VirtualStore");
    try {
        ini.WriteInteger("Main", "CalculationType", 1);
        FAIL() << "the write succeeded";
    } catch (const EIniFileException& error) {
        // The message names the file the caller asked for, not the store copy that was tried after
        // it.
        EXPECT_EQ(error.Message(), "Unable to write to " + file.string());
    }
    // A failed write leaves nothing behind in the object: the read still gives the default and not
    // the 1 that was refused.
    EXPECT_EQ(ini.ReadInteger("Main", "CalculationType", 0), 0);

    // Without any store the original place is the only one.
    TIniFile noStore(file.string(), fs::path());
    EXPECT_TRUE(noStore.VirtualStorePath().empty());
    EXPECT_THROW(noStore.WriteBool("Rates", "AgentVatCheckBoxChecked", true), EIniFileException);

    // Once the store can be written, the same write goes there and is read back from there.
    fs::remove(root / "notastore");
    // The same object is used again. An earlier failure is not remembered, and the places are
    // tried afresh at each write.
    ini.WriteInteger("Main", "CalculationType", 1);
    ini.WriteFloat("Rates", "Commission", 12.5);
    const fs::path copy =
        root / "notastore" / "VirtualStore" / root.relative_path() / "notadir" / "Varnaby.Ini";
    EXPECT_EQ(ini.VirtualStorePath(), copy);
    EXPECT_EQ(Get(copy), "[Main]\nCalculationType=1\n[Rates]\nCommission=12.5\n");
    EXPECT_EQ(ini.ReadInteger("Main", "CalculationType", 0), 1);
    // A new object given the same name and store must find the copy, as the next start of the
    // program would.
    EXPECT_DOUBLE_EQ(TIniFile(file.string(), root / "notastore" / "VirtualStore")
                         .ReadFloat("Rates", "Commission", 15, "."),
                     12.5);
}

TEST_F(IniFileTest, ARelativeNameIsReportedByItsFullPath) {
    const fs::path previous = fs::current_path();
    Put(root / "plain", "x");
    fs::current_path(root);
    // The relative name is resolved here, against the directory current at construction. The
    // directory is changed back before the write, so the full path in the message can only come
    // from that moment. "plain" is a regular file, which makes both the folder and the store below
    // it fail.
    TIniFile ini("plain/Varnaby.Ini", root / "plain" / "store");
    fs::current_path(previous);
    EXPECT_EQ(ini.FileName(), (root / "plain" / "Varnaby.Ini").string());
    try {
        ini.WriteInteger("Main", "CalculationType", 1);
        FAIL() << "the write succeeded";
    } catch (const EIniFileException& error) {
        EXPECT_EQ(error.Message(), "Unable to write to " + (root / "plain/Varnaby.Ini").string());
    }
}

TEST_F(IniFileTest, AStoreCopyIsReadWheneverItExistsAndWrittenThereafter) {
    Put(path, "[Main]\nCalculationType=0\n");
    TIniFile ini = Ini();
    // The path is worked out without looking at the disk: the copy does not exist yet.
    EXPECT_EQ(ini.VirtualStorePath(), StoreCopy());
    fs::create_directories(StoreCopy().parent_path());
    // The copy differs from the folder's file in value and comment, so the checks below show which
    // one was used. The folder's file is writable here, yet it is neither read nor changed once
    // there is a copy.
    Put(StoreCopy(), "[Main]\nCalculationType=1\n; mine\n");
    EXPECT_EQ(ini.ReadInteger("Main", "CalculationType", -1), 1);
    ini.WriteInteger("Main", "CalculationType", -1);
    EXPECT_EQ(Get(StoreCopy()), "[Main]\nCalculationType=-1\n; mine\n");
    EXPECT_EQ(Get(path), "[Main]\nCalculationType=0\n");
    EXPECT_EQ(ini.ReadInteger("Main", "CalculationType", 5), -1);
}

TEST_F(IniFileTest, TheDefaultStoreFollowsTheEnvironmentUnlessSet) {
    EXPECT_EQ(TIniFile::DefaultVirtualStoreRoot(), root / "default-store");
    EXPECT_EQ(TIniFile((bin / "x.ini").string()).VirtualStorePath(),
              root / "default-store" / bin.relative_path() / "x.ini");
    EXPECT_EQ(TIniFile("/usr/local/bin/Varnaby.Ini", "/tmp/vs").VirtualStorePath(),
              fs::path("/tmp/vs/usr/local/bin/Varnaby.Ini"));

    // Clears the root set by the fixture, since an explicit root would hide the environment rules
    // tested below.
    const auto saved = TIniFile::SetDefaultVirtualStoreRoot(std::nullopt);
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // The texts are copied because setenv may invalidate what getenv returned. After this the two
    // pointers serve only to tell whether the variables were set.
    const std::string savedConfig = config ? config : "", savedHome = home ? home : "";
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(TIniFile::DefaultVirtualStoreRoot(), fs::path("/cfg/varnaby/VirtualStore"));
    // A relative XDG_CONFIG_HOME counts as unset, so the root falls back to .config below HOME.
    setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    EXPECT_EQ(TIniFile::DefaultVirtualStoreRoot(),
              fs::path("/home/u/.config/varnaby/VirtualStore"));
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(TIniFile::DefaultVirtualStoreRoot(),
              fs::path("/home/u/.config/varnaby/VirtualStore"));
    // A relative home is no home: the system's record of the user's is taken instead.
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const fs::path recorded = fs::path(user->pw_dir) / ".config/varnaby/VirtualStore";
    for (const char* relative : {"home/u", ".", "~"}) {
        setenv("HOME", relative, 1);
        EXPECT_EQ(TIniFile::DefaultVirtualStoreRoot(), recorded) << relative;
    }
    // A variable that was not set is removed again, not left behind as an empty string.
    config ? setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    home ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
    TIniFile::SetDefaultVirtualStoreRoot(saved);
}

TEST_F(IniFileTest, AWriteKeepsTheFilesPermissionsAndLinks) {
    Put(path, "[Main]\nCalculationType=0\n");
    // Mode 0640 is neither the private mode of a temporary file nor the usual result of a umask,
    // so finding it after the save means it was carried over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    Ini().WriteInteger("Main", "CalculationType", 1);
    EXPECT_EQ(Mode(path), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A new file gets what the umask allows, not a temporary file's private mode.
    const mode_t previous = ::umask(022);
    TIniFile((bin / "new.ini").string(), store).WriteInteger("Main", "CalculationType", 1);
    ::umask(previous);
    // 0666 without the bits of umask 022 is 0644.
    EXPECT_EQ(Mode(bin / "new.ini"), fs::perms::owner_read | fs::perms::owner_write |
                                         fs::perms::group_read | fs::perms::others_read);

    // A link to the file stays a link; the file it names is the one replaced.
    fs::create_symlink(path, bin / "link.ini");
    // The save must work on the link's target. Putting a new file in place of the link's own name
    // would leave a regular file there and the target unchanged.
    TIniFile((bin / "link.ini").string(), store).WriteInteger("Main", "CalculationType", -1);
    EXPECT_TRUE(fs::is_symlink(bin / "link.ini"));
    EXPECT_EQ(Get(path), "[Main]\nCalculationType=-1\n");
}

TEST_F(IniFileTest, ALeftoverFromAnInterruptedSaveChangesNothing) {
    Put(path, "[Rates]\nCommission=20\n");
    // The name has the form of a save's temporary file: a dot, the file's name, a dot and eight
    // characters. Its text is cut short, so it would show if it were ever read in place of the
    // real file.
    Put(bin / ".Varnaby.Ini.k3j9x0q2", "[Rates]\nCommiss");
    TIniFile ini = Ini();
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Rates", "Commission", 15, "."), 20);
    ini.WriteFloat("Rates", "Commission", 21);
    EXPECT_EQ(Get(path), "[Rates]\nCommission=21\n");
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Rates", "Commission", 15, "."), 21);
}

TEST_F(IniFileTest, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    // The long tail makes each save take longer, which gives a kill more chance to land inside
    // one. It also makes a truncated file easy to tell from a whole one.
    const std::string tail = "; hand-written\n[Other]\nKeep=" + std::string(20000, 'k') + "\n";
    const auto content = [&](int n) {
        return "[Rates]\nCommission=" + std::to_string(n) + "\n" + tail;
    };
    Put(path, content(0));
    // The fixed seed repeats the sequence of delays, but where each kill lands still depends on
    // the scheduler.
    std::mt19937 random(12345);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child saves 1 to 9 in turn until it is killed. It must not return into GoogleTest,
        // whose teardown would delete the directory the parent is still using, so it leaves by
        // _exit if a save throws.
        if (child == 0) {
            try {
                TIniFile ini = Ini();
                for (int n = 1;; n = n % 9 + 1)
                    ini.WriteInteger("Rates", "Commission", n);
            } catch (...) {
            }
            ::_exit(1);
        }
        ::usleep(1000 + random() % 30000);
        ::kill(child, SIGKILL);
        // The child is reaped before the file is looked at, so no save can be under way during the
        // checks.
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = Get(path);
        // Any of the ten values is acceptable, since the moment of the kill is unknown; 0 means no
        // save was completed. The whole file must then be the text for that same number, which
        // rules out a mixture or a cut.
        const int n = Ini().ReadInteger("Rates", "Commission", -1);
        ASSERT_GE(n, 0) << "round " << round;
        ASSERT_LE(n, 9) << "round " << round;
        ASSERT_EQ(now, content(n)) << "round " << round;
    }
    // Whatever the killed saves left behind, the next save works and reads back.
    Ini().WriteInteger("Rates", "Commission", 42);
    EXPECT_EQ(Get(path), content(42));
}

TEST_F(IniFileTest, AReadOnlyFileOrFolderSendsTheWriteToTheStore) {
    // Root ignores permission bits, so the writes below would succeed in the folder and the store
    // would not be used.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes past permission bits";
    Put(path, "[Main]\nCalculationType=0\n; by hand\n");
    // The folder is still writable, so a new file could be renamed over this one. The file's own
    // read-only mode has to be respected all the same.
    fs::permissions(path, fs::perms::owner_read);
    Ini().WriteInteger("Main", "CalculationType", 1);
    EXPECT_EQ(Get(path), "[Main]\nCalculationType=0\n; by hand\n");
    // The store copy starts from the folder's contents, comment included, and not from an empty
    // file.
    EXPECT_EQ(Get(StoreCopy()), "[Main]\nCalculationType=1\n; by hand\n");
    EXPECT_EQ(Ini().ReadInteger("Main", "CalculationType", 0), 1);

    // The copy from the first half would be read and written ahead of the folder's file, so it is
    // removed to make the folder's permissions decide.
    fs::remove_all(store);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(bin, fs::perms::owner_read | fs::perms::owner_exec);
    Ini().WriteInteger("Main", "CalculationType", -1);
    // Write access comes back before the checks, and the teardown needs it to delete the folder's
    // contents.
    fs::permissions(bin, fs::perms::owner_all);
    EXPECT_EQ(Get(path), "[Main]\nCalculationType=0\n; by hand\n");
    EXPECT_EQ(Get(StoreCopy()), "[Main]\nCalculationType=-1\n; by hand\n");
}

// Random files: garbage bytes (NUL, CR, brackets and equals signs among them), huge lines,
// headers without their brackets, decoy sections and duplicate keys, around one known key.
// Whatever surrounds it, the first key of the first matching section decides the read, and
// a write changes that key's line and nothing else.
class IniFuzz {
public:
    // The seed fixes all later choices, so the seed shown in a failure's trace is enough to build
    // the same file again.
    explicit IniFuzz(unsigned seed) : random_(seed) {}

    std::string Noise() {
        // No "=", "]" or LF: a noise line is never a key or a header.
        static const std::string alphabet = std::string("\0\r\t [;#$x0aZ-.,\x7f\xff\xc3\xa9", 19);
        std::string line;
        // One line in twenty has 100000 to 199999 bytes, to go past any fixed line buffer; the
        // others have at most 59 and may be empty.
        const std::size_t length = Pick(20) == 0 ? 100000 + Pick(100000) : Pick(60);
        for (std::size_t i = 0; i < length; ++i)
            line +=
                Pick(3) == 0 ? alphabet[Pick(alphabet.size())] : static_cast<char>('a' + Pick(26));
        return line;
    }

    std::string Junk() {
        using namespace std::string_literals;
        // Near misses for the real names: headers lacking one bracket, a key without "=", a key
        // that is commented out, and names that merely contain "Commission". A reader that
        // compared prefixes or stopped at a NUL would accept one of them.
        static const std::vector<std::string> junk = {
            "[Rates",          "Rates]", "Commission 20", "=20",          ";Commission=99", "#x",
            "Comm\0ission=5"s, "=",      "CommissionX=8", "xCommission=8"};
        return Pick(2) == 0 ? Noise() : junk[Pick(junk.size())];
    }

    std::string Eol() { return Pick(2) == 0 ? "\n" : "\r\n"; }
    // Flips the case of about half the letters. The casts to unsigned char are needed because the
    // character functions are undefined for negative values, which bytes above 0x7F can be.
    std::string Case(std::string text) {
        for (char& c : text)
            if (Pick(2) == 0)
                c = static_cast<char>(std::isupper(static_cast<unsigned char>(c))
                                          ? std::tolower(static_cast<unsigned char>(c))
                                          : std::toupper(static_cast<unsigned char>(c)));
        return text;
    }
    // Gives 0 to n - 1. `n` must be at least 1, since for 0 the upper bound would wrap round to
    // the largest value.
    std::size_t Pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

private:
    std::mt19937 random_;
};

// The text stored in the file and the number it must read as; no number means that the reader's
// default is expected.
struct StoredValue {
    std::string text;
    std::optional<double> value;
};

TEST_F(IniFileTest, FuzzedFilesReadTheFirstKeyAndWriteOnlyItsLine) {
    using namespace std::string_literals;
    // Hexadecimal is accepted for integers but not here. "7" followed by a NUL is not a number,
    // and 5000 nines are far too large for a double even after the cut to 2047 characters.
    const std::vector<StoredValue> values = {{"12.5", 12.5},
                                             {" -3 ", -3},
                                             {"0x1F", std::nullopt},
                                             {"1e999", std::nullopt},
                                             {"nan", std::nullopt},
                                             {"7\0"s, std::nullopt},
                                             {"", std::nullopt},
                                             {"\"4\"", 4},
                                             {"1,5", std::nullopt},
                                             {"2E2", 200},
                                             {std::string(5000, '9'), std::nullopt}};
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        IniFuzz fuzz(seed);
        const StoredValue& first = values[fuzz.Pick(values.size())];
        std::string text;
        // Adds from none to `most` - 1 junk lines, each with its own choice of line end, so one
        // file can mix LF and CRLF.
        const auto lines = [&](std::size_t most) {
            for (std::size_t n = fuzz.Pick(most); n > 0; --n)
                text += fuzz.Junk() + fuzz.Eol();
        };
        lines(6);
        if (fuzz.Pick(2) == 0)
            text += "[Other]\nCommission=99" + fuzz.Eol();
        lines(4);
        // The real header is indented, has blanks inside its brackets and random case. It must
        // still be recognised as the first section of that name.
        text += " [ " + fuzz.Case("Rates") + " ]" + fuzz.Eol();
        lines(4);
        // `keyAt` and `keyEnd` enclose the key's line without its line end, which is the one
        // stretch the write may change.
        const std::size_t keyAt = text.size();
        const std::string keyName = fuzz.Case("Commission");
        text += keyName + (fuzz.Pick(2) == 0 ? "=" : " = ") + first.text;
        const std::size_t keyEnd = text.size();
        // One file in four stops right after the value, without a line end. The others go on with
        // two decoys: a second key in the same section, 31, and a second section of the same name,
        // 32.
        const bool open = fuzz.Pick(4) == 0;
        if (!open) {
            text += fuzz.Eol();
            lines(4);
            text += fuzz.Case("commission") + "=31" + fuzz.Eol();
            lines(3);
            text += "[" + fuzz.Case("RATES") + "]" + fuzz.Eol() + "Commission=32" + fuzz.Eol();
            lines(3);
        }
        Put(path, text);

        TIniFile ini = Ini();
        const double read = ini.ReadFloat("Rates", "Commission", -1.25, ".");
        if (first.value)
            EXPECT_DOUBLE_EQ(read, *first.value);
        else
            EXPECT_EQ(read, -1.25);
        EXPECT_EQ(ini.ReadInteger("Rates", "Missing", 17), 17);
        EXPECT_EQ(ini.ReadInteger("Missing", "Commission", 17), 17);

        ini.WriteFloat("Rates", "Commission", 8.75);
        // Everything before and after the line must be byte for byte the same. The name keeps its
        // random case, and blanks around "=" disappear with the old value.
        EXPECT_EQ(Get(path), text.substr(0, keyAt) + keyName + "=8.75" + text.substr(keyEnd));
        EXPECT_DOUBLE_EQ(ini.ReadFloat("Rates", "Commission", -1.25, "."), 8.75);
    }
}

TEST_F(IniFileTest, ArbitraryBytesNeverBreakReadsAndAWriteAlwaysReadsBack) {
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        IniFuzz fuzz(seed);
        // Mostly the characters that carry meaning in the format, so that headers and keys named
        // like the ones asked for below arise by chance; one byte in four is drawn from all 256
        // values.
        static const std::string bytes = std::string("[]=\n\r\0 ;aAbB1.-", 16);
        std::string text;
        const std::size_t length = fuzz.Pick(8) == 0 ? 300000 : fuzz.Pick(400);
        for (std::size_t i = 0; i < length; ++i)
            text += fuzz.Pick(4) == 0 ? static_cast<char>(fuzz.Pick(256))
                                      : bytes[fuzz.Pick(bytes.size())];
        Put(path, text);

        TIniFile ini = Ini();
        const std::string section = fuzz.Pick(2) == 0 ? "a" : "B";
        const std::string key = fuzz.Pick(2) == 0 ? "A" : "b1";
        const std::string read = ini.ReadString(section, key, "default");
        // The limit on a value's length holds for any input, also for a line of many thousand
        // bytes.
        EXPECT_LE(read.size(), 2047u);
        const double number = ini.ReadFloat(section, key, 3.5, ".");
        EXPECT_TRUE(std::isfinite(number));

        ini.WriteString(section, key, "value");
        EXPECT_EQ(ini.ReadString(section, key, ""), "value");
        // One region changed: no line was lost, the new one holds the key.
        const std::string after = Get(path);
        // The bytes both texts share at the start and at the end are counted, and what lies
        // between is the change. If "A=1" becomes "A=value" in the middle of a file, "1" is what
        // was removed and "value" what was added.
        std::size_t prefix = 0;
        while (prefix < text.size() && prefix < after.size() && text[prefix] == after[prefix])
            ++prefix;
        // The suffix stops where the prefix ended. Without that limit, going from "aa" to "aaa"
        // would count the same bytes twice, and the length worked out below would wrap below zero.
        std::size_t suffix = 0;
        while (suffix < text.size() - prefix && suffix < after.size() - prefix &&
               text[text.size() - 1 - suffix] == after[after.size() - 1 - suffix])
            ++suffix;
        const std::string removed = text.substr(prefix, text.size() - prefix - suffix);
        const std::string added = after.substr(prefix, after.size() - prefix - suffix);
        // No line end among the removed bytes means that no line was dropped or joined to another.
        EXPECT_EQ(removed.find('\n'), std::string::npos);
        // At most a whole section is added: two brackets, "=", the five letters of "value" and up
        // to three line ends of two bytes. That is 14 bytes beyond the names, within the 20
        // allowed.
        EXPECT_LE(added.size(), section.size() + key.size() + 20);
    }
}

// Settings files in the classic forms: the text as the program sees it, then in the file's own
// line ends and encoding. A save changes the values written and not one other byte.
std::string Utf16(const std::string& text, bool littleEndian) {
    // The byte order mark comes first, as it is what tells the two byte orders apart.
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (std::size_t i = 0; i < text.size();) {
        // Only what these tests use: ASCII, "\xC3\xA9" (U+00E9), and escapes "\x01XXXX" for a
        // raw unit.
        std::uint32_t unit;
        if (text[i] == '\x01') {
            // Four hex digits follow the marker, so the step is five characters. This puts single
            // surrogates into the file, which the UTF-8 of the test text could not express.
            unit = static_cast<std::uint32_t>(std::stoul(text.substr(i + 1, 4), nullptr, 16));
            i += 5;
        } else if (text.compare(i, 2, "\xC3\xA9") == 0) {
            unit = 0xE9;
            i += 2;
        } else {
            unit = static_cast<unsigned char>(text[i++]);
        }
        // For U+00E9 the low byte is E9 and the high byte 00, so it is stored as E9 00 in
        // little-endian order and 00 E9 in big-endian.
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

struct FileForm {
    const char* name;
    // Turns text with LF line ends into the bytes of the form under test. A plain function pointer
    // is enough, since the lambdas in the table capture nothing.
    std::string (*bytes)(const std::string& textWithLf);
};

std::string WithEnds(const std::string& text, const std::string& eol) {
    std::string out;
    for (const char c : text)
        out += c == '\n' ? eol : std::string(1, c);
    return out;
}

class IniFormTest : public IniFileTest, public ::testing::WithParamInterface<FileForm> {};

TEST_P(IniFormTest, IsReadAndWrittenBackInItsOwnForm) {
    // The same converter builds the file and the expected results, so each form is compared in its
    // own bytes.
    const auto bytes = GetParam().bytes;
    // Unpaired surrogates, a pair (U+1F600) and an accent: all must come back as they were.
    const std::string before = "; caf\xC3\xA9 \x01"
                               "D83D\x01"
                               "DE00 \x01"
                               "DC00x\x01"
                               "D800\n"
                               "[Main]\nCalculationType=1\n\n[Rates]\n"
                               "Commission = 12.5 \nAgentVat=20\n[Other]\nKeep=\xC3\xA9\n";
    Put(path, bytes(before));

    TMemIniFile ini(path.string(), store);
    EXPECT_EQ(ini.ReadInteger("Main", "CalculationType", 0), 1);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Rates", "Commission", 15, "."), 12.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Rates", "AgentVat", 15, "."), 20);
    // A save without changes must reproduce the file exactly, including the unpaired surrogates
    // and the blanks around "=".
    ini.UpdateFile();
    EXPECT_EQ(Get(path), bytes(before));

    ini.WriteInteger("Main", "CalculationType", -1);
    ini.WriteFloat("Rates", "Commission", 8.75);
    ini.WriteBool("Rounding", "RoundUpCheckBoxChecked", true);
    ini.UpdateFile();
    // The two replaced lines and the new section at the end are the whole difference, and the new
    // lines have the line ends and encoding of the rest.
    EXPECT_EQ(Get(path), bytes("; caf\xC3\xA9 \x01"
                               "D83D\x01"
                               "DE00 \x01"
                               "DC00x\x01"
                               "D800\n"
                               "[Main]\nCalculationType=-1\n\n[Rates]\n"
                               "Commission=8.75\nAgentVat=20\n[Other]\nKeep=\xC3\xA9\n"
                               "[Rounding]\nRoundUpCheckBoxChecked=1\n"));
    // The program gets UTF-8 whatever the file's encoding is.
    EXPECT_EQ(TMemIniFile(path.string(), store).ReadString("Other", "Keep", ""), "\xC3\xA9");
}

// In the odd-length form the last byte is half a unit. The converter puts it at the very end of
// the expected text too, so it must stay behind the section that is added.
INSTANTIATE_TEST_SUITE_P(
    Forms, IniFormTest,
    ::testing::Values(
        FileForm{"CrOnly", [](const std::string& t) { return WithEnds(t, "\r"); }},
        FileForm{"Utf16LeCrLf",
                 [](const std::string& t) { return Utf16(WithEnds(t, "\r\n"), true); }},
        FileForm{"Utf16BeCrLf",
                 [](const std::string& t) { return Utf16(WithEnds(t, "\r\n"), false); }},
        FileForm{"Utf16LeCrOnly",
                 [](const std::string& t) { return Utf16(WithEnds(t, "\r"), true); }},
        FileForm{"Utf16BeLf", [](const std::string& t) { return Utf16(t, false); }},
        FileForm{"Utf16LeOddLength", [](const std::string& t) { return Utf16(t, true) + "!"; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, AUtf16FileTakesOnlyTextItCanEncode) {
    Put(path, Utf16("[Main]\r\nCalculationType=1\r\n", true));
    TMemIniFile ini(path.string(), store);
    // 0xFF cannot occur in UTF-8, and ED A0 80 would be a lone surrogate, U+D800, which UTF-8
    // excludes. Both are refused at the write and not at the save, and the object can still be
    // used afterwards.
    EXPECT_THROW(ini.WriteString("Main", "Name", "\xFF"), EIniFileException);
    EXPECT_THROW(ini.WriteString("Main", "Name", "\xED\xA0\x80"), EIniFileException);
    ini.WriteString("Main", "Name", "\xF0\x9F\x98\x80");
    ini.UpdateFile();
    // F0 9F 98 80 is U+1F600, beyond 16 bits, so it must be stored as the pair D83D DE00.
    EXPECT_EQ(Get(path), Utf16("[Main]\r\nCalculationType=1\r\nName=\x01"
                               "D83D\x01"
                               "DE00\r\n",
                               true));
}

// What may stand at the settings path instead of a settings file. Each is made at `at`.
struct Obstacle {
    const char* name;
    // The name must still be free when this is called, and its parent directory must exist.
    void (*make)(const fs::path& at);
};

const Obstacle kObstacles[] = {
    {"Fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0); }},
    {"Device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
    {"Directory", [](const fs::path& at) { fs::create_directory(at); }},
    {"Huge",
     [](const fs::path& at) {
         // The heading lines bring the file 25 bytes over the limit. They hold a valid key, so a
         // read that gives the default shows that an oversized file is refused as a whole and not
         // read up to the limit.
         Put(at, "[Main]\nCalculationType=1\n" +
                     std::string(static_cast<std::size_t>(TMemIniFile::MaxFileSize), ';'));
     }},
    {"DanglingLink", [](const fs::path& at) { fs::create_symlink(at.string() + ".gone", at); }},
};

class IniObstacleTest : public IniFileTest, public ::testing::WithParamInterface<Obstacle> {
protected:
    void SetUp() override {
        IniFileTest::SetUp();
        // A read that blocks would hang the test; this ends it instead.
        ::alarm(60);
    }
    // The alarm is cancelled first, or it would go on counting into the tests that follow and end
    // the whole process.
    void TearDown() override {
        ::alarm(0);
        IniFileTest::TearDown();
    }
    // What the obstacle is, to see that nothing changed it.
    static std::string Look(const fs::path& at) {
        // lstat looks at a link itself and not at its target, so a link that was replaced by a
        // file shows up. Type, permissions, size and modification time together reveal a
        // replacement or a write.
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0)
            return "gone";
        return std::to_string(info.st_mode) + "/" + std::to_string(info.st_size) + "/" +
               std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
    }
};

TEST_P(IniObstacleTest, AtTheFilesPlaceReadsAsEmptyAndTheSaveGoesToTheStore) {
    GetParam().make(path);
    const std::string look = Look(path);
    TMemIniFile ini(path.string(), store);
    EXPECT_EQ(ini.ReadInteger("Main", "CalculationType", 7), 7);
    // The folder's place cannot take the file, so the save goes to the store. The copy holds just
    // the new key, since nothing was taken over from the obstacle.
    ini.WriteInteger("Main", "CalculationType", -1);
    ini.UpdateFile();
    EXPECT_EQ(Look(path), look);
    EXPECT_EQ(Get(StoreCopy()), "[Main]\nCalculationType=-1\n");
    EXPECT_EQ(TMemIniFile(path.string(), store).ReadInteger("Main", "CalculationType", 7), -1);
    // The per-call functions see the same.
    EXPECT_EQ(Ini().ReadInteger("Main", "CalculationType", 7), -1);
}

TEST_P(IniObstacleTest, AtTheStoresPlaceIsPassedOverForTheFolderFile) {
    Put(path, "[Main]\nCalculationType=1\n");
    // The store copy would normally win over the folder's file. Here its place holds something
    // that is no settings file, so both the read and the save must fall back to the folder.
    fs::create_directories(StoreCopy().parent_path());
    GetParam().make(StoreCopy());
    const std::string look = Look(StoreCopy());
    TMemIniFile ini(path.string(), store);
    EXPECT_EQ(ini.ReadInteger("Main", "CalculationType", 7), 1);
    ini.WriteInteger("Main", "CalculationType", 0);
    ini.UpdateFile();
    EXPECT_EQ(Get(path), "[Main]\nCalculationType=0\n");
    EXPECT_EQ(Look(StoreCopy()), look);
}

TEST_P(IniObstacleTest, AtBothPlacesReadsAsEmptyAndTheSaveFailsTouchingNothing) {
    GetParam().make(path);
    fs::create_directories(StoreCopy().parent_path());
    GetParam().make(StoreCopy());
    // Both places are recorded before the object is made, so a change caused by reading would be
    // noticed as well as one caused by the save.
    const std::string look = Look(path), storeLook = Look(StoreCopy());
    TMemIniFile ini(path.string(), store);
    EXPECT_EQ(ini.ReadInteger("Main", "CalculationType", 7), 7);
    ini.WriteInteger("Main", "CalculationType", 1);
    try {
        ini.UpdateFile();
        FAIL() << "the save succeeded";
    } catch (const EIniFileException& error) {
        // The folder's path is reported although the store was blocked too.
        EXPECT_EQ(error.Message(), "Unable to write to " + path.string());
    }
    EXPECT_EQ(Look(path), look);
    EXPECT_EQ(Look(StoreCopy()), storeLook);
}

INSTANTIATE_TEST_SUITE_P(Table, IniObstacleTest, ::testing::ValuesIn(kObstacles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, TheFileIsReadOnceAndSavedWhole) {
    Put(path, "[Main]\nCalculationType=1\n");
    TMemIniFile ini(path.string(), store);
    // Changes the file behind the object's back. The read below still gives 1, from the text
    // loaded at construction.
    Put(path, "[Main]\nCalculationType=0\n; changed by someone else\n");
    EXPECT_EQ(ini.ReadInteger("Main", "CalculationType", 7), 1);
    ini.WriteFloat("Rates", "Commission", 9);
    // Nothing reaches the file before the save.
    EXPECT_EQ(Get(path), "[Main]\nCalculationType=0\n; changed by someone else\n");
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Rates", "Commission", 15, "."), 9);
    ini.UpdateFile();
    // The save writes the whole text held in memory plus its changes, so the last one to save
    // wins: the other writer's value and comment are gone.
    EXPECT_EQ(Get(path), "[Main]\nCalculationType=1\n[Rates]\nCommission=9\n");
}

TEST_F(IniFileTest, AFileInTheStoreRootAloneNeverTouchesTheWorkingDirectory) {
    // The file lies directly in the store's root, without the mirrored path, and there is no
    // second place to fall back on.
    TMemIniFile ini = TMemIniFile::InStoreRoot("Varnaby.Ini", store);
    EXPECT_EQ(ini.FileName(), (store / "Varnaby.Ini").string());
    EXPECT_TRUE(ini.VirtualStorePath().empty());
    ini.WriteInteger("Main", "CalculationType", 1);
    ini.UpdateFile();
    EXPECT_EQ(Get(store / "Varnaby.Ini"), "[Main]\nCalculationType=1\n");
    EXPECT_EQ(
        TMemIniFile::InStoreRoot("Varnaby.Ini", store).ReadInteger("Main", "CalculationType", 0),
        1);

    const fs::path previous = fs::current_path();
    fs::current_path(bin);
    Put(bin / "Varnaby.Ini", "[Main]\nCalculationType=1\n");
    // With an empty root the bare name would be relative to the current directory. The test
    // therefore stands in a folder that has a file of that name, and shows that it is neither read
    // nor overwritten.
    TMemIniFile nowhere = TMemIniFile::InStoreRoot("Varnaby.Ini", fs::path());
    EXPECT_EQ(nowhere.ReadInteger("Main", "CalculationType", 0), 0);
    nowhere.WriteInteger("Main", "CalculationType", -1);
    EXPECT_THROW(nowhere.UpdateFile(), EIniFileException);
    // The current directory belongs to the whole process, and the teardown is about to delete this
    // one.
    fs::current_path(previous);
    EXPECT_EQ(Get(bin / "Varnaby.Ini"), "[Main]\nCalculationType=1\n");
}

// The eight keys of a save, all from one number.
std::string EightKeys(int n) {
    // All eight values are the same number, so a file put together from two saves would show two
    // different ones.
    const std::string v = std::to_string(n);
    return "[Main]\nCalculationType=" + v + "\n[Rounding]\nRoundUpCheckBoxChecked=" + v +
           "\nRoundUpItemIndex=" + v + "\n[Rates]\nCommission=" + v +
           "\nArtisteVatCheckBoxChecked=" + v + "\nArtisteVat=" + v +
           "\nAgentVatCheckBoxChecked=" + v + "\nAgentVat=" + v + "\n";
}

// The keys are set in the order of the text above, so the result is the same whether the lines
// exist already or are added. They reach the disk together in UpdateFile.
void SaveEightKeys(TMemIniFile& ini, int n) {
    ini.WriteInteger("Main", "CalculationType", n);
    ini.WriteInteger("Rounding", "RoundUpCheckBoxChecked", n);
    ini.WriteInteger("Rounding", "RoundUpItemIndex", n);
    ini.WriteInteger("Rates", "Commission", n);
    ini.WriteInteger("Rates", "ArtisteVatCheckBoxChecked", n);
    ini.WriteInteger("Rates", "ArtisteVat", n);
    ini.WriteInteger("Rates", "AgentVatCheckBoxChecked", n);
    ini.WriteInteger("Rates", "AgentVat", n);
    ini.UpdateFile();
}

// Lists the temporary files of saves that did not finish, recognised by the dot and the file's
// name in front.
std::vector<std::string> Leftovers(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".Varnaby.Ini."))
            names.push_back(entry.path().filename().string());
    return names;
}

TEST_F(IniFileTest, ASaveKilledAtAnyMomentLeavesAllOldKeysOrAllNewAndTheNextCleansUp) {
    // Big enough that a kill often lands inside a save.
    const std::string tail = "[Other]\nKeep=" + std::string(200000, 'k') + "\n";
    Put(path, EightKeys(0) + tail);
    std::mt19937 random(2024);
    // Whether a kill lands while a temporary file exists is a matter of timing. It is therefore
    // reported at the end and not asserted.
    bool leftSome = false;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                for (int n = 1;; n = n % 9 + 1) {
                    // A new object for each save, as the program would have; the class reads the
                    // file just once, when it is made.
                    TMemIniFile ini(path.string(), store);
                    SaveEightKeys(ini, n);
                }
            } catch (...) {
            }
            ::_exit(1);
        }
        ::usleep(500 + random() % 20000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child must have died from the signal. Had a save thrown, it would have left by
        // _exit, and the round would have tested nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        const std::string now = Get(path);
        const int n = TMemIniFile(path.string(), store).ReadInteger("Main", "CalculationType", -1);
        ASSERT_GE(n, 0) << "round " << round;
        // The number comes from the first key, and the rest of the file must match it: all eight
        // keys from one save, and the long tail complete.
        ASSERT_EQ(now, EightKeys(n) + tail) << "round " << round;
        leftSome = leftSome || !Leftovers(bin).empty();
    }
    if (!leftSome)
        std::cout << "no kill landed inside a save's write this time\n";

    // Plants a leftover by hand, so the clean-up is tested also when none of the kills left one.
    Put(bin / ".Varnaby.Ini.k3j9x0q2", "[Main]\nCalculationType=5\n");
    TMemIniFile ini(path.string(), store);
    SaveEightKeys(ini, 42);
    EXPECT_EQ(Get(path), EightKeys(42) + tail);
    EXPECT_EQ(Leftovers(bin), std::vector<std::string>());
    EXPECT_FALSE(fs::exists(store));
}

// Two copies of the program saving in one folder at once: each one's sweep must leave the other's
// temporary alone, so every save lands in the folder's file and none moves to the store.
TEST_F(IniFileTest, TwoCopiesSavingAtOnceBothLandInTheFoldersFile) {
    Put(path, EightKeys(0));
    constexpr int kSaves = 1500;
    std::vector<pid_t> children;
    for (int copy = 0; copy < 2; ++copy) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Assertions made in a child would not reach the parent's results, so failures are
            // counted here and reported through the exit code.
            int failed = 0;
            for (int n = 0; n < kSaves; ++n) {
                try {
                    TMemIniFile ini(path.string(), store);
                    SaveEightKeys(ini, n % 9 + 1);
                } catch (...) {
                    ++failed;
                }
                // Looked at after each save, because a save that meets trouble in the folder would
                // quietly move to the store and still succeed.
                if (fs::exists(store))
                    ::_exit(3);
            }
            ::_exit(failed == 0 ? 0 : 2);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "2: a save failed; 3: a save went to the store";
    }
    EXPECT_FALSE(fs::exists(store));
    // Which copy saved last is not known, so the number is taken from the file, and the other keys
    // must agree with it.
    const int n = TMemIniFile(path.string(), store).ReadInteger("Main", "CalculationType", -1);
    EXPECT_EQ(Get(path), EightKeys(n));
    EXPECT_EQ(Leftovers(bin), std::vector<std::string>());
}

TEST_F(IniFileTest, OnlyTemporaryFilesOfOurOwnNamingAreCleanedUp) {
    Put(path, "[Main]\nCalculationType=1\n");
    // Each name breaks the pattern in one way: capitals, too short, too long, no leading dot,
    // another file's name, or a character that is neither a letter nor a digit. None of them may
    // be deleted.
    const std::vector<std::string> others = {".Varnaby.Ini.ABCDEFGH",  ".Varnaby.Ini.abc",
                                             ".Varnaby.Ini.abcdefghi", "Varnaby.Ini.abcdefgh",
                                             ".Other.Ini.abcdefgh",    ".Varnaby.Ini.abcd-fgh"};
    for (const auto& name : others)
        Put(bin / name, "x");
    // "dir12345" and "link1234" do fit the pattern of eight characters. They must survive because
    // they are a directory and a link, not regular files.
    fs::create_directory(bin / ".Varnaby.Ini.dir12345");
    fs::create_symlink(path, bin / ".Varnaby.Ini.link1234");
    Put(bin / ".Varnaby.Ini.0a1b2c3d", "x");

    TMemIniFile ini(path.string(), store);
    ini.WriteInteger("Main", "CalculationType", 0);
    // The sweep is part of the save. The one regular file with a fitting name goes, and the link's
    // target has just been replaced without the link being touched.
    ini.UpdateFile();
    EXPECT_FALSE(fs::exists(bin / ".Varnaby.Ini.0a1b2c3d"));
    for (const auto& name : others)
        EXPECT_TRUE(fs::exists(bin / name)) << name;
    EXPECT_TRUE(fs::is_directory(bin / ".Varnaby.Ini.dir12345"));
    EXPECT_TRUE(fs::is_symlink(bin / ".Varnaby.Ini.link1234"));
}

} // namespace
