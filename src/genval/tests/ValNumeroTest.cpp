// Numbers as text: sign, integer part (leading zeros skipped), decimal
// separator and decimal part.
#include "genval/clsValNumero.h"

#include <gtest/gtest.h>

using genval::clsValNumero;

namespace {

// One row of the table: the text assigned, then what the getters must return for it. CaseTable
// pairs each field with its getter.
struct Caso {
    const char* valor;
    qint16 error;  // 0: format read (and so valid)
    const char* signo;
    bool negativo;
    // The last zero before the separator or the end counts as an integer digit, not as a skipped
    // one: "-000" gives 2 skipped and 1 digit, and "0.5" gives 0 skipped and 1 digit.
    qint16 ceros;
    qint16 enteros;
    const char* entero;
    bool decimal;
    // A blank when the text was read and has no separator; empty when the text was rejected.
    const char* separador;
    qint16 decimales;
    const char* strDecimal;
    bool cero;
    double numerico;
};

// The error tells how far reading got. "a1" stops at the start (1), "1 234" stops among the
// integer digits (2) and "1,5a" stops after the separator (3). A separator needs a sign or a digit
// before it, so "+.5" is read and ".5" is not. A sign or a blank alone is read as zero.
const Caso kCasos[] = {
    {"0012,50", 0, "", false, 2, 2, "12", true, ",", 2, "50", false, 12.5},
    {"-000", 0, "-", true, 2, 1, "0", false, " ", 0, "", true, 0.0},
    {"+", 0, "+", false, 0, 0, "", false, " ", 0, "", true, 0.0},
    {"-", 0, "-", true, 0, 0, "", false, " ", 0, "", true, 0.0},
    {" ", 0, " ", false, 0, 0, "", false, " ", 0, "", true, 0.0},
    {" 5", 0, " ", false, 0, 1, "5", false, " ", 0, "", false, 5.0},
    {"+.5", 0, "+", false, 0, 0, "", true, ".", 1, "5", false, 0.5},
    {"0.5", 0, "", false, 0, 1, "0", true, ".", 1, "5", false, 0.5},
    {"12.", 0, "", false, 0, 2, "12", true, ".", 0, "", false, 12.0},
    {"123", 0, "", false, 0, 3, "123", false, " ", 0, "", false, 123.0},
    {"-12,050", 0, "-", true, 0, 2, "12", true, ",", 3, "050", false, -12.05},
    {"100", 0, "", false, 0, 3, "100", false, " ", 0, "", false, 100.0},
    {"0,00", 0, "", false, 0, 1, "0", true, ",", 2, "00", true, 0.0},
    {".5", 1, "", false, 0, 0, "", false, "", 0, "", false, 0.0},
    {"a1", 1, "", false, 0, 0, "", false, "", 0, "", false, 0.0},
    {"1 234", 2, "", false, 0, 0, "", false, "", 0, "", false, 0.0},
    {"+-1", 2, "", false, 0, 0, "", false, "", 0, "", false, 0.0},
    {"1.234,5", 3, "", false, 0, 0, "", false, "", 0, "", false, 0.0},
    {"1,5a", 3, "", false, 0, 0, "", false, "", 0, "", false, 0.0},
};

}  // namespace

TEST(ValNumero, CaseTable) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.valor);
        clsValNumero n;
        n.strValor(QString::fromLatin1(c.valor));
        const bool ok = c.error == 0;
        EXPECT_EQ(n.intError(), c.error);
        EXPECT_EQ(n.booFmt_Correcto(), ok);
        EXPECT_EQ(n.booVal_Correcto(), ok);
        // The assigned text is kept even when it is rejected; the parts below read as empty or
        // zero in that case.
        EXPECT_EQ(n.strValor(), QString::fromLatin1(c.valor));
        // Turned into a std::string because comparing two const char pointers would compare
        // addresses, not characters.
        EXPECT_EQ(n.booTiene_Signo(), std::string(c.signo) != "");
        EXPECT_EQ(n.strSigno(), QString::fromLatin1(c.signo));
        EXPECT_EQ(n.booNegativo(), c.negativo);
        // Positive needs an accepted text, so a rejected one is neither positive nor negative. No
        // sign, or a blank as the sign, counts as positive.
        EXPECT_EQ(n.booPositivo(), ok && !c.negativo);
        EXPECT_EQ(n.intNum_Ceros_Izquierda(), c.ceros);
        EXPECT_EQ(n.intNum_Enteros(), c.enteros);
        EXPECT_EQ(n.strValor_Entero(), QString::fromLatin1(c.entero));
        EXPECT_EQ(n.booEs_Decimal(), c.decimal);
        EXPECT_EQ(n.strSeparador_Decimal(), QString::fromLatin1(c.separador));
        EXPECT_EQ(n.intNum_Decimales(), c.decimales);
        EXPECT_EQ(n.strValor_Decimal(), QString::fromLatin1(c.strDecimal));
        EXPECT_EQ(n.booEs_Cero(), c.cero);
        EXPECT_DOUBLE_EQ(n.dblValor_Numerico(), c.numerico);
    }
}

TEST(ValNumero, PartsAsDoubles) {
    clsValNumero n;
    // The sign shows in the complete number but not in the integer part, which reads 12 without
    // its two leading zeros.
    n.strValor("-0012,050");
    EXPECT_DOUBLE_EQ(n.dblValor_Entero(), 12.0);
    EXPECT_DOUBLE_EQ(n.dblValor_Decimal(), 50.0);  // the decimal digits as a whole number
    EXPECT_DOUBLE_EQ(n.dblValor_Numerico(), -12.05);
}

TEST(ValNumero, ThousandsGrouping) {
    struct M {
        const char* valor;
        QVariant separador;
        const char* esperado;
    };
    // Just the integer part is grouped: sign, leading zeros and decimals are left out, so
    // "-0001234567,89" gives "1.234.567". An invalid QVariant selects the dot, and a rejected text
    // gives an empty result.
    const M casos[] = {
        {"-0001234567,89", QVariant(), "1.234.567"},
        {"1234", QVariant(QStringLiteral(" ")), "1 234"},
        {"1234", QVariant(QStringLiteral("'x")), "1'234"},  // first character only
        {"1234", QVariant(5), "15234"},                     // any value, as text
        {"123", QVariant(), "123"},
        {"123456", QVariant(), "123.456"},
        {"+0", QVariant(), "0"},
        {"a1", QVariant(), ""},
    };
    for (const M& c : casos) {
        SCOPED_TRACE(c.valor);
        clsValNumero n;
        n.strValor(QString::fromLatin1(c.valor));
        EXPECT_EQ(n.strEntero_con_miles(c.separador), QString::fromLatin1(c.esperado));
    }
}

TEST(ValNumero, DecimalSeparatorList) {
    clsValNumero n;
    n.strSeparadores_Decimales_Validos("");
    n.strValor("12x5");
    EXPECT_TRUE(n.booVal_Correcto());
    EXPECT_EQ(n.strSeparador_Decimal(), "x");
    EXPECT_DOUBLE_EQ(n.dblValor_Numerico(), 12.5);

    clsValNumero m;
    m.strValor("12.5");
    ASSERT_TRUE(m.booVal_Correcto());
    m.strSeparadores_Decimales_Validos(",");  // a started value is analysed again at once
    EXPECT_FALSE(m.booVal_Correcto());
    // The dot has left the list, so it is now a wrong character among the integer digits, the same
    // finding as for "1 234".
    EXPECT_EQ(m.intError(), 2);
    m.strSeparadores_Decimales_Validos(".");
    EXPECT_TRUE(m.booVal_Correcto());
    EXPECT_EQ(m.intError(), 0);
}

TEST(ValNumero, EmptyValueReadsNothing) {
    clsValNumero n;
    // Leaves a sign, a separator and digits behind, so the checks below show that the empty value
    // clears them.
    n.strValor("-12,5");
    n.strValor("");
    // Error 0 alone does not mean a correct value: nothing was read here, so the format flag stays
    // false.
    EXPECT_EQ(n.intError(), 0);
    EXPECT_FALSE(n.booFmt_Correcto());
    EXPECT_FALSE(n.booPositivo());
    EXPECT_FALSE(n.booNegativo());
    EXPECT_EQ(n.strSigno(), QString());
    EXPECT_EQ(n.strSeparador_Decimal(), QString());
    EXPECT_EQ(n.intNum_Enteros(), 0);
    EXPECT_DOUBLE_EQ(n.dblValor_Numerico(), 0.0);
    EXPECT_EQ(n.strEntero_con_miles(), QString());
}
