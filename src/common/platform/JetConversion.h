#pragma once
// A Jet file brought into this program's own database form: every user
// table of the Jet file copied, rows and all, into a new database, its
// columns declared so that each value reads back in the same text form the
// Jet reader gave it (texts and memos TEXT, whole numbers INTEGER, currency
// CURRENCY, decimals DOUBLE, dates DATE or DATETIME, truth values BOOLEAN).
// The Jet file is only read; the new file is written whole in one
// transaction, and removed again when anything fails.

#include "common/platform/DatabaseError.h"

#include <QString>

#include <memory>

class QTemporaryDir;

namespace platform {

// Creates `targetPath` (which must not exist) from the Jet file `jetPath`.
// No error (number 0) on success; otherwise the reader's or the engine's,
// and no file at `targetPath`.
DatabaseError convertJetToNewDatabase(const QString& jetPath, const QString& targetPath);

// The converted copy of a Jet file in a temporary folder of its own under
// `folder`, removed with the object: how a caller reads a Jet file through
// the database layer.
class ConvertedJetCopy {
public:
    ConvertedJetCopy(const QString& jetPath, const QString& folder);
    ~ConvertedJetCopy();
    ConvertedJetCopy(const ConvertedJetCopy&) = delete;
    ConvertedJetCopy& operator=(const ConvertedJetCopy&) = delete;

    // The copy's path; "" when it could not be made (error() says why).
    const QString& path() const { return path_; }
    const DatabaseError& error() const { return error_; }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
    DatabaseError error_;
};

}  // namespace platform
