// Splitting a typed number into sign, integer digits and decimal digits.
#include "common/BFG_FOR.h"

#include <gtest/gtest.h>

namespace {

TEST(TrocearNumero, SignIntegerAndDecimalDigits) {
    // With a comma, the first one splits the number and the dots are dropped: "1.234,5.6" gives
    // 1234 and 56. Without one, a single dot is the decimal mark and several separate thousands. A
    // sign counts just in front, so "12-3" gives 123.
    const struct {
        const char* numero;
        const char* signo;
        const char* entero;
        const char* decimal;
    } casos[] = {
        {"-1.234,56", "-", "1234", "56"},
        {"1.5", "", "1", "5"},
        {"1.234.567", "", "1234567", ""},
        {"+12,3,4", "+", "12", "34"},
        {",5", "", "", "5"},
        {"", "", "", ""},
        {"   ", "", "", ""},
        {" -7 ", "-", "7", ""},
        {"1 2a3", "", "123", ""},
        {"12-3", "", "123", ""},
        {"1.234,5.6", "", "1234", "56"},
        {"-", "-", "", ""},
    };
    for (const auto& c : casos) {
        // Starting from "x" shows up an output that the call leaves unset where an empty text is
        // expected.
        QString signo = QStringLiteral("x"), entero = QStringLiteral("x"), decimal = QStringLiteral("x");
        BFG_FOR::voidTrocearNumero(QString::fromLatin1(c.numero), signo, entero, decimal);
        EXPECT_EQ(signo, QLatin1String(c.signo)) << c.numero;
        EXPECT_EQ(entero, QLatin1String(c.entero)) << c.numero;
        EXPECT_EQ(decimal, QLatin1String(c.decimal)) << c.numero;
    }
}

}  // namespace
