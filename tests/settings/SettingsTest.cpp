/*
 * Checks how the program's settings travel to and from its Ini file: which folder the file is
 * looked for in, how stored text becomes values, what a save writes, and where a save goes when
 * that folder can't take it. The fixture's folder is prepared before each test body, which may
 * then move the executable's path, write the file by hand or change the locale before calling
 * SaveSettings and LoadSettings. Results are compared both as loaded fields and as the file's raw
 * bytes, so a mistake made alike in reading and writing still shows.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <utility>

#include "Application.h"
#include "Exception.h"
#include "IniFile.h"
#include "Settings.h"
#include "TestSupport.h"

namespace {

// The program standing in a temporary folder and the per-user store in another, with the
// choices a first run shows (the rounding step with no item selected).
class SettingsTest : public ::testing::Test {
protected:
    ProgramFolder program;
    // In field order: calculation type, round up, step index, commission, then registered and rate
    // for the artiste and for the agent. The step index of -1 differs from the 0 that a load
    // without a file gives, so a save of this value can be told from a save of loaded defaults.
    Settings chosen{0,     false,           -1,   FirstRunCommissionRate,
                    false, FirstRunVatRate, true, FirstRunVatRate};
};

TEST_F(SettingsTest, ThePathIsTheExecutablesFolderAndIsMadeAfreshEachTime) {
    EXPECT_EQ(SettingsFilePath(), program.IniPath());
    // Moving the executable after a first call shows that the path isn't cached: the second answer
    // must follow the new name. The folder needn't exist, since only the path is worked out.
    classic::Application().SetExeName(program.dir.filePath("elsewhere/varnaby"));
    EXPECT_EQ(SettingsFilePath(), program.dir.filePath("elsewhere/Varnaby.Ini"));
}

TEST_F(SettingsTest, WithNoFileTheDefaultsApplyAndTheFirstSaveWritesTheEightKeysInOrder) {
    const Settings loaded = LoadSettings();
    EXPECT_EQ(loaded.CalculationType, 0);
    EXPECT_FALSE(loaded.RoundUp);
    EXPECT_EQ(loaded.RoundUpItemIndex, 0);
    EXPECT_EQ(loaded.CommissionRate, 15);
    EXPECT_FALSE(loaded.ArtisteVatRegistered);
    EXPECT_EQ(loaded.ArtisteVatRate, 17.5L);
    EXPECT_TRUE(loaded.AgentVatRegistered);
    EXPECT_EQ(loaded.AgentVatRate, 17.5L);

    SaveSettings(loaded);
    // The whole file is compared, so the order of sections and keys, booleans as 0 or 1, and a
    // whole rate written without decimals (15, not 15.0) are all fixed here.
    EXPECT_EQ(program.ReadIni(), QByteArray("[Main]\n"
                                            "CalculationType=0\n"
                                            "[Rounding]\n"
                                            "RoundUpCheckBoxChecked=0\n"
                                            "RoundUpItemIndex=0\n"
                                            "[Rates]\n"
                                            "Commission=15\n"
                                            "ArtisteVatCheckBoxChecked=0\n"
                                            "ArtisteVat=17.5\n"
                                            "AgentVatCheckBoxChecked=1\n"
                                            "AgentVat=17.5\n"));
}

TEST_F(SettingsTest, WhatIsSavedIsLoadedBack) {
    // Each field differs from its default, so a key that was not saved or not read can't pass by
    // falling back. 12.5, 20 and -3 are exact in binary, which lets the rates be compared without
    // a tolerance.
    const Settings saved{1, true, 4, 12.5L, true, 20, false, -3};
    SaveSettings(saved);
    const Settings loaded = LoadSettings();
    EXPECT_EQ(loaded.CalculationType, 1);
    EXPECT_TRUE(loaded.RoundUp);
    EXPECT_EQ(loaded.RoundUpItemIndex, 4);
    EXPECT_EQ(loaded.CommissionRate, 12.5L);
    EXPECT_TRUE(loaded.ArtisteVatRegistered);
    EXPECT_EQ(loaded.ArtisteVatRate, 20);
    EXPECT_FALSE(loaded.AgentVatRegistered);
    EXPECT_EQ(loaded.AgentVatRate, -3);
    EXPECT_EQ(loaded, saved);
}

// What the file holds is read as it stands: the main window's controls clamp what they can't
// show (its tests check that), not the settings.
struct StoredCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    // The whole text of the file. Keys it leaves out read as their defaults, which is why most
    // rows expect a commission of 15 and a registered agent.
    const char* file;
    int calculationType;
    bool roundUp;
    int roundUpIndex;
    long double commission;
    bool artisteVat;
    bool agentVat;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test beside the fixture's.
class StoredValueTest : public SettingsTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValueTest, ReadsAsStored) {
    const StoredCase& c = GetParam();
    // Must stop the test on failure: with no file written, rows that expect defaults would pass
    // without having read anything.
    ASSERT_TRUE(program.WriteIni(c.file));
    const Settings loaded = LoadSettings();
    EXPECT_EQ(loaded.CalculationType, c.calculationType);
    EXPECT_EQ(loaded.RoundUp, c.roundUp);
    EXPECT_EQ(loaded.RoundUpItemIndex, c.roundUpIndex);
    EXPECT_EQ(loaded.CommissionRate, c.commission);
    EXPECT_EQ(loaded.ArtisteVatRegistered, c.artisteVat);
    EXPECT_EQ(loaded.AgentVatRegistered, c.agentVat);
}

// Numbers are taken as written, even out of range, while text that is no number gives the key's
// own default. So "yes" leaves rounding false but "no" leaves the agent registered, because that
// default is true; 0x1F reads as 31; and 1e999, above a double's limit of about 1.8e308, gives 15.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredValueTest,
    ::testing::Values(
        StoredCase{"BooleansTwoAndMinusOneAreTrue",
                   "[Rounding]\nRoundUpCheckBoxChecked=2\n[Rates]\nArtisteVatCheckBoxChecked=-1\n",
                   0, true, 0, 15, true, true},
        StoredCase{"BooleanWordsReadAsTheirDefaults",
                   "[Rounding]\nRoundUpCheckBoxChecked=yes\n[Rates]\nArtisteVatCheckBoxChecked="
                   "true\nAgentVatCheckBoxChecked=no\n",
                   0, false, 0, 15, false, true},
        StoredCase{"HexadecimalIsRead", "[Main]\nCalculationType=0x1F\n", 31, false, 0, 15, false,
                   true},
        StoredCase{"NamesMatchWithoutCaseAndAboveTheItemsIsKept", "[main]\ncalculationtype=5\n", 5,
                   false, 0, 15, false, true},
        StoredCase{"BelowMinusOneIsKept", "[Main]\nCalculationType=-7\n", -7, false, 0, 15, false,
                   true},
        StoredCase{"AStepIndexOutsideTheListIsKept", "[Rounding]\nRoundUpItemIndex=9\n", 0, false,
                   9, 15, false, true},
        StoredCase{"ARateThatIsNoNumberReadsAsItsDefault", "[Rates]\nCommission=abc\n", 0, false, 0,
                   15, false, true},
        StoredCase{"ANegativeRateIsKept", "[Rates]\nCommission=-3\n", 0, false, 0, -3, false, true},
        StoredCase{"ARateBeyondADoubleReadsAsItsDefault", "[Rates]\nCommission=1e999\n", 0, false,
                   0, 15, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, RatesSurviveAChangeOfLocale) {
    {
        // German writes 12.5 as "12,5". The scope ends before the file is read back, so the value
        // crosses from one locale to another.
        LocaleScope german("de_DE");
        chosen.CommissionRate = 12.5L;
        SaveSettings(chosen);
    }
    EXPECT_TRUE(program.ReadIni().contains("Commission=12.5\n"));
    EXPECT_EQ(LoadSettings().CommissionRate, 12.5L);

    // A file written with a comma still reads where the comma is the decimal separator.
    ASSERT_TRUE(program.WriteIni("[Rates]\nCommission=17,25\n"));
    {
        LocaleScope german("de_DE");
        EXPECT_EQ(LoadSettings().CommissionRate, 17.25L);
    }
}

TEST_F(SettingsTest, ASaveKeepsWhatWasAddedByHand) {
    ASSERT_TRUE(
        program.WriteIni("; my notes\n[Extra]\nMine=1\n\n[Rates]\nColour=blue\nCommission=10\n"));
    SaveSettings(chosen);
    // Commission is replaced where it stood, the section's missing keys follow it, and sections
    // the file lacked go at the end. The comment, the blank line and the unknown keys stay
    // untouched.
    EXPECT_EQ(program.ReadIni(), QByteArray("; my notes\n[Extra]\nMine=1\n\n[Rates]\nColour=blue\n"
                                            "Commission=15\n"
                                            "ArtisteVatCheckBoxChecked=0\n"
                                            "ArtisteVat=17.5\n"
                                            "AgentVatCheckBoxChecked=1\n"
                                            "AgentVat=17.5\n"
                                            "[Main]\n"
                                            "CalculationType=0\n"
                                            "[Rounding]\n"
                                            "RoundUpCheckBoxChecked=0\n"
                                            "RoundUpItemIndex=-1\n"));
}

TEST_F(SettingsTest, AnUnwritableFolderSavesToThePerUserStore) {
    // A folder that is a regular file can't be written, even by root.
    QFile blocker(program.dir.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The Ini file would now lie beneath a regular file, so creating it must fail.
    classic::Application().SetExeName(program.dir.filePath("blocked/varnaby"));

    chosen.CommissionRate = 11;
    SaveSettings(chosen);
    // 11 is not the default of 15, so it can only have come from the copy in the store.
    EXPECT_EQ(LoadSettings().CommissionRate, 11);
}

TEST_F(SettingsTest, WhenNoPlaceCanBeWrittenTheSaveFailsNamingTheFile) {
    QFile blocker(program.dir.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    classic::Application().SetExeName(program.dir.filePath("blocked/varnaby"));
    // Puts the store beneath the same regular file, so that the fallback fails as well as the
    // program's folder.
    TIniFile::SetDefaultVirtualStoreRoot(program.dir.filePath("blocked/store").toStdString());

    try {
        SaveSettings(chosen);
        FAIL() << "the save did not fail";
    } catch (const EIniFileException& error) {
        // The file's name as the system writes it (backslashes on Windows).
        EXPECT_EQ(QString::fromStdString(error.Message()),
                  QStringLiteral("Unable to write to ") +
                      QDir::toNativeSeparators(program.dir.filePath("blocked/Varnaby.Ini")));
    }
}

TEST_F(SettingsTest, ARateBeyondADoubleSavesAsItsDefault) {
    // Where long double is wider than double, these two are finite values that a double can't
    // hold, one on each side of zero. The largest double is the edge that must still be written.
    chosen.CommissionRate = 1e400L;
    chosen.ArtisteVatRate = -1e4000L;
    chosen.AgentVatRate = std::numeric_limits<double>::max();
    SaveSettings(chosen);
    const QByteArray saved = program.ReadIni();
    // The line breaks around the text match a whole line, so 150 would not pass for 15.
    EXPECT_TRUE(saved.contains("\nCommission=15\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\nArtisteVat=17.5\n")) << saved.toStdString();
    // The largest double, 1.7976931348623157E308, is written to fifteen significant digits, which
    // rounds its end to 32.
    EXPECT_TRUE(saved.contains("\nAgentVat=1.79769313486232E308\n")) << saved.toStdString();
}

#ifdef _WIN32
TEST_F(SettingsTest, TheProgramsFolderComesFromWindowsAlone) {
    // Drops the name the fixture gave, so that the path is asked of the system again.
    classic::Application().SetExeName(std::nullopt);
    EXPECT_EQ(QFileInfo(classic::Application().ExeName()),
              QFileInfo(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(classic::Application().ExeName().at(1), u':');
    // The last of these has a drive but no root: Windows resolves it against that drive's current
    // folder, so it is as relative as the others.
    for (const char* relative : {"bin/varnaby.exe", "varnaby.exe", "C:varnaby.exe"}) {
        classic::Application().SetExePath(relative);
        EXPECT_EQ(SettingsFilePath(), QString()) << relative;
    }
}
#else
TEST_F(SettingsTest, TheProgramsFolderComesFromTheKernelAlone) {
    classic::Application().SetExeName(std::nullopt);
    EXPECT_EQ(classic::Application().ExeName(),
              QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    EXPECT_TRUE(classic::Application().ExeName().startsWith(QLatin1Char('/')));
    // A link that can't be read gives an empty path rather than an error.
    EXPECT_EQ(classic::KernelExePath("/proc/self/no-such-link"), QString());
    const QString relative = program.dir.filePath("relative");
    // The link's target needn't exist. What matters is that it is relative, and so names no fixed
    // folder.
    ASSERT_EQ(::symlink("bin/varnaby", QFile::encodeName(relative).constData()), 0);
    EXPECT_EQ(classic::KernelExePath(QFile::encodeName(relative).constData()), QString());
}

#endif

TEST_F(SettingsTest, WhenTheProgramDoesntKnowItsFolderTheSettingsLiveInTheStoreAlone) {
    const QString work = program.dir.filePath("work");
    ASSERT_TRUE(QDir().mkpath(work));
    const QString previous = QDir::currentPath();
    // The test stands in an empty folder of its own, so a file written by mistake relative to the
    // current folder would be found there.
    ASSERT_TRUE(QDir::setCurrent(work));
    // Neither an empty name nor a bare one tells the folder.
    for (const QString& unknown : {QString(), QStringLiteral("varnaby")}) {
        classic::Application().SetExeName(unknown);
        EXPECT_EQ(SettingsFilePath(), QString());
        chosen.CommissionRate = 21;
        SaveSettings(chosen);
        EXPECT_EQ(LoadSettings().CommissionRate, 21);
    }
    // The current folder belongs to the whole process, so it is put back before the ASSERT below
    // can leave the test.
    QDir::setCurrent(previous);
    QFile stored(program.dir.filePath("store/Varnaby.Ini"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stored.readAll().contains("\nCommission=21\n"));
    // Hidden entries are listed too, so a leftover temporary file with a dotted name would also
    // show.
    EXPECT_EQ(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
    EXPECT_FALSE(QFile::exists(program.IniPath()));
}

#ifndef _WIN32
// A folder whose name is not UTF-8 (a Latin-1 "é" from an old system): the settings go to the
// folder the kernel named, byte for byte, and where it can't hold them, each such folder keeps
// its own copy in the store.
TEST_F(SettingsTest, AFolderNamedInBytesThatArentUtf8KeepsItsOwnSettings) {
    const std::string base = QFile::encodeName(program.dir.path()).toStdString();
    // The byte E9 opens a three-byte sequence in UTF-8, so standing alone at the end of the name
    // it is invalid.
    const std::string latin1 = base + "/caf\xe9";
    ASSERT_EQ(::mkdir(latin1.c_str(), 0755), 0);
    // The path goes in as bytes: a QString made from it as UTF-8 would lose the E9 to a
    // replacement character.
    classic::Application().SetExePath(latin1 + "/varnaby");
    chosen.CommissionRate = 11;
    SaveSettings(chosen);
    struct stat info {};
    EXPECT_EQ(::stat((latin1 + "/Varnaby.Ini").c_str(), &info), 0);
    EXPECT_EQ(LoadSettings().CommissionRate, 11);

    // Two such folders that differ only in that byte, neither able to hold the file (a folder
    // stands where it would go), keep two copies in the store.
    for (const auto& [name, rate] : {std::pair{"caf\xe8", 12}, std::pair{"caf\xea", 13}}) {
        // E8 and EA are both invalid here and decode to the same replacement character, so copies
        // keyed by the decoded name would collide.
        const std::string folder = base + "/" + name;
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir((folder + "/Varnaby.Ini").c_str(), 0755), 0);
        classic::Application().SetExePath(folder + "/varnaby");
        chosen.CommissionRate = rate;
        SaveSettings(chosen);
    }
    // Reads only after both saves: had they shared one copy, the first folder would now give 13
    // instead of 12.
    for (const auto& [name, rate] : {std::pair{"caf\xe8", 12}, std::pair{"caf\xea", 13}}) {
        classic::Application().SetExePath(base + "/" + name + "/varnaby");
        EXPECT_EQ(LoadSettings().CommissionRate, rate) << name;
    }
}

#endif

} // namespace
