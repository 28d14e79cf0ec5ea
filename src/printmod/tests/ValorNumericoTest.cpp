// Numbers read out of a return's texts: whole numbers, amounts, the bank
// data's sum and the telephone.
#include "printmod/ValorNumerico.h"

#include "common/platform/RuntimeFailure.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

using namespace printmod;

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }

}  // namespace

TEST(ValorNumerico, WholeNumbersAmountsAndBankData) {
    EXPECT_EQ(lngValorEntero(platform::leadingNumberWithExponent(q("4T"))), 4);
    EXPECT_EQ(lngValorEntero(platform::leadingNumberWithExponent(q("4.00"))), 4);
    // A fraction that is not zero gives no value rather than a rounded one, while 4.00 above still
    // counts as whole.
    EXPECT_EQ(lngValorEntero(platform::leadingNumberWithExponent(q("2.5"))), std::nullopt);
    // Twenty nines exceed 64 bits, so the result is empty; nothing is thrown or cut to the limit.
    EXPECT_EQ(lngValorEntero(platform::leadingNumberWithExponent(q("99999999999999999999"))), std::nullopt);
    // Currency counts ten-thousandths: 12.34567 is 123456.7 units, rounded to 123457.
    EXPECT_EQ(curValorTexto(q("12.34567")), platform::Currency::fromUnits(123457));
    // Unlike the whole-number reading, an amount out of range throws.
    EXPECT_THROW(curValorTexto(q("100000000000000000000")), platform::RuntimeFailure);
    // The exponent, E or D, moves the point; any other letter ends the number.
    const std::pair<const char*, std::optional<std::int64_t>> enteros[] = {
        {"1E3", 1000},          {"2d1", 20},     {"40E-1", 4}, {"1E", 1}, {"3T", 3}, {"1E-1", std::nullopt},
        {"1E19", std::nullopt}, {"0E999999", 0}, {"E3", 0},
    };
    // An E with no digits after it is ignored (1E is 1), a text with no leading digits reads 0,
    // and zero stays 0 whatever its exponent.
    for (const auto& [texto, esperado] : enteros)
        EXPECT_EQ(lngValorEntero(platform::leadingNumberWithExponent(q(texto))), esperado) << texto;
    EXPECT_EQ(curValorTexto(q("1.5E2")), platform::Currency::fromInteger(150));
    // 125D-5 is 0.00125, or 12.5 units; the tie goes to the even 12.
    EXPECT_EQ(curValorTexto(q("125D-5")), platform::Currency::fromUnits(12));
    EXPECT_THROW(curValorTexto(q("1E20")), platform::RuntimeFailure);
    // 49 + 1234 + 11 + 123456789.
    EXPECT_EQ(curSumaDatosBancarios(q("0049"), q("1234"), q("11"), q("0123456789")),
              platform::Currency::fromInteger(123458083));
    EXPECT_TRUE(curSumaDatosBancarios(q(""), q(""), q(""), q("")).isZero());
    // The sign survives the sum, and empty fields add 0.
    EXPECT_TRUE(curSumaDatosBancarios(q("-5"), q(""), q(""), q("")).isNegative());
}

TEST(ValorNumerico, EveryDigitOfATelephone) {
    // Digits are joined across separators until a letter ends the number, so the 12 after "ext."
    // is left out.
    const std::pair<const char*, std::int32_t> casos[] = {
        {"944123456", 944123456},
        {"94-412", 94412},
        {"944 12 34", 9441234},
        {"94.412.34", 9441234},
        {"(94) 412/34", 9441234},
        {"+34 944", 34944},
        {"", 0},
        {"ninguno", 0},
        {"944 ext. 12", 944},
        {"2147483647", 2147483647},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(lngNumeroTelefono(q(texto)), esperado) << texto;
    // One past the 32-bit maximum gives no value, which keeps it distinct from the 0 of a text
    // without digits.
    EXPECT_EQ(lngNumeroTelefono(q("2147483648")), std::nullopt);
}
