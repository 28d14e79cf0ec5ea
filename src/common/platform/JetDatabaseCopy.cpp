/*
 * Copies the tables the Jet reader lists into a new SQLite file, table by table and row by row.
 * convertJetToNewDatabase opens both ends and hands them to copyAll, which creates each table from
 * its Jet columns and then feeds its rows through one prepared INSERT. Failures travel back as a
 * DatabaseError, whose number 0 means success, and the target file is deleted only once the
 * connection is closed.
 */
#include "common/platform/JetDatabaseCopy.h"

#include "common/platform/JetReader.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace platform {
namespace {

// Doubling the inner quotes lets any Jet name serve as an SQL identifier, blanks and keywords
// included: a"b becomes "a""b".
QString quoted(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The declared word also sets how SQLite stores a value. BOOLEAN, CURRENCY and DATETIME get
// numeric affinity, so a text bound there that reads as a number is kept as one, while other texts
// stay texts. This must agree with the choices in bind.
const char* declaredType(JetColumnType t) {
    switch (t) {
    case JetColumnType::Boolean: return "BOOLEAN";
    case JetColumnType::Byte:
    case JetColumnType::Integer:
    case JetColumnType::Long: return "INTEGER";
    case JetColumnType::Currency: return "CURRENCY";
    case JetColumnType::Single:
    case JetColumnType::Double: return "DOUBLE";
    case JetColumnType::Date: return "DATETIME";
    case JetColumnType::Binary: return "BLOB";
    default: return "TEXT";
    }
}

// sqlite3_open_v2 can hand back a handle even when it fails, so the destructor closes whatever is
// there on either outcome.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() {
        if (db) sqlite3_close(db);
    }
};

// SQLite reports the latest call on the connection, so this must run before any other call on it.
DatabaseError engineError(sqlite3* db) {
    return DatabaseError::fromEngine(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

bool run(sqlite3* db, const QString& sql) {
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Binds one value as the declared type stores it.
void bind(sqlite3_stmt* s, int index, const JetTable& table, int column) {
    // Columns count from 0 here, while `index` is SQLite's parameter number, which counts from 1.
    const JetColumnType type = table.columns()[std::size_t(column)].type;
    if (table.isNull(column)) {
        sqlite3_bind_null(s, index);
        return;
    }
    if (type == JetColumnType::Binary) {
        const QByteArray bytes = table.bytes(column);
        // SQLITE_TRANSIENT makes SQLite take its own copy, because `bytes` is gone before the
        // statement is stepped.
        sqlite3_bind_blob64(s, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    const QString value = table.value(column);
    switch (type) {
    // The reader's text for true is "S", stored as -1; other texts give 0.
    case JetColumnType::Boolean: sqlite3_bind_int(s, index, value == QLatin1String("S") ? -1 : 0); return;
    case JetColumnType::Byte:
    case JetColumnType::Integer:
    case JetColumnType::Long: sqlite3_bind_int64(s, index, value.toLongLong()); return;
    case JetColumnType::Single:
    case JetColumnType::Double: sqlite3_bind_double(s, index, value.toDouble()); return;
    default: {
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(s, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

DatabaseError copyAll(const JetReader& jet, sqlite3* db) {
    // The copy is new and goes whole or not at all (a failure removes it):
    // neither a journal nor a sync would keep anything worth keeping.
    // A Jet file without tables still gives a database: the engine writes
    // nothing of a file until its first page changes, and an empty file is
    // no database to open.
    if (!run(db, QStringLiteral("PRAGMA journal_mode = OFF")) || !run(db, QStringLiteral("PRAGMA synchronous = OFF")) ||
        !run(db, QStringLiteral("BEGIN")) || !run(db, QStringLiteral("PRAGMA user_version = 1")))
        return engineError(db);
    for (const QString& name : jet.tableNames()) {
        JetTable table = jet.openTable(name);
        if (!table.isOpen()) return table.error();
        QStringList definitions, names, marks;
        for (const JetColumn& c : table.columns()) {
            definitions << quoted(c.name) + QLatin1Char(' ') + QLatin1String(declaredType(c.type));
            names << quoted(c.name);
            marks << QStringLiteral("?");
        }
        // The two-argument arg() substitutes in one pass, so a "%2" inside a table name is left
        // alone. A table T with a Long A and a text B gives CREATE TABLE "T" ("A" INTEGER, "B"
        // TEXT).
        if (!run(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(name), definitions.join(QStringLiteral(", ")))))
            return engineError(db);
        const QByteArray insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(quoted(name), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
                .toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, insert.constData(), int(insert.size()), &statement, nullptr) != SQLITE_OK)
            return engineError(db);
        while (table.next()) {
            for (int i = 0; i < int(table.columns().size()); ++i) bind(statement, i + 1, table, i);
            if (sqlite3_step(statement) != SQLITE_DONE) {
                // Taken before the finalize, which could replace the connection's message.
                const DatabaseError e = engineError(db);
                sqlite3_finalize(statement);
                return e;
            }
            // A stepped statement must be reset before the next row can be bound to it.
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        // next() also stops on a read failure, so only the error number tells that from the end of
        // the rows.
        if (table.error().number() != 0) return table.error();
    }
    if (!run(db, QStringLiteral("COMMIT"))) return engineError(db);
    return DatabaseError();
}

}  // namespace

DatabaseError convertJetToNewDatabase(const QString& jetPath, const QString& targetPath) {
    const JetReader jet(jetPath);
    if (!jet.isOpen()) return jet.error();
    // Returning here, ahead of the removal below, keeps a file that already existed from being
    // deleted.
    if (QFileInfo::exists(targetPath)) return DatabaseError::make(DatabaseError::kCannotOpen, targetPath);
    DatabaseError error;
    {
        // The inner block closes the connection, and with it any open transaction, before the file
        // is removed.
        Connection c;
        if (sqlite3_open_v2(QFile::encodeName(targetPath).constData(), &c.db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            error = engineError(c.db);
        else
            error = copyAll(jet, c.db);
    }
    if (error.number() != 0) QFile::remove(targetPath);
    return error;
}

}  // namespace platform
