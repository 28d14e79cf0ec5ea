// Statements generated from the connections for an object set, run on the
// working database and read back into fresh instances; list queries; rows
// into objects; and the refusals that keep a save from passing for done.
#include "querymgr/tests/ConexionesPrueba.h"

#include "common/platform/DatabaseError.h"
#include "common/testing/SentenciaEscrita.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

using objmgr::ConjuntoObjetos;
using objmgr::InstanciaObjeto;
using platform::Currency;
using platform::ScopedMessageRecorder;
using prueba::ConexionesTest;
using prueba::escrita;
using querymgr::CamposOrden;
using querymgr::CamposWhere;
using querymgr::CondicionConsulta;
using querymgr::EntradaOrden;
using querymgr::ListaSQL;
using querymgr::TipoSentencia;

namespace {

// Statements carry their values apart from their text. escrita writes them in place, so the tests
// can compare one readable text, with apostrophes doubled, instead of a text and a list of
// parameters.
QStringList textos(const ListaSQL& lista) {
    QStringList out;
    for (const auto& e : lista) out << escrita(e.value);
    return out;
}

// A filler entry without parameters. The tests put it into a list beforehand to see that the
// generators leave earlier entries alone; it is not run.
SentenciaSQL sinValores(const char* texto) { return {QString::fromUtf8(texto), {}}; }

// Adds to the loaded connections the steps the tests share: generate a statement, run it, read the
// row back and compare two sets. The helpers check with EXPECT, except for one ASSERT in
// esperarIguales, so a failed check inside them is reported while the test goes on. Lists and rows
// count from 1.
class GeneracionSQLTest : public ConexionesTest {
public:
    // Picks the generator by kind, so that the case tables can hold the kind as data. All four
    // append to sql and answer false when they refuse. The last return is reached just by a value
    // outside the four kinds.
    bool generar(TipoSentencia tipo, const QString& conexion, const ConjuntoObjetos& datos, ListaSQL& sql) {
        switch (tipo) {
        case querymgr::sqlINSERT: return conexiones_.booGenerarINSERT(conexion, datos, objetos_, sql);
        case querymgr::sqlUPDATE: return conexiones_.booGenerarUPDATE(conexion, datos, objetos_, sql);
        case querymgr::sqlDELETE: return conexiones_.booGenerarDELETE(conexion, datos, objetos_, sql);
        case querymgr::sqlSELECT: return conexiones_.booGenerarSELECT(conexion, datos, objetos_, sql);
        }
        return false;
    }
    // Generates one statement and runs it on the working database.
    bool ejecutar(TipoSentencia tipo, const char* conexion, const ConjuntoObjetos& datos, bool mensaje = true,
                  bool siDuplicado = true) {
        ListaSQL sql;
        EXPECT_TRUE(generar(tipo, QString::fromUtf8(conexion), datos, sql));
        // Just the first statement is run below, so this helper suits connections with one table.
        // DATOS_DOS_TABLAS would give two statements and fail here.
        EXPECT_EQ(sql.count(), 1);
        return trabajo_.booEjecutarSQL(sql.valueAt(1), mensaje, siDuplicado);
    }
    // The stored row of the set's key read back into a fresh set; false when
    // there is no such row.
    bool releer(const ConjuntoObjetos& datos, ConjuntoObjetos& leido) {
        // Reads by the key held in datos, through the same SELECT generator and row conversion
        // that the program uses, so a round trip covers both directions. The other values of datos
        // play no part in finding the row.
        ListaSQL sql;
        EXPECT_TRUE(conexiones_.booGenerarSELECT(QStringLiteral("DATOS_CLIENTE"), datos, objetos_, sql));
        ColeccionFilas filas;
        EXPECT_TRUE(trabajo_.booRecuperarDatosSQL(sql.valueAt(1), filas));
        // Any count other than one answers false and leaves leido as it was. After a deletion the
        // set therefore still holds the earlier reading and must not be compared.
        if (filas.count() != 1) return false;
        // Fresh instances, so that a value from an earlier reading cannot stand in for a column
        // that failed to arrive.
        leido = nuevo();
        return conexiones_.booBAS_MEM(QStringLiteral("DATOS_CLIENTE"), *filas.at(1), leido, objetos_).toBool();
    }
    // A set as the object manager creates it, with one instance of each object that DATOS_CLIENTE
    // maps. Each is added under its object name, the key by which the conversions and the
    // comparisons look it up.
    ConjuntoObjetos nuevo() const {
        ConjuntoObjetos datos;
        InstanciaObjeto cliente, cuenta;
        EXPECT_TRUE(objetos_.booCrearObjeto(QStringLiteral("CLIENTE"), cliente));
        EXPECT_TRUE(objetos_.booCrearObjeto(QStringLiteral("CUENTA"), cuenta));
        datos.add(cliente, QStringLiteral("CLIENTE"));
        datos.add(cuenta, QStringLiteral("CUENTA"));
        return datos;
    }
    // The mapped properties of DATOS_CLIENTE equal, value by value.
    void esperarIguales(const ConjuntoObjetos& a, const ConjuntoObjetos& b) {
        // The columns of the connection decide what is compared, so a property outside the mapping
        // may differ unnoticed. Both sets need their CLIENTE and CUENTA instances, as the lookups
        // below follow the pointers found.
        const auto* tabla = conexiones_.Conexiones().find(QStringLiteral("DATOS_CLIENTE"))->Tablas().at(1);
        for (const auto& campo : tabla->Campos()) {
            const QString& objeto = campo.value.strObjeto;
            const QString& propiedad = campo.value.strPropiedad;
            const platform::Value* va = a.find(objeto)->find(propiedad);
            const platform::Value* vb = b.find(objeto)->find(propiedad);
            // An ASSERT leaves this helper alone and not the test that called it; the remaining
            // columns are then not compared.
            ASSERT_TRUE(va && vb) << propiedad.toStdString();
            // Values are variants, so equality covers the type held as well as the content: the
            // text "3" would not equal the number 3.
            EXPECT_TRUE(*va == *vb) << objeto.toStdString() << '.' << propiedad.toStdString() << ": "
                                    << objmgr::strValorComoTexto(*va).toStdString() << " / "
                                    << objmgr::strValorComoTexto(*vb).toStdString();
        }
    }
    // A list query of the test's set, from conditions and order items.
    bool consulta(const QString& conexion, const std::vector<CondicionConsulta>& condiciones,
                  const std::vector<querymgr::ElementoOrden>& orden, SentenciaSQL& sql) {
        CamposWhere where;
        for (const auto& w : condiciones) where.add(w);
        CamposOrden ordenes;
        for (const auto& o : orden) ordenes.add(o);
        // The statement starts with a text and one parameter on purpose. A generator that succeeds
        // has to replace both, and one that fails has to empty both, which ListQueryAndRowFailures
        // checks.
        sql = {QStringLiteral("antes"), {1}};
        return conexiones_.booGenerarCONSULTA(conexion, conjunto(), ordenes, where, objetos_, sql);
    }
    // Values enter through the object manager and not by writing into the instance. The assignment
    // has to be accepted even for a text such as "31-02-2004" in a date property; that it is no
    // date shows later, as a NULL in the statement.
    template <typename T>
    void asignar(ConjuntoObjetos& datos, const char* objeto, const char* propiedad, const T& valor) {
        EXPECT_TRUE(objetos_.AsignarValor(QString::fromUtf8(objeto), QString::fromUtf8(propiedad), valor,
                                          *datos.find(QString::fromUtf8(objeto))));
    }
};

// The three key columns in column order, joined by AND, with the text quoted and the numbers bare.
// The order comes from the column names and not from the objects, which is why NIF stands between
// EJERCICIO and PERIODO.
const QString kWhereClave = QStringLiteral(" WHERE [EJERCICIO]=2004 AND [NIF]='12345678Z' AND [PERIODO]=3");
// The column list shared by INSERT, SELECT and the list queries. An UPDATE with key columns names
// just the other five in its SET part.
const QString kColumnas =
    QStringLiteral("[ACTIVO], [ALTA], [EJERCICIO], [IMPORTE], [NIF], [NOMBRE], [PERIODO], [SALDO]");

// Each case changes a fresh set, generates one kind of statement and compares the written text in
// full. When every column is a key, the UPDATE sets the keys to their own values, since there is
// nothing else to set. A table without a key gives a text ending in " WHERE ", which
// AllKeyAndKeylessTablesRunAsTheirTextSays then runs.
TEST_F(GeneracionSQLTest, GeneratesTheExpectedStatements) {
    using Cambio = std::function<void(GeneracionSQLTest&, ConjuntoObjetos&)>;
    struct Caso {
        const char* que;
        const char* conexion;
        TipoSentencia tipo;
        Cambio cambio;
        QStringList esperado;
    };
    const Cambio nada = [](GeneracionSQLTest&, ConjuntoObjetos&) {};
    const Caso casos[] = {
        {"insert",
         "DATOS_CLIENTE",
         querymgr::sqlINSERT,
         nada,
         {QStringLiteral("INSERT INTO [CLIENTES] (") + kColumnas +
          QStringLiteral(
              ") VALUES ('S', '2004-03-15', 2004, NULL, '12345678Z', 'O''Connor Ñúñez, Íñigo', 3, -1234.5)")}},
        {"update",
         "DATOS_CLIENTE",
         querymgr::sqlUPDATE,
         nada,
         {QStringLiteral("UPDATE [CLIENTES] SET [ACTIVO]='S', [ALTA]='2004-03-15', [IMPORTE]=NULL, "
                         "[NOMBRE]='O''Connor Ñúñez, Íñigo', [SALDO]=-1234.5") +
          kWhereClave}},
        {"select",
         "DATOS_CLIENTE",
         querymgr::sqlSELECT,
         nada,
         {QStringLiteral("SELECT ") + kColumnas + QStringLiteral(" FROM [CLIENTES]") + kWhereClave}},
        {"delete",
         "datos_cliente",
         querymgr::sqlDELETE,
         nada,
         {QStringLiteral("DELETE FROM [CLIENTES]") + kWhereClave}},
        {"flag false, blank name, zero amounts",
         "DATOS_CLIENTE",
         querymgr::sqlUPDATE,
         [](GeneracionSQLTest& t, ConjuntoObjetos& d) {
             // Four ways to a value out of the ordinary: a false flag is written as 'N' and not as
             // NULL, while a blank text, a zero amount and an impossible date each become NULL.
             // There is no 31 February, and the date must not slide on to 2 March.
             t.asignar(d, "CLIENTE", "ACTIVO", false);
             t.asignar(d, "CLIENTE", "NOMBRE", QStringLiteral("   "));
             t.asignar(d, "CUENTA", "SALDO", Currency());
             t.asignar(d, "CLIENTE", "ALTA", QStringLiteral("31-02-2004"));
         },
         {QStringLiteral("UPDATE [CLIENTES] SET [ACTIVO]='N', [ALTA]=NULL, [IMPORTE]=NULL, [NOMBRE]=NULL, "
                         "[SALDO]=NULL") +
          kWhereClave}},
        {"two tables, in table order",
         "DATOS_DOS_TABLAS",
         querymgr::sqlINSERT,
         nada,
         {QStringLiteral("INSERT INTO [A_SALDOS] ([NIF], [SALDO]) VALUES ('12345678Z', -1234.5)"),
          QStringLiteral("INSERT INTO [B_NOTAS] ([NIF], [NOTA]) VALUES ('12345678Z', 'nota')")}},
        {"every column a key",
         "SOLO_CLAVES",
         querymgr::sqlUPDATE,
         nada,
         {QStringLiteral("UPDATE [MARCAS] SET [EJERCICIO]=2004, [NIF]='12345678Z' "
                         "WHERE [EJERCICIO]=2004 AND [NIF]='12345678Z'")}},
        {"no key: update",
         "SIN_CLAVE",
         querymgr::sqlUPDATE,
         nada,
         {QStringLiteral("UPDATE [NOTAS_LIBRES] SET [NOTA]='nota' WHERE ")}},
        {"no key: select",
         "SIN_CLAVE",
         querymgr::sqlSELECT,
         nada,
         {QStringLiteral("SELECT [NOTA] FROM [NOTAS_LIBRES] WHERE ")}},
        {"no key: delete",
         "SIN_CLAVE",
         querymgr::sqlDELETE,
         nada,
         {QStringLiteral("DELETE FROM [NOTAS_LIBRES] WHERE ")}},
        {"value forms",
         "TIPOS",
         querymgr::sqlINSERT,
         nada,
         {QStringLiteral("INSERT INTO [TIPOS] ([FECHA], [IMP0], [IMP4], [NOTA_NUM], [NOTA_TXT], [SALDO]) "
                         "VALUES ('2004-03-15', 1235, 1234.5, NULL, 'nota', -1234.5)")}},
        {"a number in a text property",
         "TIPOS",
         querymgr::sqlINSERT,
         [](GeneracionSQLTest& t, ConjuntoObjetos& d) {
             // One property goes to two columns. NOTA_NUM takes it as the number -42.5 and
             // NOTA_TXT as the text '-42.5', without the blanks around it. With the usual "nota"
             // the numeric column is NULL, as the previous case shows.
             t.asignar(d, "CUENTA", "NOTA", QStringLiteral(" -42.5 "));
             t.asignar(d, "CLIENTE", "ALTA", QStringLiteral("no es fecha"));
         },
         {QStringLiteral("INSERT INTO [TIPOS] ([FECHA], [IMP0], [IMP4], [NOTA_NUM], [NOTA_TXT], [SALDO]) "
                         "VALUES (NULL, 1235, 1234.5, -42.5, '-42.5', -1234.5)")}},
        {"a text that tries to end its literal",
         "TIPOS",
         querymgr::sqlSELECT,
         [](GeneracionSQLTest& t, ConjuntoObjetos& d) {
             // NOTA_TXT is the key of TIPOS, so this text lands in the WHERE part. Its four
             // apostrophes are each doubled in the written form, which keeps the condition a
             // comparison with one single text.
             t.asignar(d, "CUENTA", "NOTA", QStringLiteral("x' OR '1'='1"));
         },
         {QStringLiteral("SELECT [FECHA], [IMP0], [IMP4], [NOTA_NUM], [NOTA_TXT], [SALDO] FROM [TIPOS] "
                         "WHERE [NOTA_TXT]='x'' OR ''1''=''1'")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ScopedMessageRecorder cajas;
        // A new set for each case, so that the change made by one does not reach the next.
        ConjuntoObjetos datos = conjunto();
        c.cambio(*this, datos);
        // What the list held stays in front.
        ListaSQL sql;
        // The generators append. With two entries in front, a generator that emptied the list or
        // wrote to a fixed position would show up in the comparison.
        sql.add(sinValores("uno"));
        sql.add(sinValores("dos"));
        ASSERT_TRUE(generar(c.tipo, QString::fromUtf8(c.conexion), datos, sql));
        EXPECT_EQ(textos(sql), QStringList({QStringLiteral("uno"), QStringLiteral("dos")}) + c.esperado);
        EXPECT_TRUE(cajas.requests().empty()) << cajas.titles().join(u',').toStdString();
    }
}

// A whole life of one row: insert, read, change, read, delete, read. datos stays constant and
// serves as the key throughout, while cambiado carries the new values under the same EJERCICIO,
// NIF and PERIODO.
TEST_F(GeneracionSQLTest, StatementsRunAndTheRowComesBackEqual) {
    ScopedMessageRecorder cajas;
    const ConjuntoObjetos datos = conjunto();
    ASSERT_TRUE(ejecutar(querymgr::sqlINSERT, "DATOS_CLIENTE", datos));
    ConjuntoObjetos leido;
    ASSERT_TRUE(releer(datos, leido));
    esperarIguales(datos, leido);
    // Checked against a literal as well, because esperarIguales compares the two sets with each
    // other alone. The single apostrophe shows that the doubling belongs to the written form and
    // is not stored.
    EXPECT_EQ(std::get<QString>(*leido.find(QStringLiteral("CLIENTE"))->find(QStringLiteral("NOMBRE"))),
              QStringLiteral("O'Connor Ñúñez, Íñigo"));

    // Changed the other way round: a flag off, a positive amount, a zero one.
    ConjuntoObjetos cambiado = datos;
    asignar(cambiado, "CLIENTE", "ACTIVO", false);
    asignar(cambiado, "CLIENTE", "NOMBRE", QStringLiteral("D'Artagnan Múgica"));
    // A leap day, given as day, month and year: 2000 is divisible by 400, so the date exists and
    // has to survive the round trip.
    asignar(cambiado, "CLIENTE", "ALTA", QStringLiteral("29-02-2000"));
    asignar(cambiado, "CUENTA", "IMPORTE", Currency::fromUnits(9876543200));
    // A zero amount is written as NULL, so this also checks that NULL is read back as a zero
    // amount and not as something else.
    asignar(cambiado, "CUENTA", "SALDO", Currency());
    ASSERT_TRUE(ejecutar(querymgr::sqlUPDATE, "DATOS_CLIENTE", cambiado));
    // An UPDATE whose key matches no row succeeds too. The count of changed rows is what proves
    // that the key found its row.
    EXPECT_EQ(trabajo_.Dtb()->rowsChanged(), 1);
    ASSERT_TRUE(releer(datos, leido));
    esperarIguales(cambiado, leido);

    ASSERT_TRUE(ejecutar(querymgr::sqlDELETE, "DATOS_CLIENTE", datos));
    EXPECT_EQ(trabajo_.Dtb()->rowsChanged(), 1);
    EXPECT_FALSE(releer(datos, leido));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.titles().join(u',').toStdString();
}

TEST_F(GeneracionSQLTest, ATextCutToItsColumnKeepsWholeCharacters) {
    // NOMBRE holds 40 characters; the 40th and 41st units are one character.
    ScopedMessageRecorder cajas;
    // These four UTF-8 bytes are one character that takes two UTF-16 units. After 39 letters the
    // name has 41 units, so a cut at 40 would fall between the two halves; the character has to be
    // dropped whole, leaving 39.
    const QString cara = QString::fromUtf8("\xF0\x9F\x98\x80");
    ConjuntoObjetos datos = conjunto();
    asignar(datos, "CLIENTE", "NOMBRE", QString(39, u'n') + cara);
    ASSERT_TRUE(ejecutar(querymgr::sqlINSERT, "DATOS_CLIENTE", datos));
    // Read straight from the database, past the conversion into objects. hex shows the stored
    // bytes: each n is 6E, so 39 of them give 78 digits and any remnant of the character would
    // lengthen the text.
    const platform::Snapshot s = trabajo_.Dtb()->openSnapshot(
        QStringLiteral("SELECT NOMBRE, hex(NOMBRE) FROM CLIENTES WHERE NIF = '12345678Z'"));
    EXPECT_EQ(s.value(0), QString(39, u'n'));
    EXPECT_EQ(s.value(1), QStringLiteral("6E").repeated(39)) << "no half character stored";
    EXPECT_TRUE(cajas.requests().empty());
}

// The last argument of ejecutar decides whether a duplicate key gets a box, and booClaveDuplicada
// tells it apart either way. A caller that passes false has to ask that question itself, or the
// failure goes by without a sign to the user.
TEST_F(GeneracionSQLTest, ASecondInsertOfTheSameKeyIsADuplicateToldApart) {
    const ConjuntoObjetos datos = conjunto();
    ScopedMessageRecorder cajas;
    ASSERT_TRUE(ejecutar(querymgr::sqlINSERT, "DATOS_CLIENTE", datos));
    // The caller that reports duplicates itself sees no box.
    EXPECT_FALSE(ejecutar(querymgr::sqlINSERT, "DATOS_CLIENTE", datos, true, false));
    EXPECT_TRUE(trabajo_.booClaveDuplicada());
    EXPECT_TRUE(cajas.requests().empty());
    // The caller that wants every failure shown sees the storage's box.
    EXPECT_FALSE(ejecutar(querymgr::sqlINSERT, "DATOS_CLIENTE", datos, true, true));
    EXPECT_TRUE(trabajo_.booClaveDuplicada());
    // One box from two failed inserts: the first was muted. The ASSERT guards the indexing below.
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.requests()[0].title, QStringLiteral("Error de grabación en Base de Datos "));
    // The standard message and an empty line have to open the text; what follows them is left
    // open.
    EXPECT_TRUE(cajas.requests()[0].text.startsWith(
        platform::DatabaseError::standardMessage(platform::DatabaseError::kDuplicateKey) + QStringLiteral("\r\n\r\n")));

    // Another failure is not a duplicate: a key column left Null.
    cajas.clear();
    ConjuntoObjetos otro = datos;
    // A zero period is written as NULL, and PERIODO is a key column that does not accept it. The
    // box appears although duplicates are muted, since the muting covers duplicates alone, and the
    // duplicate flag left by the insert before has to go back to false.
    asignar(otro, "CUENTA", "PERIODO", std::int32_t{0});
    EXPECT_FALSE(ejecutar(querymgr::sqlINSERT, "DATOS_CLIENTE", otro, true, false));
    EXPECT_FALSE(trabajo_.booClaveDuplicada());
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Error de grabación en Base de Datos ")});
}

// An empty key value would give a condition such as [NIF]=NULL, which is true for no row: the
// statement would run, change nothing and pass for a success. UPDATE and DELETE are therefore
// refused before they are generated, while a SELECT is let through.
TEST_F(GeneracionSQLTest, AChangeOrDeletionWhoseKeyIsEmptyIsRefused) {
    struct Caso {
        const char* conexion;
        TipoSentencia tipo;
        const char* titulo;
    };
    const Caso casos[] = {
        {"DATOS_CLIENTE", querymgr::sqlUPDATE, "Generar Update"},
        {"DATOS_CLIENTE", querymgr::sqlDELETE, "Generar Delete"},
        {"DATOS_DOS_TABLAS", querymgr::sqlUPDATE, "Generar Update"},
        {"SOLO_CLAVES", querymgr::sqlDELETE, "Generar Delete"},
    };
    ConjuntoObjetos datos = conjunto();
    // The row is stored with its full key before the NIF is emptied, so the read at the end finds
    // nothing because of its condition and not because the table is empty.
    ASSERT_TRUE(ejecutar(querymgr::sqlINSERT, "DATOS_CLIENTE", datos));
    asignar(datos, "CLIENTE", "NIF", QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.conexion << ' ' << c.tipo);
        ScopedMessageRecorder cajas;
        ListaSQL sql;
        sql.add(sinValores("ya"));
        sql.add(sinValores("estaban"));
        EXPECT_FALSE(generar(c.tipo, QString::fromUtf8(c.conexion), datos, sql));
        // A refusal leaves the list as it was, with no statement added. DATOS_DOS_TABLAS has NIF
        // as the key of both tables, yet one box is expected: the generator stops at the first
        // table it refuses.
        EXPECT_EQ(textos(sql), (QStringList{QStringLiteral("ya"), QStringLiteral("estaban")}));
        ASSERT_EQ(cajas.requests().size(), 1u);
        EXPECT_EQ(cajas.requests()[0].title, QString::fromUtf8(c.titulo));
        EXPECT_TRUE(cajas.requests()[0].text.startsWith(QStringLiteral("La clave [NIF] de la tabla ")));
    }
    // A read with an empty key simply finds nothing.
    ScopedMessageRecorder cajas;
    ListaSQL sql;
    ASSERT_TRUE(conexiones_.booGenerarSELECT(QStringLiteral("DATOS_CLIENTE"), datos, objetos_, sql));
    // In SQL a comparison with NULL is never true, so this reading succeeds with no rows and needs
    // no box.
    EXPECT_TRUE(escrita(sql.valueAt(1)).endsWith(QStringLiteral("[NIF]=NULL AND [PERIODO]=3")));
    ColeccionFilas filas;
    EXPECT_TRUE(trabajo_.booRecuperarDatosSQL(sql.valueAt(1), filas));
    EXPECT_TRUE(filas.isEmpty());
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(GeneracionSQLTest, AllKeyAndKeylessTablesRunAsTheirTextSays) {
    ScopedMessageRecorder cajas;
    const ConjuntoObjetos datos = conjunto();
    ASSERT_TRUE(ejecutar(querymgr::sqlINSERT, "SOLO_CLAVES", datos));
    // Setting the key columns to the values they already have still counts as one changed row. A
    // caller can thus tell by the count that the row exists, although nothing in it differs.
    ASSERT_TRUE(ejecutar(querymgr::sqlUPDATE, "SOLO_CLAVES", datos));
    EXPECT_EQ(trabajo_.Dtb()->rowsChanged(), 1) << "the row is there";
    ASSERT_TRUE(ejecutar(querymgr::sqlDELETE, "SOLO_CLAVES", datos));
    EXPECT_EQ(trabajo_.Dtb()->rowsChanged(), 1);
    EXPECT_TRUE(cajas.requests().empty());

    // Without a key the text ends in " WHERE ": the database refuses it.
    ASSERT_TRUE(ejecutar(querymgr::sqlINSERT, "SIN_CLAVE", datos));
    // Messages are switched off for these two, so the false returned is the one sign of failure.
    // The incomplete condition is what prevents the statement from reaching every row of the
    // table.
    EXPECT_FALSE(ejecutar(querymgr::sqlUPDATE, "SIN_CLAVE", datos, false, false));
    EXPECT_FALSE(ejecutar(querymgr::sqlDELETE, "SIN_CLAVE", datos, false, false));
    ColeccionFilas filas;
    // Reads the table with a plain text, as a SELECT generated for this connection would end in "
    // WHERE " like the other two.
    ASSERT_TRUE(trabajo_.booRecuperarDatosSQL(QStringLiteral("SELECT NOTA FROM NOTAS_LIBRES"), filas));
    EXPECT_EQ(filas.count(), 1) << "nothing changed";
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(GeneracionSQLTest, MissingConnectionsAndPropertiesShowTheirBoxes) {
    ScopedMessageRecorder cajas;
    ListaSQL sql;
    // The leading blank makes the name unknown to the generators. booBAS_MEM is more lenient:
    // ListQueryRowsBecomeInstances passes it " datos_cliente " and expects success.
    EXPECT_FALSE(conexiones_.booGenerarINSERT(QStringLiteral(" DATOS_CLIENTE"), conjunto(), objetos_, sql))
        << "the generators do not trim";
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Generar SQL")});
    EXPECT_TRUE(sql.isEmpty());

    // A set without the CUENTA instance: each of its columns is NULL after
    // two boxes.
    cajas.clear();
    ConjuntoObjetos soloCliente = conjunto();
    soloCliente.remove(QStringLiteral("CUENTA"));
    // A missing instance does not stop the INSERT. IMPORTE, PERIODO and SALDO belong to CUENTA, so
    // three columns become NULL and 3 x 2 = 6 boxes appear, yet the answer is true: a caller that
    // trusts the result alone misses the problem.
    ASSERT_TRUE(conexiones_.booGenerarINSERT(QStringLiteral("DATOS_CLIENTE"), soloCliente, objetos_, sql));
    EXPECT_EQ(escrita(sql.valueAt(1)), QStringLiteral("INSERT INTO [CLIENTES] (") + kColumnas +
                                           QStringLiteral(") VALUES ('S', '2004-03-15', 2004, NULL, '12345678Z', "
                                                          "'O''Connor Ñúñez, Íñigo', NULL, NULL)"));
    EXPECT_EQ(cajas.titles(), (QStringList{QStringLiteral("strValorBAS"), QString(), QStringLiteral("strValorBAS"),
                                           QString(), QStringLiteral("strValorBAS"), QString()}));
    // The second box of the first missing column; the pairs alternate, so index 1 is the one
    // without a title.
    EXPECT_EQ(cajas.texts().value(1), QStringLiteral("Variable de tipo no tratable '0'"));
}

// ------------------------------------------------------------ list query

CondicionConsulta condicion(const char* campo, const char* operador) {
    CondicionConsulta c;
    c.add(QString::fromUtf8(campo), QStringLiteral("CAMPO"));
    c.add(QString::fromUtf8(operador), QStringLiteral("OPERADOR"));
    // The same property goes into each condition, whatever its column. The value does not come
    // from here: a condition on "ejercicio" is written with 2004, the value of the property that
    // its column maps.
    c.add(QStringLiteral("NIF"), QStringLiteral("PROPIEDAD"));
    return c;
}

// The form of an order item that carries its own direction. The other form is a bare column name,
// which sorts ascending; ListQueryAndRowFailures checks that one query cannot mix them.
EntradaOrden orden(const char* campo, const char* tipo) {
    EntradaOrden e;
    e.add(QString::fromUtf8(campo), QStringLiteral("CAMPO"));
    e.add(QString::fromUtf8(tipo), QStringLiteral("TIPO_ORDEN"));
    return e;
}

// Conditions and order items are optional, and a part without items leaves out its keyword too.
// Column names are written as the caller gave them, without brackets, though they are matched
// whatever their case. The sort names the collation ESNOCASE, so the database in use has to know
// it.
TEST_F(GeneracionSQLTest, ListQueries) {
    const QString select = QStringLiteral("SELECT DISTINCT ") + kColumnas + QStringLiteral(" FROM [CLIENTES]");
    struct Caso {
        const char* que;
        std::vector<CondicionConsulta> condiciones;
        std::vector<querymgr::ElementoOrden> orden;
        QString esperado;
    };
    const Caso casos[] = {
        {"condition and plain order",
         {condicion("NIF", "=")},
         {QStringLiteral("NOMBRE")},
         select + QStringLiteral(" WHERE NIF = '12345678Z' ORDER BY NOMBRE COLLATE ESNOCASE ASC")},
        {"zero amount dropped, lower-case column kept as given",
         {condicion("importe", "="), condicion("ejercicio", ">="), condicion("NOMBRE", "like")},
         {},
         select + QStringLiteral(" WHERE ejercicio >= 2004 AND NOMBRE like 'O''Connor Ñúñez, Íñigo'")},
        {"entries keep their direction",
         {},
         {orden("NOMBRE", "DESC"), orden("PERIODO", "ASC")},
         select + QStringLiteral(" ORDER BY NOMBRE COLLATE ESNOCASE DESC, PERIODO COLLATE ESNOCASE ASC")},
        {"nothing", {}, {}, select},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ScopedMessageRecorder cajas;
        SentenciaSQL sql;
        // Of the three conditions in the second case, the one on the zero IMPORTE drops out, and
        // the remaining two have to be joined without a stray WHERE or AND.
        ASSERT_TRUE(consulta(QStringLiteral("datos_cliente"), c.condiciones, c.orden, sql));
        EXPECT_EQ(escrita(sql), c.esperado);
        EXPECT_TRUE(cajas.requests().empty());
    }
}

TEST_F(GeneracionSQLTest, ListQueryRowsBecomeInstances) {
    ScopedMessageRecorder cajas;
    const ConjuntoObjetos datos = conjunto();
    ASSERT_TRUE(ejecutar(querymgr::sqlINSERT, "DATOS_CLIENTE", datos));
    CamposWhere where;
    where.add(condicion("NIF", "="));
    SentenciaSQL sql;
    // Run with no order items, on the set that was stored, so its own NIF supplies the value of
    // the condition.
    ASSERT_TRUE(
        conexiones_.booGenerarCONSULTA(QStringLiteral("DATOS_CLIENTE"), datos, CamposOrden(), where, objetos_, sql));
    ColeccionFilas filas;
    ASSERT_TRUE(trabajo_.booRecuperarDatosSQL(sql, filas));
    ASSERT_EQ(filas.count(), 1);
    ConjuntoObjetos leido = nuevo();
    EXPECT_TRUE(conexiones_.booBAS_MEM(QStringLiteral(" datos_cliente "), *filas.at(1), leido, objetos_).toBool());
    esperarIguales(datos, leido);
    // A list's rows go by one plan: the same values, in the same order of
    // last assignment.
    querymgr::PlanBAS_MEM plan;
    // The plan is prepared once from the connection and the objects and then applied to each row,
    // so the lookups by name are not repeated for every row. Both ways must stay interchangeable,
    // and for that reason the same row goes through each of them.
    ASSERT_TRUE(conexiones_.booPlanBAS_MEM(QStringLiteral(" datos_cliente "), objetos_, plan));
    ConjuntoObjetos porPlan = nuevo();
    EXPECT_TRUE(conexiones_.booBAS_MEM_Plan(plan, *filas.at(1), porPlan, objetos_).toBool());
    esperarIguales(datos, porPlan);
    // esperarIguales looks properties up by name and cannot see their order, so the keys are
    // compared separately.
    for (const QString& objeto : {QStringLiteral("CLIENTE"), QStringLiteral("CUENTA")})
        EXPECT_EQ(porPlan.find(objeto)->keys(), leido.find(objeto)->keys()) << objeto.toStdString();
    EXPECT_TRUE(cajas.requests().empty());
}

// Texts that would end a literal, end the statement, open a comment, match
// every row or escape a character in another engine. Each is bound: every
// statement has the same text whatever the values, and the row comes back
// exactly as it went in, found and changed by its own key alone.
TEST_F(GeneracionSQLTest, HostileTextsAreStoredExactlyAndNeverChangeTheStatement) {
    // The texts must fit their columns, at most 9 units for the NIF and 40 for the name, because a
    // longer one would be cut and not come back equal. Each NIF must differ from the others, since
    // EJERCICIO and PERIODO are the same in every set and the rows stay in the table together.
    const struct Caso {
        const char* que;
        QString nif;
        QString nombre;
    } casos[] = {
        {"apostrophes", QStringLiteral("O'1'2'3'"), QStringLiteral("O'Connor '' ' D'Artagnan")},
        {"a second statement", QStringLiteral("1'; DROP"), QStringLiteral("x'); DELETE FROM CLIENTES; --")},
        {"a comment", QStringLiteral("--1/*2*/"), QStringLiteral("-- nada /* ni esto */")},
        {"a condition always true", QStringLiteral("' OR 1=1"), QStringLiteral("' OR '1'='1")},
        {"backslashes", QStringLiteral("\\'\\\\n"), QStringLiteral("C:\\ruta\\'\\n\\\\ fin")},
        {"accents", QStringLiteral("ÑÚÍÜÇñ"), QStringLiteral("Ñúñez Íñigo Güeña Çà")},
        {"parameter marks", QStringLiteral("? :A @B"), QStringLiteral("? ?? :NIF @A $B")},
        {"the whole column of apostrophes", QString(9, u'\''), QString(40, u'\'')},
        {"the whole column mixed", QStringLiteral("\";-- \\'Ñ"),
         QStringLiteral("'; DROP TABLE CLIENTES; -- \\' Ñúñez \" ok")},
    };
    ScopedMessageRecorder cajas;
    // Holds the first text seen for each kind of statement, against which the later ones are
    // compared.
    std::map<TipoSentencia, QString> textoDe;
    // The statement of the kind for the set, which must be the text every
    // other set got.
    const auto generarUna = [&](TipoSentencia tipo, const ConjuntoObjetos& datos) {
        ListaSQL sql;
        EXPECT_TRUE(generar(tipo, QStringLiteral("DATOS_CLIENTE"), datos, sql));
        EXPECT_EQ(sql.count(), 1);
        const SentenciaSQL sentencia = sql.valueAt(1);
        // emplace stores the text when the kind is new and otherwise leaves the earlier one in
        // place. In this lambda nuevo is the flag that tells which happened, not the helper that
        // creates a set.
        const auto [it, nuevo] = textoDe.emplace(tipo, sentencia.strTexto);
        if (!nuevo) {
            EXPECT_EQ(sentencia.strTexto, it->second) << "a value changed the statement";
        }
        return sentencia;
    };
    // The sets are kept so that their rows can be deleted at the end. Until then the rows pile up,
    // and each change or query runs with those of the earlier cases present: touching exactly one
    // row means that the key picked it.
    std::vector<ConjuntoObjetos> guardados;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ConjuntoObjetos datos = conjunto();
        asignar(datos, "CLIENTE", "NIF", c.nif);
        asignar(datos, "CLIENTE", "NOMBRE", c.nombre);
        ASSERT_TRUE(trabajo_.booEjecutarSQL(generarUna(querymgr::sqlINSERT, datos), true, true));
        EXPECT_EQ(trabajo_.Dtb()->rowsChanged(), 1);
        ConjuntoObjetos leido;
        ASSERT_TRUE(releer(datos, leido));
        esperarIguales(datos, leido);
        // A second reading that avoids the generators and the conversion into objects. If both
        // made matching mistakes, the round trip above would still come out equal, but this
        // comparison would not.
        const platform::Snapshot guardado =
            trabajo_.Dtb()->openSnapshot(QStringLiteral("SELECT NIF, NOMBRE FROM CLIENTES WHERE NIF = ?"), {c.nif});
        ASSERT_FALSE(guardado.eof());
        EXPECT_EQ(guardado.value(0), c.nif);
        EXPECT_EQ(guardado.value(1), c.nombre);

        // Changed by its key: one row.
        asignar(datos, "CLIENTE", "NOMBRE", c.nif + c.nombre.left(31));
        // The new name is at most 9 + 31 = 40 units long, so it fits the column uncut, and it
        // brings the characters of the NIF into the SET part as well. The key itself is unchanged.
        ASSERT_TRUE(trabajo_.booEjecutarSQL(generarUna(querymgr::sqlUPDATE, datos), true, true));
        EXPECT_EQ(trabajo_.Dtb()->rowsChanged(), 1);
        ASSERT_TRUE(releer(datos, leido));
        esperarIguales(datos, leido);

        // Found by the list query on its tax id: that one row.
        CamposWhere where;
        where.add(condicion("NIF", "="));
        SentenciaSQL consulta;
        ASSERT_TRUE(conexiones_.booGenerarCONSULTA(QStringLiteral("DATOS_CLIENTE"), datos, CamposOrden(), where,
                                                   objetos_, consulta));
        // The value has to travel as a parameter, so its characters may not turn up anywhere in
        // the text of the query.
        EXPECT_FALSE(consulta.strTexto.contains(c.nif));
        ColeccionFilas filas;
        ASSERT_TRUE(trabajo_.booRecuperarDatosSQL(consulta, filas));
        EXPECT_EQ(filas.count(), 1);
        guardados.push_back(datos);
    }
    ColeccionFilas filas;
    ASSERT_TRUE(trabajo_.booRecuperarDatosSQL(QStringLiteral("SELECT COUNT(*) FROM CLIENTES"), filas));
    // Values of a row arrive as text, hence the conversion of the expected count. Nine cases must
    // have left nine rows, none lost and none added by what the texts contain.
    EXPECT_EQ(filas.at(1)->valueAt(1), QString::number(std::size(casos)));
    // Each deleted by its key alone.
    int quedan = static_cast<int>(std::size(casos));
    // The expected count goes down before it is compared: 8 after the first deletion and 0 after
    // the last. filas is reused, so each reading has to replace the previous rows, or at(1) would
    // still show the old count.
    for (const ConjuntoObjetos& datos : guardados) {
        ASSERT_TRUE(trabajo_.booEjecutarSQL(generarUna(querymgr::sqlDELETE, datos), true, true));
        EXPECT_EQ(trabajo_.Dtb()->rowsChanged(), 1);
        ASSERT_TRUE(trabajo_.booRecuperarDatosSQL(QStringLiteral("SELECT COUNT(*) FROM CLIENTES"), filas));
        EXPECT_EQ(filas.at(1)->valueAt(1), QString::number(--quedan));
    }
    EXPECT_TRUE(cajas.requests().empty()) << cajas.titles().join(u',').toStdString();
}

// Names, operators and directions become part of the text and cannot be bound like values, so the
// query generator has to refuse those it does not accept. Each refusal gives one box and an empty
// statement. The second half turns to rows that are too short and to connections with two tables.
TEST_F(GeneracionSQLTest, ListQueryAndRowFailures) {
    struct Caso {
        const char* que;
        const char* conexion;
        std::vector<CondicionConsulta> condiciones;
        std::vector<querymgr::ElementoOrden> orden;
        const char* titulo;
        const char* texto;  // nullptr: any
    };
    const Caso casos[] = {
        {"two tables",
         "DATOS_DOS_TABLAS",
         {},
         {},
         "Desarrollo",
         "Solo pueden efectuarse consultas sobre conexiones con una sola tabla."},
        {"no such connection", "NO_HAY", {}, {}, "Generar CONSULTA", nullptr},
        {"column the table does not map", "DATOS_CLIENTE", {condicion("NOTA", "=")}, {}, "Generar CONSULTA", nullptr},
        {"operator carrying SQL",
         "DATOS_CLIENTE",
         {condicion("NIF", "= '1' OR 1=1 OR NIF =")},
         {},
         "Generar CONSULTA",
         nullptr},
        {"order name carrying SQL",
         "DATOS_CLIENTE",
         {},
         {QStringLiteral("NOMBRE; DELETE FROM CLIENTES")},
         "Generar CONSULTA",
         nullptr},
        {"order direction carrying SQL",
         "DATOS_CLIENTE",
         {},
         {orden("NOMBRE", "ASC, (SELECT 1)")},
         "Generar CONSULTA",
         nullptr},
        {"mixed order items",
         "DATOS_CLIENTE",
         {},
         {orden("NOMBRE", "ASC"), QStringLiteral("NIF")},
         "Generar CONSULTA",
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ScopedMessageRecorder cajas;
        SentenciaSQL sql;
        EXPECT_FALSE(consulta(QString::fromUtf8(c.conexion), c.condiciones, c.orden, sql));
        // The helper filled the statement beforehand, so an empty text and no parameters show that
        // the generator cleared it. A caller that ignores the answer has no old statement left to
        // run.
        EXPECT_TRUE(sql.strTexto.isEmpty());
        EXPECT_TRUE(sql.Parametros.isEmpty());
        EXPECT_EQ(cajas.titles(), QStringList{QString::fromUtf8(c.titulo)});
        if (c.texto) {
            EXPECT_EQ(cajas.texts().value(0), QString::fromUtf8(c.texto));
        }
    }

    ScopedMessageRecorder cajas;
    ConjuntoObjetos leido = nuevo();
    // Two of the eight columns of DATOS_CLIENTE. Values are matched by position in column order,
    // so these are ACTIVO and ALTA.
    FilaDatos corta;
    corta.add(QStringLiteral("S"));
    corta.add(QStringLiteral("2004-03-15"));
    EXPECT_FALSE(conexiones_.booBAS_MEM(QStringLiteral("DATOS_CLIENTE"), corta, leido, objetos_).isValid());
    // 8 - 2 = 6 boxes: the conversion goes on after a missing column instead of stopping at the
    // first. The result is an invalid value rather than false, which toBool also turns into false.
    EXPECT_EQ(cajas.titles().count(QStringLiteral("BAS->MEM")), 6) << "one box per missing column";
    EXPECT_EQ(cajas.texts().count(QStringLiteral("El subíndice está fuera del intervalo")), 6)
        << "a missing column reads as the runtime's subscript failure";
    // A failed conversion does not restore the set, so leido now mixes new and initial values. The
    // stored form 2004-03-15 has become 15-03-2004, the form the objects use for dates.
    EXPECT_EQ(std::get<QString>(*leido.find(QStringLiteral("CLIENTE"))->find(QStringLiteral("ALTA"))),
              QStringLiteral("15-03-2004"))
        << "the columns that were there are moved all the same";
    cajas.clear();
    EXPECT_FALSE(conexiones_.booBAS_MEM(QStringLiteral("DATOS_DOS_TABLAS"), corta, leido, objetos_).isValid());
    EXPECT_EQ(
        cajas.texts(),
        QStringList{QStringLiteral("Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla.")});
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Desarrollo")});
    cajas.clear();
    querymgr::PlanBAS_MEM plan;
    // The plan refuses two tables with the same wording as the direct conversion, and does so
    // while being prepared, before any row is at hand.
    EXPECT_FALSE(conexiones_.booPlanBAS_MEM(QStringLiteral("DATOS_DOS_TABLAS"), objetos_, plan));
    EXPECT_EQ(
        cajas.texts(),
        QStringList{QStringLiteral("Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla.")});
}

}  // namespace
