// jetconvert: the child program that brings a Jet file into this
// program's own database form, so that the Jet library never runs inside
// the programs themselves (common/platform/JetConversion.h).
//
//     jetconvert <Jet file> <new database>
//
// Exit 0: the new database is complete. Exit 1: it was refused; the
// standard output says why, the error's number on its first line and the
// reason on the second, and there is no new database. Any other end (a
// crash, a signal, a bound reached) is the caller's to read as a damaged
// file.
#include "common/platform/DatabaseError.h"
#include "common/platform/JetDatabaseCopy.h"
#include "common/platform/ProcessStart.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    // libmdb writes a line to the standard error for every oddity it meets,
    // millions of them in a damaged file: nobody is there to read them.
    if (!std::freopen("/dev/null", "w", stderr)) return 2;
    platform::initializeConsoleProcess();
    if (argc != 3) {
        std::printf("%d\n%s\n", platform::DatabaseError::kInvalidOperation, "jetconvert <Jet file> <new database>");
        return 1;
    }
    const platform::DatabaseError error =
        platform::convertJetToNewDatabase(QFile::decodeName(argv[1]), QFile::decodeName(argv[2]));
    if (!error.isError()) return 0;
    std::printf("%d\n%s\n", error.number(), error.detail().toUtf8().constData());
    return 1;
}
