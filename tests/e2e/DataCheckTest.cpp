// The data check over the built main folder, and the same check over
// copies spoiled one way each, to show that it catches what it claims to.
#include "DataCheck.h"

#include "common/platform/Database.h"
#include "common/platform/JetFunctions.h"
#include "common/platform/TextFile.h"
#include "common/testing/TempMainFolder.h"
#include "common/testing/TestDatabase.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace {

using testsupport::TempMainFolder;

// Runs the data check over temporary copies of the main folder: once as shipped, when it must find
// nothing, then once per entry of a table of deliberate damages, when a known sentence must turn
// up among the findings. Each damage is a function applied to a fresh copy, which edits a database
// through plain SQLite or a text file by line number before checkData reads the folder. The
// ShippedFiles tests open the databases directly: one compares the template with the working
// database byte by byte, the other inserts accented names and counts which spellings find them.
std::string joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// Runs `script` on a database copy with SQLite itself: the spoiling below
// breaks rules that the database layer and the file's own constraints
// would refuse.
void spoilDatabase(const QString& path, const char* script) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a wrong path fails here instead of leaving a new, empty database
    // for the script to run on.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The name columns declare the program's collation.
    ASSERT_TRUE(platform::registerJetFunctions(db));
    char* message = nullptr;
    const int rc = sqlite3_exec(db, script, nullptr, nullptr, &message);
    // SQLite allocates the message and sets it only on an error, so its text is copied before
    // sqlite3_free releases it.
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    // The result is asserted only after the handle is closed, because a failed assertion returns
    // at once and would leave the database open.
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

void spoilLine(const QString& path, int line, const std::function<void(QString&)>& change) {
    auto lines = platform::readTextLines(path);
    ASSERT_TRUE(lines.has_value()) << path.toStdString();
    ASSERT_GE(lines->size(), line);
    if (change)
        change((*lines)[line - 1]);
    else
        lines->removeAt(line - 1);
    ASSERT_TRUE(platform::writeTextLines(path, *lines));
}

// Every test reads a copy: opening a database leaves its lock file beside
// it, which has no place in the built main folder.
TEST(DataCheck, ShippedDataPasses) {
    TempMainFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList findings = e2e::checkData(e2e::DataFiles::inMainFolder(folder.mainFolder()));
    EXPECT_TRUE(findings.isEmpty()) << joined(findings);
}

// One way of damaging a main folder, with the evidence that the check noticed it. The text in what
// only labels the case in failure output.
struct Spoiling {
    const char* what;
    std::function<void(const TempMainFolder&)> spoil;
    const char* finding;  // a piece of the sentence the check must report
};

TEST(DataCheck, EverySpoilingIsReported) {
    // The inner lambda copies the pointer, since it runs long after this call has returned; the
    // scripts are string literals, so what it points to lives on.
    const auto reference = [](const char* script) {
        return [script](const TempMainFolder& f) { spoilDatabase(f.path("TD560R04.MDB"), script); };
    };
    const auto working = [](const char* script) {
        return [script](const TempMainFolder& f) { spoilDatabase(f.path("TD560W04.mdb"), script); };
    };
    // The scripts that give a number twice drop the unique index first, because with the index in
    // place the UPDATE itself would fail and nothing would be spoiled.
    const Spoiling cases[] = {
        {"a mapped column dropped from the returns table", working("ALTER TABLE DECLARACION560 DROP COLUMN IDIOMA"),
         "no column DECLARACION560.IDIOMA"},
        {"a mapped column dropped from the declarants table", working("ALTER TABLE DECLARANTES DROP COLUMN ACT_PRAL"),
         "no column DECLARANTES.ACT_PRAL"},
        {"a mapped column dropped from the external persons table",
         working("ALTER TABLE PERSONAS DROP COLUMN TELEFONO"), "no column PERSONAS.TELEFONO"},
        {"the saved query of a list dropped", working("DROP VIEW LST02"), "no table or query LST02"},
        {"a mapped property removed from the dictionary",
         reference("DELETE FROM OBJETOS WHERE OBJETO = 'DECLARANTE' AND CAMPO = 'TELEFONO'"),
         "DATOS_PERSONA maps DECLARANTE.TELEFONO, which \"OBJETOS\" lacks"},
        {"a counter given twice in the print module's merged map",
         reference("DROP INDEX UX_OBJETOS_CONTADOR;"
                   "UPDATE OBJETOS SET CONTADOR = 101 WHERE OBJETO = 'XMLIMP' AND CAMPO = 'XML_NIF'"),
         "CONTADOR 101 belongs to DECLARANTE.NIF and to XMLIMP.XML_NIF in the map of DECLARANTE, DEC560, OTROS, "
         "XMLIMP"},
        {"a box number given twice",
         reference("DROP INDEX UX_OBJETOS_PARTIDA;"
                   "UPDATE OBJETOS SET PARTIDA = 12 WHERE OBJETO = 'OTROS' AND CAMPO = 'PDF_RESULTADO'"),
         "box 12 belongs to DEC560.PARTIDA12 and to OTROS.PDF_RESULTADO"},
        {"a blank message text", reference("UPDATE MENSAJES SET TXT_EUS = '  ' WHERE OBJETO = 'CON' AND CODIGO = 5"),
         "MENSAJES CON 5 has no TXT_EUS"},
        {"a blank error text", reference("UPDATE LISTA_ERRORES SET TXT_CAS = '' WHERE CODIGO = 104"),
         "LISTA_ERRORES 104 has no TXT_CAS"},
        {"a property line of OBJ_PRO.TXT changed",
         [](const TempMainFolder& f) {
             spoilLine(f.path("ModImp/_PRN/OBJ_PRO.TXT"), 3, [](QString& l) { l.replace("CONTADOR", "CONTADORX"); });
         },
         "OBJ_PRO.TXT line 3 is"},
        {"a line of OBJ_OBJ.TXT missing",
         [](const TempMainFolder& f) { spoilLine(f.path("ModImp/_PRN/OBJ_OBJ.TXT"), 2, nullptr); },
         "OBJ_OBJ.TXT line 2 is"},
    };
    for (const Spoiling& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps the damages apart; with a shared one, a finding could
        // come from an earlier spoiling.
        TempMainFolder folder;
        ASSERT_TRUE(folder.isValid());
        c.spoil(folder);
        // A failed ASSERT inside a helper returns from that helper only. Without this test the
        // loop would go on to check a copy that was never spoiled.
        if (::testing::Test::HasFatalFailure()) return;
        const QStringList findings = e2e::checkData(e2e::DataFiles::inMainFolder(folder.mainFolder()));
        // One damage may produce several findings, so it is enough that one of them contains the
        // expected piece; the others are printed on failure.
        const bool found = std::any_of(findings.begin(), findings.end(),
                                       [&](const QString& f) { return f.contains(QLatin1String(c.finding)); });
        EXPECT_TRUE(found) << "expected \"" << c.finding << "\" among:\n" << joined(findings);
    }
}

// The template "BDV.mdb" is an untouched copy of the shipped working
// database.
TEST(ShippedFiles, VersionTemplateIsTheEmptyWorkingDatabase) {
    TempMainFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray working = testsupport::fileBytes(folder.path("TD560W04.mdb"));
    // Rules out a match between two empty results, which would let the comparison below pass
    // without comparing any data.
    ASSERT_FALSE(working.isEmpty());
    EXPECT_EQ(testsupport::fileBytes(folder.path("BDV.mdb")), working);

    platform::Database db;
    ASSERT_TRUE(db.open(folder.path("BDV.mdb"), false, true));
    for (const char* table : {"PERSONAS", "DECLARANTES", "DECLARACION560"}) {
        // COUNT(*) yields one row even for an empty table, so the snapshot has a value to read and
        // "0" can be told from a failed query.
        platform::Snapshot s = db.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table));
        ASSERT_TRUE(s.isOpen()) << table;
        EXPECT_EQ(s.value(0), QStringLiteral("0")) << table;
    }
    platform::Snapshot version = db.openSnapshot(QStringLiteral("SELECT MAX(NUMERO) FROM T_VERSION"));
    ASSERT_TRUE(version.isOpen());
    EXPECT_EQ(version.value(0), QStringLiteral("5"));
}

// Names compare for equality as they sort: case and accents folded, "ñ" a
// letter of its own, in the persons of the working and of the writs
// database alike; the tax id keeps its own comparison.
TEST(ShippedFiles, NamesCompareForEqualityAsTheySort) {
    TempMainFolder folder;
    ASSERT_TRUE(folder.isValid());
    // Each entry inserts one row that holds the same name in all four listed columns, so the
    // searches below expect the same counts whichever column they use.
    struct Base {
        const char* fichero;
        const char* tabla;
        const char* alta;
        const char* columnas[4];
    } bases[] = {
        {"TD560W04.mdb",
         "PERSONAS",
         "INSERT INTO PERSONAS (NIF, NOMBRE, CALLE, MUNICIPIO, PROVINCIA) VALUES "
         "('11111111H', 'ñandú álvarez', 'ñandú álvarez', 'ñandú álvarez', 'ñandú álvarez')",
         {"NOMBRE", "CALLE", "MUNICIPIO", "PROVINCIA"}},
        {"_DA/DA.MDB",
         "PERSONAS",
         "INSERT INTO PERSONAS (NIF, NOMBRE, VIA, MUN, PRO) VALUES "
         "('11111111H', 'ñandú álvarez', 'ñandú álvarez', 'ñandú álvarez', 'ñandú álvarez')",
         {"NOMBRE", "VIA", "MUN", "PRO"}},
        {"_DA/DA.MDB",
         "REQUERIMIENTO",
         "INSERT INTO REQUERIMIENTO (SECUENCIA, CON_NOM, CON_VIA, CON_MUN, REP_NOM) VALUES "
         "(1, 'ñandú álvarez', 'ñandú álvarez', 'ñandú álvarez', 'ñandú álvarez')",
         {"CON_NOM", "CON_VIA", "CON_MUN", "REP_NOM"}},
    };
    // Spellings to search for and the rows each must find, the stored text being "ñandú álvarez".
    // "ÑANDU ALVAREZ" finds it because case and accents fold; "NANDU ALVAREZ" does not, since n is
    // not ñ; "ÑANDÚ" does not either, since equality takes the whole text and not a prefix.
    const std::pair<const char*, int> buscados[] = {
        {"ÑANDÚ ÁLVAREZ", 1}, {"ñandú álvarez", 1}, {"ÑANDU ALVAREZ", 1}, {"NANDU ALVAREZ", 0}, {"ÑANDÚ", 0},
    };
    for (const Base& b : bases) {
        SCOPED_TRACE(b.tabla);
        platform::Database db;
        ASSERT_TRUE(db.open(folder.path(b.fichero), false, false)) << db.lastError().description().toStdString();
        // The row stays in the folder's copy after this pass. The tax id query at the end relies
        // on the one inserted into TD560W04.mdb.
        ASSERT_TRUE(db.execute(QString::fromUtf8(b.alta))) << db.lastError().description().toStdString();
        for (const char* columna : b.columnas)
            for (const auto& [texto, filas] : buscados) {
                // Table and column names cannot be bound as SQL parameters, so they go into the
                // text, while the searched name is bound. SQLite takes the collation of such a
                // comparison from the column, which is what is under test here.
                platform::Snapshot s = db.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                                           .arg(QLatin1String(b.tabla), QLatin1String(columna)),
                                                       {QString::fromUtf8(texto)});
                ASSERT_TRUE(s.isOpen()) << columna;
                EXPECT_EQ(s.value(0), QString::number(filas)) << columna << " = " << texto;
            }
    }
    // The tax id keeps its own comparison.
    platform::Database db;
    ASSERT_TRUE(db.open(folder.path("TD560W04.mdb"), false, true));
    // The loop stored '11111111H'; finding it with a small h shows that this column also ignores
    // the case of the letter.
    platform::Snapshot nif = db.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '11111111h'"));
    ASSERT_TRUE(nif.isOpen());
    EXPECT_EQ(nif.value(0), QStringLiteral("1"));
}

}  // namespace
