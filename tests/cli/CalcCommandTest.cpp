// varnaby-calc's arguments as a table: each option, missing values, conflicts, unknown options,
// unreadable numbers and broken rules, with what goes to each stream and the exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "BatchRun.h"
#include "CalcCommand.h"
#include "DealText.h"

namespace {

// Everything one run of the command leaves behind, so a test can check the status and both streams
// together. An error that went to the wrong stream shows up as a mismatch in both texts.
struct Outcome {
    int status;
    std::string out, err;
};

// Runs the command in this process, with strings in place of the three standard streams. The input
// is empty unless a test gives some, which only the batch tests with --batch - need.
Outcome RunCalc(std::vector<std::string> args, const std::string& input = {}) {
    // The program name has to be in place before the pointers below are taken, since inserting
    // into the vector moves its strings and would leave those pointers dangling.
    args.insert(args.begin(), "varnaby-calc");
    std::vector<const char*> argv;
    // The pointers borrow from args, which therefore has to stay unchanged until the command
    // returns. Looping by reference matters too: a copy in the loop would be gone before the call.
    // No null pointer closes the list, so argc alone marks its end.
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    StringSource source(input);
    StringSink out, err;
    const int status =
        RunCalcCommand(static_cast<int>(argv.size()), argv.data(), {source, out, err});
    return {status, out.text, err.text};
}

// One row of the table: the arguments after the program name, and what the run must give. The
// standard output is always compared whole, so a refusal that printed part of a report would fail
// its row.
struct ArgCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
    // An empty string means that standard error must stay silent, not that it goes unchecked. The
    // "~" form also demands the pointer to the help, so it suits usage errors only; a refused deal
    // or a broken rule is written out in full to show that its message comes alone.
    std::string err; // exactly, or where it starts with "~", a part of it
};

// GoogleTest finds this through the namespace of ArgCase and uses it to show the parameter of a
// failing test. The suite is instantiated without a name generator, so its tests are numbered, and
// the printed name is what leads back to the row. Without this function the row would be printed
// as raw bytes.
void PrintTo(const ArgCase& c, std::ostream* os) {
    *os << c.name;
}

class CalcArgumentsTest : public testing::TestWithParam<ArgCase> {};

TEST_P(CalcArgumentsTest, GivesTheOutputAndStatus) {
    const ArgCase& c = GetParam();
    const Outcome outcome = RunCalc(c.args);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    // The test for empty comes first because front() may not be called on an empty string. Rows
    // that expect no error text thus fall through to the exact comparison below.
    if (!c.err.empty() && c.err.front() == '~') {
        // The "~" is only a marker and is cut off before the search. The full error text is
        // printed on failure, as a failed search would otherwise show just a position.
        EXPECT_NE(outcome.err.find(c.err.substr(1)), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("Run 'varnaby-calc --help'"), std::string::npos);
    } else {
        EXPECT_EQ(outcome.err, c.err);
    }
}

// The window's report of Gross 1000 at 15 % with the agent registered at 17.5 %, in the
// British locale the tests run in.
const std::string kReport1000 = "Gross Fee: £1,213.96\nGross Fee VAT: £0.00\nTotal Fee: £1,213.96\n"
                                "Commission: £182.09\nCommission VAT: £31.87\n"
                                "Total Commission: £213.96\nNett Fee: £1,000.00\n";
// The keys in the order of the CSV columns. The same text heads the single CSV report, starts the
// longer header of a deal and follows the input columns of a batch, so a change of order here
// touches all three.
const std::string kKeys =
    "gross_fee,gross_fee_vat,total_fee,commission,commission_vat,total_commission,nett_fee";
// The rates behind kReport1000. Commission and its VAT take 0.15 × 1.175 = 0.17625 of the gross
// fee, so a nett of 1000 needs 1000 / 0.82375 = 1213.96.
const std::vector<std::string> kFirstRun = {"--commission", "15", "--agent-vat", "17.5"};

// Puts the usual rates after a row's own arguments: {"gross", "1000"} becomes gross 1000
// --commission 15 --agent-vat 17.5. A row that needs another commission, or none, must spell out
// its whole list, because a repeated option is refused; OptionTwice relies on just that. In
// FormatWithoutItsValue the word after --format is therefore --commission, and the error must
// still name --format.
std::vector<std::string> Args(std::vector<std::string> head,
                              const std::vector<std::string>& tail = kFirstRun) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The common end of the message for an unreadable number. It starts with a space because it
// follows the quoted value directly, as in The Fee 'ten' is not a number.
const std::string kUnreadable = " is not a number (digits with a point, as 1234.56).";

// Statuses run 0 for a result, 1 for a deal or figure the rules refuse and 2 for arguments that
// can't be used. Rounding comes before the split: with a step of 25 the gross 1213.96 goes up to
// 1225.00, and commission 183.75, VAT 32.16 and nett 1009.09 follow from that. The deposit row
// sits one penny over the invoice of 1213.96. Commission of 90 % with 20 % VAT takes 108 % of the
// fee, and must end in the same message as a commission of 100 %.
INSTANTIATE_TEST_SUITE_P(
    Table, CalcArgumentsTest,
    testing::Values(
        ArgCase{"Gross", Args({"gross", "1000"}), 0, kReport1000, ""},
        ArgCase{"TypeInAnyCase", Args({"GROSS", "1000.00"}), 0, kReport1000, ""},
        ArgCase{"OptionsFirst",
                Args({}, {"--agent-vat=17.5", "--commission", "15", "gross", "1000"}), 0,
                kReport1000, ""},
        ArgCase{
            "NettBothRegistered",
            {"nett", "1213.96", "--commission", "15", "--artiste-vat", "20", "--agent-vat", "20"},
            0,
            "VAT has been ignored as Agent and Artiste are both VAT registered.\n \n"
            "Gross Fee: £1,213.96\nGross Fee VAT: £0.00\nTotal Fee: £1,213.96\n"
            "Commission: £182.09\nCommission VAT: £0.00\nTotal Commission: £182.09\n"
            "Nett Fee: £1,031.87\n",
            ""},
        ArgCase{"RoundedTo25", Args({"gross", "1000", "--round-to", "25"}), 0,
                "Gross Fee: £1,225.00\nGross Fee VAT: £0.00\nTotal Fee: £1,225.00\n"
                "Commission: £183.75\nCommission VAT: £32.16\nTotal Commission: £215.91\n"
                "Nett Fee: £1,009.09\n",
                ""},
        ArgCase{"NotRegistered",
                {"gross", "1000", "--commission", "15"},
                0,
                "Gross Fee: £1,176.47\nGross Fee VAT: £0.00\nTotal Fee: £1,176.47\n"
                "Commission: £176.47\nCommission VAT: £0.00\nTotal Commission: £176.47\n"
                "Nett Fee: £1,000.00\n",
                ""},
        ArgCase{"CreditNote", Args({"gross", "-1000", "--format", "csv"}), 0,
                kKeys + "\r\n-1213.96,0.00,-1213.96,-182.09,-31.87,-213.96,-1000.00\r\n", ""},
        ArgCase{"Csv", Args({"gross", "1000", "--format", "csv"}), 0,
                kKeys + "\r\n1213.96,0.00,1213.96,182.09,31.87,213.96,1000.00\r\n", ""},
        ArgCase{"TsvWithFourDecimals",
                {"nett", "1213.96", "--commission", "15", "--agent-vat", "17.5", "--format=tsv"},
                0,
                "gross_fee\tgross_fee_vat\ttotal_fee\tcommission\tcommission_vat\t"
                "total_commission\tnett_fee\n"
                "1213.96\t0.00\t1213.96\t182.094\t31.8664\t213.9604\t999.9996\n",
                ""},
        ArgCase{"Json", Args({"gross", "1000", "--format", "json"}), 0,
                "{\n  \"gross_fee\": \"1213.96\",\n  \"gross_fee_vat\": \"0.00\",\n"
                "  \"total_fee\": \"1213.96\",\n  \"commission\": \"182.09\",\n"
                "  \"commission_vat\": \"31.87\",\n  \"total_commission\": \"213.96\",\n"
                "  \"nett_fee\": \"1000.00\",\n  \"deal\": {\n    \"currency\": \"GBP\",\n"
                "    \"expenses\": \"0.00\",\n    \"expenses_vat\": \"0.00\",\n"
                "    \"expenses_commission\": \"0.00\",\n"
                "    \"expenses_commission_vat\": \"0.00\",\n    \"withholding\": \"0.00\",\n"
                "    \"invoice_total\": \"1213.96\",\n    \"client_pays\": \"1213.96\",\n"
                "    \"client_cost\": \"1213.96\",\n    \"agency_total\": \"213.96\",\n"
                "    \"artiste_due\": \"1000.00\"\n  }\n}\n",
                ""},
        // A deal under the seven: 20 % of fee and expenses is 262.792; the commission's VAT
        // on the hotel, 17.5 % of 15.00, is 2.625; the deposit's share 262.79 × 300 / 1313.96
        // is 59.9999.
        ArgCase{"DealInText",
                Args({"gross", "1000", "--expense", "100:label=Hotel:commission", "--withholding",
                      "20:base=fee+expenses:label=FEU", "--deposit", "300"}),
                0,
                kReport1000 +
                    "Expenses: £100.00\nExpenses VAT: £0.00\nCommission on Expenses: £15.00\n"
                    "Commission VAT on Expenses: £2.63\nWithholding Tax (FEU): £262.79\n"
                    "Invoice Total: £1,313.96\nClient Pays: £1,051.17\n"
                    "Agency Total: £231.59\nDue to Artiste: £819.58\nDeposit: £300.00\n"
                    "Deposit Withholding: £60.00\nDeposit Payable: £240.00\n"
                    "Balance: £1,013.96\nBalance Withholding: £202.79\n"
                    "Balance Payable: £811.17\n",
                ""},
        // Net of tax in euros: 1000 / (1 − 0.15825) = 1188.00; at 0.86 to the pound.
        ArgCase{"NetOfTaxInEurosAsCsv",
                {"nett", "1000", "--commission", "15", "--currency", "eur", "--withholding-preset",
                 "DE-50A", "--net-of-tax", "--rate", "0.86", "--format", "csv"},
                0,
                kKeys +
                    ",expenses_total,expenses_vat,expenses_commission,expenses_commission_vat,"
                    "withholding,invoice_total,client_pays,client_cost,agency_total,artiste_due,"
                    "deposit_amount,deposit_withholding,deposit_payable,balance_amount,"
                    "balance_withholding,balance_payable,base_invoice_total,base_withholding,"
                    "base_client_pays,base_agency_total,base_artiste_due\r\n"
                    "1000.00,0.00,1000.00,150.00,0.00,150.00,850.00,0.00,0.00,0.00,0.00,188.00,"
                    "1000.00,1000.00,1188.00,150.00,850.00,,,,,,,860.00,161.68,860.00,129.00,"
                    "731.00\r\n",
                ""},
        // Yen have no minor unit: 30 % of 100001 is 30000.3.
        ArgCase{"YenInJson",
                {"nett", "100001", "--commission", "10", "--currency", "JPY", "--withholding", "30",
                 "--format", "json"},
                0,
                "{\n  \"gross_fee\": \"100001.00\",\n  \"gross_fee_vat\": \"0.00\",\n"
                "  \"total_fee\": \"100001.00\",\n  \"commission\": \"10000.10\",\n"
                "  \"commission_vat\": \"0.00\",\n  \"total_commission\": \"10000.10\",\n"
                "  \"nett_fee\": \"90000.90\",\n  \"deal\": {\n    \"currency\": \"JPY\",\n"
                "    \"expenses\": \"0\",\n    \"expenses_vat\": \"0\",\n"
                "    \"expenses_commission\": \"0\",\n    \"expenses_commission_vat\": \"0\",\n"
                "    \"withholding\": \"30000\",\n    \"invoice_total\": \"100001\",\n"
                "    \"client_pays\": \"70001\",\n    \"client_cost\": \"100001\",\n"
                "    \"agency_total\": \"10000\",\n    \"artiste_due\": \"60001\"\n  }\n}\n",
                ""},

        // A deal the program refuses: its message alone, status 1.
        ArgCase{"DepositAboveTheInvoice", Args({"gross", "1000", "--deposit", "1213.97"}), 1, "",
                "The deposit is larger than the invoice total.\n"},
        ArgCase{
            "RatesOf100NetOfTax",
            Args({"gross", "1000", "--withholding", "60", "--withholding", "40", "--net-of-tax"}),
            1, "", "Net of tax, the withholding rates must add up to less than 100 %.\n"},
        ArgCase{"ExpenseWithTooManyDecimals", Args({"gross", "1000", "--expense", "10.005"}), 1, "",
                "The expense '10.005' has more than 2 decimals, as GBP has.\n"},
        ArgCase{"RateWithTooManyDecimals", Args({"gross", "1000", "--withholding", "15.82501"}), 1,
                "", "The withholding rate '15.82501' has more than 4 decimals.\n"},
        ArgCase{"ExchangeRateWithTooManyDecimals", Args({"gross", "1000", "--rate", "1.1234567"}),
                1, "", "The exchange rate '1.1234567' has more than 6 decimals.\n"},
        ArgCase{"CommissionTooFineForExpenses",
                {"gross", "1000", "--commission", "15.00001", "--expense", "5"},
                1,
                "",
                "The Agency Commission Rate '15.00001' has more than 4 decimals.\n"},
        ArgCase{"UnknownCurrency", Args({"gross", "1000", "--currency", "XYZ"}), 1, "",
                "The currency 'XYZ' is not an ISO 4217 code Varnaby knows (as GBP, EUR or "
                "JPY).\n"},
        ArgCase{"PresetThresholdInAnotherCurrency",
                Args({"gross", "1000", "--withholding-preset", "de-50a"}), 1, "",
                "The preset 'de-50a' has its threshold in EUR and the deal is in GBP: give the "
                "withholding with --withholding and a threshold in GBP.\n"},
        ArgCase{"ExpenseSuffixUnknown", Args({"gross", "1000", "--expense", "5:comission"}), 2, "",
                "~The --expense suffix 'comission' is not one of"},
        ArgCase{"WithholdingBaseUnknown",
                Args({"gross", "1000", "--withholding", "20:base=expenses"}), 2, "",
                "~The --withholding suffix 'base=expenses' is not one of"},
        ArgCase{"PresetUnknown", Args({"gross", "1000", "--withholding-preset", "fr"}), 2, "",
                "~There is no withholding preset 'fr'; there are uk-feu de-50a us-1441."},
        ArgCase{"DepositInWords", Args({"gross", "1000", "--deposit", "half"}), 2, "",
                std::string("~The deposit 'half'") + kUnreadable},
        ArgCase{"BaseCurrencyWithoutRate", Args({"gross", "1000", "--base-currency", "EUR"}), 2, "",
                "~--base-currency goes with --rate or --batch"},
        ArgCase{"Version", {"--version"}, 0, "varnaby-calc 1.0\n", ""},

        // The window's messages, alone on standard error.
        ArgCase{"ZeroFee", Args({"gross", "0"}), 1, "", "You must enter a Fee to calculate.\n"},
        ArgCase{"CommissionOver100",
                {"gross", "1000", "--commission", "100.5"},
                1,
                "",
                "The Agency Commission Rate must be from 0 to 100 %.\n"},
        ArgCase{"CommissionNegative",
                {"nett", "1000", "--commission=-1"},
                1,
                "",
                "The Agency Commission Rate must be from 0 to 100 %.\n"},
        ArgCase{"ArtisteVatOver100", Args({"gross", "1000", "--artiste-vat", "250"}), 1, "",
                "The Artiste Vat Rate must be from 0 to 100 %.\n"},
        ArgCase{"AgentVatOver100",
                {"gross", "1000", "--commission", "15", "--agent-vat", "101"},
                1,
                "",
                "The Agent Vat Rate must be from 0 to 100 %.\n"},
        ArgCase{"CommissionLeavesNothing",
                {"gross", "1000", "--commission", "100"},
                1,
                "",
                "Floating point division by zero\n"},
        ArgCase{"CommissionAndItsVatLeaveNothing",
                {"gross", "1000", "--commission", "90", "--agent-vat", "20"},
                1,
                "",
                "Floating point division by zero\n"},

        // Usage: status 2, and a pointer to the help.
        ArgCase{"Nothing", {}, 2, "", "~give TYPE and FEE"},
        ArgCase{"NoFee", {"gross", "--commission", "15"}, 2, "", "~give TYPE and FEE"},
        ArgCase{"NoCommission", {"gross", "1000"}, 2, "", "~--commission RATE"},
        ArgCase{
            "CommissionWithoutItsValue", {"gross", "1000", "--commission"}, 2, "", "~--commission"},
        ArgCase{"FormatWithoutItsValue", Args({"gross", "1000", "--format"}), 2, "", "~--format"},
        ArgCase{"UnknownFormat", Args({"gross", "1000", "--format", "xml"}), 2, "", "~xml"},
        ArgCase{"UnknownOption", Args({"gross", "1000", "--comission", "5"}), 2, "",
                "~--comission"},
        ArgCase{"ShortUnknownOption", Args({"gross", "1000", "-x"}), 2, "", "~-x"},
        ArgCase{"OptionTwice", Args({"gross", "1000", "--commission", "5"}), 2, "",
                "~--commission"},
        ArgCase{"TwoTypes", Args({"gross", "nett", "1000"}), 2, "", "~1000"},
        ArgCase{"UnknownType", Args({"net", "1000"}), 2, "",
                "~The calculation type 'net' is neither gross nor nett."},
        ArgCase{"StepOnNett", Args({"nett", "1000", "--round-to", "5"}), 2, "",
                "~Only a gross calculation rounds up"},
        ArgCase{"BatchWithAnEngagement", Args({"gross", "1000", "--batch", "-"}), 2, "",
                "~--batch takes no TYPE"},
        ArgCase{
            "BatchWithAFormat", {"--batch", "-", "--format", "json"}, 2, "", "~--batch takes no"},
        ArgCase{
            "BatchWithAnExpense", {"--batch", "-", "--expense", "5"}, 2, "", "~--batch takes no"},
        ArgCase{"StrictWithoutBatch", Args({"gross", "1000", "--strict"}), 2, "",
                "~--strict goes with --batch"},
        ArgCase{"BatchWithoutItsFile", {"--batch"}, 2, "", "~--batch"},
        ArgCase{"BatchFileMissing",
                {"--batch", "/nonexistent/engagements.csv"},
                2,
                "",
                "~cannot open /nonexistent/engagements.csv: No such file or directory"},
        ArgCase{"BatchFileAFolder", {"--batch", "/"}, 2, "", "~cannot open /: Is a directory"},
        ArgCase{"FeeWithAComma", Args({"gross", "1,000"}), 2, "",
                std::string("~The Fee '1,000'") + kUnreadable},
        ArgCase{"FeeInWords", Args({"gross", "ten"}), 2, "",
                std::string("~The Fee 'ten'") + kUnreadable},
        ArgCase{"FeeEmpty", Args({"gross", ""}), 1, "", "You must enter a Fee to calculate.\n"},
        ArgCase{"FeeWithCurrency", Args({"gross", "£1000"}), 2, "",
                std::string("~The Fee '£1000'") + kUnreadable},
        ArgCase{"CommissionWithPercent",
                {"gross", "1000", "--commission", "15%"},
                2,
                "",
                std::string("~The Agency Commission Rate '15%'") + kUnreadable},
        ArgCase{"ArtisteVatEmpty", Args({"gross", "1000", "--artiste-vat", ""}), 2, "",
                "~The Artiste Vat Rate is missing."},
        ArgCase{"AgentVatNaN",
                {"gross", "1000", "--commission", "15", "--agent-vat", "nan"},
                2,
                "",
                std::string("~The Agent Vat Rate 'nan'") + kUnreadable},
        ArgCase{"StepNegative", Args({"gross", "1000", "--round-to=-5"}), 2, "",
                "~The rounding step '-5' is not a whole number"},
        ArgCase{"StepHex", Args({"gross", "1000", "--round-to", "0x19"}), 2, "",
                "~The rounding step '0x19' is not a whole number"}));

// The help is checked by phrases and not as a whole, so it can be reworded around them. Each
// phrase must stay on one line of the help, since a line break inside it would defeat the search.
TEST(CalcCommandTest, HelpNamesTheBatchColumnsAndTheDecimalPoint) {
    const Outcome outcome = RunCalc({"--help"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    for (const char* text :
         {"fee, type, commission_rate", "artiste_vat_rate, agent_vat_rate", "round_to",
          "point as the decimal separator whatever the locale", "--commission RATE", "--batch FILE",
          "--strict", "Exit status", "starting points", "check the current rules"})
        EXPECT_NE(outcome.out.find(text), std::string::npos) << text;
    // The columns and, below, the presets are taken from the program's own lists, so one added
    // there must be named in the help before this test passes again.
    for (const char* column : kBatchColumns)
        EXPECT_NE(outcome.out.find(column), std::string::npos) << column;
    for (const WithholdingPreset& preset : BuiltInPresets())
        EXPECT_NE(outcome.out.find(preset.Key), std::string::npos) << preset.Key;
}

// The presets compiled in are the file's, and the file says what the law says.
TEST(CalcCommandTest, CompilesInThePresetsFile) {
    // The build supplies the path. Binary mode keeps line endings as they are, because the next
    // check compares the compiled text with the file byte for byte.
    std::ifstream file(VARNABY_PRESETS_FILE, std::ios::binary);
    ASSERT_TRUE(file);
    // The stream buffer iterator takes each character as it stands, where reading with >> would
    // skip white space. The empty braces make the end iterator.
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(BuiltInPresetsText(), text);

    const auto& presets = BuiltInPresets();
    ASSERT_EQ(presets.size(), 3u);
    // The lookup gives a pointer that is null for an unknown key, so each of the three is asserted
    // before it is used; an EXPECT would carry on and dereference null.
    const WithholdingPreset* uk = FindPreset(presets, "uk-feu");
    ASSERT_TRUE(uk);
    // Rates are whole numbers in ten-thousandths of a percent: 20 % is 200000 and 15.825 % is
    // 158250. That unit holds the four decimals a rate may have and nothing finer, which is why
    // 15.82501 is refused in the table.
    EXPECT_EQ(uk->Rate, 200000);
    EXPECT_FALSE(uk->Threshold);
    EXPECT_EQ(uk->Base, WithholdingBase::FeeAndExpenses);
    EXPECT_NE(uk->Note.find("per tax year, not per deal"), std::string::npos);
    const WithholdingPreset* de = FindPreset(presets, "de-50a");
    ASSERT_TRUE(de);
    EXPECT_EQ(de->Rate, 158250);
    // The threshold is in minor units of its own currency, so 25000 is EUR 250.00. The currency
    // belongs to the figure, and the table shows the preset refused for a deal in GBP.
    EXPECT_EQ(de->Threshold, 25000);
    EXPECT_EQ(de->ThresholdCurrency, "EUR");
    EXPECT_EQ(de->Base, WithholdingBase::Fee);
    // An expense is recognised by its label, which may say more than the kind itself, as "Travel
    // from Leeds" does. A label that matches no kind, such as "Backline", leaves the expense in
    // the base.
    EXPECT_TRUE(ExpenseKindWithoutWithholding(*de, "Travel from Leeds"));
    EXPECT_TRUE(ExpenseKindWithoutWithholding(*de, "accommodation"));
    EXPECT_FALSE(ExpenseKindWithoutWithholding(*de, "Backline"));
    const WithholdingPreset* us = FindPreset(presets, "us-1441");
    ASSERT_TRUE(us);
    EXPECT_EQ(us->Rate, 300000);
    EXPECT_FALSE(us->Threshold);
    EXPECT_EQ(us->Base, WithholdingBase::FeeAndExpenses);
    for (const WithholdingPreset& preset : presets) {
        EXPECT_FALSE(preset.Name.empty()) << preset.Key;
        EXPECT_FALSE(preset.Country.empty()) << preset.Key;
        EXPECT_FALSE(preset.From.empty()) << preset.Key;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. A link further into the text would not do.
        EXPECT_EQ(preset.Source.rfind("https://", 0), 0u) << preset.Key;
    }
}

// Germany's travel at cost stays out of the base unless the agent says otherwise; the
// threshold is the preset's, a cliff at EUR 250.
TEST(CalcCommandTest, APresetLeavesItsExpenseKindsOutOfTheBase) {
    // Runs a nett deal in euros under the German preset and returns the withholding as the JSON
    // writes it. The caller's arguments start with the fee, which so lands after the options and
    // away from its type; the command accepts that.
    const auto withholding = [](std::vector<std::string> args) {
        args.insert(args.begin(), {"nett", "--commission", "15", "--currency", "EUR",
                                   "--withholding-preset", "de-50a", "--format", "json"});
        const Outcome outcome = RunCalc(args);
        EXPECT_EQ(outcome.err, "");
        // The opening quote in the search text keeps longer keys that end in the same word from
        // matching. The 16 below is the length of this text, so the two have to change together;
        // the value runs from there to the next quote.
        const std::size_t at = outcome.out.find("\"withholding\": \"");
        return outcome.out.substr(at + 16, outcome.out.find('"', at + 16) - at - 16);
    };
    // At the threshold itself nothing is withheld. One cent above it the whole fee is taxed and
    // not just the excess: 250.01 × 0.15825 = 39.564, written 39.56.
    EXPECT_EQ(withholding({"250"}), "0.00");
    EXPECT_EQ(withholding({"250.01"}), "39.56");
    // The fee alone is the base either way; only a withholding on fee+expenses sees them.
    EXPECT_EQ(withholding({"1000", "--expense", "80:label=Travel"}), "158.25");
    // The preset takes 158.25 of the fee alone. The second withholding takes 10 % of 1000 + 20 =
    // 102.00, which makes 260.25. Travel is left out there too, although the kinds come from the
    // preset; with it the sum would be 268.25.
    EXPECT_EQ(withholding({"1000", "--withholding", "10:base=fee+expenses", "--expense",
                           "80:label=Travel", "--expense", "20:label=Backline"}),
              "260.25");
}

// Unreadable or refused deal files never reach the program: a preset file is read strictly.
TEST(CalcCommandTest, RefusesAPresetsFileItCantRead) {
    // In turn: a rate before any section, a rate of 100, an unknown base, a threshold without a
    // currency, one key twice in different case, a section without a rate and an unknown setting.
    // Each text has a single fault, so that no other can cause the throw.
    for (const char* text : {"rate = 20\n", "[x]\nrate = 100\n", "[x]\nrate = 20\nbase = all\n",
                             "[x]\nrate = 20\nthreshold = 250\n", "[x]\nrate = 20\n[X]\nrate = 5\n",
                             "[x]\nname = no rate\n", "[x]\nrate = 20\ncolour = red\n"})
        EXPECT_THROW(ReadWithholdingPresets(text), std::runtime_error) << text;
}

TEST(CalcCommandTest, ReadsABatchFromAFileOrStandardInput) {
    // One row that works and one that fails, so a single run shows results, an error and the count
    // of failures.
    const std::string batch = "fee,type,commission_rate,agent_vat_rate\n1000,gross,15,17.5\n"
                              "0,gross,15,17.5\n";
    const std::string written =
        std::string("fee,type,commission_rate,agent_vat_rate,") + kKeys + ",error\r\n" +
        "1000,gross,15,17.5,1213.96,0.00,1213.96,182.09,31.87,213.96,1000.00,\r\n" +
        "0,gross,15,17.5,,,,,,,,line 3: You must enter a Fee to calculate.\r\n";
    const Outcome piped = RunCalc({"--batch", "-"}, batch);
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.out, written);
    EXPECT_EQ(piped.err, "varnaby-calc: 1 of 2 rows failed\n");

    // The process id keeps test runs going on at the same time from sharing a file.
    const auto path = std::filesystem::temp_directory_path() /
                      (std::string("varnaby-calc-test-") + std::to_string(::getpid()) + ".csv");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the command opens it. The cut must look for the last match: "1000,gross" also
    // contains "0,gross", and a forward search would stop inside the good row.
    std::ofstream(path, std::ios::binary) << batch.substr(0, batch.rfind("0,gross"));
    const Outcome fromFile = RunCalc({"--batch", path.string()});
    std::filesystem::remove(path);
    EXPECT_EQ(fromFile.status, 0);
    EXPECT_EQ(fromFile.out, written.substr(0, written.rfind("0,gross")));
    EXPECT_EQ(fromFile.err, "");

    // The blank first line must not count as a row or be taken for the header. The second copy of
    // the batch lies after the failing row, so the count stays at 2 only if --strict really stops
    // there.
    const Outcome strict = RunCalc({"--batch", "-", "--strict"}, std::string("\n") + batch + batch);
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(strict.err, "varnaby-calc: 1 of 2 rows failed; stopped at the first\n");
}

TEST(CalcCommandTest, RefusesAnUnusableBatchAsAUsageError) {
    // A missing column makes every row unusable, so this is a usage error and not a failed row.
    // Nothing may have been written by then, not even the header of the results.
    const Outcome outcome = RunCalc({"--batch", "-"}, "fee,type\n1000,gross\n");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("line 1 (the header row): no column 'commission_rate'"),
              std::string::npos);
}

TEST(CalcCommandTest, ReportsAFailedWriteWithItsOwnStatus) {
    // Stands for an output that can't take another byte: each write throws. The command has to
    // turn the exception into a message and a status of its own, both for a single report and for
    // a batch.
    class Full : public ByteSink {
    public:
        using ByteSink::Write;
        // An override hides the other Write overloads of the base class, and the using line above
        // brings them back for callers that hold this type.
        void Write(const char*, std::size_t) override {
            throw StreamError("cannot write standard output: No space left on device");
        }
    } full;
    StringSource none("");
    StringSource batch("fee,type,commission_rate\n1000,gross,15\n");
    // Both runs write to this one sink, so the comparison at the end expects the message twice.
    StringSink err;
    const char* oneArgs[] = {"varnaby-calc", "gross", "1000", "--commission", "15"};
    // The count is given by hand and must match the array, here and in the batch call below.
    EXPECT_EQ(RunCalcCommand(5, oneArgs, {none, full, err}), kExitStream);
    const char* batchArgs[] = {"varnaby-calc", "--batch", "-"};
    EXPECT_EQ(RunCalcCommand(3, batchArgs, {batch, full, err}), kExitStream);
    EXPECT_EQ(err.text, "varnaby-calc: cannot write standard output: No space left on device\n"
                        "varnaby-calc: cannot write standard output: No space left on device\n");
}

TEST(CalcCommandTest, KeepsTheRowsDoneWhenTheInputFails) {
    // Delivers one good block and then breaks, as a pipe or disk might midway. An ordinary end of
    // input would not do here, since it would finish the batch normally.
    class Failing : public ByteSource {
    public:
        std::size_t Read(char* buffer, std::size_t size) override {
            if (given_)
                throw StreamError("cannot read standard input: Input/output error");
            given_ = true;
            const std::string rows = "fee,type,commission_rate\n1000,gross,15\n823.75,gross,15\n";
            // The copy stops at the caller's buffer size and returns the number of bytes copied.
            // What didn't fit would be lost, as the next call throws, so the rows have to stay
            // short enough for one read.
            return rows.copy(buffer, size);
        }

    private:
        bool given_ = false;
    } failing;
    StringSink out, err;
    const char* args[] = {"varnaby-calc", "--batch", "-"};
    // The status reports the broken stream even though neither row failed.
    EXPECT_EQ(RunCalcCommand(3, args, {failing, out, err}), kExitStream);
    EXPECT_EQ(err.text, "varnaby-calc: cannot read standard input: Input/output error\n");
    // Both rows must have reached the output before the error: 1000 / 0.85 = 1176.47 and 823.75 /
    // 0.85 = 969.12. The leading line break ties each match to the start of a row.
    EXPECT_NE(out.text.find("\r\n1000,gross,15,1176.47,"), std::string::npos) << out.text;
    EXPECT_NE(out.text.find("\r\n823.75,gross,15,969.12,"), std::string::npos) << out.text;
}

} // namespace
