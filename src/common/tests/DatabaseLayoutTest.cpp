// The main folder the build lays out from data/: its databases, read
// through the database layer (on copies: opening leaves a lock file), and
// the converter of its text files.
#include "common/platform/Database.h"
#include "common/testing/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Database;
using platform::DatabaseError;

namespace {

// Checks what the build produced from outside: raw file headers, the tables and fields the
// database layer reports, and what the two build tools do with good and bad input. The paths are
// fixed at compile time through RD_PROGRAM_DIR. Database tests copy a built file into a temporary
// folder, look at its bytes where the journal mode matters, then open the copy. Tool tests write
// an input file, run the tool as a child process, and judge it by exit code, error text and the
// file it leaves. Tests share no state beyond these constants, so they can run in any order.
const QString kProgram = QStringLiteral(RD_PROGRAM_DIR);
// Build tools live beside the main folder (data/CMakeLists.txt).
const QString kAnsiconv = QStringLiteral(RD_PROGRAM_DIR "/../tools/ansiconv");
const QString kDbbuild = QStringLiteral(RD_PROGRAM_DIR "/../tools/dbbuild");

// Reads the raw bytes, so callers run it before opening the copy. An ASSERT here leaves only this
// helper; the calling test goes on.
void expectRollbackJournal(const QString& file) {
    const QByteArray header = testsupport::fileBytes(file).left(20);
    ASSERT_EQ(header.size(), 20) << file.toStdString();
    // The explicit length 16 keeps the closing zero byte, which belongs to the SQLite signature;
    // without a length the array would stop before it.
    EXPECT_TRUE(header.startsWith(QByteArray("SQLite format 3\0", 16)));
    EXPECT_EQ(header[18], 1) << "write format: rollback journal, not WAL";
    // Byte 19 is the read format and byte 18 the write format; WAL mode would store 2 in both.
    EXPECT_EQ(header[19], 1);
}

TEST(DatabaseLayoutTest, NetworkDatabaseHoldsTheLockTable) {
    QTemporaryDir dir;
    const QString file = testsupport::copyOfShipped(dir, QStringLiteral("QX56004_RED.MDB"));
    expectRollbackJournal(file);
    Database db;
    ASSERT_TRUE(db.open(file, false, true)) << db.lastError().description().toStdString();
    EXPECT_EQ(db.tableNames(), QStringList{"BLOQUEOS"});
    // Asking in lower case for a table listed in upper case also shows that table names are found
    // whatever their case.
    EXPECT_EQ(db.fieldNames(QStringLiteral("bloqueos")), (QStringList{"OBJETO", "VALOR", "USUARIO"}));
    // COUNT gives one record even for an empty table, so "0" means that no lock is shipped in the
    // file.
    EXPECT_EQ(db.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM BLOQUEOS")).value(0), QStringLiteral("0"));
}

TEST(DatabaseLayoutTest, LockTableRefusesASecondLockOnOneThing) {
    QTemporaryDir dir;
    const QString copy = testsupport::copyOfShipped(dir, QStringLiteral("QX56004_RED.MDB"));
    Database db;
    // Writable, unlike the other openings of shipped copies here, because the test inserts rows.
    ASSERT_TRUE(db.open(copy, false, false));
    const QString insert = QStringLiteral("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES (?, ?, ?)");
    ASSERT_TRUE(db.execute(insert, {"DECLARANTE", "11111111H", "Usuario_0001.TXT"}));
    // The same user and the same kind of object with another VALOR is accepted: neither USUARIO
    // nor OBJETO alone has to be unique.
    EXPECT_TRUE(db.execute(insert, {"DECLARANTE", "22222222J", "Usuario_0001.TXT"}));
    EXPECT_FALSE(db.execute(insert, {"DECLARANTE", "11111111H", "Usuario_0002.TXT"}));
    EXPECT_EQ(db.lastError().number(), DatabaseError::kDuplicateKey);
    // Differs from the stored row only in letter case and is still a duplicate, so the key
    // compares without regard to case.
    EXPECT_FALSE(db.execute(insert, {"declarante", "11111111h", "Usuario_0002.TXT"}));
    EXPECT_EQ(db.lastError().number(), DatabaseError::kDuplicateKey);
    // A VALOR not used before rules out a duplicate key, so the empty USUARIO is the one reason
    // left for the refusal.
    EXPECT_FALSE(db.execute(insert, {"DECLARANTE", "33333333P", platform::SqlValue()}));
    EXPECT_EQ(db.lastError().number(), DatabaseError::kRequiredField);
    // The refused inserts must not have replaced the first holder of the lock.
    EXPECT_EQ(db.openSnapshot(QStringLiteral("SELECT USUARIO FROM BLOQUEOS WHERE VALOR = '11111111H'")).value(0),
              QStringLiteral("Usuario_0001.TXT"));
}

TEST(DatabaseLayoutTest, WorkingDatabaseCarriesItsVersion) {
    QTemporaryDir dir;
    const QString file = testsupport::copyOfShipped(dir, QStringLiteral("TD560W04.mdb"));
    expectRollbackJournal(file);
    Database db;
    ASSERT_TRUE(db.open(file, false, true)) << db.lastError().description().toStdString();
    ASSERT_TRUE(db.hasTable(QStringLiteral("T_VERSION")));
    EXPECT_EQ(db.fieldNames(QStringLiteral("T_VERSION")), QStringList{"NUMERO"});
    // MAX gives one record even when the table is empty, but then a Null, which reads as empty
    // text and fails the number check below.
    const platform::Snapshot s =
        db.openSnapshot(QStringLiteral("SELECT MAX(NUMERO), TYPEOF(MAX(NUMERO)) FROM T_VERSION"));
    ASSERT_TRUE(s.isOpen());
    bool ok = false;
    const int version = s.value(0).toInt(&ok);
    EXPECT_TRUE(ok && version > 0 && version <= 32767) << s.value(0).toStdString();
    // The text form alone cannot tell a stored 4 from a stored '4'; TYPEOF shows that the column
    // really holds an integer.
    EXPECT_EQ(s.value(1), QStringLiteral("integer"));
}

TEST(DatabaseLayoutTest, EveryDatabaseSourceWasBuilt) {
    // data/db/<path>.sql and data/db/<path>.d/ become program/<path>.
    const QDir db(QStringLiteral(RD_SOURCE_DIR "/data/db"));
    for (const QString& sql : db.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        SCOPED_TRACE(sql.toStdString());
        // Dropping the four characters of ".sql" gives the built name: "A.mdb.sql" becomes
        // "A.mdb".
        ASSERT_TRUE(QFileInfo::exists(kProgram + QLatin1Char('/') + sql.chopped(4)));
        // Declared before the Database, so it is destroyed after it and the folder goes last, with
        // the copy and its lock file.
        QTemporaryDir dir;
        const QString target = testsupport::copyOfShipped(dir, sql.chopped(4));
        Database built;
        EXPECT_TRUE(built.open(target, false, true)) << built.lastError().description().toStdString();
        EXPECT_FALSE(built.tableNames().isEmpty());
    }
}

// Runs the converter; its exit code.
int convert(const QString& input, const QString& output) {
    QProcess p;
    p.start(kAnsiconv, {input, output});
    // A converter that does not start, hangs for 30 seconds or crashes gives -1, which matches
    // neither the 0 nor the 1 the tests expect.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) return -1;
    return p.exitCode();
}

TEST(DatabaseLayoutTest, TextFilesAreConvertedToWindows1252WithCrLf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("F_ENT.TXT"));
    const QString out = dir.filePath(QStringLiteral("out/F_ENT.TXT"));
    QDir().mkpath(dir.filePath(QStringLiteral("out")));
    // The first case turns C3 B1 into F1 and E2 82 AC into 80. Its literals are split before "a"
    // because that letter is a hex digit and would be taken into the \xB1 escape. A lone CR also
    // becomes CR LF, a last line without an ending gets none, and a leading byte-order mark is
    // dropped.
    const struct {
        const char* what;
        QByteArray utf8;
        QByteArray expected;
    } cases[] = {
        {"LF lines",
         QByteArray("A\xC3\xB1o|Pe\xC3\xB1"
                    "a\n\xE2\x82\xAC 1\n"),
         QByteArray("A\xF1o|Pe\xF1"
                    "a\r\n\x80 1\r\n")},
        {"CR LF and CR", QByteArray("uno\r\ndos\rtres"), QByteArray("uno\r\ndos\r\ntres")},
        {"byte-order mark",
         QByteArray("\xEF\xBB\xBF"
                    "\xC2\xBF"
                    "S\xC3\xAD?\n"),
         QByteArray("\xBFS\xED?\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.utf8);
        // Closing flushes the text to disk before the child process reads it.
        f.close();
        // Stops on failure, since the output of the previous case may still be there to be
        // compared.
        ASSERT_EQ(convert(in, out), 0);
        EXPECT_EQ(testsupport::fileBytes(out), c.expected);
    }
    // A character the code page lacks, or bytes that are not UTF-8, fail the
    // build and write nothing.
    for (const QByteArray& bad : {QByteArray("Omega \xCE\xA9\n"), QByteArray("latin1 \xF1\n")}) {
        // Removes the output of an earlier conversion, so that a file found afterwards could only
        // come from this run.
        QFile::remove(out);
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bad);
        f.close();
        EXPECT_EQ(convert(in, out), 1);
        EXPECT_FALSE(QFile::exists(out));
    }
}

// The build tool's CSV import: a list beside its SQL file loads whole, as
// text, quotes and all; any row it cannot take whole fails the build and
// names the file and line.
TEST(DatabaseLayoutTest, ACsvListLoadsWholeOrFailsTheBuild) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sql = dir.filePath(QStringLiteral("load.sql"));
    {
        QFile f(sql);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The list goes into a passing table named after its header fields, and T's own
        // constraints then judge the rows. The double-quoted names must match the header: the last
        // case expects an error, not SQLite's fallback of reading such a name as text.
        f.write(
            "CREATE TABLE T (CODIGO TEXT PRIMARY KEY, NOMBRE TEXT NOT NULL);\n"
            ".import --csv lista.csv CSV_LISTA\n"
            "INSERT INTO T SELECT \"codigo\", \"nombre\" FROM CSV_LISTA;\n"
            "DROP TABLE CSV_LISTA;\n");
    }
    const struct {
        const char* what;
        QByteArray csv;
        const char* error;  // nullptr: loads
    } cases[] = {
        {"plain, quoted, doubled quote, CRLF",
         QByteArray("codigo,nombre\n011,Uno\r\n012,\"Ballestero, El\"\n013,\"Dice \"\"s\xC3\xAD\"\"\"\n"), nullptr},
        {"a row of too few fields", QByteArray("codigo,nombre\n011,Uno\n012\n"), "lista.csv:3: 1 fields"},
        {"a row of too many fields", QByteArray("codigo,nombre\n011,Uno,Dos\n"), "lista.csv:2: 3 fields"},
        {"an empty line", QByteArray("codigo,nombre\n011,Uno\n\n012,Dos\n"), "lista.csv:3:"},
        {"a quote not closed", QByteArray("codigo,nombre\n011,\"Uno\n"), "lista.csv:2: a quoted field"},
        {"not UTF-8",
         QByteArray("codigo,nombre\n011,Espa\xF1"
                    "a\n"),
         "lista.csv: not UTF-8"},
        {"a row the table refuses", QByteArray("codigo,nombre\n011,Uno\n011,Otro\n"), "UNIQUE"},
        {"a header the SQL does not know", QByteArray("code,name\n011,Uno\n"), "no such column"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(dir.filePath(QStringLiteral("lista.csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.csv);
        f.close();
        const QString db = dir.filePath(QStringLiteral("built.db"));
        // The script creates T, so every case starts without a database left by the one before.
        QFile::remove(db);
        QProcess p;
        p.start(kDbbuild, {db, sql});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        if (!c.error) {
            ASSERT_EQ(p.exitCode(), 0) << err.toStdString();
            Database built;
            ASSERT_TRUE(built.open(db, false, true));
            std::vector<QStringList> got;
            for (platform::Snapshot s =
                     built.openSnapshot(QStringLiteral("SELECT CODIGO, NOMBRE FROM T ORDER BY CODIGO"));
                 s.isOpen() && !s.eof(); s.moveNext())
                got.push_back({s.value(0), s.value(1)});
            // Codes keep their leading zero because they stay text, a comma inside quotes does not
            // split the field, and each doubled quote becomes one.
            EXPECT_EQ(got, (std::vector<QStringList>{
                               {"011", "Uno"}, {"012", "Ballestero, El"}, {"013", "Dice \"s\u00ED\""}}));
            EXPECT_FALSE(built.tableNames().contains(QStringLiteral("CSV_LISTA")));
        } else {
            EXPECT_EQ(p.exitCode(), 1);
            // Only a fragment is compared, so the wording around it may change.
            EXPECT_TRUE(err.contains(QLatin1String(c.error))) << err.toStdString();
        }
    }
}

}  // namespace
