// Reading numbers out of text as the original runtime did (Val, CLng),
// without any double.
#include "common/platform/NumberText.h"

#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

using namespace platform;

TEST(NumberText, LeadingNumberRoundedToWhole) {
    struct Case {
        const char* text;
        Rounding rounding;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"12abc", Rounding::HalfToEven, 12},  {"abc", Rounding::HalfToEven, 0},
        {"2.5", Rounding::HalfToEven, 2},     {"3.5", Rounding::HalfToEven, 4},
        {"-2.5", Rounding::HalfToEven, -2},   {"2.5", Rounding::HalfAwayFromZero, 3},
        {"2.50001", Rounding::HalfToEven, 3}, {" - 1 2.7x", Rounding::HalfToEven, -13},
        {".5", Rounding::HalfToEven, 0},      {"1.5.7", Rounding::HalfToEven, 2},
        {"+7", Rounding::HalfToEven, 7},      {"+-7", Rounding::HalfToEven, 0},
        {"0,5", Rounding::HalfToEven, 0},     {"000000000000000000000042", Rounding::HalfToEven, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toWholeNumber(leadingNumber(QString::fromLatin1(c.text)), c.rounding), c.expected);
    }
}

namespace {

// The number as plain text: sign, integer digits without leading zeros,
// the fraction without trailing zeros.
QString plainText(const DecimalText& n) {
    QString whole = n.integerDigits;
    while (whole.size() > 1 && whole.front() == u'0') whole.remove(0, 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    QString fraction = n.fractionDigits;
    while (fraction.endsWith(u'0')) fraction.chop(1);
    const QString t = whole + (fraction.isEmpty() ? QString() : u'.' + fraction);
    return n.negative && t != u"0" ? u'-' + t : t;
}

}  // namespace

TEST(NumberText, LeadingNumberReadsAsTheRuntimesVal) {
    const std::pair<const char*, const char*> cases[] = {
        // Blanks, tabs and line ends are skipped wherever they stand.
        {"  12abc", "12"},
        {" 1 2 ", "12"},
        {"\t7\n", "7"},
        {" -  4 5 x", "-45"},
        // "." is the only decimal point; a second one ends the number.
        {"1.5", "1.5"},
        {"1,5", "1"},
        {"1.2.3", "1.2"},
        {".5", "0.5"},
        {"7.", "7"},
        // A letter ends the number, an exponent letter too.
        {"1E3", "1"},
        {"1e-2", "1"},
        {"1d2", "1"},
        {"2.5E1", "2.5"},
        {"-3.5e2", "-3.5"},
        {"1e", "1"},
        // A sign only in front; periods and codes end at their letter.
        {"+4", "4"},
        {"+-7", "0"},
        {"94-412", "94"},
        {"1T", "1"},
        {"01M", "1"},
        {"0012", "12"},
        // "&" is no digit: no hexadecimal or octal literal.
        {"&H1F", "0"},
        {"&O17", "0"},
        {"1&H1F", "1"},
        // No number reads as 0.
        {"", "0"},
        {"-", "0"},
        {"+", "0"},
        {"-.", "0"},
        {".", "0"},
        {"abc", "0"},
        {"E3", "0"},
        {"T", "0"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(plainText(leadingNumber(QString::fromUtf8(text))), QString::fromUtf8(expected));
    }
}

TEST(NumberText, TheExponentReaderMovesThePoint) {
    const std::pair<const char*, const char*> cases[] = {
        // E or D in either case, with an optional sign and digits.
        {"1E3", "1000"},
        {"1e-2", "0.01"},
        {"1d2", "100"},
        {"1D+2", "100"},
        {"2.5E1", "25"},
        {"-3.5e2", "-350"},
        {"12.345E-1", "1.2345"},
        {".5E1", "5"},
        {"7.E2", "700"},
        {"0.0012E2", "0.12"},
        {"123E-5", "0.00123"},
        // Blanks are passed over in the exponent too.
        {" 1 E 2 x", "100"},
        {"1E-\t2", "0.01"},
        // A letter without digits leaves the number as it stood.
        {"1E", "1"},
        {"1E+", "1"},
        {"1Ex", "1"},
        {"1F3", "1"},
        {"3T", "3"},
        {"01M", "1"},
        // The number ends where the mantissa did when no letter follows.
        {"1.5.7", "1.5"},
        {"1,5E3", "1"},
        // A second exponent ends the first.
        {"1E2E3", "100"},
        // No mantissa is no number, whatever follows.
        {"E3", "0"},
        {"-E3", "0"},
        {".E3", "0"},
        {"", "0"},
        // Zero keeps its value at any exponent.
        {"0E999999999999", "0"},
        {"-0E5", "0"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(plainText(leadingNumberWithExponent(QString::fromUtf8(text))), QString::fromUtf8(expected));
    }
    // An exponent beyond any range stays a number beyond every range, and a
    // negative one below every digit reads as zero.
    EXPECT_FALSE(toWholeNumber(leadingNumberWithExponent(QStringLiteral("1E999999999999")), Rounding::HalfToEven));
    EXPECT_FALSE(toCurrency(leadingNumberWithExponent(QStringLiteral("1E15")), Rounding::HalfToEven));
    EXPECT_EQ(toCurrency(leadingNumberWithExponent(QStringLiteral("9E-999999999999")), Rounding::HalfToEven)->units(),
              0);
    // The plain reader takes no exponent.
    EXPECT_EQ(plainText(leadingNumber(QStringLiteral("1E3"))), QStringLiteral("1"));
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
