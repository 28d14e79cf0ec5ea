#include "common/platform/Database.h"

#include "common/platform/Collection.h"
#include "common/platform/JetDialect.h"
#include "common/platform/JetFunctions.h"
#include "common/platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QScopeGuard>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {
namespace {

struct Finalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, Finalize>;

QString quotedName(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// The name in `names` equal to `name` without regard to case; empty if none.
QString findName(const QStringList& names, const QString& name) {
    const QString key = Collection<int>::fold(name);
    for (const QString& n : names)
        if (Collection<int>::fold(n) == key) return n;
    return QString();
}

void sortNames(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

bool holdsNul(const QString& text) { return text.contains(QChar(u'\0')); }

// The canonical path of an existing file; the path itself for any other.
QString canonical(const QString& path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? path : c;
}

// True when a journal is beside the file: what a writer that died in the
// middle of a write leaves (or one that is writing now).
bool hasJournal(const QString& canonicalPath) {
    return QFileInfo(canonicalPath + QStringLiteral("-journal")).size() > 0;
}

bool isOwnName(const QString& name) {
    return name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive);
}

}  // namespace

Database::Database() : transaction_(std::make_shared<TransactionState>()) { transaction_->db = this; }

Database::~Database() {
    close();
    transaction_->db = nullptr;
}

QString Database::lockFilePath(const QString& databasePath) {
    return canonical(databasePath) + QStringLiteral(".lock");
}

DatabaseError Database::recoverInterruptedWrite(const QString& databasePath) {
    const QString found = findExisting(databasePath);
    if (found.isEmpty()) return DatabaseError::make(DatabaseError::kFileNotFound, databasePath);
    const QString file = canonical(found);
    if (!hasJournal(file)) return DatabaseError();
    const auto cannot = [&](const QString& why) {
        return DatabaseError(DatabaseError::kCorrupt,
                             QStringLiteral("No se puede abrir la base de datos '%1': una escritura interrumpida la "
                                            "dejó a medias, y para deshacerla hace falta poder escribir en el "
                                            "archivo y en su carpeta.")
                                 .arg(databasePath),
                             why);
    };
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> owned(db, sqlite3_close);
    if (rc != SQLITE_OK) return cannot(QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    // SQLite quietly opens a write-protected file read-only, and a read-only
    // connection cannot roll a journal back.
    if (sqlite3_db_readonly(db, "main") == 1) return cannot(QStringLiteral("write-protected file"));
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Reading the schema is what makes SQLite roll the journal back.
    char* message = nullptr;
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, &message) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(db);
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        if ((code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_CANTOPEN || (code & 0xff) == SQLITE_IOERR ||
            (code & 0xff) == SQLITE_PERM)
            return cannot(text);
        DatabaseError e = DatabaseError::fromEngine(code, text, sqlite3_system_errno(db));
        if (e.number() == DatabaseError::kUnrecognizedFormat || e.number() == DatabaseError::kCorrupt)
            e = DatabaseError::make(e.number(), databasePath, text);
        return e;
    }
    return DatabaseError();
}

// SQLite's own busy timeout backs off to 100 ms between tries; a writer
// that comes back within that time can keep another waiting until it gives
// up. Short, even tries let a waiting connection in soon, and the waiting
// mark on the lock file asks a busy writer to leave it a moment.
int Database::onBusy(void* context, int tries) {
    auto* self = static_cast<Database*>(context);
    const auto now = std::chrono::steady_clock::now();
    if (tries == 0) {
        self->busySince_ = now;
        self->lock_.setWaiting(true);
    }
    if (now - self->busySince_ >= std::chrono::milliseconds(kBusyTimeoutMs)) return 0;
    sqlite3_sleep(2);
    return 1;
}

// Transactions are the Transaction object's: statement text that would
// begin or end one is refused while it is prepared.
int Database::authorize(void* context, int action, const char*, const char*, const char*, const char*) {
    auto* self = static_cast<Database*>(context);
    if ((action == SQLITE_TRANSACTION || action == SQLITE_SAVEPOINT) && !self->controlling_) {
        self->refusedControl_ = true;
        return SQLITE_DENY;
    }
    return SQLITE_OK;
}

bool Database::control(const char* sql) {
    controlling_ = true;
    const bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    controlling_ = false;
    return ok;
}

bool Database::fail(DatabaseError error) {
    error_ = std::move(error);
    return false;
}

bool Database::requireOpen() { return db_ ? true : fail(DatabaseError::make(DatabaseError::kNotOpen)); }

void Database::setQueryBounds(qsizetype maxRows, int maxMilliseconds) {
    boundRows_ = maxRows > 0 ? maxRows : 0;
    boundMilliseconds_ = maxMilliseconds > 0 ? maxMilliseconds : 0;
    if (db_) sqlite3_progress_handler(db_, boundMilliseconds_ > 0 ? 1000 : 0, onProgress, this);
}

int Database::onProgress(void* context) {
    auto* self = static_cast<Database*>(context);
    if (self->boundMilliseconds_ <= 0) return 0;
    const auto spent = std::chrono::steady_clock::now() - self->statementStart_;
    if (spent < std::chrono::milliseconds(self->boundMilliseconds_)) return 0;
    self->boundReached_ = true;
    return 1;  // interrupts the statement
}

void Database::startStatement() {
    statementStart_ = std::chrono::steady_clock::now();
    boundReached_ = false;
}

bool Database::failFromEngine() {
    const int code = sqlite3_extended_errcode(db_);
    if (boundReached_ && code == SQLITE_INTERRUPT) return fail(DatabaseError::make(DatabaseError::kQueryBound, path_));
    return fail(DatabaseError::fromEngine(code, QString::fromUtf8(sqlite3_errmsg(db_)), writeErrno(code)));
}

// SQLite reports a write that the system refused as SQLITE_IOERR_WRITE
// and keeps no errno for it (only "no space" becomes SQLITE_FULL). A write
// refused under a file-size limit, or on a disk with no room left, is a
// full disk for the user, who can do something about it, not a faulty one.
int Database::writeErrno(int extendedCode) const {
    const int system = db_ ? sqlite3_system_errno(db_) : 0;
    if (extendedCode != SQLITE_IOERR_WRITE || system != 0) return system;
    struct rlimit limit = {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return EFBIG;
    if (path_.isEmpty()) return system;
    constexpr unsigned long long kNoRoom = 1024 * 1024;
    struct statvfs disk = {};
    const QByteArray folder = QFile::encodeName(QFileInfo(canonical(path_)).path());
    if (::statvfs(folder.constData(), &disk) == 0 &&
        static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < kNoRoom)
        return ENOSPC;
    return system;
}

bool Database::open(const QString& path, bool exclusive, bool readOnly) {
    close();
    error_ = DatabaseError();
    // The data spells one file in several cases; whatever matches on disk is
    // the file. A path that matches nothing must not become a new database.
    const QString found = findExisting(path);
    const QFileInfo info(found);
    if (found.isEmpty() || !info.isFile()) return fail(DatabaseError::make(DatabaseError::kFileNotFound, path));
    // SQLite takes an empty file for an empty database; the original's
    // engine did not, and an empty file in a database's place is a copy that
    // went wrong, not a database to write into.
    if (info.size() == 0) return fail(DatabaseError::make(DatabaseError::kUnrecognizedFormat, path));

    FileLock lock;
    const FileLock::Mode mode = exclusive ? FileLock::Mode::Exclusive : FileLock::Mode::Shared;
    const QString lockFile = lockFilePath(found);
    if (!lock.acquire(lockFile, mode)) {
        if (lock.failure() == FileLock::Failure::Conflict)
            return fail(
                DatabaseError::make(exclusive ? DatabaseError::kFileInUse : DatabaseError::kOpenedExclusively, path));
        if (lock.failure() == FileLock::Failure::Unsafe)
            return fail(DatabaseError(
                DatabaseError::kCannotOpen,
                QStringLiteral("No se puede abrir el archivo '%1': en el lugar de su archivo de bloqueo '%2' hay un "
                               "enlace o algo que no es un archivo corriente, y el programa no lo usa. Pida a quien "
                               "administre la carpeta que lo borre.")
                    .arg(path, lockFile),
                QStringLiteral("unsafe lock file")));
        const QString why = QString::fromLocal8Bit(std::strerror(lock.systemError()));
        // A lock file that another user made and that we may not write: we
        // cannot take it exclusively, and nothing of ours can change that.
        struct stat st = {};
        const bool othersLockFile = lock.systemError() == EACCES &&
                                    ::stat(QFile::encodeName(lockFile).constData(), &st) == 0 && st.st_uid != geteuid();
        if (othersLockFile && (exclusive || !readOnly))
            return fail(DatabaseError(
                DatabaseError::kCannotOpen,
                QStringLiteral("No se puede abrir el archivo '%1': su archivo de bloqueo '%2' lo creó otro usuario y "
                               "usted no tiene permiso para escribir en él. Pida a quien administre la carpeta que le "
                               "dé permiso de escritura a todos sus usuarios, o que lo borre cuando nadie use la base "
                               "de datos.")
                    .arg(path, lockFile),
                why));
        // A folder we may not write into (a read-only medium) can hold no
        // lock file of ours. Reading shared goes ahead without one: it
        // cannot keep an exclusive opener out, but refusing would leave a
        // read-only copy of the data unreadable.
        const bool unwritableFolder = lock.systemError() == EACCES || lock.systemError() == EROFS;
        if (!(readOnly && !exclusive && unwritableFolder))
            return fail(DatabaseError::make(DatabaseError::kCannotOpen, path, why));
    }
    // A writable connection rolls a journal left by a dead writer back by
    // itself; a read-only one would fail on it (3027) until somebody did.
    if (readOnly && hasJournal(canonical(found))) {
        DatabaseError recovered = recoverInterruptedWrite(found);
        if (recovered.isError()) return fail(std::move(recovered));
    }

    const QByteArray name = QFile::encodeName(found);
    // A connection belongs to the thread that uses it, so SQLite need not
    // lock its own mutex around every call.
    const int flags =
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        return fail(DatabaseError::make(DatabaseError::kCannotOpen, path, message));
    }
    db_ = db;
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_handler(db_, onBusy, this);
    if (boundMilliseconds_ > 0) sqlite3_progress_handler(db_, 1000, onProgress, this);
    sqlite3_set_authorizer(db_, authorize, this);

    const auto refuse = [&](DatabaseError e) {
        sqlite3_close(db_);
        db_ = nullptr;
        return fail(std::move(e));
    };
    // SQLite quietly opens a write-protected file read-only.
    if (!readOnly && sqlite3_db_readonly(db_, "main") == 1)
        return refuse(DatabaseError::make(DatabaseError::kCannotOpen, path, QStringLiteral("write-protected file")));
    if (!registerJetFunctions(db_)) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        return refuse(DatabaseError::make(DatabaseError::kEngine, QString(), message));
    }
    // The working database's relationships (a changed tax id carried to the
    // declarant and its returns, a deleted person taking them along) are
    // foreign keys, which SQLite enforces only when asked, per connection.
    if (sqlite3_exec(db_, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        return refuse(DatabaseError::make(DatabaseError::kEngine, QString(), message));
    }
    // Reading the schema is what tells a database from any other file.
    char* message = nullptr;
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, &message) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(db_);
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db_));
        sqlite3_free(message);
        DatabaseError e = DatabaseError::fromEngine(code, text, sqlite3_system_errno(db_));
        if (e.number() == DatabaseError::kUnrecognizedFormat || e.number() == DatabaseError::kCorrupt)
            e = DatabaseError::make(e.number(), path, text);
        return refuse(std::move(e));
    }
    if (!readOnly) {
        // A file made elsewhere in WAL mode is turned back: a closed
        // database must be one self-contained file.
        StatementPtr mode;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &s, nullptr) == SQLITE_OK) mode.reset(s);
        const bool wal = mode && sqlite3_step(mode.get()) == SQLITE_ROW &&
                         qstricmp(reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0)), "wal") == 0;
        mode.reset();
        if (wal && sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            const QString text = QString::fromUtf8(sqlite3_errmsg(db_));
            return refuse(DatabaseError::make(DatabaseError::kLocked, QString(), text));
        }
    }

    lock_ = std::move(lock);
    path_ = found;
    exclusive_ = exclusive;
    readOnly_ = readOnly;
    return true;
}

void Database::close() {
    if (db_) {
        // With the kept statements finalized the connection closes at once;
        // SQLite rolls back a transaction still open.
        clearCache();
        sqlite3_close(db_);
        db_ = nullptr;
    }
    transaction_->current = 0;
    transaction_->failure = DatabaseError();
    lock_.release();
    path_.clear();
    exclusive_ = false;
    readOnly_ = false;
    rowsChanged_ = 0;
}

sqlite3_stmt* Database::prepare(const QString& sql, unsigned flags) {
    if (!db_) {
        fail(DatabaseError::make(DatabaseError::kNotOpen));
        return nullptr;
    }
    if (holdsNul(sql)) {
        fail(DatabaseError::make(DatabaseError::kNulCharacter));
        return nullptr;
    }
    const QByteArray text = toSqliteDialect(sql).toUtf8();
    const char* begin = text.constData();
    const char* end = begin + text.size();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    refusedControl_ = false;
    if (sqlite3_prepare_v3(db_, begin, static_cast<int>(text.size()), flags, &statement, &tail) != SQLITE_OK) {
        if (refusedControl_)
            fail(DatabaseError::make(
                DatabaseError::kInvalidOperation,
                QStringLiteral("una transacción no se escribe como instrucción, se hace con el objeto de transacción"),
                sql));
        else
            failFromEngine();
        return nullptr;
    }
    StatementPtr owned(statement);
    if (!statement) {
        fail(DatabaseError::make(DatabaseError::kInvalidStatement));
        return nullptr;
    }
    // Only blanks, comments and ";" may follow: a second statement is
    // refused rather than run or silently dropped.
    while (tail && tail < end) {
        sqlite3_stmt* next = nullptr;
        const char* after = nullptr;
        const int rc = sqlite3_prepare_v3(db_, tail, static_cast<int>(end - tail), 0, &next, &after);
        if (next) sqlite3_finalize(next);
        if (rc != SQLITE_OK || next || after == tail) {
            fail(DatabaseError::make(DatabaseError::kTextAfterStatement, QString(), QString::fromUtf8(tail)));
            return nullptr;
        }
        tail = after;
    }
    return owned.release();
}

sqlite3_stmt* Database::cachedStatement(const QString& sql) {
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
        if (it->sql != sql) continue;
        CachedStatement found = std::move(*it);
        cache_.erase(it);
        cache_.push_back(std::move(found));
        return cache_.back().statement;
    }
    sqlite3_stmt* statement = prepare(sql, SQLITE_PREPARE_PERSISTENT);
    if (!statement) return nullptr;
    if (cache_.size() >= kCachedStatements) {
        sqlite3_finalize(cache_.front().statement);
        cache_.erase(cache_.begin());
    }
    cache_.push_back(CachedStatement{sql, statement});
    return statement;
}

// A kept statement holds no lock and no value once it is given back.
void Database::release(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void Database::clearCache() {
    for (const CachedStatement& c : cache_) sqlite3_finalize(c.statement);
    cache_.clear();
}

bool Database::inTransaction() const { return db_ && transaction_->current != 0; }

std::uint64_t Database::beginTransaction() {
    error_ = DatabaseError();
    if (!requireOpen()) return 0;
    if (readOnly_) {
        fail(DatabaseError::make(DatabaseError::kReadOnly));
        return 0;
    }
    if (transaction_->current != 0) {
        fail(DatabaseError::make(DatabaseError::kInvalidOperation,
                                 QStringLiteral("ya hay una transacción en curso en esta conexión")));
        return 0;
    }
    // IMMEDIATE takes the write lock at once, for the reason runInTransaction
    // gives.
    const bool begun = control("BEGIN IMMEDIATE");
    lock_.setWaiting(false);
    if (!begun) {
        failFromEngine();
        return 0;
    }
    transaction_->current = ++transaction_->lastSerial;
    transaction_->failure = DatabaseError();
    return transaction_->current;
}

bool Database::endTransaction(std::uint64_t serial, bool commit, DatabaseError& error) {
    if (!db_ || serial == 0 || transaction_->current != serial) {
        error = DatabaseError::make(db_ ? DatabaseError::kInvalidOperation : DatabaseError::kNotOpen,
                                    db_ ? QStringLiteral("la transacción ya terminó") : QString());
        return false;
    }
    transaction_->current = 0;
    const bool engineOpen = sqlite3_get_autocommit(db_) == 0;
    if (commit && transaction_->failure.isError()) {
        error = std::move(transaction_->failure);
        commit = false;
    } else if (commit && !engineOpen) {
        // Nothing failed, yet SQLite no longer has it open: nothing of it
        // can be committed.
        error = DatabaseError::make(DatabaseError::kTransactionFailed);
        commit = false;
    }
    transaction_->failure = DatabaseError();
    if (!commit) {
        if (engineOpen) control("ROLLBACK");
        return false;
    }
    const bool committed = control("COMMIT");
    lock_.setWaiting(false);  // the commit may have waited for readers
    if (!committed) {
        const int code = sqlite3_extended_errcode(db_);
        error = DatabaseError::fromEngine(code, QString::fromUtf8(sqlite3_errmsg(db_)), writeErrno(code));
        if (sqlite3_get_autocommit(db_) == 0) control("ROLLBACK");
        return false;
    }
    error = DatabaseError();
    if (lock_.othersWaiting()) sqlite3_sleep(5);
    return true;
}

void Database::noteFailure(bool ofAStatement) {
    if (!db_ || transaction_->current == 0 || transaction_->failure.isError()) return;
    if (ofAStatement || sqlite3_get_autocommit(db_) != 0) transaction_->failure = error_;
}

bool Database::bind(sqlite3_stmt* statement, const SqlParameters& parameters) {
    const int count = sqlite3_bind_parameter_count(statement);
    const std::vector<SqlValue>& positional = parameters.positional();
    QStringList used;
    int missing = 0;
    for (int i = 1; i <= count; ++i) {
        const char* raw = sqlite3_bind_parameter_name(statement, i);
        const SqlValue* value = nullptr;
        if (raw && raw[0] != '?') {
            const QString name = QString::fromUtf8(raw + 1);
            value = parameters.named(name);
            if (value) used << Collection<int>::fold(name);
        }
        if (!value && static_cast<std::size_t>(i) <= positional.size())
            value = &positional[static_cast<std::size_t>(i - 1)];
        if (!value) {
            ++missing;
            continue;
        }
        int rc = SQLITE_OK;
        switch (value->type()) {
        case SqlValue::Type::Null: rc = sqlite3_bind_null(statement, i); break;
        case SqlValue::Type::Integer: rc = sqlite3_bind_int64(statement, i, value->integer()); break;
        case SqlValue::Type::Real: rc = sqlite3_bind_double(statement, i, value->real()); break;
        case SqlValue::Type::Text: {
            if (holdsNul(value->text())) return fail(DatabaseError::make(DatabaseError::kNulCharacter));
            const QByteArray utf8 = value->text().toUtf8();
            rc = sqlite3_bind_text64(statement, i, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
        if (rc != SQLITE_OK) return failFromEngine();
    }
    if (missing > 0) return fail(DatabaseError::make(DatabaseError::kTooFewParameters, QString::number(missing)));
    for (const QString& name : parameters.names())
        if (!used.contains(Collection<int>::fold(name)))
            return fail(DatabaseError::make(DatabaseError::kItemNotFound, name));
    if (positional.size() > static_cast<std::size_t>(count))
        return fail(DatabaseError::make(DatabaseError::kItemNotFound,
                                        QStringLiteral("?%1").arg(static_cast<qulonglong>(count) + 1)));
    return true;
}

bool Database::runInTransaction(sqlite3_stmt* statement) {
    // BEGIN IMMEDIATE takes the write lock before anything is read. A
    // statement that first read and then asked for the write lock could be
    // refused at once, without waiting, when another connection wants to
    // write too; waiting for the lock up front is what lets two writers
    // interleave. Inside a Transaction the lock is already held.
    const bool own = transaction_->current == 0;
    if (own) {
        const bool begun = control("BEGIN IMMEDIATE");
        lock_.setWaiting(false);
        if (!begun) return failFromEngine();
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        failFromEngine();
        if (own && sqlite3_get_autocommit(db_) == 0) control("ROLLBACK");
        return false;
    }
    rowsChanged_ = sqlite3_changes64(db_);
    if (!own) return true;
    const bool committed = control("COMMIT");
    lock_.setWaiting(false);  // the commit may have waited for readers
    if (!committed) {
        failFromEngine();
        if (sqlite3_get_autocommit(db_) == 0) control("ROLLBACK");
        rowsChanged_ = 0;
        return false;
    }
    // Long enough for a waiter's next try (onBusy) to find the file free.
    if (lock_.othersWaiting()) sqlite3_sleep(5);
    return true;
}

bool Database::execute(const QString& sql, const SqlParameters& parameters) {
    error_ = DatabaseError();
    rowsChanged_ = 0;
    if (!requireOpen()) return false;
    // After a failure inside a transaction nothing more is run in it: it
    // will be undone whole, and if SQLite has already ended it, what came
    // next would otherwise be committed statement by statement.
    if (transaction_->current != 0 && transaction_->failure.isError())
        return fail(DatabaseError::make(DatabaseError::kTransactionFailed));
    startStatement();
    const bool ok = [&] {
        sqlite3_stmt* statement = cachedStatement(sql);
        if (!statement) return false;
        const auto giveBack = qScopeGuard([statement] { release(statement); });
        if (sqlite3_column_count(statement) > 0) return fail(DatabaseError::make(DatabaseError::kCannotExecuteSelect));
        if (!bind(statement, parameters)) return false;
        if (sqlite3_stmt_readonly(statement)) {
            int rc;
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            }
            lock_.setWaiting(false);
            return rc == SQLITE_DONE ? true : failFromEngine();
        }
        return runInTransaction(statement);
    }();
    if (!ok) noteFailure(true);
    return ok;
}

Snapshot Database::readSnapshot(sqlite3_stmt* raw, bool owned, const SqlParameters& parameters, qsizetype maxRecords) {
    if (!raw) return Snapshot::failed(error_);
    const auto done = qScopeGuard([raw, owned] {
        if (owned)
            sqlite3_finalize(raw);
        else
            release(raw);
    });
    if (!sqlite3_stmt_readonly(raw) || sqlite3_column_count(raw) == 0) {
        fail(DatabaseError::make(DatabaseError::kInvalidOperation));
        return Snapshot::failed(error_);
    }
    if (!bind(raw, parameters)) return Snapshot::failed(error_);
    Snapshot snapshot;
    // Under a row bound one record more than it allows is read: that one
    // tells the bound was passed.
    const bool bounded = boundRows_ > 0 && (maxRecords <= 0 || maxRecords > boundRows_);
    startStatement();
    bool loaded = snapshot.load(raw, bounded ? boundRows_ + 1 : maxRecords);
    lock_.setWaiting(false);
    if (loaded && bounded && snapshot.rows_ > boundRows_) {
        snapshot = Snapshot::failed(DatabaseError::make(DatabaseError::kQueryBound, path_));
        loaded = false;
    } else if (!loaded && boundReached_ && snapshot.error_.number() != DatabaseError::kNone) {
        snapshot.error_ = DatabaseError::make(DatabaseError::kQueryBound, path_);
    }
    if (!loaded) {
        error_ = snapshot.error_;
        noteFailure(false);
    }
    return snapshot;
}

Snapshot Database::openSnapshot(const QString& sql, const SqlParameters& parameters, qsizetype maxRecords) {
    error_ = DatabaseError();
    if (!requireOpen()) return Snapshot::failed(error_);
    return readSnapshot(cachedStatement(sql), false, parameters, maxRecords);
}

Snapshot Database::openSavedQuery(const QString& name, const SqlParameters& parameters) {
    error_ = DatabaseError();
    if (!requireOpen()) return Snapshot::failed(error_);
    const QString view = findName(schemaNames("view"), name);
    if (!view.isEmpty())
        return readSnapshot(prepare(QStringLiteral("SELECT * FROM ") + quotedName(view)), true, parameters, 0);
    for (const auto& [queryName, sql] : parameterQueries())
        if (Collection<int>::fold(queryName) == Collection<int>::fold(name)) {
            error_ = DatabaseError();
            return readSnapshot(prepare(sql), true, parameters, 0);
        }
    fail(DatabaseError::make(DatabaseError::kItemNotFound, name));
    return Snapshot::failed(error_);
}

QStringList Database::schemaNames(const char* type) {
    QStringList names;
    if (!db_) return names;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_schema WHERE type = ?1", -1, &raw, nullptr) != SQLITE_OK) {
        failFromEngine();
        return names;
    }
    StatementPtr statement(raw);
    sqlite3_bind_text(raw, 1, type, -1, SQLITE_STATIC);
    while (sqlite3_step(raw) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
        if (!isOwnName(name)) names << name;
    }
    sortNames(names);
    return names;
}

QList<std::pair<QString, QString>> Database::parameterQueries() {
    QList<std::pair<QString, QString>> out;
    if (!db_) return out;
    sqlite3_stmt* raw = nullptr;
    const QByteArray sql =
        QStringLiteral("SELECT \"NAME\", \"SQL\" FROM %1").arg(quotedName(parameterQueryTable())).toUtf8();
    // A database without the table simply has no parameter queries.
    if (sqlite3_prepare_v2(db_, sql.constData(), -1, &raw, nullptr) != SQLITE_OK) return out;
    StatementPtr statement(raw);
    while (sqlite3_step(raw) == SQLITE_ROW)
        out.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0))),
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 1)))});
    return out;
}

QStringList Database::tableNames() {
    error_ = DatabaseError();
    if (!requireOpen()) return QStringList();
    return schemaNames("table");
}

QStringList Database::savedQueryNames() {
    error_ = DatabaseError();
    if (!requireOpen()) return QStringList();
    QStringList names = schemaNames("view");
    for (const auto& query : parameterQueries())
        if (findName(names, query.first).isEmpty()) names << query.first;
    sortNames(names);
    return names;
}

bool Database::hasTable(const QString& name) { return !findName(tableNames(), name).isEmpty(); }

bool Database::hasSavedQuery(const QString& name) { return !findName(savedQueryNames(), name).isEmpty(); }

std::optional<QStringList> Database::columnsOf(const QString& selectSql) {
    StatementPtr statement(prepare(selectSql));
    if (!statement) return std::nullopt;
    QStringList names;
    const int count = sqlite3_column_count(statement.get());
    for (int c = 0; c < count; ++c) names << QString::fromUtf8(sqlite3_column_name(statement.get(), c));
    return names;
}

std::optional<QStringList> Database::fieldNames(const QString& tableOrQuery) {
    error_ = DatabaseError();
    if (!requireOpen()) return std::nullopt;
    QString found = findName(schemaNames("table"), tableOrQuery);
    if (found.isEmpty()) found = findName(schemaNames("view"), tableOrQuery);
    if (!found.isEmpty()) return columnsOf(QStringLiteral("SELECT * FROM ") + quotedName(found));
    for (const auto& [queryName, sql] : parameterQueries())
        if (Collection<int>::fold(queryName) == Collection<int>::fold(tableOrQuery)) return columnsOf(sql);
    fail(DatabaseError::make(DatabaseError::kItemNotFound, tableOrQuery));
    return std::nullopt;
}

std::optional<QStringList> Database::declaredTypes(const QString& tableOrQuery) {
    error_ = DatabaseError();
    if (!requireOpen()) return std::nullopt;
    QString found = findName(schemaNames("table"), tableOrQuery);
    if (found.isEmpty()) found = findName(schemaNames("view"), tableOrQuery);
    if (found.isEmpty()) {
        fail(DatabaseError::make(DatabaseError::kItemNotFound, tableOrQuery));
        return std::nullopt;
    }
    StatementPtr statement(prepare(QStringLiteral("SELECT * FROM ") + quotedName(found)));
    if (!statement) return std::nullopt;
    QStringList types;
    const int count = sqlite3_column_count(statement.get());
    for (int c = 0; c < count; ++c) types << QString::fromUtf8(sqlite3_column_decltype(statement.get(), c));
    return types;
}

std::optional<QStringList> Database::savedQueryParameters(const QString& name) {
    error_ = DatabaseError();
    if (!requireOpen()) return std::nullopt;
    if (!findName(schemaNames("view"), name).isEmpty()) return QStringList();
    for (const auto& [queryName, sql] : parameterQueries()) {
        if (Collection<int>::fold(queryName) != Collection<int>::fold(name)) continue;
        StatementPtr statement(prepare(sql));
        if (!statement) return std::nullopt;
        QStringList names;
        const int count = sqlite3_bind_parameter_count(statement.get());
        for (int i = 1; i <= count; ++i) {
            const char* raw = sqlite3_bind_parameter_name(statement.get(), i);
            names << (raw ? QString::fromUtf8(raw[0] == '?' ? raw : raw + 1) : QStringLiteral("?%1").arg(i));
        }
        return names;
    }
    fail(DatabaseError::make(DatabaseError::kItemNotFound, name));
    return std::nullopt;
}

}  // namespace platform
