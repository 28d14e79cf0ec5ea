// The restore preview: captions and columns from the reference database in
// both languages, the declarants of the backup's database, the presenter
// line, the answer however the window is closed, and the column widths
// remembered.
#include "backupmgr/ClsLLamarInforme.h"
#include "backupmgr/F_INFORME_CS.h"
#include "backupmgr/tests/PruebasCopia.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/Database.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/TempMainFolder.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/WidgetTest.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace backupmgr_tests {
namespace {

using backupmgr::ClsLLamarInforme;
using backupmgr::F_INFORME_CS;
using platform::ControlAdapter;

// Gives each test a database to preview, a backup file and a settings file in a temporary folder.
// The backup file holds nothing but "185", because these tests use just its path and its time; the
// rows come from the database.
class InformeTest : public ::testing::Test {
protected:
    void SetUp() override {
        mensajes().clear();
        bde_ = folder_.root() + QStringLiteral("/previa.mdb");
        // Three declarants with two declarations each, the figures the first test expects to see.
        // A fatal failure here keeps the test body from running.
        ASSERT_TRUE(crearBaseTrabajo(bde_, 3, 2));
        copia_ = folder_.root() + QStringLiteral("/Copia Seguridad 560 2005.KVO");
        ASSERT_TRUE(escribir(copia_, "185"));
        ini_ = folder_.path(QStringLiteral("retdesk.INI"));
        // The query's name comes first and the key it is looked up by second. Tests change this
        // list to decide what the preview finds.
        consultas_.add(QStringLiteral("RESUMEN_DECLARANTES"), QStringLiteral("RESUMEN_DECLARANTES"));
    }
    // Fills in what the window needs and has to run before it is shown. The window gets a pointer
    // to the fixture's list of queries, not a list of its own, so the fixture must outlive it.
    void preparar(F_INFORME_CS& v, const QString& idioma = QStringLiteral("C")) {
        v.strIdioma = idioma;
        v.strBDE = bde_;
        v.strBDL = folder_.path(QStringLiteral("TD560R04.MDB"));
        v.strConfiguracion = ini_;
        v.strRutaCs = copia_;
        v.colConsultas = &consultas_;
    }
    // Reads the titles through the model. A list that was never loaded has no columns and gives an
    // empty result instead of following a null model.
    QStringList titulos(const QTableView* t) const {
        QStringList l;
        for (int c = 0; c < columnas(t); ++c) l << t->model()->headerData(c, Qt::Horizontal).toString();
        return l;
    }
    static int filas(const QTableView* t) { return t->model() ? t->model()->rowCount() : 0; }
    static int columnas(const QTableView* t) { return t->model() ? t->model()->columnCount() : 0; }
    // Needs a model, so the number of rows is asserted before a cell is read.
    static QModelIndex celda(const QTableView* t, int f, int c) { return t->model()->index(f, c); }
    // Builds the caller that opens the window itself and waits for its answer. It has its own list
    // of queries, filled by name, and does not use the fixture's.
    ClsLLamarInforme llamador() const {
        ClsLLamarInforme i;
        i.strBDL = folder_.path(QStringLiteral("TD560R04.MDB"));
        i.strConfiguracion = ini_;
        i.strRutaCs(copia_);
        i.strIdioma = QStringLiteral("C");
        i.strBDE = bde_;
        i.booAgregarConsultas(QStringLiteral("RESUMEN_DECLARANTES"));
        return i;
    }

    testsupport::TempMainFolder folder_;
    QString bde_, copia_, ini_;
    platform::Collection<QString> consultas_;
};

TEST_F(InformeTest, ShowsTheBackupsDeclarantsUnderTheReferenceColumns) {
    F_INFORME_CS v;
    preparar(v);
    ASSERT_TRUE(testsupport::showAndWait(&v));
    EXPECT_TRUE(v.BooActivo);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Recuperar copia de seguridad"));
    EXPECT_EQ(v.Lbl[0]->text(), QStringLiteral("Copia de seguridad:"));
    EXPECT_EQ(v.Lbl[1]->text(), QStringLiteral("Fecha de la copia:"));
    EXPECT_EQ(v.Fra->title(), QStringLiteral("Datos contenidos en la copia de seguridad"));
    EXPECT_EQ(v.Lbl[2]->text(), QStringLiteral("Resumen de los declarantes"));
    EXPECT_EQ(v.Lbl[4]->text(), QStringLiteral("Número de declarantes: 3"));
    EXPECT_EQ(v.Cmd[0]->text(), QStringLiteral("&Aceptar"));
    EXPECT_EQ(v.Cmd[1]->text(), QStringLiteral("&Cancelar"));
    // The path whole in the tip; shown, as much of it as fits, the file's
    // name always.
    EXPECT_EQ(v.LblDato[0]->toolTip(), copia_);
    // The path may be shortened to fit, so just its tail is certain: the last eight characters of
    // the name, "2005.KVO".
    EXPECT_TRUE(v.LblDato[0]->text().endsWith(QFileInfo(copia_).fileName().right(8)));
    // Measured with the label's own font, so the test holds whichever font the platform supplies.
    EXPECT_LE(v.LblDato[0]->fontMetrics().horizontalAdvance(v.LblDato[0]->text()),
              v.LblDato[0]->contentsRect().width());
    // The date shown is the file's modification time; this backup file has no header from which a
    // date could be read.
    EXPECT_EQ(v.LblDato[1]->text(), QFileInfo(copia_).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));

    // These titles come from the reference database; the query's own columns may be called
    // otherwise.
    EXPECT_EQ(titulos(v.LtCS), (QStringList{"NIF", "Nombre", "Declaraciones"}));
    ASSERT_EQ(filas(v.LtCS), 3);
    EXPECT_EQ(celda(v.LtCS, 0, 0).data().toString(), QStringLiteral("11111110H"));
    EXPECT_EQ(celda(v.LtCS, 0, 1).data().toString(), QStringLiteral("Declarante Núñez & O'Brien 1"));
    EXPECT_EQ(celda(v.LtCS, 0, 2).data().toString(), QStringLiteral("2"));
    // The number of declarations is aligned to the right; the bit test accepts any vertical
    // alignment beside it.
    EXPECT_TRUE(celda(v.LtCS, 0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);

    // Only the declarants' query is listed: the presenter line is hidden and
    // the list takes its place.
    EXPECT_FALSE(v.Lbl[3]->isVisible());
    EXPECT_FALSE(v.LblDato[2]->isVisible());
    // Positions count fifteen units to a pixel. Without the presenter the caption stands at 375
    // and the list 285 below it, at 660 instead of 990, with its height raised to 3615.
    EXPECT_EQ(ControlAdapter::top(v.Lbl[2]), 375);
    EXPECT_EQ(ControlAdapter::top(v.LtCS), 375 + 285);
    EXPECT_EQ(ControlAdapter::height(v.LtCS), 3330 + 285);

    // The backup's database is closed before the window is seen.
    platform::Database exclusiva;
    EXPECT_TRUE(exclusiva.open(bde_, true, true)) << exclusiva.lastError().description().toStdString();
    EXPECT_TRUE(mensajes().requests().empty()) << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(guardarImagen(&v, QStringLiteral("F_INFORME_CS")));
    v.close();
}

// The rows are those of the first test; the language alone changes, and with it both the captions
// and the column titles.
TEST_F(InformeTest, InEuskeraCaptionsAndColumnTitlesAreEuskera) {
    F_INFORME_CS v;
    preparar(v, QStringLiteral("E"));
    ASSERT_TRUE(testsupport::showAndWait(&v));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Segurtasun-kopia berreskuratu"));
    EXPECT_EQ(v.Lbl[4]->text(), QStringLiteral("Aitortzaile kopurua: 3"));
    EXPECT_EQ(v.Cmd[0]->text(), QStringLiteral("&Onartu"));
    EXPECT_EQ(titulos(v.LtCS), (QStringList{"IFZ", "Izena", "Aitorpenak"}));
    ASSERT_TRUE(guardarImagen(&v, QStringLiteral("F_INFORME_CS_eus")));
    v.close();
}

TEST_F(InformeTest, AColumnNotMarkedVisibleIsStillShown) {
    {
        platform::Database referencia;
        ASSERT_TRUE(referencia.open(folder_.path(QStringLiteral("TD560R04.MDB")), false, false));
        ASSERT_TRUE(referencia.execute(
            QStringLiteral("UPDATE COPIASEGURIDAD_CAMPOS SET VISIBLE = 'N' WHERE CAMPO = 'NOMBRE'")));
    }
    F_INFORME_CS v;
    preparar(v);
    ASSERT_TRUE(testsupport::showAndWait(&v));
    EXPECT_EQ(titulos(v.LtCS), (QStringList{"NIF", "Nombre", "Declaraciones"}));
    v.close();
}

TEST_F(InformeTest, WithThePresenterListedItsLastRowStaysAndTheListKeepsItsPlace) {
    // Replaces the fixture's database. The ORDER BY makes it certain which presenter row comes
    // last, and WHERE 0 gives the declarants' view its columns but no rows.
    ASSERT_TRUE(testsupport::createDatabase(
        bde_,
        QStringLiteral("CREATE TABLE P (A TEXT, B TEXT);"
                       "INSERT INTO P VALUES ('11111111H', 'Primero'), ('22222222J', 'Gestoría Lur');"
                       "CREATE VIEW RESUMEN_PRESENTADOR AS SELECT A, B FROM P ORDER BY A;"
                       "CREATE VIEW RESUMEN_DECLARANTES AS SELECT A AS NIF, B AS NOMBRE, 0 AS N FROM P WHERE 0;")));
    // Listing this second query is what brings the presenter line into view; having the view in
    // the database would not be enough.
    consultas_.add(QStringLiteral("RESUMEN_PRESENTADOR"), QStringLiteral("RESUMEN_PRESENTADOR"));
    F_INFORME_CS v;
    preparar(v);
    ASSERT_TRUE(testsupport::showAndWait(&v));
    EXPECT_TRUE(v.LblDato[2]->isVisible());
    // The two columns are joined by two blanks. The row of 'Primero' is read earlier and does not
    // remain.
    EXPECT_EQ(v.LblDato[2]->text(), QStringLiteral("22222222J  Gestoría Lur"));
    EXPECT_EQ(ControlAdapter::top(v.LtCS), 990);
    EXPECT_EQ(filas(v.LtCS), 0);
    // A query that ran and found nothing shows a 0, unlike one that is missing, where no number
    // follows the colon.
    EXPECT_EQ(v.Lbl[4]->text(), QStringLiteral("Número de declarantes: 0"));
    EXPECT_EQ(v.LblDato[0]->toolTip(), copia_);
    ASSERT_TRUE(guardarImagen(&v, QStringLiteral("F_INFORME_CS_presentador")));
    v.close();
}

// A backup whose declarants' query never ends (a recursive view) is read up
// to the bound of a database from outside: the preview says so in a box,
// and its Accept cannot go on to restore what could not be shown.
TEST_F(InformeTest, ADeclarantsQueryWithoutEndStopsAtTheBoundAndCannotBeAccepted) {
    // The view calls itself without a stopping condition and sorts nothing, so it can go on
    // delivering rows for as long as they are asked for.
    ASSERT_TRUE(testsupport::createDatabase(
        bde_, QStringLiteral("CREATE VIEW RESUMEN_DECLARANTES AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL "
                             "SELECT x + 1 FROM c) SELECT 'X' || x AS NIF, 'SIN FIN' AS NOMBRE, 0 AS N FROM c;")));
    F_INFORME_CS v;
    preparar(v);
    ASSERT_TRUE(testsupport::showAndWait(&v));
    EXPECT_TRUE(mensajes().texts().join(QLatin1Char('\n')).contains(QStringLiteral("No se ha cambiado nada")))
        << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    // The rows read up to the bound are not left in the list, where they could pass for the full
    // contents.
    EXPECT_EQ(filas(v.LtCS), 0);
    // Cancel stays enabled, so the window can still be left, and leaving it that way answers no.
    EXPECT_FALSE(v.Cmd[0]->isEnabled());
    EXPECT_TRUE(v.Cmd[1]->isEnabled());
    ASSERT_TRUE(guardarImagen(&v, QStringLiteral("F_INFORME_CS_sin_fin")));
    v.Cmd[1]->click();
    EXPECT_FALSE(v.booAceptar);
}

TEST_F(InformeTest, WithoutTheDeclarantsQueryItSaysSoAndShowsNothing) {
    // Takes out the query that the fixture added. The view still exists in the database, so it is
    // the list of queries that decides.
    consultas_.clear();
    F_INFORME_CS v;
    preparar(v);
    ASSERT_TRUE(testsupport::showAndWait(&v));
    const auto& cajas = mensajes().requests();
    const auto falta = std::find_if(cajas.begin(), cajas.end(), [](const platform::MessageBoxRequest& r) {
        return r.text == QStringLiteral("Falta la Consulta RESUMEN_DECLARANTES en la base de Datos");
    });
    // Fatal, because the box found is read in the next two checks.
    ASSERT_NE(falta, cajas.end());
    EXPECT_EQ(falta->kind, platform::MessageKind::Plain);
    EXPECT_EQ(falta->title, QString());
    // The path is not filled in either: the missing query is noticed before any of the backup's
    // data is shown.
    EXPECT_EQ(v.LblDato[0]->text(), QString());
    EXPECT_EQ(v.Lbl[4]->text(), QStringLiteral("Número de declarantes:"));
    v.close();
}

// A query name goes between brackets; one that would close them early is
// refused with the load's box, and nothing of it runs.
TEST_F(InformeTest, AQueryNameThatWouldLeaveItsBracketsIsRefusedAndNothingRuns) {
    consultas_.clear();
    // Put between brackets, this name would end them early and leave a complete statement, with
    // the real closing bracket hidden in an SQL comment. That statement would run and return
    // nothing, so an empty list alone proves little and the box is looked for as well.
    const QString nombre = QStringLiteral("RESUMEN_DECLARANTES] WHERE 0; --");
    // The key is the usual one, so the query is found in the list and the refusal is due to its
    // name.
    consultas_.add(nombre, QStringLiteral("RESUMEN_DECLARANTES"));
    F_INFORME_CS v;
    preparar(v);
    ASSERT_TRUE(testsupport::showAndWait(&v));
    const auto& cajas = mensajes().requests();
    const auto refusada = std::find_if(cajas.begin(), cajas.end(), [&](const platform::MessageBoxRequest& r) {
        return r.title == QStringLiteral("Cargar Declaraciones") &&
               r.text == QStringLiteral("El nombre '%1' no es un nombre válido de tabla o consulta.").arg(nombre);
    });
    EXPECT_NE(refusada, cajas.end());
    EXPECT_EQ(filas(v.LtCS), 0);
    v.close();
}

TEST_F(InformeTest, AMissingReferenceDatabaseLeavesAnEmptyWindowThatStillAnswers) {
    F_INFORME_CS v;
    preparar(v);
    // Set after the other values, so the reference database is the one thing missing.
    v.strBDL = folder_.root() + QStringLiteral("/no existe.mdb");
    ASSERT_TRUE(testsupport::showAndWait(&v));
    // Both steps that read the reference database report their failure in a box of their own: the
    // captions and the columns.
    EXPECT_TRUE(mensajes().titles().contains(QStringLiteral("Inicializar")));
    EXPECT_TRUE(mensajes().titles().contains(QStringLiteral("Agregar Fila")));
    EXPECT_EQ(v.windowTitle(), QString());
    EXPECT_EQ(columnas(v.LtCS), 0);
    // Accept still works here, unlike after the query without end, and closing clears the active
    // flag.
    v.Cmd[0]->click();
    EXPECT_TRUE(v.booAceptar);
    EXPECT_FALSE(v.BooActivo);
    EXPECT_FALSE(platform::hasProfileSection(ini_, QStringLiteral("LtCS - Configuracion")))
        << "an unprepared list saves no widths";
}

// Runs the real waiting call once for each way of leaving the window. The widths must be saved
// each time, also when the answer is no.
TEST_F(InformeTest, OnlyAcceptAnswersYesAndEveryWayOutEndsTheWait) {
    struct Caso {
        const char* nombre;
        std::function<void(QWidget&)> accion;
        bool respuesta;
    };
    const Caso casos[] = {
        {"accept", aceptarInforme(), true},
        {"cancel", cancelar(), false},
        {"close box", [](QWidget& v) { v.close(); }, false},
    };
    for (const Caso& c : casos) {
        // Removes the widths saved by the previous round, so the check at the end speaks for this
        // one. The second half of the condition covers the first round, when there may be nothing
        // to delete.
        ASSERT_TRUE(platform::deleteProfileSection(ini_, QStringLiteral("LtCS - Columna1")) ||
                    !platform::hasProfileSection(ini_, QStringLiteral("LtCS - Columna1")));
        ClsLLamarInforme i = llamador();
        Guion guion;
        // The step must be set before the window opens, because the call below does not return
        // until the window is closed.
        guion.paso(QStringLiteral("F_INFORME_CS"), [&c](QWidget& v) {
            EXPECT_EQ(v.windowModality(), Qt::ApplicationModal) << "nothing else may work on the closed database";
            c.accion(v);
        });
        i.MostrarFormularioInforme();
        EXPECT_EQ(i.booAceptar, c.respuesta) << c.nombre;
        EXPECT_TRUE(platform::hasProfileSection(ini_, QStringLiteral("LtCS - Columna1")))
            << c.nombre << ": widths saved";
    }
}

TEST_F(InformeTest, ColumnWidthsSetByTheUserAreThereNextTime) {
    {
        ClsLLamarInforme i = llamador();
        Guion guion;
        guion.paso(QStringLiteral("F_INFORME_CS"), [](QWidget& v) {
            // The step receives a plain widget, so the list is found by its object name. The
            // button pressed next is number 1, Cancel, so the new width has to be saved without
            // the preview being accepted.
            v.findChild<QTableView*>(QStringLiteral("LtCS"))->setColumnWidth(1, 250);
            Guion::pulsar(v, QStringLiteral("Cmd"), 1);
        });
        i.MostrarFormularioInforme();
    }
    // A second window on the same settings file: the width of 250 can only have come from there.
    F_INFORME_CS v;
    preparar(v);
    ASSERT_TRUE(testsupport::showAndWait(&v));
    EXPECT_EQ(v.LtCS->columnWidth(1), 250);
    v.close();
}

TEST_F(InformeTest, TheListAndTheButtonsFollowTheWindowsSize) {
    F_INFORME_CS v;
    preparar(v);
    ASSERT_TRUE(testsupport::showAndWait(&v));
    // Measured once the window is shown, so the differences below are due to the change of size
    // alone.
    const int arribaBoton = *ControlAdapter::top(v.Cmd[0]);
    const int altoLista = *ControlAdapter::height(v.LtCS);
    const int arribaEtiqueta = *ControlAdapter::top(v.Lbl[0]);
    v.resize(v.width() + 60, v.height() + 40);
    // Lets the pending resize events run; measured before that, the controls could still be in
    // their old places.
    QCoreApplication::processEvents();
    // The window grew by 40 pixels, and 40 * 15 = 600 units. The button moves down by as much as
    // the list grows, so the gap between them does not change.
    EXPECT_EQ(*ControlAdapter::top(v.Cmd[0]), arribaBoton + 600);
    EXPECT_EQ(*ControlAdapter::height(v.LtCS), altoLista + 600);
    EXPECT_EQ(*ControlAdapter::top(v.Lbl[0]), arribaEtiqueta) << "a caption stays beside its value";
    v.close();
}

// Names are compared without regard to case, so the second spelling counts as a repeat.
TEST_F(InformeTest, AQueryNameIsListedOnce) {
    ClsLLamarInforme i;
    EXPECT_TRUE(i.booAgregarConsultas(QStringLiteral("RESUMEN_DECLARANTES")));
    EXPECT_FALSE(i.booAgregarConsultas(QStringLiteral("resumen_declarantes")));
    // The list of titles has exactly one entry, so the first addition raised no box and the repeat
    // raised one.
    EXPECT_EQ(mensajes().titles(), QStringList{QStringLiteral("Agregar Consultas")});
    // Before any window has been shown the answer is no.
    EXPECT_FALSE(i.booAceptar);
}

}  // namespace
}  // namespace backupmgr_tests
