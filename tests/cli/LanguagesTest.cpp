// The real varnaby-calc in the user's language, from LANGUAGE in its environment: its report,
// its messages and its help in German, French and Dutch, and what machines read (JSON, CSV, the
// batch's CSV with its error column) the same in every language.
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "BatchRun.h"

namespace {

// Starts the real program once per run with a chosen LANGUAGE and compares its exit status,
// standard output and standard error with exact text. RunCalc gives the child temporary files for
// its three standard streams, waits for it to end and only then reads the two outputs back into an
// Outcome. The table pins down whole reports and messages per language. The tests after it take an
// English run as the reference: machine formats and a batch's CSV must equal it byte for byte,
// while help must keep its option names and lose its English prose.
struct Outcome {
    // Stays -1 unless the program exits by itself.
    int status = -1;
    std::string out, err;
};

// Takes over the descriptor: it reads the file from its start and closes it, so a descriptor can
// be passed here only once. The rewind is needed because the child wrote through a duplicate that
// shares the file offset, which leaves it at the end of the output.
std::string ReadAll(int fd) {
    std::string text;
    ::lseek(fd, 0, SEEK_SET);
    char buffer[4096];
    // Stops at the end of the file, where read gives 0, and also on an error, where it gives -1.
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return text;
}

// Gives an open file that already has no name, so it vanishes once the last descriptor for it is
// closed, even if a test fails halfway. The caller owns the descriptor. The offset goes back to 0
// after writing, or the child would find its input already at the end.
int TemporaryFile(const std::string& content = {}) {
    // An array and not a pointer to a literal, since mkstemp writes the chosen name over the Xs.
    char path[] = "/tmp/varnaby-calc-language-XXXXXX";
    const int fd = ::mkstemp(path);
    ::unlink(path);
    EXPECT_EQ(::write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

// The program with LANGUAGE set and nothing else of the caller's environment but a British
// locale for the money, so that only the language changes between runs.
Outcome RunCalc(const std::string& language, const std::vector<std::string>& args,
                const std::string& input = {}) {
    // Files and not pipes: the child can write any amount without someone reading at the same
    // time, so the input, output and error streams need no threads here.
    const int in = TemporaryFile(input), out = TemporaryFile(), err = TemporaryFile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    // Holds pointers into the strings of args, which outlive the spawn. The first entry is the
    // program's own name, and a null pointer has to close the list.
    std::vector<const char*> argv{"varnaby-calc"};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    // Kept in a variable of its own because envp stores only a pointer to its characters.
    const std::string languageVariable = "LANGUAGE=" + language;
    const char* envp[] = {languageVariable.c_str(), "LANG=en_GB.UTF-8", nullptr};
    pid_t pid = -1;
    // posix_spawn returns the error number itself, 0 for success. The casts only fit its older C
    // signature, which lacks const; the strings aren't changed.
    EXPECT_EQ(posix_spawn(&pid, VARNABY_CALC, &actions, nullptr, const_cast<char**>(argv.data()),
                          const_cast<char**>(envp)),
              0);
    posix_spawn_file_actions_destroy(&actions);
    // The wait has to come before the outputs are read, because they are complete only when the
    // child has ended.
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(in);
    Outcome outcome;
    // A death by signal becomes -1, which no test expects, so a crash can't pass for an ordinary
    // error exit.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ReadAll(out);
    outcome.err = ReadAll(err);
    return outcome;
}

// One run and all that it must produce. Both outputs are compared whole, so a report must leave
// standard error empty and a refused calculation must leave standard output empty.
struct LanguageCase {
    const char* name;
    const char* language;
    std::vector<std::string> args;
    // In the table 0 goes with a report or the version, 1 with a calculation that is refused or
    // fails, and 2 with a command line or batch file that can't be used.
    int status;
    std::string out, err;
};

// The cases are numbered in the test names, so this is what tells a reader which one failed.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class CalcLanguageTest : public testing::TestWithParam<LanguageCase> {};

// No input is passed, so the program finds an empty standard input.
TEST_P(CalcLanguageTest, SpeaksTheUsersLanguage) {
    const LanguageCase& c = GetParam();
    const Outcome outcome = RunCalc(c.language, c.args);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
}

// The agency takes 15% plus 17.5% VAT on that, which leaves 82.375% of the gross fee. For
// £1,000.00 to remain, the gross fee is 1000 / 0.82375 = £1,213.96, with commission of £182.09 and
// VAT of £31.87. Many expected texts below rest on these amounts.
const std::vector<std::string> kFirstRun = {"gross", "1000",        "--commission",
                                            "15",    "--agent-vat", "17.5"};
// The extra arguments go after the common ones. GermanOptionTwice depends on the common ones being
// there: its --commission is then the second.
std::vector<std::string> FirstRunAnd(std::vector<std::string> more) {
    more.insert(more.begin(), kFirstRun.begin(), kFirstRun.end());
    return more;
}

// Amounts follow from the first run. In DutchDeal the £100.00 expense makes the invoice £1,313.96;
// 20% withholding is £262.79, so the client pays £1,051.17, and less the agency's £231.59 the
// artiste gets £819.58. The limits are tried just past their edge: a deposit of 1213.97 is a penny
// over the invoice of 1213.96, and 15.82501 has five decimals where four are allowed. In
// GermanCalculationFault 100% commission leaves nothing to divide by. Words that are typed, such
// as gross, TYPE or --batch, stay untranslated inside the messages.
INSTANTIATE_TEST_SUITE_P(
    Table, CalcLanguageTest,
    testing::Values(
        LanguageCase{"GermanReport", "de", kFirstRun, 0,
                     "Bruttogage: £1,213.96\nUSt auf die Bruttogage: £0.00\nGesamtgage: £1,213.96\n"
                     "Provision: £182.09\nUSt auf die Provision: £31.87\nGesamtprovision: £213.96\n"
                     "Nettogage: £1,000.00\n",
                     ""},
        // French puts a no-break space before the colon.
        LanguageCase{
            "FrenchReportBothRegistered",
            "fr",
            {"nett", "1213.96", "--commission", "15", "--artiste-vat", "20", "--agent-vat", "20"},
            0,
            "La TVA n'a pas été appliquée, l'agence et l'artiste étant tous deux assujettis à "
            "la TVA.\n \nCachet brut\u00a0: £1,213.96\nTVA sur le cachet brut\u00a0: £0.00\n"
            "Cachet total\u00a0: £1,213.96\nCommission\u00a0: £182.09\n"
            "TVA sur la commission\u00a0: £0.00\nCommission totale\u00a0: £182.09\n"
            "Cachet net\u00a0: £1,031.87\n",
            ""},
        // The calculation's own fault, in the words the window shows for it.
        LanguageCase{"GermanCalculationFault",
                     "de",
                     {"gross", "1000", "--commission", "100"},
                     1,
                     "",
                     "Gleitkommadivision durch null\n"},
        LanguageCase{
            "DutchDeal", "nl",
            FirstRunAnd({"--expense", "100:label=Hotel:commission", "--withholding",
                         "20:base=fee+expenses:label=FEU", "--deposit", "300"}),
            0,
            "Brutogage: £1,213.96\nBtw over de brutogage: £0.00\nTotale gage: £1,213.96\n"
            "Commissie: £182.09\nBtw over de commissie: £31.87\nTotale commissie: £213.96\n"
            "Nettogage: £1,000.00\nOnkosten: £100.00\nBtw over de onkosten: £0.00\n"
            "Commissie over onkosten: £15.00\n"
            "Btw over de commissie over onkosten: £2.63\nBronbelasting (FEU): £262.79\n"
            "Factuurtotaal: £1,313.96\nOpdrachtgever betaalt: £1,051.17\n"
            "Totaal bureau: £231.59\nTe betalen aan artiest: £819.58\n"
            "Aanbetaling: £300.00\nBronbelasting op aanbetaling: £60.00\n"
            "Aanbetaling te betalen: £240.00\nRestbedrag: £1,013.96\n"
            "Bronbelasting op restbedrag: £202.79\nRestbedrag te betalen: £811.17\n",
            ""},
        // The base currency's code goes into the label where the language puts it.
        LanguageCase{"GermanNetOfTaxInEuros",
                     "de",
                     {"nett", "1000", "--commission", "15", "--currency", "EUR",
                      "--withholding-preset", "de-50a", "--net-of-tax", "--rate", "0.86"},
                     0,
                     "Bruttogage: £1,000.00\nUSt auf die Bruttogage: £0.00\nGesamtgage: £1,000.00\n"
                     "Provision: £150.00\nUSt auf die Provision: £0.00\nGesamtprovision: £150.00\n"
                     "Nettogage: £850.00\nAbzugsteuer (Germany §50a EStG): 188.00 EUR\n"
                     "Rechnungsbetrag: 1000.00 EUR\n"
                     "Veranstalter zahlt (Nettovereinbarung): 1000.00 EUR\n"
                     "Kosten des Veranstalters mit Steuer: 1188.00 EUR\n"
                     "Agentur gesamt: 150.00 EUR\nAuszahlung an Künstler: 850.00 EUR\n"
                     "Rechnungsbetrag in GBP: £860.00\nAbzugsteuer in GBP: £161.68\n"
                     "Veranstalter zahlt in GBP: £860.00\nAgentur gesamt in GBP: £129.00\n"
                     "Auszahlung an Künstler in GBP: £731.00\n",
                     ""},
        // A language the program has no translations for, and English itself: today's words.
        LanguageCase{"UnknownLanguage",
                     "sv",
                     {"gross", "0", "--commission", "15"},
                     1,
                     "",
                     "You must enter a Fee to calculate.\n"},
        LanguageCase{"EnglishByName",
                     "en",
                     {"gross", "0", "--commission", "15"},
                     1,
                     "",
                     "You must enter a Fee to calculate.\n"},

        // The rules' and the deal's messages, which the window shows too.
        LanguageCase{"FrenchZeroFee",
                     "fr",
                     {"gross", "0", "--commission", "15"},
                     1,
                     "",
                     "Vous devez saisir un cachet pour calculer.\n"},
        LanguageCase{"DutchCommissionOver100",
                     "nl",
                     {"gross", "1000", "--commission", "100.5"},
                     1,
                     "",
                     "Het commissiepercentage van het bureau moet tussen 0 en 100 % liggen.\n"},
        LanguageCase{"GermanExpenseWithTooManyDecimals", "de", FirstRunAnd({"--expense", "10.005"}),
                     1, "",
                     "Der Spesenbetrag '10.005' hat mehr als 2 Nachkommastellen; GBP hat nur 2.\n"},
        LanguageCase{"FrenchRateWithTooManyDecimals", "fr",
                     FirstRunAnd({"--withholding", "15.82501"}), 1, "",
                     "Le taux de retenue '15.82501' a plus de 4 décimales.\n"},
        LanguageCase{"DutchDepositAboveTheInvoice", "nl", FirstRunAnd({"--deposit", "1213.97"}), 1,
                     "", "De aanbetaling is groter dan het factuurtotaal.\n"},
        LanguageCase{"GermanUnknownCurrency", "de", FirstRunAnd({"--currency", "XYZ"}), 1, "",
                     "Die Währung 'XYZ' ist kein ISO-4217-Code, den Varnaby kennt (wie GBP, EUR "
                     "oder JPY).\n"},
        LanguageCase{
            "FrenchPresetThresholdInAnotherCurrency", "fr",
            FirstRunAnd({"--withholding-preset", "de-50a"}), 1, "",
            "Le modèle 'de-50a' a son seuil en EUR et l'accord est en GBP\u00a0: indiquez la "
            "retenue avec --withholding et un seuil en GBP.\n"},

        // Usage errors: the program's own and the option parser's, with the pointer to help.
        LanguageCase{"GermanNothing",
                     "de",
                     {},
                     2,
                     "",
                     "varnaby-calc: Geben Sie TYPE und FEE (die Gage) an (oder --batch FILE)\n"
                     "Weitere Informationen mit 'varnaby-calc --help'.\n"},
        LanguageCase{"DutchFeeInWords",
                     "nl",
                     {"gross", "ten", "--commission", "15"},
                     2,
                     "",
                     "varnaby-calc: De gage 'ten' is geen getal (cijfers met een punt, zoals "
                     "1234.56).\nVoer 'varnaby-calc --help' uit voor meer informatie.\n"},
        LanguageCase{"FrenchUnknownType",
                     "fr",
                     {"net", "1000", "--commission", "15"},
                     2,
                     "",
                     "varnaby-calc: Le type de calcul 'net' n'est ni gross ni nett.\n"
                     "Lancez 'varnaby-calc --help' pour plus d'informations.\n"},
        LanguageCase{"GermanExpenseSuffixUnknown", "de", FirstRunAnd({"--expense", "5:comission"}),
                     2, "",
                     "varnaby-calc: Der Zusatz 'comission' bei --expense ist unbekannt; möglich "
                     "sind label=..., commission (Provision) und no-withholding (ohne "
                     "Abzugsteuer).\nWeitere Informationen mit 'varnaby-calc --help'.\n"},
        LanguageCase{"GermanUnknownOption", "de", FirstRunAnd({"-x"}), 2, "",
                     "varnaby-calc: Dieses Argument wurde nicht erwartet: -x\n"
                     "Weitere Informationen mit 'varnaby-calc --help'.\n"},
        LanguageCase{"FrenchOptionWithoutItsValue",
                     "fr",
                     {"gross", "1000", "--commission"},
                     2,
                     "",
                     "varnaby-calc: --commission\u00a0: RATE manquant (1 requis)\n"
                     "Lancez 'varnaby-calc --help' pour plus d'informations.\n"},
        LanguageCase{"DutchUnknownFormat", "nl", FirstRunAnd({"--format", "xml"}), 2, "",
                     "varnaby-calc: --format: xml komt niet voor in {text,csv,tsv,json}\n"
                     "Voer 'varnaby-calc --help' uit voor meer informatie.\n"},
        LanguageCase{"GermanOptionTwice", "de", FirstRunAnd({"--commission", "5"}), 2, "",
                     "varnaby-calc: --commission: höchstens 1 erlaubt, aber 2 angegeben\n"
                     "Weitere Informationen mit 'varnaby-calc --help'.\n"},
        LanguageCase{
            "FrenchBatchFileMissing",
            "fr",
            {"--batch", "/nonexistent/engagements.csv"},
            2,
            "",
            "varnaby-calc: impossible d'ouvrir /nonexistent/engagements.csv\u00a0: No such "
            "file or directory\nLancez 'varnaby-calc --help' pour plus d'informations.\n"},
        LanguageCase{"DutchVersion", "nl", {"--version"}, 0, "varnaby-calc 1.0\n", ""}));

// English is in the list too, so it is compared with a second run of itself, which would show
// output that changes from run to run.
const std::vector<std::string> kLanguages = {"en", "de", "fr", "nl"};

// What machines read comes out byte for byte the same, whatever the language.
TEST(CalcLanguageTest, MachinesReadTheSameInEveryLanguage) {
    // Covers json, csv and tsv, and both a deal in the base currency with expenses, withholding
    // and a deposit and one in euros with a preset and a rate. Labels and number formats that
    // followed the user's language would show in one of these.
    const std::vector<std::vector<std::string>> runs = {
        FirstRunAnd({"--format", "json"}),
        FirstRunAnd(
            {"--format", "csv", "--expense", "100", "--withholding", "20", "--deposit", "30%"}),
        {"nett", "1000", "--commission", "15", "--currency", "EUR", "--withholding-preset",
         "de-50a", "--net-of-tax", "--rate", "0.86", "--format", "json"},
        FirstRunAnd({"--format", "tsv"}),
    };
    for (const auto& args : runs) {
        const Outcome english = RunCalc("en", args);
        // Without a good reference the comparisons below would mean nothing, so the test stops
        // here if the English run fails.
        ASSERT_EQ(english.status, 0) << english.err;
        for (const std::string& language : kLanguages) {
            const Outcome outcome = RunCalc(language, args);
            EXPECT_EQ(outcome.status, 0) << language;
            EXPECT_EQ(outcome.out, english.out) << language << " " << args.back();
            EXPECT_EQ(outcome.err, "") << language;
        }
    }
}

// A batch's CSV carries its rows' errors in English in every language, so that what reads it
// needn't know the user's; the summary on standard error is in theirs.
TEST(CalcLanguageTest, ABatchWritesTheSameCsvAndSumsUpInTheUsersLanguage) {
    const std::string batch = "fee,type,commission_rate,agent_vat_rate,deposit\n"
                              "1000,gross,15,17.5,\n"
                              "0,gross,15,17.5,\n"
                              "ten,nett,15,,\n"
                              "1000,gross,15,17.5,2000\n";
    const Outcome english = RunCalc("en", {"--batch", "-"}, batch);
    // Failed rows give status 1, although the batch ran to its end and wrote its CSV.
    EXPECT_EQ(english.status, 1);
    EXPECT_NE(english.out.find("line 3: You must enter a Fee to calculate."), std::string::npos)
        << english.out;
    EXPECT_NE(english.out.find("line 5: The deposit is larger than the invoice total."),
              std::string::npos)
        << english.out;
    EXPECT_EQ(english.err, "varnaby-calc: 3 of 4 rows failed\n");
    const std::map<std::string, std::string> summaries = {
        {"de", "varnaby-calc: 3 von 4 Zeilen fehlgeschlagen\n"},
        {"fr", "varnaby-calc: 3 sur 4 lignes en échec\n"},
        {"nl", "varnaby-calc: 3 van 4 regels mislukt\n"},
    };
    for (const auto& [language, summary] : summaries) {
        const Outcome outcome = RunCalc(language, {"--batch", "-"}, batch);
        EXPECT_EQ(outcome.status, 1) << language;
        // The English messages were found in this text above, so equality also shows that the row
        // errors aren't translated.
        EXPECT_EQ(outcome.out, english.out) << language;
        EXPECT_EQ(outcome.err, summary) << language;
    }
    // A header it can't use stops the batch before any row, and is said in the user's language.
    const Outcome header = RunCalc("nl", {"--batch", "-"}, "fee,commission_rate\n1000,15\n");
    // Status 2 sets a batch that couldn't start apart from one with failed rows, and not even a
    // header row is written to standard output.
    EXPECT_EQ(header.status, 2);
    EXPECT_EQ(header.out, "");
    EXPECT_EQ(header.err, "varnaby-calc: regel 1 (de kopregel): geen kolom 'type'\n"
                          "Voer 'varnaby-calc --help' uit voor meer informatie.\n");
}

// Every option name, the synopsis and every batch column the English help names are still in
// each translation, none of its paragraphs is left in English, and its headings are translated.
TEST(CalcLanguageTest, TheHelpIsTranslatedAroundWhatIsTyped) {
    const Outcome english = RunCalc("en", {"--help"});
    ASSERT_EQ(english.status, 0);
    std::set<std::string> options;
    // Matches a whole long option, so "--agent-vat" is taken in one piece, while a single-dash
    // option such as "-x" isn't matched. The set keeps one copy of names that the help repeats.
    const std::regex option("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(english.out.begin(), english.out.end(), option);
         it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    // Guards the loop over options below, which would pass without checking anything if the
    // pattern found no names.
    ASSERT_GT(options.size(), 15u);
    // TYPE and FEE stay as they are in each synopsis, while the word before the program's name and
    // the options placeholder follow the language.
    const std::map<std::string, std::string> headings = {
        {"de", "Aufruf: varnaby-calc [OPTIONEN] [TYPE] [FEE]"},
        {"fr", "Utilisation: varnaby-calc [OPTIONS] [TYPE] [FEE]"},
        {"nl", "Gebruik: varnaby-calc [OPTIES] [TYPE] [FEE]"},
    };
    for (const auto& [language, usage] : headings) {
        const Outcome outcome = RunCalc(language, {"--help"});
        EXPECT_EQ(outcome.status, 0) << language;
        EXPECT_EQ(outcome.err, "") << language;
        const std::string& help = outcome.out;
        EXPECT_NE(help.find(usage), std::string::npos) << language << "\n" << help;
        // This line of the synopsis has nothing to translate, so it must appear unchanged, with
        // its indent and line break.
        EXPECT_NE(help.find("  varnaby-calc --batch FILE [--strict] [--base-currency CODE]\n"),
                  std::string::npos)
            << language;
        for (const std::string& name : options)
            EXPECT_NE(help.find(name), std::string::npos) << language << ": " << name;
        // Column names are typed into a batch's header row, so a translated one would mislead the
        // user.
        for (const char* column : kBatchColumns)
            EXPECT_NE(help.find(column), std::string::npos) << language << ": " << column;
        // Each phrase is a piece of the English help, and finding one means that its paragraph,
        // heading or option text was left untranslated. Inside this loop the name english is the
        // phrase and hides the English run's outcome.
        for (const char* english :
             {"Works out", "FEE is the nett fee", "The deal options", "Batch: FILE (or",
              "A deal's columns", "Withholding presets are", "Exit status",
              "Positionals:", "Print this help", "the agency's commission rate"})
            EXPECT_EQ(help.find(english), std::string::npos) << language << ": " << english;
    }
}

} // namespace
