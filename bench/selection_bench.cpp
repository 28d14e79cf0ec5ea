// Listing 10,000 returns in the selection window: the window of a loaded
// filing facade opened offscreen (its filters filled, the selection query
// run, every row formatted and listed, the first paint done), beside a
// bare QTreeWidget filled with the same statement's rows straight from
// SQLite's C API. The goal is at most 0.5 s for the window; the ratio of
// the two is printed at the end.
//
// The working database is a copy of the built one (RD_PROGRAM_DIR) with
// 10,000 generated returns of 200 declarants.
#include "common/platform/JetFunctions.h"
#include "common/platform/MessageService.h"
#include "filingmgr/F_SELECCION.h"
#include "filingmgr/clsCampoConsulta.h"
#include "filingmgr/clsGesPresentacion.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kDeclaraciones = 10000;
constexpr int kDeclarantes = 200;

struct Entorno {
    QTemporaryDir dir;
    QString referencia, trabajo, ini;
    std::unique_ptr<filingmgr::clsGesPresentacion> ges;
};
Entorno* g_entorno = nullptr;

void Ejecutar(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, error ? error : "?");
        std::abort();
    }
}

// 10,000 returns: years 2003 and 2004, monthly and quarterly periods,
// names with accents, amounts with cents.
void Generar(const QString& p_strTrabajo) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(p_strTrabajo).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        std::abort();
    Ejecutar(db, "BEGIN");
    const char* const apellidos[] = {"Álvarez", "Núñez",    "Ñúñez",      "Zabala",     "Olano",
                                     "Úriz",    "Élez",     "alonso",     "Ibáñez",     "Muñoz",
                                     "Peña",    "O'Connor", "Etxeberria", "Goikoetxea", "Arrieta"};
    sqlite3_stmt* persona = nullptr;
    sqlite3_stmt* declarante = nullptr;
    sqlite3_stmt* declaracion = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (?, ?)", -1, &persona, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO DECLARANTES (NIF, ENTIDAD) VALUES (?, ?)", -1, &declarante, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR, MODELO, PARTIDA37, PARTIDA39) "
                       "VALUES (?, ?, ?, ?, ?, 0, ?)",
                       -1, &declaracion, nullptr);
    auto texto = [](sqlite3_stmt* s, int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(s, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    };
    auto nif = [](int d) { return QStringLiteral("%1B").arg(20000000 + d, 8, 10, QLatin1Char('0')); };
    for (int d = 0; d < kDeclarantes; ++d) {
        texto(persona, 1, nif(d));
        texto(persona, 2, QString::fromUtf8(apellidos[d % 15]) + QStringLiteral(" %1, Íñigo").arg(d));
        sqlite3_step(persona);
        sqlite3_reset(persona);
        texto(declarante, 1, nif(d));
        texto(declarante, 2, d % 2 ? QStringLiteral("2095") : QString());
        sqlite3_step(declarante);
        sqlite3_reset(declarante);
    }
    for (int k = 0; k < kDeclaraciones; ++k) {
        const int d = k % kDeclarantes;
        const int j = k / kDeclarantes;
        const int hueco = (j / 2) % 16;
        texto(declaracion, 1, nif(d));
        sqlite3_bind_int(declaracion, 2, 2003 + j % 2);
        texto(declaracion, 3,
              hueco < 4 ? QStringLiteral("%1T").arg(hueco + 1)
                        : QStringLiteral("%1M").arg(hueco - 3, 2, 10, QLatin1Char('0')));
        sqlite3_bind_int(declaracion, 4, k + 1);
        texto(declaracion, 5, hueco < 4 ? QStringLiteral("560") : QStringLiteral("561"));
        sqlite3_bind_double(declaracion, 6, (k * 1237 % 10000000) / 100.0);
        sqlite3_step(declaracion);
        sqlite3_reset(declaracion);
    }
    sqlite3_finalize(persona);
    sqlite3_finalize(declarante);
    sqlite3_finalize(declaracion);
    Ejecutar(db, "COMMIT");
    sqlite3_close(db);
}

void Preparar() {
    g_entorno = new Entorno;
    Entorno& e = *g_entorno;
    const QDir programa(QStringLiteral(RD_PROGRAM_DIR));
    e.referencia = e.dir.filePath(QStringLiteral("TD560R04.MDB"));
    e.trabajo = e.dir.filePath(QStringLiteral("TD560W04.mdb"));
    e.ini = e.dir.filePath(QStringLiteral("retdesk.INI"));
    if (!QFile::copy(programa.filePath(QStringLiteral("TD560R04.MDB")), e.referencia) ||
        !QFile::copy(programa.filePath(QStringLiteral("TD560W04.mdb")), e.trabajo)) {
        std::fprintf(stderr, "the main folder %s is not built\n", RD_PROGRAM_DIR);
        std::abort();
    }
    QFile::setPermissions(e.trabajo, QFile::ReadOwner | QFile::WriteOwner);
    Generar(e.trabajo);
    e.ges = std::make_unique<filingmgr::clsGesPresentacion>();
    e.ges->strBD = e.trabajo;
    e.ges->strConsulta = QStringLiteral("LST03");
    e.ges->strFicConfiguracion = e.ini;
    e.ges->strCaption = QStringLiteral("Presentación");
    if (!e.ges->booCargarConfiguracion(e.referencia)) std::abort();
}

void BM_VentanaSeleccion(benchmark::State& state) {
    int filas = 0;
    for (auto _ : state) {
        filingmgr::F_SELECCION ventana;
        ventana.objGesPresentacion = g_entorno->ges.get();
        ventana.show();
        QCoreApplication::processEvents();
        filas = ventana.findChild<QTreeView*>(QStringLiteral("lstPresentacion"))->model()->rowCount();
        ventana.close();
    }
    if (filas != kDeclaraciones) state.SkipWithError("the window did not list every return");
    state.counters["filas"] = filas;
}
BENCHMARK(BM_VentanaSeleccion)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same statement's rows, visible columns only, into a bare QTreeWidget
// through SQLite's C API.
void BM_ArbolDesnudo(benchmark::State& state) {
    // Every return, unfiltered: a statement with nothing to bind.
    const SentenciaSQL seleccion = g_entorno->ges->strSQL_SELECT();
    if (!seleccion.Parametros.isEmpty()) state.SkipWithError("the list is filtered");
    const QString sql = seleccion.strTexto;
    QList<int> visibles;
    QStringList titulos;
    int i = 0;
    for (const auto& entrada : g_entorno->ges->colCampos) {
        if (entrada.value->booVisible) {
            visibles << i;
            titulos << entrada.value->strTitulo;
        }
        ++i;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(g_entorno->trabajo).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK ||
        !platform::registerJetFunctions(db)) {
        state.SkipWithError("cannot open the database");
        return;
    }
    int filas = 0;
    for (auto _ : state) {
        QTreeWidget arbol;
        arbol.setHeaderLabels(titulos);
        arbol.setRootIsDecorated(false);
        arbol.setUniformRowHeights(true);
        arbol.setSelectionMode(QAbstractItemView::ExtendedSelection);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr);
        QList<QTreeWidgetItem*> elementos;
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList textos;
            for (int c : visibles)
                textos << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
            elementos << new QTreeWidgetItem(textos);
        }
        sqlite3_finalize(s);
        arbol.addTopLevelItems(elementos);
        arbol.resize(720, 350);
        arbol.show();
        QCoreApplication::processEvents();
        filas = arbol.topLevelItemCount();
    }
    sqlite3_close(db);
    if (filas != kDeclaraciones) state.SkipWithError("the tree did not list every return");
    state.counters["filas"] = filas;
}
BENCHMARK(BM_ArbolDesnudo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

class Informe : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) tiempos[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tiempos;  // milliseconds
};

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::MessageRecorder cajas;
    platform::installMessageService(&cajas);
    benchmark::Initialize(&argc, argv);
    Preparar();
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    const double ventana = informe.tiempos["BM_VentanaSeleccion"];
    const double desnudo = informe.tiempos["BM_ArbolDesnudo"];
    if (ventana > 0 && desnudo > 0)
        std::printf("selection window %.1f ms (goal 500 ms), bare QTreeWidget %.1f ms, ratio %.2f\n", ventana, desnudo,
                    ventana / desnudo);
    for (const auto& caja : cajas.texts()) std::printf("box: %s\n", caja.toUtf8().constData());
    delete g_entorno;
    platform::installMessageService(nullptr);
    benchmark::Shutdown();
    return 0;
}
