/*
 * Prepares database files for tests, either from an SQL script through the SQLite C API or by
 * copying a shipped file. DatabaseTest::openDatabase builds its file with createDatabase, whose
 * own connection is closed before db_ opens the same path.
 */
#include "common/testing/TestDatabase.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testsupport {

bool createDatabase(const QString& path, const QString& script) {
    // Without this the script would run against the tables of an earlier file.
    QFile::remove(path);
    sqlite3* db = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot create " << name.constData() << ": " << sqlite3_errmsg(db);
        // SQLite usually hands back a handle even when opening fails, and it must be closed.
        sqlite3_close(db);
        return false;
    }
    char* message = nullptr;
    const QByteArray sql = script.toUtf8();
    const bool ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok) ADD_FAILURE() << "script refused in " << name.constData() << ": " << (message ? message : "?");
    sqlite3_free(message);
    sqlite3_close(db);
    return ok;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives the same empty result as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString copyOfShipped(const QTemporaryDir& dir, const QString& relative) {
    const QString source = QStringLiteral(RD_PROGRAM_DIR) + QLatin1Char('/') + relative;
    const QString target = dir.filePath(QFileInfo(relative).fileName());
    // QFile::copy does not overwrite an existing file.
    QFile::remove(target);
    if (!QFile::copy(source, target)) {
        ADD_FAILURE() << "cannot copy " << source.toStdString() << " to " << target.toStdString();
        return QString();
    }
    // The copy inherits the source's permissions, which may forbid writing.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

void DatabaseTest::openDatabase(const QString& name, const QString& script, bool readOnly) {
    // A failed ASSERT leaves only this function, so the calling test continues unless it checks
    // for a fatal failure.
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath(name);
    ASSERT_TRUE(createDatabase(path_, script));
    ASSERT_TRUE(db_.open(path_, false, readOnly)) << db_.lastError().description().toStdString();
}

}  // namespace testsupport
