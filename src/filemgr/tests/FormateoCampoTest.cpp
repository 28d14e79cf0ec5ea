// A value formatted into the width of its field, by type: masks, signs,
// decimals, cents, defaults and values that do not fit.
#include "filemgr/tests/FormatosPrueba.h"

#include "filemgr/ClsCampo.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCodec.h"

#include <gtest/gtest.h>

using namespace filemgr;
using namespace filemgr::prueba;

namespace {

// A field as a definition line describes it.
ClsCampo campo(const QString& tipo, int longitud, const QString& ciego = QString(),
               const QString& nombre = QStringLiteral("CAMPO")) {
    ColeccionTextos items;
    // The definition is written as one text and split again at each bar, so a name, type or
    // default holding a bar would shift the parts after it. For campo("NUM", 3, "5") the text is
    // F|1|CAMPO|NUM|3|5. The name defaults to CAMPO because the expected boxes below quote it.
    clsProcesadorFicheros::booFSP_COL(QStringLiteral("F|1|%1|%2|%3|%4").arg(nombre, tipo).arg(longitud).arg(ciego),
                                      items, QStringLiteral("|"), 14);
    ClsCampo c;
    c.AsignarPropiedades(items, false);
    return c;
}

}  // namespace

// Each row formats one value and checks the text and the boxes together. A refused value still
// yields a text of the full width, the zero of its type, so the record keeps its layout: "123456"
// in a NUM of 5 gives "00000" and one box. NUM drops outer spaces and leading zeros before
// measuring, which is why "0000042" fits in 5.
TEST(FormateoCampo, EveryTypeByItsClass) {
    const QString numerico = QStringLiteral(
        "Formatear Valor Fichero|Intenta asignar un valor no numérico '%1' en un campo numérico 'CAMPO'");
    // The sign takes one place of the declared length. A NUM+- of 5 therefore holds four digits:
    // "42" becomes "+0042" and "12345" is refused. A minus before zero is kept, and a sign with no
    // digits is refused.
    const QString conSigno = QStringLiteral(
        "Formatear Valor Fichero|Intenta asignar un valor no numérico con signo '%1' en un campo numérico 'CAMPO'");
    // The point and three decimals also come out of the declared length, so a DEC3 of 8 has four
    // integer digits: "12.5" becomes "0012.500" and "12345.5" is refused. Unlike NUM it does not
    // trim spaces, so " 1" is refused. A lone "+" in DEC3+- counts as zero, where NUM+- refuses
    // it.
    const QString tresDec = QStringLiteral(
        "Formatear Valor Fichero|Intenta asignar un valor no numérico con 3 decimales '%1' en un campo numérico "
        "'CAMPO'");
    // Cents are written without their point: in a CENT of 6, "12.34" becomes "001234", four
    // integer digits and two decimals. Trailing zeros do not count as extra decimals, so "12.340"
    // is accepted and "12.345" is not. CENT3 works alike with three decimals, "1.5" giving
    // "001500".
    const QString cent =
        QStringLiteral("Formatear Valor Fichero|Intenta asignar un valor incorrecto '%1' en el campo 'CAMPO'");
    struct Caso {
        const char* tipo;
        // The declared length, not always the length of the result. NE+ writes its plus outside
        // it, so 4 gives "*@+0012#" with four digits. NE+- counts the sign inside it, so 4 gives
        // "*@-005#" with three.
        int n;
        const char* valor;
        const char* texto;
        QString caja;  // "%1" stands for the value
    } casos[] = {
        {"TXT", 5, "ab", "ab   ", {}},
        {"TXT", 5, "  abcdefg ", "abcde", {}},
        {"TXT", 5, "a\tb", "ab   ", {}},
        {"TXT", 5, "a  b", "a  b ", {}},
        {"NUM", 5, "42", "00042", {}},
        {"NUM", 5, " 0042 ", "00042", {}},
        {"NUM", 5, "0000042", "00042", {}},
        {"NUM", 5, "", "00000", {}},
        {"NUM", 5, "123456", "00000", numerico},
        {"NUM", 5, "4a", "00000", numerico},
        {"NUM", 5, "-4", "00000", numerico},
        {"NUM+-", 5, "42", "+0042", {}},
        {"NUM+-", 5, "-7", "-0007", {}},
        {"NUM+-", 5, "", "+0000", {}},
        {"NUM+-", 5, "-0", "-0000", {}},
        {"NUM+-", 5, "+", "+0000", conSigno},
        {"NUM+-", 5, "+-1", "+0000", conSigno},
        {"NUM+-", 5, "12345", "+0000", conSigno},
        {"DEC3", 8, "12.5", "0012.500", {}},
        {"DEC3", 8, ".25", "0000.250", {}},
        {"DEC3", 8, "0.000", "0000.000", {}},
        {"DEC3", 8, "+3", "0003.000", {}},
        {"DEC3", 8, "-1", "0000.000", tresDec},
        {"DEC3", 8, "12,5", "0000.000", tresDec},
        {"DEC3", 8, " 1", "0000.000", tresDec},
        {"DEC3", 8, "1.2345", "0000.000", tresDec},
        {"DEC3", 8, "12345.5", "0000.000", tresDec},
        {"DEC3+-", 9, "-0.001", "-0000.001", {}},
        {"DEC3+-", 9, "", "+0000.000", {}},
        {"DEC3+-", 9, "+", "+0000.000", {}},
        {"DEC3+-", 9, "1.5.2", "+0000.000", tresDec},
        {"CENT", 6, "12.34", "001234", {}},
        {"CENT", 6, "12", "001200", {}},
        {"CENT", 6, "12.340", "001234", {}},
        {"CENT", 6, "", "000000", {}},
        {"CENT", 6, "12.345", "000000", cent},
        {"CENT", 6, "-1", "000000", cent},
        {"CENT", 6, "12345", "000000", cent},
        {"CENT+-", 7, "-12.3", "-001230", {}},
        {"CENT+-", 7, "5", "+000500", {}},
        {"CENT3", 6, "1.5", "001500", {}},
        {"CENT3+-", 7, "-0.125", "-000125", {}},
        {"NE+", 4, "12", "*@+0012#", {}},
        {"NE+-", 4, "-5", "*@-005#", {}},
        {"NNE+", 3, "7", "*&+007#", {}},
        {"NNE+-", 3, "7", "*&+07#", {}},
        {"INE+", 2, "", "*\\+00#", {}},
        {"NE+", 2, "123", "*@+00#", numerico},
    };
    for (const Caso& c : casos) {
        // A recorder for each row keeps the boxes of one value out of the comparison for the next.
        platform::ScopedMessageRecorder boxes;
        const ClsCampo f = campo(QString::fromLatin1(c.tipo), c.n);
        const QString valor = QString::fromUtf8(c.valor);
        const QString texto = f.strFormatearValorFichero(valor);
        EXPECT_EQ(texto, QString::fromUtf8(c.texto)) << c.tipo << " " << c.n << " '" << c.valor << "'";
        // Checked on refused values too. The real length includes the marks around the number: 8
        // for an NE+ of 4, and 7 for an NE+- of 4.
        EXPECT_EQ(texto.size(), f.lngLongRealCampo()) << c.tipo;
        // The expected box quotes the value without tabs but with its spaces, as the DEC3 row " 1"
        // shows.
        QString cleaned = valor;
        cleaned.remove(u'\t');
        EXPECT_EQ(cajas(boxes), c.caja.isEmpty() ? QStringList() : QStringList{c.caja.arg(cleaned)})
            << c.tipo << " '" << c.valor << "'";
    }
}

// The default is checked twice, as the raw value and as the text formatted from it. The word
// filler, in lower or upper case, is not a constant: TXT then gives blanks and NUM its zero. The
// cent types have an empty default that still formats as zeros, "+000" for a CENT+- of 4.
TEST(FormateoCampo, AFieldWithoutValueTakesItsConstantOrTheZeroOfItsType) {
    struct Caso {
        const char* tipo;
        int n;
        const char* ciego;
        const char* defecto;
        const char* texto;
    } casos[] = {
        {"TXT", 5, "R01", "R01", "R01  "},  {"NUM", 3, "5", "5", "005"},     {"TXT", 4, "filler", "", "    "},
        {"NUM", 3, "FILLER", "0", "000"},   {"NUM+-", 3, "", "+0", "+00"},   {"DEC3+-", 7, "", "+0.000", "+00.000"},
        {"DEC3", 6, "", "0.000", "00.000"}, {"CENT", 4, "", "", "0000"},     {"CENT+-", 4, "", "", "+000"},
        {"CENT3+-", 5, "", "", "+0000"},    {"NE+-", 3, "", "+0", "*@+00#"}, {"NE+", 3, "", "0", "*@+000#"},
    };
    // One recorder serves the whole table because no default in it may raise a box.
    platform::ScopedMessageRecorder boxes;
    for (const Caso& c : casos) {
        const ClsCampo f = campo(QString::fromLatin1(c.tipo), c.n, QString::fromUtf8(c.ciego));
        EXPECT_EQ(f.strValorDefectoCampo(), QString::fromUtf8(c.defecto)) << c.tipo << " " << c.ciego;
        EXPECT_EQ(f.strValorFichero_ValDefect(), QString::fromUtf8(c.texto)) << c.tipo << " " << c.ciego;
    }
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
}

// The class names do not follow the type names for decimals: the signed DEC3+- belongs to FTO_DEC3
// and the unsigned DEC3 to FTO_DEC3+. NE+, NNE+ and INE+ share the class of NUM, as their plus is
// fixed and lies outside the digits.
TEST(FormateoCampo, ClassesOfTheFourteenTypesAndOfAnUnknownOne) {
    const std::pair<const char*, const char*> clases[] = {
        {"TXT", "FTO_TXT"},         {"NUM", "FTO_NUM"},     {"NUM+-", "FTO_NUM+-"},   {"DEC3+-", "FTO_DEC3"},
        {"DEC3", "FTO_DEC3+"},      {"INE+", "FTO_NUM"},    {"NE+", "FTO_NUM"},       {"NNE+", "FTO_NUM"},
        {"NE+-", "FTO_NUM+-"},      {"NNE+-", "FTO_NUM+-"}, {"CENT+-", "FTO_CENT+-"}, {"CENT", "FTO_CENT"},
        {"CENT3+-", "FTO_CENT3+-"}, {"CENT3", "FTO_CENT3"},
    };
    platform::ScopedMessageRecorder boxes;
    for (const auto& [tipo, clase] : clases)
        EXPECT_EQ(campo(QString::fromLatin1(tipo), 3).strTipoFormateo(), QString::fromLatin1(clase)) << tipo;
    // This must come before the unknown type, whose box goes to the same recorder.
    EXPECT_TRUE(boxes.requests().empty());

    // An unknown type is formatted as text after its box.
    const ClsCampo raro = campo(QStringLiteral("FECHA"), 4);
    EXPECT_EQ(raro.strFormatearValorFichero(QStringLiteral("12")), QStringLiteral("12  "));
    // A list of exactly one text also proves that building the field and formatting its value show
    // the box once between them.
    ASSERT_EQ(boxes.texts(), QStringList{QStringLiteral("Tipo de campo desconocido 'FECHA'")});
}

// Splitting trims as it goes: "-0012.500" gives "-", "12" and "5". An integer part that is absent
// stays empty, as in "+.25", while "000" keeps one zero. On failure the outputs hold what was read
// before the offending character, so "1.2.3" returns false with "1" and "2".
TEST(FormateoCampo, NumberSplittingAndZeroTrimming) {
    struct Division {
        const char* valor;
        bool ok;
        const char *signo, *entero, *decimal;
    } divisiones[] = {
        {"-0012.500", true, "-", "12", "5"},
        {"+.25", true, "+", "", "25"},
        {"000", true, "", "0", ""},
        {"1.2.3", false, "", "1", "2"},
        {"1-2", false, "", "1", ""},
        {"1 2", false, "", "1", ""},
        {"", true, "", "", ""},
        {"7.", true, "", "7", ""},
    };
    for (const Division& d : divisiones) {
        // New strings for each row, so parts left by the previous number cannot pass for this
        // one's.
        QString s, e, dec;
        EXPECT_EQ(ClsCampo::booDescomponerNumeroCampo(QString::fromLatin1(d.valor), QStringLiteral("."), s, e, dec),
                  d.ok)
            << d.valor;
        EXPECT_EQ(s, QString::fromLatin1(d.signo)) << d.valor;
        EXPECT_EQ(e, QString::fromLatin1(d.entero)) << d.valor;
        EXPECT_EQ(dec, QString::fromLatin1(d.decimal)) << d.valor;
    }
    // The text, then its zeros trimmed on the left, then on the right. A text of zeros keeps one
    // of them and an empty text stays empty. Right trimming suits decimals only: "500" may become
    // "5" after a point, but "1000" as an integer would change its value.
    const std::tuple<const char*, const char*, const char*> ceros[] = {
        {"000", "0", "0"},   {"", "", ""},    {"0042", "42", "0042"},
        {"500", "500", "5"}, {"0", "0", "0"}, {"1000", "1000", "1"},
    };
    for (const auto& [t, izq, der] : ceros) {
        EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda(QString::fromLatin1(t)), QString::fromLatin1(izq)) << t;
        EXPECT_EQ(ClsCampo::strQuitarCerosDerecha(QString::fromLatin1(t)), QString::fromLatin1(der)) << t;
    }
}

// A name keeps its width in the record and in the file: accents composed
// from two characters count as one, and a character Windows-1252 lacks is
// its one "?" already in the record.
TEST(FormateoCampo, NamesKeepTheirWidthInTheRecordAndOnDisk) {
    // The width must be measured after the replacement. The emoji takes two QChar units but one
    // "?", so cutting "Ana 😀 Pérez García" to 12 units first would leave 11 characters once
    // replaced.
    const ClsCampo nombre = campo(QStringLiteral("TXT"), 12);
    struct Caso {
        QString valor;
        QString texto;
    } casos[] = {
        {QStringLiteral("Muñoz Íñigo"), QStringLiteral("Muñoz Íñigo ")},
        {QStringLiteral("Mun\u0303oz I\u0301n\u0303igo"), QStringLiteral("Muñoz Íñigo ")},
        {QStringLiteral("Łukasz €5"), QStringLiteral("?ukasz €5   ")},
        {QStringLiteral("Ana \U0001F600 Pérez"), QStringLiteral("Ana ? Pérez ")},
        {QStringLiteral("Ana \U0001F600 Pérez García"), QStringLiteral("Ana ? Pérez ")},
    };
    for (const Caso& c : casos) {
        const QString texto = nombre.strFormatearValorFichero(c.valor);
        EXPECT_EQ(texto, c.texto);
        // Counts bytes where the comparison above counts characters; they agree because
        // Windows-1252 uses one byte for each character.
        EXPECT_EQ(platform::encode(texto).size(), 12) << texto.toStdString();
    }
}

// A field declared shorter than its type's own form (sign, point,
// decimals) refuses its zero with its class's box and takes the class's
// placeholder; where not even the sign, the point and the decimals fit
// there is no placeholder: the failure is told first and the body is
// empty. The definition check refuses such a length.
TEST(FormateoCampo, AFieldTooShortForItsTypeRefusesItsZero) {
    const QString dec = QStringLiteral(
        "Formatear Valor Fichero|Intenta asignar un valor no numérico con 3 decimales '%1' "
        "en un campo numérico 'CAMPO'");
    const QString cen =
        QStringLiteral("Formatear Valor Fichero|Intenta asignar un valor incorrecto '' en el campo 'CAMPO'");
    const QString sig = QStringLiteral(
        "Formatear Valor Fichero|Intenta asignar un valor no numérico con signo '+0' en un "
        "campo numérico 'CAMPO'");
    // The box raised when the digits left for the integer part are negative: a DEC3 of 3 less its
    // point and three decimals leaves -1. With a length of 4 none are left, which still allows the
    // placeholder ".000".
    const QString sinSitio = QStringLiteral("Formatear Valor Decimal|Llamada a procedimiento o argumento no válidos");
    struct Caso {
        const char* tipo;
        int n;
        // The least length the type accepts. For DEC3 it is 5, one digit, the point and three
        // decimals; for CENT it is 2, the decimals alone. Each row declares a length one or two
        // below it.
        int minimo;
        const char* texto;
        // The order counts: the missing room is told before the refusal of the class. The cent
        // boxes quote an empty value because that is the default of those types.
        QStringList cajas;
    } casos[] = {
        {"DEC3", 3, 5, "", {sinSitio, dec.arg("0.000")}},
        {"DEC3", 4, 5, ".000", {dec.arg("0.000")}},
        {"DEC3+-", 4, 6, "", {sinSitio, dec.arg("+0.000")}},
        {"DEC3+-", 5, 6, "+.000", {dec.arg("+0.000")}},
        {"CENT", 1, 2, "", {sinSitio, cen}},
        {"CENT+-", 2, 3, "", {sinSitio, cen}},
        {"CENT3", 2, 3, "", {sinSitio, cen}},
        {"CENT3+-", 3, 4, "", {sinSitio, cen}},
        {"NUM+-", 1, 2, "+", {sig}},
        {"NE+-", 1, 2, "*@+#", {sig}},
    };
    for (const Caso& c : casos) {
        platform::ScopedMessageRecorder boxes;
        const ClsCampo f = campo(QString::fromLatin1(c.tipo), c.n);
        // The value is the field's own default, so the refusal comes from the length and not from
        // bad input.
        const QString texto = f.strFormatearValorFichero(f.strValorDefectoCampo());
        EXPECT_EQ(texto, QString::fromLatin1(c.texto)) << c.tipo << " " << c.n;
        EXPECT_EQ(cajas(boxes), c.cajas) << c.tipo << " " << c.n;
        EXPECT_EQ(ClsCampo::lngLongitudMinima(QString::fromLatin1(c.tipo)), c.minimo) << c.tipo;
    }
    // The shortest fields that hold their type's form take values again.
    platform::ScopedMessageRecorder boxes;
    EXPECT_EQ(campo(QStringLiteral("DEC3"), 5).strFormatearValorFichero(QStringLiteral("1.5")),
              QStringLiteral("1.500"));
    // A CENT of 2 has no integer digits, so it takes only values whose integer part is empty: ".5"
    // becomes "50".
    EXPECT_EQ(campo(QStringLiteral("CENT"), 2).strFormatearValorFichero(QStringLiteral(".5")), QStringLiteral("50"));
    EXPECT_EQ(campo(QStringLiteral("CENT3+-"), 4).strFormatearValorFichero(QStringLiteral("-.001")),
              QStringLiteral("-001"));
    EXPECT_EQ(campo(QStringLiteral("NUM+-"), 2).strFormatearValorFichero(QStringLiteral("-7")), QStringLiteral("-7"));
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();

    // Asked directly, the decimal body never takes a negative number of
    // digits either: it is empty, after the failure's box.
    QString cuerpo = QStringLiteral("antes");
    platform::ScopedMessageRecorder directo;
    EXPECT_FALSE(
        campo(QStringLiteral("CENT3+-"), 2).booFormatearValorDecimal(QStringLiteral("1"), 3, cuerpo, true, true));
    EXPECT_EQ(cuerpo, QString());
    // Only the first of the two boxes appears here, since the refusal of the class is not raised
    // on this direct call.
    EXPECT_EQ(cajas(directo), QStringList{sinSitio});
}
