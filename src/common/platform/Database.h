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
// connection closes (the kernel drops it when a process dies). The lock file
// is named after the file's canonical path, so that every path to one file
// (a symbolic link, a linked folder) meets the same lock; it is made so
// that every user who may write into the folder can lock it (FileLock.h).
// An existing file is found by name without regard to case; a missing one
// is an error and nothing is created, neither the database nor its lock
// file. A file that is not a database (an empty file included) is refused
// with number 3343. The journal is SQLite's rollback journal, never WAL, so
// that a closed database is one self-contained file; connections to one
// file wait up to kBusyTimeoutMs for each other instead of failing at once.
//
// A writer that died in the middle of a write (killed, the machine off)
// leaves the file half written and its old pages in "<database>-journal".
// A writable connection puts them back by itself; a read-only one cannot,
// so a read-only open that finds a journal first recovers the file through
// one writable connection (recoverInterruptedWrite), and whoever copies a
// database file does the same before copying. Where the file or its folder
// cannot be written, the open fails with 3049 and says why.
//
// Executing. execute() runs exactly one statement that is not a SELECT,
// with fail-on-error: the statement changes everything it should or
// nothing; a second statement after it is refused, unexecuted; rowsChanged()
// then says how many rows it inserted, changed or deleted. Failures carry
// the original's numbers (DatabaseError), 3022 for a duplicate key. Several
// statements that must be stored all or nothing go through a Transaction
// (Transaction.h); BEGIN, COMMIT, END, ROLLBACK, SAVEPOINT and RELEASE are
// refused as statement text (3219), since a transaction begun so would end
// unnoticed when SQLite ends it on a failure. Statements are kept prepared
// between calls (the most recent kCachedStatements of them), so that one
// statement run for many rows is prepared once.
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
// 3061, a value for a parameter the statement lacks with 3265. A text that
// holds the NUL character, in the statement or in a value, is refused with
// 3990: SQLite would cut the statement there, or keep a value that no
// comparison finds again.
//
// The original's SQL functions and the ESNOCASE collation are registered on
// every connection (JetFunctions.h), and statements pass through
// toSqliteDialect (JetDialect.h). Text is UTF-8 inside SQLite and QString
// here. A connection is used by one thread at a time. Nothing is thrown;
// every operation sets lastError() (kNone after a success).

#include "common/platform/DatabaseError.h"
#include "common/platform/FileLock.h"
#include "common/platform/Snapshot.h"
#include "common/platform/SqlParameters.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class Transaction;

class Database {
public:
    static constexpr int kBusyTimeoutMs = 5000;
    static constexpr std::size_t kCachedStatements = 16;

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The lock file of a database file: "<canonical path>.lock" for an
    // existing file, "<path>.lock" for one that is not there.
    static QString lockFilePath(const QString& databasePath);
    // Rolls back the write that a writer which died left half done in the
    // file (its "-journal" beside it), through one writable connection; the
    // error when that cannot be done (kNone when there was nothing to do).
    static DatabaseError recoverInterruptedWrite(const QString& databasePath);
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

    // Reads the records of `sql`, at most `maxRecords` of them when that is
    // above 0: the rest are not read at all.
    Snapshot openSnapshot(const QString& sql, const SqlParameters& parameters = {}, qsizetype maxRecords = 0);
    Snapshot openSavedQuery(const QString& name, const SqlParameters& parameters = {});

    // Definitions. The lists are sorted without regard to case.
    QStringList tableNames();
    QStringList savedQueryNames();  // views and parameter queries
    bool hasTable(const QString& name);
    bool hasSavedQuery(const QString& name);
    // The fields of a table (or, when no table has the name, of a saved
    // query) in their order; nullopt (3265) when neither exists.
    std::optional<QStringList> fieldNames(const QString& tableOrQuery);
    // The declared types of a table's (or saved query's) fields, in the
    // order of fieldNames ("TEXT(9)", "INTEGER", empty when none); nullopt
    // (3265) when neither exists. Nothing is read.
    std::optional<QStringList> declaredTypes(const QString& tableOrQuery);
    // The parameter names of a saved query, without ":" (none for a view);
    // nullopt (3265) when there is no such query.
    std::optional<QStringList> savedQueryParameters(const QString& name);

    // True while a Transaction of this connection is in force.
    bool inTransaction() const;

    // Bounds every later statement of this connection: a read that gives
    // more than `maxRows` records, or any statement that runs longer than
    // `maxMilliseconds`, stops and fails with kQueryBound (0: no bound).
    // For databases that came from outside the program, whose saved
    // queries could run without end (a recursive view) and eat the memory.
    void setQueryBounds(qsizetype maxRows, int maxMilliseconds);
    // The bounds the program gives every database from outside: a restore
    // preview, an import, the design check of a located database.
    static constexpr qsizetype kOutsideMaxRows = 200000;
    static constexpr int kOutsideMaxMilliseconds = 20000;
    void setOutsideQueryBounds() { setQueryBounds(kOutsideMaxRows, kOutsideMaxMilliseconds); }

private:
    friend class Transaction;
    // What a Transaction knows of its connection; it outlives the
    // connection when the transaction does (db then null).
    struct TransactionState {
        Database* db = nullptr;
        std::uint64_t current = 0;  // the transaction in force; 0 for none
        std::uint64_t lastSerial = 0;
        DatabaseError failure;  // the first failure inside it
    };
    struct CachedStatement {
        QString sql;
        sqlite3_stmt* statement = nullptr;
    };

    static int onBusy(void* context, int tries);  // SQLite's busy handler
    static int onProgress(void* context);         // SQLite's progress handler (the time bound)
    // Starts the time bound of one statement.
    void startStatement();
    static int authorize(void* context, int action, const char*, const char*, const char*, const char*);
    bool fail(DatabaseError error);
    bool failFromEngine();
    // The errno to read an engine failure by (see the definition).
    int writeErrno(int extendedCode) const;
    // Runs one statement of this layer's own transaction control.
    bool control(const char* sql);
    // Begins a transaction; its serial, or 0 with error_ set.
    std::uint64_t beginTransaction();
    // Ends the transaction `serial` if it is the one in force: commits it
    // (when `commit` and nothing in it failed) or rolls it back. False,
    // and `error` set, unless it was committed.
    bool endTransaction(std::uint64_t serial, bool commit, DatabaseError& error);
    // After a failure: inside a transaction, the first failure of a
    // statement (or any failure after which SQLite ended the transaction)
    // dooms it.
    void noteFailure(bool ofAStatement);
    // A prepared statement for `sql` from the cache, reset and unbound, or
    // prepared now and kept; nullptr with the error set on failure. It
    // stays owned by the cache: give it back with release().
    sqlite3_stmt* cachedStatement(const QString& sql);
    static void release(sqlite3_stmt* statement);
    void clearCache();
    // True when a database is open; otherwise false with 3420 set.
    bool requireOpen();
    // Prepares exactly one statement (dialect applied); nullptr and the
    // error set on failure.
    sqlite3_stmt* prepare(const QString& sql, unsigned flags = 0);
    bool bind(sqlite3_stmt* statement, const SqlParameters& parameters);
    bool runInTransaction(sqlite3_stmt* statement);
    // Reads a snapshot from a prepared statement; `owned` statements are
    // finalized after, cached ones given back.
    Snapshot readSnapshot(sqlite3_stmt* statement, bool owned, const SqlParameters& parameters, qsizetype maxRecords);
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
    qsizetype boundRows_ = 0;
    int boundMilliseconds_ = 0;
    std::chrono::steady_clock::time_point statementStart_;
    bool boundReached_ = false;
    DatabaseError error_;
    std::shared_ptr<TransactionState> transaction_;
    std::vector<CachedStatement> cache_;  // the most recently used last
    bool controlling_ = false;            // running our own transaction control
    bool refusedControl_ = false;         // the authorizer refused transaction control text
};

}  // namespace platform
