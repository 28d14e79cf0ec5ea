// The companion tool on a working database of 10,000 returns (2,500
// declarants), beside SQLite doing only its quick check in the same run:
//   - as processes: RZQ.exe with its INI against the sqlite3 shell running
//     "PRAGMA quick_check" on the same file;
//   - in this process: rzq::Comprobar against opening the file with the C
//     API and stepping "PRAGMA quick_check".
// The time reported is the tool's; "base_ms" is the baseline's mean and
// "ratio" the tool's time over the baseline's.
#include "rzq/ComprobacionRZQ.h"

#include "common/platform/ProfileIni.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include "support/BaseTrabajoCopia.h"

#include <sqlite3.h>

#include <cstdlib>

namespace {

constexpr int kDeclaraciones = 10000;

struct Fixture {
    QTemporaryDir dir;
    QString base;
    QString ini;

    Fixture() {
        base = dir.filePath(QStringLiteral("TD560W04.mdb"));
        ini = dir.filePath(QStringLiteral("retdesk.INI"));
        if (!benchsupport::crearBaseTrabajo(QStringLiteral(RD_PROGRAM_DIR "/TD560W04.mdb"), base,
                                            kDeclaraciones / benchsupport::kDeclaracionesPorDeclarante))
            std::abort();
        platform::writeProfileString(ini, QStringLiteral("RZQ"), QStringLiteral("ArchivoRZQ"),
                                     dir.filePath(QStringLiteral("retdesk.RZQ")));
        platform::writeProfileString(ini, QStringLiteral("RZQ_AGREGAR"), QStringLiteral("Archivo"), base);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

int correr(const QString& p_strPrograma, const QStringList& p_colArgumentos) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(p_strPrograma, p_colArgumentos);
    if (!p.waitForFinished(60000)) return -1;
    return p.exitCode();
}

void informar(benchmark::State& state, double p_dblHerramientaNs, double p_dblBaseNs) {
    if (state.iterations() == 0 || p_dblBaseNs <= 0) return;
    state.counters["base_ms"] = p_dblBaseNs / static_cast<double>(state.iterations()) / 1e6;
    state.counters["ratio"] = p_dblHerramientaNs / p_dblBaseNs;
}

void BM_RzqProcesoFrenteShellSqlite3(benchmark::State& state) {
    Fixture& f = fixture();
    double herramientaNs = 0;
    double baseNs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (correr(QStringLiteral(RD_PROGRAM_DIR "/RZQ.exe"), {f.ini}) != 0) state.SkipWithError("RZQ.exe failed");
        const double h = static_cast<double>(t.nsecsElapsed());
        t.restart();
        if (correr(QStringLiteral(RD_SQLITE3_SHELL), {f.base, QStringLiteral("PRAGMA quick_check")}) != 0)
            state.SkipWithError("sqlite3 failed");
        const double b = static_cast<double>(t.nsecsElapsed());
        state.SetIterationTime(h / 1e9);
        herramientaNs += h;
        baseNs += b;
    }
    informar(state, herramientaNs, baseNs);
}
BENCHMARK(BM_RzqProcesoFrenteShellSqlite3)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RzqEnProcesoFrenteQuickCheck(benchmark::State& state) {
    Fixture& f = fixture();
    double herramientaNs = 0;
    double baseNs = 0;
    const QByteArray nombre = QFile::encodeName(f.base);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const rzq::ResultadoComprobacion r = rzq::Comprobar(f.ini, QStringLiteral(RD_PROGRAM_DIR));
        if (r.intCodigo != rzq::kCorrecta) state.SkipWithError("the check failed");
        const double h = static_cast<double>(t.nsecsElapsed());
        t.restart();
        sqlite3* db = nullptr;
        sqlite3_open_v2(nombre.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        sqlite3_close(db);
        const double b = static_cast<double>(t.nsecsElapsed());
        state.SetIterationTime(h / 1e9);
        herramientaNs += h;
        baseNs += b;
    }
    informar(state, herramientaNs, baseNs);
}
BENCHMARK(BM_RzqEnProcesoFrenteQuickCheck)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
