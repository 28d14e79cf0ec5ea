// Opening the declarant list from the main window, as the menu opens it (a
// child of the main window, maximized in its area), from the creation of
// the window to its filled grid on the screen, offscreen, in a program
// started as the real one starts. The baseline reads the same list query
// through raw SQLite, then fills a bare QTableWidget sized once for its rows
// and shows it in the same place, a child of the main window maximized in
// its area: the least work that puts the same rows on the screen. Three sizes, a
// factor of five apart, show whether the fill grows linearly; the goal is
// at most 2 times the bare table at every size, the ratio not rising with
// size.
#include "support/BaseTrabajoCopia.h"
#include "support/MedidaPares.h"
#include "support/ProgramaAbierto.h"

#include "common/platform/ProcessStart.h"
#include "common/platform/JetFunctions.h"
#include "objmgr/clsgestorObjetos.h"
#include "retdesk/F_DECLARANTE_LISTA.h"
#include "retdesk/Mdi.h"
#include "screenmgr/clsControladorGrid.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <vector>

namespace {

// The list opened from the main window, its filled grid on the screen
// (the pending events run, its paint among them), and closed again;
// answers its rows.
int AbrirLista() {
    retdesk::Mdi* mdi = retdesk::Mdi::objVentanaPrincipal();
    objmgr::ConjuntoObjetos ninguno;
    mdi->ListaDeclarantes(ninguno);
    QCoreApplication::processEvents();
    int filas = -1;
    QMdiSubWindow* marco = mdi->areaHijas()->subWindowList().value(0);
    if (auto* lista = marco ? qobject_cast<retdesk::F_DECLARANTE_LISTA*>(marco->widget()) : nullptr)
        filas = lista->Grid().lngFilas();
    for (QMdiSubWindow* w : mdi->areaHijas()->subWindowList()) delete w;
    return filas;
}

// The least work that puts the same rows on the screen where the list
// shows them: the rows read first, the table sized once for all of them,
// filled, and shown as the list is, a child of the main window maximized in
// its area (a window of its own would cost the window system more than a
// child of a window already shown).
int TablaDesnuda(sqlite3* db) {
    std::vector<std::array<QString, 4>> filas;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM LST01 ORDER BY C020_NOMBRE", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::array<QString, 4> fila;
        for (int c = 0; c < 4; ++c)
            fila[c] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
        filas.push_back(std::move(fila));
    }
    sqlite3_finalize(s);
    auto* tabla = new QTableWidget(static_cast<int>(filas.size()), 4);
    for (int f = 0; f < static_cast<int>(filas.size()); ++f)
        for (int c = 0; c < 4; ++c) tabla->setItem(f, c, new QTableWidgetItem(filas[f][c]));
    QMdiSubWindow* marco = retdesk::Mdi::objVentanaPrincipal()->areaHijas()->addSubWindow(tabla);
    marco->showMaximized();
    QCoreApplication::processEvents();
    const int cuantas = tabla->rowCount();
    delete marco;
    return cuantas;
}

}  // namespace

int main(int argc, char** argv) {
    // As the programs start: the same allocator settings and fonts.
    platform::initializeProcess();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchsupport::TablaMedidas tabla("Declarant list from the main window against a bare QTableWidget");
    bool bien = true;
    {
        benchsupport::ProgramaAbierto programa;
        if (!programa.abierto()) {
            programa.imprimirCajas();
            return 1;
        }
        const QString trabajo = programa.baseTrabajo();
        for (const int tamano : {2000, 10000, 50000}) {
            if (!benchsupport::llenarBaseTrabajo(trabajo, tamano, 0)) return 1;
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(QFile::encodeName(trabajo).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
                    SQLITE_OK ||
                !platform::registerJetFunctions(db))
                return 1;
            int filasLista = 0, filasTabla = 0;
            const auto m = benchsupport::medirPares(
                tamano >= 50000 ? 7 : 11, [&] { filasLista = AbrirLista(); }, [&] { filasTabla = TablaDesnuda(db); });
            sqlite3_close(db);
            if (filasLista != tamano || filasTabla != tamano) {
                std::printf("size %d: the list held %d rows, the table %d\n", tamano, filasLista, filasTabla);
                bien = false;
            }
            tabla.agregar("declarant list", tamano, m, 2.0, true);
        }
        programa.imprimirCajas();
    }
    tabla.imprimir();
    return bien ? 0 : 1;
}
