// The error catalogue over the shipped reference database with the tests'
// overlay (common/testing/data/TD560R04.MDB.overlay.sql): the load, the lookups by code, object and field with their
// boxes, every failure of the load with its box, and the library's two key
// and table tests.
#include "errmgr/tests/CatalogoPrueba.h"

#include "common/FuncBaseDatos.h"
#include "errmgr/FuncClaves.h"
#include "errmgr/clsListaErrores.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/testing/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>

using errmgr::clsGestorErrores;
using platform::MessageKind;
using platform::ScopedMessageRecorder;
using prueba::q;

namespace {

// GoogleTest builds a new fixture object for each test, so every test works on its own copy of the
// database and may change or drop tables without disturbing the others.
class GestorErroresTest : public ::testing::Test {
protected:
    // Uses EXPECT_TRUE because an ASSERT macro cannot stand in a function that returns a value;
    // after a failed load the test goes on with whatever the catalogue holds. Tests that count
    // boxes start their recorder after this call, so that only their own calls are counted.
    std::shared_ptr<clsGestorErrores> cargado() {
        auto catalogo = prueba::crearCatalogo(copia_.path());
        EXPECT_TRUE(catalogo->booInicializar());
        return catalogo;
    }

    // Must outlive the catalogues' loads, which open the database by this copy's path.
    prueba::CopiaFixture copia_{QStringLiteral("TD560R04.MDB")};
};

// The keys in the collection's own order. A key is the code written as text, sign included, so
// code -7 appears as "-7".
QStringList codigos(const clsGestorErrores& c) {
    QStringList out;
    for (const auto& e : c.colErrores) out << e.key;
    return out;
}

// Serves both colObjetos and an object's colCampos, whose elements both carry strNombre. It reads
// the definition's name and not the key, so it shows what was stored in the definition itself.
template <typename T>
QStringList nombres(const platform::Collection<std::shared_ptr<T>>& col) {
    QStringList out;
    for (const auto& e : col) out << e.value->strNombre;
    return out;
}

// The names and the path are given with stray blanks and in mixed case on purpose: the load has to
// clean them up before it looks for the tables, and it must do so without a box.
TEST_F(GestorErroresTest, LoadsTheThreeTablesInTheirOrder) {
    ScopedMessageRecorder cajas;
    auto catalogo = prueba::crearCatalogo(QStringLiteral("  ") + copia_.path() + QStringLiteral(" "));
    catalogo->strTablaErrores = QStringLiteral(" lista_errores ");
    catalogo->strTablaMaestroObjetos = QStringLiteral("maestro_objetos");
    catalogo->strTablaObjetos = QStringLiteral(" Objetos");
    ASSERT_TRUE(catalogo->booInicializar());
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();

    // The names normalised in place; the path only trimmed.
    EXPECT_EQ(catalogo->strTablaErrores, q("LISTA_ERRORES"));
    EXPECT_EQ(catalogo->strTablaMaestroObjetos, q("MAESTRO_OBJETOS"));
    EXPECT_EQ(catalogo->strTablaObjetos, q("OBJETOS"));
    EXPECT_EQ(catalogo->strBDL, copia_.path());

    // The order is that of the ORDEN column, not of the codes: -7, 501 and 500 have orders -3, -2
    // and -1 and so come before code 1, whose order is 1. The first-error choice and the failure
    // counts further down depend on these positions.
    EXPECT_EQ(codigos(*catalogo),
              QStringList({"-7", "501", "500", "1",   "3",   "7",   "9",   "13",  "14",  "15",  "16",  "17",
                           "18", "19",  "100", "101", "102", "103", "104", "105", "106", "502", "503", "504"}));
    // This row's order differs from its code, so a load that mixed up the two columns would show
    // here; with the shipped errors, whose order equals their code, it would not.
    const auto e500 = catalogo->objDefError(500);
    ASSERT_TRUE(e500);
    EXPECT_EQ(e500->lngCodigo, 500);
    EXPECT_EQ(e500->strDesCas, q("Aviso de orden bajo"));
    EXPECT_EQ(e500->strDesEus, q("Ordena baxuko oharra"));
    EXPECT_EQ(e500->lngOrden, -1);
    EXPECT_EQ(e500->strTipo, q(" aviso "));  // accepted, kept as written

    // Objects follow their own ORDEN: DECLARANTE has 1, DEC560 has 2, and PAGADOR and PERCEPTOR
    // share 4.
    EXPECT_EQ(nombres(catalogo->colObjetos), QStringList({"DECLARANTE", "DEC560", "RESUMEN", "PAGADOR", "PERCEPTOR"}));
    const auto dec = catalogo->objDefObjeto(QStringLiteral("DECLARANTE"));
    ASSERT_TRUE(dec);
    EXPECT_EQ(dec->strDesEus, q("Aitortzailearen datuak"));
    EXPECT_EQ(dec->lngOrden, 1);
    EXPECT_EQ(
        nombres(dec->colCampos),
        QStringList({"NIF",      "NOMBRE",       "SIGLAS",    "CALLE",     "PORTAL",  "LETRA",    "ESCALERA", "PISO",
                     "MANO",     "CP",           "MUNICIPIO", "PROVINCIA", "PRO_COD", "TELEFONO", "ACT_CLA",  "ACT_EPI",
                     "ACT_PRAL", "GRAN_EMPRESA", "ENTIDAD",   "SUCURSAL",  "DC",      "CUENTA"}));
    // The return's 50 shipped fields and the overlay's amount of 11 digits.
    EXPECT_EQ(catalogo->objDefObjeto(QStringLiteral("DEC560"))->colCampos.count(), 50 + 1);
    // An object without fields is a valid entry with an empty collection, not a failed load.
    // Findings can still name it through the pseudo-fields.
    EXPECT_TRUE(catalogo->objDefObjeto(QStringLiteral("RESUMEN"))->colCampos.isEmpty());

    // The database is closed again: nothing holds it, so it opens exclusively.
    platform::Database db;
    EXPECT_TRUE(db.open(copia_.path(), true, false)) << db.lastError().description().toStdString();
}

// Runs object and field lookups from a table of cases, then lookups by code and by object alone. A
// miss has to give null together with exactly one box.
TEST_F(GestorErroresTest, LookupsByCodeObjectAndField) {
    auto catalogo = cargado();
    // A null descripcionCas marks a case that must miss; titulo and caja are read for those cases
    // alone.
    struct Caso {
        const char* objeto;
        const char* campo;
        const char* descripcionCas;  // nullptr: nothing found
        const char* titulo;
        const char* caja;
    };
    // The object is resolved before the field, so Presentador/NIF stops at the object's box and
    // the field gets none of its own. RESUMEN exists but has no fields, so there the box is the
    // field's. An empty field name is looked up like another and leaves two blanks in the text,
    // between "campo" and "en". Names in the boxes appear in their normalised form: "nif" is
    // reported as NIF.
    const Caso casos[] = {
        {"DECLARANTE", "NIF", "NIF del declarante", nullptr, nullptr},
        {" declarante ", " nombre", "Apellidos y nombre o razón social", nullptr, nullptr},
        {"dec560", "partida39", "Total a ingresar", nullptr, nullptr},
        {"DECLARANTE", "RECARGO", nullptr, "Propiedad Obtener Campo",
         "No existe el campo RECARGO en el objeto DECLARANTE"},
        {"resumen", "nif", nullptr, "Propiedad Obtener Campo", "No existe el campo NIF en el objeto RESUMEN"},
        {"Presentador", "NIF", nullptr, "Propiedad Obtener Objeto",
         "No existe el objeto PRESENTADOR en la tabla de objetos OBJETOS"},
        {"DECLARANTE", "", nullptr, "Propiedad Obtener Campo", "No existe el campo  en el objeto DECLARANTE"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.objeto) + "/" + c.campo);
        // A recorder for each case keeps the count of boxes separate from the cases before it.
        ScopedMessageRecorder cajas;
        // Variables rather than temporaries, because the lookup writes the normalised names back
        // into its arguments and the test reads them afterwards.
        QString objeto = q(c.objeto);
        QString campo = q(c.campo);
        const auto definicion = catalogo->objDefCampo(objeto, campo);
        // The caller's texts come back trimmed and upper-cased, found or not.
        EXPECT_EQ(objeto, platform::upperCase(platform::trimBlanks(q(c.objeto))));
        EXPECT_EQ(campo, platform::upperCase(platform::trimBlanks(q(c.campo))));
        if (c.descripcionCas) {
            // The fatal form is needed: the next line dereferences the definition.
            ASSERT_TRUE(definicion);
            EXPECT_EQ(definicion->strDesCas, q(c.descripcionCas));
            EXPECT_TRUE(cajas.requests().empty());
        } else {
            EXPECT_FALSE(definicion);
            ASSERT_EQ(cajas.requests().size(), 1u);  // only the box of what is missing
            EXPECT_EQ(cajas.requests()[0].kind, MessageKind::Information);
            EXPECT_EQ(cajas.requests()[0].title, q(c.titulo));
            EXPECT_EQ(cajas.requests()[0].text, q(c.caja));
        }
    }

    ScopedMessageRecorder cajas;
    // Negative codes are ordinary keys and the sign counts. -7 is found, while 8 and -8 are two
    // separate misses whose boxes name the code as it was asked for.
    ASSERT_TRUE(catalogo->objDefError(-7));
    EXPECT_EQ(catalogo->objDefError(-7)->strDesCas, q("Código negativo"));
    EXPECT_FALSE(catalogo->objDefError(8));
    EXPECT_FALSE(catalogo->objDefError(-8));
    EXPECT_EQ(cajas.titles(), QStringList({"Propiedad Obtener Error", "Propiedad Obtener Error"}));
    EXPECT_EQ(cajas.texts(), QStringList({q("No existe el error con código 8 en la tabla de errores LISTA_ERRORES"),
                                          q("No existe el error con código -8 en la tabla de errores LISTA_ERRORES")}));

    // An object found by a lower-case name given in a variable.
    cajas.clear();
    // The first lookup leaves PAGADOR in the variable, so the second one starts from the clean
    // name.
    QString nombre = q("  pagador ");
    ASSERT_TRUE(catalogo->objDefObjeto(nombre));
    EXPECT_EQ(nombre, q("PAGADOR"));
    // The collection finds a key whatever its case: "nota" matches the field NOTA.
    EXPECT_TRUE(catalogo->objDefObjeto(nombre)->colCampos.contains(q("nota")));
    EXPECT_TRUE(cajas.requests().empty());
}

// The fields of an object are read by its name, bound: a name holding
// quotes, a second statement or a comment finds its own fields and no other.
TEST_F(GestorErroresTest, AnObjectNameIsBoundWhenItsFieldsAreRead) {
    // Each name would change the meaning of a query if it were pasted into the SQL text: it would
    // end the literal, add a statement, widen the condition or open a comment.
    for (const char* nombre : {"DECLA'RANTE", "X';DELETE FROM T;--", "' OR '1'='1", "Ñ\\'Ú -- /*"}) {
        SCOPED_TRACE(nombre);
        // A copy for every name, so the object inserted for one case is not in the catalogue of
        // the next.
        prueba::CopiaFixture copia{QStringLiteral("TD560R04.MDB")};
        // The row is stored in the same upper-case form that a lookup turns its argument into.
        const QString objeto = platform::upperCase(q(nombre));
        {
            // The inner block ends this connection's life before the catalogue opens the same
            // copy.
            platform::Database db;
            ASSERT_TRUE(db.open(copia.path(), false, false));
            // A new object of that name, with one field.
            ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN) "
                                                  "VALUES (?, 'Nuevo', 'Berria', 99)"),
                                   {objeto}))
                << db.lastError().description().toStdString();
            // DECLARANTE also has a field NIF, described as "NIF del declarante". The different
            // description "NIF nuevo" shows that the field found belongs to the new object.
            ASSERT_TRUE(
                db.execute(QStringLiteral("INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, "
                                          "TIPO_DATO) VALUES (?, 1, 'NIF', 'NIF nuevo', 'IFZ', 'STR', 'TEXTO')"),
                           {objeto}))
                << db.lastError().description().toStdString();
        }
        ScopedMessageRecorder cajas;
        auto catalogo = prueba::crearCatalogo(copia.path());
        ASSERT_TRUE(catalogo->booInicializar());
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
        // The lookup rewrites its arguments, so it gets copies and objeto keeps the name for the
        // second lookup.
        QString buscado = objeto;
        QString campo = q("NIF");
        const auto definicion = catalogo->objDefCampo(buscado, campo);
        ASSERT_TRUE(definicion);
        EXPECT_EQ(definicion->strDesCas, q("NIF nuevo"));
        QString otro = objeto;
        QString ajeno = q("PARTIDA39");
        // PARTIDA39 belongs to DEC560. Had a name such as "' OR '1'='1" become part of the
        // condition, the new object would have taken in the fields of the others and this lookup
        // would succeed.
        EXPECT_FALSE(catalogo->objDefCampo(otro, ajeno)) << "a field of another object";
    }
}

// A catalogue that was never loaded answers like one with empty tables: null and a box, with no
// failure of another kind.
TEST_F(GestorErroresTest, AnUnloadedCatalogueMissesEveryLookupWithItsBox) {
    ScopedMessageRecorder cajas;
    clsGestorErrores catalogo;
    EXPECT_FALSE(catalogo.objDefError(1));
    EXPECT_FALSE(catalogo.objDefObjeto(QStringLiteral("DECLARANTE")));
    EXPECT_FALSE(catalogo.objDefCampo(QStringLiteral("DECLARANTE"), QStringLiteral("NIF")));
    // The third title is the object's, not the field's: the field lookup already stops at the
    // unknown object.
    EXPECT_EQ(cajas.titles(),
              QStringList({"Propiedad Obtener Error", "Propiedad Obtener Objeto", "Propiedad Obtener Objeto"}));
    // The table name was not set, so nothing follows the last blank of the text.
    EXPECT_EQ(cajas.texts()[0], q("No existe el error con código 1 en la tabla de errores "));
}

// Every way the load can fail, on a copy of the fixture changed for the
// case: the boxes in order, and what the catalogue still holds.
TEST_F(GestorErroresTest, EachFailureOfTheLoadIsReportedWithItsBox) {
    // One way to break the load. The statements change the copy first; the two table names allow a
    // case to point the catalogue at another table, and the last two members say how much was
    // loaded before the stop.
    struct Caso {
        const char* nombre;
        QStringList sentencias;
        const char* tablaErrores;
        const char* tablaObjetos;
        QStringList titulos;
        QStringList textos;  // compared where not empty
        int errores;         // entries held afterwards
        int objetos;
    };
    // Errors and objects load independently: when one part fails the other is still loaded in
    // full, so a case that breaks the errors keeps 5 objects and one that breaks the objects keeps
    // 24 errors. The unreadable query gives two boxes, the general one of the collection loader
    // and then the catalogue's own; the first text is left empty here and is not compared. In the
    // duplicate cases the box quotes the name as the table holds it, so "Dec560 " keeps its case
    // and its trailing blank.
    const Caso casos[] = {
        {"error table missing",
         {"DROP TABLE LISTA_ERRORES"},
         "LISTA_ERRORES",
         "OBJETOS",
         {"Cargar Errores"},
         {"No existe la tabla de errores LISTA_ERRORES en la base de datos"},
         0,
         5},
        {"master missing",
         {"DROP TABLE MAESTRO_OBJETOS"},
         "LISTA_ERRORES",
         "OBJETOS",
         {"Cargar Objetos - Campos"},
         {"No existe la tabla maestro MAESTRO_OBJETOS en la base de datos"},
         24,
         0},
        {"fields table missing",
         {},
         "LISTA_ERRORES",
         "CAMPOS",
         {"Cargar Campos"},
         {"No existe la tabla de objetos CAMPOS en la base de datos"},
         24,
         0},
        {"invalid type",
         {"UPDATE LISTA_ERRORES SET TIPO = ' Fatal' WHERE CODIGO = 13"},
         "LISTA_ERRORES",
         "OBJETOS",
         {"Cargar Errores"},
         {"El tipo de error  FATAL es inválido"},
         7,
         5},
        {"duplicate code",
         {"INSERT INTO LISTA_ERRORES VALUES (7, 'Otra vez', 'Berriz', 'AVISO', 8)"},
         "LISTA_ERRORES",
         "OBJETOS",
         {"Cargar Errores"},
         {"El error con código 7 ya existe en la tabla de errores LISTA_ERRORES de la base de datos"},
         6,
         5},
        {"duplicate object in another case",
         {"INSERT INTO MAESTRO_OBJETOS VALUES ('Dec560 ', 'Otra', 'Beste', 10)"},
         "LISTA_ERRORES",
         "OBJETOS",
         {"Cargar Objetos - Campos"},
         {"El objeto Dec560  ya existe en la tabla de maestro MAESTRO_OBJETOS de la base de datos"},
         24,
         5},
        {"duplicate field",
         {"CREATE TABLE CAMPOS_DOBLES AS SELECT OBJETO, CAMPO, DES_CAS, DES_EUS, ORDEN FROM OBJETOS",
          "INSERT INTO CAMPOS_DOBLES VALUES ('DEC560', 'ejercicio', 'Otra vez', 'Berriz', 99)"},
         "LISTA_ERRORES",
         "campos_dobles",
         {"Cargar Campos"},
         {"El campo ejercicio del objeto DEC560 ya existe en la tabla de objetos CAMPOS_DOBLES de la base de datos"},
         24,
         1},
        {"code that is no number",
         {"UPDATE LISTA_ERRORES SET CODIGO = 'siete' WHERE CODIGO = 7"},
         "LISTA_ERRORES",
         "OBJETOS",
         {"Cargar Errores"},
         {"No coinciden los tipos"},
         5,
         5},
        {"order beyond 32 bits",
         {"UPDATE MAESTRO_OBJETOS SET ORDEN = 4294967296 WHERE OBJETO = 'RESUMEN'"},
         "LISTA_ERRORES",
         "OBJETOS",
         {"Cargar Objetos - Campos"},
         {"Desbordamiento"},
         24,
         4},
        {"query that cannot run",
         {"CREATE TABLE SIN_TIPO (CODIGO INTEGER, TXT_CAS TEXT, TXT_EUS TEXT, ORDEN INTEGER)"},
         "sin_tipo",
         "OBJETOS",
         {"booBAS_CargarColeccion", "Cargar Errores"},
         {"",
          "No se ha podido ejecutar la consulta [ SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN FROM SIN_TIPO "
          "ORDER BY ORDEN ] en la base de datos"},
         0,
         5},
        {"empty tables",
         {"DELETE FROM LISTA_ERRORES", "DELETE FROM MAESTRO_OBJETOS", "DELETE FROM INTERFACES_BAS",
          "DELETE FROM OBJETOS"},
         "LISTA_ERRORES",
         "OBJETOS",
         {},
         {},
         0,
         0},
        // A quote in a name of the master cannot end the fields query's
        // literal: the object loads, with no fields.
        {"quote in an object name",
         {"INSERT INTO MAESTRO_OBJETOS VALUES ('O''BRIEN', 'Otro', 'Beste', 9)"},
         "LISTA_ERRORES",
         "OBJETOS",
         {},
         {},
         24,
         6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases drop tables and alter rows, so they cannot share the fixture's copy.
        prueba::CopiaFixture copia(QStringLiteral("TD560R04.MDB"));
        // A failed ASSERT inside modificar leaves that function alone, not this loop; the trace
        // above tells which case it was.
        prueba::modificar(copia.path(), c.sentencias);
        auto catalogo = prueba::crearCatalogo(copia.path());
        catalogo->strTablaErrores = q(c.tablaErrores);
        catalogo->strTablaObjetos = q(c.tablaObjetos);
        // Created after the copy is prepared, so that it holds the boxes of the load alone.
        ScopedMessageRecorder cajas;
        // The load must succeed exactly when the case lists no box.
        EXPECT_EQ(catalogo->booInicializar(), c.titulos.isEmpty());
        EXPECT_EQ(cajas.titles(), c.titulos);
        // Bounded by both lists: a missing box is already reported by the comparison of titles,
        // and must not turn into a read past the end.
        for (int i = 0; i < c.textos.size() && i < cajas.texts().size(); ++i) {
            if (!c.textos[i].isEmpty()) {
                EXPECT_EQ(cajas.texts()[i], c.textos[i]);
            }
        }
        for (const auto& caja : cajas.requests()) EXPECT_EQ(caja.kind, MessageKind::Information);
        // Rows read before the bad one stay. The invalid type is on code 13, which seven codes
        // precede (-7, 501, 500, 1, 3, 7, 9). The second code 7 has order 8 and so follows the
        // first, leaving 6. The row whose code became "siete" keeps its place after code 3,
        // leaving 5.
        EXPECT_EQ(catalogo->colErrores.count(), c.errores);
        // An object is kept once its fields have loaded: with the fields table missing the very
        // first one fails and 0 remain, and a double field in DEC560 leaves just DECLARANTE. The
        // order 4294967296 is 2 to the power 32, one past what 32 bits hold; it sorts RESUMEN
        // last, so the other 4 are in. The second DEC560 has order 10 and comes after all 5.
        EXPECT_EQ(catalogo->colObjetos.count(), c.objetos);
        // Whatever failed, the database was closed.
        platform::Database db;
        EXPECT_TRUE(db.open(copia.path(), true, true));
    }
}

// Empty tables are no failure: the load succeeds and the misses come later, at the lookups.
// OBJETOS keeps its rows here, but fields are reached through the objects of the master, so
// without those none is loaded.
TEST_F(GestorErroresTest, EmptyTablesLoadAndEveryLookupMisses) {
    prueba::modificar(copia_.path(), {"DELETE FROM LISTA_ERRORES", "DELETE FROM MAESTRO_OBJETOS"});
    auto catalogo = cargado();
    ScopedMessageRecorder cajas;
    EXPECT_FALSE(catalogo->objDefError(1));
    EXPECT_FALSE(catalogo->objDefObjeto(QStringLiteral("DECLARANTE")));
    EXPECT_EQ(cajas.titles(), QStringList({"Propiedad Obtener Error", "Propiedad Obtener Objeto"}));
}

// The load stops at the failed opening, so no box about missing tables follows it.
TEST_F(GestorErroresTest, AMissingDatabaseGivesOnlyTheOpeningBox) {
    ScopedMessageRecorder cajas;
    auto catalogo = prueba::crearCatalogo(copia_.carpeta() + QStringLiteral("/NO_EXISTE.MDB"));
    EXPECT_FALSE(catalogo->booInicializar());
    ASSERT_EQ(cajas.titles(), QStringList({"Abrir Base Datos"}));
    EXPECT_FALSE(cajas.texts()[0].isEmpty());
    EXPECT_TRUE(catalogo->colErrores.isEmpty());
    // Opening must not create the file. An empty database left behind would turn the next attempt
    // into a complaint about missing tables.
    EXPECT_FALSE(QFile::exists(copia_.carpeta() + QStringLiteral("/NO_EXISTE.MDB")));
}

// booInicializar adds to what the catalogue holds and does not clear it first. The second load
// therefore stops at the first row of each part, code -7 and object DECLARANTE, and the 24 errors
// of the first load remain. To read the tables afresh, make a new catalogue.
TEST_F(GestorErroresTest, ASecondLoadFindsItsFirstCodeAlreadyThere) {
    auto catalogo = cargado();
    ScopedMessageRecorder cajas;
    EXPECT_FALSE(catalogo->booInicializar());
    EXPECT_EQ(cajas.titles(), QStringList({"Cargar Errores", "Cargar Objetos - Campos"}));
    EXPECT_EQ(cajas.texts()[0],
              q("El error con código -7 ya existe en la tabla de errores LISTA_ERRORES de la base de datos"));
    EXPECT_EQ(cajas.texts()[1],
              q("El objeto DECLARANTE ya existe en la tabla de maestro MAESTRO_OBJETOS de la base de datos"));
    EXPECT_EQ(catalogo->colErrores.count(), 24);
}

// A list shares ownership of the catalogue that made it, so it can outlive the caller's own
// pointer.
TEST_F(GestorErroresTest, MakesListsThatShareIt) {
    auto catalogo = cargado();
    ScopedMessageRecorder cajas;
    auto lista = catalogo->objCrearListaErrores();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->objGestorErrores, catalogo);
    EXPECT_TRUE(lista->colErrores.isEmpty());
    // The list keeps the catalogue alive.
    std::weak_ptr<clsGestorErrores> testigo = catalogo;
    // From here the list is the catalogue's one owner. Once the list goes too, the weak pointer
    // must expire, which shows that the catalogue and its list do not keep each other alive.
    catalogo.reset();
    EXPECT_FALSE(testigo.expired());
    lista.reset();
    EXPECT_TRUE(testigo.expired());

    // A catalogue nobody shares cannot be kept by a list.
    clsGestorErrores suelto;
    // A catalogue on the stack has no shared owner for the list to join, so the call gives null
    // and a box.
    EXPECT_FALSE(suelto.objCrearListaErrores());
    EXPECT_EQ(cajas.titles(), QStringList({"Crear Lista Errores"}));
}

// A type is compared as a whole word after trimming and upper-casing: " aviso " passes, but the
// shorter AVI and the longer GRAVES do not. Trimming touches the ends alone, so the blank inside
// "men saje" makes it invalid.
TEST(DefErrorTest, ValidatesTheThreeTypes) {
    struct Caso {
        const char* tipo;
        bool valido;
        const char* normalizado;
    };
    const Caso casos[] = {{"GRAVE", true, "GRAVE"},
                          {" aviso ", true, "AVISO"},
                          {"Mensaje", true, "MENSAJE"},
                          {"GRAVES", false, "GRAVES"},
                          {"", false, ""},
                          {"AVI", false, "AVI"},
                          {"men saje", false, "MEN SAJE"}};
    // The check judges the text it is given, so one object can serve all the cases.
    errmgr::clsDefError error;
    for (const Caso& c : casos) {
        // The text is normalised in place even when it is refused, as in "GRAVES" or "MEN SAJE",
        // so a variable is needed to read it back.
        QString tipo = q(c.tipo);
        EXPECT_EQ(error.booValidarTipoError(tipo), c.valido) << c.tipo;
        EXPECT_EQ(tipo, q(c.normalizado));
    }
}

// A key test has to answer by its result alone, without adding, removing or renaming an element.
TEST(FuncClavesTest, TellsAKeyWithoutTouchingTheCollection) {
    platform::Collection<int> col;
    col.add(1, QStringLiteral("NIF"));
    // Added without a key, so that the collection holds an element whose key reads as empty.
    col.add(2);
    col.add(3, QStringLiteral("ÑANDÚ"));
    EXPECT_TRUE(errmgr::booExisteClave(QStringLiteral(" nif "), col));
    // Case is ignored beyond the plain Latin letters too: ñ matches Ñ and ú matches Ú.
    EXPECT_TRUE(errmgr::booExisteClave(QStringLiteral("ñandú"), col));
    EXPECT_FALSE(errmgr::booExisteClave(QStringLiteral("CP"), col));
    // Blanks trim down to nothing, and that must not be taken for the element without a key.
    EXPECT_FALSE(errmgr::booExisteClave(QStringLiteral("  "), col));
    EXPECT_EQ(col.count(), 3);
    EXPECT_EQ(col.keys(), QStringList({"NIF", "", q("ÑANDÚ")}));
}

// The test for a table answers false, without a box, for whatever is not a table of exactly that
// name.
TEST_F(GestorErroresTest, TableTestFindsTablesOnly) {
    prueba::modificar(copia_.path(), {"CREATE VIEW V_ERRORES AS SELECT * FROM LISTA_ERRORES"});
    platform::Database db;
    ScopedMessageRecorder cajas;
    // Asked on a database that is not open, the answer is false and not a failure.
    EXPECT_FALSE(FuncBaseDatos::booExisteTabla(db, QStringLiteral("LISTA_ERRORES")));  // nothing open
    ASSERT_TRUE(db.open(copia_.path(), false, true));
    EXPECT_TRUE(FuncBaseDatos::booExisteTabla(db, QStringLiteral("LISTA_ERRORES")));
    // The case of the name does not matter.
    EXPECT_TRUE(FuncBaseDatos::booExisteTabla(db, QStringLiteral("lista_errores")));
    // The view exists and can be queried, but it does not count as a table. LISTA, below, is
    // merely the start of a table's name and is not accepted either.
    EXPECT_FALSE(FuncBaseDatos::booExisteTabla(db, QStringLiteral("V_ERRORES")));
    EXPECT_FALSE(FuncBaseDatos::booExisteTabla(db, QStringLiteral("LISTA")));
    EXPECT_FALSE(FuncBaseDatos::booExisteTabla(db, QString()));
    EXPECT_TRUE(cajas.requests().empty());
}

}  // namespace
