// The grid controller over a real working database: generated queries with
// conditions, the rows shown with their headers, the remembered row
// selected again, the row buttons, and loads that must not overlap.

#include "screenmgr/tests/PantallasPrueba.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "screenmgr/clsControladorGrid.h"
#include "common/testing/SentenciaEscrita.h"
#include "common/testing/WidgetTest.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace prueba {
namespace {

using platform::ScopedMessageRecorder;
using screenmgr::clsControladorGrid;

// Runs clsControladorGrid from end to end: it generates a query from its conditions, reads the
// rows, turns each into an object in Datos and shows it as a grid line. Two thin wrappers stand
// between the controller and the real connection manager and storage, so a test can see the SQL
// text and the number of queries while real data still comes back. GridTest joins these with a
// list window and the fixture's screens and objects. A controller is set up with columns,
// conditions and selection fields, then initialised, then loaded as often as needed, and its
// conditions last from one load to the next.
const QString kConexion = QStringLiteral("LISTA_PERSONAS");
const QString kItem = QStringLiteral("LST_PERSONA");

// The connection manager as the controller sees it, keeping every statement
// it generates, written out with its values.
class ConexionesGrabadas : public screenmgr::InterfazConexionesSQL {
public:
    // Keeps a reference only, so the real manager has to outlive the wrapper.
    explicit ConexionesGrabadas(querymgr::clsGestorConexSQL& p_Real) : m_Real(p_Real) {}
    QString strNombreCampoBas(const QString& c, const QString& o, const QString& p) override {
        return m_Real.strNombreCampoBas(c, o, p);
    }
    bool booGenerarCONSULTA(const QString& c, const objmgr::ConjuntoObjetos& v, const querymgr::CamposOrden& o,
                            const querymgr::CamposWhere& w, const objmgr::clsgestorObjetos& g,
                            SentenciaSQL& sql) override {
        // Generates first and records afterwards, since the statement is filled in by the call. It
        // is recorded whatever the result, so the size of consultas is the number of attempts,
        // failed ones included.
        const bool r = m_Real.booGenerarCONSULTA(c, v, o, w, g, sql);
        consultas << prueba::escrita(sql);
        return r;
    }
    QVariant booBAS_MEM(const QString& c, const FilaDatos& b, objmgr::ConjuntoObjetos& m,
                        const objmgr::clsgestorObjetos& g) override {
        return m_Real.booBAS_MEM(c, b, m, g);
    }
    QStringList consultas;

private:
    querymgr::clsGestorConexSQL& m_Real;
};

// The storage as the controller sees it, counting its queries.
class AlmacenContado : public screenmgr::InterfazConsultaSQL {
public:
    explicit AlmacenContado(storemgr::clsInterfazAlmacDAO36& p_Real) : m_Real(p_Real) {}
    bool booRecuperarDatosSQL(const SentenciaSQL& sql, ColeccionFilas& filas) override {
        // Counted before the call, so a query that fails counts too.
        ++llamadas;
        return m_Real.booRecuperarDatosSQL(sql, filas);
    }
    int llamadas = 0;

private:
    storemgr::clsInterfazAlmacDAO36& m_Real;
};

// A list window: the grid with its one fixed row and one column per
// property of the item, and three row buttons.
class VentanaLista : public QWidget {
public:
    VentanaLista() {
        setObjectName(QStringLiteral("F_LISTA_PERSONAS"));
        auto* capa = new QVBoxLayout(this);
        grid = new platform::FlexGrid(this);
        grid->setObjectName(QStringLiteral("grdLista"));
        // One column per property of the item; the tests address them from 0 to 4.
        grid->setCols(5);
        // Too low for the 30 rows of a full load, so the scroll position has something to show.
        grid->setFixedHeight(120);
        capa->addWidget(grid);
        for (int i = 1; i <= 3; ++i) {
            cmd[i] = new QPushButton(this);
            // The three buttons share one name and differ only by index, which is how the
            // controller is told about them.
            cmd[i]->setObjectName(QStringLiteral("Cmd"));
            platform::ControlAdapter::setIndex(cmd[i], i);
            capa->addWidget(cmd[i]);
        }
        resize(500, 300);
    }
    platform::FlexGrid* grid;
    // Used from 1 to 3 to match the indexes; element 0 stays null.
    QPushButton* cmd[4] = {};
};

// The order is given by database column, not by property name as in a condition.
querymgr::CamposOrden PorNombre() {
    querymgr::CamposOrden orden;
    orden.add(QStringLiteral("C020_NOMBRE"));
    return orden;
}

class GridTest : public PantallasTest {
protected:
    void Inicializar(clsControladorGrid& p_Grid) {
        // Selection fields count from 1, so this is the NIF, the grid's column 0. Conditions and
        // columns that a test wants in place at initialisation have to be added before calling
        // this helper.
        p_Grid.AddCampoSeleccion(1);
        for (int i = 1; i <= 3; ++i) p_Grid.AddControlDependiente(QStringLiteral("Cmd"), i);
        p_Grid.Inicializar(pantallas_, conexiones, almacen, objetos_, &ventana, kConexion, kItem, QStringLiteral("C"),
                           ventana.grid);
    }
    QString nif(const clsControladorGrid& p_Grid, int p_intFila) const {
        // Datos counts from 1 and the grid's row 0 is the header, so one number serves for both.
        // std::get throws if the property does not hold a text.
        return std::get<QString>(p_Grid.Datos.at(p_intFila)->value(QStringLiteral("NIF")));
    }
    // Every grid row shows the object at the same position of Datos.
    void FilasAlPasoDeSusDatos(const clsControladorGrid& p_Grid) const {
        // One more than the objects because of the header: 30 objects make 31 rows. It holds only
        // for a load that found something, as an empty list still keeps one blank row.
        ASSERT_EQ(ventana.grid->rows(), p_Grid.lngFilas() + 1);
        for (int n = 1; n <= p_Grid.lngFilas(); ++n) EXPECT_EQ(ventana.grid->textMatrix(n, 0), nif(p_Grid, n)) << n;
    }
    bool botones() const {
        // True only when all three are enabled; a false result does not mean that all are
        // disabled, so the test of an empty list asks for each button.
        return ventana.cmd[1]->isEnabled() && ventana.cmd[2]->isEnabled() && ventana.cmd[3]->isEnabled();
    }

    VentanaLista ventana;
    // Both wrappers refer to members of the base fixture, which are constructed before these.
    ConexionesGrabadas conexiones{conexiones_};
    AlmacenContado almacen{trabajo_};
};

TEST_F(GridTest, AListOrderedByNameReadsTheSpanishWay) {
    // Accented capitals and "Ñ" among the names: the database orders them
    // as a Spanish reader does, never after "Z".
    {
        // A connection of its own for writing, closed at the end of this block, before the
        // controller reads the rows.
        storemgr::clsInterfazAlmacDAO36 escritura;
        ASSERT_TRUE(escritura.booConectar(copiaTrabajo_.path(), false, false));
        ASSERT_TRUE(escritura.booEjecutarSQL(
            QStringLiteral(
                "INSERT INTO PERSONAS VALUES ('50000001A', 'Zabala', 1, 0, 50), ('50000002A', 'Úriz', 1, 0, 50), "
                "('50000003A', 'Ñúñez', 1, 0, 50), ('50000004A', 'Núñez', 1, 0, 50), ('50000005A', 'Élez', 1, 0, 50), "
                "('50000006A', 'Olano', 1, 0, 50), ('50000007A', 'Álvarez', 1, 0, 50), ('50000008A', 'alonso', 1, 0, "
                "50)"),
            true, true));
    }
    clsControladorGrid grid;
    // Province 50 singles out the eight rows just inserted.
    grid.AddCondicionConsulta(QStringLiteral("PROVINCIA"), QStringLiteral("="), std::int32_t{50});
    Inicializar(grid);
    ScopedMessageRecorder cajas;
    grid.CargarGrid(PorNombre());
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u',').toStdString();
    QStringList nombres;
    for (int r = 1; r < ventana.grid->rows(); ++r) nombres << ventana.grid->textMatrix(r, 1);
    // Accented vowels sort with their plain letter, so "Álvarez" follows "alonso" and "Úriz"
    // precedes "Zabala", and case does not count. "Ñ" is a letter of its own between N and O,
    // which puts "Ñúñez" after "Núñez" and before "Olano".
    EXPECT_EQ(nombres, (QStringList{"alonso", "Álvarez", "Élez", "Núñez", "Ñúñez", "Olano", "Úriz", "Zabala"}));
    // The grid's own sort of the same column gives the same order.
    ventana.grid->setRow(1);
    // The current column is the one the sort works on, so it has to be set to the name first.
    ventana.grid->setCol(1);
    ventana.grid->sortGenericAscending();
    QStringList ordenGrid;
    for (int r = 1; r < ventana.grid->rows(); ++r) ordenGrid << ventana.grid->textMatrix(r, 1);
    EXPECT_EQ(ordenGrid, nombres);
}

TEST_F(GridTest, LoadsTheRowsOfAGeneratedQueryWithACondition) {
    clsControladorGrid grid;
    // Added without its database column and before initialising; the controller finds
    // C050_PROVINCIA for the property by itself, as the statement below shows.
    grid.AddCondicionConsulta(QStringLiteral("PROVINCIA"), QStringLiteral("="), std::int32_t{48});
    Inicializar(grid);
    ScopedMessageRecorder cajas;
    grid.CargarGrid(PorNombre());
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u',').toStdString();
    ASSERT_EQ(conexiones.consultas.size(), 1);
    // The number is compared without quotes, and the collation in the ORDER BY gives the Spanish
    // order.
    EXPECT_EQ(conexiones.consultas.at(0),
              QStringLiteral("SELECT DISTINCT [C010_NIF], [C020_NOMBRE], [C030_EDAD], [C040_SALDO], [C050_PROVINCIA] "
                             "FROM [PERSONAS] WHERE C050_PROVINCIA = 48 ORDER BY C020_NOMBRE COLLATE ESNOCASE ASC"));
    ASSERT_EQ(grid.lngFilas(), 2);
    EXPECT_EQ(nif(grid, 1), QStringLiteral("11111111H"));
    EXPECT_EQ(nif(grid, 2), QStringLiteral("22222222J"));
    const QStringList cabecera = {"NIF", "Nombre y apellidos", "Edad", "Saldo", "Prov."};
    // The cells hold screen texts, not raw values: 48 is shown as "00048" and the balance has dots
    // for thousands and a comma for decimals. Characters such as "&" and "<" arrive unchanged.
    const QStringList fila1 = {"11111111H", "O'Connor Ñúñez, Íñigo de la Torre", "45", "1.234.567,89", "00048"};
    const QStringList fila2 = {"22222222J", "Zubiaurre & <Hijos>", "7", "-0,50", "00048"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(ventana.grid->textMatrix(0, c), cabecera.at(c));
        EXPECT_EQ(ventana.grid->textMatrix(1, c), fila1.at(c));
        EXPECT_EQ(ventana.grid->textMatrix(2, c), fila2.at(c));
    }
    FilasAlPasoDeSusDatos(grid);
    // The first row, selected whole; the row buttons enabled.
    EXPECT_EQ(grid.lngFilaSeleccionada(), 1);
    EXPECT_EQ(ventana.grid->col(), 0);
    // Current column 0 and selection end 4 together span the five columns.
    EXPECT_EQ(ventana.grid->colSel(), 4);
    EXPECT_TRUE(botones());

    // The headers follow the language of the next load.
    grid.strIdioma = QStringLiteral("E");
    grid.CargarGrid(PorNombre());
    EXPECT_EQ(ventana.grid->textMatrix(0, 1), QStringLiteral("Izen-abizenak"));
}

TEST_F(GridTest, TheRememberedRowIsSelectedAgainAndScrolledToTheTop) {
    clsControladorGrid grid;
    Inicializar(grid);
    ASSERT_TRUE(testsupport::showAndWait(&ventana));
    // The remembered values are a list with one entry per selection field, in this fixture one
    // NIF, so it is emptied before a new one is added.
    grid.ValoresSeleccion_RESET();
    grid.ValoresSeleccion_ADD(QStringLiteral("00000020A"));
    grid.CargarGrid(PorNombre(), true);
    ASSERT_EQ(grid.lngFilas(), 30);
    // Arana, O'Connor, then Persona 01 to 27: Persona 20 is row 22.
    EXPECT_EQ(grid.lngFilaSeleccionada(), 22);
    EXPECT_EQ(nif(grid, grid.lngFilaSeleccionada()), QStringLiteral("00000020A"));
    EXPECT_EQ(ventana.grid->row(), 22);
    EXPECT_EQ(ventana.grid->colSel(), 4);
    EXPECT_EQ(ventana.grid->topRow(), 22);
    EXPECT_TRUE(ventana.grid->rowIsVisible(22));

    // A value that matches nothing, or one of another type than the
    // property's (the text "45" for the integer 45), leaves the first row.
    for (const platform::Value& v :
         {platform::Value(QStringLiteral("99999999X")), platform::Value(QStringLiteral("11111111h"))}) {
        // Without the reset the list would grow to two values for one field, which leaves the
        // first row for a reason other than the one tested here.
        grid.ValoresSeleccion_RESET();
        grid.ValoresSeleccion_ADD(v);
        grid.CargarGrid(PorNombre());
        // "11111111h" differs only in case from the NIF in row 2, so the first row shows that the
        // comparison is exact.
        EXPECT_EQ(grid.lngFilaSeleccionada(), 1);
    }
    clsControladorGrid porEdad;
    // Field 3 is the age, and the value added has to be of the property's own type to match.
    porEdad.AddCampoSeleccion(3);
    porEdad.Inicializar(pantallas_, conexiones, almacen, objetos_, &ventana, kConexion, kItem, QStringLiteral("C"),
                        ventana.grid);
    porEdad.ValoresSeleccion_ADD(QStringLiteral("45"));
    porEdad.CargarGrid(PorNombre());
    EXPECT_EQ(porEdad.lngFilaSeleccionada(), 1);
    porEdad.ValoresSeleccion_RESET();
    porEdad.ValoresSeleccion_ADD(std::int32_t{45});
    porEdad.CargarGrid(PorNombre());
    // The integer 45 matches O'Connor, who comes second by name, after Arana.
    EXPECT_EQ(porEdad.lngFilaSeleccionada(), 2);
    // Two values for one selection field.
    porEdad.ValoresSeleccion_ADD(std::int32_t{45});
    porEdad.CargarGrid(PorNombre());
    // Both values are 45 and would match on their own; the count alone, two values against one
    // field, keeps the selection on the first row.
    EXPECT_EQ(porEdad.lngFilaSeleccionada(), 1);
}

// Mended: a window that adds its filter before every load (as the stored
// writs list does) used to pile up one more copy of the term per load.
TEST_F(GridTest, LoadingAgainDoesNotPileUpConditions) {
    clsControladorGrid grid;
    Inicializar(grid);
    // The repeated 48 checks that an equal condition is not added again, and the 20 that a new
    // value replaces the old one.
    for (const std::int32_t provincia : {48, 48, 20}) {
        // Once initialised, the controller is given the column together with the property.
        grid.AddCondicionConsulta(QStringLiteral("PROVINCIA"), QStringLiteral("="), provincia,
                                  QStringLiteral("C050_PROVINCIA"));
        grid.CargarGrid(PorNombre());
    }
    ASSERT_EQ(conexiones.consultas.size(), 3);
    EXPECT_EQ(conexiones.consultas.at(0), conexiones.consultas.at(1));
    for (const QString& sql : conexiones.consultas)
        EXPECT_EQ(sql.count(QStringLiteral("C050_PROVINCIA =")), 1) << sql.toStdString();
    EXPECT_TRUE(conexiones.consultas.at(2).contains(QStringLiteral("C050_PROVINCIA = 20")));
    EXPECT_EQ(grid.lngFilas(), 1);
    EXPECT_EQ(nif(grid, 1), QStringLiteral("33333333P"));

    // Another operator on the same property is a condition of its own.
    grid.AddCondicionConsulta(QStringLiteral("EDAD"), QStringLiteral(">"), std::int32_t{40},
                              QStringLiteral("C030_EDAD"));
    // Only the value changes: the condition keeps its first place in the WHERE and the column
    // given earlier, although none is passed here.
    grid.AddCondicionConsulta(QStringLiteral("PROVINCIA"), QStringLiteral("="), std::int32_t{48});
    grid.AddCondicionConsulta(QStringLiteral("EDAD"), QStringLiteral("<"), std::int32_t{40},
                              QStringLiteral("C030_EDAD"));
    grid.CargarGrid(PorNombre());
    // No age is both above and below 40; the point is the text of the statement, not the rows.
    EXPECT_EQ(conexiones.consultas.last(),
              QStringLiteral("SELECT DISTINCT [C010_NIF], [C020_NOMBRE], [C030_EDAD], [C040_SALDO], [C050_PROVINCIA] "
                             "FROM [PERSONAS] WHERE C050_PROVINCIA = 48 AND C030_EDAD > 40 AND C030_EDAD < 40 "
                             "ORDER BY C020_NOMBRE COLLATE ESNOCASE ASC"));

    // Property names are matched exactly here, unlike the object and property names given to the
    // screen manager.
    grid.RemoveCondicionConsulta(QStringLiteral("edad"));  // case counts: nothing removed
    grid.RemoveCondicionConsulta(QStringLiteral("EDAD"));
    grid.RemoveCondicionConsulta(QStringLiteral("EDAD"));
    grid.CargarGrid(PorNombre());
    // With both age conditions gone the province condition is left as it was, and its two rows
    // return.
    EXPECT_TRUE(conexiones.consultas.last().endsWith(
        QStringLiteral("WHERE C050_PROVINCIA = 48 ORDER BY C020_NOMBRE COLLATE ESNOCASE ASC")));
    EXPECT_EQ(grid.lngFilas(), 2);
}

// Mended: a load lets window events run after every row; a second load
// started from one of them replaced Datos and the grid under the first, so
// rows fell out of step with their objects.
TEST_F(GridTest, ASecondLoadWhileOneRunsIsRefused) {
    clsControladorGrid grid;
    Inicializar(grid);
    bool booIntentado = false;
    // A timer of zero fires as soon as events are processed, which first happens inside the load
    // below. The lambda uses local variables by reference, which is sound because it runs before
    // the test returns.
    QTimer::singleShot(0, [&] {
        booIntentado = true;
        // The refused load does not undo this: the condition stays in the controller and filters
        // the next load.
        grid.AddCondicionConsulta(QStringLiteral("PROVINCIA"), QStringLiteral("="), std::int32_t{48},
                                  QStringLiteral("C050_PROVINCIA"));
        grid.CargarGrid(PorNombre());
    });
    grid.CargarGrid(PorNombre());
    EXPECT_TRUE(booIntentado);
    // One query means the second load was turned away before reaching the database.
    EXPECT_EQ(almacen.llamadas, 1);
    // All 30 rows, so the condition added halfway did not touch the load already running.
    EXPECT_EQ(grid.lngFilas(), 30);
    FilasAlPasoDeSusDatos(grid);

    // Once the load is over the window can load again.
    grid.CargarGrid(PorNombre());
    EXPECT_EQ(almacen.llamadas, 2);
    // Now the condition counts, and the two rows of province 48 are shown.
    EXPECT_EQ(grid.lngFilas(), 2);
    FilasAlPasoDeSusDatos(grid);
}

TEST_F(GridTest, AQueryWithoutRowsShowsOneEmptyRowAndDisablesTheRowButtons) {
    clsControladorGrid grid;
    Inicializar(grid);
    grid.CargarGrid(PorNombre());
    EXPECT_TRUE(botones());
    grid.AddCondicionConsulta(QStringLiteral("PROVINCIA"), QStringLiteral("="), std::int32_t{99},
                              QStringLiteral("C050_PROVINCIA"));
    grid.CargarGrid(PorNombre());
    EXPECT_EQ(grid.lngFilas(), 0);
    // The header and one blank row. Nothing stands behind that row in Datos, so code that takes
    // the current row as an index has to look at lngFilas first: here row() is 1 with 0 objects.
    EXPECT_EQ(ventana.grid->rows(), 2);
    EXPECT_EQ(ventana.grid->textMatrix(0, 0), QStringLiteral("NIF"));
    for (int c = 0; c < 5; ++c) EXPECT_EQ(ventana.grid->textMatrix(1, c), QString());
    EXPECT_EQ(ventana.grid->row(), 1);
    // Asks for each button, so one left enabled is enough to fail.
    EXPECT_FALSE(ventana.cmd[1]->isEnabled() || ventana.cmd[2]->isEnabled() || ventana.cmd[3]->isEnabled());
}

TEST_F(GridTest, FewerRowsTheSecondTimeLeaveExactlyTheNewRows) {
    clsControladorGrid grid;
    Inicializar(grid);
    grid.CargarGrid(PorNombre());
    // Starts from the full list, so that 28 rows have to go.
    ASSERT_EQ(ventana.grid->rows(), 31);
    grid.AddCondicionConsulta(QStringLiteral("PROVINCIA"), QStringLiteral("="), std::int32_t{48},
                              QStringLiteral("C050_PROVINCIA"));
    grid.CargarGrid(PorNombre());
    EXPECT_EQ(ventana.grid->rows(), 3);
    FilasAlPasoDeSusDatos(grid);
    // The last row holds its new text, not that of the longer list before.
    EXPECT_EQ(ventana.grid->textMatrix(2, 1), QStringLiteral("Zubiaurre & <Hijos>"));
}

TEST_F(GridTest, AConditionWithAnEmptyValueDoesNotFilter) {
    clsControladorGrid grid;
    // The number 0 counts as an empty value, so the condition is left out of the statement
    // altogether. A filter on the value 0 therefore cannot be expressed this way.
    grid.AddCondicionConsulta(QStringLiteral("PROVINCIA"), QStringLiteral("="), std::int32_t{0});
    Inicializar(grid);
    grid.CargarGrid(PorNombre());
    EXPECT_FALSE(conexiones.consultas.at(0).contains(QStringLiteral("WHERE")));
    EXPECT_EQ(grid.lngFilas(), 30);
}

TEST_F(GridTest, ColumnsAreSetAndABadOneIsReportedTwice) {
    clsControladorGrid grid;
    // Columns are given from 1 and set on the grid from 0: 1 goes to grid column 0 and 3 to grid
    // column 2.
    grid.AddColumna(1, 1500, platform::FlexGrid::CenterCenter);
    // A width of 0 hides the column.
    grid.AddColumna(3, 0, 0);
    // The grid has five columns, so 9 does not exist.
    grid.AddColumna(9, 1000, 0);
    grid.AddColumna(2, 3000, platform::FlexGrid::RightTop);
    ScopedMessageRecorder cajas;
    Inicializar(grid);
    EXPECT_EQ(cajas.titles(), QStringList(2, QStringLiteral("Columnas del grid")));
    EXPECT_EQ(ventana.grid->colWidth(0), 1500);
    EXPECT_EQ(ventana.grid->colAlignment(0), platform::FlexGrid::CenterCenter);
    EXPECT_EQ(ventana.grid->colWidth(2), 0);
    EXPECT_TRUE(ventana.grid->isColumnHidden(2));
    // Column 2 was added after the bad one and still got its width, so a bad column does not stop
    // those that follow.
    EXPECT_EQ(ventana.grid->colWidth(1), 3000);
    EXPECT_EQ(ventana.grid->colAlignment(1), platform::FlexGrid::RightTop);
}

TEST_F(GridTest, AConditionGivenItsColumnBeforeInitialisingKeepsItWithABox) {
    clsControladorGrid grid;
    // The column is normally filled in during initialisation; giving it beforehand raises one box,
    // but the condition stays in force.
    grid.AddCondicionConsulta(QStringLiteral("PROVINCIA"), QStringLiteral("="), std::int32_t{20},
                              QStringLiteral("C050_PROVINCIA"));
    ScopedMessageRecorder cajas;
    Inicializar(grid);
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Inicialización del Grid ...")});
    grid.CargarGrid(PorNombre());
    // Only one person belongs to province 20, so the filter was applied.
    EXPECT_EQ(grid.lngFilas(), 1);
}

TEST_F(GridTest, AQueryThatCannotBeGeneratedShowsAnEmptyList) {
    clsControladorGrid grid;
    grid.AddCampoSeleccion(1);
    grid.AddControlDependiente(QStringLiteral("Cmd"), 1);
    // Works on the real manager and storage, without the wrappers, and names a connection that is
    // not defined. Initialising accepts it, and the trouble shows at the load.
    grid.Inicializar(pantallas_, conexiones_, trabajo_, objetos_, &ventana, QStringLiteral("NO_EXISTE"), kItem,
                     QStringLiteral("C"), ventana.grid);
    ScopedMessageRecorder cajas;
    grid.CargarGrid(PorNombre());
    // A single box: after the failed generation no second message comes from a query.
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Generar CONSULTA")});
    EXPECT_EQ(grid.lngFilas(), 0);
    // The same picture as a query without rows: a header, one blank row and the dependent button
    // disabled.
    EXPECT_EQ(ventana.grid->rows(), 2);
    EXPECT_FALSE(ventana.cmd[1]->isEnabled());
}

}  // namespace
}  // namespace prueba
