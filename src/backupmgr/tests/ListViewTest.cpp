// The restore preview's list over a table control: columns and their
// records, rows, sorting with header marks, selection, and widths kept in an
// INI file under the list's name.
#include "backupmgr/clsListView.h"
#include "backupmgr/tests/PruebasCopia.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/TempMainFolder.h"

#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

namespace backupmgr_tests {
namespace {

using backupmgr::clsListView;
using platform::ControlAdapter;

// Each test builds its own clsListView over tabla_ or a local table and then reads the table's
// model, not the list, to see what a user would see. Rows and columns are numbered from 0 in these
// helpers but from 1 in most calls on the list, so row 0 here is strKeyFila(1) there.
class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The message recorder outlives a single test, so boxes from an earlier one would
        // otherwise be counted in the next.
        mensajes().clear();
        // The object name must be set before Conectar: a list with no file of its own is expected
        // to take "LtCS.INI" from it.
        tabla_.setObjectName(QStringLiteral("LtCS"));
        // Only a path is made here; the file appears when a test saves widths to it.
        ini_ = folder_.root() + QStringLiteral("/prueba.INI");
    }
    QStringList columna(int c) const {
        QStringList t;
        for (int f = 0; f < filas(tabla_); ++f) t << texto(tabla_, f, c);
        return t;
    }
    QString cabecera(int c) const { return tabla_.model()->headerData(c, Qt::Horizontal).toString(); }
    // A table with no model counts as empty, here and in columnas. The helpers that read cells and
    // headers have no such check, so call them only once the model exists.
    static int filas(const QTableView& t) { return t.model() ? t.model()->rowCount() : 0; }
    static int columnas(const QTableView& t) { return t.model() ? t.model()->columnCount() : 0; }
    static QString texto(const QTableView& t, int f, int c) { return t.model()->index(f, c).data().toString(); }
    static Qt::Alignment alineacion(const QTableView& t, int f, int c) {
        return t.model()->index(f, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    }
    static Qt::Alignment alineacionCabecera(const QTableView& t, int c) {
        return t.model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
    }

    testsupport::TempMainFolder folder_;
    QTableView tabla_;
    QString ini_;
};

TEST_F(ListViewTest, AnInvisibleColumnHasARecordButNoControlColumn) {
    clsListView lista;
    lista.Conectar(&tabla_, true, false);
    // No file was set on the list, so the path checked here is the default that holds after
    // Conectar: the main folder plus the table's object name.
    EXPECT_EQ(lista.strFicheroConfiguracion, platform::joinPath(platform::mainFolder(), QStringLiteral("LtCS.INI")));
    // Width is in twips. The alignment 2 asked for here has no effect on the header, because the
    // first column is expected to stay left, while the 1 given to "Número" puts that column right.
    EXPECT_TRUE(lista.booAgregarColumna(QStringLiteral("NIF"), 1500, 2, true));
    EXPECT_TRUE(lista.booAgregarColumna(QStringLiteral("Oculta"), -1, -1, false));
    EXPECT_TRUE(lista.booAgregarColumna(QStringLiteral("Número"), -1, 1, true));
    ASSERT_EQ(columnas(tabla_), 2);
    // The argument counts control columns from 1, but the key carries the record's number from 0.
    // The records are 0 NIF, 1 Oculta and 2 Número, so the second control column is K_2 and K_1
    // belongs to none.
    EXPECT_EQ(lista.strClaveCabecera(1), QStringLiteral("K_0"));
    EXPECT_EQ(lista.strClaveCabecera(2), QStringLiteral("K_2"));
    EXPECT_EQ(tabla_.columnWidth(0), ControlAdapter::pixelsFromTwips(1500));
    EXPECT_TRUE(alineacionCabecera(tabla_, 0) & Qt::AlignLeft) << "the first column stays left";
    EXPECT_TRUE(alineacionCabecera(tabla_, 1) & Qt::AlignRight);

    // Values are given one per record, the invisible column included. The second value is dropped
    // and the third, "3", lands in control column 1.
    EXPECT_TRUE(lista.booAgregarFila({QStringLiteral("11111111H"), QStringLiteral("no se ve"), QStringLiteral("3")},
                                     QStringLiteral("K1"), -1));
    ASSERT_EQ(filas(tabla_), 1);
    EXPECT_EQ(texto(tabla_, 0, 0), QStringLiteral("11111111H"));
    EXPECT_EQ(texto(tabla_, 0, 1), QStringLiteral("3"));
    EXPECT_TRUE(alineacion(tabla_, 0, 1) & Qt::AlignRight);
    EXPECT_EQ(lista.strKeyFila(1), QStringLiteral("K1"));
    // Rows count from 1 in the list, so 0 means that none is selected.
    EXPECT_EQ(lista.lngElementoSeleccionado(), 0);
    EXPECT_TRUE(tabla_.showGrid());
    EXPECT_EQ(tabla_.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(tabla_.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(mensajes().requests().empty());
}

TEST_F(ListViewTest, ARowWithMoreValuesThanColumnsFailsButKeepsItsFirstValue) {
    clsListView lista;
    lista.Conectar(&tabla_, true, false);
    // No column was added, yet the first value still makes a row. The second has nowhere to go,
    // which gives the false result and the box but does not take the row back.
    EXPECT_FALSE(lista.booAgregarFila({QStringLiteral("a"), QStringLiteral("b")}, QString(), -1));
    ASSERT_EQ(filas(tabla_), 1);
    EXPECT_EQ(lista.strTexto(1, 1), QStringLiteral("a"));
    EXPECT_EQ(mensajes().titles(), QStringList{QStringLiteral("Agregar Fila")});
    clsListView suelta;  // never connected
    EXPECT_FALSE(suelta.booAgregarColumna(QStringLiteral("x"), -1, -1, true));
    EXPECT_EQ(mensajes().titles().last(), QStringLiteral("Agregar Columna"));
}

// Many rows at once give the list and the boxes that adding them one by one
// gives: values of the invisible column skipped, the alignment of each
// column, a row whose value has no column failing with its own box.
TEST_F(ListViewTest, RowsAddedAtOnceAreTheRowsAddedOneByOne) {
    // The three records decide each entry's outcome: the second has a fourth value without a
    // column and fails, the third leaves its later cells blank, and the empty fourth adds no row
    // and shows no box. The last one proves that adding goes on after the failure. Five entries
    // therefore give 4 rows.
    const QList<QStringList> entradas = {
        {"11111111H", "oculto", "3"}, {"22222222J", "x", "10", "de más"}, {"33333333P"}, {}, {"44444444A", "y", "7"}};
    // Flattens everything observable into one list: the result, each cell with its alignment, the
    // row keys and the box texts. Comparing two such lists then compares both ways of adding at
    // once.
    const auto llenar = [&](clsListView& lista, QTableView& tabla, bool deUnaVez) {
        lista.Conectar(&tabla, true, false);
        lista.booAgregarColumna(QStringLiteral("NIF"), -1, 2, true);
        lista.booAgregarColumna(QStringLiteral("Oculta"), -1, -1, false);
        lista.booAgregarColumna(QStringLiteral("Número"), -1, 1, true);
        // Drops any box from the setup and from the previous run, so the texts appended at the end
        // come from this filling alone.
        mensajes().clear();
        // In the one-by-one loop the call stands before "&& bien"; the other way round, the first
        // failure would stop later rows from being added.
        bool bien = true;
        if (deUnaVez)
            bien = lista.booAgregarFilas(entradas, QStringLiteral("K"));
        else
            for (const QStringList& f : entradas) bien = lista.booAgregarFila(f, QStringLiteral("K"), -1) && bien;
        QStringList celdas{bien ? QStringLiteral("correcto") : QStringLiteral("fallo")};
        for (int f = 0; f < filas(tabla); ++f) {
            for (int c = 0; c < columnas(tabla); ++c)
                celdas << texto(tabla, f, c) + QLatin1Char('|') + QString::number(int(alineacion(tabla, f, c)));
            // Every row is given the same key "K", and the count of 4 rows shows that a repeated
            // key keeps none out.
            celdas << lista.strKeyFila(f + 1);
        }
        return celdas << mensajes().texts();
    };
    // Declared before the lists so that it is destroyed after the list connected to it.
    QTableView otra;
    clsListView unaAUnaLista, deUnaVezLista;
    const QStringList unaAUna = llenar(unaAUnaLista, otra, false);
    // This run must come last: the later checks read tabla_ and the message recorder, which then
    // hold what adding at once produced.
    const QStringList deUnaVez = llenar(deUnaVezLista, tabla_, true);
    EXPECT_EQ(deUnaVez, unaAUna);
    EXPECT_EQ(filas(tabla_), 4) << "the empty row adds none";
    // Equality alone would also hold if both ways were wrong in the same manner, so one known cell
    // is checked by value: the "10" of the second row, right aligned and vertically centred.
    EXPECT_TRUE(deUnaVez.contains(QStringLiteral("10|") + QString::number(int(Qt::AlignRight | Qt::AlignVCenter))));
    EXPECT_EQ(deUnaVez.first(), QStringLiteral("fallo"));
    EXPECT_EQ(mensajes().texts(), QStringList{QStringLiteral("El valor 4 de la fila no tiene columna.")});
}

TEST_F(ListViewTest, HeaderClicksSortAndMarkWhenSortingIsOn) {
    clsListView lista;
    // The third argument turns sorting on; the other tests pass false.
    lista.Conectar(&tabla_, true, true);
    for (const char* t : {"Uno", "Dos", "Tres"}) lista.booAgregarColumna(QString::fromLatin1(t), -1, -1, true);
    lista.booAgregarFila({"b", "2", "y"}, QString(), -1);
    lista.booAgregarFila({"a", "3", "z"}, QString(), -1);
    lista.booAgregarFila({"c", "1", "x"}, QString(), -1);
    EXPECT_EQ(columna(0), (QStringList{"a", "b", "c"})) << "sorted on the first column as rows arrive";

    // ColumnClick counts from 1 and columna from 0, so this click is on "Dos". It was not the sort
    // column, so the ascending order stays and only the column changes, giving 1, 2, 3 and the
    // mark "+".
    lista.ColumnClick(2);
    EXPECT_EQ(columna(1), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(cabecera(1), QStringLiteral("Dos +"));
    // A second click on the same header turns the order round, and the mark becomes "-".
    lista.ColumnClick(2);
    EXPECT_EQ(columna(1), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(cabecera(1), QStringLiteral("Dos -"));
    lista.ColumnClick(3);
    EXPECT_EQ(columna(2), (QStringList{"z", "y", "x"})) << "another header keeps the order";
    EXPECT_EQ(cabecera(2), QStringLiteral("Tres -"));
    // The mark moves with the sort column, and the old header gets its plain text back.
    EXPECT_EQ(cabecera(1), QStringLiteral("Dos"));
}

TEST_F(ListViewTest, WithSortingOffClicksChangeNothingVisible) {
    clsListView lista;
    lista.Conectar(&tabla_, true, false);
    for (const char* t : {"Uno", "Dos"}) lista.booAgregarColumna(QString::fromLatin1(t), -1, -1, true);
    lista.booAgregarFila({"b", "2"}, QString(), -1);
    lista.booAgregarFila({"a", "1"}, QString(), -1);
    // Column 1 is the sort column from the start, so one click is enough to make the order
    // descending.
    lista.ColumnClick(1);
    EXPECT_TRUE(lista.booDescendente()) << "the order still changes";
    lista.ColumnClick(2);
    // lngColumnaOrden counts from 0, unlike the click: clicking column 2 gives 1.
    EXPECT_EQ(lista.lngColumnaOrden(), 1) << "and so does the sort column";
    // The rows keep the order in which they were added, which neither sort direction on "Dos" is
    // allowed to disturb.
    EXPECT_EQ(columna(0), (QStringList{"b", "a"}));
    EXPECT_EQ(cabecera(0), QStringLiteral("Uno"));
    EXPECT_EQ(cabecera(1), QStringLiteral("Dos"));
}

TEST_F(ListViewTest, Selection) {
    clsListView lista;
    lista.Conectar(&tabla_, true, false);
    lista.booAgregarColumna(QStringLiteral("Uno"), -1, -1, true);
    for (const char* v : {"a", "b", "c", "d"}) lista.booAgregarFila({QString::fromLatin1(v)}, QString(), -1);
    // The second call adds to the selection instead of replacing it, and the result lists rows in
    // ascending order, {2, 3}, whatever the order of selecting.
    lista.SeleccionarFila(3);
    lista.SeleccionarFila(2);
    // This local hides the fixture's function of the same name, which is why the row count further
    // down is written ListViewTest::filas.
    QList<std::int32_t> filas;
    EXPECT_TRUE(lista.booElementosSeleccionados(filas));
    EXPECT_EQ(filas, (QList<std::int32_t>{2, 3}));
    EXPECT_EQ(lista.lngElementoSeleccionado(), 2);
    lista.SeleccionarTodos();
    // Emptied first, so that the 4 can only come from the second call.
    filas.clear();
    lista.booElementosSeleccionados(filas);
    EXPECT_EQ(filas.size(), 4);
    // Clear removes the rows but keeps the column.
    lista.Clear();
    EXPECT_EQ(ListViewTest::filas(tabla_), 0);
    EXPECT_EQ(columnas(tabla_), 1);
}

TEST_F(ListViewTest, WidthsAreKeptByColumnIndexUnderTheListsName) {
    // With a name the sections read "LtCS - Columna1"; with an empty one the prefix and its dash
    // disappear and the section is just "Columna1".
    for (const QString& nombre : {QStringLiteral("LtCS"), QString()}) {
        const QString p = nombre.isEmpty() ? QString() : nombre + QStringLiteral(" - ");
        // Removes the previous round's file, so its sections cannot satisfy this round's checks.
        // In the first round there is nothing to remove and the result is ignored.
        QFile::remove(ini_);
        {
            // The saving list and its table live only in this block, so the widths checked later
            // can reach the second list only through the file.
            QTableView t;
            clsListView lista;
            lista.strNombre = nombre;
            lista.strFicheroConfiguracion = ini_;
            lista.Conectar(&t, true, false);
            lista.booAgregarColumna(QStringLiteral("Uno"), 1500, -1, true);
            lista.booAgregarColumna(QStringLiteral("Dos"), 3000, -1, true);
            lista.GuardarConfiguracion(QString());
        }
        // Sections count columns from 1 and widths are stored in twips, as they were given, not in
        // pixels.
        EXPECT_EQ(platform::readProfileString(ini_, p + QStringLiteral("Configuracion"), QStringLiteral("Columnas")),
                  QStringLiteral("2"));
        EXPECT_EQ(platform::readProfileString(ini_, p + QStringLiteral("Columna1"), QStringLiteral("Ancho")),
                  QStringLiteral("1500"));
        EXPECT_EQ(platform::readProfileString(ini_, p + QStringLiteral("Columna2"), QStringLiteral("Ancho")),
                  QStringLiteral("3000"));
        // "0" and a missing section keep the width the column was given.
        ASSERT_TRUE(platform::writeProfileString(ini_, p + QStringLiteral("Columna2"), QStringLiteral("Ancho"),
                                                 QStringLiteral("0")));
        QTableView t;
        clsListView lista;
        lista.strNombre = nombre;
        lista.strFicheroConfiguracion = ini_;
        lista.Conectar(&t, true, false);
        // All three start at 600, a width the file never holds, so each result shows its origin:
        // column 1 takes the saved 1500, column 2 ignores the "0", and column 3 has no section
        // because only two columns were saved.
        for (const char* c : {"Uno", "Dos", "Tres"}) lista.booAgregarColumna(QString::fromLatin1(c), 600, -1, true);
        lista.CargarConfiguracion(QString());
        EXPECT_EQ(t.columnWidth(0), ControlAdapter::pixelsFromTwips(1500));
        EXPECT_EQ(t.columnWidth(1), ControlAdapter::pixelsFromTwips(600));
        EXPECT_EQ(t.columnWidth(2), ControlAdapter::pixelsFromTwips(600));
    }
}

TEST_F(ListViewTest, AMissingIniFileChangesNoWidth) {
    clsListView lista;
    lista.strFicheroConfiguracion = folder_.root() + QStringLiteral("/no existe.INI");
    lista.Conectar(&tabla_, true, false);
    lista.booAgregarColumna(QStringLiteral("Uno"), 900, -1, true);
    lista.CargarConfiguracion(QString());
    EXPECT_EQ(tabla_.columnWidth(0), ControlAdapter::pixelsFromTwips(900));
    // Loading must not create the file either.
    EXPECT_FALSE(QFileInfo::exists(lista.strFicheroConfiguracion));
}

}  // namespace
}  // namespace backupmgr_tests
