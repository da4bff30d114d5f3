/*
 * Turns the fee amounts of a calculation into the money flows of a whole deal, counted in whole
 * minor units of its currency: expenses, withholdings, invoice, deposit and balance, agency and
 * artiste shares, and their worth in a base currency. WorkOutDeal resets the figures and runs
 * Work, whose stages each build on the ones before. A broken rule comes back as a translated
 * message and an amount out of range as a DealOverflow that WorkOutDeal turns into one; an empty
 * string means success. Rates are applied in 128 bits and rounded by RoundedQuotient, so one
 * rounding rule holds throughout. Around this stand the exact reading of decimals and the writing
 * of amounts as text.
 */
#include "Deal.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "Catalog.h"
#include "Translatable.h"

namespace {

// ISO 4217 codes with their minor units, in code order for the search; every code three letters.
constexpr CurrencyUnit kCurrencies[] = {
    {"AED", 2}, {"ARS", 2}, {"AUD", 2}, {"BGN", 2}, {"BHD", 3}, {"BIF", 0}, {"BRL", 2}, {"CAD", 2},
    {"CHF", 2}, {"CLF", 4}, {"CLP", 0}, {"CNY", 2}, {"COP", 2}, {"CZK", 2}, {"DJF", 0}, {"DKK", 2},
    {"EGP", 2}, {"EUR", 2}, {"GBP", 2}, {"GNF", 0}, {"HKD", 2}, {"HUF", 2}, {"IDR", 2}, {"ILS", 2},
    {"INR", 2}, {"IQD", 3}, {"ISK", 0}, {"JOD", 3}, {"JPY", 0}, {"KES", 2}, {"KMF", 0}, {"KRW", 0},
    {"KWD", 3}, {"LYD", 3}, {"MAD", 2}, {"MXN", 2}, {"MYR", 2}, {"NGN", 2}, {"NOK", 2}, {"NZD", 2},
    {"OMR", 3}, {"PHP", 2}, {"PLN", 2}, {"PYG", 0}, {"QAR", 2}, {"RON", 2}, {"RSD", 2}, {"RWF", 0},
    {"SAR", 2}, {"SEK", 2}, {"SGD", 2}, {"THB", 2}, {"TND", 3}, {"TRY", 2}, {"TWD", 2}, {"UAH", 2},
    {"UGX", 0}, {"USD", 2}, {"UYI", 0}, {"UYU", 2}, {"UYW", 4}, {"VND", 0}, {"VUV", 0}, {"XAF", 0},
    {"XOF", 0}, {"XPF", 0}, {"ZAR", 2},
};

// 128-bit integers, of g++ and clang on x86-64 and aarch64 alike.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UnsignedWide;

// Indexed by exponent: entry 6 is 1000000. ShownAmount looks up 4 - digits, so a currency with
// more than 4 minor digits would index before the start.
constexpr std::int64_t kPowersOfTen[] = {1,         10,         100,         1000,
                                         10000,     100000,     1000000,     10000000,
                                         100000000, 1000000000, 10000000000, 100000000000};

// Raised inside WorkOutDeal where an amount leaves the range of a MinorAmount.
struct DealOverflow {};

// The macro only marks the text for the translation tools, which can't see through a variable;
// WorkOutDeal looks up the translation when it needs the message.
const char* const kTooLarge =
    QT_TRANSLATE_NOOP("Deal", "An amount of the deal is too large to work out.");

MinorAmount Narrow(Wide value) {
    if (value > INT64_MAX || value < INT64_MIN)
        throw DealOverflow{};
    return static_cast<MinorAmount>(value);
}

MinorAmount Sum(MinorAmount a, MinorAmount b) {
    MinorAmount sum;
    if (__builtin_add_overflow(a, b, &sum))
        throw DealOverflow{};
    return sum;
}

MinorAmount Difference(MinorAmount a, MinorAmount b) {
    MinorAmount difference;
    if (__builtin_sub_overflow(a, b, &difference))
        throw DealOverflow{};
    return difference;
}

// Multiplying two 64-bit values can't overflow a Wide, but a further factor can, and signed
// overflow is undefined; such products go through here.
Wide Product(Wide a, Wide b) {
    Wide product;
    if (__builtin_mul_overflow(a, b, &product))
        throw DealOverflow{};
    return product;
}

// numerator / denominator rounded half away from zero, so that a negated numerator gives
// exactly the negated result. Most operands fit 64 bits, where division is cheap.
MinorAmount RoundedQuotient(Wide numerator, Wide denominator) {
    // A credit note's negative invoice total arrives as the denominator when its withholding is
    // shared out. Flipping both signs keeps the quotient and leaves the sign in the numerator
    // alone.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const bool negative = numerator < 0;
    const auto magnitude = static_cast<UnsignedWide>(negative ? -numerator : numerator);
    const auto divisor = static_cast<UnsignedWide>(denominator);
    UnsignedWide quotient, remainder;
    if ((magnitude >> 64) == 0 && (divisor >> 64) == 0) {
        const auto m = static_cast<std::uint64_t>(magnitude);
        const auto d = static_cast<std::uint64_t>(divisor);
        quotient = m / d;
        remainder = m % d;
    } else {
        quotient = magnitude / divisor;
        remainder = magnitude % divisor;
    }
    // Tests for half or more without doubling the remainder, which could overflow. 5 / 2 leaves
    // quotient 2 and remainder 1, and 1 >= 2 - 1 gives 3; -5 / 2 takes the same path and ends as
    // -3.
    if (remainder >= divisor - remainder)
        ++quotient;
    const Wide signedQuotient = static_cast<Wide>(quotient);
    return Narrow(negative ? -signedQuotient : signedQuotient);
}

// amount × rate / 100 %, rounded.
MinorAmount PercentOf(MinorAmount amount, ExactRate rate) {
    return RoundedQuotient(Wide(amount) * rate, kHundredPercent);
}

// INT64_MIN has no positive counterpart in 64 bits, so it counts as an overflow instead of being
// negated.
MinorAmount Magnitude(MinorAmount amount) {
    if (amount == INT64_MIN)
        throw DealOverflow{};
    return amount < 0 ? -amount : amount;
}

std::string UnknownCurrency(std::string_view code) {
    return UnknownCurrencyMessage(code);
}

// The amount in the base currency: round(amount × rate), to the base's minor unit.
MinorAmount InBase(MinorAmount amount, int digits, ExactExchangeRate rate, int baseDigits) {
    Wide numerator = Wide(amount) * rate;
    Wide denominator = kPowersOfTen[6];
    if (baseDigits >= digits)
        numerator = Product(numerator, kPowersOfTen[baseDigits - digits]);
    else
        denominator *= kPowersOfTen[digits - baseDigits];
    return RoundedQuotient(numerator, denominator);
}

// Returns the message for the first rule broken, or an empty string. The totals are added onto f,
// so f must come in zeroed, and after a message it may be partly filled.
std::string Work(const Deal& deal, const DealRates& rates, const CalculationResults& results,
                 DealFigures& f) {
    const auto currency = FindCurrency(deal.Currency);
    if (!currency)
        return UnknownCurrency(deal.Currency);
    const int digits = currency->Digits;
    f.Digits = digits;
    const MinorAmount gross = ShownAmount(results.GrossFee, digits);
    const MinorAmount totalFee = ShownAmount(results.TotalFee, digits);
    const MinorAmount totalCommission = ShownAmount(results.TotalCommission, digits);

    MinorAmount expensesInBase = 0;
    for (const DealExpense& line : deal.Expenses) {
        f.Expenses = Sum(f.Expenses, line.Amount);
        // VAT and commission are rounded line by line, so the totals equal the sum of the rounded
        // lines. The VAT on the commission is instead taken once, on the commission's total.
        f.ExpensesVat = Sum(f.ExpensesVat, PercentOf(line.Amount, rates.ArtisteVat));
        if (line.Commissionable)
            f.ExpensesCommission =
                Sum(f.ExpensesCommission, PercentOf(line.Amount, rates.Commission));
        if (line.WithholdingApplies)
            expensesInBase = Sum(expensesInBase, line.Amount);
    }
    f.ExpensesCommissionVat = PercentOf(f.ExpensesCommission, rates.AgentVat);

    // Which withholdings apply decides the net-of-tax divisor, so first the bases and the sum
    // of the rates that are not nil.
    const MinorAmount feeAndExpenses = Sum(gross, expensesInBase);
    // Both lambdas are used in the two loops below, so the rates added up and the amounts worked
    // out can't disagree on which withholdings apply.
    const auto baseOf = [&](const DealWithholding& w) {
        return w.Base == WithholdingBase::Fee ? gross : feeAndExpenses;
    };
    const auto isNil = [&](const DealWithholding& w) {
        // A base equal to the threshold is still nil. Comparing magnitudes makes a credit note
        // cross the threshold at the same size as its invoice.
        return w.Threshold && Magnitude(baseOf(w)) <= *w.Threshold;
    };
    ExactRate taxed = 0;
    for (const DealWithholding& w : deal.Withholdings) {
        if (w.Rate <= 0 || w.Rate >= kHundredPercent)
            return language::translate(
                "Deal", "A withholding rate must be more than 0 % and less than 100 %.");
        if (w.Threshold && *w.Threshold < 0)
            return language::translate("Deal", "A withholding's threshold can't be negative.");
        if (!isNil(w))
            taxed += w.Rate;
    }
    // At 100 % or more the divisor below would be zero or negative: 60 % and 40 % together leave
    // nothing to divide by.
    if (deal.NetOfTax && taxed >= kHundredPercent)
        return language::translate(
            "Deal", "Net of tax, the withholding rates must add up to less than 100 %.");
    // Net of tax, the base is what must remain after tax, so the tax is grossed up. On 1000.00 at
    // 20 % the withholding is 100000 × 20 / 80 = 25000, or 250.00, which is 20 % of 1250.00.
    // Otherwise the divisor is 100 % and the same line gives 200.00.
    const ExactRate divisor = deal.NetOfTax ? kHundredPercent - taxed : kHundredPercent;
    f.Withholdings.clear();
    for (const DealWithholding& w : deal.Withholdings) {
        const MinorAmount amount =
            isNil(w) ? 0 : RoundedQuotient(Wide(baseOf(w)) * w.Rate, divisor);
        f.Withholdings.push_back(amount);
        f.Withholding = Sum(f.Withholding, amount);
    }

    // The total fee already contains the VAT on the fee; only the expenses bring theirs
    // separately.
    f.InvoiceTotal = Sum(Sum(totalFee, f.Expenses), f.ExpensesVat);
    // With an invoice of 1000.00 and 200.00 withheld, the client pays 800.00 and its cost stays
    // 1000.00. Net of tax with 250.00 withheld, it pays the full 1000.00 and its cost is 1250.00.
    // The artiste receives what the client pays less the agency's total, so tax withheld comes out
    // of the artiste's share, not the agency's.
    f.ClientPays = deal.NetOfTax ? f.InvoiceTotal : Difference(f.InvoiceTotal, f.Withholding);
    f.ClientCost = deal.NetOfTax ? Sum(f.InvoiceTotal, f.Withholding) : f.InvoiceTotal;
    f.AgencyTotal = Sum(Sum(totalCommission, f.ExpensesCommission), f.ExpensesCommissionVat);
    f.ArtisteDue = Difference(f.ClientPays, f.AgencyTotal);

    if (deal.Deposit) {
        const DealDeposit& d = *deal.Deposit;
        MinorAmount amount;
        if (d.IsPercent) {
            if (d.Percent <= 0 || d.Percent > kHundredPercent)
                return language::translate(
                    "Deal",
                    "A deposit must be more than 0 % and at most 100 % of the invoice total.");
            amount = PercentOf(f.InvoiceTotal, d.Percent);
        } else {
            if (d.Amount <= 0)
                return language::translate("Deal", "A deposit must be more than nothing.");
            // A fixed deposit is entered as a positive amount and takes the sign of the invoice,
            // as a percentage does by itself.
            amount = f.InvoiceTotal < 0 ? -d.Amount : d.Amount;
        }
        if (Magnitude(amount) > Magnitude(f.InvoiceTotal))
            return language::translate("Deal", "The deposit is larger than the invoice total.");
        // A small percentage can round away: 10 % of 0.01 is nothing. Together with the size check
        // above, this also ensures that the invoice total isn't zero when it serves as the divisor
        // below.
        if (amount == 0)
            return language::translate("Deal",
                                       "The deposit comes to nothing of the invoice total.");
        DealInstalment deposit{amount, 0, 0};
        DealInstalment balance{Difference(f.InvoiceTotal, amount), 0, 0};
        // Net of tax the client pays the tax on top; the instalments carry none of it.
        if (!deal.NetOfTax) {
            // The deposit bears its rounded share of the tax and the balance takes what is left,
            // so the two always add up to the whole. With 100 withheld on 300 and a deposit of
            // 100, the shares are 33 and 67; rounding depends on the deposit alone.
            deposit.Withholding = RoundedQuotient(Wide(f.Withholding) * amount, f.InvoiceTotal);
            balance.Withholding = Difference(f.Withholding, deposit.Withholding);
        }
        deposit.Payable = Difference(deposit.Amount, deposit.Withholding);
        balance.Payable = Difference(balance.Amount, balance.Withholding);
        f.Deposit = deposit;
        f.Balance = balance;
    }

    if (deal.Exchange) {
        const DealExchange& x = *deal.Exchange;
        const auto base = FindCurrency(x.BaseCurrency);
        if (!base)
            return UnknownCurrency(x.BaseCurrency);
        if (x.Rate <= 0)
            return language::translate("Deal", "An exchange rate must be more than 0.");
        DealBaseFigures b;
        b.Digits = base->Digits;
        // Each figure is converted and rounded on its own, so in the base currency the amounts may
        // miss adding up by a minor unit.
        b.InvoiceTotal = InBase(f.InvoiceTotal, digits, x.Rate, b.Digits);
        b.Withholding = InBase(f.Withholding, digits, x.Rate, b.Digits);
        b.ClientPays = InBase(f.ClientPays, digits, x.Rate, b.Digits);
        b.AgencyTotal = InBase(f.AgencyTotal, digits, x.Rate, b.Digits);
        b.ArtisteDue = InBase(f.ArtisteDue, digits, x.Rate, b.Digits);
        f.Base = b;
    }
    return {};
}

} // namespace

// The binary search relies on the table's code order. It stops at the first code not below the
// key, so the equality test is what turns away an absent or partial code: \"GB\" stops at GBP and
// yields nothing. Case matters, as the comparison is by character.
std::optional<CurrencyUnit> FindCurrency(std::string_view code) {
    const auto found = std::lower_bound(std::begin(kCurrencies), std::end(kCurrencies), code,
                                        [](const CurrencyUnit& unit, std::string_view key) {
                                            return std::string_view(unit.Code, 3) < key;
                                        });
    if (found == std::end(kCurrencies) || std::string_view(found->Code, 3) != code)
        return std::nullopt;
    return *found;
}

// Accepts a leading minus but no plus, spaces or grouping. Either side of the point may be empty,
// not both: \".5\" and \"5.\" are read, \".\" is not. A second point lands in the fraction and
// fails the digit test. The value is written only when the result is Exact.
DecimalReading ReadExactDecimal(std::string_view text, int places, std::int64_t& value) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digitsOnly = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if ((whole.empty() && fraction.empty()) || !digitsOnly(whole) || !digitsOnly(fraction))
        return DecimalReading::NotANumber;
    return ReadExactDigits(negative, whole, fraction, places, value);
}

// Expects both parts to hold digits only and places not to be negative; nothing here checks
// either. The result is the number times 10^places: \"1.5\" with 2 places gives 150.
DecimalReading ReadExactDigits(bool negative, std::string_view whole, std::string_view fraction,
                               int places, std::int64_t& value) {
    // Zeros beyond the wanted places don't change the value, so \"1.500\" passes for 2 places
    // while \"1.505\" is refused rather than rounded.
    while (fraction.size() > static_cast<std::size_t>(places) && fraction.back() == '0')
        fraction.remove_suffix(1);
    if (fraction.size() > static_cast<std::size_t>(places))
        return DecimalReading::TooManyDecimals;
    // Leading zeros go first, so that they don't count towards the limit of digits.
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    // 18 digits in all always fit 63 bits.
    if (whole.size() + static_cast<std::size_t>(places) > 18)
        return DecimalReading::TooLarge;
    std::int64_t result = 0;
    for (const char c : whole)
        result = result * 10 + (c - '0');
    // Missing decimals are filled with zeros, so the scale is the same however many were given.
    for (int i = 0; i < places; ++i)
        result =
            result * 10 + (static_cast<std::size_t>(i) < fraction.size() ? fraction[i] - '0' : 0);
    value = negative ? -result : result;
    return DecimalReading::Exact;
}

DealRates EffectiveDealRates(ExactRate commission, bool artisteRegistered, ExactRate artisteVat,
                             bool agentRegistered, ExactRate agentVat) {
    DealRates rates;
    rates.Commission = commission;
    // Follows the same rule as the fee calculation: with both parties registered neither VAT rate
    // is taken over, and the two fields keep the values DealRates starts with.
    if (!(artisteRegistered && agentRegistered)) {
        rates.ArtisteVat = artisteRegistered ? artisteVat : 0;
        rates.AgentVat = agentRegistered ? agentVat : 0;
    }
    return rates;
}

// Goes from ten-thousandths to the currency's minor unit, so digits must lie between 0 and 4.
// 1213.965 is 12139650; with 2 digits it is divided by 100 and the half rounds up to 121397, or
// 1213.97.
MinorAmount ShownAmount(MoneyAmount amount, int digits) {
    return RoundedQuotient(amount, kPowersOfTen[4 - digits]);
}

// A currency or the net-of-tax setting alone doesn't count as a term.
bool HasDealTerms(const Deal& deal) {
    return !deal.Expenses.empty() || !deal.Withholdings.empty() || deal.Deposit.has_value() ||
           deal.Exchange.has_value();
}

std::string WorkOutDeal(const Deal& deal, const DealRates& rates, const CalculationResults& results,
                        DealFigures& figures) {
    // The vector is taken out before the reset and put back after it, since assigning a fresh
    // DealFigures would drop its storage. Its old contents come back too, and Work clears them
    // only once the withholding rules have passed.
    std::vector<MinorAmount> withholdings = std::move(figures.Withholdings);
    figures = DealFigures();
    figures.Withholdings = std::move(withholdings); // its room kept for the next deal
    try {
        return Work(deal, rates, results, figures);
    } catch (const DealOverflow&) {
        return language::translate("Deal", kTooLarge);
    }
}

// The VAT and nett amounts are differences of rounded amounts, not rounded themselves, so that the
// printed columns add up. Without minor units, a gross of 10.40 and a total of 12.80 show as 10
// and 13, and the VAT as 3, though 2.40 alone would round to 2.
DocumentAmounts DocumentFigures(const CalculationResults& results, int digits) {
    DocumentAmounts d;
    d.GrossFee = ShownAmount(results.GrossFee, digits);
    d.TotalFee = ShownAmount(results.TotalFee, digits);
    d.Commission = ShownAmount(results.Commission, digits);
    d.TotalCommission = ShownAmount(results.TotalCommission, digits);
    d.FeeVat = d.TotalFee - d.GrossFee;
    d.CommissionVat = d.TotalCommission - d.Commission;
    d.NettFee = d.GrossFee - d.TotalCommission;
    return d;
}

// Writes no terminating zero and returns the length. The caller provides the room: with up to 4
// minor digits, at most 19 digits, a point and a sign.
std::size_t WriteMinorAmount(char* out, MinorAmount amount, int digits) {
    // Negating in unsigned arithmetic gives the right magnitude for INT64_MIN too, where -amount
    // would overflow.
    std::uint64_t magnitude =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    // Its length first, by comparisons rather than divisions, so that the digits go straight to
    // their places from the last back.
    static constexpr auto kTens = [] {
        std::array<std::uint64_t, 20> tens{};
        std::uint64_t ten = 1;
        for (std::uint64_t& t : tens) {
            t = ten;
            // The last pass multiplies past 64 bits, but unsigned wrap-around is defined and that
            // product is never stored.
            ten *= 10;
        }
        return tens;
    }();
    int figures = 1;
    while (figures < 20 && magnitude >= kTens[static_cast<std::size_t>(figures)])
        ++figures;
    // Leaves room for at least one digit before the point: 5 with 2 minor digits has one figure,
    // is widened to three and comes out as 0.05.
    figures = std::max(figures, digits + 1);
    const std::size_t length =
        static_cast<std::size_t>(figures) + (digits > 0 ? 1 : 0) + (amount < 0 ? 1 : 0);
    char* at = out + length;
    for (int i = 0; i < digits; ++i) {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    if (digits > 0)
        *--at = '.';
    // Two digits to a division.
    static constexpr auto kPairs = [] {
        std::array<char, 200> pairs{};
        for (std::size_t i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();
    // Each pass takes the lowest two digits and writes them backwards. After the minor digits of
    // 1234567 are gone, 12345 yields 45, then 23, and leaves 1 for the step below.
    while (magnitude >= 100) {
        const auto pair = static_cast<std::size_t>(magnitude % 100) * 2;
        magnitude /= 100;
        *--at = kPairs[pair + 1];
        *--at = kPairs[pair];
    }
    // What is left is below 100. A lone digit must not take the pair path, which would write a
    // leading zero beyond the length worked out; a plain 0 ends up here as well.
    if (magnitude >= 10) {
        const auto pair = static_cast<std::size_t>(magnitude) * 2;
        *--at = kPairs[pair + 1];
        *--at = kPairs[pair];
    } else {
        *--at = static_cast<char>('0' + magnitude);
    }
    if (amount < 0)
        *--at = '-';
    return length;
}

void AppendMinorAmount(std::string& text, MinorAmount amount, int digits) {
    char buffer[kMaxMinorAmountChars];
    // The buffer is filled while the arguments are evaluated, before append starts copying from
    // it.
    text.append(buffer, WriteMinorAmount(buffer, amount, digits));
}

std::string MinorAmountText(MinorAmount amount, int digits) {
    std::string text;
    AppendMinorAmount(text, amount, digits);
    return text;
}

std::string UnknownCurrencyMessage(std::string_view code) {
    // The quotes go in with the code, so the translated sentence needs only its %1.
    std::string quoted = "'";
    quoted += code;
    quoted += '\'';
    return FillIn(
        language::translate(
            "Deal", "The currency %1 is not an ISO 4217 code Varnaby knows (as GBP, EUR or JPY)."),
        {quoted});
}
