// The value conversions, case by case: money split, built, rounded, grouped
// and written in every layer; dates and times in every form; the boxes of
// the failures. Money is compared as exact ten-thousandths.
#include "common/FuncConversionYColecciones.h"

#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QVariant>

#include <limits>

using namespace FuncConversionYColecciones;
using platform::Currency;
using platform::ScopedMessageRecorder;

namespace {

// The point is the decimal sign in these literals. A literal that does not parse records a failure
// without stopping the test, and zero takes its place so the remaining cases still run.
Currency cur(const char* text) {
    const auto v = Currency::parse(QString::fromLatin1(text));
    if (!v) ADD_FAILURE() << "bad currency literal " << text;
    return v.value_or(Currency());
}

// An empty literal and a default QString compare equal, so the tests below use either one for "no
// text".
QString q(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// The expected screen texts further down have the comma and the point written into them, so they
// hold only while these two separators stay as they are.
TEST(FuncConversion, Separators) {
    EXPECT_EQ(strSeparadorDecimal(), q(","));
    EXPECT_EQ(strSeparadorMiles(), q("."));
}

// The split works on text alone: digits past the maximum are cut, never rounded, and a maximum of
// 0 means no limit. With "0,12345" a maximum of 4 gives "1234" and 0 gives "12345".
TEST(FuncConversion, SepararNumeroEnPartes) {
    struct Case {
        const char* texto;
        const char* separador;
        int maximo;
        const char* signo;
        const char* entero;
        const char* decimales;
    };
    // A minus counts only before the first digit, so "5-" and "1-2" come out unsigned, the latter
    // as "12". The first separator divides the number and later ones vanish, which turns "1,2,3"
    // into "1" and "23". A missing part becomes "0", while leading zeros such as "007" are kept.
    const Case cases[] = {
        {"-1.234,567", ",", 4, "-", "1234", "567"},
        {"+5", ",", 4, "", "5", "0"},
        {"5-", ",", 4, "", "5", "0"},
        {"abc", ",", 4, "", "0", "0"},
        {"", ",", 4, "", "0", "0"},
        {"1,2,3", ",", 4, "", "1", "23"},
        {"0,12345", ",", 4, "", "0", "1234"},
        {"0,12345", ",", 0, "", "0", "12345"},
        {"  - 7 ", ",", 2, "-", "7", "0"},
        {"12.5", ".", 2, "", "12", "5"},
        {"007,10", ",", 4, "", "007", "10"},
        {"1-2", ",", 4, "", "12", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        // Seeding the outputs with "x" proves that the function writes all three, even when the
        // input is empty or has no digits.
        QString signo = q("x"), entero = q("x"), decimales = q("x");
        SepararNumeroEnPartes(q(c.texto), q(c.separador), signo, entero, decimales,
                              static_cast<std::int16_t>(c.maximo));
        EXPECT_EQ(signo, q(c.signo));
        EXPECT_EQ(entero, q(c.entero));
        EXPECT_EQ(decimales, q(c.decimales));
    }
}

// Decimals are read by position, not as a number: "5" is five tenths, while "0500" is five
// hundredths. Blanks around a part are ignored and an empty part counts as 0.
TEST(FuncConversion, CurFormarCurrency) {
    struct Case {
        const char* signo;
        const char* entero;
        const char* decimales;
        const char* esperado;
    };
    // The last row is the largest amount a signed 64-bit count of ten-thousandths can hold,
    // 9223372036854775807 of them, and it must be built without a box.
    const Case cases[] = {
        {"-", "12", "5", "-12.5"},       {"", "007", "0500", "7.05"},
        {" - ", " 3 ", " 25 ", "-3.25"}, {"", "", "", "0"},
        {"+", "1", "0001", "1.0001"},    {"", "922337203685477", "5807", "922337203685477.5807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entero);
        // A recorder per case keeps a box raised by one row from being counted against another.
        ScopedMessageRecorder boxes;
        EXPECT_EQ(curFormarCurrency(q(c.signo), q(c.entero), q(c.decimales)), cur(c.esperado));
        EXPECT_TRUE(boxes.requests().empty());
    }
}

TEST(FuncConversion, CurFormarCurrencyFailures) {
    {
        // An amount beyond the range: the overflow box of the variant, and 0.
        ScopedMessageRecorder boxes;
        EXPECT_EQ(curFormarCurrency(q(""), q("99999999999999999999"), q("")), Currency());
        // This has to be an ASSERT: the lines below index the first request, which would be out of
        // bounds if no box had been recorded.
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].title, QString());
        EXPECT_EQ(boxes.requests()[0].text, q("Importe demasiado grande"));
        EXPECT_EQ(boxes.requests()[0].kind, platform::MessageKind::Information);
    }
    {
        ScopedMessageRecorder boxes;
        // One ten-thousandth above the largest amount. The whole part alone still fits, so the
        // range must be checked after the decimals are added.
        EXPECT_EQ(curFormarCurrency(q(""), q("922337203685477"), q("5808")), Currency());
        EXPECT_EQ(boxes.texts(), QStringList{q("Importe demasiado grande")});
    }
    {
        ScopedMessageRecorder boxes;
        // The same overflow under the Simple variant also returns 0, but its box has the title
        // "Formar Currency", where the default variant leaves the title empty.
        EXPECT_EQ(curFormarCurrency(q(""), q("99999999999999999999"), q(""), VarianteDesbordamiento::Simple),
                  Currency());
        EXPECT_EQ(boxes.titles(), QStringList{q("Formar Currency")});
    }
    {
        // A part that is no number is shown and counts as 0; the rest stays.
        ScopedMessageRecorder boxes;
        EXPECT_EQ(curFormarCurrency(q(""), q("12a"), q("5")), cur("0.5"));
        EXPECT_EQ(boxes.titles(), QStringList{q("Formar Currency")});
    }
}

// Ties move away from zero on both sides, so 2.5 gives 3 and -0.5 gives -1. This differs from
// lngBAS_MEM_Long, tested below, which sends ties to the even number.
TEST(FuncConversion, CurRedondearHalfAwayFromZero) {
    struct Case {
        const char* valor;
        int decimales;
        const char* esperado;
    };
    // Places outside 0 to 4 are tolerated: 6 leaves 1.2345 alone because an amount has four
    // decimals at most, and -1 behaves like 0, so 1.5 becomes 2 rather than being rounded to tens.
    // A carry can run into the whole part, as when 9.9995 at three places becomes 10.
    const Case cases[] = {
        {"2.345", 2, "2.35"},
        {"-2.345", 2, "-2.35"},
        {"2.3449", 2, "2.34"},
        {"-2.3449", 2, "-2.34"},
        {"0.5", 0, "1"},
        {"-0.5", 0, "-1"},
        {"1.5", 0, "2"},
        {"2.5", 0, "3"},
        {"1.2345", 6, "1.2345"},
        {"1.2345", 4, "1.2345"},
        {"1.5", -1, "2"},
        {"0", 2, "0"},
        {"0.0049", 2, "0"},
        {"0.005", 2, "0.01"},
        {"-0.005", 2, "-0.01"},
        {"9.9995", 3, "10"},
        {"922337203685477.4999", 0, "922337203685477"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.valor) + " @" + std::to_string(c.decimales));
        ScopedMessageRecorder boxes;
        EXPECT_EQ(curRedondear(cur(c.valor), static_cast<std::int16_t>(c.decimales)), cur(c.esperado));
        EXPECT_TRUE(boxes.requests().empty());
    }
}

TEST(FuncConversion, CurRedondearOverflowIsShown) {
    ScopedMessageRecorder boxes;
    // Rounding up would need 922337203685478, which is above the largest amount, so the result is
    // 0 with a box. The last row of the previous test ends in .4999, rounds down and still fits.
    EXPECT_EQ(curRedondear(cur("922337203685477.5807"), 0), Currency());
    EXPECT_EQ(boxes.titles(), QStringList{q("Redondear")});
}

TEST(FuncConversion, StrPonerSeparadoresMiles) {
    struct Case {
        const char* texto;
        const char* esperado;
    };
    // Groups are counted from the right over the digits only, so "-123" gets no point after its
    // sign. A plus is dropped, and a sign without digits gives an empty text.
    const Case cases[] = {
        {"123", "123"},
        {"1234", "1.234"},
        {"+1234", "1.234"},
        {"12", "12"},
        {"123456", "123.456"},
        {" 1234567 ", "1.234.567"},
        {"", ""},
        {"-", ""},
        // The sign stays in front (it used to be written after the digits).
        {"-1234567", "-1.234.567"},
        {"-123", "-123"},
        {"- 1234", "-1.234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(strPonerSeparadoresMiles(q(c.texto)), q(c.esperado));
    }
}

TEST(FuncConversion, StrMEM_PAN_Currency) {
    struct Case {
        const char* valor;
        bool miles;
        int decimales;
        bool cero;
        const char* esperado;
    };
    // The flag that blanks zero looks at the amount before rounding: 0 gives an empty text, but
    // 0.001 gives "0,00". An amount that rounds to zero loses its minus, as -0.001 shows. Places
    // are held between 0 and 4, so 9 writes four decimals and -3 writes none. Grouping comes after
    // rounding, which is why 999.995 reads "1.000,00".
    const Case cases[] = {
        {"1234567.891", true, 2, false, "1.234.567,89"},
        {"-0.5", true, 2, false, "-0,50"},
        {"0.001", true, 2, false, "0,00"},
        {"-0.001", false, 2, false, "0,00"},
        {"0", true, 2, false, ""},
        {"0", true, 2, true, "0,00"},
        {"0", false, 0, true, "0"},
        {"-1234.5", true, 2, true, "-1.234,50"},
        {"1234.5", false, 0, false, "1235"},
        {"2.5", false, 0, false, "3"},
        {"-2.5", false, 0, false, "-3"},
        {"1234.5678", true, 9, false, "1.234,5678"},
        {"1234.5678", true, -3, false, "1.235"},
        {"999.995", true, 2, false, "1.000,00"},
        {"-1234567", true, 0, false, "-1.234.567"},
        {"922337203685477.5807", true, 4, false, "922.337.203.685.477,5807"},
        {"-922337203685477.5807", false, 4, false, "-922337203685477,5807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(strMEM_PAN_Currency(cur(c.valor), c.miles, static_cast<std::int16_t>(c.decimales), c.cero),
                  q(c.esperado));
    }
}

// These two forms use a decimal point and no thousands separator, and both must give the same text
// for every row. An exact zero is written as an empty text, while 0.001 at two places is "0.00".
TEST(FuncConversion, StrMEM_BAS_AndFIC_Currency) {
    struct Case {
        const char* valor;
        int decimales;
        const char* esperado;
    };
    const Case cases[] = {
        {"1234.5", 0, "1235"}, {"1234.5", 2, "1234.50"},         {"-0.5", 2, "-0.50"},
        {"0", 2, ""},          {"1234567.891", 2, "1234567.89"}, {"-1234.5", 2, "-1234.50"},
        {"0.001", 2, "0.00"},  {"12.3456", 7, "12.3456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(strMEM_BAS_Currency(cur(c.valor), c.decimales), q(c.esperado));
        EXPECT_EQ(strMEM_FIC_Currency(cur(c.valor), c.decimales), q(c.esperado));
    }
    ScopedMessageRecorder boxes;
    // 7 places are merely reduced to four, but 70000 does not fit in 16 bits, so the call fails
    // with a box and returns an empty text.
    EXPECT_EQ(strMEM_FIC_Currency(cur("1"), 70000), QString());
    EXPECT_EQ(boxes.titles(), QStringList{q("MEM->BAS (currency)")});
}

TEST(FuncConversion, CurPAN_MEM_AndBAS_MEM) {
    struct Case {
        const char* texto;
        int decimales;
        const char* esperado;
    };
    // Digits beyond the fourth decimal are cut before the rounding takes place. "0,12345" at four
    // places therefore gives 0.1234, not 0.1235, and "0,12355" at three is first cut to 0.1235 and
    // then rounded to 0.124.
    const Case pantalla[] = {
        {"+5", 2, "5"},
        {"5-", 2, "5"},
        {"abc", 2, "0"},
        {"", 2, "0"},
        {"   ", 2, "0"},
        {"1,2,3", 4, "1.23"},
        {"0,12345", 4, "0.1234"},
        {"0,12355", 3, "0.124"},
        {"1.234,567", 2, "1234.57"},
        {"-1.234,565", 2, "-1234.57"},
        {"  12,5  ", 0, "13"},
        {"922.337.203.685.477,5807", 4, "922337203685477.5807"},
    };
    for (const Case& c : pantalla) {
        SCOPED_TRACE(c.texto);
        ScopedMessageRecorder boxes;
        EXPECT_EQ(curPAN_MEM(q(c.texto), c.decimales), cur(c.esperado));
        EXPECT_TRUE(boxes.requests().empty());
    }
    // Text from the database may have a point or a comma as its decimal sign. With several points
    // the last one divides the number, so "1.234.5" is 1234.5, whereas on screen the first comma
    // does.
    const Case base[] = {
        {"1234.5600", 2, "1234.56"}, {"1234,56", 2, "1234.56"}, {"", 2, "0"},      {"-0.005", 2, "-0.01"},
        {"1.234.5", 2, "1234.5"},    {" 7 ", 0, "7"},           {"12.5", 0, "13"},
    };
    for (const Case& c : base) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(curBAS_MEM_Currency(q(c.texto), c.decimales), cur(c.esperado));
    }
}

// Both readers return 0 when the amount is out of range, but with different boxes: the screen one
// shows the text "Importe demasiado grande", the database one the title "Formar Currency".
TEST(FuncConversion, AmountsBeyondTheRangeReachTheUserAsBoxes) {
    {
        ScopedMessageRecorder boxes;
        EXPECT_EQ(curPAN_MEM(q("99999999999999999999"), 2), Currency());
        EXPECT_EQ(boxes.texts(), QStringList{q("Importe demasiado grande")});
    }
    {
        ScopedMessageRecorder boxes;
        EXPECT_EQ(curBAS_MEM_Currency(q("99999999999999999999"), 2), Currency());
        EXPECT_EQ(boxes.titles(), QStringList{q("Formar Currency")});
    }
}

TEST(FuncConversion, StrLNG_PAN_Long) {
    struct Case {
        std::int32_t valor;
        std::int32_t longitud;
        bool cero, miles, ceros;
        const char* esperado;
    };
    // With zero filling, the sign is left out and the length is exact: -42 at 5 gives "00042", and
    // 1234567 at 3 keeps its leftmost digits, "123". A negative length adds no filling. The lowest
    // 32-bit value has no positive counterpart in 32 bits, so its digits, 2147483648, need a wider
    // type.
    const Case cases[] = {
        {0, 0, false, false, false, ""},
        {0, 0, true, false, false, "0"},
        {0, 3, true, false, true, "000"},
        {-42, 5, false, false, true, "00042"},
        {1234567, 3, false, false, true, "123"},
        {7, 5, false, false, true, "00007"},
        {42, -3, false, false, true, "42"},
        {-1234, 0, false, true, false, "-1.234"},
        {1234567, 0, false, true, false, "1.234.567"},
        {std::numeric_limits<std::int32_t>::min(), 0, false, false, false, "-2147483648"},
        {std::numeric_limits<std::int32_t>::min(), 12, false, false, true, "002147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(strLNG_PAN_Long(c.valor, c.longitud, c.cero, c.miles, c.ceros), q(c.esperado));
    }
}

TEST(FuncConversion, StrMEM_PAN_StringAndBoolean) {
    EXPECT_EQ(strMEM_PAN_Boolean(true), q("S"));
    EXPECT_EQ(strMEM_PAN_Boolean(false), q("N"));
    struct Case {
        const char* texto;
        int longitud;
        const char* tipo;
        const char* esperado;
    };
    // Text is cut first and trimmed afterwards, so "ab cdef" at 3 becomes "ab " and then "ab". The
    // type is matched without regard to case or outer blanks. A date is normalized only when a
    // length is given: at 10 "7/3/2004" is rewritten, at 0 it comes back unchanged.
    const Case cases[] = {
        {"  abc  ", 0, "", "abc"},
        {"abcdef", 3, "", "abc"},
        {"ab cdef", 3, "TXT", "ab"},
        {"7/3/2004", 10, " fecha ", "07-03-2004"},
        {"7/3/2004", 0, "FECHA", "7/3/2004"},
        {"9:5", 8, "hora", "09:05:00"},
        {"abc", 2, "FECHA", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(strMEM_PAN_String(q(c.texto), c.longitud, q(c.tipo)), q(c.esperado));
    }
}

TEST(FuncConversion, StrMEM_BAS) {
    using platform::Value;
    struct Case {
        Value valor;
        std::int32_t numero;
        const char* esperado;
    };
    // The number means decimals for an amount and maximum length for a text, where 0 sets no
    // limit. Zero is stored as an empty text for integers and amounts alike, but false is stored
    // as "N".
    const Case cases[] = {
        {Value(std::int32_t{0}), 0, ""},
        {Value(std::int32_t{-5}), 0, "-5"},
        {Value(Currency()), 2, ""},
        {Value(cur("12.345")), 2, "12.35"},
        {Value(cur("-0.5")), 9, "-0.5000"},
        {Value(true), 0, "S"},
        {Value(false), 0, "N"},
        {Value(q("abcdef")), 3, "abc"},
        {Value(q("  ab  ")), 0, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(strMEM_BAS(c.valor, c.numero), q(c.esperado));
    }
    // A QVariant holding a supported type must follow the same rules as a Value.
    EXPECT_EQ(strMEM_BAS(QVariant(42), 0), q("42"));
    EXPECT_EQ(strMEM_BAS(QVariant::fromValue(cur("1.5")), 2), q("1.50"));
    EXPECT_EQ(strMEM_BAS(QVariant(q("x")), 0), q("x"));

    struct Untreated {
        QVariant valor;
        const char* texto;
    };
    // The number in the message depends on the type held, not on the value: a double gives 5
    // whatever it contains. An int is accepted above, but a short is refused.
    const Untreated untreated[] = {
        {QVariant(1.5), "Variable de tipo no tratable '5'"},
        {QVariant(QDate(2004, 3, 7)), "Variable de tipo no tratable '7'"},
        {QVariant(), "Variable de tipo no tratable '0'"},
        {QVariant::fromValue(short(3)), "Variable de tipo no tratable '2'"},
    };
    for (const Untreated& u : untreated) {
        SCOPED_TRACE(u.texto);
        ScopedMessageRecorder boxes;
        EXPECT_EQ(strMEM_BAS(u.valor, 0), QString());
        EXPECT_EQ(boxes.texts(), QStringList{q(u.texto)});
    }
}

TEST(FuncConversion, TextsAreCutToTheirLengthOnCharacterBoundaries) {
    // U+1F600 is two UTF-16 units; a cut between them would leave half a
    // character, which becomes "?" or a replacement character in the
    // database's UTF-8.
    const QString cara = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        QString texto;
        int longitud;
        QString esperado;
    };
    // When the cut would fall inside the pair, the whole character goes: "ab" plus the face is
    // four units, so a length of 3 leaves "ab". A length of 1 on the face alone leaves nothing. In
    // the last row the cut leaves "a ", and trimming then removes the blank.
    const Case cases[] = {
        {q("ab") + cara, 3, q("ab")},
        {q("ab") + cara, 4, q("ab") + cara},
        {q("ab") + cara + q("c"), 4, q("ab") + cara},
        {cara + cara, 3, cara},
        {cara, 1, QString()},
        {q("a ") + cara, 3, q("a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitud);
        EXPECT_EQ(strMEM_BAS(platform::Value(c.texto), c.longitud), c.esperado);
        EXPECT_EQ(strMEM_PAN_String(c.texto, c.longitud, QString()), c.esperado);
        EXPECT_EQ(strBAS_MEM_String(c.texto, c.longitud, q("TXT")), c.esperado);
    }
}

TEST(FuncConversion, BAS_MEM_StringLongBoolean) {
    struct Texto {
        const char* texto;
        int longitud;
        const char* tipo;
        const char* esperado;
    };
    // The database date type is "FEC", and here a length of 0 does not prevent the conversion. The
    // stored form must have two-digit months and days and name a real day, otherwise the result is
    // empty.
    const Texto textos[] = {
        {"  abc  ", 0, "TXT", "abc"}, {"abcdef", 3, "TXT", "abc"},
        {"ab cdef", 3, "", "ab"},     {"2004-03-07", 0, " fec ", "07-03-2004"},
        {"2004-3-7", 0, "FEC", ""},   {"2004-02-30", 0, "FEC", ""},
    };
    for (const Texto& c : textos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(strBAS_MEM_String(q(c.texto), c.longitud, q(c.tipo)), q(c.esperado));
    }
    struct Entero {
        const char* texto;
        std::int32_t esperado;
    };
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Reading stops at the first
    // character that cannot belong to a number, so "12abc" is 12, but blanks between digits are
    // skipped and "1 2 3" is 123.
    const Entero enteros[] = {
        {"12.5", 12},  {"13.5", 14},   {"-12.5", -12},
        {"abc", 0},    {"", 0},        {" -7 ", -7},
        {"12abc", 12}, {"1 2 3", 123}, {"2147483647", 2147483647},
        {"0.5", 0},    {"1.5", 2},
    };
    for (const Entero& c : enteros) {
        SCOPED_TRACE(c.texto);
        ScopedMessageRecorder boxes;
        EXPECT_EQ(lngBAS_MEM_Long(q(c.texto), 0), c.esperado);
        EXPECT_TRUE(boxes.requests().empty());
    }
    {
        ScopedMessageRecorder boxes;
        // The value is above 2147483647, so it is reported in a box and read as 0 instead of
        // wrapping round.
        EXPECT_EQ(lngBAS_MEM_Long(q("99999999999"), 0), 0);
        EXPECT_EQ(boxes.titles(), QStringList{q("(long) BAS -> MEM")});
    }
    struct Verdad {
        const char* texto;
        bool esperado;
    };
    // Only a single S counts as true, in either case and with blanks around it; "SI" is false.
    const Verdad verdades[] = {{" s ", true}, {"S", true}, {"SI", false}, {"", false}, {"N", false}, {"X", false}};
    for (const Verdad& c : verdades) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(booBAS_MEM_Boolean(q(c.texto)), c.esperado);
    }
}

TEST(FuncConversion, SepararFechaEnPartes) {
    struct Case {
        const char* texto;
        std::int32_t dia, mes, anyo;
    };
    // Without separators the text is read as ddmmyyyy or ddmmyy. Years up to 50 belong to 2000 and
    // 51 to 99 to 1900, so a missing year becomes 2000, while 100 stays as it is. Whatever follows
    // the second separator is joined, making "3-4" the year 34 and then 2034. A part too large for
    // its integer becomes 0.
    const Case cases[] = {
        {"07032004", 7, 3, 2004}, {"070304", 7, 3, 2004},       {"7/3/51", 7, 3, 1951},
        {"7.3.50", 7, 3, 2050},   {"07-03", 7, 3, 2000},        {"1-2-3-4", 1, 2, 2034},
        {"", 0, 0, 2000},         {"a7b/c3/2004x", 7, 3, 2004}, {"99999999999/1/2004", 0, 1, 2004},
        {"7/3/100", 7, 3, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        // Starting at -1, which no case expects, shows that each output is written even for an
        // empty text. The split does not validate: a day of 0 is passed on, and rejecting it is
        // left to the functions that normalize.
        std::int32_t d = -1, m = -1, a = -1;
        SepararFechaEnPartes(q(c.texto), d, m, a);
        EXPECT_EQ(d, c.dia);
        EXPECT_EQ(m, c.mes);
        EXPECT_EQ(a, c.anyo);
    }
}

TEST(FuncConversion, DatesInEveryForm) {
    struct Case {
        const char* texto;
        const char* normalizada;
        const char* sql;
    };
    // Dates are read day first, so "2004-03-07" is refused as screen text even though it is the
    // SQL form. Seven digits are ambiguous and refused too. The leap years follow the Gregorian
    // rule: 1900 has no 29 February, 2000 does.
    const Case cases[] = {
        {"070304", "07-03-2004", "2004-03-07"},
        {"07032004", "07-03-2004", "2004-03-07"},
        {"7/3/51", "07-03-1951", "1951-03-07"},
        {"7.3.50", "07-03-2050", "2050-03-07"},
        {"07-03", "07-03-2000", "2000-03-07"},
        {"29/02/2004", "29-02-2004", "2004-02-29"},
        {"29/02/2003", "", ""},
        {"31/04/2004", "", ""},
        {"00/03/2004", "", ""},
        {"0703200", "", ""},
        {"2004-03-07", "", ""},
        {"", "", ""},
        {"  7-3-2004 ", "07-03-2004", "2004-03-07"},
        {"31/12/9999", "31-12-9999", "9999-12-31"},
        {"29/02/1900", "", ""},
        {"29/02/2000", "29-02-2000", "2000-02-29"},
        {"31/02/2004", "", ""},
        {"7 de marzo de 2004", "", ""},
        {"32/01/2004", "", ""},
        {"01/13/2004", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(strNormalizarFecha(q(c.texto)), q(c.normalizada));
        EXPECT_EQ(strFechaSQL(q(c.texto)), q(c.sql));
        // Only a row with a valid date has an SQL text to convert back, and the way back must give
        // the same normalized date.
        if (*c.sql) {
            EXPECT_EQ(strFechaDesdeSQL(q(c.sql)), q(c.normalizada));
        }
    }
    struct Otro {
        const char* texto;
        const char* esperado;
    };
    // The SQL reader ignores outer blanks but insists on the padded form, unlike the screen
    // reader, which accepts "7/3/2004".
    const Otro desdeSql[] = {{"2004-3-7", ""}, {" 2004-03-07 ", "07-03-2004"}, {"2004-02-30", ""}, {"", ""}};
    for (const Otro& c : desdeSql) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(strFechaDesdeSQL(q(c.texto)), q(c.esperado));
    }
    // This form only takes eight digits in ddmmyyyy order and turns them round; a date with
    // separators gives an empty text.
    const Otro aaaammdd[] = {{"07032004", "20040307"}, {"07-03-2004", ""}, {" 07032004 ", "20040307"}, {"", ""}};
    for (const Otro& c : aaaammdd) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(strFechaAAAAMMDD(q(c.texto)), q(c.esperado));
    }
    // A year written "0307" is 307, too large to be given a century, and is padded back to four
    // digits.
    const Otro formato[] = {{"7/3/2004", "07-03-2004"}, {"31/04/2004", ""}, {"abc", ""}, {"07-03-0307", "07-03-0307"}};
    for (const Otro& c : formato) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(strFormatoFecha(q(c.texto)), q(c.esperado));
    }
    EXPECT_EQ(strFormatoFecha(QDate(2004, 3, 7)), q("07-03-2004"));
    // A default QDate is invalid and gives an empty text, as an impossible date does.
    EXPECT_EQ(strFormatoFecha(QDate()), QString());
}

TEST(FuncConversion, Times) {
    struct Case {
        const char* texto;
        const char* esperado;
    };
    // Missing minutes and seconds count as 0, and letters are dropped, so "9h:5m" is 09:05:00.
    // Anything after the second colon is joined, which makes "3:4" 34 seconds. Hours stop at 23
    // and the other parts at 59.
    const Case cases[] = {
        {"23:59:59", "23:59:59"}, {"12", "12:00:00"},      {"9:5", "09:05:00"}, {"0:0:0", "00:00:00"},
        {"24:00:00", ""},         {"10:60:00", ""},        {"10:00:60", ""},    {"", ""},
        {" 9h:5m ", "09:05:00"},  {"1:2:3:4", "01:02:34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(strNormalizarHora(q(c.texto)), q(c.esperado));
    }
    std::int32_t h = -1, m = -1, s = -1;
    SepararHoraEnPartes(q("7:08"), h, m, s);
    EXPECT_EQ(h, 7);
    EXPECT_EQ(m, 8);
    EXPECT_EQ(s, 0);
}

TEST(FuncConversion, StrQuitarPuntoDecimal) {
    struct Case {
        const char* texto;
        const char* esperado;
    };
    // Only the first point is removed, so "1.2.3" gives "12.3". A text without a point gives an
    // empty result, not the text itself.
    const Case cases[] = {{"0.50", "050"}, {"-12.30", "-1230"}, {"1234", ""}, {"1.2.3", "12.3"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        const QString entrada = q(c.texto);
        EXPECT_EQ(strQuitarPuntoDecimal(entrada), q(c.esperado));
        // The result is a separate string, and the caller's text must remain as it was.
        EXPECT_EQ(entrada, q(c.texto));
    }
}
