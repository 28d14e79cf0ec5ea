// The list-view wrapper on a real list view: columns visible and hidden,
// rows, selection, and the widths kept in an INI file.
#include "filingmgr/clsListView.h"

#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/TestDatabase.h"

#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using filingmgr::clsListView;
using platform::Collection;
using platform::ScopedMessageRecorder;

// Drives clsListView against a live QTreeView and checks the result from both sides: through the
// wrapper's own getters and through the Qt model and header underneath. A test connects the
// wrapper to the view first, then adds columns, then rows, because a row's values are matched to
// the columns by position, hidden ones included. Rows and headers are numbered from 1 in the
// wrapper, while the Qt calls count from 0. Settings that are to differ from the defaults go in
// before Conectar, which fills in those left empty. The window's and the list's object names
// matter, since the INI sections are built from them.
Collection<QString> Fila(std::initializer_list<const char*> p_valores) {
    Collection<QString> fila;
    for (const char* v : p_valores) fila.add(QString::fromUtf8(v));
    return fila;
}

// The constructor names the window and the list before any wrapper is connected, so the default
// section prefix comes out the same in each test. The INI path lies in a temporary folder that
// goes away with the fixture, which keeps stored widths from leaking between tests.
class ListViewTest : public ::testing::Test {
protected:
    ListViewTest() {
        ventana.setObjectName(QStringLiteral("F_PRUEBA"));
        lista = new QTreeView(&ventana);
        lista->setObjectName(QStringLiteral("lstPrueba"));
        lista->resize(600, 300);
        ini = dir.filePath(QStringLiteral("retdesk.INI"));
    }
    // Takes a header number counted from 1 and asks the model for section p_intCabecera - 1. The
    // mask drops the vertical part of the alignment, so the result can be compared with a plain
    // AlignLeft or AlignHCenter.
    Qt::Alignment Alineacion(int p_intCabecera) {
        return lista->model()
                   ->headerData(p_intCabecera - 1, Qt::Horizontal, Qt::TextAlignmentRole)
                   .value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask;
    }

    QTemporaryDir dir;
    QString ini;
    QWidget ventana;
    // Owned by ventana as its child, so it must not be deleted here.
    QTreeView* lista = nullptr;
};

TEST_F(ListViewTest, HiddenColumnsUseUpAKeyAndShowNothing) {
    clsListView lv;
    lv.strFicheroConfiguracion = ini;
    lv.Conectar(lista, true, false);
    // The hidden column adds no section to the model, which ends with 2 columns, but it still
    // counts in the key numbering: the first visible header answers K_1 and not K_0.
    EXPECT_TRUE(lv.booAgregarColumna(QStringLiteral("Oculta"), -1, 1, false));
    EXPECT_TRUE(lv.booAgregarColumna(QStringLiteral("Uno"), -1, 2, true));
    EXPECT_TRUE(lv.booAgregarColumna(QStringLiteral("Dos"), -1, 2, true));
    EXPECT_EQ(lista->model()->columnCount(), 2);
    EXPECT_EQ(lv.strClaveCabecera(1), QStringLiteral("K_1"));
    EXPECT_EQ(lv.strClaveCabecera(2), QStringLiteral("K_2"));
    // The first header is left-aligned whatever was asked; the others as asked.
    EXPECT_EQ(Alineacion(1), Qt::AlignLeft);
    EXPECT_EQ(Alineacion(2), Qt::AlignHCenter);

    // "a" belongs to the hidden column and is not shown, so the visible cells 1 and 2 hold "b" and
    // "c".
    EXPECT_TRUE(lv.booAgregarFila(Fila({"a", "b", "c"}), QString()));
    EXPECT_TRUE(lv.booAgregarFila(Fila({"d", "e"}), QString()));  // fewer values: the cells it has
    ASSERT_EQ(lv.lngFilas(), 2);
    EXPECT_EQ(lv.strTexto(1, 1), QStringLiteral("b"));
    EXPECT_EQ(lv.strTexto(1, 2), QStringLiteral("c"));
    EXPECT_EQ(lv.strTexto(2, 1), QStringLiteral("e"));
    // A cell the row had no value for reads as empty text.
    EXPECT_EQ(lv.strTexto(2, 2), QString());
    EXPECT_TRUE(lv.booAgregarFila(Fila({"x"}), QString()));  // only a hidden value: no row
    EXPECT_EQ(lv.lngFilas(), 2);

    ScopedMessageRecorder cajas;
    // Four values for three columns: the call reports failure with one box, yet the row is kept
    // with the values that fit, so the count rises to 3 and "h" is in its last cell.
    EXPECT_FALSE(lv.booAgregarFila(Fila({"f", "g", "h", "sobra"}), QString()));
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Agregar Fila")});
    ASSERT_EQ(lv.lngFilas(), 3);
    EXPECT_EQ(lv.strTexto(3, 2), QStringLiteral("h"));

    // Clear takes the rows away and leaves the columns. The hidden one is still remembered too:
    // "1" is skipped again and "3" lands in the second visible cell.
    lv.Clear();
    EXPECT_EQ(lv.lngFilas(), 0);
    EXPECT_EQ(lista->model()->columnCount(), 2);
    EXPECT_TRUE(lv.booAgregarFila(Fila({"1", "2", "3"}), QString()));
    EXPECT_EQ(lv.strTexto(1, 2), QStringLiteral("3"));
}

TEST_F(ListViewTest, SelectionIsReportedInListOrder) {
    clsListView lv;
    lv.Conectar(lista, true, false);
    lv.booAgregarColumna(QStringLiteral("N"), -1, -1, true);
    // The temporary QByteArray lives until the end of the full statement, and Fila has copied its
    // text into a QString by then.
    for (int i = 1; i <= 6; ++i) lv.booAgregarFila(Fila({QByteArray::number(i).constData()}), QString());

    Collection<std::int32_t> elegidos;
    elegidos.add(99);  // what the caller had stays
    // With no row selected the call still succeeds and adds nothing, so the count stays at 1.
    ASSERT_TRUE(lv.booElementosSeleccionados(elegidos));
    EXPECT_EQ(elegidos.count(), 1);

    // Chosen as 5 and then 2 to tell list order from choosing order. The second call must add to
    // the selection and not replace it.
    lv.SeleccionarFila(5);
    lv.SeleccionarFila(2);
    lv.SeleccionarFila(0);  // outside: nothing, no box
    lv.SeleccionarFila(7);
    ASSERT_TRUE(lv.booElementosSeleccionados(elegidos));
    // One entry from the caller plus two selected rows, which therefore start at position 2.
    ASSERT_EQ(elegidos.count(), 3);
    EXPECT_EQ(elegidos.valueAt(2), 2);
    EXPECT_EQ(elegidos.valueAt(3), 5);

    lv.SeleccionarTodos();
    // A fresh collection is needed because the call appends; reusing elegidos would shift the
    // positions checked below.
    Collection<std::int32_t> todos;
    ASSERT_TRUE(lv.booElementosSeleccionados(todos));
    ASSERT_EQ(todos.count(), 6);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(todos.valueAt(i), i);
}

TEST_F(ListViewTest, ConnectingFillsInItsOwnFileAndSections) {
    // Nothing is set before connecting, so the file name comes from the list's object name and the
    // prefix from the window's and the list's.
    clsListView propio;
    propio.Conectar(lista, true, false);
    EXPECT_EQ(propio.strFicheroConfiguracion,
              platform::joinPath(platform::mainFolder(), QStringLiteral("lstPrueba.INI")));
    EXPECT_EQ(propio.strPrefijoSecciones, QStringLiteral("F_PRUEBA - lstPrueba - "));
    clsListView dado;
    // Values given before Conectar must survive it.
    dado.strFicheroConfiguracion = ini;
    dado.strPrefijoSecciones = QStringLiteral("X - ");
    dado.Conectar(lista, true, false);
    EXPECT_EQ(dado.strFicheroConfiguracion, ini);
    EXPECT_EQ(dado.strPrefijoSecciones, QStringLiteral("X - "));
    EXPECT_EQ(lista->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_FALSE(lista->isSortingEnabled());
    EXPECT_EQ(lista->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(ListViewTest, WidthsAreKeptUnderTheListsOwnSections) {
    {
        clsListView lv;
        lv.strFicheroConfiguracion = ini;
        lv.Conectar(lista, true, false);
        lv.booAgregarColumna(QStringLiteral("A"), 1440, -1, true);
        // The hidden column sits between two visible ones to show that sections are numbered by
        // visible header: B is stored as Columna2 with 2000, and the stored count is 3, not 4.
        lv.booAgregarColumna(QStringLiteral("Oculta"), 500, -1, false);
        lv.booAgregarColumna(QStringLiteral("B"), 2000, -1, true);
        lv.booAgregarColumna(QStringLiteral("C"), 900, -1, true);
        // An empty name stands for the file in strFicheroConfiguracion.
        lv.GuardarConfiguracion(QString());
    }
    const QString prefijo = QStringLiteral("F_PRUEBA - lstPrueba - ");
    // The default is empty text, so a missing section or key fails the comparison.
    auto leer = [&](const QString& s, const char* k) {
        return platform::readProfileString(ini, s, QLatin1String(k), {}, 256);
    };
    EXPECT_EQ(leer(prefijo + QStringLiteral("Configuracion"), "Columnas"), QStringLiteral("3"));
    EXPECT_EQ(leer(prefijo + QStringLiteral("Columna1"), "Ancho"), QStringLiteral("1440"));
    EXPECT_EQ(leer(prefijo + QStringLiteral("Columna2"), "Ancho"), QStringLiteral("2000"));
    EXPECT_EQ(leer(prefijo + QStringLiteral("Columna3"), "Ancho"), QStringLiteral("900"));
    // Another list's widths in the same file are not this list's.
    ASSERT_TRUE(
        platform::writeProfileString(ini, QStringLiteral("Columna1"), QStringLiteral("Ancho"), QStringLiteral("7000")));
    ASSERT_TRUE(platform::writeProfileString(ini, QStringLiteral("LtCS - Columna2"), QStringLiteral("Ancho"),
                                             QStringLiteral("7000")));

    // Read back; unusable stored widths leave the header as it is.
    ASSERT_TRUE(platform::writeProfileString(ini, prefijo + QStringLiteral("Columna3"), QStringLiteral("Ancho"),
                                             QStringLiteral("0")));
    QTreeView otra(&ventana);
    // Same parent and same object name as the first list, hence the same section prefix and the
    // same stored widths.
    otra.setObjectName(QStringLiteral("lstPrueba"));
    clsListView lv;
    lv.strFicheroConfiguracion = ini;
    lv.Conectar(&otra, true, false);
    // All five start at 750, which differs from every stored width, so a header still at 750 after
    // loading was left alone.
    for (const char* t : {"A", "B", "C", "D", "E"}) lv.booAgregarColumna(QLatin1String(t), 750, -1, true);
    ASSERT_TRUE(platform::writeProfileString(ini, prefijo + QStringLiteral("Columna4"), QStringLiteral("Ancho"),
                                             QStringLiteral("-30")));
    ASSERT_TRUE(platform::writeProfileString(ini, prefijo + QStringLiteral("Columna5"), QStringLiteral("Ancho"),
                                             QStringLiteral("ancho")));
    // Columns 1 and 2 take their stored widths. Columns 3, 4 and 5 find "0", "-30" and "ancho", a
    // zero, a negative and a text.
    lv.CargarConfiguracion(QString());
    EXPECT_EQ(lv.lngAnchoCabecera(1), 1440);
    EXPECT_EQ(lv.lngAnchoCabecera(2), 2000);
    EXPECT_EQ(lv.lngAnchoCabecera(3), 750);
    EXPECT_EQ(lv.lngAnchoCabecera(4), 750);
    EXPECT_EQ(lv.lngAnchoCabecera(5), 750);
    // A header the user drags is saved at its new width.
    otra.header()->resizeSection(0, 200);
    lv.GuardarConfiguracion(QString());
    EXPECT_EQ(leer(prefijo + QStringLiteral("Columna1"), "Ancho"), QStringLiteral("3000"));
    // Saving must not touch the unprefixed section written above.
    EXPECT_EQ(leer(QStringLiteral("Columna1"), "Ancho"), QStringLiteral("7000"));

    // No file, or an empty one: nothing changes and nothing is shown.
    ScopedMessageRecorder cajas;
    clsListView nuevo;
    nuevo.strFicheroConfiguracion = dir.filePath(QStringLiteral("no-existe.INI"));
    QTreeView tercera(&ventana);
    nuevo.Conectar(&tercera, true, false);
    nuevo.booAgregarColumna(QStringLiteral("A"), 800, -1, true);
    nuevo.CargarConfiguracion(QString());
    QFile vacio(dir.filePath(QStringLiteral("vacio.INI")));
    ASSERT_TRUE(vacio.open(QIODevice::WriteOnly));
    // Opening for writing and closing leaves a file of zero bytes on disk.
    vacio.close();
    // A name passed here is read in place of strFicheroConfiguracion.
    nuevo.CargarConfiguracion(vacio.fileName());
    EXPECT_EQ(nuevo.lngAnchoCabecera(1), 800);
    // Loading must not create the file it failed to find.
    EXPECT_FALSE(QFile::exists(nuevo.strFicheroConfiguracion));
    EXPECT_TRUE(cajas.requests().empty());
}

}  // namespace
