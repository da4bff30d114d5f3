// A batch run on whole inputs: good rows, every kind of bad row, quoting, line ends, the header
// in another order, the header's own faults, and --strict.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include <string>
#include <vector>

#include "BatchRun.h"
#include "CsvReader.h"

namespace {

// Six columns. Rows in the tables below have to supply six fields, empty ones included, unless the
// wrong number is the point of the case.
const std::string kHeader = "fee,type,commission_rate,artiste_vat_rate,agent_vat_rate,round_to";
// Starts with a comma because it is appended straight to the input's own header, and ends in CR
// LF, which the output uses even where the input has bare LF.
const std::string kAdded = ",gross_fee,gross_fee_vat,total_fee,commission,commission_vat,"
                           "total_commission,nett_fee,error\r\n";
// Seven commas, one after each empty amount, so the error text can follow directly.
const std::string kNoAmounts = ",,,,,,,";

struct BatchRunOutcome {
    BatchResult result;
    std::string output;
};

// Runs one input through a fresh source and sink, so nothing carries over between cases. The
// outcome keeps the counts beside the exact bytes written.
BatchRunOutcome RunOn(const std::string& input, bool strict = false) {
    StringSource source(input);
    StringSink sink;
    BatchRunOutcome run;
    run.result = RunBatch(source, sink, BatchOptions{strict});
    run.output = sink.text;
    return run;
}

// The output's records as our reader gives them back.
std::vector<std::vector<std::string>> Cells(const std::string& output) {
    StringSource source(output);
    CsvReader reader(source);
    // One record is reused for the whole loop, so the fields are copied into strings before the
    // next call fills it again.
    CsvRecord record;
    std::vector<std::vector<std::string>> rows;
    while (reader.Next(record)) {
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. Output that
        // isn't valid CSV therefore fails whichever test called this.
        EXPECT_EQ(record.Fault, CsvFault::None);
        rows.emplace_back();
        for (std::size_t i = 0; i < record.FieldCount(); ++i)
            rows.back().emplace_back(record.Field(i));
    }
    return rows;
}

struct WholeCase {
    const char* name;
    std::string input;
    std::string output;
    std::uint64_t rows, failed;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// WholeCase. It prints the name instead of the raw contents of the struct.
void PrintTo(const WholeCase& c, std::ostream* os) {
    *os << c.name;
}

class BatchWholeTest : public testing::TestWithParam<WholeCase> {};

TEST_P(BatchWholeTest, WritesEachRowWithItsAmounts) {
    const WholeCase& c = GetParam();
    const BatchRunOutcome run = RunOn(c.input);
    // Checked first: text here means the header was refused, and the comparisons below would fail
    // only as a result.
    EXPECT_EQ(run.result.Unusable, "");
    // Compared as bytes and not through Cells, so quoting and line ends count too.
    EXPECT_EQ(run.output, c.output);
    EXPECT_EQ(run.result.Rows, c.rows);
    EXPECT_EQ(run.result.Failed, c.failed);
}

// The amounts for a fee of 1000 at 15 % with 17.5 % agent VAT. The final comma leaves the error
// cell empty.
const std::string kGood1000 = "1213.96,0.00,1213.96,182.09,31.87,213.96,1000.00,";
const std::string kGood823 = "1000.00,0.00,1000.00,150.00,26.25,176.25,823.75,";

// An empty VAT rate means not registered, which is why the usual row has VAT on the commission
// alone. With step 25 the gross 1213.96 goes up to 1225.00, and the commission of 183.75 is worked
// out from that. In the nett row both parties have a rate, so VAT drops out: 15 % of 1213.96 is
// 182.094, written with the decimals it needs and at least two. Blank lines and a byte order mark
// are dropped and don't count as rows, and a header alone is a valid batch of none.
INSTANTIATE_TEST_SUITE_P(
    Table, BatchWholeTest,
    testing::Values(
        WholeCase{"Lf", kHeader + "\n1000,gross,15,,17.5,\n823.75,Gross,15,,17.5,\n",
                  kHeader + kAdded + "1000,gross,15,,17.5,," + kGood1000 + "\r\n" +
                      "823.75,Gross,15,,17.5,," + kGood823 + "\r\n",
                  2, 0},
        WholeCase{"CrLfAndNoBreakAtTheEnd",
                  kHeader + "\r\n1000,gross,15,,17.5,\r\n823.75,GROSS,15,,17.5,",
                  kHeader + kAdded + "1000,gross,15,,17.5,," + kGood1000 + "\r\n" +
                      "823.75,GROSS,15,,17.5,," + kGood823 + "\r\n",
                  2, 0},
        WholeCase{"RoundedUpAndNett",
                  kHeader + "\n1000,gross,15,,17.5,25\n1213.96,nett,15,20,20,\n",
                  kHeader + kAdded + "1000,gross,15,,17.5,25," +
                      "1225.00,0.00,1225.00,183.75,32.16,215.91,1009.09,\r\n" +
                      "1213.96,nett,15,20,20,,1213.96,0.00,1213.96,182.094,0.00,182.094,1031.866,"
                      "\r\n",
                  2, 0},
        // Named in any case and order, with spaces about the names, other columns passed
        // through as they were (quoted again where they must be), and no VAT columns at all.
        WholeCase{"HeaderInAnotherOrder",
                  " Commission_Rate ,Notes,TYPE,Fee\n15,\"Smith, \"\"Jo\"\"\",Gross,1000\n",
                  std::string(" Commission_Rate ,Notes,TYPE,Fee") + kAdded +
                      "15,\"Smith, \"\"Jo\"\"\",Gross,1000," +
                      "1176.47,0.00,1176.47,176.47,0.00,176.47,1000.00,\r\n",
                  1, 0},
        WholeCase{"QuotedLineBreaksAndCommasPassThrough",
                  std::string("notes,") + kHeader +
                      "\n\"two\r\nlines, one cell\",1000,gross,15,,17.5,\n",
                  std::string("notes,") + kHeader + kAdded +
                      "\"two\r\nlines, one cell\",1000,gross,15,,17.5,," + kGood1000 + "\r\n",
                  1, 0},
        // A cell a spreadsheet would run stays text; numbers, negative ones too, stay numbers.
        WholeCase{"FormulasStayText",
                  std::string("\"=HYPERLINK(\"\"x\"\")\",note,") + kHeader +
                      "\n@SUM(A1),+44 20,-1000,gross,15,,17.5,\n-0.5,-x,1000,gross,15,,17.5,\n",
                  std::string("\"'=HYPERLINK(\"\"x\"\")\",note,") + kHeader + kAdded +
                      "'@SUM(A1),'+44 20,-1000,gross,15,,17.5,," +
                      "-1213.96,0.00,-1213.96,-182.09,-31.87,-213.96,-1000.00,\r\n" +
                      "-0.5,'-x,1000,gross,15,,17.5,," + kGood1000 + "\r\n",
                  2, 0},
        WholeCase{"ByteOrderMarkAndBlankLines",
                  std::string("\xEF\xBB\xBF") + kHeader + "\n\n1000,gross,15,,17.5,\r\n\r\n",
                  kHeader + kAdded + "1000,gross,15,,17.5,," + kGood1000 + "\r\n", 1, 0},
        WholeCase{"HeaderAlone", kHeader + "\n", kHeader + kAdded, 0, 0}));

struct RowCase {
    const char* name;
    std::string row; // under kHeader, on line 2
    std::string error;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class BatchRowErrorTest : public testing::TestWithParam<RowCase> {};

TEST_P(BatchRowErrorTest, SaysWhatIsWrongAndGoesOn) {
    const RowCase& c = GetParam();
    // A good row follows the bad one, so a fault that swallowed or shifted the next record would
    // show.
    const BatchRunOutcome run = RunOn(kHeader + "\n" + c.row + "\n1000,gross,15,,17.5,\n");
    // A failed row still counts as a row.
    EXPECT_EQ(run.result.Rows, 2u);
    EXPECT_EQ(run.result.Failed, 1u);
    const auto rows = Cells(run.output);
    // ASSERT, because the checks below index rows 1 and 2 and must not run on a shorter list.
    ASSERT_EQ(rows.size(), 3u) << run.output;
    // Six input columns and eight added ones. This holds for rows with too few or too many fields
    // as well, so the error stays in its own column.
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), 6u + 8u);
    EXPECT_EQ(rows[1].back(), std::string("line 2: ") + c.error);
    // No amounts beside an error; the next row is done.
    EXPECT_EQ(std::vector<std::string>(rows[1].begin() + 6, rows[1].end() - 1),
              std::vector<std::string>(7, ""));
    // Index 6 is gross_fee, the first column after the six from the input.
    EXPECT_EQ(rows[2][6], "1213.96");
    EXPECT_EQ(rows[2].back(), "");
}

const std::string kNotANumber = " is not a number (digits with a point, as 1234.56).";

// NUL cases pass a length, 21 and 23 bytes, because a string built from a plain literal would end
// at the NUL. In NothingLeftOfTheGross, 90 % commission plus 20 % VAT on it takes 108 % of the
// gross. A fee of 100000000000000000000 is beyond what a 64-bit count of ten-thousandths can hold.
// In GrossRaisedPast32Bits a gross of about 2.67 billion would go up to 2 × 2147483647 =
// 4294967294. The last case is 20 bytes over the limit, the length of its prefix.
INSTANTIATE_TEST_SUITE_P(
    Table, BatchRowErrorTest,
    testing::Values(
        RowCase{"FeeWithAComma", "\"1,000\",gross,15,,17.5,",
                std::string("The Fee '1,000'") + kNotANumber},
        RowCase{"FeeWithAnExponent", "1e3,gross,15,,17.5,",
                std::string("The Fee '1e3'") + kNotANumber},
        RowCase{"FeeWithASpace", " 1000,gross,15,,17.5,",
                std::string("The Fee ' 1000'") + kNotANumber},
        RowCase{"FeeWithAPlus", "+1000,gross,15,,17.5,",
                std::string("The Fee '+1000'") + kNotANumber},
        RowCase{"FeeTooLargeForTheType",
                std::string("1") + std::string(5000, '0') + ",gross,15,,17.5,",
                std::string("The Fee '1000000000000000000000000000000000000000...'") + kNotANumber},
        RowCase{"CommissionInWords", "1000,gross,fifteen,,17.5,",
                std::string("The Agency Commission Rate 'fifteen'") + kNotANumber},
        RowCase{"CommissionEmpty", "1000,gross,,,17.5,", "The Agency Commission Rate is missing."},
        RowCase{"ArtisteVatUnreadable", "1000,gross,15,x,17.5,",
                std::string("The Artiste Vat Rate 'x'") + kNotANumber},
        RowCase{"AgentVatTwoPoints", "1000,gross,15,,17.5.1,",
                std::string("The Agent Vat Rate '17.5.1'") + kNotANumber},
        RowCase{"StepWithAFraction", "1000,gross,15,,17.5,2.5",
                "The rounding step '2.5' is not a whole number from 1 to 2147483647."},
        RowCase{"StepZero", "1000,gross,15,,17.5,0",
                "The rounding step '0' is not a whole number from 1 to 2147483647."},
        RowCase{"StepBeyond32Bits", "1000,gross,15,,17.5,2147483648",
                "The rounding step '2147483648' is not a whole number from 1 to 2147483647."},
        RowCase{"StepOnNett", "1000,nett,15,,17.5,5",
                "Only a gross calculation rounds up; a nett one takes no rounding step."},
        RowCase{"UnknownType", "1000,net,15,,17.5,",
                "The calculation type 'net' is neither gross nor nett."},
        RowCase{"NoType", "1000,,15,,17.5,", "The calculation type is missing: gross or nett."},
        // The window's own messages.
        RowCase{"NoFee", ",gross,15,,17.5,", "You must enter a Fee to calculate."},
        RowCase{"ZeroFee", "-0.00,nett,15,,17.5,", "You must enter a Fee to calculate."},
        RowCase{"CommissionOver100", "1000,gross,100.01,,17.5,",
                "The Agency Commission Rate must be from 0 to 100 %."},
        RowCase{"ArtisteVatNegative", "1000,gross,15,-1,17.5,",
                "The Artiste Vat Rate must be from 0 to 100 %."},
        RowCase{"AgentVatOver100", "1000,gross,15,,101,",
                "The Agent Vat Rate must be from 0 to 100 %."},
        RowCase{"NothingLeftOfTheGross", "1000,gross,90,,20,", "Floating point division by zero"},
        RowCase{"AmountsOutOfRange", "100000000000000000000,gross,15,,17.5,",
                "Invalid floating point operation"},
        RowCase{"GrossRaisedPast32Bits", "2200000000,gross,15,,17.5,2147483647",
                "Floating point overflow"},
        // The row itself.
        RowCase{"TooFewFields", "1000,gross,15,,17.5", "5 fields where the header has 6"},
        RowCase{"TooManyFields", "1000,gross,15,,17.5,,x", "7 fields where the header has 6"},
        RowCase{"QuoteInAField", "1000,gross,15,,17.5,5\"",
                "not CSV: a quote where none may stand"},
        RowCase{"TextAfterAQuote", "1000,gross,15,,\"17.5\"%,",
                "not CSV: a quote where none may stand"},
        RowCase{"NulByte", std::string("1000,gross,15,,17.5,\0", 21), "holds a NUL byte"},
        RowCase{"NotUtf8", "1000,gross,15,,17.5\xFF,", "not UTF-8 text"},
        RowCase{"NulByteInQuotes", std::string("1000,gross,15,,17.5,\"\0\"", 23),
                "holds a NUL byte"},
        RowCase{"NotUtf8InQuotes", "1000,gross,15,,\"17.5\xFF\",", "not UTF-8 text"},
        // A character's first byte ends one field and a lone second byte begins the next:
        // together they would be a character, apart each is broken.
        RowCase{"ACharacterSplitAcrossFields", "1000,gross,15,,17.5\xDD,\x81", "not UTF-8 text"},
        RowCase{"OverAMebibyte",
                std::string("1000,gross,15,,17.5,") + std::string(CsvReader::kMaxRecordBytes, '5'),
                "longer than 1 MiB"}));

TEST(BatchTest, GivesEachErrorTheLineItStartsOn) {
    const BatchRunOutcome run =
        RunOn(kHeader + "\r\n1000,gross,15,,17.5,\r\n\r\n\"x\ny\",gross,15,,17.5,\r\n" +
              "0,gross,15,,17.5,\r\n\"1000,gross,15,,17.5,\r\n1000,gross,15,,17.5,");
    const auto rows = Cells(run.output);
    // The header and five rows: the blank line counts towards line numbers but gives no record.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1].back(), "");
    // The break inside the fee is quoted back in the message, and the error cell still reads back
    // as one cell.
    EXPECT_EQ(rows[2].back(), std::string("line 4: The Fee 'x\ny'") + kNotANumber);
    EXPECT_EQ(rows[3].back(), "line 6: You must enter a Fee to calculate.");
    // A quote never closed costs its one line; the row after it is read.
    EXPECT_EQ(rows[4].back(), "line 7: not CSV: a quote that is never closed");
    // The open quote would otherwise take the rest of the input with it, this row included.
    EXPECT_EQ(rows[5].back(), "");
    EXPECT_EQ(run.result.Failed, 3u);
}

TEST(BatchTest, WritesARowOfBadBytesAsWholeText) {
    // The explicit length carries the text past the NUL.
    const BatchRunOutcome run = RunOn(std::string("note,") + kHeader + "\n" +
                                      std::string("a\0b\xFF,1000,gross,15,,17.5,\n", 24));
    const auto rows = Cells(run.output);
    ASSERT_EQ(rows.size(), 2u);
    // The NUL and the broken byte each become U+FFFD, which is EF BF BD in UTF-8. The literal is
    // split before "b" because b is a hex digit and would be read as part of the \xBF escape.
    EXPECT_EQ(rows[1][0], "a\xEF\xBF\xBD"
                          "b\xEF\xBF\xBD");
    // The row has both faults, and the NUL is the one reported.
    EXPECT_EQ(rows[1].back(), "line 2: holds a NUL byte");
}

TEST(BatchTest, StrictStopsAtTheFirstRowThatFails) {
    StringSource source(kHeader +
                        "\n1000,gross,15,,17.5,\n0,gross,15,,17.5,\n1000,gross,15,,17.5,\n");
    StringSink sink;
    const BatchResult result = RunBatch(source, sink, BatchOptions{true});
    // The failing row is counted and written with its error before the run stops. The good third
    // row is neither.
    EXPECT_EQ(result.Rows, 2u);
    EXPECT_EQ(result.Failed, 1u);
    EXPECT_EQ(sink.text, kHeader + kAdded + "1000,gross,15,,17.5,," + kGood1000 + "\r\n" +
                             "0,gross,15,,17.5,," + kNoAmounts +
                             "line 3: You must enter a Fee to calculate.\r\n");
}

struct HeaderCase {
    const char* name;
    std::string input;
    std::string unusable;
};

// Prints a case by its name, as for the other tables.
void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name;
}

class BatchHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(BatchHeaderTest, RefusesTheInputAndWritesNothing) {
    const HeaderCase& c = GetParam();
    const BatchRunOutcome run = RunOn(c.input);
    EXPECT_EQ(run.result.Unusable, c.unusable);
    // Not even the header is echoed, so a refused input leaves no partial output behind.
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.result.Rows, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatchHeaderTest,
    testing::Values(
        HeaderCase{"Empty", "", "the input has no header row"},
        HeaderCase{"BlankLinesOnly", "\r\n\n", "the input has no header row"},
        HeaderCase{"NoFee", "type,commission_rate\ngross,15\n",
                   "line 1 (the header row): no column 'fee'"},
        HeaderCase{"NoCommission", "\nfee,type\n1000,gross\n",
                   "line 2 (the header row): no column 'commission_rate'"},
        HeaderCase{"TwiceUnderTwoSpellings", "fee,type,commission_rate,FEE\n",
                   "line 1 (the header row): the column 'fee' twice"},
        HeaderCase{"AnAddedColumn", kHeader + ",Gross_Fee\n",
                   "line 1 (the header row): a column 'gross_fee', one of those varnaby-calc adds"},
        HeaderCase{"AnAddedDealColumn", kHeader + ",invoice_total\n",
                   "line 1 (the header row): a column 'invoice_total', one of those varnaby-calc "
                   "adds"},
        HeaderCase{"AnErrorColumn", kHeader + ",error\n",
                   "line 1 (the header row): a column 'error', one of those varnaby-calc adds"},
        HeaderCase{"BrokenQuote", "fee,\"type\nx\n",
                   "line 1 (the header row): not CSV: a quote that is never closed"},
        HeaderCase{"NotUtf8", "fee,type,commission_rate,\xC3\n",
                   "line 1 (the header row): not UTF-8 text"},
        HeaderCase{"ACharacterSplitAcrossColumns", "fee,type,commission_rate,x\xDD,\x81\n",
                   "line 1 (the header row): not UTF-8 text"}));

// A deal's columns: each row's deal worked out as the command line works it, its figures after
// the seven, and a row the deal refuses marked as any failed row is.
TEST(BatchTest, WorksOutEachRowsDeal) {
    // Having deal columns in the header is what makes the batch add the deal's figures. There are
    // no VAT columns, so neither party is registered.
    const std::string header =
        "fee,type,commission_rate,expenses,commissionable_expenses,expenses_without_withholding,"
        "withholding_rate,withholding_threshold,withholding_base,net_of_tax,deposit,currency,rate";
    const std::string input =
        header +
        "\n"
        // The German net-of-tax deal, and one at its threshold.
        "1000,nett,15,,,,15.825,250,fee,yes,,EUR,0.86\n"
        "250,nett,15,,,,15.825,250,fee,no,,EUR,\n"
        // Each kind of expense: 100 withheld on, 50 with commission, 30 outside the base;
        // 20 % of 1000 + 150 is 230; the deposit's share of it 230 × 0.25.
        "1000,nett,10,100,50,30,20,,fee+expenses,,25%,,\n"
        // Refused: a deposit above the invoice, rates of 100 % net of tax, too many decimals.
        "1000,nett,15,,,,,,,,1000.01,,\n"
        "1000,nett,15,,,,100,,,yes,,,\n"
        "1000,nett,15,0.001,,,,,,,,,\n"
        "1000,nett,15,,,,,,,maybe,,,\n"
        "1000,nett,15,,,,,250,,,,,\n";
    StringSource source(input);
    StringSink sink;
    const BatchResult result = RunBatch(source, sink, BatchOptions(false, "GBP"));
    EXPECT_EQ(result.Rows, 8u);
    EXPECT_EQ(result.Failed, 5u);
    const auto rows = Cells(sink.text);
    ASSERT_EQ(rows.size(), 9u);
    // Looks a column up by its name in the output header, so the expectations don't depend on
    // where the deal's columns stand.
    const auto column = [&](const char* name) {
        const auto at = std::find(rows[0].begin(), rows[0].end(), name);
        EXPECT_NE(at, rows[0].end()) << name;
        return static_cast<std::size_t>(at - rows[0].begin());
    };
    // Puts a space after each cell, so an empty cell shows as one more space and the expected
    // texts end in a space.
    const auto figures = [&](std::size_t row, std::initializer_list<const char*> names) {
        std::string got;
        for (const char* name : names)
            got += rows[row][column(name)] + " ";
        return got;
    };
    // Net of tax, the withholding comes on top of the fee: 1000 × 0.15825 / (1 - 0.15825) =
    // 188.00, so the client's cost is 1188.00. The artiste gets 1000 less 15 % commission. At a
    // rate of 0.86 the base figures are 860.00 and 161.68. The second space at the end is the
    // empty error.
    EXPECT_EQ(figures(1, {"withholding", "invoice_total", "client_pays", "client_cost",
                          "artiste_due", "base_invoice_total", "base_withholding", "error"}),
              "188.00 1000.00 1000.00 1188.00 850.00 860.00 161.68  ");
    // A fee of exactly the threshold has nothing withheld. The row has no deposit and no rate, so
    // those two cells are empty and not zero.
    EXPECT_EQ(figures(2, {"withholding", "client_pays", "deposit_amount", "base_invoice_total"}),
              "0.00 250.00   ");
    // Expenses are 100 + 50 + 30 = 180, and 10 % commission on the 50 is 5. The client pays 1180 -
    // 230 = 950, of which 105 is the agency's and 845 the artiste's. A quarter of the invoice is
    // 295.00 with 57.50 withheld; the balance takes the rest of both, so the two instalments add
    // up to the whole.
    EXPECT_EQ(figures(3, {"expenses_total", "expenses_commission", "withholding", "invoice_total",
                          "client_pays", "agency_total", "artiste_due", "deposit_amount",
                          "deposit_withholding", "deposit_payable", "balance_amount",
                          "balance_withholding", "balance_payable"}),
              "180.00 5.00 230.00 1180.00 950.00 105.00 845.00 295.00 57.50 237.50 885.00 172.50 "
              "712.50 ");
    // 1000.01 against an invoice of 1000.00: one penny over is refused.
    EXPECT_EQ(rows[4][column("error")], "line 5: The deposit is larger than the invoice total.");
    // At 100 % net of tax the divisor 1 - rate would be zero.
    EXPECT_EQ(rows[5][column("error")],
              "line 6: A withholding rate must be more than 0 % and less than 100 %.");
    EXPECT_EQ(rows[6][column("error")],
              "line 7: The expense '0.001' has more than 2 decimals, as GBP has.");
    EXPECT_EQ(rows[7][column("error")], "line 8: net_of_tax is neither yes nor no");
    // A threshold of 250 with no rate is refused instead of being ignored.
    EXPECT_EQ(rows[8][column("error")],
              "line 9: a withholding's threshold or base without its withholding_rate");
    // A refused deal leaves its own columns empty too, not just the seven amounts.
    EXPECT_EQ(rows[4][column("invoice_total")], "");
}

// Without a deal's column a batch writes exactly what it wrote before deals.
TEST(BatchTest, AddsNoDealColumnsWithoutADeal) {
    const BatchRunOutcome run = RunOn(kHeader + "\n1000,gross,15,,17.5,\n");
    // Compares the whole output, so an extra column in the header or in the row would fail.
    EXPECT_EQ(run.output, kHeader + kAdded + "1000,gross,15,,17.5,," + kGood1000 + "\r\n");
}

} // namespace
