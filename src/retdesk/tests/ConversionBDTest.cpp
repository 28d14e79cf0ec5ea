// The version check and the transfer of an older working database into a
// fresh copy of the version template, on the template the build ships
// ("BDV.mdb") and fixture databases of other editions.
#include "retdesk/ClsConversionBD.h"

#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/testing/JetWriter.h"
#include "common/testing/TempMainFolder.h"
#include "common/testing/TestDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::Database;
using retdesk::ClsConversionBD;

// An earlier edition: its columns in another order, one column ("FAX")
// the current design no longer has, columns the current design added
// missing, and version numbers up to 3.
const char* const kEdicionAnterior = R"sql(
CREATE TABLE "T_VERSION" ("NUMERO" SMALLINT NOT NULL PRIMARY KEY);
INSERT INTO "T_VERSION" VALUES (1), (2), (3);
CREATE TABLE "PERSONAS" (
    "TELEFONO" TEXT, "NOMBRE" TEXT, "FAX" TEXT, "CP" TEXT, "NIF" TEXT NOT NULL PRIMARY KEY,
    "PRO_COD" INTEGER, "MUNICIPIO" TEXT);
INSERT INTO "PERSONAS" VALUES
    ('944000000', 'Núñez O''Brien & Hijos <S.L.>', '944000001', '01230', '12345678Z', 48, 'Bilbao'),
    (NULL, 'Peña Ibáñez, María', NULL, '20001', '87654321X', 20, 'Donostia'),
    ('945000000', 'Sin declarante', 'x', '01001', 'B11111111', 1, 'Vitoria-Gasteiz');
CREATE TABLE "DECLARANTES" ("CUENTA" TEXT, "ACT_EPI" TEXT, "NIF" TEXT NOT NULL PRIMARY KEY, "ENTIDAD" TEXT);
INSERT INTO "DECLARANTES" VALUES ('0123456789', '6512', '12345678Z', '2095'), (NULL, '7411', '87654321X', NULL);
CREATE TABLE "DECLARACION560" (
    "PARTIDA12" CURRENCY, "PERIODO" TEXT, "NIF" TEXT, "CONTADOR" INTEGER, "EJERCICIO" INTEGER,
    "FEC_INI" DATE, "MODELO" TEXT, "PARTIDA01" INTEGER,
    PRIMARY KEY ("NIF", "EJERCICIO", "PERIODO", "CONTADOR"));
INSERT INTO "DECLARACION560" VALUES
    (1234.5678, '1T', '12345678Z', 1, 2005, '2005-01-01', '560', 3),
    (0.01, '01M', '12345678Z', 2, 2005, '2005-01-01', '561', NULL),
    (NULL, '2T', '87654321X', 3, 2004, '2004-04-01', '560', 0);
)sql";

// Turns each row of a query into one string, its fields joined by "|", so that whole results can
// be compared as lists. A null becomes "<null>" and so differs from an empty text. Failures use
// EXPECT and not ASSERT, which googletest allows only in functions returning void.
QStringList filas(const QString& p_strBD, const QString& p_strSQL) {
    Database db;
    EXPECT_TRUE(db.open(p_strBD, false, true)) << db.lastError().description().toStdString();
    QStringList out;
    // Opened after the database and used only inside this function; the result handed back is
    // plain text, with no tie to the database.
    platform::Snapshot s = db.openSnapshot(p_strSQL);
    EXPECT_TRUE(s.isOpen()) << s.error().description().toStdString();
    for (; !s.eof(); s.moveNext()) {
        QStringList campos;
        for (int i = 0; i < s.fieldCount(); ++i) campos << (s.isNull(i) ? QStringLiteral("<null>") : s.value(i));
        out << campos.join(QLatin1Char('|'));
    }
    return out;
}

// Sets up the situation of a restore: a template of the current version, a working database about
// to be replaced, and a converter told which tables to handle. Tests add the source database,
// through base() for an older design or copiaPlantilla() for the current one.
class ConversionBD : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(principal_.isValid());
        ASSERT_TRUE(dir_.isValid());
        plantilla_ = principal_.path("BDV.mdb");
        destino_ = dir_.filePath("TD560W04.mdb");
        // The working database about to be replaced, with a row of its own.
        ASSERT_TRUE(QFile::copy(plantilla_, destino_));
        // QFile::copy() also copies the permissions, so a read-only template would give a
        // read-only copy and the INSERT below would fail.
        QFile::setPermissions(destino_, QFile::ReadOwner | QFile::WriteOwner);
        // This row belongs to neither the template nor a source. Its absence after a transfer
        // proves that the destination was replaced and not added to.
        ejecutar(destino_, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('99999999R', 'Restaurada antes')");
        // "T_VERSION" goes in a list of its own: its numbers are compared to judge the version and
        // come from the template. The tables registered with AgregarTablas() are the ones whose
        // rows come from the source.
        conv_.AgregarTablasNuevas("T_VERSION");
        for (const char* t : {"PERSONAS", "DECLARANTES", "DECLARACION560"}) conv_.AgregarTablas(t);
        conv_.StrBDVacia = plantilla_;
    }

    // Creates a database from the statements given and returns its path. Within one test each call
    // needs another name, as the files share a folder.
    QString base(const QString& p_strNombre, const QString& p_strSQL) {
        const QString ruta = dir_.filePath(p_strNombre);
        EXPECT_TRUE(testsupport::createDatabase(ruta, p_strSQL));
        return ruta;
    }
    // A copy of the template of the current version, changed by `p_strSQL`.
    QString copiaPlantilla(const QString& p_strNombre, const QString& p_strSQL = QString()) {
        const QString ruta = dir_.filePath(p_strNombre);
        // QFile::copy() does not overwrite, so a name used twice in the same test would fail here.
        EXPECT_TRUE(QFile::copy(plantilla_, ruta));
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
        if (!p_strSQL.isEmpty()) ejecutar(ruta, p_strSQL);
        return ruta;
    }
    // Opens, runs and closes within the call, so the file is free when the converter or a byte
    // comparison gets to it. An ASSERT in here leaves only this function, not the test that called
    // it.
    static void ejecutar(const QString& p_strBD, const QString& p_strSQL) {
        Database db;
        ASSERT_TRUE(db.open(p_strBD, false, false));
        ASSERT_TRUE(db.execute(p_strSQL)) << db.lastError().description().toStdString();
    }
    // Lists the working files of a conversion, known by their "_$$" prefix, in the temporary
    // folder of the main folder. An empty list after a transfer means it tidied up.
    QStringList temporales() const {
        return QDir(principal_.tempFolder()).entryList({QStringLiteral("_$$*")}, QDir::Files);
    }

    testsupport::TempMainFolder principal_;
    QTemporaryDir dir_;
    QString plantilla_;
    QString destino_;
    platform::ScopedMessageRecorder cajas_;
    ClsConversionBD conv_;
};

TEST_F(ConversionBD, AnOlderDatabaseArrivesWholeInTheCurrentDesign) {
    // A folder name that would break any statement it were spliced into.
    const QString carpeta = dir_.filePath("O'Brien'; DROP TABLE PERSONAS; --");
    // The quote and the semicolon are legal in a folder name, yet would end a text literal and
    // start a new statement in SQL put together from the path.
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString origen = platform::joinPath(carpeta, "restaurada.mdb");
    ASSERT_TRUE(testsupport::createDatabase(origen, kEdicionAnterior));
    // True asks for the version check before the transfer; the numbers 1 to 3 of this source make
    // it an older one.
    bool comprobar = true;
    ASSERT_TRUE(conv_.booTranspasarDatos(origen, destino_, comprobar));

    // Every row, every column the two designs share, by name.
    const struct {
        const char* tabla;
        const char* columnas;
        const char* orden;
    } tablas[] = {
        {"PERSONAS", "NIF, NOMBRE, CP, PRO_COD, MUNICIPIO, TELEFONO", "NIF"},
        {"DECLARANTES", "NIF, ACT_EPI, CUENTA, ENTIDAD", "NIF"},
        {"DECLARACION560", "NIF, EJERCICIO, PERIODO, CONTADOR, MODELO, PARTIDA01, PARTIDA12, FEC_INI", "CONTADOR"},
    };
    for (const auto& t : tablas) {
        SCOPED_TRACE(t.tabla);
        // The columns are named because the two designs keep them in different order, and the
        // ORDER BY is needed because rows need not come back in the order they were inserted.
        const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(t.columnas, t.tabla, t.orden);
        const QStringList antes = filas(origen, sql);
        // Guards the comparison below: two queries that both returned nothing would be equal and
        // prove nothing.
        EXPECT_FALSE(antes.isEmpty());
        EXPECT_EQ(filas(destino_, sql), antes);
    }
    // Stored as they were: a postal code keeps its leading zero, an amount
    // its decimals; columns only the current design has are empty.
    EXPECT_EQ(filas(destino_, "SELECT typeof(CP), CP, typeof(PRO_COD) FROM PERSONAS WHERE NIF = '12345678Z'"),
              QStringList{"text|01230|integer"});
    // PARTIDA12 keeps its four decimals. SIGLAS is not among the source's columns, so it has no
    // value to receive and reads as null.
    EXPECT_EQ(filas(destino_,
                    "SELECT PARTIDA12, SIGLAS FROM DECLARACION560 d JOIN PERSONAS p USING (NIF) "
                    "WHERE CONTADOR = 1"),
              QStringList{"1234.5678|<null>"});
    // The row the replaced database had is gone; the template's version came.
    EXPECT_EQ(filas(destino_, "SELECT COUNT(*) FROM PERSONAS WHERE NIF = '99999999R'"), QStringList{"0"});
    // The source held 1, 2 and 3, and none of them arrives: the version table stays the
    // template's, otherwise the result would be taken for an old database at the next check.
    EXPECT_EQ(filas(destino_, "SELECT NUMERO FROM T_VERSION ORDER BY NUMERO"), (QStringList{"4", "5"}));
    // The column the current design has no place for is reported.
    EXPECT_EQ(conv_.colColumnasOmitidas(), QStringList{"PERSONAS.FAX"});
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].title, "Copia Registro de Tablas");
    EXPECT_TRUE(cajas_.requests()[0].text.endsWith("\r\nPERSONAS.FAX")) << cajas_.requests()[0].text.toStdString();
    EXPECT_TRUE(temporales().isEmpty());
    // The result is of the current version.
    ClsConversionBD version;
    // A new object with the version table alone, so the check cannot depend on anything the
    // transfer left in conv_.
    version.AgregarTablasNuevas("T_VERSION");
    EXPECT_TRUE(version.booEsNuevaVersion(destino_, plantilla_));
}

// A working database of the Windows editions, a Jet file (Jet 3 as their DAO
// wrote it, or Jet 4): its rows arrive as those of one of ours do, always
// through the template, and the Jet file is only read.
TEST_F(ConversionBD, AJetDatabaseOfTheWindowsEditionsArrivesThroughTheTemplate) {
    // Serves twice: the Jet files are written from it, and the expected rows are read from it.
    const QString nuestra = base("anterior.mdb", kEdicionAnterior);
    for (const auto version : {testsupport::JetVersion::Jet3, testsupport::JetVersion::Jet4}) {
        SCOPED_TRACE(version == testsupport::JetVersion::Jet3 ? "Jet3" : "Jet4");
        cajas_.clear();
        const QString origen = dir_.filePath(QStringLiteral("jet.mdb"));
        // The second round starts without the first round's file, so the Jet 4 copy does not meet
        // the Jet 3 one under the same name.
        QFile::remove(origen);
        QString error;
        ASSERT_TRUE(testsupport::writeJetCopy(nuestra, origen, version, &error)) << error.toStdString();
        const QByteArray antes = testsupport::fileBytes(origen);
        // The date is kept as well as the bytes: a file opened for writing and saved with the same
        // contents would pass the byte comparison alone.
        const QDateTime modificada = QFileInfo(origen).lastModified();
        bool comprobar = true;
        // The destination of the second round already holds the rows of the first. It must be
        // replaced again, as added rows would repeat the same keys.
        ASSERT_TRUE(conv_.booTranspasarDatos(origen, destino_, comprobar));
        for (const char* sql : {"SELECT NIF, NOMBRE, CP, PRO_COD, MUNICIPIO, TELEFONO FROM PERSONAS ORDER BY NIF",
                                "SELECT NIF, ACT_EPI, CUENTA, ENTIDAD FROM DECLARANTES ORDER BY NIF",
                                "SELECT NIF, EJERCICIO, PERIODO, CONTADOR, MODELO, PARTIDA01, PARTIDA12, FEC_INI "
                                "FROM DECLARACION560 ORDER BY CONTADOR"})
            EXPECT_EQ(filas(destino_, sql), filas(nuestra, sql)) << sql;
        EXPECT_EQ(filas(destino_, "SELECT NUMERO FROM T_VERSION ORDER BY NUMERO"), (QStringList{"4", "5"}));
        // One entry in the second round too, so the list starts afresh with each transfer and does
        // not grow.
        EXPECT_EQ(conv_.colColumnasOmitidas(), QStringList{"PERSONAS.FAX"});
        EXPECT_EQ(testsupport::fileBytes(origen), antes);
        EXPECT_EQ(QFileInfo(origen).lastModified(), modificada);
    }
    // A Jet file that lost its end is refused with the reader's words, and
    // the destination stays as it was.
    const QString rota = dir_.filePath(QStringLiteral("rota.mdb"));
    QString error;
    ASSERT_TRUE(testsupport::writeJetCopy(nuestra, rota, testsupport::JetVersion::Jet4, &error));
    {
        QFile f(rota);
        // One hundred bytes less leaves the last page incomplete, while the start of the file is
        // still that of a Jet database. It is recognised as one and fails as damaged.
        ASSERT_TRUE(f.resize(f.size() - 100));
    }
    // The destination now holds the rows of the last good transfer; that is the state which the
    // refused one must leave.
    const QByteArray destinoAntes = testsupport::fileBytes(destino_);
    cajas_.clear();
    bool comprobar = true;
    EXPECT_FALSE(conv_.booTranspasarDatos(rota, destino_, comprobar));
    ASSERT_FALSE(cajas_.requests().empty());
    // The boxes are joined and searched, so the test depends neither on their number nor on which
    // of them carries the reader's sentence.
    EXPECT_TRUE(cajas_.texts().join(QLatin1Char('\n')).contains(QStringLiteral("Puede que el archivo esté dañado")))
        << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(testsupport::fileBytes(destino_), destinoAntes);
}

TEST_F(ConversionBD, ATemplateWithRowsIsEmptiedFirst) {
    // The added row has a key that the source lacks. If the template were not emptied, it would
    // come out as a fourth person below.
    conv_.StrBDVacia = copiaPlantilla("BDV_con_filas.mdb",
                                      "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000001R', 'De la plantilla')");
    const QString origen = base("anterior.mdb", kEdicionAnterior);
    bool comprobar = true;
    ASSERT_TRUE(conv_.booTranspasarDatos(origen, destino_, comprobar));
    EXPECT_EQ(filas(destino_, "SELECT NIF FROM PERSONAS ORDER BY NIF"),
              (QStringList{"12345678Z", "87654321X", "B11111111"}));
}

TEST_F(ConversionBD, ADatabaseOfTheCurrentVersionIsCopiedUnchanged) {
    const QString origen =
        copiaPlantilla("actual.mdb", "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Actual')");
    bool comprobar = true;
    ASSERT_TRUE(conv_.booTranspasarDatos(origen, destino_, comprobar));
    // Equal bytes show that the file itself was copied. Going through the template would give the
    // same rows in a file that need not be identical.
    EXPECT_EQ(testsupport::fileBytes(destino_), testsupport::fileBytes(origen));
    EXPECT_TRUE(temporales().isEmpty());
    EXPECT_TRUE(cajas_.requests().empty());
    // Without the check it goes through the template all the same.
    comprobar = false;
    ASSERT_TRUE(conv_.booTranspasarDatos(origen, destino_, comprobar));
    // A single row, although the destination already held "Actual" from the first transfer: the
    // second replaced it and did not add to it.
    EXPECT_EQ(filas(destino_, "SELECT NOMBRE FROM PERSONAS"), QStringList{"Actual"});
}

TEST_F(ConversionBD, ADatabaseWithoutVersionTableIsTreatedAsOlder) {
    // Takes the version table out of the fixture by replacing its two statements with nothing.
    // Both texts must match the fixture letter for letter, as a replacement that finds nothing
    // changes nothing.
    const QString origen = base(
        "sin_version.mdb", QString::fromUtf8(kEdicionAnterior)
                               .replace("INSERT INTO \"T_VERSION\" VALUES (1), (2), (3);", "")
                               .replace("CREATE TABLE \"T_VERSION\" (\"NUMERO\" SMALLINT NOT NULL PRIMARY KEY);", ""));
    bool comprobar = true;
    ASSERT_TRUE(conv_.booTranspasarDatos(origen, destino_, comprobar));
    // The three declarations arrive: a missing version table counts as an old edition, not as an
    // error.
    EXPECT_EQ(filas(destino_, "SELECT COUNT(*) FROM DECLARACION560"), QStringList{"3"});
    EXPECT_EQ(cajas_.titles(), QStringList{"Copia Registro de Tablas"});  // FAX only; no version box
}

// A later edition's database would lose what this design cannot hold.
TEST_F(ConversionBD, ANewerDatabaseIsRefused) {
    // The copy holds 4, 5 and the added 6. The highest number decides, so the message speaks of
    // version 6 against version 5.
    const QString origen = copiaPlantilla("posterior.mdb", "INSERT INTO T_VERSION (NUMERO) VALUES (6)");
    // Taken with the fixture's own row inside, so even a replacement by an empty template would
    // show.
    const QByteArray antes = testsupport::fileBytes(destino_);
    bool comprobar = true;
    EXPECT_FALSE(conv_.booTranspasarDatos(origen, destino_, comprobar));
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].title, "Transpasar Datos");
    EXPECT_EQ(cajas_.requests()[0].text,
              "La base de datos '" + origen +
                  "' es de una versión posterior a la del programa (versión 6; el programa trabaja con la versión 5) "
                  "y no se puede convertir.");
    EXPECT_EQ(testsupport::fileBytes(destino_), antes);
    comprobar = false;
    // Leaving out the version check does not open the way for a later version: the refusal holds
    // for both values of the flag.
    EXPECT_FALSE(conv_.booTranspasarDatos(origen, destino_, comprobar));
    EXPECT_EQ(testsupport::fileBytes(destino_), antes);
}

TEST_F(ConversionBD, AFailureHalfWayLeavesTheDestinationAsItWas) {
    // Keeps the part of the script before the third table, so the source has persons and
    // declarants but no declarations.
    const QString origen = base("sin_declaraciones.mdb",
                                QString::fromUtf8(kEdicionAnterior).section("CREATE TABLE \"DECLARACION560\"", 0, 0));
    const QByteArray antes = testsupport::fileBytes(destino_);
    bool comprobar = true;
    // DECLARACION560 is the last table registered, so the failure comes when the other two have
    // had their turn. The destination must show nothing of them.
    EXPECT_FALSE(conv_.booTranspasarDatos(origen, destino_, comprobar));
    // One box only, about the failure. The omitted column FAX, reported after a successful
    // transfer, gets no box of its own here.
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].title, "Copia Registro de Tablas");
    EXPECT_TRUE(cajas_.requests()[0].text.contains("DECLARACION560")) << cajas_.requests()[0].text.toStdString();
    EXPECT_EQ(testsupport::fileBytes(destino_), antes);
}

TEST_F(ConversionBD, EmptyArguments) {
    bool comprobar = true;
    // A blank counts as empty. Both arguments are examined before giving up, so one call shows two
    // messages, the origin first.
    EXPECT_FALSE(conv_.booTranspasarDatos(" ", "", comprobar));
    EXPECT_EQ(cajas_.texts(), (QStringList{"Debe establecer el parametro 'strBD_Origen'.",
                                           "Debe establecer el parametro 'strBD_Destino'."}));
    cajas_.clear();
    // The version check follows the same rule with its own two parameter names, the examined
    // database first.
    EXPECT_FALSE(conv_.booEsNuevaVersion("", ""));
    EXPECT_EQ(cajas_.texts(), (QStringList{"Debe establecer el parametro 'strVersionAnterior'.",
                                           "Debe establecer el parametro 'strVersionActual'."}));
    EXPECT_EQ(cajas_.titles(), (QStringList{"", ""}));
}

// The version check as start-up asks it of the template.
TEST_F(ConversionBD, VersionCheck) {
    // A file of 4096 equal bytes has no database header, so it exists but cannot be read as a
    // database. It plays the damaged template.
    const QString basura = dir_.filePath("basura.mdb");
    {
        QFile f(basura);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, '\x5a'));
    }
    // Each row pairs an examined database with a reference. Numbers 1, 2, 3 against 4, 5 give
    // false, and so do 4, 5, 6 against 4, 5: being newer is not being the same version. Faults in
    // the examined tables give a silent false, while an unusable reference or a missing file shows
    // a box. 40000 overflows because a signed 16-bit number ends at 32767.
    const struct {
        const char* caso;
        QString examinada;
        QString referencia;
        bool resultado;
        const char* caja;  // title of the box, "" for none
        // A null pointer means that a box must appear but its wording is not checked; "" goes with
        // the rows that expect no box.
        const char* texto;
    } casos[] = {
        {"the current version", copiaPlantilla("actual.mdb"), plantilla_, true, "", ""},
        {"an older one", base("v3.mdb", kEdicionAnterior), plantilla_, false, "", ""},
        {"one made for a later version as well", copiaPlantilla("v6.mdb", "INSERT INTO T_VERSION VALUES (6)"),
         plantilla_, false, "", ""},
        {"no version table", base("sin.mdb", "CREATE TABLE PERSONAS (NIF TEXT)"), plantilla_, false, "", ""},
        {"a version table without NUMERO", base("sin_numero.mdb", "CREATE TABLE T_VERSION (VERSION INTEGER)"),
         plantilla_, false, "", ""},
        {"a damaged template", copiaPlantilla("a.mdb"), basura, false, "Nueva Versión", nullptr},
        {"a template without numbers", copiaPlantilla("b.mdb"),
         base("vacia.mdb", "CREATE TABLE T_VERSION (NUMERO SMALLINT)"), false, "Nueva Versión",
         "Uso no válido de Null"},
        {"a number beyond 16 bits", copiaPlantilla("c.mdb", "INSERT INTO T_VERSION VALUES (40000)"),
         base("grande.mdb", "CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (40000)"), false,
         "Nueva Versión", "Desbordamiento"},
        {"a missing file", dir_.filePath("no_esta.mdb"), plantilla_, false, "Nueva Versión", nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The recorder keeps adding, so without this a box from one row would be counted in the
        // next.
        cajas_.clear();
        EXPECT_EQ(conv_.booEsNuevaVersion(caso.examinada, caso.referencia), caso.resultado);
        // Looks at the first character of the title: the closing zero of "" means that no box is
        // expected.
        if (*caso.caja) {
            // ASSERT and not EXPECT, because the next lines read the first request and there must
            // be one.
            ASSERT_EQ(cajas_.requests().size(), 1u);
            EXPECT_EQ(cajas_.requests()[0].title, caso.caja);
            if (caso.texto) {
                EXPECT_EQ(cajas_.requests()[0].text, caso.texto);
            }
        } else {
            EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join("; ").toStdString();
        }
    }
    // With no table listed, two databases that open are of one version.
    ClsConversionBD sinTablas;
    // The two databases have different tables, yet the answer is true: only registered tables are
    // compared, and here none is. A converter must therefore be given its version table before its
    // answer says anything about versions.
    EXPECT_TRUE(sinTablas.booEsNuevaVersion(base("otra.mdb", "CREATE TABLE X (Y)"), plantilla_));
}

}  // namespace
