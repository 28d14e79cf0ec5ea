// Test child: one of several writers sharing a database, driven turn by
// turn from its standard input.
//   db_writer <path> <tag>
// Opens the database shared and writable and prints "ready". Then, for each
// line "write <n>", inserts its next n rows (<tag>, k) into table W, k
// counting on from 0, one statement at a time, reading the table between
// inserts as a user's screen would, and prints "wrote <rows so far>". A line
// "end", or the end of its input, ends it with 0. Ends with 1 (and the error
// on stderr) at the first failure, 2 when the database did not open.
#include "common/platform/Database.h"
#include "common/platform/ProcessStart.h"

#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) return 3;
    platform::initializeProcess();
    platform::Database db;
    if (!db.open(QString::fromLocal8Bit(argv[1]), false, false)) {
        std::fprintf(stderr, "open: %d %s\n", db.lastError().number(), qPrintable(db.lastError().description()));
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    const QString tag = QString::fromLocal8Bit(argv[2]);
    int written = 0;
    char line[32];
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::strncmp(line, "end", 3) == 0) break;
        int count = 0;
        if (std::sscanf(line, "write %d", &count) != 1 || count < 0) return 3;
        for (const int last = written + count; written < last; ++written) {
            if (!db.execute(QStringLiteral("INSERT INTO W (TAG, N) VALUES (?, ?)"), {tag, written})) {
                std::fprintf(stderr, "insert %d: %d %s\n", written, db.lastError().number(),
                             qPrintable(db.lastError().detail()));
                return 1;
            }
            const platform::Snapshot s = db.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM W WHERE TAG = ?"), {tag});
            if (!s.isOpen() || s.value(0) != QString::number(written + 1)) {
                std::fprintf(stderr, "read %d: %d %s\n", written, s.error().number(), qPrintable(s.value(0)));
                return 1;
            }
        }
        std::printf("wrote %d\n", written);
        std::fflush(stdout);
    }
    return 0;
}
