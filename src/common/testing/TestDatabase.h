#pragma once
// Database files for tests. The database layer never creates a file (a
// missing database is an error, as it must be), so tests make theirs here,
// with SQLite directly, as the build makes the shipped ones with its shell.

#include "common/platform/Database.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

// Creates the SQLite database `path` (replacing any file there) and runs
// `script` in it, any number of statements. False, with a test failure
// added that says why, when SQLite refuses.
bool createDatabase(const QString& path, const QString& script);

// The whole content of a file; empty when it cannot be read.
QByteArray fileBytes(const QString& path);

// A writable copy in `dir` of the file `relative` of the built main folder
// (RD_PROGRAM_DIR), under the same name: tests open copies, never the
// shipped files, which opening would leave with a lock file of the test's.
// Empty, with a test failure added, when it cannot be copied.
QString copyOfShipped(const QTemporaryDir& dir, const QString& relative);

// A fixture with a database of the test's own in a temporary folder:
//     void SetUp() override { openDatabase("TD560W04.mdb", "CREATE TABLE ...", false); }
class DatabaseTest : public ::testing::Test {
protected:
    // Makes dir_/<name> from `script` (path_) and opens it shared in db_;
    // a failure fails the test.
    void openDatabase(const QString& name, const QString& script, bool readOnly);

    QTemporaryDir dir_;
    QString path_;
    platform::Database db_;
};

}  // namespace testsupport
