// The message table's load rules, which the filing library and the backup
// library's restore preview share: a code twice stops the load at the second
// occurrence, and a table or column name is only ever a name.
#include "common/clsGesMSG.h"

#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::ScopedMessageRecorder;

// Fills a small database with tables that load well or badly, then runs the message loader over
// them from a table of names and outcomes. Each run is judged by three things: the answer, the
// codes kept and the titles of the boxes shown. Each case has its own loader object, so no codes
// carry over, but all share one database. The closing load therefore has to come after the loop:
// it reads the table that one of the refused names asked to drop.
class GesMSGTest : public testsupport::DatabaseTest {
protected:
    // In REPETIDO the repeat of M_UNO is written m_uno, so stopping at the third row depends on
    // codes being compared without regard to case. M_TRES stands behind it to show that nothing
    // after the repeat is loaded.
    void SetUp() override {
        openDatabase(
            QStringLiteral("REF.mdb"),
            QStringLiteral("CREATE TABLE MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);"
                           "INSERT INTO MENSAJES VALUES ('M_UNO', 'Uno', 'Bat'), ('M_DOS', 'Dos', 'Bi');"
                           "CREATE TABLE REPETIDO (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);"
                           "INSERT INTO REPETIDO VALUES ('M_UNO', 'Uno', 'Bat'), ('M_DOS', 'Dos', 'Bi'),"
                           "  ('m_uno', 'Otra vez', 'Berriz'), ('M_TRES', 'Tres', 'Hiru');"
                           "CREATE TABLE REPETIDO_PRIMERO (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);"
                           "INSERT INTO REPETIDO_PRIMERO VALUES ('M_UNO', 'Uno', 'Bat'), ('M_UNO', 'Uno', 'Bat'),"
                           "  ('M_DOS', 'Dos', 'Bi');"
                           "CREATE TABLE [CON BLANCO] (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);"
                           "INSERT INTO [CON BLANCO] VALUES ('M_BLANCO', 'Blanco', 'Zuri');"
                           "CREATE TABLE OTRA (COD TEXT, [TEXTO CAS] TEXT, EUS TEXT);"
                           "INSERT INTO OTRA VALUES ('X', 'Equis', 'Ixa');"),
            false);
    }
};

struct CasoCarga {
    const char* nombre;
    QString tabla;
    QString campoCodigo, campoCas;
    bool cargada;
    QStringList codigos;  // what colMensajes holds after the load
    QStringList titulos;  // the boxes shown, by title
};

TEST_F(GesMSGTest, LoadRulesAsATableOfCases) {
    // The title tells who stopped the load. Repeated codes and refused names give a box without a
    // title; a table or column that cannot be read gives one titled by the collection loader.
    const QString sinTitulo;
    const QString cargador = QStringLiteral("booBAS_CargarColeccion");
    const QString codigo = QStringLiteral("CODIGO"), cas = QStringLiteral("DES_CAS");
    const CasoCarga casos[] = {
        {"a plain table loads every row",
         QStringLiteral("MENSAJES"),
         codigo,
         cas,
         true,
         {QStringLiteral("M_UNO"), QStringLiteral("M_DOS")},
         {}},
        {"a code twice stops at its second occurrence",
         QStringLiteral("REPETIDO"),
         codigo,
         cas,
         false,
         {QStringLiteral("M_UNO"), QStringLiteral("M_DOS")},
         {sinTitulo}},
        {"a code twice at the start keeps the first only",
         QStringLiteral("REPETIDO_PRIMERO"),
         codigo,
         cas,
         false,
         {QStringLiteral("M_UNO")},
         {sinTitulo}},
        {"a name with a blank is read between brackets",
         QStringLiteral("CON BLANCO"),
         codigo,
         cas,
         true,
         {QStringLiteral("M_BLANCO")},
         {}},
        {"a column the table lacks is the loader's box",
         QStringLiteral("OTRA"),
         QStringLiteral("COD"),
         QStringLiteral("TEXTO CAS"),
         false,
         {},
         {cargador}},
        {"a missing table is the loader's box", QStringLiteral("NO_HAY"), codigo, cas, false, {}, {cargador}},
        {"SQL in the table name is refused, not run",
         QStringLiteral("MENSAJES] WHERE 0; DROP TABLE [OTRA"),
         codigo,
         cas,
         false,
         {},
         {sinTitulo}},
        {"SQL after a plain table name is a missing table",
         QStringLiteral("MENSAJES WHERE 0"),
         codigo,
         cas,
         false,
         {},
         {cargador}},
        {"a bracket in a column name is refused",
         QStringLiteral("MENSAJES"),
         QStringLiteral("CODIGO]"),
         cas,
         false,
         {},
         {sinTitulo}},
    };
    for (const CasoCarga& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        clsGesMSG msg;
        msg.strTabla = caso.tabla;
        msg.strCampoCodigo = caso.campoCodigo;
        // strCampoEus is not set, so it keeps its default, and that is what fails the OTRA case:
        // COD and TEXTO CAS do exist there, and the same names load below once strCampoEus is EUS.
        msg.strCampoCas = caso.campoCas;
        ScopedMessageRecorder cajas;
        EXPECT_EQ(msg.booCargar(db_), caso.cargada);
        // A false answer does not mean an empty collection: REPETIDO keeps the two codes read
        // before the repeat. M_UNO ahead of M_DOS also shows that keys come in row order, not
        // alphabetical order.
        EXPECT_EQ(msg.colMensajes.keys(), caso.codigos);
        EXPECT_EQ(cajas.titles(), caso.titulos);
    }
    // Nothing the refused names held ever ran.
    clsGesMSG otra;
    // Put between brackets, the refused name would read [MENSAJES] WHERE 0; DROP TABLE [OTRA], so
    // OTRA still loading shows that the DROP was not executed.
    otra.strTabla = QStringLiteral("OTRA");
    otra.strCampoCodigo = QStringLiteral("COD");
    otra.strCampoCas = QStringLiteral("TEXTO CAS");
    otra.strCampoEus = QStringLiteral("EUS");
    ScopedMessageRecorder cajas;
    ASSERT_TRUE(otra.booCargar(db_));
    EXPECT_EQ(otra.strMensaje(QStringLiteral("X")), QStringLiteral("Equis"));
}

}  // namespace
