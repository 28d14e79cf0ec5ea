/*
 * Checks a decimal amount kept as a 64-bit count of ten-thousandths, so that 12.5 is 125000 units.
 * Text goes in through parse and comes out as units or printed text, while amounts at the ends of
 * the range are built with fromUnits. Parsing and rounding send ties away from zero unless told
 * otherwise; products send them to even. Results that do not fit must throw, never wrap.
 */
#include "common/platform/Currency.h"

#include <gtest/gtest.h>

#include <limits>

using platform::Currency;
using platform::Rounding;

// Printing drops outer spaces, a plus sign and trailing zeros. Rounding must happen once, on the
// whole text: 1.000049999 is 10000.49999 units and gives 10000, but cutting it to five decimals
// first would make 1.00005 and then 10001.
TEST(Currency, ParseAndPrintRoundTrip) {
    struct Case {
        const char* in;
        const char* plain;
        std::int64_t units;
    };
    const Case cases[] = {
        {"0", "0", 0},
        {"12.5", "12.5", 125000},
        {"-12.50", "-12.5", -125000},
        {"+3", "3", 30000},
        {".25", "0.25", 2500},
        {" 922337203685477.5807 ", "922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
        {"-922337203685477.5807", "-922337203685477.5807", -std::numeric_limits<std::int64_t>::max()},
        {"1.00005", "1.0001", 10001},  // fifth decimal rounds half away from zero
        {"-1.00005", "-1.0001", -10001},
        {"1.000049999", "1", 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        auto v = Currency::parse(QString::fromLatin1(c.in));
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->units(), c.units);
        EXPECT_EQ(v->toPlainText(), QString::fromLatin1(c.plain));
    }
}

// Bad text gives an empty optional. 922337203685477.5808 is one unit past the largest count.
TEST(Currency, ParseRejects) {
    for (const char* bad : {"", "-", ".", "1,5", "1.2.3", "12a", "922337203685477.5808", "1e5", "١٢"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Currency::parse(QString::fromUtf8(bad)).has_value());
    }
}

// Only exact ties differ: 2.00005 is 20000.5 units and goes to 20000, 2.00015 is 20001.5 and goes
// to 20002, but 1.2349 gives 1.235 either way.
TEST(Currency, HalfToEvenOnlyWhenAsked) {
    EXPECT_EQ(Currency::parse("2.00005", Rounding::HalfToEven)->units(), 20000);
    EXPECT_EQ(Currency::parse("2.00015", Rounding::HalfToEven)->units(), 20002);
    struct Case {
        const char* in;
        int decimals;
        const char* away;
        const char* even;
    };
    const Case cases[] = {
        {"2.5", 0, "3", "2"},
        {"3.5", 0, "4", "4"},
        {"-2.5", 0, "-3", "-2"},
        {"0.125", 2, "0.13", "0.12"},
        {"-0.125", 2, "-0.13", "-0.12"},
        {"1.2349", 3, "1.235", "1.235"},
        {"-0.0001", 0, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const Currency v = *Currency::parse(c.in);
        EXPECT_EQ(v.rounded(c.decimals).toPlainText(), c.away);
        EXPECT_EQ(v.rounded(c.decimals, Rounding::HalfToEven).toPlainText(), c.even);
    }
    EXPECT_EQ(Currency::parse("2.5")->toInt32(Rounding::HalfToEven), 2);
    EXPECT_EQ(Currency::parse("-2.5")->toInt32(Rounding::HalfAwayFromZero), -3);
}

// A value rounded to zero loses its minus sign. The smallest count has no positive counterpart in
// 64 bits, so printing it cannot rely on negating it.
TEST(Currency, FixedText) {
    EXPECT_EQ(Currency::parse("1234.5")->toFixedText(2), "1234.50");
    EXPECT_EQ(Currency::parse("-0.005")->toFixedText(2, QLatin1Char(',')), "-0,01");
    EXPECT_EQ(Currency::parse("-0.004")->toFixedText(2), "0.00");
    EXPECT_EQ(Currency::fromUnits(std::numeric_limits<std::int64_t>::min()).toFixedText(4), "-922337203685477.5808");
}

TEST(Currency, OverflowIsDetected) {
    const Currency max = Currency::fromUnits(std::numeric_limits<std::int64_t>::max());
    const Currency one = Currency::fromInteger(1);
    EXPECT_THROW(max + Currency::fromUnits(1), platform::OverflowError);
    EXPECT_THROW(-max - one - one, platform::OverflowError);
    EXPECT_THROW(max * 2, platform::OverflowError);
    EXPECT_THROW(max * one * Currency::fromInteger(2), platform::OverflowError);
    EXPECT_THROW(Currency::fromInteger(std::numeric_limits<std::int64_t>::max() / 10000 + 1), platform::OverflowError);
    EXPECT_THROW(Currency::fromInteger(3000000000LL).toInt32(Rounding::HalfToEven), platform::OverflowError);
    // Rounding up would need 922337203685478, which is out of range.
    EXPECT_THROW(max.rounded(0), platform::OverflowError);
    EXPECT_NO_THROW(max - one);
}

TEST(Currency, MultiplyAndDivide) {
    EXPECT_EQ((*Currency::parse("1.5") * *Currency::parse("2.25")).toPlainText(), "3.375");
    // 1 unit times 5000, over 10000, is 0.5 units and goes to 0; the next line's 1.5 goes to 2.
    EXPECT_EQ((*Currency::parse("0.0001") * *Currency::parse("0.5")).units(), 0);  // tie to even
    EXPECT_EQ((*Currency::parse("0.0003") * *Currency::parse("0.5")).units(), 2);
    EXPECT_EQ(Currency::fromInteger(10).dividedBy(Currency::fromInteger(3)).toPlainText(), "3.3333");
    EXPECT_EQ(Currency::fromInteger(-2).dividedBy(Currency::fromInteger(3), Rounding::HalfAwayFromZero).toPlainText(),
              "-0.6667");
    EXPECT_THROW(Currency::fromInteger(1).dividedBy(Currency()), std::domain_error);
}
