// Test child: opens a database and holds it until it is killed.
//   db_holder <path> shared|exclusive readonly|writable
// Prints "ready" once the database is open, or "refused <number>" (and the
// error's description on the standard error) and ends with 2 when the open
// fails.
#include "common/platform/Database.h"
#include "common/platform/ProcessStart.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 4) return 3;
    platform::initializeProcess();
    const bool exclusive = std::strcmp(argv[2], "exclusive") == 0;
    const bool readOnly = std::strcmp(argv[3], "readonly") == 0;
    platform::Database db;
    if (!db.open(QString::fromLocal8Bit(argv[1]), exclusive, readOnly)) {
        std::printf("refused %d\n", db.lastError().number());
        std::fprintf(stderr, "%s\n", db.lastError().description().toUtf8().constData());
        std::fflush(stdout);
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) pause();
}
