// Test child: a writer that is killed in the middle of its write.
//   db_crash_writer <path>
// Opens the database with SQLite itself, begins a transaction, changes
// enough rows that their pages no longer fit in a deliberately tiny cache
// (so that SQLite writes them into the database file before the commit,
// with their old content in the journal), prints "writing" and waits,
// inside the transaction, to be killed. Ends with 2 when a step fails.
#include <sqlite3.h>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) return 3;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 2;
    const char* steps[] = {
        "PRAGMA cache_size=2",
        "BEGIN IMMEDIATE",
        "UPDATE T SET B = randomblob(3000), A = A + 1000000",
        "INSERT INTO T (A, B) SELECT A + 2000000, randomblob(3000) FROM T",
    };
    for (const char* step : steps) {
        if (sqlite3_exec(db, step, nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", step, sqlite3_errmsg(db));
            return 2;
        }
    }
    std::printf("writing\n");
    std::fflush(stdout);
    for (;;) pause();
}
