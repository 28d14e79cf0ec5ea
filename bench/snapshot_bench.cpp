// Reading a snapshot of 10,000 records of 20 text fields through the
// database layer: open the statement, read every value as text, walk to
// the end. The database is made once in a temporary folder.
#include "common/platform/Database.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>

namespace {

constexpr int kRows = 10000;
constexpr int kFields = 20;

// A database with table T of kRows rows of kFields text columns holding
// texts like those of a declarant's record (accents included).
QString makeDatabase(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("BENCH.mdb"));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        std::abort();
    QString create = QStringLiteral("CREATE TABLE T (");
    QString insert = QStringLiteral("INSERT INTO T VALUES (");
    for (int f = 0; f < kFields; ++f) {
        create += QStringLiteral("%1C%2 TEXT COLLATE NOCASE").arg(f ? QStringLiteral(", ") : QString()).arg(f);
        insert += f ? QStringLiteral(", ?") : QStringLiteral("?");
    }
    sqlite3_exec(db, (create + QLatin1Char(')')).toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, (insert + QLatin1Char(')')).toUtf8().constData(), -1, &statement, nullptr);
    for (int r = 0; r < kRows; ++r) {
        for (int f = 0; f < kFields; ++f) {
            const QByteArray value = QStringLiteral("Núñez Peña %1-%2").arg(r).arg(f).toUtf8();
            sqlite3_bind_text(statement, f + 1, value.constData(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

void BM_SnapshotRead10000x20Text(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = makeDatabase(dir);
    platform::Database db;
    if (!db.open(path, false, true)) {
        state.SkipWithError("cannot open the database");
        return;
    }
    const QString sql = QStringLiteral("SELECT * FROM T");
    qsizetype characters = 0;
    for (auto _ : state) {
        platform::Snapshot s = db.openSnapshot(sql);
        for (; !s.eof(); s.moveNext())
            for (int f = 0; f < kFields; ++f) characters += s.value(f).size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["rows"] = kRows;
    state.counters["fields"] = kFields;
}
BENCHMARK(BM_SnapshotRead10000x20Text)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
