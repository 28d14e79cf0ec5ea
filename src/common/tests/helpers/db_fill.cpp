// Test child: a writer that meets the end of the space it may use (the
// test starts it under a file-size limit).
//   db_fill <path> statements
//     Inserts rows of 20,000 bytes into table F one statement at a time
//     until one fails, then prints "failed <number> after <rows>" and
//     ends with 1 ("done", 0, if 2,000 rows all fit).
//   db_fill <path> transaction
//     In one transaction: one small row, then rows of 20,000 bytes until
//     one fails, then three small rows; then commits. Prints "failed
//     <number> after <rows>, later <refused> refused <number>, commit
//     <0|1> <number>" and ends with 1 (0 if nothing failed).
// Ends with 2 when the database did not open.
#include "common/platform/Database.h"
#include "common/platform/ProcessStart.h"
#include "common/platform/Transaction.h"

#include <QString>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kLimit = 2000;
const QString kInsert = QStringLiteral("INSERT INTO F (N, B) VALUES (?, randomblob(20000))");

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 3;
    platform::initializeProcess();
    platform::Database db;
    if (!db.open(QString::fromLocal8Bit(argv[1]), false, false)) {
        std::printf("refused %d\n", db.lastError().number());
        return 2;
    }
    if (std::strcmp(argv[2], "statements") == 0) {
        for (int n = 0; n < kLimit; ++n) {
            if (!db.execute(kInsert, {n})) {
                std::printf("failed %d after %d\n", db.lastError().number(), n);
                return 1;
            }
        }
        std::printf("done\n");
        return 0;
    }
    if (std::strcmp(argv[2], "transaction") == 0) {
        platform::Transaction transaction(db);
        if (!transaction.isActive()) return 2;
        if (!db.execute(QStringLiteral("INSERT INTO F (N, B) VALUES (-2, 'small')"))) return 2;
        int rows = 0;
        while (rows < kLimit && db.execute(kInsert, {rows})) ++rows;
        const int failure = db.lastError().number();
        int refused = 0, refusal = 0;
        for (int n = -5; n < -2; ++n)
            if (!db.execute(QStringLiteral("INSERT INTO F (N, B) VALUES (?, 'small')"), {n})) {
                ++refused;
                refusal = db.lastError().number();
            }
        const bool committed = transaction.commit();
        std::printf("failed %d after %d, later %d refused %d, commit %d %d\n", failure, rows, refused, refusal,
                    committed ? 1 : 0, transaction.error().number());
        return rows == kLimit && committed ? 0 : 1;
    }
    return 3;
}
