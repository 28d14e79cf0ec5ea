// Reading numbers out of text as the original runtime did (Val, CLng),
// without any double.
#include "common/platform/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;

TEST(NumberText, LeadingNumberRoundedToWhole) {
    struct Case { const char* text; Rounding rounding; std::int64_t expected; };
    const Case cases[] = {
        {"12abc", Rounding::HalfToEven, 12},   {"abc", Rounding::HalfToEven, 0},
        {"2.5", Rounding::HalfToEven, 2},      {"3.5", Rounding::HalfToEven, 4},
        {"-2.5", Rounding::HalfToEven, -2},    {"2.5", Rounding::HalfAwayFromZero, 3},
        {"2.50001", Rounding::HalfToEven, 3},  {" - 1 2.7x", Rounding::HalfToEven, -13},
        {".5", Rounding::HalfToEven, 0},       {"1.5.7", Rounding::HalfToEven, 2},
        {"+7", Rounding::HalfToEven, 7},       {"+-7", Rounding::HalfToEven, 0},
        {"0,5", Rounding::HalfToEven, 0},      {"000000000000000000000042", Rounding::HalfToEven, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toWholeNumber(leadingNumber(QString::fromLatin1(c.text)), c.rounding), c.expected);
    }
}

TEST(NumberText, ParseNumberIsStrict) {
    for (const char* good : {"12", " -12 ", "+3.25", ".5", "7."}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(parseNumber(QString::fromLatin1(good)).has_value());
    }
    for (const char* bad : {"", " ", "1.234,5", "12a", "1 2", "-", "1e3", "1.2.3"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseNumber(QString::fromLatin1(bad)).has_value());
    }
}

TEST(NumberText, RangesAndCurrency) {
    const auto big = parseNumber(QStringLiteral("2147483648"));
    ASSERT_TRUE(big);
    EXPECT_FALSE(toWholeNumber(*big, Rounding::HalfToEven, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
    EXPECT_FALSE(toWholeNumber(*parseNumber(QStringLiteral("99999999999999999999")), Rounding::HalfToEven));
    EXPECT_EQ(toCurrency(leadingNumber(QStringLiteral("0.00005")), Rounding::HalfToEven)->units(), 0);
    EXPECT_EQ(toCurrency(leadingNumber(QStringLiteral("0.00015")), Rounding::HalfToEven)->units(), 2);
    EXPECT_EQ(toCurrency(leadingNumber(QStringLiteral("-12.34567")), Rounding::HalfToEven)->units(), -123457);
    EXPECT_FALSE(toCurrency(leadingNumber(QStringLiteral("922337203685478")), Rounding::HalfToEven));
}
