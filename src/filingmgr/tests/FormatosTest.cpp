// The amount conversions of the filing library, case by case.
#include "filingmgr/BFG_FOR.h"

#include "common/platform/MessageService.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

namespace f = filingmgr::BFG_FOR;
using platform::Currency;

// The result of parse is used without a check, so the text must be a valid decimal with a point.
Currency Cur(const char* p_szTexto) { return *Currency::parse(QString::fromLatin1(p_szTexto)); }

TEST(Formatos, DatabaseTextIsNormalised) {
    // The last separator marks the decimals and the earlier ones are dropped: "1.234.567,891"
    // gives 1234567.891 and "12,3,4" gives 123.4. Zeros that add nothing go from both ends, a zero
    // loses its sign, and text without digits becomes "0".
    const struct {
        const char* entrada;
        const char* salida;
    } casos[] = {
        {"1234,567", "1234.567"},
        {"1.234.567,891", "1234567.891"},
        {"+7.1", "7.1"},
        {"  -  45 ", "-45"},
        {"abc", "0"},
        {"", "0"},
        {"-0", "0"},
        {"12,3,4", "123.4"},
        {"1234.5", "1234.5"},
        {"-", "0"},
        {"0.125", "0.125"},
        {"007.50", "7.5"},
        // The last non-digit is always the decimal separator.
        {"1.234", "1.234"},
        {"-12.345.678", "-12345.678"},
        {"1.000", "1"},
        {"1.2345", "1.2345"},
        {"12.34", "12.34"},
        {"123.456", "123.456"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(f::strFormalizarValorBaseDatos(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.salida))
            << c.entrada;
}

TEST(Formatos, DatabaseTextToScreen) {
    platform::ScopedMessageRecorder cajas;
    // Halves round away from zero: -0.005 gives "-0,01" and 999.995 carries to "1.000,00". An
    // amount that rounds to zero shows as an empty text. Code "P" has no decimals, and the unknown
    // code "X" rounds like "P" but still prints two, so 1234.5 becomes "1.235,00".
    const struct {
        const char* entrada;
        const char* codigo;
        const char* salida;
    } casos[] = {
        {"1234.5", "E", "1.234,50"},
        {"-0.005", "E", "-0,01"},
        {"999.995", "E", "1.000,00"},
        {"0.004", "E", ""},
        {"1234567", "E", "1.234.567,00"},
        {"-12", "E", "-12,00"},
        {"0", "E", ""},
        {"", "E", ""},
        {"1234.5", "P", "1.235"},
        {"-1234.4", "P", "-1.234"},
        {"1234.5", "X", "1.235,00"},
        {"0.5", "P", "1"},
        {"1.234", "E", "1,23"},
        {"123.456", "E", "123,46"},
        {"1.234,56", "E", "1.234,56"},
        {"1.234", "P", "1"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(f::strCurrencyBAS_PAN(QString::fromUtf8(c.entrada), QLatin1String(c.codigo)),
                  QString::fromUtf8(c.salida))
            << c.entrada << " " << c.codigo;
    // A screen text of code "E" ends in its decimal comma, so it goes back
    // to the same amount; a whole screen text of "P" does so only while it
    // has no thousands point, which a database text would take as decimal.
    for (const char* valor : {"1234.5", "-1234567.89", "0.01", "1000", "999999.99"}) {
        const QString pantalla = f::strCurrencyVAL_PAN(Cur(valor), QStringLiteral("E"));
        EXPECT_EQ(f::curBAS_VAL(pantalla, QStringLiteral("E")), Cur(valor)) << valor << " " << pantalla.toStdString();
    }
    // Values stay below 1000 because "P" would print 1234 as "1.234", and reading that back would
    // give 1.234. What returns is the rounded amount: 0.5 prints as "1" and comes back as 1.
    for (const char* valor : {"999.4", "-12", "0.5"}) {
        const QString entero = f::strCurrencyVAL_PAN(Cur(valor), QStringLiteral("P"));
        EXPECT_EQ(f::curBAS_VAL(entero, QStringLiteral("P")), Cur(valor).rounded(0))
            << valor << " " << entero.toStdString();
    }
    EXPECT_TRUE(cajas.requests().empty());
}

TEST(Formatos, CurrencyToDatabaseRoundsByCode) {
    // The result has no thousands separator and no useless zeros: 0.995 with "E" rounds to 1.00
    // and is written "1". With "P" both 2.5 and -2.5 move away from zero, to 3 and -3.
    const struct {
        const char* valor;
        const char* codigo;
        const char* salida;
    } casos[] = {
        {"1234.5678", "E", "1234.57"}, {"-3", "E", "-3"},        {"0", "E", "0"},        {"2.5", "P", "3"},
        {"-2.5", "P", "-3"},           {"-0.005", "E", "-0.01"}, {"0.994", "E", "0.99"}, {"0.995", "E", "1"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(f::strCurrencyVAL_BAS(Cur(c.valor), QLatin1String(c.codigo)), QLatin1String(c.salida))
            << c.valor << " " << c.codigo;
}

TEST(Formatos, Pieces) {
    // The three results are output parameters and are reused by the calls below, so each call has
    // to set all of them: the empty text must give "+", "0" and "0", not what the first call left.
    QString signo, entero, decimal;
    f::voidTrocearNumero(QStringLiteral(" -0012.3400 "), QStringLiteral("."), signo, entero, decimal);
    EXPECT_EQ(signo + u'|' + entero + u'|' + decimal, QStringLiteral("-|12|34"));
    f::voidTrocearNumero(QString(), QStringLiteral("."), signo, entero, decimal);
    EXPECT_EQ(signo + u'|' + entero + u'|' + decimal, QStringLiteral("+|0|0"));
    // Only the last comma splits the number; the earlier one is removed, which joins 1 and 2 into
    // 12.
    f::voidTrocearNumero(QStringLiteral("1,2,3"), QStringLiteral(","), signo, entero, decimal);
    EXPECT_EQ(signo + u'|' + entero + u'|' + decimal, QStringLiteral("+|12|3"));

    EXPECT_EQ(f::StrValorPantalla(QStringLiteral("+"), QStringLiteral("1234"), QStringLiteral("345"), 2, true),
              QStringLiteral("1.234,34"));  // cut, not rounded
    EXPECT_EQ(f::StrValorPantalla(QStringLiteral("-"), QStringLiteral("0"), QStringLiteral("0"), 2, true), QString());
    // Short decimals are filled up on the right, so "5" becomes "50", and the last argument turns
    // the thousands points off.
    EXPECT_EQ(f::StrValorPantalla(QStringLiteral("-"), QStringLiteral("1234"), QStringLiteral("5"), 2, false),
              QStringLiteral("-1234,50"));
    // With no decimals wanted the 9 is cut off; what is left is zero, so the result is empty and
    // the minus sign goes too.
    EXPECT_EQ(f::StrValorPantalla(QStringLiteral("-"), QStringLiteral("0"), QStringLiteral("9"), 0, true), QString());

    // Takes the digits after the decimal point and returns a whole number with its point, because
    // rounding can carry: 995 to two places is 1.00, written "1". The caller has to add that carry
    // to the integer part.
    EXPECT_EQ(f::strRedondearDecimales(QStringLiteral("995"), 2), QStringLiteral("1"));
    EXPECT_EQ(f::strRedondearDecimales(QStringLiteral("344"), 2), QStringLiteral("0.34"));
    EXPECT_EQ(f::strRedondearDecimales(QStringLiteral("5"), 0), QStringLiteral("1"));
    EXPECT_EQ(f::strRedondearDecimales(QStringLiteral("4"), 0), QStringLiteral("0"));
    EXPECT_EQ(f::strRedondearDecimales(QStringLiteral("1"), 3), QStringLiteral("0.1"));

    // A lone zero survives in both functions, so neither returns an empty text for it.
    EXPECT_EQ(f::strEliminarCerosIzquierda(QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(f::strEliminarCerosIzquierda(QStringLiteral("000120")), QStringLiteral("120"));
    EXPECT_EQ(f::strEliminarCerosDerecha(QStringLiteral("0")), QStringLiteral("0"));
    // Suits decimal digits only: 0.500 equals 0.5, but an integer 500 would lose its value.
    EXPECT_EQ(f::strEliminarCerosDerecha(QStringLiteral("500")), QStringLiteral("5"));
    EXPECT_EQ(f::strEliminarCaracteresNoNumericos(QStringLiteral("a1b2,3")), QStringLiteral("123"));
    EXPECT_EQ(f::strEliminarCaracteresNoNumericos(QStringLiteral("abc")), QStringLiteral("0"));
    EXPECT_EQ(f::strIncorporarSeparadoresDeMiles(QStringLiteral(" 1234567 "), QStringLiteral(".")),
              QStringLiteral("1.234.567"));
    EXPECT_EQ(f::strIncorporarSeparadoresDeMiles(QStringLiteral("123"), QStringLiteral(".")), QStringLiteral("123"));
    EXPECT_EQ(f::strCeroSiVacio(QStringLiteral("  ")), QStringLiteral("0"));
    EXPECT_EQ(f::strCeroSiVacio(QStringLiteral(" 7 ")), QStringLiteral("7"));
    EXPECT_EQ(f::lngPotencia(10, 3), 1000.0);
    EXPECT_EQ(f::lngPotencia(10, 0), 1.0);
    // A negative exponent gives 0 and not 0.1, so this cannot be used to scale downwards.
    EXPECT_EQ(f::lngPotencia(10, -1), 0.0);

    // Code 10 aligns right, 11 left and 12 centres. Text that is too long is cut at the width, and
    // when centring leaves an odd number of blanks the extra one goes to the right: "AB" in 5 has
    // one before and two after.
    EXPECT_EQ(f::varJustificar(QStringLiteral("ABCDEF"), 11, 3).toString(), QStringLiteral("ABC"));
    EXPECT_EQ(f::varJustificar(QStringLiteral("AB"), 12, 5).toString(), QStringLiteral(" AB  "));
    EXPECT_EQ(f::varJustificar(QStringLiteral("AB"), 10, 5).toString(), QStringLiteral("   AB"));
    EXPECT_EQ(f::varJustificar(QStringLiteral("AB"), 11, 5).toString(), QStringLiteral("AB   "));
}

// The failure shows a box and yields a zero amount, so a caller that looks only at the result
// cannot tell it from a real zero.
TEST(Formatos, AnIntegerBeyondTheCurrencyIsReported) {
    platform::ScopedMessageRecorder cajas;
    EXPECT_EQ(f::curBAS_VAL(QStringLiteral("99999999999999999999999"), QStringLiteral("E")), Currency());
    // Stops the test when there is no box, since the next line reads the first title.
    ASSERT_FALSE(cajas.requests().empty());
    EXPECT_EQ(cajas.titles().at(0), QStringLiteral("Funciones generales de conversión de formatos:curCrearCurrency"));
}

}  // namespace
