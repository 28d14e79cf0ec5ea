// Dates typed day first or year first, with short years completed and the
// calendar checked.
#include "genval/clsValFecha.h"

#include <gtest/gtest.h>

using genval::clsValFecha;
using genval::tipffaaaammdd;
using genval::tipffDDMMAAAA;
using genval::tipFormatoFecha;

namespace {

// One typed text with everything the analysis must report for it. The error and the parts are
// checked separately: findings 1..4 go with a format that was not read, while 10..16 mean the
// three parts were read and then refused, so a refused date still reports them.
struct Caso {
    tipFormatoFecha formato;
    const char* valor;
    qint16 error;    // 0: a valid date
    bool formatoOk;  // the format was read (also for value findings 10..16)
    // As read, even when the calendar refuses them: "31/04/2004" keeps 31, 4 and 2004 beside
    // finding 14. The year is the completed one, so "7.7.77" expects 1977. All three are 0 when
    // the format was not read.
    qint16 dia, mes, anoSiglo;
    // "0" marks a date read without any separator. One separator is enough to replace it:
    // "01/022004" expects "/".
    const char* separador;  // strSeparador when the format was read
};

// The value findings follow an order that the rows pin down. A day outside 1..31 gives 10 and a
// month outside 1..12 gives 11; a year above the upper bound gives 12, below the lower one 13. Day
// 31 in a shorter month gives 14, February included, so "31/02/2004" is 14 and not 15. Finding 15
// is left for 30 February and 16 for 29 February in a common year.
const Caso kCasos[] = {
    // Day first, with and without separators.
    {tipffDDMMAAAA, "1/2/04", 0, true, 1, 2, 2004, "/"},
    {tipffDDMMAAAA, "010204", 0, true, 1, 2, 2004, "0"},
    {tipffDDMMAAAA, "01022004", 0, true, 1, 2, 2004, "0"},
    {tipffDDMMAAAA, "01/022004", 0, true, 1, 2, 2004, "/"},
    {tipffDDMMAAAA, "31-12-1999", 0, true, 31, 12, 1999, "-"},
    {tipffDDMMAAAA, "7.7.77", 0, true, 7, 7, 1977, "."},
    {tipffDDMMAAAA, "0102/2004", 2, false, 0, 0, 0, ""},
    {tipffDDMMAAAA, "1/2-04", 2, false, 0, 0, 0, ""},
    {tipffDDMMAAAA, "1 2 04", 1, false, 0, 0, 0, ""},
    {tipffDDMMAAAA, "/2/04", 1, false, 0, 0, 0, ""},
    {tipffDDMMAAAA, "1/2/04/", 3, false, 0, 0, 0, ""},
    {tipffDDMMAAAA, "1/2/", 3, false, 0, 0, 0, ""},
    {tipffDDMMAAAA, "010220045", 4, false, 0, 0, 0, ""},
    {tipffDDMMAAAA, "1", 2, false, 0, 0, 0, ""},
    {tipffDDMMAAAA, "2004/05/06", 2, false, 0, 0, 0, ""},  // day 20, month 04, then "/" unmet before
    // Calendar.
    {tipffDDMMAAAA, "31/04/2004", 14, true, 31, 4, 2004, "/"},
    {tipffDDMMAAAA, "31/02/2004", 14, true, 31, 2, 2004, "/"},
    {tipffDDMMAAAA, "31/01/2004", 0, true, 31, 1, 2004, "/"},
    {tipffDDMMAAAA, "31/08/2004", 0, true, 31, 8, 2004, "/"},
    {tipffDDMMAAAA, "31/09/2004", 14, true, 31, 9, 2004, "/"},
    {tipffDDMMAAAA, "30/02/2004", 15, true, 30, 2, 2004, "/"},
    {tipffDDMMAAAA, "29/02/1900", 16, true, 29, 2, 1900, "/"},  // a century not divisible by 400
    {tipffDDMMAAAA, "29/02/2000", 0, true, 29, 2, 2000, "/"},   // divisible by 400
    {tipffDDMMAAAA, "29/02/2004", 0, true, 29, 2, 2004, "/"},
    {tipffDDMMAAAA, "29/02/2003", 16, true, 29, 2, 2003, "/"},
    {tipffDDMMAAAA, "29/02/2100", 16, true, 29, 2, 2100, "/"},
    {tipffDDMMAAAA, "29/02/2400", 0, true, 29, 2, 2400, "/"},
    {tipffDDMMAAAA, "28/02/2003", 0, true, 28, 2, 2003, "/"},
    {tipffDDMMAAAA, "32/01/2004", 10, true, 32, 1, 2004, "/"},
    {tipffDDMMAAAA, "00/01/2004", 10, true, 0, 1, 2004, "/"},
    {tipffDDMMAAAA, "15/13/2004", 11, true, 15, 13, 2004, "/"},
    {tipffDDMMAAAA, "15/00/2004", 11, true, 15, 0, 2004, "/"},
    {tipffDDMMAAAA, "1/1/2501", 12, true, 1, 1, 2501, "/"},
    {tipffDDMMAAAA, "1/1/1499", 13, true, 1, 1, 1499, "/"},
    {tipffDDMMAAAA, "1/1/2500", 0, true, 1, 1, 2500, "/"},
    {tipffDDMMAAAA, "1/1/1500", 0, true, 1, 1, 1500, "/"},
    // Short years: 1 digit 200x; 2 digits 00..04 20xx, 05..99 19xx;
    // 3 digits 000..499 2xxx, 500..999 1xxx.
    {tipffDDMMAAAA, "1/1/5", 0, true, 1, 1, 2005, "/"},
    {tipffDDMMAAAA, "1/1/04", 0, true, 1, 1, 2004, "/"},
    {tipffDDMMAAAA, "1/1/05", 0, true, 1, 1, 1905, "/"},
    {tipffDDMMAAAA, "1/1/99", 0, true, 1, 1, 1999, "/"},
    {tipffDDMMAAAA, "1/1/499", 0, true, 1, 1, 2499, "/"},
    {tipffDDMMAAAA, "1/1/500", 0, true, 1, 1, 1500, "/"},
    {tipffDDMMAAAA, "1/1/050", 0, true, 1, 1, 2050, "/"},
    // Year first.
    {tipffaaaammdd, "20040506", 0, true, 6, 5, 2004, "0"},
    {tipffaaaammdd, "2004-5-6", 0, true, 6, 5, 2004, "-"},
    {tipffaaaammdd, "2004/05/06", 0, true, 6, 5, 2004, "/"},
    {tipffaaaammdd, "2000/2/29", 0, true, 29, 2, 2000, "/"},
    {tipffaaaammdd, "1900.2.29", 16, true, 29, 2, 1900, "."},
    {tipffaaaammdd, "04/05/06", 1, false, 0, 0, 0, ""},  // the year runs on to 0405
    {tipffaaaammdd, "2004-5-6x", 1, false, 0, 0, 0, ""},
    {tipffaaaammdd, "2004-5/6", 2, false, 0, 0, 0, ""},
};

}  // namespace

// Each row gets a new object, so no finding or part can carry over from the row before.
TEST(ValFecha, CaseTable) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.valor);
        clsValFecha f;
        // Set before the value, so that the text is first read in the row's own layout.
        f.Formato(c.formato);
        f.strValor(QString::fromLatin1(c.valor));
        EXPECT_EQ(f.intError(), c.error);
        // Holds here because each row has a text and a known layout. Error 0 alone does not prove
        // a valid date: an empty value reports 0 too.
        EXPECT_EQ(f.booVal_Correcto(), c.error == 0);
        EXPECT_EQ(f.booFmt_Correcto(), c.formatoOk);
        EXPECT_EQ(f.intDia(), c.dia);
        EXPECT_EQ(f.intMes(), c.mes);
        EXPECT_EQ(f.intAno_con_siglo(), c.anoSiglo);
        EXPECT_EQ(f.strSeparador(), QString::fromLatin1(c.separador));
        // The std::string makes this compare text; two plain literals would compare addresses.
        // formatoOk has to come first, since an unread row holds "", which also differs from "0".
        EXPECT_EQ(f.booHay_Separador(), c.formatoOk && std::string(c.separador) != "0");
        // Unread rows carry year 0, which would turn into the text "0" and say nothing about the
        // getter.
        if (c.formatoOk) {
            EXPECT_EQ(f.strAno_con_Siglo(), QString::number(c.anoSiglo));
        }
    }
}

// Day, month and year are all typed short, so the text as typed and the padded or completed forms
// differ and a mixed-up getter shows. No layout is set: the default is day first.
TEST(ValFecha, PartsAndLayouts) {
    clsValFecha f;
    f.strValor("1/2/04");
    // Stops the test here, as every check below needs a date that was read.
    ASSERT_TRUE(f.booVal_Correcto());
    // The year as typed, not completed: 4 as a number, "04" as text, two digits counted. Only the
    // getters with four year digits give 2004.
    EXPECT_EQ(f.intAno(), 4);
    EXPECT_EQ(f.strDia(), "1");
    EXPECT_EQ(f.strMes(), "2");
    EXPECT_EQ(f.strAno(), "04");
    EXPECT_EQ(f.intNum_Digitos_Dia(), 1);
    EXPECT_EQ(f.intNum_Digitos_Mes(), 1);
    EXPECT_EQ(f.intNum_Digitos_Ano(), 2);
    EXPECT_EQ(f.strDia_dd(), "01");
    EXPECT_EQ(f.strMes_mm(), "02");
    EXPECT_EQ(f.strAno_aaaa(), "2004");
    EXPECT_EQ(f.strAno_aa(), "04");
    EXPECT_EQ(f.strFecha(), "01022004");
    EXPECT_EQ(f.strFechaS(), "01/02/2004");
    EXPECT_EQ(f.strFecha_ddmmaa(), "010204");
    EXPECT_EQ(f.strFecha_ddmmaaaa(), "01022004");
    EXPECT_EQ(f.strFecha_aaaammdd(), "20040201");
    // This getter returns a QVariant, so that it can also give an invalid value when there is no
    // date.
    EXPECT_EQ(f.strFecha_aammdd(), QVariant(QStringLiteral("040201")));
    EXPECT_EQ(f.strFechaS_ddmmaa(QStringLiteral("-")), "01-02-04");
    EXPECT_EQ(f.strFechaS_ddmmaaaa(QStringLiteral(".,")), "01.02.2004");  // first character only
    EXPECT_EQ(f.strFechaS_aammdd(), "04/02/01");
    EXPECT_EQ(f.strFechaS_aaaammdd(QStringLiteral(" ")), "2004/02/01");  // a blank counts as not given
    EXPECT_EQ(f.strFechaS_aaaammdd(QStringLiteral("")), "2004/02/01");
    // A number is turned into text and its first character used: 2004, 7, 02, 7, 01.
    EXPECT_EQ(f.strFechaS_aaaammdd(QVariant(7)), "2004702701");
}

TEST(ValFecha, LayoutWithoutSeparatorUsesSlash) {
    clsValFecha f;
    f.strValor("010204");
    EXPECT_FALSE(f.booHay_Separador());
    // The "0" is only a marker and must not reach the formatted date, which falls back to the
    // slash.
    EXPECT_EQ(f.strSeparador(), "0");
    EXPECT_EQ(f.strFechaS(), "01/02/2004");
    clsValFecha g;
    g.strValor("3-4-2005");
    EXPECT_EQ(g.strFechaS(), "03-04-2005");      // the separator met
    g.Formato(static_cast<tipFormatoFecha>(7));  // stored, reads nothing
    EXPECT_EQ(g.Formato(), static_cast<tipFormatoFecha>(7));
    EXPECT_FALSE(g.booFmt_Correcto());
    // No finding is raised for a layout that reads nothing, so a caller has to ask booFmt_Correcto
    // as well.
    EXPECT_EQ(g.intError(), 0);
    EXPECT_EQ(g.strFecha(), QString());
    EXPECT_EQ(g.strFechaS(), QString());
}

// The layout in force also orders the output: strFecha and strFechaS put the year first, pad 5 and
// 6 to two digits and reuse the hyphen met.
TEST(ValFecha, YearFirstLayouts) {
    clsValFecha f;
    f.Formato(tipffaaaammdd);
    f.strValor("2004-5-6");
    EXPECT_EQ(f.strFecha(), "20040506");
    EXPECT_EQ(f.strFechaS(), "2004-05-06");
}

TEST(ValFecha, SettingChangesAnalyseAgain) {
    clsValFecha f;
    f.strValor("2004/05/06");
    EXPECT_EQ(f.intError(), 2);
    // No value is given again: the setter reads the stored text anew and replaces finding 2.
    f.Formato(tipffaaaammdd);
    EXPECT_TRUE(f.booVal_Correcto());
    EXPECT_EQ(f.intDia(), 6);

    clsValFecha s;
    s.strSeparadores_Validos("");
    s.strValor("1x2x04");
    EXPECT_TRUE(s.booVal_Correcto());
    EXPECT_EQ(s.strSeparador(), "x");
    // The stored "1x2x04" is analysed again under the new list, and its x is now refused.
    s.strSeparadores_Validos("-");
    EXPECT_EQ(s.intError(), 1);
    // The slash passes with the default list, but a new list replaces that one instead of adding
    // to it.
    s.strValor("1/2/04");
    EXPECT_EQ(s.intError(), 1);
    EXPECT_EQ(s.strSeparadores_Validos(), "-");
}

// A refused bound raises no error and leaves the old one in place, so each setter call is followed
// by a read of the bound.
TEST(ValFecha, YearBounds) {
    clsValFecha f;
    EXPECT_EQ(f.intAno_Menor_Valido(), 1500);
    EXPECT_EQ(f.intAno_Mayor_Valido(), 2500);
    f.strValor("1/1/2006");
    ASSERT_TRUE(f.booVal_Correcto());
    f.intAno_Mayor_Valido(2600);  // out of 1500..2500: ignored
    EXPECT_EQ(f.intAno_Mayor_Valido(), 2500);
    f.intAno_Mayor_Valido(1500);  // not above the lower bound: ignored
    EXPECT_EQ(f.intAno_Mayor_Valido(), 2500);
    f.intAno_Mayor_Valido(2005);  // the started value is checked again
    EXPECT_EQ(f.intAno_Mayor_Valido(), 2005);
    EXPECT_EQ(f.intError(), 12);
    f.intAno_Menor_Valido(2005);  // not below the upper bound: ignored
    EXPECT_EQ(f.intAno_Menor_Valido(), 1500);
    f.intAno_Menor_Valido(1499);
    EXPECT_EQ(f.intAno_Menor_Valido(), 1500);
    // Accepted, being inside the limits and below the current upper bound of 2005. The next value,
    // 1999, is then one year too early.
    f.intAno_Menor_Valido(2000);
    EXPECT_EQ(f.intAno_Menor_Valido(), 2000);
    f.strValor("1/1/1999");
    EXPECT_EQ(f.intError(), 13);
}

TEST(ValFecha, EmptyValue) {
    clsValFecha f;
    // A valid date goes first, so the checks below prove that the empty value clears it and not
    // just that a new object is blank.
    f.strValor("1/2/04");
    f.strValor("");
    EXPECT_FALSE(f.booFmt_Correcto());
    EXPECT_FALSE(f.booVal_Correcto());
    EXPECT_EQ(f.intError(), 0);
    EXPECT_EQ(f.strValor(), QString());
    EXPECT_EQ(f.strFecha(), QString());
    EXPECT_EQ(f.strFechaS(), QString());
    EXPECT_EQ(f.strAno_aa(), QString());
    EXPECT_FALSE(f.strFecha_aammdd().isValid());  // an empty value, not an empty text
    EXPECT_EQ(f.intDia(), 0);
}
