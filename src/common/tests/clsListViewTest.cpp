// The list view the filing selection and the restore preview share, on both
// controls it drives: rows placed by their column records, the two ways of
// sorting, selection, and widths that read back as given.
#include "common/clsListView.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/QStringPrinter.h"

#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::ScopedMessageRecorder;

// Drives the list over a tree and over a table, running each parameterised test once per control
// so that both keep the same rules. A test connects its list to the control, adds columns and then
// rows, and reads the outcome back from the control's model as well as from the list. The two
// count differently: the list's rows and columns start at 1, the model's at 0, and the model has
// no column for a hidden record. The last test stands apart, for a control that the list refuses.
struct Control {
    const char* nombre;
    std::function<QAbstractItemView*(QWidget*)> crear;
};

class ListViewComun : public ::testing::TestWithParam<Control> {
protected:
    ListViewComun() {
        // The names of the window and the control become the start of the INI sections, F_PRUEBA -
        // lstPrueba, which the width test looks up.
        ventana.setObjectName(QStringLiteral("F_PRUEBA"));
        control = GetParam().crear(&ventana);
        control->setObjectName(QStringLiteral("lstPrueba"));
        control->resize(600, 300);
        ini = dir.filePath(QStringLiteral("prueba.INI"));
    }
    // What the user sees: the texts of one column, top to bottom.
    QStringList Columna(int c) const {
        QStringList t;
        for (int f = 0; f < control->model()->rowCount(); ++f) t << control->model()->index(f, c).data().toString();
        return t;
    }
    QStringList Titulos() const {
        QStringList t;
        for (int c = 0; c < control->model()->columnCount(); ++c)
            t << control->model()->headerData(c, Qt::Horizontal).toString();
        return t;
    }

    QTemporaryDir dir;
    QString ini;
    QWidget ventana;
    // Owned by ventana as its child, so it is not deleted here.
    QAbstractItemView* control = nullptr;
};

TEST_P(ListViewComun, RowsFollowTheirColumnRecords) {
    clsListView lista;
    lista.strFicheroConfiguracion = ini;
    lista.Conectar(control, true, false);
    ASSERT_TRUE(lista.booAgregarColumna(QStringLiteral("NIF"), -1, 2, true));
    ASSERT_TRUE(lista.booAgregarColumna(QStringLiteral("Oculta"), -1, -1, false));
    ASSERT_TRUE(lista.booAgregarColumna(QStringLiteral("Número"), -1, 1, true));
    EXPECT_EQ(Titulos(), (QStringList{"NIF", "Número"}));
    EXPECT_EQ(lista.strClaveCabecera(2), QStringLiteral("K_2"));

    // Values are matched to column records with the hidden one counted: "no se ve" belongs to
    // Oculta and is not shown, and "3", the third value, lands in the model's column 1.
    const struct {
        QStringList valores;
        bool correcto;
        const char* caja;  // nullptr: none
    } filas[] = {
        {{"11111111H", "no se ve", "3"}, true, nullptr},
        {{"22222222J", "x"}, true, nullptr},  // fewer values: the cells it has
        {{"33333333P", "y", "7", "de más"}, false, "El valor 4 de la fila no tiene columna."},
        {{}, true, nullptr},  // nothing shown: no row
    };
    for (const auto& fila : filas) {
        ScopedMessageRecorder cajas;
        EXPECT_EQ(lista.booAgregarFila(fila.valores, QStringLiteral("K")), fila.correcto)
            << qPrintable(fila.valores.join(QLatin1Char('|')));
        EXPECT_EQ(cajas.texts(), fila.caja ? QStringList{QString::fromUtf8(fila.caja)} : QStringList());
    }
    // A row with a value too many is added all the same: its first three values are stored, and
    // the false answer and the box report the fourth. Four calls thus leave three rows, the empty
    // one adding none.
    EXPECT_EQ(Columna(0), (QStringList{"11111111H", "22222222J", "33333333P"}));
    EXPECT_EQ(Columna(1), (QStringList{"3", "", "7"}));
    // The rows were all added under the same key, so a key need not be unique.
    EXPECT_EQ(lista.strKeyFila(2), QStringLiteral("K"));
    // The mask drops the vertical bits, which are not under test here.
    EXPECT_EQ(
        control->model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
        Qt::AlignRight);
    EXPECT_EQ(control->model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignLeft)
        << "the first column stays left";
    EXPECT_EQ(control->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(control->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Each call adds to the selection instead of replacing it. The positions come back in
    // ascending order, not in the order chosen, and the single-element call gives the lowest.
    lista.SeleccionarFila(3);
    lista.SeleccionarFila(1);
    QList<std::int32_t> elegidas;
    ASSERT_TRUE(lista.booElementosSeleccionados(elegidas));
    EXPECT_EQ(elegidas, (QList<std::int32_t>{1, 3}));
    EXPECT_EQ(lista.lngElementoSeleccionado(), 1);
    lista.Clear();
    EXPECT_EQ(lista.lngFilas(), 0);
    EXPECT_EQ(Titulos(), (QStringList{"NIF", "Número"}));
}

TEST_P(ListViewComun, ManyRowsAtOnceAreTheRowsOneByOne) {
    const QList<QStringList> entradas = {{"b", "2"}, {"a", "1", "de más"}, {}, {"c"}};
    // Fills a list one way or the other and flattens the answer, cells, keys and box texts into
    // one list of strings, so a single comparison covers them all.
    const auto llenar = [&](clsListView& lista, QAbstractItemView* vista, bool deUnaVez) {
        lista.Conectar(vista, true, false);
        lista.booAgregarColumna(QStringLiteral("Uno"), -1, -1, true);
        lista.booAgregarColumna(QStringLiteral("Dos"), -1, 1, true);
        ScopedMessageRecorder cajas;
        bool bien = true;
        // In the loop the call stands before "&& bien", so rows after the failing one are still
        // added. The other way round, the short circuit would skip {} and {"c"}, and the two lists
        // would differ.
        if (deUnaVez)
            bien = lista.booAgregarFilas(entradas, QStringLiteral("K"));
        else
            for (const QStringList& f : entradas) bien = lista.booAgregarFila(f, QStringLiteral("K")) && bien;
        QStringList resultado{bien ? QStringLiteral("correcto") : QStringLiteral("fallo")};
        for (int f = 1; f <= lista.lngFilas(); ++f)
            resultado << lista.strTexto(f, 1) + QLatin1Char('|') + lista.strTexto(f, 2) + QLatin1Char('|') +
                             lista.strKeyFila(f);
        return resultado << cajas.texts();
    };
    clsListView unaAUna, deUnaVez;
    // This control has both a parent and a unique_ptr. It is destroyed at the end of the test,
    // before ventana, and a QObject leaves its parent when destroyed, so it is not deleted twice.
    std::unique_ptr<QAbstractItemView> otra(GetParam().crear(&ventana));
    EXPECT_EQ(llenar(deUnaVez, control, true), llenar(unaAUna, otra.get(), false));
    EXPECT_EQ(deUnaVez.lngFilas(), 3);
}

TEST_P(ListViewComun, NotConnectedItRefusesColumnsAndRows) {
    ScopedMessageRecorder cajas;
    clsListView suelta;
    EXPECT_FALSE(suelta.booAgregarColumna(QStringLiteral("x"), -1, -1, true));
    EXPECT_FALSE(suelta.booAgregarFila(QStringList{QStringLiteral("a")}, QString()));
    EXPECT_EQ(cajas.titles(), (QStringList{"Agregar Columna", "Agregar Fila"}));
    EXPECT_EQ(suelta.lngFilas(), 0);
}

// The filing selection's way: the control's own header sorts on a click.
TEST_P(ListViewComun, PorCabeceraTheHeaderSortsWithTheSpanishCollation) {
    clsListView lista(clsListView::Orden::PorCabecera);
    lista.Conectar(control, true, true);
    lista.booAgregarColumna(QStringLiteral("Nombre"), -1, -1, true);
    for (const char* n : {"Ortiz", "Ñúñez", "nuñez", "Nieto"})
        lista.booAgregarFila(QStringList{QString::fromUtf8(n)}, {});
    EXPECT_EQ(Columna(0), (QStringList{"Ortiz", "Ñúñez", "nuñez", "Nieto"})) << "rows stay where added";
    control->model()->sort(0, Qt::AscendingOrder);  // what a header click asks of the model
    // Plain code-point order would give Nieto, Ortiz, nuñez, Ñúñez. Here case does not separate n
    // from N, and Ñ is a letter of its own between N and O.
    EXPECT_EQ(Columna(0), (QStringList{"Nieto", "nuñez", "Ñúñez", "Ortiz"}));
    EXPECT_EQ(Titulos(), QStringList{"Nombre"}) << "no marks";
}

// The restore preview's way: the owner forwards clicks, the list marks the
// title and keeps its order as rows arrive.
TEST_P(ListViewComun, PorLaListaClicksSortMarkAndHoldForNewRows) {
    clsListView lista(clsListView::Orden::PorLaLista);
    lista.Conectar(control, true, true);
    for (const char* t : {"Uno", "Dos"}) lista.booAgregarColumna(QString::fromLatin1(t), -1, -1, true);
    lista.booAgregarFila({"b", "2"}, {});
    lista.booAgregarFila({"c", "1"}, {});
    lista.booAgregarFila({"a", "3"}, {});
    // Added as b, c, a, the rows already stand sorted by the first column before any click.
    EXPECT_EQ(Columna(0), (QStringList{"a", "b", "c"}));
    // The first click on a column sorts it upwards and marks it +; a second click on the same one
    // turns the order round and the mark to -.
    lista.ColumnClick(2);
    EXPECT_EQ(Columna(1), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Titulos(), (QStringList{"Uno", "Dos +"}));
    lista.ColumnClick(2);
    EXPECT_EQ(Titulos(), (QStringList{"Uno", "Dos -"}));
    lista.booAgregarFila({"d", "0"}, {});
    EXPECT_EQ(Columna(1), (QStringList{"3", "2", "1", "0"}));
    // "a" was added third, but its 3 is the highest value in Dos, so the descending order puts it
    // at position 1. A position kept from before a sort may name another row afterwards.
    EXPECT_EQ(lista.strTexto(1, 1), QStringLiteral("a")) << "positions name rows in their current order";
}

TEST_P(ListViewComun, WidthsReadBackAsGivenUnderTheListsSections) {
    {
        // The inner block ends this list before the second one is made, so the widths can pass
        // between them through the INI file alone.
        clsListView lista;
        lista.strFicheroConfiguracion = ini;
        lista.Conectar(control, true, false);
        lista.booAgregarColumna(QStringLiteral("A"), 2000, -1, true);
        lista.booAgregarColumna(QStringLiteral("B"), 900, -1, true);
        lista.GuardarConfiguracion(QString());
    }
    const QString prefijo = QStringLiteral("F_PRUEBA - lstPrueba - ");
    // At 15 twips a pixel, 2000 twips is 133.3 pixels; the control holds 133, and 133 x 15 is
    // 1995. The list therefore has to save the width it was given, not one computed back from the
    // control.
    EXPECT_EQ(platform::readProfileString(ini, prefijo + QStringLiteral("Columna1"), QStringLiteral("Ancho")),
              QStringLiteral("2000"))
        << "not 1995, its pixels' twips";
    // Overwrites the 900 just saved for B, so that the load below meets a zero.
    ASSERT_TRUE(platform::writeProfileString(ini, prefijo + QStringLiteral("Columna2"), QStringLiteral("Ancho"),
                                             QStringLiteral("0")));
    std::unique_ptr<QAbstractItemView> otra(GetParam().crear(&ventana));
    // The same object name under the same window leads this new control to the sections written
    // above.
    otra->setObjectName(QStringLiteral("lstPrueba"));
    clsListView lista;
    lista.strFicheroConfiguracion = ini;
    lista.Conectar(otra.get(), true, false);
    // 750 differs from both saved widths, so the 2000 read back for A must have come from the
    // file, while B shows what remains when the file gives nothing usable.
    for (const char* t : {"A", "B"}) lista.booAgregarColumna(QLatin1String(t), 750, -1, true);
    lista.CargarConfiguracion(QString());
    EXPECT_EQ(lista.lngAnchoCabecera(1), 2000);
    EXPECT_EQ(lista.lngAnchoCabecera(2), 750) << "0 keeps the width given";
}

// The last lambda turns nombre into the test's suffix. GoogleTest accepts just letters, digits and
// underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Controles, ListViewComun,
    ::testing::Values(Control{"QTreeView", [](QWidget* p) -> QAbstractItemView* { return new QTreeView(p); }},
                      Control{"QTableView", [](QWidget* p) -> QAbstractItemView* { return new QTableView(p); }}),
    [](const ::testing::TestParamInfo<Control>& i) { return std::string(i.param.nombre); });

// QTableWidget derives from QTableView, so a check for the base class alone would let it in. The
// refusal is one box, and the list stays unconnected, with a null Control().
TEST(ListViewComunControl, ATableWidgetKeepsItsOwnModelAndIsRefused) {
    ScopedMessageRecorder cajas;
    QTableWidget tabla;
    clsListView lista;
    lista.Conectar(&tabla, true, false);
    EXPECT_EQ(lista.Control(), nullptr);
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Conectar")});
}

}  // namespace
