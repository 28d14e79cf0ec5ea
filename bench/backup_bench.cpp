// A backup of a working database of 10,000 returns (1,000 declarants)
// through the backup manager's whole save road (the target dialog answered
// at once, the compression, the header, the body, the verification that
// expands every image again and compares it byte for byte, the rename over
// the chosen file), beside plain DCL implode of the same file, file to
// file, in the same run. The time reported is the backup's; "base_ms" is
// the implode's mean and "ratio" the backup's time over the implode's.
#include "backupmgr/clsGestorCopiaSeguridad.h"

#include "extlibs/clsCompresorPkware.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>

namespace {

constexpr int kDeclaraciones = 10000;

struct Fixture {
    QTemporaryDir dir;
    QString base;
    QString temporal;

    Fixture() {
        base = dir.filePath(QStringLiteral("TD560W04.mdb"));
        temporal = dir.filePath(QStringLiteral("tmp"));
        if (!QFile::copy(QStringLiteral(RD_PROGRAM_DIR "/TD560W04.mdb"), base)) std::abort();
        QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner);
        QDir().mkpath(temporal);
        platform::setTempFolder(temporal);
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(base).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            std::abort();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* p = nullptr;
        sqlite3_stmt* d = nullptr;
        sqlite3_stmt* r = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO PERSONAS (NIF, NOMBRE, CALLE, CP, MUNICIPIO) VALUES (?1, ?2, 'Kale Nagusia', "
                               "'48001', 'Bilbao')", -1, &p, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO DECLARANTES (NIF, ACT_EPI) VALUES (?1, '6512')", -1, &d, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR, MODELO, PARTIDA01, "
                               "PARTIDA12, PARTIDA37, FECHA, HORA, DESTINO) VALUES (?1, 2005, ?2, ?3, '561', ?4, ?5, "
                               "?6, '20/01/2005', '10:15:00', 'P')", -1, &r, nullptr);
        for (int i = 0; i < kDeclaraciones; ++i) {
            const QByteArray nif = QByteArray::number(10000000 + i / 10) + 'X';
            if (i % 10 == 0) {
                const QByteArray nombre = "Declarante Núñez " + QByteArray::number(i / 10);
                sqlite3_bind_text(p, 1, nif.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(p, 2, nombre.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(d, 1, nif.constData(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(p) != SQLITE_DONE || sqlite3_step(d) != SQLITE_DONE) std::abort();
                sqlite3_reset(p);
                sqlite3_reset(d);
            }
            const QByteArray periodo = QByteArray::number(i % 10 + 1).rightJustified(2, '0') + 'M';
            sqlite3_bind_text(r, 1, nif.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(r, 2, periodo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(r, 3, i + 1);
            sqlite3_bind_int(r, 4, i % 7);
            sqlite3_bind_double(r, 5, 1234.56 + i);
            sqlite3_bind_double(r, 6, 99.5 * (i % 13));
            if (sqlite3_step(r) != SQLITE_DONE) std::abort();
            sqlite3_reset(r);
        }
        sqlite3_finalize(p);
        sqlite3_finalize(d);
        sqlite3_finalize(r);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Accepts the target dialog as soon as it is shown.
void aceptarDialogo() {
    QWidget* ventana = QApplication::activeModalWidget();
    if (!ventana || ventana->objectName() != QLatin1String("F_GUARDAR")) return;
    if (auto* b = qobject_cast<QAbstractButton*>(platform::ControlAdapter::find(ventana, QStringLiteral("cmd"), 0)))
        b->click();
}

void BM_CopiaSeguridadFrenteImplode(benchmark::State& state) {
    Fixture& f = fixture();
    platform::MessageRecorder respuestas;  // "Yes" to replacing the previous iteration's file
    platform::installMessageService(&respuestas);
    QTimer reloj;
    reloj.setInterval(0);
    QObject::connect(&reloj, &QTimer::timeout, [] { aceptarDialogo(); });
    reloj.start();
    const QString implodida = f.dir.filePath(QStringLiteral("implode.bin"));
    double copiaNs = 0;
    double baseNs = 0;
    qint64 tamanoCopia = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        backupmgr::clsGestorCopiaSeguridad gestor;
        gestor.strClave = QStringLiteral("COP_560/561_2005");
        gestor.strModelo = QStringLiteral("560");
        gestor.intEjercicio = 2005;
        gestor.strRuta = f.dir.path();
        gestor.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
        QString fichero;
        bool cancelado = false;
        if (!gestor.booSalvar(fichero, cancelado) || cancelado) state.SkipWithError("the backup failed");
        const double c = static_cast<double>(t.nsecsElapsed());
        tamanoCopia = QFileInfo(fichero).size();
        t.restart();
        if (!clsCompresorPkware().bPKWCompress(f.base, implodida)) state.SkipWithError("implode failed");
        const double b = static_cast<double>(t.nsecsElapsed());
        state.SetIterationTime(c / 1e9);
        copiaNs += c;
        baseNs += b;
    }
    reloj.stop();
    platform::installMessageService(nullptr);
    if (state.iterations() == 0 || baseNs <= 0) return;
    state.counters["base_ms"] = baseNs / static_cast<double>(state.iterations()) / 1e6;
    state.counters["ratio"] = copiaNs / baseNs;
    state.counters["db_bytes"] = static_cast<double>(QFileInfo(f.base).size());
    state.counters["kvo_bytes"] = static_cast<double>(tamanoCopia);
    state.counters["implode_bytes"] = static_cast<double>(QFileInfo(implodida).size());
}
BENCHMARK(BM_CopiaSeguridadFrenteImplode)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
