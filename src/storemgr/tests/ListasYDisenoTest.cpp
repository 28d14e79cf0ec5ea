// Code lists, row collections and the design check of the database storage.
#include "storemgr/clsInterfazAlmacDAO36.h"
#include "common/testing/AlmacenPrueba.h"

#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

using platform::Collection;
using platform::ScopedMessageRecorder;
using storemgr::clsInterfazAlmacDAO36;
using storemgr::ColeccionListas;
using storemgr::EntradaDiseño;
using storemgr::ListaDiseño;

namespace {

// Googletest builds a new fixture object for each test, so changes to the connection or the copy
// in one test do not reach the next. The order of the two members matters: almacen_ is declared
// after copia_ and is therefore destroyed first, before the copy whose path it was connected to.
class ListasYDisenoTest : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so the tests can rely on an open
    // connection.
    void SetUp() override { ASSERT_TRUE(almacen_.booConectar(copia_.path(), false, false)); }

    // "key=CODIGO/DES_CAS/DES_EUS" of every entry, joined by ";".
    static QString volcar(const storemgr::ListaCodigos& lista) {
        // The entries are written in list order, so comparing the whole string checks order, keys
        // and texts at once.
        QStringList out;
        for (const auto& e : lista)
            out << e.key + u'=' + e.value.value(QStringLiteral("CODIGO")) + u'/' +
                       e.value.value(QStringLiteral("DES_CAS")) + u'/' + e.value.value(QStringLiteral("DES_EUS"));
        return out.join(u';');
    }

    prueba::CopiaFixture copia_{QStringLiteral("ALMACEN.mdb")};
    clsInterfazAlmacDAO36 almacen_;
};

// With the numeric flag the code is reduced to its number before the key is built: "01" becomes 1
// and K_1, and "AB", which has no digits, becomes 0 and K_0. Without it the text is kept, leading
// zero included. The flag does not affect sorting, which is why K_0 comes last in the numeric
// case.
TEST_F(ListasYDisenoTest, CodeListKeysFollowTheNumericFlag) {
    struct Caso {
        bool numerico;
        const char* esperado;
    };
    const Caso casos[] = {
        {true, "K_1=1/Álava/Araba;K_2=2/Albacete/Albacete;K_0=0/Minúsculas/Txikiak"},
        {false, "K_01=01/Álava/Araba;K_2=2/Albacete/Albacete;K_AB=AB/Minúsculas/Txikiak"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numerico);
        ScopedMessageRecorder cajas;
        ColeccionListas listas;
        // The name is passed with blanks and in lower case on purpose: the list must be filed
        // under the trimmed, upper-case PROVINCIAS.
        EXPECT_TRUE(almacen_
                        .booAgregarLista(QStringLiteral(" provincias "), QStringLiteral("CODIGO"), c.numerico,
                                         QStringLiteral("DES_CAS"), QStringLiteral("DES_EUS"), QStringLiteral("CODIGO"),
                                         QStringLiteral("PROVINCIAS"), listas)
                        .toBool());
        // Positions start at 1. This must be fatal, since the next check dereferences the list at
        // that position.
        ASSERT_EQ(listas.keyAt(1), QStringLiteral("PROVINCIAS"));
        // Ordered by the code as text: "01" < "2" < "ab".
        EXPECT_EQ(volcar(*listas.at(1)), QString::fromUtf8(c.esperado));
        EXPECT_TRUE(cajas.requests().empty());
    }
}

// Two different failures, told apart by the title of the box: a code repeated within one table
// stops the list from being built, while a repeated list name is met only when the finished list
// is added to the collection.
TEST_F(ListasYDisenoTest, RepeatedCodesAndRepeatedListNamesFail) {
    ScopedMessageRecorder cajas;
    ColeccionListas listas;
    EXPECT_FALSE(almacen_
                     .booAgregarLista(QStringLiteral("R"), QStringLiteral("CODIGO"), false, QStringLiteral("DES_CAS"),
                                      QStringLiteral("DES_EUS"), QStringLiteral("CODIGO"),
                                      QStringLiteral("LISTA_REPETIDA"), listas)
                     .toBool());
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Crear Lista")});
    EXPECT_TRUE(listas.isEmpty());

    cajas.clear();
    // The second name, " p ", equals "P" once trimmed and upper-cased, so it is refused. The
    // numeric flag differs between the rounds so that the lists can be told apart: the first has
    // K_1, whereas the second would have K_01.
    for (int vez = 1; vez <= 2; ++vez)
        almacen_.booAgregarLista(vez == 1 ? QStringLiteral("P") : QStringLiteral(" p "), QStringLiteral("CODIGO"),
                                 vez == 1, QStringLiteral("DES_CAS"), QStringLiteral("DES_EUS"),
                                 QStringLiteral("CODIGO"), QStringLiteral("PROVINCIAS"), listas);
    // One title for two calls also shows that the first call raised no box.
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Agregar Lista")});
    ASSERT_EQ(listas.count(), 1);
    EXPECT_TRUE(listas.at(1)->contains(QStringLiteral("K_1"))) << "the earlier list stays";
}

TEST_F(ListasYDisenoTest, EachEntryHoldsItsRowsTextsAndStaysItsOwn) {
    // Against the storage's own read of the same fields in the same order:
    // a record repeated, blanks around a code, a Null text, texts beyond
    // ASCII, a number as a text.
    struct Caso {
        const char* tabla;
        const char* codigo;
        const char* desCas;
        const char* desEus;
        const char* orden;
        bool numerico;
    };
    // The second case crosses the columns: the entry's CODIGO comes from ORDEN, its DES_CAS from
    // the DES_EUS column and its DES_EUS from the CODIGO column. Entry keys must follow the role
    // of the argument, not the column name.
    const Caso casos[] = {
        {"PROVINCIAS", "CODIGO", "DES_CAS", "DES_EUS", "CODIGO", false},
        {"PROVINCIAS", "ORDEN", "DES_EUS", "CODIGO", "DES_EUS", true},
        {"T", "A", "B", "N", "N", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tabla) + " " + c.codigo);
        ScopedMessageRecorder cajas;
        ColeccionListas listas;
        ASSERT_TRUE(almacen_
                        .booAgregarLista(QStringLiteral("L"), QString::fromLatin1(c.codigo), c.numerico,
                                         QString::fromLatin1(c.desCas), QString::fromLatin1(c.desEus),
                                         QString::fromLatin1(c.orden), QString::fromLatin1(c.tabla), listas)
                        .toBool());
        Collection<QString> campos;
        // The fields are requested as code, first text, second text, which is why the texts are
        // read below with valueAt(2) and valueAt(3).
        for (const char* campo : {c.codigo, c.desCas, c.desEus}) campos.add(QString::fromLatin1(campo));
        Collection<QString> tablas;
        tablas.add(QString::fromLatin1(c.tabla));
        Collection<QString> orden;
        // Both reads must sort by the same field, because entry i is compared with row i.
        orden.add(QString::fromLatin1(c.orden));
        ColeccionFilas filas;
        ASSERT_TRUE(almacen_.booRecuperarDatos(campos, tablas, {}, orden, filas));
        // At least two rows are needed, as the independence check below works on entries 1 and 2.
        ASSERT_GT(filas.count(), 1);

        storemgr::ListaCodigos& lista = *listas.at(1);
        ASSERT_EQ(lista.count(), filas.count());
        for (int i = 1; i <= lista.count(); ++i) {
            SCOPED_TRACE(i);
            const storemgr::EntradaLista& entrada = *lista.at(i);
            EXPECT_EQ(entrada.keys(), (QStringList{"CODIGO", "DES_CAS", "DES_EUS"}));
            // The key is compared with the entry's own code rather than with the row, because the
            // code may have been changed on the way in, as with "01" stored as 1 in a numeric
            // list.
            EXPECT_EQ(lista.keyAt(i), QStringLiteral("K_") + entrada.value(QStringLiteral("CODIGO")));
            EXPECT_FALSE(entrada.value(QStringLiteral("CODIGO")).isEmpty());
            EXPECT_EQ(entrada.value(QStringLiteral("DES_CAS")), filas.at(i)->valueAt(2));
            EXPECT_EQ(entrada.value(QStringLiteral("DES_EUS")), filas.at(i)->valueAt(3));
        }
        // Entries of one list are made alike, and a change to one is not
        // seen in another.
        const storemgr::EntradaLista segunda = *lista.at(2);
        // segunda is a copy taken before any change, while primera refers to the entry inside the
        // list. Were the two entries to share data, the edits below would make entry 2 differ from
        // that copy.
        storemgr::EntradaLista& primera = *lista.at(1);
        ASSERT_TRUE(primera.replace(QStringLiteral("DES_CAS"), QStringLiteral("cambiado")));
        // add takes the value first and the key second, the reverse of replace above; the new key
        // is OTRO.
        ASSERT_TRUE(primera.add(QStringLiteral("más"), QStringLiteral("OTRO")));
        ASSERT_TRUE(primera.remove(QStringLiteral("CODIGO")));
        EXPECT_EQ(lista.at(2)->keys(), (QStringList{"CODIGO", "DES_CAS", "DES_EUS"}));
        EXPECT_EQ(lista.at(2)->value(QStringLiteral("DES_CAS")), segunda.value(QStringLiteral("DES_CAS")));
        EXPECT_EQ(lista.at(2)->value(QStringLiteral("CODIGO")), segunda.value(QStringLiteral("CODIGO")));
        EXPECT_FALSE(lista.at(2)->contains(QStringLiteral("OTRO")));
        EXPECT_TRUE(cajas.requests().empty());
    }
}

TEST_F(ListasYDisenoTest, RowCollectionsKeepBlanksKeyByUpperCaseNameAndStopAtTheMaximum) {
    struct Caso {
        int maximo;
        int filas;
    };
    // TRES gives three rows when unlimited. A maximum of 0 or below means no limit, so both 0 and
    // -1 expect 3.
    for (const Caso c : {Caso{1, 1}, Caso{2, 2}, Caso{0, 3}, Caso{-1, 3}}) {
        SCOPED_TRACE(c.maximo);
        ScopedMessageRecorder cajas;
        FuncColecciones::ColeccionRegistros filas;
        // An empty row is put in beforehand to show that loading replaces the contents: with a
        // maximum of 1 the count must be 1, not 2.
        filas.add(FuncColecciones::FilaRegistro());
        ASSERT_TRUE(almacen_.booCargarColeccion(filas, QStringLiteral("SELECT * FROM TRES ORDER BY ORDEN"), c.maximo));
        ASSERT_EQ(filas.count(), c.filas);
        EXPECT_EQ(filas.at(1)->keys(),
                  (QStringList{QStringLiteral("NIF"), QStringLiteral("NOMBRE"), QStringLiteral("ORDEN")}));
        EXPECT_EQ(filas.at(1)->value(QStringLiteral("NOMBRE")), QStringLiteral("  uno  "));
        if (c.filas == 3) {
            // Only the unlimited loads reach the third row. QString() compares equal to an empty
            // string, so this does not tell a null text from an empty one.
            EXPECT_EQ(filas.at(3)->value(QStringLiteral("NOMBRE")), QString());
        }
        EXPECT_TRUE(cajas.requests().empty());
    }
    ScopedMessageRecorder cajas;
    FuncColecciones::ColeccionRegistros filas;
    EXPECT_FALSE(almacen_.booCargarColeccion(filas, QStringLiteral("SELECT * FROM NOHAY"), 0));
    EXPECT_TRUE(filas.isEmpty());
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("booBAS_CargarColeccion")});
    cajas.clear();
    // Nif and NIF both become the key NIF, and a row cannot hold the same key twice, so the load
    // fails.
    EXPECT_FALSE(almacen_.booCargarColeccion(filas, QStringLiteral("SELECT Nif, NIF FROM TRES"), 0));
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("booBAS_CargarColeccion")}) << "two fields of one name";
}

TEST_F(ListasYDisenoTest, RowCollectionReadsNoRecordBeyondItsMaximum) {
    // The second record cannot be computed (the absolute value of the
    // smallest integer overflows): a load that stops at one record never
    // meets it, one that reads every record does.
    const QString sql = QStringLiteral(
        "SELECT N, CASE WHEN N = 1 THEN 'uno' ELSE abs(-9223372036854775807 - (N - 1)) END AS V "
        "FROM (SELECT 1 AS N UNION ALL SELECT 2)");
    ScopedMessageRecorder cajas;
    FuncColecciones::ColeccionRegistros filas;
    // For N = 2 the argument of abs is -9223372036854775807 - 1 = -9223372036854775808, whose
    // positive value does not fit in 64 bits. Success here therefore needs the limit to be applied
    // while reading; loading everything and trimming afterwards would fail.
    ASSERT_TRUE(almacen_.booCargarColeccion(filas, sql, 1));
    ASSERT_EQ(filas.count(), 1);
    EXPECT_EQ(filas.at(1)->value(QStringLiteral("V")), QStringLiteral("uno"));
    EXPECT_TRUE(cajas.requests().empty());
    // Without a maximum the failure is met and reported.
    EXPECT_FALSE(almacen_.booCargarColeccion(filas, sql, 0));
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("booBAS_CargarColeccion")});
}

// Builds one design entry. The order of the fields is kept, and it matters: the check names the
// first missing field in its message.
EntradaDiseño entrada(const char* tabla, std::initializer_list<const char*> campos) {
    EntradaDiseño e;
    e.TABLA = QString::fromUtf8(tabla);
    for (const char* c : campos) e.CAMPOS.add(QString::fromUtf8(c));
    return e;
}

// The check consumes the list it is given: each entry is removed once handled, the failed one
// included, and those after a failure stay. In the three-entry case [T] passes, [PERSONAS] fails
// at [FALTA], and only [NOHAY] is left. [OTRA] is never reported, as a failure gives a single box.
TEST_F(ListasYDisenoTest, DesignCheckResolvesBracketsAndCaseAndStopsAtTheFirstFailedEntry) {
    const QString titulo = QStringLiteral("Comprobación del diseño de la Base de Datos");
    struct Caso {
        const char* que;
        std::vector<EntradaDiseño> entradas;
        bool correcto;
        const char* mensaje;  // nullptr: no box
        // Number of entries expected to remain in the list after the check.
        int quedan;
    };
    const Caso casos[] = {
        {"empty list", {}, true, nullptr, 0},
        {"bracketed, upper-cased names", {entrada("[DECLARANTES]", {"[NIF]", "[EJERCICIO]"})}, true, nullptr, 0},
        {"saved queries", {entrada("[V_PERSONAS]", {"[NOMBRE]"}), entrada("Q_PERSONA", {"RELLENO"})}, true, nullptr, 0},
        {"second entry lacks a column",
         {entrada("[T]", {"[A]"}), entrada("[PERSONAS]", {"[NIF]", "[FALTA]", "[OTRA]"}), entrada("[NOHAY]", {})},
         false,
         "No existe el campo '[FALTA]' en la Tabla '[PERSONAS]' de la base de datos.",
         1},
        {"column of a saved query",
         {entrada("[V_PERSONAS]", {"[IMPORTE]"})},
         false,
         "No existe el campo '[IMPORTE]' en la consulta '[V_PERSONAS]' de la base de datos.",
         0},
        {"missing table",
         {entrada("[NOHAY]", {"[A]"})},
         false,
         "No existe la tabla ni la consulta '[NOHAY]' en la base de datos.",
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ScopedMessageRecorder cajas;
        ListaDiseño lista;
        // The list is filled afresh for each case because the check empties it.
        for (const EntradaDiseño& e : c.entradas) lista.add(e);
        EXPECT_EQ(almacen_.booValidarDiseñoBaseDatos(lista).toBool(), c.correcto);
        EXPECT_EQ(lista.count(), c.quedan);
        // Only one case leaves an entry behind, so its name can be fixed here.
        if (c.quedan) {
            EXPECT_EQ(lista.at(1)->TABLA, QStringLiteral("[NOHAY]"));
        }
        if (!c.mensaje) {
            EXPECT_TRUE(cajas.requests().empty());
            continue;
        }
        // Fatal, since the lines below index the first request.
        ASSERT_EQ(cajas.requests().size(), 1u);
        EXPECT_EQ(cajas.requests()[0].title, titulo);
        EXPECT_EQ(cajas.requests()[0].text, QString::fromUtf8(c.mensaje));
    }
}

// Closing the database undoes the connection made in SetUp. The failure must come under a
// different title from the one used for design errors.
TEST_F(ListasYDisenoTest, DesignCheckWithoutADatabaseShowsItsOwnBox) {
    almacen_.CerrarBD();
    ScopedMessageRecorder cajas;
    ListaDiseño lista;
    lista.add(entrada("[T]", {"[A]"}));
    lista.add(entrada("[T]", {"[A]"}));
    EXPECT_FALSE(almacen_.booValidarDiseñoBaseDatos(lista).toBool());
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Validación del diseño de la base de datos")});
    // Two entries went in and one remains: the check gave up at the first, after a single box,
    // instead of repeating the message for the second.
    EXPECT_EQ(lista.count(), 1);
}

}  // namespace
