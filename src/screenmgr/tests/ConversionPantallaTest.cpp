// Screen-value conversions: memory values to screen texts and back, under
// the fields of a display format.

#include "screenmgr/tests/PantallasPrueba.h"

#include "common/platform/MessageService.h"
#include "common/platform/TextTrim.h"
#include "screenmgr/FuncConversionPantalla.h"

#include <limits>

namespace prueba {
namespace {

using platform::Currency;
using platform::ScopedMessageRecorder;
using platform::Value;
namespace s = screenmgr;

// Table-driven checks of the screen conversions in both directions: strLNG_PAN_Long,
// strMEM_PAN_String and strMEM_PAN turn memory values into screen texts, and varPAN_MEM and
// lngPAN_MEM_Long turn texts back into values. Amounts are built through Cur from whole
// ten-thousandths, so 125000 means 12.5 and the expectations need no floating point. Values of
// different types are compared by passing both sides through TextoValor. Tests that expect or rule
// out a message keep a ScopedMessageRecorder alive around the call and look at its requests
// afterwards.
Currency Cur(std::int64_t p_lngDiezmilesimas) { return Currency::fromUnits(p_lngDiezmilesimas); }

// A code is padded or cut to its length and loses its sign: -42 at length 5 gives "00042", and 123
// at length 2 gives "12". A plain number keeps its sign and is not padded. Zero is an empty text
// unless mostrarCero is set. The last row needs a magnitude wider than 32 bits, since 2147483648
// has no positive std::int32_t.
TEST(LngPan, IntegersToScreenText) {
    const struct {
        std::int32_t valor, longitud;
        // Same order as the parameters of strLNG_PAN_Long, so a row reads like the call.
        bool mostrarCero, miles, codigo, cerosDer, cerosIzq;
        const char* texto;
    } casos[] = {
        {0, 0, false, false, false, false, false, ""},
        {0, 0, true, false, false, false, false, "0"},
        {42, 5, false, false, true, false, true, "00042"},
        {-42, 5, false, false, true, false, true, "00042"},
        {123, 2, false, false, true, false, true, "12"},
        {42, 5, false, false, true, true, false, "42000"},
        {42, 5, false, false, true, true, true, "00042"},   // the zeros in front take effect alone
        {-42, 5, false, false, false, false, true, "-42"},  // not a code: no padding
        {1234567, 0, false, true, false, false, false, "1.234.567"},
        {-1234, 0, false, true, false, false, false, "-1.234"},
        {-42, -3, false, false, true, false, true, "-42"},  // a negative length counts as 0
        {std::numeric_limits<std::int32_t>::min(), 12, false, false, true, false, true, "002147483648"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(s::strLNG_PAN_Long(c.valor, c.longitud, c.mostrarCero, c.miles, c.codigo, c.cerosDer, c.cerosIzq),
                  QString::fromLatin1(c.texto))
            << c.valor << " " << c.longitud;
}

// The generic format is matched without regard to case or outer blanks, as " fecha" shows. A date
// or hour that cannot exist becomes an empty text. Other text is cut first and trimmed after:
// "abcdef ghij" at 7 leaves "abcdef " and then "abcdef". With both zero flags the three missing
// zeros go on each side, so "42" grows to eight characters, whereas for integers the zeros in
// front win.
TEST(StringPan, TextsToScreenText) {
    const struct {
        const char* valor;
        std::int32_t longitud;
        const char* generico;
        bool codigo, cerosDer, cerosIzq;
        const char* texto;
    } casos[] = {
        {" 42 ", 5, "", true, true, false, "42000"},
        {"42", 5, "", true, false, true, "00042"},
        {"42", 5, "", true, true, true, "00042000"},  // the same filler on both sides
        {"4a", 5, "", true, false, true, "4a"},       // a letter: not padded
        {"42", 5, "", false, false, true, "42"},      // not a code
        {"1/2/2004", 10, " fecha", false, false, false, "01-02-2004"},
        {"31022004", 10, "FECHA", false, false, false, ""},  // no such day
        {"9:5", 8, "HORA", false, false, false, "09:05:00"},
        {"25:00", 8, "HORA", false, false, false, ""},
        {"abcdef ghij", 7, "TEXTO", false, false, false, "abcdef"},
        {"  abcdef ghij  ", 0, "FECHA", false, false, false, "abcdef ghij"},  // length 0: nothing done
    };
    for (const auto& c : casos)
        EXPECT_EQ(s::strMEM_PAN_String(QString::fromLatin1(c.valor), c.longitud, QString::fromLatin1(c.generico),
                                       c.codigo, c.cerosDer, c.cerosIzq),
                  QString::fromLatin1(c.texto))
            << c.valor;
}

TEST(MemPan, EveryMemoryType) {
    // 12345675000 ten-thousandths are 1234567.5; the sixth argument asks for the thousands points.
    EXPECT_EQ(s::strMEM_PAN(Cur(12345675000), 21, 2, false, false, true, QStringLiteral("IMPORTE"), false, false),
              QStringLiteral("1.234.567,50"));
    // The whole part is 0 here, so the minus must come from the amount itself and not from its
    // integer digits.
    EXPECT_EQ(s::strMEM_PAN(Cur(-5000), 21, 2, false, false, true, QStringLiteral("IMPORTE"), false, false),
              QStringLiteral("-0,50"));
    // This call and the next differ in the fourth argument alone, which decides whether a zero is
    // shown or left empty.
    EXPECT_EQ(s::strMEM_PAN(Cur(0), 21, 2, false, false, true, QStringLiteral("IMPORTE"), false, false), QString());
    EXPECT_EQ(s::strMEM_PAN(Cur(0), 21, 2, true, false, true, QStringLiteral("IMPORTE"), false, false),
              QStringLiteral("0,00"));
    EXPECT_EQ(s::strMEM_PAN(Cur(125), 6, 2, true, false, false, QStringLiteral("NUMERO"), false, false),
              QStringLiteral("0,01"));  // 0.0125 to two decimals, half away from zero
    EXPECT_EQ(s::strMEM_PAN(true, 1, 0, false, false, false, QString(), false, false), QStringLiteral("S"));
    EXPECT_EQ(s::strMEM_PAN(false, 1, 0, false, false, false, QString(), false, false), QStringLiteral("N"));
    // A code looks the same on screen whether memory holds it as text or, as in the next check, as
    // an integer.
    EXPECT_EQ(s::strMEM_PAN(QStringLiteral("7"), 3, 0, false, true, false, QStringLiteral("CODIGO"), true, false),
              QStringLiteral("007"));
    EXPECT_EQ(s::strMEM_PAN(std::int32_t{7}, 3, 0, false, true, false, QStringLiteral("CODIGO"), true, false),
              QStringLiteral("007"));
}

struct CasoPanMem {
    const char* texto;
    // Matched after trimming and in either case: the "lng " row still reads as an integer.
    const char* tipo;
    std::int32_t longitud, decimales;
    const char* generico;
    // puntoComa lets a single point stand for the decimal comma: "12.5" is 12.5 with it and 125
    // without it. When signo is false a negative number reads as 0, not as its magnitude.
    bool puntoComa, signo;
    Value esperado;
};

// Amounts round to their decimals, so "0,125" becomes 0.13, or 1300 units. Integers stop at a
// comma ("12,9" is 12) and round a decimal point half to even ("12.5" is 12, "13.5" is 14). For
// booleans a lone S in either case is true, and "Si" is false. Text is cut before its last trim,
// so "ab cdef" at 3 gives "ab".
TEST(PanMem, ScreenTextsToMemoryValues) {
    const CasoPanMem casos[] = {
        {"12.5", "CUR", 21, 2, "IMPORTE", true, true, Cur(125000)},
        {"1.234.567", "CUR", 21, 2, "IMPORTE", true, true, Cur(12345670000)},
        {"1.234,5", "CUR", 21, 2, "IMPORTE", true, true, Cur(12345000)},
        {"12.5", "CUR", 21, 2, "IMPORTE", false, true, Cur(1250000)},
        {" -7 ", "CUR", 21, 2, "IMPORTE", false, false, Cur(0)},
        {"-7", "CUR", 21, 2, "IMPORTE", false, true, Cur(-70000)},
        {"0,125", "CUR", 21, 2, "IMPORTE", false, true, Cur(1300)},
        {"", "CUR", 21, 2, "IMPORTE", true, true, Cur(0)},
        {"-7", "lng ", 3, 0, "NUMERO", false, false, std::int32_t{0}},
        {"-7", "LNG", 3, 0, "NUMERO", false, true, std::int32_t{-7}},
        {"12,9", "LNG", 3, 0, "NUMERO", false, true, std::int32_t{12}},
        {"12.5", "LNG", 3, 0, "NUMERO", false, true, std::int32_t{12}},
        {"13.5", "LNG", 3, 0, "NUMERO", false, true, std::int32_t{14}},
        {"abc", "LNG", 3, 0, "NUMERO", false, true, std::int32_t{0}},
        {"", "LNG", 3, 0, "NUMERO", false, true, std::int32_t{0}},
        {"s", "BOO", 1, 0, "", false, true, true},
        {"  S ", "BOO", 1, 0, "", false, true, true},
        {"N", "BOO", 1, 0, "", false, true, false},
        {"", "BOO", 1, 0, "", false, true, false},
        {"Si", "BOO", 1, 0, "", false, true, false},
        {" 31/12/04 ", "STR", 10, 0, "FECHA", false, true, QStringLiteral("31-12-2004")},
        {"32/12/04", "STR", 10, 0, "FECHA", false, true, QString()},
        {"31/12/04", "STR", 0, 0, "FECHA", false, true, QStringLiteral("31/12/04")},
        {"14:3", "STR", 8, 0, "HORA", false, true, QStringLiteral("14:03:00")},
        {"abcdef", "STR", 3, 0, "TEXTO", false, true, QStringLiteral("abc")},
        {"ab cdef", "STR", 3, 0, "TEXTO", false, true, QStringLiteral("ab")},
    };
    for (const CasoPanMem& c : casos) {
        // A new recorder for each row, so that a message is charged to the text that raised it.
        ScopedMessageRecorder cajas;
        // varPAN_MEM writes the trimmed text back into its first argument, so it needs a variable
        // of its own.
        QString texto = QString::fromLatin1(c.texto);
        const Value v = s::varPAN_MEM(texto, QString::fromLatin1(c.tipo), c.longitud, c.decimales,
                                      QString::fromLatin1(c.generico), c.puntoComa, c.signo);
        EXPECT_EQ(TextoValor(v), TextoValor(c.esperado)) << c.texto << " " << c.tipo;
        EXPECT_EQ(texto, platform::trimBlanks(QString::fromLatin1(c.texto)));  // trimmed in place
        EXPECT_TRUE(cajas.requests().empty()) << c.texto;
    }
}

// Mended: the screen groups whole numbers with "."; read as the runtime
// reads plain numbers that text came back as another number (1.234 as 1).
TEST(PanMem, AGroupedIntegerShownOnScreenReadsBackAsTheSameNumber) {
    // 999 and 1000 lie on either side of the first grouping point. The minimum is written as a
    // subtraction because 2147483648 does not fit an int, and the list needs elements of one type.
    for (const std::int32_t valor : {7, 999, 1000, 1234, -1234, 1234567, -2147483647 - 1, 2147483647}) {
        const QString pantalla = s::strLNG_PAN_Long(valor, 11, true, true, false, false, false);
        // Read from a copy, since the call may change it; the shown text stays intact for the
        // failure message.
        QString leido = pantalla;
        // Point-as-comma is on, the harder case: the single point of "1.234" could also pass for a
        // decimal comma.
        const Value v = s::varPAN_MEM(leido, QStringLiteral("LNG"), 11, 0, QStringLiteral("NUMERO"), true, true);
        EXPECT_EQ(TextoValor(v), TextoValor(valor)) << pantalla.toStdString();
    }
    // The same for an amount shown without decimals under point-as-comma.
    for (const std::int64_t unidades : {12340000LL, 12345670000LL, -9990000LL}) {
        // With no decimals 12340000 units show as "1.234", which looks just like a grouped
        // integer.
        const QString pantalla =
            s::strMEM_PAN(Cur(unidades), 12, 0, false, false, true, QStringLiteral("NUMERO"), false, false);
        QString leido = pantalla;
        const Value v = s::varPAN_MEM(leido, QStringLiteral("CUR"), 12, 0, QStringLiteral("NUMERO"), true, true);
        EXPECT_EQ(TextoValor(v), TextoValor(Cur(unidades))) << pantalla.toStdString();
    }
    // Texts that are not in the grouped form keep their reading.
    EXPECT_EQ(s::lngPAN_MEM_Long(QStringLiteral("1.5")), 2);
    // Four digits follow the point, so it is a decimal point and 1.2345 rounds to 1.
    EXPECT_EQ(s::lngPAN_MEM_Long(QStringLiteral("1.2345")), 1);
    // A group of two digits breaks the grouped form, so the integer reading gives 12; the same
    // text read as an amount gives 1234567, as the next test shows.
    EXPECT_EQ(s::lngPAN_MEM_Long(QStringLiteral("12.34.567")), 12);
}

// What a person types into an amount or a count, read as a Spanish reader
// means it: a point before exactly three digits groups thousands; any other
// single point under point-as-comma is the decimal comma.
TEST(PanMem, ATypedNumberIsReadAsASpanishReaderMeansIt) {
    // "0.500" is the exception to the three-digit rule: no thousands group starts with a lone 0,
    // so it means one half. As an integer that half rounds to the even 0, while "1.5" rounds to 2.
    // "1.2345" has four digits after the point, so it is 1.2345 and is stored as 1.23.
    const struct {
        const char* texto;
        const char* tipo;
        std::int32_t decimales;
        Value esperado;
    } casos[] = {
        {"2.500", "CUR", 2, Cur(25000000)},      {"1.234.567", "CUR", 2, Cur(12345670000)},
        {"2.500,75", "CUR", 2, Cur(25007500)},   {"2500", "CUR", 2, Cur(25000000)},
        {"2,5", "CUR", 2, Cur(25000)},           {"2.5", "CUR", 2, Cur(25000)},
        {"2.50", "CUR", 2, Cur(25000)},          {"0.500", "CUR", 2, Cur(5000)},
        {"1.2345", "CUR", 2, Cur(12300)},        {"-2.500", "CUR", 2, Cur(-25000000)},
        {"2.500", "CUR", 0, Cur(25000000)},      {"12.34.567", "CUR", 2, Cur(12345670000)},
        {"1.234", "LNG", 0, std::int32_t{1234}}, {"1.234.567", "LNG", 0, std::int32_t{1234567}},
        {"2.500", "LNG", 0, std::int32_t{2500}}, {"1.5", "LNG", 0, std::int32_t{2}},
        {"0.500", "LNG", 0, std::int32_t{0}},    {"-1.234", "LNG", 0, std::int32_t{-1234}},
    };
    for (const auto& c : casos) {
        ScopedMessageRecorder cajas;
        QString texto = QString::fromLatin1(c.texto);
        const Value v =
            s::varPAN_MEM(texto, QString::fromLatin1(c.tipo), 21, c.decimales, QStringLiteral("IMPORTE"), true, true);
        EXPECT_EQ(TextoValor(v), TextoValor(c.esperado)) << c.texto << " " << c.tipo;
        EXPECT_TRUE(cajas.requests().empty()) << c.texto;
    }
}

// An unknown type does not fail: the caller still gets the trimmed text, and one message with an
// empty title quotes the type.
TEST(PanMem, AMemoryTypeOutsideTheFourGivesTheTrimmedText) {
    ScopedMessageRecorder cajas;
    QString texto = QStringLiteral("  abc ");
    const Value v = s::varPAN_MEM(texto, QStringLiteral("FEC"), 3, 0, QString(), false, true);
    EXPECT_EQ(TextoValor(v), TextoValor(QStringLiteral("abc")));
    // ASSERT and not EXPECT, because the next lines index the first message.
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.titles().at(0), QString());
    EXPECT_EQ(cajas.texts().at(0), QStringLiteral("Variable de tipo no tratable 'FEC'"));
}

// The limit is 2147483647. The 0 returned looks like a typed zero, so the message is the one sign
// that the number was refused.
TEST(PanMem, AnIntegerBeyondThirtyTwoBitsIsReportedAndReadsAsZero) {
    ScopedMessageRecorder cajas;
    EXPECT_EQ(s::lngPAN_MEM_Long(QStringLiteral("99999999999")), 0);
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.titles().at(0), QStringLiteral("PAN->MEM (long)"));
}

// Two points can only be grouping, and a text with a comma already has its decimal mark, so both
// stay as they are.
TEST(PuntoAComa, OnlyOnePointAndNoComma) {
    EXPECT_EQ(s::strPuntoAComa(QStringLiteral("12.5")), QStringLiteral("12,5"));
    EXPECT_EQ(s::strPuntoAComa(QStringLiteral("1.234.567")), QStringLiteral("1.234.567"));
    EXPECT_EQ(s::strPuntoAComa(QStringLiteral("1.234,5")), QStringLiteral("1.234,5"));
    EXPECT_EQ(s::strPuntoAComa(QStringLiteral("125")), QStringLiteral("125"));
}

}  // namespace
}  // namespace prueba
