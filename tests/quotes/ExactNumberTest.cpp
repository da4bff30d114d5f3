// The numbers of the book and its exports read back as the very values written.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

#include "ExactNumber.h"
#include "QuoteSamples.h"

namespace {

bool SameBits(RateValue a, RateValue b) {
    // The 80 bits of the extended value; the rest of a long double is padding.
    return std::memcmp(&a, &b, 10) == 0;
}

TEST(RateText, EveryFiniteValueReadsBackBitForBit) {
    const RateValue values[] = {0,
                                -0.0L,
                                15,
                                17.5L,
                                0.1L,
                                1.0L / 3,
                                -1234.5678L,
                                std::nextafterl(17.5L, 0),
                                std::nextafterl(17.5L, 100),
                                1e20L,
                                LDBL_MAX,
                                -LDBL_MAX,
                                LDBL_MIN,
                                LDBL_EPSILON,
                                static_cast<RateValue>(INT64_MAX)};
    for (const RateValue value : values) {
        const std::optional<QString> text = RateText(value);
        ASSERT_TRUE(text) << static_cast<double>(value);
        const std::optional<RateValue> back = ReadRateText(*text);
        ASSERT_TRUE(back) << text->toStdString();
        EXPECT_TRUE(SameBits(*back, value)) << text->toStdString();

        const std::optional<QString> plain = PlainRateText(value);
        ASSERT_TRUE(plain);
        EXPECT_FALSE(plain->contains(u'e')) << plain->left(40).toStdString();
        const std::optional<RateValue> plainBack = ReadRateText(*plain);
        ASSERT_TRUE(plainBack);
        EXPECT_TRUE(SameBits(*plainBack, value)) << plain->left(40).toStdString();
    }
    EXPECT_EQ(RateText(17.5L), S(u"17.5"));
    EXPECT_EQ(RateText(0.1L), S(u"0.1"));
    EXPECT_EQ(RateText(-1000), S(u"-1000"));
    EXPECT_EQ(PlainRateText(1e20L), S(u"100000000000000000000"));
}

// The texts of recent rates are kept for the next row: each value still gets its own text, 0
// and -0 (equal, written apart) included, over more values than are kept.
TEST(RateText, ARateWrittenAgainHasItsOwnText) {
    const std::pair<RateValue, const char16_t*> cases[] = {
        {0, u"0"},
        {-0.0L, u"-0"},
        {15, u"15"},
        {17.5L, u"17.5"},
        {20, u"20"},
        {0.1L, u"0.1"},
        {-1000, u"-1000"},
        {5, u"5"},
        {12.5L, u"12.5"},
        {1e20L, u"1e+20"},
        {-1234.5678L, u"-1234.5678"},
    };
    for (int round = 0; round < 3; ++round)
        for (const auto& [value, text] : cases) {
            EXPECT_EQ(RateText(value), S(text)) << round;
            EXPECT_EQ(RateText(-value),
                      S(text).startsWith(u'-') ? S(text).mid(1) : S(u"-") + S(text))
                << round;
        }
    EXPECT_EQ(PlainRateText(1e20L), S(u"100000000000000000000"));
}

TEST(RateText, ValuesThatCantReadBackHaveNoText) {
    for (const RateValue value : {RateValue(INFINITY), -RateValue(INFINITY), RateValue(NAN)}) {
        EXPECT_FALSE(RateText(value));
        EXPECT_FALSE(PlainRateText(value));
    }
    // The smallest subnormals read back on some C++ libraries (GCC 14's) and not on others
    // (GCC 12's): a text only where it gives the very value back.
    for (const RateValue value : {LDBL_TRUE_MIN, -LDBL_TRUE_MIN, LDBL_MIN / 3}) {
        const std::optional<QString> text = RateText(value);
        EXPECT_EQ(text.has_value(), PlainRateText(value).has_value());
        if (text) {
            const std::optional<RateValue> back = ReadRateText(*text);
            ASSERT_TRUE(back) << text->toStdString();
            EXPECT_TRUE(SameBits(*back, value)) << text->toStdString();
        }
    }
}

TEST(ReadRateText, TakesOnlyWhatRateTextWrites) {
    for (const char16_t* text :
         {u"", u" 1", u"1 ", u"1,5", u"+1", u"inf", u"nan", u"0x1p3", u"1.5x", u"١٢", u"1e99999"})
        EXPECT_FALSE(ReadRateText(S(text))) << S(text).toStdString();
}

TEST(AmountText, IsAPlainDecimalWithTwoToFourPlaces) {
    const struct {
        MoneyAmount amount;
        const char* text;
    } cases[] = {
        {12139625, "1213.9625"},
        {12139600, "1213.96"},
        {12139620, "1213.962"},
        {10000000, "1000.00"},
        {0, "0.00"},
        {5, "0.0005"},
        {-5, "-0.0005"},
        {-12139625, "-1213.9625"},
        {-10000000, "-1000.00"},
        {123456789012345678, "12345678901234.5678"}, // no grouping
        {INT64_MAX, "922337203685477.5807"},
        {INT64_MIN, "-922337203685477.5808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountText(c.amount), QString::fromLatin1(c.text)) << c.text;
}

} // namespace
