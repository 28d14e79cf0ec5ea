// Fixed numbers: an optional type character, seven digits and a letter.
// Worked by hand: "10" and "57" are put before the seven digits; the digits
// at odd and at even positions of those eleven are summed, each sum written
// with two digits, the two joined into N, and N mod 23 picks a letter of
// ABCDEFGHYJKLMNXPQRSTUVW counted from 0.
#include "genval/clsValNumFijo.h"

#include <gtest/gtest.h>

using genval::clsValNumFijo;

namespace {

// One text, the filling setting and the state expected. A readable format and a valid number are
// separate: "1234567F" has the first only, with error 0 and the letter it should have had. The
// letter and the type are empty in the rows whose format is refused, even in "UA234567E", which
// begins with a type character.
struct Caso {
    const char* entrada;
    bool autoFormato;
    const char* valor;  // strValor after normalising
    bool formato;
    bool valido;
    qint16 error;
    const char* letra;
    const char* tipo;
    const char* nota;
};

// In 10571234567 the odd places give 1+5+1+3+5+7 = 22 and the even ones 0+7+2+4+6 = 19. The
// two-digit form matters: 0000123 has sums 10 and 9, so N is 1009, remainder 20, U; joined as 109
// it would leave 17 and pick R.
const Caso kCasos[] = {
    {"1234567L", false, "1234567L", true, true, 0, "L", "", "10571234567: 22 and 19, N 2219, r 11"},
    {"0000000J", false, "0000000J", true, true, 0, "J", "", "N 0607, r 9"},
    {"0000123U", false, "0000123U", true, true, 0, "U", "", "N 1009, r 20"},
    {"9999999C", false, "9999999C", true, true, 0, "C", "", "N 4234, r 2"},
    {"U1234567L", false, "U1234567L", true, true, 0, "L", "U", "type character U"},
    {" u1234567l ", false, "U1234567L", true, true, 0, "L", "U", "trimmed and upper-cased"},
    {"1234567F", false, "1234567F", true, false, 0, "L", "", "wrong letter has no number"},
    {"12345678", false, "12345678", true, false, 0, "L", "", "eight digits: format read, not valid"},
    {"12345678E", false, "12345678E", false, false, 1, "", "", "nine characters"},
    {"123456E", false, "123456E", false, false, 2, "", "", "seven characters"},
    {"12345A7E", false, "12345A7E", false, false, 5, "", "", "a letter among the digits"},
    {"UA234567E", false, "UA234567E", false, false, 5, "", "", "the digit part begins after the type"},
    {"123U", false, "123U", false, false, 2, "", "", "no filling by default"},
    {"123U", true, "0000123U", true, true, 0, "U", "", "zeros in front up to 8"},
    {"123", true, "0000123", false, false, 2, "", "", "digits at both ends: up to 7"},
    {"U123", true, "U0000123", false, false, 2, "", "", "zeros after the type character"},
    {"U123L", true, "U000123L", false, false, 2, "", "", "filled to 8 in all: still short"},
    {"12345678", true, "12345678", true, false, 0, "L", "", "8 characters are not completed"},
};

}  // namespace

TEST(ValNumFijo, CaseTable) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.entrada) + " — " + c.nota);
        clsValNumFijo v;
        // Must precede the value, because the setting acts only while a value is being analysed.
        v.booAutoFormato(c.autoFormato);
        v.strValor(QString::fromLatin1(c.entrada));
        EXPECT_EQ(v.strValor(), QString::fromLatin1(c.valor));
        EXPECT_EQ(v.booFmtCorrecto(), c.formato);
        EXPECT_EQ(v.booValCorrecto(), c.valido);
        EXPECT_EQ(v.intError(), c.error);
        EXPECT_EQ(v.strLetraControl(), QString::fromLatin1(c.letra));
        EXPECT_EQ(v.strTipo(), QVariant(QString::fromLatin1(c.tipo)));
    }
}

// An empty value clears the text, the letter and both results but not the type, so strTipo may
// still describe the previous number. Ask booFmtCorrecto before relying on it.
TEST(ValNumFijo, EmptyValueKeepsTheType) {
    clsValNumFijo v;
    v.strValor("U1234567L");
    v.strValor("   ");
    EXPECT_FALSE(v.booFmtCorrecto());
    EXPECT_FALSE(v.booValCorrecto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strValor(), QString());
    EXPECT_EQ(v.strLetraControl(), QString());
    EXPECT_EQ(v.strTipo(), QVariant(QStringLiteral("U")));
}

TEST(ValNumFijo, AutoFormatSettingDoesNotAnalyseAgain) {
    clsValNumFijo v;
    v.strValor("123U");
    // The setting is stored, yet the short text and its finding 2 stay until a value is assigned
    // again.
    v.booAutoFormato(true);
    EXPECT_TRUE(v.booAutoFormato());
    EXPECT_EQ(v.strValor(), "123U");
    EXPECT_EQ(v.intError(), 2);
}
