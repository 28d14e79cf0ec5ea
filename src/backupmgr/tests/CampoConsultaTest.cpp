// Column definitions of a query list, and the fixed-width alignment they use.
#include "backupmgr/FuncCadenas.h"
#include "backupmgr/clsCampoConsulta.h"
#include "backupmgr/tests/PruebasCopia.h"
#include "common/testing/SentenciaEscrita.h"

#include <gtest/gtest.h>

namespace backupmgr_tests {
namespace {

using backupmgr::clsCampoConsulta;

// Each pair is written key first, while add takes the value first, hence the swapped arguments.
FuncColecciones::FilaRegistro fila(std::initializer_list<std::pair<const char*, const char*>> p_Valores) {
    FuncColecciones::FilaRegistro f;
    for (const auto& [clave, valor] : p_Valores) f.add(QString::fromUtf8(valor), QString::fromUtf8(clave));
    return f;
}

// A valid column record in which callers vary only width, alignment and visibility. The blanks and
// lower case in CAMPO and TIPO are there for the loading test, which expects them trimmed and
// upper-cased.
FuncColecciones::FilaRegistro filaCompleta(const char* p_strLongitud = "9", const char* p_strAlineacion = "I",
                                           const char* p_strVisible = "S") {
    return fila({{"CAMPO", " nif "},
                 {"TIPO", " str"},
                 {"LONGITUD", p_strLongitud},
                 {"ALINEACION", p_strAlineacion},
                 {"DES_CAS", "NIF del declarante"},
                 {"DES_EUS", "Aitortzailearen IFZ"},
                 {"TIT_CAS", "NIF"},
                 {"TIT_EUS", "IFZ"},
                 {"VISIBLE", p_strVisible},
                 {"ORDEN", "1"}});
}

TEST(CampoConsultaTest, LoadsEveryFieldByItsRule) {
    clsCampoConsulta c;
    c.strIdioma = QStringLiteral("C");
    // A leftover selection, set so that the check further down proves that loading empties it.
    c.strValorSeleccion = QStringLiteral("anterior");
    ASSERT_TRUE(c.booCargar(filaCompleta()));
    EXPECT_EQ(c.strNombre, QStringLiteral("NIF"));
    EXPECT_EQ(c.strTipo, QStringLiteral("STR"));
    EXPECT_EQ(c.lngLongitud, 9);
    EXPECT_EQ(c.strDescripcion, QStringLiteral("NIF del declarante"));
    EXPECT_EQ(c.strTitulo, QStringLiteral("NIF"));
    EXPECT_TRUE(c.booVisible);
    EXPECT_TRUE(c.strValorSeleccion.isEmpty());
    // Both "E" and an empty language take the _EUS columns; the _CAS ones were taken above for
    // "C".
    for (const char* idioma : {"E", ""}) {
        clsCampoConsulta e;
        e.strIdioma = QString::fromLatin1(idioma);
        ASSERT_TRUE(e.booCargar(filaCompleta()));
        EXPECT_EQ(e.strDescripcion, QStringLiteral("Aitortzailearen IFZ")) << idioma;
        EXPECT_EQ(e.strTitulo, QStringLiteral("IFZ"));
    }
}

TEST(CampoConsultaTest, WidthVisibilityAndAlignmentTables) {
    struct Caso {
        const char* longitud;
        std::int32_t esperada;
    };
    // Width is read from the leading number: "12abc" gives 12 and an empty text 0. Halves go to
    // the even neighbour, so 10.5 becomes 10 while 11.5 becomes 12.
    for (const Caso& c : {Caso{"12abc", 12}, Caso{"", 0}, Caso{"10.5", 10}, Caso{"11.5", 12}, Caso{" 7 ", 7}}) {
        clsCampoConsulta campo;
        ASSERT_TRUE(campo.booCargar(filaCompleta(c.longitud)));
        EXPECT_EQ(campo.lngLongitud, c.esperada) << c.longitud;
    }
    struct Visible {
        const char* valor;
        bool visible;
    };
    // Only a single S counts as visible, after trimming and in either case; "SI" does not.
    for (const Visible& v :
         {Visible{" s ", true}, Visible{"S", true}, Visible{"SI", false}, Visible{"", false}, Visible{"N", false}}) {
        clsCampoConsulta campo;
        ASSERT_TRUE(campo.booCargar(filaCompleta("9", "I", v.valor)));
        EXPECT_EQ(campo.booVisible, v.visible) << v.valor;
    }
    struct Alineacion {
        const char* valor;
        std::int32_t lista;
        const char* formateado;  // "ab" in 5 characters
    };
    // The value " ab " is trimmed to two characters, which leaves three blanks to share out in a
    // width of 5: all before for D, one before and two after for C, all after for I. An empty
    // alignment acts as I. The list's own codes are 0 left, 1 right and 2 centre.
    for (const Alineacion& a : {Alineacion{"d", 1, "   ab"}, Alineacion{"C", 2, " ab  "}, Alineacion{"I", 0, "ab   "},
                                Alineacion{"", 0, "ab   "}}) {
        clsCampoConsulta campo;
        ASSERT_TRUE(campo.booCargar(filaCompleta("5", a.valor)));
        EXPECT_EQ(campo.lngColAlignment(), a.lista) << a.valor;
        EXPECT_EQ(campo.strValorFormateado(QStringLiteral(" ab ")), QString::fromLatin1(a.formateado)) << a.valor;
    }
    // Width 0 leaves no room, so the formatted value is empty and not the whole text.
    clsCampoConsulta cero;
    ASSERT_TRUE(cero.booCargar(filaCompleta("0")));
    EXPECT_EQ(cero.strValorFormateado(QStringLiteral("ab")), QString());
    // Cut to three characters, "ab cdef" keeps the blank at its end: blanks made by the cut are
    // not trimmed away.
    clsCampoConsulta corto;
    ASSERT_TRUE(corto.booCargar(filaCompleta("3")));
    EXPECT_EQ(corto.strValorFormateado(QStringLiteral("ab cdef")), QStringLiteral("ab "));
}

TEST(CampoConsultaTest, SqlValueOfASelection) {
    clsCampoConsulta texto;
    ASSERT_TRUE(texto.booCargar(filaCompleta()));
    clsCampoConsulta numero;
    // This record has no ORDEN and still loads, so that column is not required.
    ASSERT_TRUE(numero.booCargar(fila({{"CAMPO", "N"},
                                       {"TIPO", "NUM"},
                                       {"LONGITUD", "5"},
                                       {"ALINEACION", "D"},
                                       {"DES_CAS", ""},
                                       {"DES_EUS", ""},
                                       {"TIT_CAS", ""},
                                       {"TIT_EUS", ""},
                                       {"VISIBLE", "S"}})));
    struct Caso {
        clsCampoConsulta* campo;
        const char* seleccion;
        const char* sql;
    };
    // Blank selections become NULL for text, and an empty one does for a number too. Text is
    // trimmed, quoted and has its inner quote doubled, so " O'Brien " gives 'O''Brien'; a number
    // is trimmed and left bare.
    for (const Caso& c :
         {Caso{&texto, "", "NULL"}, Caso{&texto, "   ", "NULL"}, Caso{&texto, " O'Brien ", "'O''Brien'"},
          Caso{&numero, " 12 ", "12"}, Caso{&numero, "", "NULL"}}) {
        c.campo->strValorSeleccion = QString::fromUtf8(c.seleccion);
        // ValorSQL may hold no value; a default SqlValue then stands in for it, so the comparison
        // fails plainly without reading an empty optional.
        EXPECT_EQ(prueba::literalSQL(c.campo->ValorSQL().value_or(platform::SqlValue())), QString::fromUtf8(c.sql))
            << c.seleccion;
    }
    texto.strCampoTablaCas = QStringLiteral("NIF_CAS");
    texto.strCampoTablaEus = QStringLiteral("NIF_EUS");
    // The table field is chosen when asked for, so changing the language after loading switches
    // from NIF_CAS to NIF_EUS without a reload.
    texto.strIdioma = QStringLiteral("C");
    EXPECT_EQ(texto.strCampoTabla(), QStringLiteral("NIF_CAS"));
    texto.strIdioma = QStringLiteral("E");
    EXPECT_EQ(texto.strCampoTabla(), QStringLiteral("NIF_EUS"));
}

TEST(CampoConsultaTest, AMissingColumnFailsItsStepOnly) {
    // Drops messages from earlier tests, since the count below must cover this load alone.
    mensajes().clear();
    clsCampoConsulta c;
    c.strIdioma = QStringLiteral("C");
    c.strTitulo = QStringLiteral("anterior");
    // Both title columns are left out, and ORDEN too. With language C only TIT_CAS is looked up,
    // which is why exactly one message is expected and why it names that column.
    EXPECT_FALSE(c.booCargar(fila({{"CAMPO", "NIF"},
                                   {"TIPO", "STR"},
                                   {"LONGITUD", "9"},
                                   {"ALINEACION", "D"},
                                   {"DES_CAS", "d"},
                                   {"DES_EUS", "e"},
                                   {"VISIBLE", "S"}})));
    EXPECT_EQ(c.strNombre, QStringLiteral("NIF"));
    EXPECT_EQ(c.strTitulo, QStringLiteral("anterior")) << "the failed field keeps its value";
    EXPECT_TRUE(c.booVisible) << "the steps after it still run";
    ASSERT_EQ(mensajes().requests().size(), 1u);
    EXPECT_EQ(mensajes().requests()[0].title, QStringLiteral("Cargar Valores de Campo"));
    EXPECT_TRUE(mensajes().requests()[0].text.contains(QStringLiteral("TIT_CAS")));
}

TEST(CampoConsultaTest, Justification) {
    using backupmgr::varJustificar;
    // The codes here are 10 right, 11 left and 12 centre, unlike the list's 0 to 2. Outer blanks
    // go before padding, so " ab " fills 5 as three blanks and "ab".
    EXPECT_EQ(varJustificar(QStringLiteral(" ab "), 10, 5), QStringLiteral("   ab"));
    EXPECT_EQ(varJustificar(QStringLiteral("ab"), 11, 5), QStringLiteral("ab   "));
    // Three spare characters do not divide evenly: one goes before and two after, the odd blank to
    // the right.
    EXPECT_EQ(varJustificar(QStringLiteral("abc"), 12, 6), QStringLiteral(" abc  "));
    EXPECT_EQ(varJustificar(QStringLiteral("abcd efg"), 11, 5), QStringLiteral("abcd "));
    EXPECT_EQ(varJustificar(QStringLiteral("abc"), 10, 0), QString());
    // An unknown code gives the text back without padding.
    EXPECT_EQ(varJustificar(QStringLiteral("abc"), 99, 5), QStringLiteral("abc"));
}

}  // namespace
}  // namespace backupmgr_tests
