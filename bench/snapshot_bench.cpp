// The database layer against SQLite's own C API doing the least work that
// gives the same result, at three sizes a factor of five apart, each ratio
// the median of paired runs (support/MedidaPares.h):
//   - snapshot read: a snapshot of SELECT * over records of 20 text fields,
//     every value read once as text; the baseline steps the same statement
//     on a connection opened as the layer opens its own, reads every value
//     once as text and keeps nothing.
//   - storage rows: the storage's row reader (booRecuperarDatosSQL), every
//     text of its rows read once, against the snapshot read above.
//   - keyed row load: the rows keyed by column name (booCargarColeccion),
//     every text read once, against the same snapshot read.
//   - transaction insert: the rows inserted one statement at a time inside
//     one Transaction, against one prepared INSERT stepped inside one
//     BEGIN ... COMMIT.
// Every figure is checked against the others (the same number of
// characters read), so that no side can get quicker by doing less.
#include "common/platform/ProcessStart.h"
#include "common/FuncColecciones.h"
#include "common/platform/Database.h"
#include "common/platform/Transaction.h"
#include "storemgr/clsInterfazAlmacDAO36.h"
#include "support/MedidaPares.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int kFields = 20;

sqlite3* openRaw(const QString& path, int flags) {
    sqlite3* db = nullptr;
    // As the layer opens its connections: one thread per connection, so
    // SQLite takes no mutex of its own around each call.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        std::abort();
    return db;
}

void exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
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

// A database with table T of `rows` rows and an empty table I of the same
// columns, for the inserts.
QString makeDatabase(const QTemporaryDir& dir, int rows) {
    const QString path = dir.filePath(QStringLiteral("BENCH%1.mdb").arg(rows));
    sqlite3* db = openRaw(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    exec(db, createTable("T").toUtf8().constData());
    exec(db, createTable("I").toUtf8().constData());
    exec(db, "BEGIN");
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, insertInto("T").toUtf8().constData(), -1, &statement, nullptr);
    for (int r = 0; r < rows; ++r) {
        for (int f = 0; f < kFields; ++f) {
            const QByteArray v = value(r, f).toUtf8();
            sqlite3_bind_text(statement, f + 1, v.constData(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    exec(db, "COMMIT");
    sqlite3_close(db);
    return path;
}

const QString kSelect = QStringLiteral("SELECT * FROM T");

// The statement stepped, every value read once as text and dropped.
qsizetype rawRead(sqlite3* db) {
    qsizetype characters = 0;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM T", -1, &statement, nullptr);
    const int columns = sqlite3_column_count(statement);
    // One call into the statement a value, as the snapshot makes.
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c) {
            sqlite3_value* v = sqlite3_column_value(statement, c);
            characters +=
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)).size();
        }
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

template <typename Rows>
qsizetype charactersOf(const Rows& rows) {
    qsizetype characters = 0;
    for (const auto& row : rows)
        for (const auto& text : row.value) characters += text.value.size();
    return characters;
}

bool same(const char* measure, int rows, qsizetype product, qsizetype baseline) {
    if (product == baseline && product > 0) return true;
    std::printf("%s at %d rows: the product read %lld characters, the baseline %lld\n", measure, rows,
                static_cast<long long>(product), static_cast<long long>(baseline));
    return false;
}

}  // namespace

int main() {
    // As the programs start: the same allocator settings and fonts.
    platform::initializeProcess();
    // Each measure's sizes one after the other, so that the table shows how
    // each grows.
    struct Medida {
        const char* nombre;
        double meta;
        std::vector<std::pair<int, benchsupport::MedidaPar>> tamanos;
    };
    Medida lectura{"snapshot read / raw loop", 1.3, {}}, filasAlmacen{"storage rows / snapshot", 1.2, {}},
        filasClave{"keyed row load / snapshot", 0, {}}, insercion{"transaction insert / raw insert", 0, {}};
    bool bien = true;
    QTemporaryDir dir;
    for (const int rows : {2000, 10000, 50000}) {
        const QString path = makeDatabase(dir, rows);
        const int pares = rows >= 50000 ? 5 : 9;
        sqlite3* raw = openRaw(path, SQLITE_OPEN_READWRITE);
        platform::Database db;
        storemgr::clsInterfazAlmacDAO36 storage;
        if (!db.open(path, false, false) || !storage.booConectar(path, false, true)) {
            std::printf("cannot open %s\n", qPrintable(path));
            return 1;
        }

        qsizetype ours = 0, theirs = 0;
        lectura.tamanos.emplace_back(rows,
                                     benchsupport::medirPares(
                                         pares, [&] { ours = snapshotRead(db); }, [&] { theirs = rawRead(raw); }));
        bien = same("snapshot read", rows, ours, theirs) && bien;

        filasAlmacen.tamanos.emplace_back(
            rows, benchsupport::medirPares(
                      pares,
                      [&] {
                          ColeccionFilas filas;
                          if (!storage.booRecuperarDatosSQL(kSelect, filas) || filas.count() != rows) std::abort();
                          ours = charactersOf(filas);
                      },
                      [&] { theirs = snapshotRead(db); }));
        bien = same("storage rows", rows, ours, theirs) && bien;

        filasClave.tamanos.emplace_back(
            rows, benchsupport::medirPares(
                      pares,
                      [&] {
                          FuncColecciones::ColeccionRegistros filas;
                          if (!storage.booCargarColeccion(filas, kSelect, 0) || filas.count() != rows) std::abort();
                          ours = charactersOf(filas);
                      },
                      [&] { theirs = snapshotRead(db); }));
        bien = same("keyed row load", rows, ours, theirs) && bien;

        // The values, made once: both sides bind the same QStrings.
        std::vector<std::vector<QString>> values(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r)
            for (int f = 0; f < kFields; ++f) values[static_cast<std::size_t>(r)].push_back(value(r, f));
        const QString insert = insertInto("I");
        const QByteArray insertUtf8 = insert.toUtf8();
        insercion.tamanos.emplace_back(rows,
                                       benchsupport::medirPares(
                                           pares,
                                           [&] {
                                               exec(raw, "DELETE FROM I");
                                               platform::Transaction transaction(db);
                                               for (const auto& row : values) {
                                                   platform::SqlParameters parameters;
                                                   for (const QString& v : row) parameters.add(v);
                                                   if (!db.execute(insert, parameters)) std::abort();
                                               }
                                               if (!transaction.commit()) std::abort();
                                           },
                                           [&] {
                                               exec(raw, "DELETE FROM I");
                                               exec(raw, "BEGIN IMMEDIATE");
                                               sqlite3_stmt* statement = nullptr;
                                               sqlite3_prepare_v2(raw, insertUtf8.constData(), -1, &statement, nullptr);
                                               for (const auto& row : values) {
                                                   for (int f = 0; f < kFields; ++f) {
                                                       const QByteArray v = row[static_cast<std::size_t>(f)].toUtf8();
                                                       sqlite3_bind_text(statement, f + 1, v.constData(),
                                                                         static_cast<int>(v.size()), SQLITE_TRANSIENT);
                                                   }
                                                   if (sqlite3_step(statement) != SQLITE_DONE) std::abort();
                                                   sqlite3_reset(statement);
                                               }
                                               sqlite3_finalize(statement);
                                               exec(raw, "COMMIT");
                                           }));
        storage.CerrarBD();
        db.close();
        sqlite3_close(raw);
    }
    benchsupport::TablaMedidas tabla("Database layer against SQLite's C API");
    for (const Medida* m : {&lectura, &filasAlmacen, &filasClave, &insercion})
        for (const auto& [tamano, medida] : m->tamanos) tabla.agregar(m->nombre, tamano, medida, m->meta);
    const bool metas = tabla.imprimir();
    return bien && metas ? 0 : 1;
}
