#pragma once
// One connection to a database file: what the system's storage layers use
// where the original used its database engine. The files are SQLite
// databases under the names the original gave them ("TD560W04.mdb").
//
// Opening. A file is opened shared or exclusive, read-only or writable, with
// the original's meaning across processes: an exclusive open fails while any
// other connection, in this process or another, has the file open; a shared
// open fails while another holds it exclusively. That is a FileLock on
// "<database>.lock" beside the file, shared or exclusive, held until the
// connection closes (the kernel drops it when a process dies). An existing
// file is found by name without regard to case; a missing one is an error
// and nothing is created, neither the database nor its lock file. A file
// that is not a database (an empty file included) is refused with number
// 3343. The journal is SQLite's rollback journal, never WAL, so that a
// closed database is one self-contained file; connections to one file wait
// up to kBusyTimeoutMs for each other instead of failing at once.
//
// Executing. execute() runs exactly one statement that is not a SELECT,
// with fail-on-error: the statement changes everything it should or
// nothing; a second statement after it is refused, unexecuted; rowsChanged()
// then says how many rows it inserted, changed or deleted. Failures carry
// the original's numbers (DatabaseError), 3022 for a duplicate key.
//
// Reading. openSnapshot() reads a SELECT, openSavedQuery() a saved query: a
// view, or a parameter query, which is a row of the table
// "MSysParamQueries" ("NAME" the query's name, "SQL" its SELECT with named
// parameters :NAME). Names of tables, views, queries and fields compare
// without regard to case. Names beginning with "MSys" or "sqlite_" are the
// database's own and are listed neither as tables nor as queries.
//
// Parameters. Every statement takes bound values (SqlParameters), which is
// how outside values reach SQL; a parameter left without a value fails with
// 3061, a value for a parameter the statement lacks with 3265.
//
// The original's SQL functions and the ESNOCASE collation are registered on
// every connection (JetFunctions.h), and statements pass through
// toSqliteDialect (JetDialect.h). Text is UTF-8 inside SQLite and QString
// here. A connection is used by one thread at a time. Nothing is thrown; every operation sets lastError() (kNone after a
// success).

#include "common/platform/DatabaseError.h"
#include "common/platform/FileLock.h"
#include "common/platform/Snapshot.h"
#include "common/platform/SqlParameters.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class Database {
public:
    static constexpr int kBusyTimeoutMs = 5000;

    Database() = default;
    ~Database() { close(); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The lock file of a database file.
    static QString lockFilePath(const QString& databasePath) { return databasePath + QStringLiteral(".lock"); }
    // The table of the parameter queries.
    static QString parameterQueryTable() { return QStringLiteral("MSysParamQueries"); }

    // Closes any open database first; it stays closed when this fails.
    bool open(const QString& path, bool exclusive, bool readOnly);
    void close();  // harmless when nothing is open

    bool isOpen() const { return db_ != nullptr; }
    const QString& path() const { return path_; }  // as found on disk
    bool isExclusive() const { return exclusive_; }
    bool isReadOnly() const { return readOnly_; }

    bool execute(const QString& sql, const SqlParameters& parameters = {});
    // Rows inserted, changed or deleted by the last successful execute().
    std::int64_t rowsChanged() const { return rowsChanged_; }
    const DatabaseError& lastError() const { return error_; }

    Snapshot openSnapshot(const QString& sql, const SqlParameters& parameters = {});
    Snapshot openSavedQuery(const QString& name, const SqlParameters& parameters = {});

    // Definitions. The lists are sorted without regard to case.
    QStringList tableNames();
    QStringList savedQueryNames();  // views and parameter queries
    bool hasTable(const QString& name);
    bool hasSavedQuery(const QString& name);
    // The fields of a table (or, when no table has the name, of a saved
    // query) in their order; nullopt (3265) when neither exists.
    std::optional<QStringList> fieldNames(const QString& tableOrQuery);
    // The parameter names of a saved query, without ":" (none for a view);
    // nullopt (3265) when there is no such query.
    std::optional<QStringList> savedQueryParameters(const QString& name);

private:
    static int onBusy(void* context, int tries);  // SQLite's busy handler
    bool fail(DatabaseError error);
    bool failFromEngine();
    // True when a database is open; otherwise false with 3420 set.
    bool requireOpen();
    // Prepares exactly one statement (dialect applied); nullptr and the
    // error set on failure.
    sqlite3_stmt* prepare(const QString& sql);
    bool bind(sqlite3_stmt* statement, const SqlParameters& parameters);
    bool runInTransaction(sqlite3_stmt* statement);
    Snapshot readSnapshot(sqlite3_stmt* statement, const SqlParameters& parameters);
    QStringList schemaNames(const char* type);
    // Name -> SQL of the parameter queries; empty when the table is missing.
    QList<std::pair<QString, QString>> parameterQueries();
    std::optional<QStringList> columnsOf(const QString& selectSql);

    sqlite3* db_ = nullptr;
    FileLock lock_;
    QString path_;
    bool exclusive_ = false;
    bool readOnly_ = false;
    std::int64_t rowsChanged_ = 0;
    std::chrono::steady_clock::time_point busySince_;  // the busy handler's clock
    DatabaseError error_;
};

}  // namespace platform
