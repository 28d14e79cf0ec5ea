#pragma once
// Database files for tests. The database layer never creates a file (a
// missing database is an error, as it must be), so tests make theirs here,
// with SQLite directly, as the build makes the shipped ones with its shell.

#include <QByteArray>
#include <QString>

namespace testsupport {

// Creates the SQLite database `path` (replacing any file there) and runs
// `script` in it, any number of statements. False, with a test failure
// added that says why, when SQLite refuses.
bool createDatabase(const QString& path, const QString& script);

// The whole content of a file; empty when it cannot be read.
QByteArray fileBytes(const QString& path);

}  // namespace testsupport
