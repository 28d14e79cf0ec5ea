// Opening the declarant list over 10,000 declarants, from the creation of
// the window to its filled grid, offscreen, in a program started as the
// real one starts (Main over a copy of the built main folder). Beside it a
// bare QTableWidget is filled from the same query through raw SQLite. The
// ratio is printed; the goal is at most 500 ms for the list.
#include "retdesk/F_DECLARANTE_LISTA.h"
#include "retdesk/Mdi.h"
#include "retdesk/modMain.h"

#include "common/platform/FlexGrid.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/TempMainFolder.h"
#include "screenmgr/clsControladorGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>
#include <QTimer>

#include "Informe.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kDeclarantes = 10000;
QString g_strTrabajo;

void Generar(const QString& p_strTrabajo) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(p_strTrabajo).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        std::abort();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    static const char* const kNombres[] = {"GARCIA", "LOPEZ", "MUÑOZ", "ÁLVAREZ", "ZUBIA", "ETXEBARRIA", "O'NEILL"};
    for (int i = 0; i < kDeclarantes; ++i) {
        const QString nif = QStringLiteral("%1").arg(10000000 + i, 8, 10, QLatin1Char('0')) +
                            QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[(10000000 + i) % 23]);
        QString nombre = QStringLiteral("%1 %2 %3")
                             .arg(QString::fromUtf8(kNombres[i % 7]), QString::fromUtf8(kNombres[(i / 7) % 7]))
                             .arg(i);
        nombre.replace(QLatin1Char('\''), QStringLiteral("''"));
        const QString sql = QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, MUNICIPIO, PROVINCIA, PRO_COD) VALUES "
                                           "('%1', '%2', 'BILBAO', 'BIZKAIA', 48); INSERT INTO DECLARANTES (NIF) "
                                           "VALUES ('%1');")
                                .arg(nif, nombre);
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void BM_ListaDeclarantes(benchmark::State& state) {
    int filas = 0;
    for (auto _ : state) {
        auto* lista = new retdesk::F_DECLARANTE_LISTA;
        lista->resize(900, 600);
        lista->show();  // loads: screen, grid controller, the whole list
        filas = lista->Grid().lngFilas();
        delete lista;
    }
    if (filas != kDeclarantes) state.SkipWithError("the list did not hold every declarant");
    state.counters["filas"] = filas;
}
BENCHMARK(BM_ListaDeclarantes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TablaDesnuda(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(g_strTrabajo).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    int filas = 0;
    for (auto _ : state) {
        QTableWidget tabla;
        tabla.setColumnCount(4);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM LST01 ORDER BY C020_NOMBRE", -1, &s, nullptr);
        int fila = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            tabla.setRowCount(fila + 1);
            for (int c = 0; c < 4; ++c)
                tabla.setItem(fila, c,
                              new QTableWidgetItem(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)))));
            ++fila;
        }
        sqlite3_finalize(s);
        tabla.resize(900, 600);
        tabla.show();
        QCoreApplication::processEvents();
        filas = tabla.rowCount();
    }
    sqlite3_close(db);
    if (filas != kDeclarantes) state.SkipWithError("the table did not hold every declarant");
    state.counters["filas"] = filas;
}
BENCHMARK(BM_TablaDesnuda)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::MessageRecorder cajas;
    platform::installMessageService(&cajas);
    benchmark::Initialize(&argc, argv);
    int resultado = 0;
    {
        testsupport::TempMainFolder carpeta;
        if (!carpeta.isValid()) return 1;
        const QString ini = retdesk::strFicheroINIPrograma();
        QFile::remove(ini);
        QFile::copy(carpeta.path("retdesk.INI"), ini);
        platform::writeProfileString(ini, QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"), QStringLiteral("N"));
        // The notice the main window shows at its first activation.
        bool booAvisoCerrado = false;
        QTimer aviso;
        QObject::connect(&aviso, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QLatin1String("F_ESCUDO")) {
                    if (auto* b = w->findChild<QAbstractButton*>(QStringLiteral("cmd"))) b->click();
                    else w->close();
                    booAvisoCerrado = true;
                }
        });
        aviso.start(5);
        retdesk::Main();
        // The notice comes after the main window's first activation: it is
        // answered before anything is timed.
        QElapsedTimer espera;
        espera.start();
        while (!booAvisoCerrado && espera.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!retdesk::Mdi::objVentanaPrincipal()) {
            for (const auto& caja : cajas.texts()) std::printf("box: %s\n", caja.toUtf8().constData());
            return 1;
        }
        g_strTrabajo = platform::joinPath(retdesk::gstrCarpetaTrabajo, QStringLiteral("TD560W04.mdb"));
        Generar(g_strTrabajo);
        bench::Informe informe;
        benchmark::RunSpecifiedBenchmarks(&informe);
        const double lista = informe.tiempos["BM_ListaDeclarantes"];
        const double desnuda = informe.tiempos["BM_TablaDesnuda"];
        if (lista > 0 && desnuda > 0)
            std::printf("declarant list %.1f ms (goal 500 ms), bare QTableWidget %.1f ms, ratio %.2f\n", lista, desnuda,
                        lista / desnuda);
        for (const auto& caja : cajas.texts()) std::printf("box: %s\n", caja.toUtf8().constData());
        delete retdesk::Mdi::objVentanaPrincipal();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        retdesk::TerminarProceso();
        QFile::remove(ini);
    }
    platform::installMessageService(nullptr);
    benchmark::Shutdown();
    return resultado;
}
