// The query-column record the restore preview and the filing selection
// share: what each kind of column table row loads, and the filter value
// that never becomes SQL of its own.
#include "common/clsCampoConsulta.h"

#include "common/platform/MessageService.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/SentenciaEscrita.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using Definicion = clsCampoConsulta::Definicion;
using FuncColecciones::FilaRegistro;
using platform::ScopedMessageRecorder;

// A preview row; the extra pairs are added (a selection row's columns).
FilaRegistro Fila(std::initializer_list<std::pair<const char*, const char*>> p_extra = {}) {
    // CAMPO carries blanks and lower case, and ALINEACION a lower-case c, while the tests expect
    // NIF and C: the load has to tidy both. VISIBLE is N, so the column loads as hidden.
    std::vector<std::pair<const char*, const char*>> valores = {
        {"CAMPO", " nif "}, {"TIPO", "str"},    {"LONGITUD", "9"},         {"ALINEACION", "c"},
        {"DES_CAS", "NIF"}, {"DES_EUS", "IFZ"}, {"TIT_CAS", "NIF titulo"}, {"TIT_EUS", "IFZ izenburua"},
        {"VISIBLE", "N"},
    };
    valores.insert(valores.end(), p_extra.begin(), p_extra.end());
    FilaRegistro fila;
    // The pairs are key first, but add takes the value first and the key second.
    for (const auto& [clave, valor] : valores) fila.add(QString::fromUtf8(valor), QString::fromLatin1(clave));
    return fila;
}

// At namespace scope the array behind an initializer_list lives as long as the list itself, so
// passing this by value to Fila copies no pairs and leaves nothing dangling.
const std::initializer_list<std::pair<const char*, const char*>> kSeleccion = {
    {"ORDENABLE", "s"},      {"ORDEN_INICIAL", "3"}, {"CAMPO_TABLA_CAS", "nif_cas"}, {"CAMPO_TABLA_EUS", "nif_eus"},
    {"FORMATEO", "importe"},
};

TEST(clsCampoConsulta, EachDefinitionReadsItsOwnColumns) {
    const struct {
        Definicion definicion;
        bool filaDeSeleccion;
        bool correcto;
        std::size_t cajas;       // the selection's five columns missing from a preview row
        const char* alineacion;  // a hidden selection column is left-aligned
        const char* formateo;
        std::int16_t orden;
    } casos[] = {
        {Definicion::Informe, false, true, 0, "C", "", 0},
        {Definicion::Informe, true, true, 0, "C", "", 0},  // the extra columns are not read
        {Definicion::Seleccion, true, true, 0, "I", "IMPORTE", 3},
        {Definicion::Seleccion, false, false, 5, "I", "", 0},
    };
    for (const auto& caso : casos) {
        ScopedMessageRecorder cajas;
        clsCampoConsulta campo(caso.definicion);
        campo.strIdioma = QStringLiteral("C");
        // A leftover from an earlier use: the empty check after the load shows that booCargar
        // clears it, in the failing case too.
        campo.strValorSeleccion = QStringLiteral("anterior");
        EXPECT_EQ(campo.booCargar(caso.filaDeSeleccion ? Fila(kSeleccion) : Fila()), caso.correcto);
        // A missing column does not end the load. The last case lacks five, so it gets five boxes
        // and a false answer, yet the name, title and visibility checked below are still filled
        // from the columns the row has.
        EXPECT_EQ(cajas.requests().size(), caso.cajas);
        for (const auto& caja : cajas.requests()) EXPECT_EQ(caja.title, QStringLiteral("Cargar Valores de Campo"));
        EXPECT_EQ(campo.strNombre, QStringLiteral("NIF"));
        EXPECT_EQ(campo.strTitulo, QStringLiteral("NIF titulo"));
        EXPECT_FALSE(campo.booVisible);
        EXPECT_TRUE(campo.strValorSeleccion.isEmpty());
        EXPECT_EQ(campo.strAlinecion, QLatin1String(caso.alineacion));
        EXPECT_EQ(campo.strFormateo, QLatin1String(caso.formateo));
        EXPECT_EQ(campo.intOrdenInicial, caso.orden);
    }
}

TEST(clsCampoConsulta, TheLanguageChoosesTextsAndQueryColumn) {
    // Just an exact upper-case C chooses the _CAS columns; E, an empty language and a lower-case c
    // all give the _EUS ones.
    for (const char* idioma : {"C", "E", "", "c"}) {
        const bool castellano = QLatin1String(idioma) == QLatin1String("C");
        clsCampoConsulta campo(Definicion::Seleccion);
        campo.strIdioma = QLatin1String(idioma);
        ASSERT_TRUE(campo.booCargar(Fila(kSeleccion)));
        EXPECT_EQ(campo.strDescripcion, castellano ? QStringLiteral("NIF") : QStringLiteral("IFZ")) << idioma;
        EXPECT_EQ(campo.strTitulo, castellano ? QStringLiteral("NIF titulo") : QStringLiteral("IFZ izenburua"));
        // The row holds nif_cas and nif_eus in lower case, so the query column comes back in upper
        // case as well as chosen by language.
        EXPECT_EQ(campo.strCampoTabla(), castellano ? QStringLiteral("NIF_CAS") : QStringLiteral("NIF_EUS"));
    }
}

TEST(clsCampoConsulta, AFilterValueIsATextOrAPlainNumberOrNothing) {
    const struct {
        const char* tipo;
        const char* valor;
        const char* sql;  // nullptr: refused with a box
    } casos[] = {
        {"STR", " O'Brien ", "'O''Brien'"}, {"STR", "", "NULL"},     {"NUM", " 12 ", "12"}, {"NUM", "-1.5", "-1.5"},
        {"NUM", "1 OR 1=1", nullptr},       {"NUM", "1e3", nullptr},
    };
    // ValorSQL needs just the type and the typed value here, so no row is loaded, and the outcomes
    // are the same for both definitions.
    for (const Definicion definicion : {Definicion::Informe, Definicion::Seleccion}) {
        for (const auto& caso : casos) {
            ScopedMessageRecorder cajas;
            clsCampoConsulta campo(definicion);
            campo.strTipo = QLatin1String(caso.tipo);
            campo.strValorSeleccion = QString::fromUtf8(caso.valor);
            // No value and a NULL value are different answers. An empty text gives a value written
            // as NULL and no box; 1e3 gives no value at all and one box, so a caller has to test
            // has_value before using the result.
            const std::optional<platform::SqlValue> valor = campo.ValorSQL();
            EXPECT_EQ(valor.has_value(), caso.sql != nullptr) << caso.valor;
            // EXPECT_EQ does not stop the test on a failure, so both sides are tested again here;
            // otherwise a wrong answer would read an empty optional or compare with a null text.
            if (valor && caso.sql) {
                EXPECT_EQ(prueba::literalSQL(*valor), QString::fromUtf8(caso.sql)) << caso.valor;
            }
            EXPECT_EQ(cajas.requests().size(), caso.sql ? 0u : 1u) << caso.valor;
        }
    }
}

}  // namespace
