// The deal's rules worked by hand: expenses, withholdings, net of tax, deposits, currencies.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Deal.h"

namespace {

// Today's seven amounts as the report holds them, in ten-thousandths; only G, TF, C and TC
// feed the deal.
CalculationResults Results(MoneyAmount gross, MoneyAmount totalFee, MoneyAmount commission,
                           MoneyAmount totalCommission) {
    // The two VATs and the nett fee are derived, so the seven amounts agree: a gross of 10000000
    // and a total of 11000000 make 100.00 of VAT on 1000.00.
    CalculationResults r;
    r.GrossFee = gross;
    r.GrossFeeVat = totalFee - gross;
    r.TotalFee = totalFee;
    r.Commission = commission;
    r.CommissionVat = totalCommission - commission;
    r.TotalCommission = totalCommission;
    r.NettFee = gross - totalCommission;
    return r;
}

// The rate is in ten-thousandths of a percent, so 158250 is 15.825 %. The threshold is in minor
// units, so 25000 is 250.00; without one the withholding applies from the first penny.
DealWithholding Withholding(ExactRate rate, WithholdingBase base = WithholdingBase::Fee,
                            std::optional<MinorAmount> threshold = std::nullopt) {
    return DealWithholding{"", rate, threshold, base};
}

// The last flag decides whether the expense counts towards a fee-and-expenses withholding base;
// commissionable decides whether the agency earns commission on it.
DealExpense Expense(MinorAmount amount, bool commissionable = false, bool withholding = true) {
    return DealExpense{"", amount, commissionable, withholding};
}

// IsPercent has to be cleared here, because a new DealDeposit is taken as a percentage;
// PercentDeposit below relies on that default.
DealDeposit FixedDeposit(MinorAmount amount) {
    DealDeposit d;
    d.IsPercent = false;
    d.Amount = amount;
    return d;
}

// 333333 is 33.3333 %, which of 1000.00 comes to 333.333 and so to a deposit of 33333.
DealDeposit PercentDeposit(ExactRate percent) {
    DealDeposit d;
    d.Percent = percent;
    return d;
}

constexpr auto kFeeAndExpenses = WithholdingBase::FeeAndExpenses;
const DealRates kCommission15{150000, 0, 0};

// Minor units, in the order that got and show in the test below repeat, so the three have to
// change together. The Yen row shows how they hang together: 110000 + 12345 + 1235 makes the
// invoice of 123580, less 33704 withheld the client pays 89876, and less the agency's 18537 the
// artiste is due 71339. Net of tax, the withholding is added to the client's cost and not taken
// from the payment.
struct Expected {
    MinorAmount Expenses, ExpensesVat, ExpensesCommission, ExpensesCommissionVat, Withholding,
        InvoiceTotal, ClientPays, ClientCost, AgencyTotal, ArtisteDue;
};

// Deposit and Balance must be given together or not at all, since the test reads both as soon as a
// row has a Deposit. Rows without instalments can leave them off.
struct DealCase {
    const char* Name;
    Deal TheDeal;
    DealRates Rates;
    CalculationResults Seven;
    Expected Want;
    std::optional<DealInstalment> Deposit = std::nullopt, Balance = std::nullopt;
};

// Sets no exchange, so tests that want figures in a base currency add it to the returned deal.
Deal Make(const char* currency, std::vector<DealExpense> expenses,
          std::vector<DealWithholding> withholdings, bool netOfTax = false,
          std::optional<DealDeposit> deposit = std::nullopt) {
    Deal deal;
    deal.Currency = currency;
    deal.Expenses = std::move(expenses);
    deal.Withholdings = std::move(withholdings);
    deal.NetOfTax = netOfTax;
    deal.Deposit = deposit;
    return deal;
}

// The table runs under the name Cases/DealRules, so the plain DealRules tests further down form a
// suite of their own.
class DealRules : public testing::TestWithParam<DealCase> {};

TEST_P(DealRules, WorksOutEveryFigure) {
    const DealCase& c = GetParam();
    DealFigures f;
    // WorkOutDeal returns an empty text on success and the reason otherwise. The test stops on a
    // reason, as the figures would then mean nothing.
    ASSERT_EQ(WorkOutDeal(c.TheDeal, c.Rates, c.Seven, f), "");
    const Expected got{f.Expenses,    f.ExpensesVat,  f.ExpensesCommission, f.ExpensesCommissionVat,
                       f.Withholding, f.InvoiceTotal, f.ClientPays,         f.ClientCost,
                       f.AgencyTotal, f.ArtisteDue};
    // Joining the ten figures into one text lets a single failure show them side by side, which
    // makes it easier to see where a chain of amounts first went wrong.
    const auto show = [](const Expected& e) {
        std::string s;
        for (MinorAmount a : {e.Expenses, e.ExpensesVat, e.ExpensesCommission,
                              e.ExpensesCommissionVat, e.Withholding, e.InvoiceTotal, e.ClientPays,
                              e.ClientCost, e.AgencyTotal, e.ArtisteDue})
            s += std::to_string(a) + " ";
        return s;
    };
    EXPECT_EQ(show(got), show(c.Want));
    // Must stop the test on a mismatch, because the block below dereferences the instalments.
    ASSERT_EQ(f.Deposit.has_value(), c.Deposit.has_value());
    if (c.Deposit) {
        EXPECT_EQ(f.Deposit->Amount, c.Deposit->Amount);
        EXPECT_EQ(f.Deposit->Withholding, c.Deposit->Withholding);
        EXPECT_EQ(f.Deposit->Payable, c.Deposit->Payable);
        // The balance is what the deposit leaves, so no rounding is lost between the two. In
        // DepositShareRounds the withholding of 22000 splits into 6667 and 15333, and the invoice
        // of 110000 into 33333 and 76667.
        EXPECT_EQ(f.Balance->Amount, c.Balance->Amount);
        EXPECT_EQ(f.Balance->Withholding, c.Balance->Withholding);
        EXPECT_EQ(f.Balance->Payable, c.Balance->Payable);
    }
}

// Amounts in minor units; rates in ten-thousandths of a percent.
INSTANTIATE_TEST_SUITE_P(
    Cases, DealRules,
    testing::Values(
        // €1,000 net of tax at 15.825 %: 1000 / 0.84175 = 1188.00, so W = 188.00.
        DealCase{"NetOfTaxGermany",
                 Make("EUR", {}, {Withholding(158250, WithholdingBase::Fee, 25000)}, true),
                 kCommission15,
                 Results(10000000, 10000000, 1500000, 1500000),
                 {0, 0, 0, 0, 18800, 100000, 100000, 118800, 15000, 85000}},
        // The threshold is a cliff: nil at €250.00, the whole base taxed at €250.01.
        DealCase{"AtTheThreshold",
                 Make("EUR", {}, {Withholding(158250, WithholdingBase::Fee, 25000)}),
                 kCommission15,
                 Results(2500000, 2500000, 375000, 375000),
                 {0, 0, 0, 0, 0, 25000, 25000, 25000, 3750, 21250}},
        DealCase{"OneCentAboveTheThreshold",
                 Make("EUR", {}, {Withholding(158250, WithholdingBase::Fee, 25000)}),
                 kCommission15,
                 Results(2500100, 2500100, 375015, 375015),
                 // 25001 × 0.15825 = 3956.408; commission 37.5015 shows as 37.50.
                 {0, 0, 0, 0, 3956, 25001, 21045, 25001, 3750, 17295}},
        DealCase{"BelowMinusTheThresholdIsNilToo",
                 Make("EUR", {}, {Withholding(158250, WithholdingBase::Fee, 25000)}),
                 kCommission15,
                 Results(-2500000, -2500000, -375000, -375000),
                 {0, 0, 0, 0, 0, -25000, -25000, -25000, -3750, -21250}},
        // Yen: 12345 × 10 % = 1234.5 rounds away to 1235; × 15 % = 1851.75 to 1852;
        // 1852 × 10 % = 185.2 to 185; 30 % of 112345 = 33703.5 to 33704.
        DealCase{"Yen",
                 Make("JPY", {Expense(12345, true)}, {Withholding(300000, kFeeAndExpenses)}),
                 DealRates{150000, 100000, 100000},
                 Results(1000000000, 1100000000, 150000000, 165000000),
                 {12345, 1235, 1852, 185, 33704, 123580, 89876, 123580, 18537, 71339}},
        // A credit note: the same magnitudes, each with the sign of what it came from.
        DealCase{"YenCreditNote",
                 Make("JPY", {Expense(-12345, true)}, {Withholding(300000, kFeeAndExpenses)}),
                 DealRates{150000, 100000, 100000},
                 Results(-1000000000, -1100000000, -150000000, -165000000),
                 {-12345, -1235, -1852, -185, -33704, -123580, -89876, -123580, -18537, -71339}},
        // Bahraini dinar, three decimals: a gross of 1.2345 shows as 1.235 and is taxed so.
        DealCase{"Dinar",
                 Make("BHD", {Expense(5)}, {Withholding(200000, kFeeAndExpenses)}),
                 kCommission15,
                 Results(12345, 12345, 1851, 1851),
                 {5, 0, 0, 0, 248, 1240, 992, 1240, 185, 807}},
        // Fee-based withholding leaves expenses out; an expense marked so stays out of
        // fee+expenses.
        DealCase{"ExpensesInAndOutOfTheBase",
                 Make("GBP", {Expense(10000), Expense(5000, false, false)},
                      {Withholding(200000, kFeeAndExpenses), Withholding(100000)}),
                 kCommission15,
                 Results(10000000, 10000000, 1500000, 1500000),
                 // 20 % of 1100.00 and 10 % of 1000.00.
                 {15000, 0, 0, 0, 32000, 115000, 83000, 115000, 15000, 68000}},
        // Two taxed withholdings net of tax share one divisor, 100 − 20.825; a nil one adds
        // nothing to it.
        DealCase{"TwoWithholdingsNetOfTax",
                 Make("EUR", {},
                      {Withholding(158250), Withholding(50000),
                       Withholding(100000, WithholdingBase::Fee, 200000)},
                      true),
                 kCommission15,
                 Results(10000000, 10000000, 1500000, 1500000),
                 // 100000 × 15.825 / 79.175 = 19987.37; × 5 / 79.175 = 6315.13.
                 {0, 0, 0, 0, 26302, 100000, 100000, 126302, 15000, 85000}},
        // A deposit of £333.33 of £1,100.00 takes 22000 × 33333 / 110000 = 6666.6, so 6667.
        DealCase{"DepositShareRounds",
                 Make("GBP", {Expense(10000)}, {Withholding(200000, kFeeAndExpenses)}, false,
                      FixedDeposit(33333)),
                 kCommission15,
                 Results(10000000, 10000000, 1500000, 1500000),
                 {10000, 0, 0, 0, 22000, 110000, 88000, 110000, 15000, 73000},
                 DealInstalment{33333, 6667, 26666},
                 DealInstalment{76667, 15333, 61334}},
        // A fixed deposit is a magnitude and takes the credit note's sign.
        DealCase{"DepositOfACreditNote",
                 Make("GBP", {}, {Withholding(200000)}, false, FixedDeposit(25000)),
                 kCommission15,
                 Results(-10000000, -10000000, -1500000, -1500000),
                 {0, 0, 0, 0, -20000, -100000, -80000, -100000, -15000, -65000},
                 DealInstalment{-25000, -5000, -20000},
                 DealInstalment{-75000, -15000, -60000}},
        // Net of tax the instalments carry no withholding: the client pays it on top.
        DealCase{"PercentDepositNetOfTax",
                 Make("EUR", {}, {Withholding(158250)}, true, PercentDeposit(333333)),
                 kCommission15,
                 Results(10000000, 10000000, 1500000, 1500000),
                 {0, 0, 0, 0, 18800, 100000, 100000, 118800, 15000, 85000},
                 DealInstalment{33333, 0, 33333},
                 DealInstalment{66667, 0, 66667}}),
    [](const testing::TestParamInfo<DealCase>& info) { return std::string(info.param.Name); });

// Converts the worked-out figures with a rate held in millionths, so 860000 is 0.86. The
// withholding of 188.00 becomes 161.68 and the agency's 150.00 becomes 129.00. The three
// conversions cover equal, fewer and more decimals than the deal's own currency.
TEST(DealRules, GivesTheFiguresInTheBaseCurrency) {
    Deal deal = Make("EUR", {}, {Withholding(158250)}, true);
    DealFigures f;
    deal.Exchange = DealExchange{"GBP", 860000, "2026-12-01"};
    ASSERT_EQ(WorkOutDeal(deal, kCommission15, Results(10000000, 10000000, 1500000, 1500000), f),
              "");
    // Base is optional, so the test has to stop here if it is missing before reading through it.
    ASSERT_TRUE(f.Base);
    EXPECT_EQ(f.Base->Digits, 2);
    EXPECT_EQ(f.Base->InvoiceTotal, 86000);
    EXPECT_EQ(f.Base->Withholding, 16168);
    EXPECT_EQ(f.Base->ClientPays, 86000);
    EXPECT_EQ(f.Base->AgencyTotal, 12900);
    EXPECT_EQ(f.Base->ArtisteDue, 73100);

    // To yen, with all six decimals: 1000.00 × 162.123456 = 162123.456, so 162123.
    deal.Exchange = DealExchange{"JPY", 162123456, ""};
    // The same DealFigures is used again, so the yen figures have to replace the ones in pounds.
    ASSERT_EQ(WorkOutDeal(deal, kCommission15, Results(10000000, 10000000, 1500000, 1500000), f),
              "");
    // Yen has no decimals, so the hundredths of the euro amounts must be divided out: 162123 is
    // whole yen.
    EXPECT_EQ(f.Base->Digits, 0);
    EXPECT_EQ(f.Base->InvoiceTotal, 162123);
    // 188.00 × 162.123456 = 30479.209...
    EXPECT_EQ(f.Base->Withholding, 30479);
    // From yen to dinar the digits grow: 1000 yen × 0.002456 = 2.456 BHD.
    Deal yen = Make("JPY", {}, {});
    // The result is in thousandths of a dinar, so 1000 yen, already whole minor units, ends as
    // 2456.
    yen.Exchange = DealExchange{"BHD", 2456, ""};
    ASSERT_EQ(WorkOutDeal(yen, kCommission15, Results(10000000, 10000000, 0, 0), f), "");
    EXPECT_EQ(f.Base->InvoiceTotal, 2456);
}

TEST(DealRules, RefusesWhatCantBeWorkedOut) {
    // An invoice of 1000.00 is 100000 minor units, which makes the fixed deposit of 100001 below
    // too large by a single penny.
    const CalculationResults thousand = Results(10000000, 10000000, 1500000, 1500000);
    Deal withRate = Make("EUR", {}, {});
    // The deal's own currency is known here, so the message can only come from the base currency.
    withRate.Exchange = DealExchange{"XYZ", 1000000, ""};
    // The rows sit right at the limits. 1000001 is 100.0001 %; a deposit of 0.0001 % is a tenth of
    // a penny and rounds to nothing; withholdings of 60 % and 40 % would leave a divisor of zero;
    // and one more penny on INT64_MAX can't be held in 64 bits.
    const struct {
        const char* Name;
        Deal TheDeal;
        const char* Message;
    } cases[] = {
        {"DepositAboveTheInvoice", Make("GBP", {}, {}, false, FixedDeposit(100001)),
         "The deposit is larger than the invoice total."},
        {"DepositAbove100Percent", Make("GBP", {}, {}, false, PercentDeposit(1000001)),
         "A deposit must be more than 0 % and at most 100 % of the invoice total."},
        {"DepositOfNothing", Make("GBP", {}, {}, false, PercentDeposit(1)),
         "The deposit comes to nothing of the invoice total."},
        {"RatesOf100NetOfTax", Make("GBP", {}, {Withholding(600000), Withholding(400000)}, true),
         "Net of tax, the withholding rates must add up to less than 100 %."},
        {"RateOfNothing", Make("GBP", {}, {Withholding(0)}),
         "A withholding rate must be more than 0 % and less than 100 %."},
        {"RateOf100", Make("GBP", {}, {Withholding(1000000)}),
         "A withholding rate must be more than 0 % and less than 100 %."},
        {"UnknownCurrency", Make("XYZ", {}, {}),
         "The currency 'XYZ' is not an ISO 4217 code Varnaby knows (as GBP, EUR or JPY)."},
        {"UnknownBaseCurrency", withRate,
         "The currency 'XYZ' is not an ISO 4217 code Varnaby knows (as GBP, EUR or JPY)."},
        {"ExpensesTooLarge", Make("GBP", {Expense(INT64_MAX), Expense(1)}, {}),
         "An amount of the deal is too large to work out."},
    };
    // Fresh figures for each row keep one refusal from leaning on what an earlier row left behind.
    for (const auto& c : cases) {
        DealFigures f;
        EXPECT_EQ(WorkOutDeal(c.TheDeal, kCommission15, thousand, f), c.Message) << c.Name;
    }
    // Just under 100 % net of tax still works out.
    DealFigures f;
    // Rates of 60 % and 39.9999 % leave a divisor of 0.0001 %. The first withholding alone is then
    // 100000 x 60 / 0.0001 = 60000000000 pence, large but well within 64 bits.
    EXPECT_EQ(WorkOutDeal(Make("GBP", {}, {Withholding(600000), Withholding(399999)}, true),
                          kCommission15, thousand, f),
              "");
}

// The value read is the number scaled by ten to the power of Places, so 15.825 at four places is
// 158250 and 1188 at two is 118800. Digits beyond Places are accepted if they are zeros and
// refused otherwise, never rounded. Size is judged after scaling: the long row of nines fits 64
// bits by itself but not times 100, while leading zeros don't count.
TEST(DealRules, ReadsDecimalsExactlyAndRefusesMorePlaces) {
    const struct {
        const char* Text;
        int Places;
        DecimalReading Reading;
        std::int64_t Value;
    } cases[] = {
        {"15.825", 4, DecimalReading::Exact, 158250},
        {"1188", 2, DecimalReading::Exact, 118800},
        {"-0.05", 2, DecimalReading::Exact, -5},
        {".5", 2, DecimalReading::Exact, 50},
        {"1.50000", 2, DecimalReading::Exact, 150}, // zeros add no precision
        {"12.345", 2, DecimalReading::TooManyDecimals, 0},
        {"0.5", 0, DecimalReading::TooManyDecimals, 0},
        {"1.2345678", 6, DecimalReading::TooManyDecimals, 0},
        {"1,000", 2, DecimalReading::NotANumber, 0},
        {"", 2, DecimalReading::NotANumber, 0},
        {"-", 2, DecimalReading::NotANumber, 0},
        {"1e3", 2, DecimalReading::NotANumber, 0},
        {"99999999999999999", 2, DecimalReading::TooLarge, 0},
        {"0000000000000000000001", 2, DecimalReading::Exact, 100},
    };
    for (const auto& c : cases) {
        std::int64_t value = 0;
        EXPECT_EQ(ReadExactDecimal(c.Text, c.Places, value), c.Reading) << c.Text;
        // The Value of a refused row is a filler: what the reader leaves in value after a refusal
        // is not tested.
        if (c.Reading == DecimalReading::Exact) {
            EXPECT_EQ(value, c.Value) << c.Text;
        }
    }
}

// Digits is the number of decimals in the currency's minor unit: 2 for pence, 0 where the yen
// itself is the smallest unit, 3 for dinars. Amounts elsewhere are scaled by it, so a wrong entry
// would be out by a factor of ten or more.
TEST(DealRules, KnowsEachCurrencysMinorUnit) {
    EXPECT_EQ(FindCurrency("GBP")->Digits, 2);
    EXPECT_EQ(FindCurrency("EUR")->Digits, 2);
    EXPECT_EQ(FindCurrency("JPY")->Digits, 0);
    EXPECT_EQ(FindCurrency("KRW")->Digits, 0);
    EXPECT_EQ(FindCurrency("BHD")->Digits, 3);
    EXPECT_EQ(FindCurrency("KWD")->Digits, 3);
    // Codes match exactly, so lower case is as unknown as a code that doesn't exist.
    EXPECT_FALSE(FindCurrency("gbp"));
    EXPECT_FALSE(FindCurrency("XYZ"));
    EXPECT_FALSE(FindCurrency(""));
}

TEST(DealRules, ShowsAmountsRoundedHalfAwayFromZero) {
    // ShownAmount goes from ten-thousandths to minor units: with two digits it divides by 100, so
    // 12345 is 123.45 and shows as 123, while 12350 is the tie 123.5 and goes to 124. With no
    // digits it divides by 10000, so 5000 is a half and goes to 1, but -4999 falls short and gives
    // 0.
    EXPECT_EQ(ShownAmount(12345, 2), 123); // 1.2345
    EXPECT_EQ(ShownAmount(12350, 2), 124); // 1.2350
    EXPECT_EQ(ShownAmount(-12350, 2), -124);
    EXPECT_EQ(ShownAmount(12345, 3), 1235);
    EXPECT_EQ(ShownAmount(5000, 0), 1);
    EXPECT_EQ(ShownAmount(-4999, 0), 0);
    // MinorAmountText, in contrast, rounds nothing: it takes minor units and just places the
    // point, adding zeros where the number is too short.
    EXPECT_EQ(MinorAmountText(118800, 2), "1188.00");
    EXPECT_EQ(MinorAmountText(-5, 2), "-0.05");
    EXPECT_EQ(MinorAmountText(1235, 3), "1.235");
    EXPECT_EQ(MinorAmountText(-162123, 0), "-162123");
    // The lowest value has no positive counterpart in 64 bits, so writing the sign and then
    // negating the amount would overflow here.
    EXPECT_EQ(MinorAmountText(INT64_MIN, 2), "-92233720368547758.08");
}

// Every length of number, each place of the point, both signs and the ends of the range, against
// the plain way of writing one.
TEST(DealRules, WritesEveryAmountAsAPlainDecimal) {
    // A slower second way of writing an amount, working on text alone. The sign comes off as a
    // character, which avoids negating INT64_MIN.
    const auto plain = [](MinorAmount amount, int digits) {
        const bool negative = amount < 0;
        std::string text = std::to_string(amount);
        if (negative)
            text.erase(0, 1);
        if (digits > 0) {
            // Pads until at least one digit stands before the point: 5 with two digits gets 2 + 1
            // - 1 = 2 zeros, becomes 005 and then 0.05.
            if (text.size() <= static_cast<std::size_t>(digits))
                text.insert(0, static_cast<std::size_t>(digits) + 1 - text.size(), '0');
            text.insert(text.size() - static_cast<std::size_t>(digits), 1, '.');
        }
        return negative ? '-' + text : text;
    };
    std::vector<MinorAmount> amounts = {0, INT64_MAX, INT64_MIN, INT64_MIN + 1};
    // Stopping at a tenth of the maximum keeps the multiplication by ten from overflowing. The
    // last power used is 1e17; numbers of 19 digits come from the ends of the range listed above.
    for (MinorAmount ten = 1; ten <= INT64_MAX / 10; ten *= 10) {
        // ten - 1 and ten lie either side of a change in length, as 99 and 100 do; 5 * ten + 7
        // adds a number with other digits at both ends.
        for (const MinorAmount a : {ten - 1, ten, ten + 1, 5 * ten + 7})
            amounts.insert(amounts.end(), {a, -a});
    }
    for (const MinorAmount amount : amounts) {
        for (int digits = 0; digits <= 4; ++digits) {
            // Adds the amount and the digits to any failure below, which would otherwise not say
            // which turn of the loops it came from.
            SCOPED_TRACE(std::to_string(amount) + " with " + std::to_string(digits));
            EXPECT_EQ(MinorAmountText(amount, digits), plain(amount, digits));
            char out[kMaxMinorAmountChars];
            const std::size_t length = WriteMinorAmount(out, amount, digits);
            // The text is built from the returned length, so nothing here relies on a terminating
            // zero. The longest text in this test is 21 characters: INT64_MIN's sign and 19
            // digits, and a point.
            ASSERT_LE(length, kMaxMinorAmountChars);
            EXPECT_EQ(std::string(out, length), plain(amount, digits));
        }
    }
}

// Each amount shown on its own can miss the total by one minor unit at a tie; a document's
// lines are derived so that they add up.
TEST(DealRules, DocumentLinesAddUp) {
    // Gross 100.005 and VAT 20.005 each show rounded up, the total 120.01 does not add up
    // to 100.01 + 20.01.
    CalculationResults r = Results(1000050, 1200100, 150008, 176260);
    r.GrossFeeVat = 200050;
    // Gross and total are rounded and the VAT is their difference: 12001 - 10001 = 2000.
    // Commission goes the same way, 1763 - 1500 = 263, and the nett fee is 10001 - 1763 = 8238.
    const DocumentAmounts d = DocumentFigures(r, 2);
    EXPECT_EQ(d.GrossFee, 10001);
    // Shows the penny that rounding the VAT on its own would add, which is why the document's
    // figure differs from it.
    EXPECT_EQ(ShownAmount(r.GrossFeeVat, 2), 2001);
    EXPECT_EQ(d.FeeVat, 2000);
    EXPECT_EQ(d.GrossFee + d.FeeVat, d.TotalFee);
    EXPECT_EQ(d.Commission + d.CommissionVat, d.TotalCommission);
    EXPECT_EQ(d.NettFee + d.TotalCommission, d.GrossFee);
}

// Real calculations whose report, each line rounded on its own, misses by a penny: a nett
// calculation keeps four decimals, so the nett fee as shown is not the gross fee less the total
// commission as shown. The document's lines are the ones that add up.
TEST(DocumentAmounts, ARealNettCalculationWhoseReportMissesByAPennyAddsUpOnTheDocument) {
    // The first three fields are an amount and two percentages as typed; the last two are minor
    // units. A VAT of 0 stands for an artiste who isn't registered.
    struct Case {
        long double fee, commission, artisteVat;
        MinorAmount shownNett, documentNett;
    };
    // In the first row commission is 74.655 and the nett fee 522.585. Both are ties, and both show
    // rounded up, as 74.66 and 522.59, which together pass the gross of 597.24 by a penny. The
    // document takes 597.24 - 74.66 = 522.58. The second row does the same with 585.565 and
    // 4098.955, and adds VAT.
    for (const Case& c :
         {Case{597.24L, 12.5L, 0, 52259, 52258}, Case{4684.52L, 12.5L, 20, 409896, 409895}}) {
        CalculationInputs inputs;
        inputs.Fee = c.fee;
        inputs.CalculationType = ctNett;
        inputs.CommissionRate = c.commission;
        inputs.ArtisteVatRegistered = c.artisteVat != 0;
        inputs.ArtisteVatRate = c.artisteVat;
        const CalculationResults results = CalculateFees(inputs);
        // Pins the miss itself: if the calculation stopped landing on the tie, the sums below
        // would hold without proving anything.
        EXPECT_EQ(ShownAmount(results.NettFee, 2), c.shownNett);
        const DocumentAmounts d = DocumentFigures(results, 2);
        EXPECT_EQ(d.NettFee, c.documentNett);
        EXPECT_EQ(d.NettFee + d.TotalCommission, d.GrossFee);
        EXPECT_EQ(d.GrossFee + d.FeeVat, d.TotalFee);
        EXPECT_EQ(d.Commission + d.CommissionVat, d.TotalCommission);
    }
}

// When both sides are registered the VAT rates drop to zero, in step with the calculation, which
// charges no VAT in that case. With only the artiste registered, the agent's rate of 17.5 % is
// passed in but must come out as 0.
TEST(DealRules, TakesTheRatesInForceAsTheCalculationDoes) {
    const DealRates both = EffectiveDealRates(150000, true, 200000, true, 175000);
    EXPECT_EQ(both.ArtisteVat, 0);
    EXPECT_EQ(both.AgentVat, 0);
    const DealRates artiste = EffectiveDealRates(150000, true, 200000, false, 175000);
    EXPECT_EQ(artiste.Commission, 150000);
    EXPECT_EQ(artiste.ArtisteVat, 200000);
    EXPECT_EQ(artiste.AgentVat, 0);
}

} // namespace
