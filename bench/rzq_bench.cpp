// The companion tool on working databases of 2,000, 10,000 and 50,000
// returns (4 a declarant), beside SQLite doing only its quick check in the
// same run:
//   - as processes: RZQ.exe with its INI against the sqlite3 shell running
//     "PRAGMA quick_check" on the same file;
//   - in this process: rzq::Comprobar against opening the file with the C
//     API and stepping "PRAGMA quick_check".
// Each ratio is the median of paired runs (support/MedidaPares.h).
#include "rzq/ComprobacionRZQ.h"

#include "common/platform/ProcessStart.h"
#include "common/platform/ProfileIni.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/BaseTrabajoCopia.h"
#include "support/MedidaPares.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString base;
    QString ini;

    explicit Fixture(int p_intDeclaraciones) {
        base = dir.filePath(QStringLiteral("TD560W04.mdb"));
        ini = dir.filePath(QStringLiteral("retdesk.INI"));
        ok = benchsupport::crearBaseTrabajo(QStringLiteral(RD_PROGRAM_DIR "/TD560W04.mdb"), base,
                                            p_intDeclaraciones / benchsupport::kDeclaracionesPorDeclarante);
        platform::writeProfileString(ini, QStringLiteral("RZQ"), QStringLiteral("ArchivoRZQ"),
                                     dir.filePath(QStringLiteral("retdesk.RZQ")));
        platform::writeProfileString(ini, QStringLiteral("RZQ_AGREGAR"), QStringLiteral("Archivo"), base);
    }
    bool ok = false;
};

int correr(const QString& p_strPrograma, const QStringList& p_colArgumentos) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(p_strPrograma, p_colArgumentos);
    if (!p.waitForFinished(60000)) return -1;
    return p.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
    // As the programs start: the same allocator settings and fonts.
    platform::initializeProcess();
    QCoreApplication app(argc, argv);
    benchsupport::TablaMedidas tabla("Companion tool against SQLite's quick check of the same working database");
    bool bien = true;
    std::vector<std::pair<int, benchsupport::MedidaPar>> filasProcesos, filasDentro;
    for (const int declaraciones : {2000, 10000, 50000}) {
        Fixture f(declaraciones);
        if (!f.ok) {
            std::printf("the working database of %d returns cannot be made\n", declaraciones);
            return 1;
        }
        const int pares = declaraciones >= 50000 ? 5 : 9;
        bool procesos = true;
        const auto comoProcesos = benchsupport::medirPares(
            pares, [&] { procesos = correr(QStringLiteral(RD_PROGRAM_DIR "/RZQ.exe"), {f.ini}) == 0 && procesos; },
            [&] {
                procesos =
                    correr(QStringLiteral(RD_SQLITE3_SHELL), {f.base, QStringLiteral("PRAGMA quick_check")}) == 0 &&
                    procesos;
            });
        bool enProceso = true;
        const QByteArray nombre = QFile::encodeName(f.base);
        const auto dentro = benchsupport::medirPares(
            pares,
            [&] {
                const rzq::ResultadoComprobacion r = rzq::Comprobar(f.ini, QStringLiteral(RD_PROGRAM_DIR));
                enProceso = r.intCodigo == rzq::kCorrecta && enProceso;
            },
            [&] {
                sqlite3* db = nullptr;
                sqlite3_open_v2(nombre.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
                sqlite3_stmt* s = nullptr;
                sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr);
                int filas = 0;
                while (sqlite3_step(s) == SQLITE_ROW) filas += sqlite3_column_text(s, 0) != nullptr;
                sqlite3_finalize(s);
                sqlite3_close(db);
                enProceso = filas == 1 && enProceso;
            });
        if (!procesos || !enProceso) {
            std::printf("%d returns: the tool or the quick check failed\n", declaraciones);
            bien = false;
        }
        filasProcesos.push_back({declaraciones, comoProcesos});
        filasDentro.push_back({declaraciones, dentro});
    }
    // Each measure's sizes together, so that its growth shows.
    for (const auto& [tamano, m] : filasProcesos) tabla.agregar("RZQ.exe against sqlite3 shell", tamano, m, 0);
    for (const auto& [tamano, m] : filasDentro) tabla.agregar("Comprobar against quick_check", tamano, m, 0);
    tabla.imprimir();
    return bien ? 0 : 1;
}
