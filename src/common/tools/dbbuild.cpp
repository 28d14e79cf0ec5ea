// Build tool: runs one SQL file of data/ on a database being built, on a
// connection that knows the program's SQL functions and its ESNOCASE
// collation, so that the tables may declare their name columns with it.
//   dbbuild <database> <file.sql>
// The database is created when missing. Journal and syncing are off while
// building, foreign keys on; the first statement that fails stops the
// build (exit 1) with SQLite's message.
#include "common/platform/JetFunctions.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "dbbuild: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail(QStringLiteral("usage: dbbuild <database> <file.sql>"));
    QFile script(QFile::decodeName(argv[2]));
    if (!script.open(QIODevice::ReadOnly)) return fail(script.fileName() + QStringLiteral(": ") + script.errorString());
    const QByteArray sql = script.readAll();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return fail(message);
    }
    int rc = 1;
    char* message = nullptr;
    if (!platform::registerJetFunctions(db)) {
        fail(QStringLiteral("the program's SQL functions could not be registered"));
    } else if (sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA foreign_keys=ON;", nullptr,
                            nullptr, &message) != SQLITE_OK ||
               sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        fail(script.fileName() + QStringLiteral(": ") + QString::fromUtf8(message ? message : sqlite3_errmsg(db)));
    } else {
        rc = 0;
    }
    sqlite3_free(message);
    sqlite3_close(db);
    return rc;
}
