// Opening the two longest pick lists a declarant meets, offscreen: the 922
// epigraphs of section 1 and the 113 municipalities of Bizkaia, each from
// the code list the program holds to the pick list's filled and painted
// grid. The code lists are read from the built reference database by the
// storage object as at start-up (the municipalities of one province taken
// from the list of all by the province that begins their code); the timed
// part is what the user waits for after pressing the list button. The
// baseline lists the same rows straight from SQLite into a bare
// QTableWidget and shows it. The goal is at most 1.5 times the baseline.
#include "common/platform/ProcessStart.h"
#include "common/platform/JetFunctions.h"
#include "support/MedidaPares.h"

#include "common/platform/FlexGrid.h"
#include "common/platform/MessageService.h"
#include "screenmgr/F_LISTA.h"
#include "storemgr/clsInterfazAlmacDAO36.h"

#include <QApplication>
#include <QFile>
#include <QTableWidget>

#include <sqlite3.h>

#include <cstdio>

namespace {

const QString kReferencia = QStringLiteral(RD_PROGRAM_DIR "/TD560R04.MDB");

int AbrirLista(const storemgr::ListaCodigos& p_Lista) {
    auto* lista = new screenmgr::F_LISTA;
    lista->Lista = &p_Lista;
    lista->strTitulo = QStringLiteral("Lista");
    lista->show();  // loads the grid
    QCoreApplication::processEvents();
    const int filas = lista->grdLista->rows();
    delete lista;
    return filas;
}

int TablaDesnuda(sqlite3* db, const char* p_strSQL) {
    auto* tabla = new QTableWidget;
    tabla->setColumnCount(2);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, p_strSQL, -1, &s, nullptr);
    int fila = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        tabla->setRowCount(fila + 1);
        for (int c = 0; c < 2; ++c)
            tabla->setItem(
                fila, c,
                new QTableWidgetItem(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)))));
        ++fila;
    }
    sqlite3_finalize(s);
    tabla->show();
    QCoreApplication::processEvents();
    const int filas = tabla->rowCount();
    delete tabla;
    return filas;
}

bool CargarListas(storemgr::ListaCodigos& p_Epigrafes, storemgr::ListaCodigos& p_Bizkaia) {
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
    p_Epigrafes = *listas.find(QStringLiteral("LISTA_EPIGRAFES_1"));
    for (const auto& e : *listas.find(QStringLiteral("MUNICIPIOS")))
        if (e.value.value(QStringLiteral("CODIGO")).startsWith(QLatin1String("48"))) p_Bizkaia.add(e.value, e.key);
    return p_Epigrafes.count() > 0 && p_Bizkaia.count() > 0;
}

}  // namespace

int main(int argc, char** argv) {
    // As the programs start: the same allocator settings and fonts.
    platform::initializeProcess();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::MessageRecorder cajas;
    platform::installMessageService(&cajas);
    storemgr::ListaCodigos epigrafes, bizkaia;
    if (!CargarListas(epigrafes, bizkaia)) {
        std::printf("the code lists did not load from %s\n", qPrintable(kReferencia));
        return 1;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(kReferencia).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        !platform::registerJetFunctions(db))
        return 1;
    benchsupport::TablaMedidas tabla("Pick lists against a bare QTableWidget filled from SQLite");
    bool bien = true;
    const struct {
        const char* medida;
        const storemgr::ListaCodigos* lista;
        const char* sql;
    } medidas[] = {
        {"epigraphs of section 1", &epigrafes, "SELECT CODIGO, DES_CAS FROM CONSULTA_EPI_1 ORDER BY CODIGO"},
        {"municipalities of Bizkaia", &bizkaia,
         "SELECT CODIGO, DES_CAS FROM CONSULTA_MUNICIPIOS WHERE COD_PROVINCIA = '48' ORDER BY CODIGO"},
    };
    for (const auto& m : medidas) {
        int filasLista = 0, filasTabla = 0;
        const auto par = benchsupport::medirPares(
            25, [&] { filasLista = AbrirLista(*m.lista); }, [&] { filasTabla = TablaDesnuda(db, m.sql); });
        if (filasLista != m.lista->count() || filasTabla != m.lista->count()) {
            std::printf("%s: the pick list held %d rows, the table %d, the list %d\n", m.medida, filasLista, filasTabla,
                        m.lista->count());
            bien = false;
        }
        tabla.agregar(m.medida, m.lista->count(), par, 1.5);
    }
    sqlite3_close(db);
    for (const auto& caja : cajas.texts()) std::printf("box: %s\n", caja.toUtf8().constData());
    platform::installMessageService(nullptr);
    tabla.imprimir();
    return bien ? 0 : 1;
}
