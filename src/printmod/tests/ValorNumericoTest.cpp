// Numbers read out of a return's texts: the leading number with its
// exponent, whole numbers, amounts, the bank data's sum and the telephone.
#include "printmod/ValorNumerico.h"

#include "common/platform/RuntimeFailure.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace printmod;

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }

// The number as plain text: sign, integer digits without leading zeros,
// the fraction without trailing zeros.
QString plano(const platform::DecimalText& n) {
    QString entero = n.integerDigits;
    while (entero.size() > 1 && entero.front() == u'0') entero.remove(0, 1);
    if (entero.isEmpty()) entero = q("0");
    QString fraccion = n.fractionDigits;
    while (fraccion.endsWith(u'0')) fraccion.chop(1);
    const QString t = entero + (fraccion.isEmpty() ? QString() : u'.' + fraccion);
    return n.negative && t != u"0" ? u'-' + t : t;
}

}  // namespace

TEST(ValorNumerico, TheLeadingNumberOfAText) {
    const std::pair<const char*, const char*> casos[] = {
        {"1T", "1"},      {"01M", "1"},     {" 1 2 ", "12"},  {"\t7\n", "7"},   {"2.5", "2.5"},
        {"-3", "-3"},     {"+4", "4"},      {".5", "0.5"},    {"1.2.3", "1.2"}, {"94-412", "94"},
        {"1E3", "1000"},  {"1e-2", "0.01"}, {"1D2", "100"},   {"2.5E1", "25"},  {"1E", "1"},
        {"1E+", "1"},     {"", "0"},        {"T", "0"},       {"+", "0"},       {"-.", "0"},
        {"1E-99999", "0"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(plano(numValorTexto(q(texto))), q(esperado)) << texto;
    EXPECT_THROW(numValorTexto(q("1E99999")), platform::RuntimeFailure);
}

TEST(ValorNumerico, WholeNumbersAmountsAndBankData) {
    EXPECT_EQ(lngValorEntero(numValorTexto(q("4T"))), 4);
    EXPECT_EQ(lngValorEntero(numValorTexto(q("4.00"))), 4);
    EXPECT_EQ(lngValorEntero(numValorTexto(q("2.5"))), std::nullopt);
    EXPECT_EQ(lngValorEntero(numValorTexto(q("99999999999999999999"))), std::nullopt);
    EXPECT_EQ(curValorTexto(q("12.34567")), platform::Currency::fromUnits(123457));
    EXPECT_THROW(curValorTexto(q("1E20")), platform::RuntimeFailure);
    // 49 + 1234 + 11 + 123456789.
    EXPECT_EQ(curSumaDatosBancarios(q("0049"), q("1234"), q("11"), q("0123456789")),
              platform::Currency::fromInteger(123458083));
    EXPECT_TRUE(curSumaDatosBancarios(q(""), q(""), q(""), q("")).isZero());
    EXPECT_TRUE(curSumaDatosBancarios(q("-5"), q(""), q(""), q("")).isNegative());
}

TEST(ValorNumerico, EveryDigitOfATelephone) {
    const std::pair<const char*, std::int32_t> casos[] = {
        {"944123456", 944123456}, {"94-412", 94412},  {"944 12 34", 9441234}, {"94.412.34", 9441234},
        {"(94) 412/34", 9441234}, {"+34 944", 34944}, {"", 0},                {"ninguno", 0},
        {"944 ext. 12", 944},     {"2147483647", 2147483647},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(lngNumeroTelefono(q(texto)), esperado) << texto;
    EXPECT_EQ(lngNumeroTelefono(q("2147483648")), std::nullopt);
}
