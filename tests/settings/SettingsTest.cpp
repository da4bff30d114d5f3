#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>

#include "Application.h"
#include "Exception.h"
#include "IniFile.h"
#include "NumberEdit.h"
#include "RadioGroup.h"
#include "SearchCombo.h"
#include "Settings.h"
#include "TestSupport.h"

namespace {

// The eight controls the settings carry, with the program standing in a temporary folder and
// the per-user store in another.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        calculationType.SetItems({"Gross", "Nett"});
        calculationType.SetColumns(2);
        calculationType.SetItemIndex(0);
        roundUpStep.addItems({"5", "10", "25", "50", "75", "100"});
        roundUpStep.SetItemIndex(-1);
        commissionRate.SetValue(15);
        artisteVatRate.SetValue(17.5L);
        agentVat.setChecked(true);
        agentVatRate.SetValue(17.5L);
    }

    ProgramFolder program;
    QWidget window;
    TRadioGroup calculationType{&window};
    QCheckBox roundUp{&window};
    TSearchCombo roundUpStep{&window};
    TNumberEdit commissionRate{&window};
    QCheckBox artisteVat{&window};
    TNumberEdit artisteVatRate{&window};
    QCheckBox agentVat{&window};
    TNumberEdit agentVatRate{&window};
    SettingsControls controls{calculationType, roundUp,        roundUpStep, commissionRate,
                              artisteVat,      artisteVatRate, agentVat,    agentVatRate};
};

TEST_F(SettingsTest, ThePathIsTheExecutablesFolderAndIsMadeAfreshEachTime) {
    EXPECT_EQ(SettingsFilePath(), program.IniPath());
    classic::Application().SetExeName(program.dir.filePath("elsewhere/varnaby"));
    EXPECT_EQ(SettingsFilePath(), program.dir.filePath("elsewhere/Varnaby.Ini"));
}

TEST_F(SettingsTest, WithNoFileTheDefaultsApplyAndTheFirstSaveWritesTheEightKeysInOrder) {
    calculationType.SetItemIndex(1);
    commissionRate.SetValue(20);
    agentVat.setChecked(false);
    LoadSettings(controls);
    EXPECT_EQ(calculationType.ItemIndex(), 0);
    EXPECT_FALSE(roundUp.isChecked());
    EXPECT_EQ(roundUpStep.ItemIndex(), 0);
    EXPECT_EQ(commissionRate.Value(), 15);
    EXPECT_FALSE(artisteVat.isChecked());
    EXPECT_EQ(artisteVatRate.Value(), 17.5L);
    EXPECT_TRUE(agentVat.isChecked());
    EXPECT_EQ(agentVatRate.Value(), 17.5L);

    SaveSettings(controls);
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
    calculationType.SetItemIndex(1);
    roundUp.setChecked(true);
    roundUpStep.SetItemIndex(4);
    commissionRate.SetValue(12.5L);
    artisteVat.setChecked(true);
    artisteVatRate.SetValue(20);
    agentVat.setChecked(false);
    agentVatRate.SetValue(-3);
    SaveSettings(controls);

    SettingsTest::SetUp(); // fresh defaults in the controls
    calculationType.SetItemIndex(0);
    LoadSettings(controls);
    EXPECT_EQ(calculationType.ItemIndex(), 1);
    EXPECT_TRUE(roundUp.isChecked());
    EXPECT_EQ(roundUpStep.ItemIndex(), 4);
    EXPECT_EQ(roundUpStep.Text(), "75");
    EXPECT_EQ(commissionRate.Value(), 12.5L);
    EXPECT_TRUE(artisteVat.isChecked());
    EXPECT_EQ(artisteVatRate.Value(), 20);
    EXPECT_FALSE(agentVat.isChecked());
    EXPECT_EQ(agentVatRate.Value(), -3);
}

struct StoredCase {
    const char* name;
    const char* file;
    int calculationType;
    bool roundUp;
    int roundUpIndex;
    long double commission;
    bool artisteVat;
    bool agentVat;
};

class StoredValueTest : public SettingsTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValueTest, ReadsAsTheControlsShowIt) {
    const StoredCase& c = GetParam();
    ASSERT_TRUE(program.WriteIni(c.file));
    LoadSettings(controls);
    EXPECT_EQ(calculationType.ItemIndex(), c.calculationType);
    EXPECT_EQ(roundUp.isChecked(), c.roundUp);
    EXPECT_EQ(roundUpStep.ItemIndex(), c.roundUpIndex);
    EXPECT_EQ(commissionRate.Value(), c.commission);
    EXPECT_EQ(artisteVat.isChecked(), c.artisteVat);
    EXPECT_EQ(agentVat.isChecked(), c.agentVat);
}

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
        StoredCase{"HexadecimalIsReadAndTheGroupClamps", "[Main]\nCalculationType=0x1F\n", 1, false,
                   0, 15, false, true},
        StoredCase{"AboveTheItemsClampsToNett", "[main]\ncalculationtype=5\n", 1, false, 0, 15,
                   false, true},
        StoredCase{"BelowMinusOneClampsToNoChoice", "[Main]\nCalculationType=-7\n", -1, false, 0,
                   15, false, true},
        StoredCase{"AStepIndexOutsideTheListSelectsNone", "[Rounding]\nRoundUpItemIndex=9\n", 0,
                   false, -1, 15, false, true},
        StoredCase{"ARateThatIsNoNumberReadsAsItsDefault", "[Rates]\nCommission=abc\n", 0, false, 0,
                   15, false, true},
        StoredCase{"ANegativeRateIsKept", "[Rates]\nCommission=-3\n", 0, false, 0, -3, false, true},
        StoredCase{"ARateBeyondADoubleReadsAsItsDefault", "[Rates]\nCommission=1e999\n", 0, false,
                   0, 15, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, RatesSurviveAChangeOfLocale) {
    {
        LocaleScope german("de_DE");
        commissionRate.SetValue(12.5L);
        SaveSettings(controls);
    }
    EXPECT_TRUE(program.ReadIni().contains("Commission=12.5\n"));
    commissionRate.SetValue(0);
    LoadSettings(controls);
    EXPECT_EQ(commissionRate.Value(), 12.5L);

    // A file written with a comma still reads where the comma is the decimal separator.
    ASSERT_TRUE(program.WriteIni("[Rates]\nCommission=17,25\n"));
    {
        LocaleScope german("de_DE");
        LoadSettings(controls);
        EXPECT_EQ(commissionRate.Value(), 17.25L);
    }
}

TEST_F(SettingsTest, ASaveKeepsWhatWasAddedByHand) {
    ASSERT_TRUE(
        program.WriteIni("; my notes\n[Extra]\nMine=1\n\n[Rates]\nColour=blue\nCommission=10\n"));
    SaveSettings(controls);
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
    classic::Application().SetExeName(program.dir.filePath("blocked/varnaby"));

    commissionRate.SetValue(11);
    SaveSettings(controls);
    commissionRate.SetValue(0);
    LoadSettings(controls);
    EXPECT_EQ(commissionRate.Value(), 11);
}

TEST_F(SettingsTest, WhenNoPlaceCanBeWrittenTheSaveFailsNamingTheFile) {
    QFile blocker(program.dir.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    classic::Application().SetExeName(program.dir.filePath("blocked/varnaby"));
    TIniFile::SetDefaultVirtualStoreRoot(program.dir.filePath("blocked/store").toStdString());

    try {
        SaveSettings(controls);
        FAIL() << "the save did not fail";
    } catch (const EIniFileException& error) {
        EXPECT_EQ(error.Message(), "Unable to write to " +
                                       program.dir.filePath("blocked/Varnaby.Ini").toStdString());
    }
}

TEST_F(SettingsTest, ARateBeyondADoubleSavesAsItsDefault) {
    commissionRate.SetValue(1e400L);
    artisteVatRate.SetValue(-1e4000L);
    agentVatRate.SetValue(std::numeric_limits<double>::max());
    SaveSettings(controls);
    const QByteArray saved = program.ReadIni();
    EXPECT_TRUE(saved.contains("\nCommission=15\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\nArtisteVat=17.5\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\nAgentVat=1.79769313486232E308\n")) << saved.toStdString();
}

TEST_F(SettingsTest, TheProgramsFolderComesFromTheKernelAlone) {
    classic::Application().SetExeName(std::nullopt);
    EXPECT_EQ(classic::Application().ExeName(),
              QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    EXPECT_TRUE(classic::Application().ExeName().startsWith(QLatin1Char('/')));
    EXPECT_EQ(classic::KernelExePath("/proc/self/no-such-link"), QString());
    const QString relative = program.dir.filePath("relative");
    ASSERT_EQ(::symlink("bin/varnaby", QFile::encodeName(relative).constData()), 0);
    EXPECT_EQ(classic::KernelExePath(QFile::encodeName(relative).constData()), QString());
}

TEST_F(SettingsTest, WhenTheProgramDoesntKnowItsFolderTheSettingsLiveInTheStoreAlone) {
    const QString work = program.dir.filePath("work");
    ASSERT_TRUE(QDir().mkpath(work));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work));
    for (const QString& unknown : {QString(), QStringLiteral("varnaby")}) {
        classic::Application().SetExeName(unknown);
        EXPECT_EQ(SettingsFilePath(), QString());
        commissionRate.SetValue(21);
        SaveSettings(controls);
        commissionRate.SetValue(0);
        LoadSettings(controls);
        EXPECT_EQ(commissionRate.Value(), 21);
    }
    QDir::setCurrent(previous);
    QFile stored(program.dir.filePath("store/Varnaby.Ini"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stored.readAll().contains("\nCommission=21\n"));
    EXPECT_EQ(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
    EXPECT_FALSE(QFile::exists(program.IniPath()));
}

} // namespace
