// Opening the two longest pick lists a declarant meets, offscreen: the 922
// epigraphs of section 1 and the 113 municipalities of Bizkaia, each from
// the code list the program holds to the pick list's filled grid. The code
// lists are read from the built reference database by the storage object
// as at start-up (the municipalities of one province taken from the list of
// all by the province that begins their code); the timed part is what the
// user waits for when pressing the list button. Beside each, the same rows
// listed straight from SQLite into a bare QTableWidget. The ratios are
// printed; the goal is at most 1.5.
#include "common/platform/FlexGrid.h"
#include "common/platform/MessageService.h"
#include "screenmgr/F_LISTA.h"
#include "storemgr/clsInterfazAlmacDAO36.h"

#include <QApplication>
#include <QFile>
#include <QTableWidget>

#include "Informe.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

const QString kReferencia = QStringLiteral(RD_PROGRAM_DIR "/TD560R04.MDB");
storemgr::ListaCodigos g_Epigrafes;
storemgr::ListaCodigos g_Bizkaia;

void AbrirLista(benchmark::State& state, const storemgr::ListaCodigos& p_Lista) {
    int filas = 0;
    for (auto _ : state) {
        auto* lista = new screenmgr::F_LISTA;
        lista->Lista = &p_Lista;
        lista->strTitulo = QStringLiteral("Epígrafes");
        lista->show();  // loads the grid
        QCoreApplication::processEvents();
        filas = lista->grdLista->rows();
        delete lista;
    }
    if (filas != p_Lista.count() || filas == 0) state.SkipWithError("the pick list did not hold every entry");
    state.counters["filas"] = filas;
}

void TablaDesnuda(benchmark::State& state, const char* p_strSQL, int p_intEsperadas) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(kReferencia).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    int filas = 0;
    for (auto _ : state) {
        QTableWidget tabla;
        tabla.setColumnCount(2);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, p_strSQL, -1, &s, nullptr);
        int fila = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            tabla.setRowCount(fila + 1);
            for (int c = 0; c < 2; ++c)
                tabla.setItem(
                    fila, c,
                    new QTableWidgetItem(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)))));
            ++fila;
        }
        sqlite3_finalize(s);
        tabla.show();
        QCoreApplication::processEvents();
        filas = tabla.rowCount();
    }
    sqlite3_close(db);
    if (filas != p_intEsperadas) state.SkipWithError("the table did not hold every row");
    state.counters["filas"] = filas;
}

void BM_ListaEpigrafes(benchmark::State& state) { AbrirLista(state, g_Epigrafes); }
BENCHMARK(BM_ListaEpigrafes)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_TablaEpigrafes(benchmark::State& state) {
    TablaDesnuda(state, "SELECT CODIGO, DES_CAS FROM CONSULTA_EPI_1 ORDER BY CODIGO", g_Epigrafes.count());
}
BENCHMARK(BM_TablaEpigrafes)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ListaMunicipios(benchmark::State& state) { AbrirLista(state, g_Bizkaia); }
BENCHMARK(BM_ListaMunicipios)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_TablaMunicipios(benchmark::State& state) {
    TablaDesnuda(state, "SELECT CODIGO, DES_CAS FROM CONSULTA_MUNICIPIOS WHERE COD_PROVINCIA = '48' ORDER BY CODIGO",
                 g_Bizkaia.count());
}
BENCHMARK(BM_TablaMunicipios)->Unit(benchmark::kMillisecond)->MinTime(1.0);

bool CargarListas() {
    storemgr::clsInterfazAlmacDAO36 almacen;
    if (!almacen.booConectar(kReferencia, false, true)) return false;
    storemgr::ColeccionListas listas;
    const auto cargar = [&](const char* nombre, const char* origen) {
        return almacen
            .booAgregarLista(QString::fromLatin1(nombre), QStringLiteral("CODIGO"), false, QStringLiteral("DES_CAS"),
                             QStringLiteral("DES_EUS"), QStringLiteral("CODIGO"), QString::fromLatin1(origen), listas)
            .toBool();
    };
    if (!cargar("LISTA_EPIGRAFES_1", "CONSULTA_EPI_1") || !cargar("MUNICIPIOS", "CONSULTA_MUNICIPIOS")) return false;
    g_Epigrafes = *listas.find(QStringLiteral("LISTA_EPIGRAFES_1"));
    for (const auto& e : *listas.find(QStringLiteral("MUNICIPIOS")))
        if (e.value.value(QStringLiteral("CODIGO")).startsWith(QLatin1String("48"))) g_Bizkaia.add(e.value, e.key);
    return g_Bizkaia.count() > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::MessageRecorder cajas;
    platform::installMessageService(&cajas);
    benchmark::Initialize(&argc, argv);
    if (!CargarListas()) {
        std::printf("the code lists did not load from %s\n", qPrintable(kReferencia));
        return 1;
    }
    bench::Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    const auto razon = [&](const char* nombre, const char* lista, const char* tabla) {
        const double l = informe.tiempos[lista], t = informe.tiempos[tabla];
        if (l > 0 && t > 0)
            std::printf("%s: pick list %.2f ms, bare QTableWidget from SQLite %.2f ms, ratio %.2f (goal 1.5)\n", nombre,
                        l, t, l / t);
    };
    razon("epigraphs of section 1", "BM_ListaEpigrafes", "BM_TablaEpigrafes");
    razon("municipalities of Bizkaia", "BM_ListaMunicipios", "BM_TablaMunicipios");
    for (const auto& caja : cajas.texts()) std::printf("box: %s\n", caja.toUtf8().constData());
    platform::installMessageService(nullptr);
    benchmark::Shutdown();
    return 0;
}
