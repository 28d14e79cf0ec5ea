// Converting a working database of the Windows editions (a Jet 3 file, as
// their DAO wrote it) into ours, as a restore converts a backup's Jet image:
// the database converter reads it through the Jet reader's converted copy
// and carries its declarants and returns into a copy of the version
// template. The baseline does the least work that brings the same rows into
// SQLite: mdb-export of the three tables to CSV files, and the sqlite3
// shell importing them into a new database. Three sizes a factor of five
// apart, 4 returns a declarant; the goal is at most 1.5 times the baseline.
//
// The peak memory of one conversion is measured in a process of its own
// (this program started again with "--convertir"): it must stay flat as
// the rows grow.
#include "support/BaseTrabajoCopia.h"
#include "support/MedidaPares.h"
#include "support/ProcesoHijo.h"

#include "common/platform/ProcessStart.h"
#include "common/platform/MessageService.h"
#include "common/testing/JetWriter.h"
#include "retdesk/ClsConversionBD.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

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

// The peak resident memory of this process, KiB: the high-water mark of its
// own address space (a spawned child's rusage would count its parent's).
long PicoPropio() {
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linea : estado.readAll().split('\n'))
        if (linea.startsWith("VmHWM:")) return linea.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The baseline: each table to CSV, then all three loaded by one shell.
bool Exportar(const QString& p_strJet, const QDir& p_Carpeta, const QString& p_strDestino) {
    QFile::remove(p_strDestino);
    std::vector<std::string> shell{"sqlite3", "-csv"};
    const std::string jet = QFile::encodeName(p_strJet).toStdString();
    for (const char* tabla : kTablas) {
        const std::string csv =
            QFile::encodeName(p_Carpeta.filePath(QString::fromLatin1(tabla) + ".csv")).toStdString();
        if (benchsupport::correrHijo({"mdb-export", jet, tabla}, csv).salida != 0) return false;
        shell.push_back("-cmd");
        shell.push_back(".import " + csv + " " + tabla);
    }
    shell.push_back(QFile::encodeName(p_strDestino).toStdString());
    shell.push_back("SELECT 1 WHERE 0");
    return benchsupport::correrHijo(shell, "/dev/null").salida == 0;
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
    const QString exportada = dir.filePath(QStringLiteral("EXPORTADA.db"));
    const std::string programa = QCoreApplication::applicationFilePath().toStdString();

    benchsupport::TablaMedidas tabla("Conversion of a Jet working database against mdb-export and the sqlite3 shell");
    benchsupport::TablaMedidas memoria("Peak memory of one Jet conversion, against the smallest size's");
    bool bien = true;
    std::vector<long> picos;
    for (const int declarantes : kTamanos) {
        QString error;
        if (!benchsupport::crearBaseTrabajo(QStringLiteral(RD_PROGRAM_DIR "/TD560W04.mdb"), nuestra, declarantes) ||
            (QFile::remove(jet), !testsupport::writeJetCopy(nuestra, jet, testsupport::JetVersion::Jet3, &error))) {
            std::printf("the Jet file of %d declarants cannot be written: %s\n", declarantes,
                        error.toUtf8().constData());
            return 1;
        }
        bool convertidas = true, exportadas = true;
        const auto m = benchsupport::medirPares(
            declarantes >= 10000 ? 5 : 9, [&] { convertidas = Convertir(jet, convertida) && convertidas; },
            [&] { exportadas = Exportar(jet, dir, exportada) && exportadas; });
        const std::vector<long long> esperadas{
            declarantes, declarantes, static_cast<long long>(declarantes) * benchsupport::kDeclaracionesPorDeclarante};
        if (!convertidas || !exportadas || Filas(convertida) != esperadas || Filas(exportada) != esperadas) {
            std::printf("%d declarants: the conversion or the baseline did not bring every row\n", declarantes);
            bien = false;
        }
        tabla.agregar("Jet conversion", declarantes, m, 1.5);

        const QString pico = dir.filePath(QStringLiteral("pico.txt"));
        const benchsupport::ResultadoHijo sola =
            benchsupport::correrHijo({programa, "--convertir", QFile::encodeName(jet).toStdString(),
                                      QFile::encodeName(convertida).toStdString()},
                                     QFile::encodeName(pico).toStdString());
        QFile salida(pico);
        const long kib = sola.salida == 0 && salida.open(QIODevice::ReadOnly) ? salida.readAll().trimmed().toLong() : 0;
        if (kib <= 0) {
            std::printf("%d declarants: the conversion alone failed\n", declarantes);
            bien = false;
        }
        picos.push_back(kib);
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
