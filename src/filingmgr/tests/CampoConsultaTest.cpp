// One query column from one row of the column table.
#include "filingmgr/clsCampoConsulta.h"

#include "common/platform/MessageService.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/SentenciaEscrita.h"
#include "filingmgr/clsGesPresentacion.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using filingmgr::clsCampoConsulta;
using filingmgr::clsGesPresentacion;
using FuncColecciones::FilaRegistro;
using platform::ScopedMessageRecorder;

// A row of the column table; the pairs replace the defaults, a missing
// value (nullptr) drops the column from the row.
FilaRegistro Fila(std::initializer_list<std::pair<const char*, const char*>> p_cambios = {}) {
    // The defaults carry blanks and lower case on purpose, so a plain load already exercises the
    // trimming and upper-casing: " nif " must come out as "NIF" and " s" must count as visible.
    std::vector<std::pair<QString, const char*>> valores = {{"CAMPO", " nif "},
                                                            {"TIPO", "str"},
                                                            {"LONGITUD", "9"},
                                                            {"ALINEACION", "d"},
                                                            {"DES_CAS", "NIF del declarante"},
                                                            {"DES_EUS", "Aitortzailearen IFZ"},
                                                            {"VISIBLE", " s"},
                                                            {"ORDENABLE", "S"},
                                                            {"ORDEN_INICIAL", "2"},
                                                            {"CAMPO_TABLA_CAS", ""},
                                                            {"CAMPO_TABLA_EUS", ""},
                                                            {"TIT_CAS", "NIF"},
                                                            {"TIT_EUS", "IFZ"},
                                                            {"FORMATEO", ""},
                                                            {"ORDEN", "1"}};
    // A key that is not among the defaults matches nothing and is ignored without a failure, so a
    // misspelt override leaves the default row in place. To override a new column, add it to the
    // defaults first.
    for (const auto& [clave, valor] : p_cambios)
        for (auto& v : valores)
            if (v.first == QLatin1String(clave)) v.second = valor;
    FilaRegistro fila;
    // An empty text is still added as an empty column; only nullptr leaves the column out. The two
    // differ for the loader: an empty ORDEN_INICIAL reads as 0, while a missing TIPO is an error.
    for (const auto& [clave, valor] : valores)
        if (valor) fila.add(QString::fromUtf8(valor), clave);
    return fila;
}

// Ties a column to a facade of its own, from which it reads the language. The column keeps a plain
// pointer to its sibling member, so the object has to stay where it was built: a copy would still
// point at the facade of the source.
struct Columna {
    clsGesPresentacion ges;
    clsCampoConsulta campo;
    explicit Columna(const char* p_szIdioma = "C") {
        // The language has to be set before booCargar, because the load picks the description and
        // the title by it.
        ges.strIdioma = QLatin1String(p_szIdioma);
        campo.objGesPresentacion = &ges;
    }
};

TEST(CampoConsulta, LoadsTheRowByLanguage) {
    ScopedMessageRecorder cajas;
    Columna c;
    ASSERT_TRUE(c.campo.booCargar(Fila()));
    EXPECT_EQ(c.campo.strNombre, QStringLiteral("NIF"));
    EXPECT_EQ(c.campo.strTipo, QStringLiteral("STR"));
    EXPECT_EQ(c.campo.lngLongitud, 9);
    EXPECT_EQ(c.campo.strAlinecion, QStringLiteral("D"));
    // The row says "d", which is stored as "D" and gives grid alignment 1; a left-aligned column
    // gives 0.
    EXPECT_EQ(c.campo.lngColAlignment(), 1);
    EXPECT_TRUE(c.campo.booVisible);  // " s" is visible
    EXPECT_TRUE(c.campo.booOrdenable);
    EXPECT_EQ(c.campo.intOrdenInicial, 2);
    EXPECT_EQ(c.campo.strDescripcion, QStringLiteral("NIF del declarante"));
    EXPECT_EQ(c.campo.strTitulo, QStringLiteral("NIF"));
    // Neither query column given: "CAMPO" in both languages.
    EXPECT_EQ(c.campo.strCampoTablaCas, QStringLiteral("NIF"));
    EXPECT_EQ(c.campo.strCampoTablaEus, QStringLiteral("NIF"));

    Columna e("E");
    ASSERT_TRUE(e.campo.booCargar(Fila({{"CAMPO_TABLA_CAS", "des_cas"}, {"CAMPO_TABLA_EUS", "des_eus"}})));
    EXPECT_EQ(e.campo.strDescripcion, QStringLiteral("Aitortzailearen IFZ"));
    EXPECT_EQ(e.campo.strTitulo, QStringLiteral("IFZ"));
    EXPECT_EQ(e.campo.strCampoTabla(), QStringLiteral("DES_EUS"));
    // The language changes after the load and there is no reload. strCampoTabla follows it at
    // once, since both query columns are kept and the choice is made at each call, unlike
    // strDescripcion and strTitulo, which the load fixes.
    e.ges.strIdioma = QStringLiteral("C");
    EXPECT_EQ(e.campo.strCampoTabla(), QStringLiteral("DES_CAS"));

    Columna x("X");  // any language but "C" reads the Euskera columns
    ASSERT_TRUE(x.campo.booCargar(Fila({{"CAMPO_TABLA_CAS", "solo_cas"}})));
    EXPECT_EQ(x.campo.strTitulo, QStringLiteral("IFZ"));
    EXPECT_EQ(x.campo.strCampoTabla(), QStringLiteral("SOLO_CAS"));  // the Castellano one in both

    Columna oculta;
    ASSERT_TRUE(oculta.campo.booCargar(Fila({{"VISIBLE", "N"}, {"ALINEACION", "C"}, {"ORDEN_INICIAL", ""}})));
    EXPECT_EQ(oculta.campo.strAlinecion, QStringLiteral("I"));
    EXPECT_EQ(oculta.campo.lngColAlignment(), 0);
    // An empty initial order is no error: it reads as 0, not as the 2 of the default row.
    EXPECT_EQ(oculta.campo.intOrdenInicial, 0);
    EXPECT_TRUE(cajas.requests().empty());
}

// Puts two independent faults in one row to show that the load goes on after the first: the result
// is false, yet the name and the title, which have nothing to do with the faults, are filled in.
TEST(CampoConsulta, AFailingStepIsReportedAndTheOthersRun) {
    ScopedMessageRecorder cajas;
    Columna c;
    // 70000 does not fit a signed 16-bit integer, whose largest value is 32767, so the conversion
    // itself fails.
    EXPECT_FALSE(c.campo.booCargar(Fila({{"TIPO", nullptr}, {"ORDEN_INICIAL", "70000"}})));
    EXPECT_EQ(c.campo.strNombre, QStringLiteral("NIF"));
    EXPECT_EQ(c.campo.strTitulo, QStringLiteral("NIF"));
    ASSERT_EQ(cajas.requests().size(), 2u);  // the missing column, the 16-bit overflow
    EXPECT_EQ(cajas.titles(),
              (QStringList{QStringLiteral("Cargar Valores de Campo"), QStringLiteral("Cargar Valores de Campo")}));
}

// Text is trimmed and becomes a quoted literal with its inner quotes doubled, so " O'Connor "
// gives 'O''Connor'. A numeric column takes a plain decimal with a point and an optional sign; a
// comma, an exponent or a hexadecimal prefix is refused. Blank input gives NULL for both types.
TEST(CampoConsulta, FilterValuesAsBoundValues) {
    const struct {
        const char* tipo;
        const char* valor;
        const char* sql;  // nullptr: refused
    } casos[] = {
        {"STR", "ABC", "'ABC'"},
        {"str", " O'Connor ", "'O''Connor'"},
        {"STR", "   ", "NULL"},
        {"NUM", "", "NULL"},
        {"NUM", "2004", "2004"},
        {"NUM", " -12.5 ", "-12.5"},
        {"STR", "1' OR '1'='1", "'1'' OR ''1''=''1'"},
        {"NUM", "2004 OR 1=1", nullptr},
        {"NUM", "1,5", nullptr},
        {"NUM", "0x10", nullptr},
        {"NUM", "1e3", nullptr},
    };
    // Recorder and column are new for each case, so the box count below belongs to that one value.
    for (const auto& caso : casos) {
        ScopedMessageRecorder cajas;
        Columna c;
        // LONGITUD stays at 9 here, yet the quoted case of 12 characters comes back whole: the
        // column length does not cut a filter value.
        ASSERT_TRUE(c.campo.booCargar(Fila({{"TIPO", caso.tipo}})));
        c.campo.strValorSeleccion = QString::fromUtf8(caso.valor);
        const std::optional<platform::SqlValue> valor = c.campo.ValorSQL();
        // A refusal is an empty optional, which is not the same as a value that holds SQL NULL:
        // the first compares as an empty string, the second as the text "NULL".
        EXPECT_EQ(valor ? prueba::literalSQL(*valor) : QString(), caso.sql ? QString::fromUtf8(caso.sql) : QString())
            << caso.valor;
        EXPECT_EQ(cajas.requests().size(), caso.sql ? 0u : 1u) << caso.valor;
    }
}

// A cell always has exactly the column's width: a short value is filled with blanks and a long one
// loses its end, so "abcdefg" in 5 gives "abcde" and a width of 0 gives an empty cell. An
// alignment letter that is not known, such as "x", fills on the right.
TEST(CampoConsulta, PrintedCells) {
    const struct {
        const char* alineacion;
        const char* longitud;
        const char* valor;
        const char* celda;
    } casos[] = {
        {"D", "5", "ab", "   ab"},    {"C", "5", "ab", " ab  "},      {"I", "5", "ab", "ab   "},
        {"x", "5", " ab ", "ab   "},  {"D", "5", "abcdefg", "abcde"}, {"C", "0", "ab", ""},
        {"I", "4", "ab  cd", "ab  "},  // cut to "ab  ", trimmed, filled again
    };
    for (const auto& caso : casos) {
        Columna c;
        ASSERT_TRUE(c.campo.booCargar(Fila({{"ALINEACION", caso.alineacion}, {"LONGITUD", caso.longitud}})));
        // The value is trimmed before it is filled: " ab " in 5 gives "ab" and three blanks, not
        // its own leading blank.
        const QString celda = c.campo.strValorFormateado(QString::fromUtf8(caso.valor));
        EXPECT_EQ(celda, QString::fromUtf8(caso.celda)) << caso.alineacion << " " << caso.valor;
    }
}

}  // namespace
