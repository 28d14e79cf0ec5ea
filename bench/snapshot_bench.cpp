// The database layer against SQLite's own C API doing the same work, side
// by side in one run. Every iteration runs the baseline and then ours, so
// that both meet the same machine; the benchmark's time is ours, and its
// line carries the baseline's mean ("baseline_ms") and ours over it
// ("ratio"):
//   - BM_SnapshotRead: a snapshot of SELECT * over 10,000 records of 20 text
//     fields, every value read as text; the baseline steps the same
//     statement and turns every value into a QString it keeps, as a
//     snapshot must. BM_SnapshotReadAgainstConvertOnly: the same against a
//     baseline that drops every QString as soon as it is made.
//   - BM_StorageRows: the storage's row reader (booRecuperarDatosSQL) over
//     the same SELECT; its baseline is the snapshot it reads.
//   - BM_TransactionInsert: 10,000 rows of 20 texts inserted one statement
//     at a time inside one Transaction; the baseline is one prepared
//     INSERT stepped 10,000 times inside one BEGIN ... COMMIT.
// The database is made once per benchmark in a temporary folder.
#include "common/platform/Database.h"
#include "common/platform/Transaction.h"
#include "storemgr/clsInterfazAlmacDAO36.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kRows = 10000;
constexpr int kFields = 20;

sqlite3* openRaw(const QString& path, int flags) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) std::abort();
    return db;
}

void exec(sqlite3* db, const QString& sql) {
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

QString createTable(const char* name) {
    QString create = QStringLiteral("CREATE TABLE %1 (").arg(QLatin1String(name));
    for (int f = 0; f < kFields; ++f)
        create += QStringLiteral("%1C%2 TEXT COLLATE NOCASE").arg(f ? QStringLiteral(", ") : QString()).arg(f);
    return create + QLatin1Char(')');
}

QString insertInto(const char* name) {
    QString insert = QStringLiteral("INSERT INTO %1 VALUES (").arg(QLatin1String(name));
    for (int f = 0; f < kFields; ++f) insert += f ? QStringLiteral(", ?") : QStringLiteral("?");
    return insert + QLatin1Char(')');
}

// A value like those of a declarant's record (accents included).
QString value(int row, int field) { return QStringLiteral("Núñez Peña %1-%2").arg(row).arg(field); }

// A database with table T of kRows rows and an empty table I of the same
// columns, for the inserts.
QString makeDatabase(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("BENCH.mdb"));
    sqlite3* db = openRaw(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    exec(db, createTable("T"));
    exec(db, createTable("I"));
    exec(db, QStringLiteral("BEGIN"));
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, insertInto("T").toUtf8().constData(), -1, &statement, nullptr);
    for (int r = 0; r < kRows; ++r) {
        for (int f = 0; f < kFields; ++f) {
            const QByteArray v = value(r, f).toUtf8();
            sqlite3_bind_text(statement, f + 1, v.constData(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    exec(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
    return path;
}

// Runs `baseline` and `ours` once per iteration, times both, reports ours
// as the iteration's time and both means and their ratio as counters.
void sideBySide(benchmark::State& state, const std::function<void()>& baseline, const std::function<void()>& ours,
                const std::function<void()>& between = {}) {
    using Clock = std::chrono::steady_clock;
    double baselineTotal = 0, oursTotal = 0;
    for (auto _ : state) {
        if (between) between();
        const auto t0 = Clock::now();
        baseline();
        const auto t1 = Clock::now();
        if (between) between();
        const auto t2 = Clock::now();
        ours();
        const auto t3 = Clock::now();
        const double b = std::chrono::duration<double>(t1 - t0).count();
        const double o = std::chrono::duration<double>(t3 - t2).count();
        baselineTotal += b;
        oursTotal += o;
        state.SetIterationTime(o);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = baselineTotal / n * 1000.0;
    state.counters["ratio"] = oursTotal / baselineTotal;
    state.counters["rows"] = kRows;
}

const QString kSelect = QStringLiteral("SELECT * FROM T");

// SQLite's C API: the statement stepped, every value a QString, kept.
qsizetype rawRead(sqlite3* db) {
    std::vector<QString> values;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM T", -1, &statement, nullptr);
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            values.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                               sqlite3_column_bytes(statement, c)));
    sqlite3_finalize(statement);
    qsizetype characters = 0;
    for (const QString& v : values) characters += v.size();
    return characters;
}

// The same, with every QString dropped as soon as it is made: what reading
// would cost if nothing had to be kept.
qsizetype rawConvert(sqlite3* db) {
    qsizetype characters = 0;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM T", -1, &statement, nullptr);
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            characters += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                            sqlite3_column_bytes(statement, c))
                              .size();
    sqlite3_finalize(statement);
    return characters;
}

qsizetype snapshotRead(platform::Database& db) {
    qsizetype characters = 0;
    platform::Snapshot s = db.openSnapshot(kSelect);
    for (; !s.eof(); s.moveNext())
        for (int f = 0; f < kFields; ++f) characters += s.value(f).size();
    return characters;
}

void BM_SnapshotRead(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = makeDatabase(dir);
    sqlite3* raw = openRaw(path, SQLITE_OPEN_READONLY);
    platform::Database db;
    if (!db.open(path, false, true)) {
        state.SkipWithError("cannot open the database");
        return;
    }
    sideBySide(
        state, [&] { benchmark::DoNotOptimize(rawRead(raw)); }, [&] { benchmark::DoNotOptimize(snapshotRead(db)); });
    sqlite3_close(raw);
    state.counters["fields"] = kFields;
}
BENCHMARK(BM_SnapshotRead)->Unit(benchmark::kMillisecond)->UseManualTime();

// The snapshot against the stricter baseline that keeps nothing.
void BM_SnapshotReadAgainstConvertOnly(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = makeDatabase(dir);
    sqlite3* raw = openRaw(path, SQLITE_OPEN_READONLY);
    platform::Database db;
    if (!db.open(path, false, true)) {
        state.SkipWithError("cannot open the database");
        return;
    }
    sideBySide(
        state, [&] { benchmark::DoNotOptimize(rawConvert(raw)); }, [&] { benchmark::DoNotOptimize(snapshotRead(db)); });
    sqlite3_close(raw);
    state.counters["fields"] = kFields;
}
BENCHMARK(BM_SnapshotReadAgainstConvertOnly)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_StorageRows(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = makeDatabase(dir);
    platform::Database db;
    storemgr::clsInterfazAlmacDAO36 storage;
    if (!db.open(path, false, true) || !storage.booConectar(path, false, true)) {
        state.SkipWithError("cannot open the database");
        return;
    }
    sideBySide(
        state, [&] { benchmark::DoNotOptimize(snapshotRead(db)); },
        [&] {
            ColeccionFilas rows;
            if (!storage.booRecuperarDatosSQL(kSelect, rows) || rows.count() != kRows) std::abort();
            qsizetype characters = 0;
            for (const auto& row : rows)
                for (const auto& text : row.value) characters += text.value.size();
            benchmark::DoNotOptimize(characters);
        });
    state.counters["fields"] = kFields;
}
BENCHMARK(BM_StorageRows)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_TransactionInsert(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = makeDatabase(dir);
    // The values, made once: both sides bind the same QStrings.
    std::vector<std::vector<QString>> rows(kRows);
    for (int r = 0; r < kRows; ++r)
        for (int f = 0; f < kFields; ++f) rows[static_cast<std::size_t>(r)].push_back(value(r, f));
    const QString insert = insertInto("I");
    sqlite3* raw = openRaw(path, SQLITE_OPEN_READWRITE);
    platform::Database db;
    if (!db.open(path, false, false)) {
        state.SkipWithError("cannot open the database");
        return;
    }
    sideBySide(
        state,
        [&] {
            exec(raw, QStringLiteral("BEGIN IMMEDIATE"));
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(raw, insert.toUtf8().constData(), -1, &statement, nullptr);
            for (const auto& row : rows) {
                for (int f = 0; f < kFields; ++f) {
                    const QByteArray v = row[static_cast<std::size_t>(f)].toUtf8();
                    sqlite3_bind_text(statement, f + 1, v.constData(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
                }
                if (sqlite3_step(statement) != SQLITE_DONE) std::abort();
                sqlite3_reset(statement);
            }
            sqlite3_finalize(statement);
            exec(raw, QStringLiteral("COMMIT"));
        },
        [&] {
            platform::Transaction transaction(db);
            for (const auto& row : rows) {
                platform::SqlParameters parameters;
                for (const QString& v : row) parameters.add(v);
                if (!db.execute(insert, parameters)) std::abort();
            }
            if (!transaction.commit()) std::abort();
        },
        [&] { exec(raw, QStringLiteral("DELETE FROM I")); });
    sqlite3_close(raw);
    state.counters["fields"] = kFields;
}
BENCHMARK(BM_TransactionInsert)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
