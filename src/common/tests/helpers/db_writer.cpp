// Test child: one of several writers sharing a database.
//   db_writer <path> <tag> <count>
// Opens the database shared and writable, prints "ready", waits for a line
// on its standard input (so that all writers start together), then inserts
// the rows (<tag>, 0) .. (<tag>, count-1) into table W one statement at a
// time, reading the table between inserts as a user's screen would. Ends
// with 0 when every statement succeeded, 1 (and the error on stderr) at the
// first failure, 2 when the database did not open.
#include "common/platform/Database.h"
#include "common/platform/ProcessStart.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) return 3;
    platform::initializeProcess();
    platform::Database db;
    if (!db.open(QString::fromLocal8Bit(argv[1]), false, false)) {
        std::fprintf(stderr, "open: %d %s\n", db.lastError().number(), qPrintable(db.lastError().description()));
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin)) return 3;
    const QString tag = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i) {
        if (!db.execute(QStringLiteral("INSERT INTO W (TAG, N) VALUES (?, ?)"), {tag, i})) {
            std::fprintf(stderr, "insert %d: %d %s\n", i, db.lastError().number(),
                         qPrintable(db.lastError().detail()));
            return 1;
        }
        const platform::Snapshot s = db.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM W WHERE TAG = ?"), {tag});
        if (!s.isOpen() || s.value(0) != QString::number(i + 1)) {
            std::fprintf(stderr, "read %d: %d %s\n", i, s.error().number(), qPrintable(s.value(0)));
            return 1;
        }
    }
    return 0;
}
