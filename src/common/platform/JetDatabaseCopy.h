#pragma once
// A Jet file brought into this program's own database form: every user
// table of the Jet file copied, rows and all, into a new database, its
// columns declared so that each value reads back in the same text form the
// Jet reader gave it (texts and memos TEXT, whole numbers INTEGER, currency
// CURRENCY, decimals DOUBLE, dates DATE or DATETIME, truth values BOOLEAN,
// long binary values BLOB). The Jet file is only read; the new file is
// written whole in one transaction, and removed again when anything fails.
//
// It reads through the Jet reader, so it runs only in the conversion's
// child program; the programs convert through ConvertedJetCopy
// (JetConversion.h).

#include "common/platform/DatabaseError.h"

#include <QString>

namespace platform {

// Creates `targetPath` (which must not exist) from the Jet file `jetPath`.
// No error (number 0) on success; otherwise the reader's or the engine's,
// and no file at `targetPath`.
DatabaseError convertJetToNewDatabase(const QString& jetPath, const QString& targetPath);

}  // namespace platform
