// Listing returns in the selection window: the window of a loaded filing
// facade opened offscreen (its filters filled, the selection query run,
// every row formatted and listed, the first paint done), beside a bare
// QTreeWidget filled with the same statement's rows straight from SQLite's
// C API, as the median of paired runs. The goal is at most 0.5 s for the
// window at 10,000 returns (its row shows the time over 500 ms); 2,000 and
// 50,000 returns show how it grows.
//
// The working database is a copy of the built one (RD_PROGRAM_DIR) with
// the generated returns, 50 a declarant.
#include "common/platform/ProcessStart.h"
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

#include "support/MedidaPares.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>
#include <memory>
#include <string>

namespace {

// The returns per declarant fix how many declarants each size has: 2,000 returns make 40, 10,000
// make 200 and 50,000 make 1,000.
constexpr int kDeclaracionesPorDeclarante = 50;

// One size's databases and the facade loaded over them. Members are destroyed in reverse order, so
// the facade goes before the temporary folder that holds its files.
struct Entorno {
    QTemporaryDir dir;
    QString referencia, trabajo, ini;
    std::unique_ptr<filingmgr::clsGesPresentacion> ges;
};
// Shared by Preparar, which replaces it for each size, and VentanaSeleccion, which borrows its
// facade. It is a pointer so that main can destroy it while the QApplication still exists.
Entorno* g_entorno = nullptr;

// Stops the whole benchmark on a failed statement, since timings over a half-built database would
// mean nothing.
void Ejecutar(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, error ? error : "?");
        std::abort();
    }
}

// The returns: years 2003 and 2004, monthly and quarterly periods,
// names with accents, amounts with cents.
void Generar(const QString& p_strTrabajo, int p_intDeclaraciones) {
    // Integer division: fewer than 50 returns would give no declarants, and the modulo in the
    // returns loop would then divide by zero.
    const int intDeclarantes = p_intDeclaraciones / kDeclaracionesPorDeclarante;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(p_strTrabajo).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        std::abort();
    // A single transaction spares SQLite a commit, with its disk sync, for each inserted row.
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
    // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes, which is needed because the
    // QByteArray dies when the lambda returns, before the statement is stepped.
    auto texto = [](sqlite3_stmt* s, int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(s, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    };
    // Unique per declarant and the value that ties the three tables together: declarant 7 gives
    // 20000007B.
    auto nif = [](int d) { return QStringLiteral("%1B").arg(20000000 + d, 8, 10, QLatin1Char('0')); };
    for (int d = 0; d < intDeclarantes; ++d) {
        texto(persona, 1, nif(d));
        // The 15 surnames repeat, and the number keeps the names distinct: declarant 16 becomes
        // "Núñez 16, Íñigo".
        texto(persona, 2, QString::fromUtf8(apellidos[d % 15]) + QStringLiteral(" %1, Íñigo").arg(d));
        sqlite3_step(persona);
        // A stepped statement must be reset before it can be bound again. The old bindings survive
        // the reset, so each parameter is bound anew for each row.
        sqlite3_reset(persona);
        texto(declarante, 1, nif(d));
        texto(declarante, 2, d % 2 ? QStringLiteral("2095") : QString());
        sqlite3_step(declarante);
        sqlite3_reset(declarante);
    }
    // Goes round the declarants, giving each its j-th return. With 40 declarants, k = 85 is
    // declarant 5 and j = 2, so hueco is 1: year 2003, period 2T, model 560.
    for (int k = 0; k < p_intDeclaraciones; ++k) {
        const int d = k % intDeclarantes;
        const int j = k / intDeclarantes;
        // Two consecutive j share a slot, one for each year. Slots 0 to 3 are the quarters 1T to
        // 4T and slots 4 to 15 the months 01M to 12M. As j reaches 49, slots repeat from j = 32
        // on, and only CONTADOR tells those returns from the earlier ones.
        const int hueco = (j / 2) % 16;
        texto(declaracion, 1, nif(d));
        sqlite3_bind_int(declaracion, 2, 2003 + j % 2);
        texto(declaracion, 3,
              hueco < 4 ? QStringLiteral("%1T").arg(hueco + 1)
                        : QStringLiteral("%1M").arg(hueco - 3, 2, 10, QLatin1Char('0')));
        sqlite3_bind_int(declaracion, 4, k + 1);
        texto(declaracion, 5, hueco < 4 ? QStringLiteral("560") : QStringLiteral("561"));
        // Spreads the amounts between 0 and 99999.99: k = 49999 gives 61848763, cut to 1848763, or
        // 18487.63. The product is an int, which holds up to k of about 1.7 million.
        sqlite3_bind_double(declaracion, 6, (k * 1237 % 10000000) / 100.0);
        sqlite3_step(declaracion);
        sqlite3_reset(declaracion);
    }
    // Statements are finalized before the close, because sqlite3_close refuses a connection that
    // still has some.
    sqlite3_finalize(persona);
    sqlite3_finalize(declarante);
    sqlite3_finalize(declaracion);
    Ejecutar(db, "COMMIT");
    sqlite3_close(db);
}

// A fresh copy of the built databases with `p_intDeclaraciones` returns,
// and the filing facade loaded over it.
void Preparar(int p_intDeclaraciones) {
    // Takes the previous size's facade and temporary folder away before the new ones are made.
    delete g_entorno;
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
    // QFile::copy carries the permissions over, so a read-only built database would give a copy
    // that Generar could not write to.
    QFile::setPermissions(e.trabajo, QFile::ReadOwner | QFile::WriteOwner);
    // The returns are committed and this connection closed before the facade loads the database.
    Generar(e.trabajo, p_intDeclaraciones);
    e.ges = std::make_unique<filingmgr::clsGesPresentacion>();
    e.ges->strBD = e.trabajo;
    e.ges->strConsulta = QStringLiteral("LST03");
    e.ges->strFicConfiguracion = e.ini;
    e.ges->strCaption = QStringLiteral("Presentación");
    if (!e.ges->booCargarConfiguracion(e.referencia)) std::abort();
}

// The window opened and closed; answers its rows.
int VentanaSeleccion() {
    filingmgr::F_SELECCION ventana;
    // The window gets its facade before it is shown, and only borrows it: g_entorno keeps the
    // ownership.
    ventana.objGesPresentacion = g_entorno->ges.get();
    ventana.show();
    // Runs the events that show() left queued, so that the first paint falls inside the measured
    // time.
    QCoreApplication::processEvents();
    const int filas = ventana.findChild<QTreeView*>(QStringLiteral("lstPresentacion"))->model()->rowCount();
    ventana.close();
    return filas;
}

// The same statement's rows, visible columns only, into a bare QTreeWidget
// through SQLite's C API; answers its rows.
int ArbolDesnudo(sqlite3* db, const QByteArray& sql, const QList<int>& visibles, const QStringList& titulos) {
    QTreeWidget arbol;
    arbol.setHeaderLabels(titulos);
    arbol.setRootIsDecorated(false);
    arbol.setUniformRowHeights(true);
    arbol.setSelectionMode(QAbstractItemView::ExtendedSelection);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
    // The items are gathered first and added in one call, which spares the tree an insertion per
    // row. The tree then owns them.
    QList<QTreeWidgetItem*> elementos;
    while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList textos;
        // The entries of visibles are column positions in the statement. A NULL column gives a
        // null pointer, which fromUtf8 turns into a null QString.
        for (int c : visibles) textos << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
        elementos << new QTreeWidgetItem(textos);
    }
    sqlite3_finalize(s);
    arbol.addTopLevelItems(elementos);
    arbol.resize(720, 350);
    arbol.show();
    QCoreApplication::processEvents();
    return arbol.topLevelItemCount();
}

}  // namespace

int main(int argc, char** argv) {
    // As the programs start: the same allocator settings and fonts.
    platform::initializeProcess();
    // Has to be set before the QApplication is built, which is when Qt picks its platform. A value
    // already in the environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::MessageRecorder cajas;
    platform::installMessageService(&cajas);
    benchsupport::TablaMedidas tabla("Selection window against a bare QTreeWidget filled from SQLite");
    std::vector<std::pair<int, benchsupport::MedidaPar>> filas;
    bool bien = true;
    for (const int declaraciones : {2000, 10000, 50000}) {
        Preparar(declaraciones);
        // Every return, unfiltered: a statement with nothing to bind.
        const SentenciaSQL seleccion = g_entorno->ges->strSQL_SELECT();
        // ArbolDesnudo runs the text without binding anything, so a parameter left in it would
        // count as NULL and the two sides would list different rows.
        if (!seleccion.Parametros.isEmpty()) {
            std::fprintf(stderr, "the list is filtered\n");
            return 1;
        }
        const QByteArray sql = seleccion.strTexto.toUtf8();
        QList<int> visibles;
        QStringList titulos;
        int i = 0;
        // The counter advances over hidden fields too, so that it stays the column position: with
        // the second of three fields hidden, visibles is 0 and 2. This relies on colCampos
        // following the order of the selected columns.
        for (const auto& entrada : g_entorno->ges->colCampos) {
            if (entrada.value->booVisible) {
                visibles << i;
                titulos << entrada.value->strTitulo;
            }
            ++i;
        }
        sqlite3* db = nullptr;
        // Opened once per size, outside the measured time. The Jet functions are registered before
        // the facade's statement is prepared, as it may call functions that SQLite does not have.
        if (sqlite3_open_v2(QFile::encodeName(g_entorno->trabajo).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
                SQLITE_OK ||
            !platform::registerJetFunctions(db))
            return 1;
        int filasVentana = 0, filasArbol = 0;
        const auto m = benchsupport::medirPares(
            declaraciones >= 50000 ? 3 : 7, [&] { filasVentana = VentanaSeleccion(); },
            [&] { filasArbol = ArbolDesnudo(db, sql, visibles, titulos); });
        sqlite3_close(db);
        // Both sides must list each generated return, so that neither gets quicker by listing
        // fewer.
        if (filasVentana != declaraciones || filasArbol != declaraciones) {
            std::printf("%d returns: the window listed %d, the tree %d\n", declaraciones, filasVentana, filasArbol);
            bien = false;
        }
        filas.push_back({declaraciones, m});
    }
    for (const auto& [tamano, m] : filas) tabla.agregar("selection window", tamano, m, 0);
    // Only the size that has a goal gets this second row: a window time of 400 ms stands for 0.8
    // of the 500 ms.
    for (const auto& [tamano, m] : filas)
        if (tamano == 10000)
            tabla.agregarCifra("selection window, time over 500 ms", tamano, m.productoMs, 500, "ms", 1.0);
    for (const auto& caja : cajas.texts()) std::printf("box: %s\n", caja.toUtf8().constData());
    tabla.imprimir();
    // Done by hand because a global pointer would not free the facade or remove the temporary
    // folder.
    delete g_entorno;
    // The recorder is a local of main, so it is uninstalled before it goes out of scope.
    platform::installMessageService(nullptr);
    // The exit code depends on the row counts alone; a missed time goal shows only in the table.
    return bien ? 0 : 1;
}
