// Converting a working database of the Windows editions (a Jet 3 file, as
// their DAO wrote it, and a Jet 4 file) into ours, as a restore converts a
// backup's Jet image: the database converter reads it through the Jet
// conversion's child program and carries its declarants and returns into a
// copy of the version template. The baseline does the least work that
// brings the same rows into SQLite, in one process: libmdb reading each of
// the three tables, every column bound, and one prepared insert a table in
// one transaction. Three sizes a factor of five apart, 4 returns a
// declarant; the goal is at most 1.5 times the baseline at 10,000
// declarants.
//
// The peak memory of one conversion is measured in a process of its own
// (this program started again with "--convertir"): it must stay flat as
// the rows grow.
#include "support/BaseTrabajoCopia.h"
#include "support/MedidaPares.h"
#include "support/ProcesoHijo.h"

#include "common/platform/JetConversion.h"
#include "common/platform/MessageService.h"
#include "common/platform/ProcessStart.h"
#include "common/testing/JetWriter.h"
#include "retdesk/ClsConversionBD.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/resource.h>

extern "C" {
#include <mdbtools.h>
}

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const kTablas[] = {"PERSONAS", "DECLARANTES", "DECLARACION560"};
constexpr int kTamanos[] = {400, 2000, 10000};  // declarants

// What the main program's restore runs on a Jet image.
bool Convertir(const QString& p_strJet, const QString& p_strDestino) {
    QFile::remove(p_strDestino);
    retdesk::ClsConversionBD conversion;
    conversion.AgregarTablasNuevas(QStringLiteral("T_VERSION"));
    for (const char* tabla : kTablas) conversion.AgregarTablas(QString::fromLatin1(tabla));
    conversion.StrBDVacia = QStringLiteral(RD_PROGRAM_DIR "/BDV.mdb");
    bool booComprobarVersion = true;
    return conversion.booTranspasarDatos(p_strJet, p_strDestino, booComprobarVersion);
}

// The peak resident memory of one conversion, KiB: the high-water mark of
// this process's own address space or of the conversion's child, whichever
// is higher (a child's mark starts at its parent's size when it forks; this
// process is small).
long PicoPropio() {
    long propio = 0;
    QFile estado(QStringLiteral("/proc/self/status"));
    if (estado.open(QIODevice::ReadOnly))
        for (const QByteArray& linea : estado.readAll().split('\n'))
            if (linea.startsWith("VmHWM:")) propio = linea.mid(6).trimmed().split(' ').value(0).toLong();
    rusage hijos{};
    getrusage(RUSAGE_CHILDREN, &hijos);
    return std::max(propio, hijos.ru_maxrss);
}

// The baseline: libmdb reads each table, every column bound as text, and a
// prepared insert a table writes its rows, all in one transaction.
bool Leer(const QString& p_strJet, const QString& p_strDestino) {
    QFile::remove(p_strDestino);
    MdbHandle* mdb = mdb_open(QFile::encodeName(p_strJet).constData(), MDB_NOFLAGS);
    if (!mdb) return false;
    sqlite3* db = nullptr;
    bool bien = mdb_read_catalog(mdb, MDB_TABLE) != nullptr &&
                sqlite3_open(QFile::encodeName(p_strDestino).constData(), &db) == SQLITE_OK &&
                sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const char* tabla : kTablas) {
        if (!bien) break;
        MdbTableDef* def = mdb_read_table_by_name(mdb, const_cast<char*>(tabla), MDB_TABLE);
        if (!def || !mdb_read_columns(def)) {
            bien = false;
            break;
        }
        const int columnas = int(def->num_cols);
        std::vector<std::vector<char>> valores(std::size_t(columnas), std::vector<char>(MDB_BIND_SIZE));
        std::vector<int> longitudes(std::size_t(columnas), 0);
        std::string crear = std::string("CREATE TABLE \"") + tabla + "\" (";
        std::string insertar = std::string("INSERT INTO \"") + tabla + "\" VALUES (";
        for (int i = 0; i < columnas; ++i) {
            auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i));
            crear += std::string(i ? ", \"" : "\"") + col->name + "\"";
            insertar += i ? ", ?" : "?";
            mdb_bind_column(def, i + 1, valores[std::size_t(i)].data(), &longitudes[std::size_t(i)]);
        }
        crear += ")";
        insertar += ")";
        sqlite3_stmt* s = nullptr;
        bien = sqlite3_exec(db, crear.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
               sqlite3_prepare_v2(db, insertar.c_str(), -1, &s, nullptr) == SQLITE_OK;
        mdb_rewind_table(def);
        while (bien && mdb_fetch_row(def)) {
            for (int i = 0; i < columnas; ++i)
                sqlite3_bind_text(s, i + 1, valores[std::size_t(i)].data(), longitudes[std::size_t(i)], SQLITE_STATIC);
            bien = sqlite3_step(s) == SQLITE_DONE;
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        mdb_free_tabledef(def);
    }
    bien = bien && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    mdb_close(mdb);
    return bien;
}

// The rows of the three tables, one count each; empty when unreadable.
std::vector<long long> Filas(const QString& p_strBase) {
    std::vector<long long> filas;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(p_strBase).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        for (const char* tabla : kTablas) {
            sqlite3_stmt* s = nullptr;
            const std::string sql = std::string("SELECT COUNT(*) FROM \"") + tabla + "\"";
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
                filas.push_back(sqlite3_column_int64(s, 0));
            sqlite3_finalize(s);
        }
    }
    sqlite3_close(db);
    return filas;
}

double MiB(long p_lngKiB) { return static_cast<double>(p_lngKiB) / 1024.0; }

}  // namespace

int main(int argc, char** argv) {
    // As the programs start: the same allocator settings and fonts.
    platform::initializeProcess();
    QCoreApplication app(argc, argv);
    platform::setJetConverterProgram(QStringLiteral(RD_PROGRAM_DIR "/jetconvert"));
    platform::MessageRecorder cajas;
    platform::installMessageService(&cajas);
    // One conversion alone, so that its peak memory is its own.
    // It prints its peak, KiB.
    if (argc == 4 && std::string(argv[1]) == "--convertir") {
        if (!Convertir(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])) || !cajas.requests().empty())
            return 1;
        std::printf("%ld\n", PicoPropio());
        return 0;
    }

    QTemporaryDir carpeta;
    const QDir dir(carpeta.path());
    const QString nuestra = dir.filePath(QStringLiteral("NUESTRA.mdb"));
    const QString jet = dir.filePath(QStringLiteral("TD560W04.mdb"));
    const QString convertida = dir.filePath(QStringLiteral("CONVERTIDA.mdb"));
    const QString leida = dir.filePath(QStringLiteral("LEIDA.db"));
    const std::string programa = QCoreApplication::applicationFilePath().toStdString();

    benchsupport::TablaMedidas tabla(
        "Conversion of a Jet working database against libmdb and prepared inserts in one process");
    benchsupport::TablaMedidas memoria("Peak memory of one Jet conversion, against the smallest size's");
    bool bien = true;
    std::vector<long> picos;
    for (const testsupport::JetVersion version : {testsupport::JetVersion::Jet3, testsupport::JetVersion::Jet4}) {
        const bool jet4 = version == testsupport::JetVersion::Jet4;
        for (const int declarantes : kTamanos) {
            QString error;
            if (!benchsupport::crearBaseTrabajo(QStringLiteral(RD_PROGRAM_DIR "/TD560W04.mdb"), nuestra, declarantes) ||
                (QFile::remove(jet), !testsupport::writeJetCopy(nuestra, jet, version, &error))) {
                std::printf("the Jet file of %d declarants cannot be written: %s\n", declarantes,
                            error.toUtf8().constData());
                return 1;
            }
            bool convertidas = true, leidas = true;
            const auto m = benchsupport::medirPares(
                declarantes >= 10000 ? 5 : 9, [&] { convertidas = Convertir(jet, convertida) && convertidas; },
                [&] { leidas = Leer(jet, leida) && leidas; });
            const std::vector<long long> esperadas{
                declarantes, declarantes,
                static_cast<long long>(declarantes) * benchsupport::kDeclaracionesPorDeclarante};
            if (!convertidas || !leidas || Filas(convertida) != esperadas || Filas(leida) != esperadas) {
                std::printf("%d declarants: the conversion or the baseline did not bring every row\n", declarantes);
                bien = false;
            }
            // The goal is the large file's: below it the converter's fixed
            // work (the template copied twice, its design checked) weighs
            // more than the rows, which the baseline does not do at all.
            tabla.agregar(jet4 ? "Jet 4 conversion" : "Jet 3 conversion", declarantes, m,
                          declarantes >= 10000 ? 1.5 : 0);
            // The memory is measured once, on the Jet 3 files.
            if (jet4) continue;

            const QString pico = dir.filePath(QStringLiteral("pico.txt"));
            const benchsupport::ResultadoHijo sola =
                benchsupport::correrHijo({programa, "--convertir", QFile::encodeName(jet).toStdString(),
                                          QFile::encodeName(convertida).toStdString()},
                                         QFile::encodeName(pico).toStdString());
            QFile salida(pico);
            const long kib =
                sola.salida == 0 && salida.open(QIODevice::ReadOnly) ? salida.readAll().trimmed().toLong() : 0;
            if (kib <= 0) {
                std::printf("%d declarants: the conversion alone failed\n", declarantes);
                bien = false;
            }
            picos.push_back(kib);
        }
    }
    // Flat: at most half as much again as at the smallest size, where a
    // peak that grew with the rows would be 25 times as much at the
    // largest. What grows at first are SQLite's page caches (2 MB a
    // connection) filling up; from 10,000 declarants on it holds (16 to
    // 17 MiB at 10,000 and at 50,000).
    for (std::size_t i = 0; i < picos.size(); ++i)
        memoria.agregarCifra("peak memory", kTamanos[i], MiB(picos[i]), MiB(picos.front()), "MiB", 1.5);
    for (const QString& caja : cajas.texts()) std::printf("box: %s\n", caja.toUtf8().constData());
    tabla.imprimir();
    memoria.imprimir();
    platform::installMessageService(nullptr);
    return bien ? 0 : 1;
}
