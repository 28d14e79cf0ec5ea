// The selection window driven offscreen: its captions in both languages,
// the filters, the order, the rows handed to the filing host, the states of
// its commands, the printed list, and its unload.
#include "filingmgr/F_SELECCION.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/Printer.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/WidgetTest.h"
#include "filingmgr/F_ORDEN.h"
#include "filingmgr/clsCampoConsulta.h"
#include "filingmgr/clsListView.h"
#include "filingmgr/tests/PresentacionPrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

using filingmgr::clsGesPresentacion;
using filingmgr::F_ORDEN;
using filingmgr::F_SELECCION;
using platform::ControlAdapter;
using platform::ScopedMessageRecorder;
using prueba::EntornoPresentacion;
using prueba::HostPrueba;

// Gives null when the control is missing or of another class. Most callers use the result
// unchecked, so name and index must exist in the window. The index picks one control of a group
// sharing a name, such as "cmd"; -1 is for a name used alone.
template <typename T>
T* Control(QWidget* p_Ventana, const char* p_szNombre, int p_intIndice = -1) {
    return qobject_cast<T*>(ControlAdapter::find(p_Ventana, QLatin1String(p_szNombre), p_intIndice));
}
// Indices used below: 0 opens the order dialog, 1 prints the selected returns, 2 makes the
// internet file, 3 changes the payment method and 4 leaves. Labels 1 to 3 caption the buttons of
// the same index, label 0 shows the order and label 4 the key hint.
QPushButton* Cmd(QWidget* v, int i) { return Control<QPushButton>(v, "cmd", i); }
QLabel* Lbl(QWidget* v, int i) { return Control<QLabel>(v, "lbl", i); }
QTreeView* Lista(QWidget* v) { return Control<QTreeView>(v, "lstPresentacion"); }

// Clicks list row p_intFila (from 1) with the modifiers, as the user does.
void ClicFila(QWidget* p_Ventana, int p_intFila, Qt::KeyboardModifiers p_Modificadores) {
    QTreeView* lista = Lista(p_Ventana);
    const QModelIndex indice = lista->model()->index(p_intFila - 1, 0);
    // A row outside the visible part has its rectangle outside the viewport, and the click would
    // miss it.
    lista->scrollTo(indice);
    // The viewport, not the tree view itself, receives the mouse events, and visualRect is in its
    // coordinates.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, p_Modificadores, lista->visualRect(indice).center());
}

// Returns what the program wrote to standard output, read as UTF-8. A program that cannot start,
// runs over 60 seconds or exits with another code than 0 gives an empty string, which the caller
// sees as missing text.
QString Ejecutar(const QString& p_strPrograma, const QStringList& p_Argumentos) {
    QProcess proceso;
    proceso.start(p_strPrograma, p_Argumentos);
    if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0) return QString();
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// Each test gets a new fixture and with it a new database, so rows that one test inserts do not
// reach the next. Tests that need a special configuration skip Abrir and set up the facade
// themselves.
class SeleccionTest : public ::testing::Test {
protected:
    explicit SeleccionTest(int p_intDeclaraciones = EntornoPresentacion::kDeclaraciones)
        : entorno_(p_intDeclaraciones) {}

    // A loaded facade with the host set, and its window shown.
    void Abrir(const QString& p_strIdioma = QStringLiteral("C")) {
        // The order matters: the fields are set first, then the configuration is loaded from them,
        // and the window gets the loaded facade before it is shown. A failed ASSERT here leaves
        // this helper, not the calling test.
        entorno_.Configurar(ges_, p_strIdioma);
        ges_.objPresentacion = &host_;
        // Catches boxes raised while loading and showing. It ends with this function, so a test
        // that expects boxes later makes a recorder of its own.
        ScopedMessageRecorder cajas;
        ASSERT_TRUE(ges_.booCargarConfiguracion(entorno_.referencia()));
        ventana_ = std::make_unique<F_SELECCION>();
        ventana_->objGesPresentacion = &ges_;
        ASSERT_TRUE(testsupport::showAndWait(ventana_.get()));
        ASSERT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
    QWidget* v() { return ventana_.get(); }
    int Filas() { return Lista(v())->model()->rowCount(); }
    // The counter shown in list row p_intFila (from 1), read from the list.
    QString ContadorMostrado(int p_intFila) {
        // The column is looked up by its Spanish title, so this works for a window opened in "C";
        // in "E" the title is "Zk." and the result is empty.
        const auto* modelo = Lista(v())->model();
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (modelo->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Nº"))
                return modelo->index(p_intFila - 1, c).data().toString();
        return QString();
    }

    // Members are destroyed in reverse order: the window goes before the host and the facade it
    // points to, and the database folder goes last.
    EntornoPresentacion entorno_;
    clsGesPresentacion ges_;
    HostPrueba host_;
    std::unique_ptr<F_SELECCION> ventana_;
};

class SeleccionVaciaTest : public SeleccionTest {
protected:
    // No returns, but the 50 declarants are still generated, so a test can insert returns for a
    // known NIF.
    SeleccionVaciaTest() : SeleccionTest(0) {}
};

// Opens one window per language on the same database, each with its own facade, and compares the
// visible texts with the table. The column titles are joined with "|", so a missing, extra or
// moved column fails as well.
TEST_F(SeleccionTest, CaptionsInBothLanguages) {
    const struct {
        const char* idioma;
        const char* caption;
        const char* ordenar;
        const char* salir;
        const char* imprimir;
        const char* internet;
        const char* formaPago;
        const char* todas;
        const char* lista;
        const char* teclas;
        const char* filtros[3];
        const char* todos;
        const char* cabeceras;
        const char* orden;
    } casos[] = {
        {"C",
         "Presentación de declaraciones",
         "&Ordenar por ...",
         "&Salir",
         "&IMPRIMIR declaraciones",
         "Obtener fichero para presentar por I&NTERNET",
         "&Modificar Forma de Pago",
         "Seleccionar &Todas",
         "Imprimir &Lista",
         "Mayúsculas o Control y clic: seleccionar varias declaraciones",
         {"Ejercicio", "Periodo", "Modelo"},
         "(Todos)",
         "NIF|Nombre|Ejercicio|Periodo|Modelo|Nº|A ingresar|Forma de pago|Presentada|Destino|Complementaria",
         "Nombre, NIF, Ejercicio, Código, Nº"},
        {"E",
         "Aitorpenen aurkezpena",
         "&Ordenatu honen arabera...",
         "&Irten",
         "Aitorpenak INP&RIMATU",
         "I&NTERNET bidez aurkezteko fitxategia lortu",
         "Ordainketa-modua &aldatu",
         "Hautatu &guztiak",
         "Inprimatu &zerrenda",
         "Maiuskulak edo Kontrol eta klik: hainbat aitorpen hautatu",
         {"Ekitaldia", "Aldia", "Eredua"},
         "(Guztiak)",
         "IFZ|Izena|Ekitaldia|Aldia|Eredua|Zk.|Ordaintzekoa|Ordainketa-modua|Aurkeztua|Nola|Osagarria",
         "Izena, IFZ, Ekitaldia, Kodea, Zk."},
    };
    for (const auto& c : casos) {
        clsGesPresentacion ges;
        entorno_.Configurar(ges, QLatin1String(c.idioma));
        ges.booHabilitarFormaPago = true;
        ScopedMessageRecorder cajas;
        ASSERT_TRUE(ges.booCargarConfiguracion(entorno_.referencia()));
        F_SELECCION ventana;
        ventana.objGesPresentacion = &ges;
        ASSERT_TRUE(testsupport::showAndWait(&ventana));
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
        EXPECT_EQ(ventana.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(Cmd(&ventana, 0)->text(), QString::fromUtf8(c.ordenar));
        EXPECT_EQ(Cmd(&ventana, 4)->text(), QString::fromUtf8(c.salir));
        EXPECT_EQ(Lbl(&ventana, 1)->text(), QString::fromUtf8(c.imprimir));
        EXPECT_EQ(Lbl(&ventana, 2)->text(), QString::fromUtf8(c.internet));
        EXPECT_EQ(Lbl(&ventana, 3)->text(), QString::fromUtf8(c.formaPago));
        EXPECT_EQ(Control<QPushButton>(&ventana, "cmdSelAll")->text(), QString::fromUtf8(c.todas));
        EXPECT_EQ(Control<QPushButton>(&ventana, "cmdImprimirLista")->text(), QString::fromUtf8(c.lista));
        EXPECT_EQ(Lbl(&ventana, 4)->text(), QString::fromUtf8(c.teclas));
        EXPECT_FALSE(Control<QPushButton>(&ventana, "cmdImprimirLista")->toolTip().isEmpty());
        // The order by the list's column titles, whole in its tool tip.
        EXPECT_EQ(Lbl(&ventana, 0)->text(), QString::fromUtf8(c.orden));
        EXPECT_EQ(Lbl(&ventana, 0)->toolTip(), ges.strListaOrdenacion());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Control<QLabel>(&ventana, "lblCombo", i)->text(), QString::fromUtf8(c.filtros[i]));
            QComboBox* combo = Control<QComboBox>(&ventana, "cboSeleccion", i);
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->itemText(0), QString::fromUtf8(c.todos));
            // Entry 0 stands for no filter. All three combos start there, which is why the list
            // below holds the full 2,000 rows.
            EXPECT_EQ(combo->currentIndex(), 0);
        }
        // Each filter after the one before it, as wide as its row says.
        QComboBox* primero = Control<QComboBox>(&ventana, "cboSeleccion", 0);
        QComboBox* segundo = Control<QComboBox>(&ventana, "cboSeleccion", 1);
        // At 15 twips to the pixel, 1300 twips are 86.67 pixels, rounded to 87, and 87 times 15 is
        // 1305.
        EXPECT_EQ(ControlAdapter::width(primero), 1305);  // 1300 twips, to the pixel
        // The filters are chained: a combo starts 100 twips after the right edge of the one
        // before, so a wider first combo pushes the second along, and its label with it.
        EXPECT_EQ(segundo->x(), primero->x() + primero->width() + ControlAdapter::pixelsFromTwips(100));
        EXPECT_EQ(Control<QLabel>(&ventana, "lblCombo", 1)->x(), segundo->x());
        QStringList cabeceras;
        const auto* modelo = Lista(&ventana)->model();
        for (int i = 0; i < modelo->columnCount(); ++i) cabeceras << modelo->headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(cabeceras.join(u'|'), QString::fromUtf8(c.cabeceras));
        EXPECT_EQ(modelo->rowCount(), EntornoPresentacion::kDeclaraciones);
        ventana.close();
    }
}

TEST_F(SeleccionTest, AFilterChosenInItsComboRereadsTheList) {
    Abrir();
    ASSERT_EQ(Filas(), EntornoPresentacion::kDeclaraciones);
    QComboBox* ejercicio = Control<QComboBox>(v(), "cboSeleccion", 0);
    QComboBox* periodo = Control<QComboBox>(v(), "cboSeleccion", 1);
    // Changing the index is enough to reread the list, and the rows are counted straight after. A
    // text that is not found would give index -1 and fail on the count.
    ejercicio->setCurrentIndex(ejercicio->findText(QStringLiteral("2004")));
    // 40 returns for each of 50 declarants, half of them in each year: 50 times 20.
    EXPECT_EQ(Filas(), 1000);
    periodo->setCurrentIndex(periodo->findText(QStringLiteral("1er trimestre")));
    // The generator gives a declarant each quarter twice a year, in slots 0 and 16, so 50 times 2.
    EXPECT_EQ(Filas(), 100);
    for (int f = 1; f <= Filas(); ++f) {
        // Rows and columns count from 1 here: column 3 is the year and 4 the period, shown as text
        // and not as the stored "1T".
        ASSERT_EQ(ventana_->ListView().strTexto(f, 3), QStringLiteral("2004"));
        ASSERT_EQ(ventana_->ListView().strTexto(f, 4), QStringLiteral("1er trimestre"));
    }
    // Lifting the year filter keeps the period filter, so the 100 rows of 2003 join those of 2004.
    ejercicio->setCurrentIndex(0);
    EXPECT_EQ(Filas(), 200);
    // The list shows the facade's rows, in its order, position for position.
    for (int f = 1; f <= Filas(); ++f)
        ASSERT_EQ(ContadorMostrado(f), ges_.colDeclaraciones.at(f)->value(QStringLiteral("CONTADOR")));
}

TEST_F(SeleccionTest, SelectedRowsReachTheHostInListOrder) {
    Abrir();
    // The rows are clicked as 10, 3, 1 on purpose: the host must get them as 1, 3, 10, by position
    // and not by order of clicking.
    ClicFila(v(), 10, Qt::NoModifier);
    ClicFila(v(), 3, Qt::ControlModifier);
    ClicFila(v(), 1, Qt::ControlModifier);
    // During the run every control is disabled and the window stays open.
    bool booDuranteDeshabilitado = false;
    bool booDuranteAbierta = false;
    // Runs inside the host's booRealizarPresentacion, while the window is still handling the
    // button click. The results are kept in flags and checked after the click returns.
    host_.durante = [&] {
        booDuranteDeshabilitado = !Cmd(v(), 4)->isEnabled() && !Lista(v())->isEnabled() &&
                                  !Control<QComboBox>(v(), "cboSeleccion", 0)->isEnabled();
        // The window has to ignore a close request during a run; the next line sees it still
        // visible and active.
        v()->close();
        booDuranteAbierta = v()->isVisible() && ventana_->booActivo;
    };
    ScopedMessageRecorder cajas;
    QTest::mouseClick(Cmd(v(), 1), Qt::LeftButton);
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    // One click makes two calls, first the validation and then the run, and both get the same
    // rows.
    ASSERT_EQ(host_.llamadas.size(), 2u);
    const QStringList esperados = {ContadorMostrado(1), ContadorMostrado(3), ContadorMostrado(10)};
    EXPECT_EQ(host_.llamadas[0].miembro, QStringLiteral("booValidarSeleccion"));
    EXPECT_EQ(host_.llamadas[0].tipo, QStringLiteral("P"));
    EXPECT_EQ(host_.llamadas[0].contadores, esperados);
    EXPECT_EQ(host_.llamadas[1].miembro, QStringLiteral("booRealizarPresentacion"));
    EXPECT_EQ(host_.llamadas[1].contadores, esperados);
    EXPECT_TRUE(booDuranteDeshabilitado);
    EXPECT_TRUE(booDuranteAbierta);
    // Afterwards the controls are as they were.
    EXPECT_TRUE(Cmd(v(), 4)->isEnabled());
    EXPECT_TRUE(Lista(v())->isEnabled());
    EXPECT_TRUE(Cmd(v(), 1)->isEnabled());

    // Select all, internet file: every row, top to bottom.
    host_.llamadas.clear();
    // The hook would try to close the window again and overwrite the flags in the second run.
    host_.durante = nullptr;
    QTest::mouseClick(Control<QPushButton>(v(), "cmdSelAll"), Qt::LeftButton);
    // The run succeeded, so the internet filing service's prompt is
    // offered; it is answered No.
    bool booPregunta = false;
    QTimer respuesta;
    // The prompt holds up the click that starts the run, so the test cannot answer it in sequence.
    // The timer fires in the prompt's own event loop and looks for its window every 20 ms.
    QObject::connect(&respuesta, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("F_TRAMIGUNE") || !w->isVisible()) continue;
            for (QPushButton* b : w->findChildren<QPushButton*>(QStringLiteral("cmd"))) {
                // The prompt's buttons share the object name "cmd" and are told apart by their
                // "indice" property; 1 is No.
                if (b->property("indice").toInt() != 1) continue;
                booPregunta = true;
                // Stopped before the click, so that no further tick can answer the prompt a second
                // time.
                respuesta.stop();
                b->click();
                return;
            }
        }
    });
    respuesta.start(20);
    QTest::mouseClick(Cmd(v(), 2), Qt::LeftButton);
    // Covers the case where no prompt came, in which the timer would keep running; booPregunta
    // then fails the test.
    respuesta.stop();
    EXPECT_TRUE(booPregunta);
    ASSERT_EQ(host_.llamadas.size(), 2u);
    EXPECT_EQ(host_.llamadas[1].tipo, QStringLiteral("I"));
    // With all rows selected, the host's list must equal the facade's collection, in the same
    // order.
    EXPECT_EQ(host_.llamadas[1].contadores, prueba::Contadores(ges_.colDeclaraciones));
    EXPECT_EQ(host_.llamadas[1].contadores.size(), EntornoPresentacion::kDeclaraciones);

    // After the run the window closes when asked.
    QTest::mouseClick(Cmd(v(), 4), Qt::LeftButton);
    // The same close that was ignored during the run now works, so the block lasts no longer than
    // the run.
    EXPECT_FALSE(ventana_->booActivo);
    EXPECT_FALSE(v()->isVisible());
}

TEST_F(SeleccionTest, TheHostsRefusalIsShownAndNothingRuns) {
    Abrir();
    host_.booValida = false;
    ScopedMessageRecorder cajas;
    QTest::mouseClick(Cmd(v(), 1), Qt::LeftButton);  // nothing selected: handed over empty
    // A single logged call proves that the validation was asked and the run was not started. An
    // empty selection is the host's to judge; the window does not stop it.
    ASSERT_EQ(host_.llamadas.size(), 1u);
    EXPECT_TRUE(host_.llamadas[0].contadores.isEmpty());
    ASSERT_EQ(cajas.requests().size(), 1u);
    // The box carries the facade's caption as its title and the host's own text unchanged.
    EXPECT_EQ(cajas.titles().at(0), QStringLiteral("Presentación de declaraciones"));
    EXPECT_EQ(cajas.texts().at(0), host_.strError);
    // A refusal must also give the commands back, or the user could not correct the selection and
    // try again.
    EXPECT_TRUE(Cmd(v(), 1)->isEnabled());

    // Without a host: its box, and nothing is handed over.
    ges_.objPresentacion = nullptr;
    cajas.clear();
    ClicFila(v(), 2, Qt::NoModifier);
    QTest::mouseClick(Cmd(v(), 2), Qt::LeftButton);
    EXPECT_EQ(cajas.texts(), QStringList{QStringLiteral("No se ha establecido el objeto presentacion")});
    // Still the one call from before: the missing host is noticed before any rows are handed over.
    EXPECT_EQ(host_.llamadas.size(), 1u);
}

TEST_F(SeleccionTest, ARunThatFiledRereadsFiltersAndListAndKeepsTheCommandStates) {
    Abrir();
    // The host reports through this flag that the data changed, which is what makes the window
    // reread after the run.
    host_.booRefrescar = true;
    host_.durante = [&] {
        // The host files a return of a new year meanwhile.
        ASSERT_TRUE(prueba::booEjecutar(
            entorno_.trabajo(), QStringLiteral("INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR, MODELO) "
                                               "VALUES ('10000000A', 2005, '1T', 9999, '560')")));
    };
    ClicFila(v(), 1, Qt::NoModifier);
    QTest::mouseClick(Cmd(v(), 1), Qt::LeftButton);
    // No filter is set, so the row inserted during the run must appear: 2,001.
    EXPECT_EQ(Filas(), EntornoPresentacion::kDeclaraciones + 1);
    QComboBox* ejercicio = Control<QComboBox>(v(), "cboSeleccion", 0);
    // The generated years are 2003 and 2004, so 2005 can be in the combo only if the filters were
    // filled again too.
    EXPECT_GE(ejercicio->findText(QStringLiteral("2005")), 0);
    EXPECT_TRUE(Cmd(v(), 1)->isEnabled());
    EXPECT_TRUE(ejercicio->isEnabled());
}

// A complementary return reads apart from the first return of its period:
// its row carries the mark in the list's own column, in either language.
struct CasoComplementaria {
    const char* idioma;
    const char* titulo;
    const char* marca;
};

// Built on the empty set, so the list holds just the two returns the test inserts.
class SeleccionComplementariaTest : public SeleccionVaciaTest,
                                    public ::testing::WithParamInterface<CasoComplementaria> {};

TEST_P(SeleccionComplementariaTest, AComplementaryReturnIsMarkedInItsColumn) {
    const CasoComplementaria& caso = GetParam();
    // Inserted before the window opens, since the list is read then. The two rows differ in
    // counter and in the complementary flag, 'N' and 'S'.
    ASSERT_TRUE(prueba::booEjecutar(
        entorno_.trabajo(),
        QStringLiteral("INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR, MODELO, COMPLEMENTARIA) VALUES "
                       "('10000000A', 2005, '1T', 1, '560', 'N'), ('10000000A', 2005, '1T', 2, '560', 'S')")));
    Abrir(QLatin1String(caso.idioma));
    const QAbstractItemModel* modelo = Lista(v())->model();
    ASSERT_EQ(modelo->rowCount(), 2);
    // Stays -1 when no column has the title, and the ASSERT below stops the test before the index
    // is used.
    int columna = -1;
    for (int c = 0; c < modelo->columnCount(); ++c)
        if (modelo->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(caso.titulo)) columna = c;
    ASSERT_GE(columna, 0);
    QStringList marcas;
    for (int f = 0; f < 2; ++f) marcas << modelo->index(f, columna).data().toString();
    // Sorting makes the check independent of the list's order: the blank of the 'N' row comes
    // first and the mark of the 'S' row second.
    marcas.sort();
    // The outer parentheses are needed because the macro would split its arguments at the comma
    // inside the braces.
    EXPECT_EQ(marcas, (QStringList{QString(), QString::fromUtf8(caso.marca)}));
}

INSTANTIATE_TEST_SUITE_P(Idiomas, SeleccionComplementariaTest,
                         ::testing::Values(CasoComplementaria{"C", "Complementaria", "Sí"},
                                           CasoComplementaria{"E", "Osagarria", "Bai"}));

TEST_F(SeleccionVaciaTest, WithoutRowsTheCommandsAreDisabledAndDoNothing) {
    Abrir();
    EXPECT_EQ(Filas(), 0);
    // Commands 1 to 3 work on rows and are disabled with their labels; ordering and leaving need
    // no rows and stay enabled.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(Cmd(v(), i)->isEnabled()) << i;
        EXPECT_FALSE(Lbl(v(), i)->isEnabled()) << i;
    }
    EXPECT_TRUE(Cmd(v(), 0)->isEnabled());
    EXPECT_TRUE(Cmd(v(), 4)->isEnabled());
    // Even when clicked by the program.
    ScopedMessageRecorder cajas;
    // In Qt, click() on a disabled button does nothing, so neither the host nor a message box may
    // be reached.
    for (int i = 1; i <= 3; ++i) Cmd(v(), i)->click();
    EXPECT_TRUE(host_.llamadas.empty());
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(SeleccionTest, CommandsTheFacadeDoesNotOfferStayHidden) {
    // Configurar turns the payment method on, so the two switches have to be cleared after it, and
    // before the window reads them.
    entorno_.Configurar(ges_);
    ges_.booHabilitarInternet = false;
    ges_.booHabilitarFormaPago = false;
    ges_.objPresentacion = &host_;
    ASSERT_TRUE(ges_.booCargarConfiguracion(entorno_.referencia()));
    F_SELECCION ventana;
    ventana.objGesPresentacion = &ges_;
    ASSERT_TRUE(testsupport::showAndWait(&ventana));
    EXPECT_FALSE(Cmd(&ventana, 2)->isVisible());
    EXPECT_FALSE(Lbl(&ventana, 2)->isVisible());
    EXPECT_FALSE(Cmd(&ventana, 3)->isVisible());
    // Hidden is not enough: the command must be disabled too, and stay so after the reread, when
    // commands could be enabled again because there are rows.
    EXPECT_FALSE(Cmd(&ventana, 3)->isEnabled());
    // A reread of the list leaves them hidden.
    QComboBox* ejercicio = Control<QComboBox>(&ventana, "cboSeleccion", 0);
    // Entry 1 is the first real year; choosing it filters the list and so rereads it.
    ejercicio->setCurrentIndex(1);
    EXPECT_FALSE(Cmd(&ventana, 2)->isVisible());
    EXPECT_FALSE(Cmd(&ventana, 3)->isVisible());
    EXPECT_FALSE(Cmd(&ventana, 3)->isEnabled());
    // The other commands are not affected by the two switches.
    EXPECT_TRUE(Cmd(&ventana, 1)->isVisible());
}

// Walks through no row, two rows and one row selected, in both languages. Only the last case may
// reach the host.
TEST_F(SeleccionTest, PaymentMethodOfOneReturn) {
    const struct {
        const char* idioma;
        const char* titulo;
    } casos[] = {{"C", "Cambiar Forma de Pago"}, {"E", "Aldatu Ordainera"}};
    for (const auto& c : casos) {
        clsGesPresentacion ges;
        entorno_.Configurar(ges, QLatin1String(c.idioma));
        // A new host for each language, so the call counts below start from zero.
        HostPrueba host;
        ges.objPresentacion = &host;
        ASSERT_TRUE(ges.booCargarConfiguracion(entorno_.referencia()));
        F_SELECCION ventana;
        ventana.objGesPresentacion = &ges;
        ASSERT_TRUE(testsupport::showAndWait(&ventana));
        ScopedMessageRecorder cajas;
        QTest::mouseClick(Cmd(&ventana, 3), Qt::LeftButton);  // none selected: nothing
        EXPECT_TRUE(cajas.requests().empty());
        ClicFila(&ventana, 4, Qt::NoModifier);
        ClicFila(&ventana, 6, Qt::ControlModifier);
        QTest::mouseClick(Cmd(&ventana, 3), Qt::LeftButton);
        // With two rows selected there is one box asking for a single return, and its text comes
        // from the facade's own messages in the chosen language.
        ASSERT_EQ(cajas.requests().size(), 1u);
        EXPECT_EQ(cajas.titles().at(0), QLatin1String(c.titulo));
        EXPECT_EQ(cajas.texts().at(0), ges.objGestorMensajes.strMensaje(QStringLiteral("M_FP_SELUNA")));
        EXPECT_TRUE(host.llamadas.empty());

        // A plain click replaces the selection of rows 4 and 6 by row 6 alone.
        ClicFila(&ventana, 6, Qt::NoModifier);
        QTest::mouseClick(Cmd(&ventana, 3), Qt::LeftButton);
        ASSERT_EQ(host.llamadas.size(), 1u);
        EXPECT_EQ(host.llamadas[0].contadores,
                  QStringList{ges.colDeclaraciones.at(6)->value(QStringLiteral("CONTADOR"))});
        // The list was reread and the same position is selected again.
        platform::Collection<std::int32_t> elegidos;
        // The cast is needed because ListView() gives a const reference and the query is not a
        // const method. The selected positions come back counted from 1.
        ASSERT_TRUE(const_cast<filingmgr::clsListView&>(ventana.ListView()).booElementosSeleccionados(elegidos));
        ASSERT_EQ(elegidos.count(), 1);
        EXPECT_EQ(elegidos.valueAt(1), 6);
        ventana.close();
    }
}

// Two visits to the order dialog, one left unchanged and one that changes the order. A row
// inserted directly into the database shows whether the list was reread.
TEST_F(SeleccionTest, TheOrderCommandRereadsOnlyAfterAChange) {
    Abrir();
    const QString primero = ContadorMostrado(1);
    // A return added behind the window's back shows only when the list is
    // reread.
    ASSERT_TRUE(prueba::booEjecutar(
        entorno_.trabajo(), QStringLiteral("INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR, MODELO) "
                                           "VALUES ('10000000A', 2003, '1T', 9999, '560')")));
    // Queued before the click because the dialog is modal: the click does not return until it
    // closes, and the callback runs in the dialog's event loop.
    QTimer::singleShot(0, [] {
        auto* orden = qobject_cast<F_ORDEN*>(QApplication::activeModalWidget());
        ASSERT_NE(orden, nullptr);
        orden->close();
    });
    QTest::mouseClick(Cmd(v(), 0), Qt::LeftButton);
    // The inserted row is still missing, so closing the dialog without a change did not read the
    // database again.
    EXPECT_EQ(Filas(), EntornoPresentacion::kDeclaraciones);

    // "<<", then the counter alone, descending by nothing but its own order.
    QTimer::singleShot(0, [] {
        auto* orden = qobject_cast<F_ORDEN*>(QApplication::activeModalWidget());
        ASSERT_NE(orden, nullptr);
        // Empties the current order first, so that the counter added next is the only key and not
        // the last of several.
        QTest::mouseClick(Control<QPushButton>(orden, "cmd", 3), Qt::LeftButton);
        QListWidget* disponibles = Control<QListWidget>(orden, "lst", 0);
        const auto encontrados = disponibles->findItems(QStringLiteral("Número de declaración"), Qt::MatchExactly);
        ASSERT_EQ(encontrados.size(), 1);
        disponibles->setCurrentItem(encontrados.first());
        QTest::mouseClick(Control<QPushButton>(orden, "cmd", 0), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>(orden, "cmdSalir"), Qt::LeftButton);
    });
    QTest::mouseClick(Cmd(v(), 0), Qt::LeftButton);
    // The inserted row now shows, which proves the reread.
    EXPECT_EQ(Filas(), EntornoPresentacion::kDeclaraciones + 1);
    // The label uses the short column title and the tool tip the field's full name, the same one
    // the dialog lists.
    EXPECT_EQ(Lbl(v(), 0)->text(), QStringLiteral("Nº"));
    EXPECT_EQ(Lbl(v(), 0)->toolTip(), QStringLiteral("Número de declaración"));
    EXPECT_EQ(ContadorMostrado(1), QStringLiteral("1"));
    // The generated counters run from 1 to 2000, so in ascending order 9999 comes last.
    EXPECT_EQ(ContadorMostrado(Filas()), QStringLiteral("9999"));
    EXPECT_NE(primero, QString());
}

TEST_F(SeleccionTest, UnloadingKeepsTheWidthsUnderThisListsOwnSections) {
    Abrir();
    // Section 1 counts from 0 and is the name column; the settings count from 1 and call it
    // Columna2.
    Lista(v())->header()->resizeSection(1, 300);
    // Leaving through the button writes the widths, so the file can be read straight after the
    // click.
    QTest::mouseClick(Cmd(v(), 4), Qt::LeftButton);
    EXPECT_FALSE(ventana_->booActivo);
    const QString prefijo = QStringLiteral("PRESENTACION - F_SELECCION - lstPresentacion - ");
    // Widths are stored in twips: 300 pixels times 15 are 4500.
    EXPECT_EQ(platform::readProfileString(entorno_.ini(), prefijo + QStringLiteral("Columna2"), QStringLiteral("Ancho"),
                                          {}, 256),
              QStringLiteral("4500"));
    EXPECT_EQ(platform::readProfileString(entorno_.ini(), prefijo + QStringLiteral("Configuracion"),
                                          QStringLiteral("Columnas"), {}, 256),
              QStringLiteral("11"));
    // Without the prefix, lists of other windows would share one section and overwrite each
    // other's widths.
    EXPECT_FALSE(platform::hasProfileSection(entorno_.ini(), QStringLiteral("Columna2")));

    // The next window of the configuration opens with that width.
    F_SELECCION otra;
    otra.objGesPresentacion = &ges_;
    ASSERT_TRUE(testsupport::showAndWait(&otra));
    // The facade is the same and was not loaded again. The stored 4500 twips come back as 300
    // pixels.
    EXPECT_EQ(Lista(&otra)->header()->sectionSize(1), 300);
    otra.close();
}

TEST_F(SeleccionTest, TheFacadeWaitsUntilTheWindowCloses) {
    entorno_.Configurar(ges_);
    ges_.objPresentacion = &host_;
    ASSERT_TRUE(ges_.booCargarConfiguracion(entorno_.referencia()));
    bool booVista = false;
    // Queued first, because booMostrarPantallaSeleccion does not return while the window is open.
    // The callback runs inside that wait and must close the window, or the wait would not end.
    QTimer::singleShot(0, [&] {
        ASSERT_FALSE(ges_.frmSeleccion.isNull());
        booVista = ges_.frmSeleccion->isVisible();
        // A second window asked for meanwhile is refused.
        EXPECT_FALSE(ges_.booMostrarPantallaSeleccion());
        QTest::mouseClick(Cmd(ges_.frmSeleccion, 4), Qt::LeftButton);
    });
    ScopedMessageRecorder cajas;
    EXPECT_TRUE(ges_.booMostrarPantallaSeleccion());
    EXPECT_TRUE(booVista);
    // The facade's pointer clears itself when the window goes, so a later call can open a new one.
    EXPECT_TRUE(ges_.frmSeleccion.isNull());
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
}

TEST_F(SeleccionTest, AFacadeClosedFromInsideARunEndsItsWaitWithoutHarm) {
    entorno_.Configurar(ges_);
    ges_.objPresentacion = &host_;
    ASSERT_TRUE(ges_.booCargarConfiguracion(entorno_.referencia()));
    // Asking for a refresh makes the case harder: after the run the window would reread a list
    // whose database has just been closed.
    host_.booRefrescar = true;
    // Closes the facade from the host's call, while the window's click handler and the facade's
    // wait are both still on the stack.
    host_.durante = [&] { ges_.Cerrar(); };
    QTimer::singleShot(0, [&] {
        ClicFila(ges_.frmSeleccion, 1, Qt::NoModifier);
        QTest::mouseClick(Cmd(ges_.frmSeleccion, 1), Qt::LeftButton);
    });
    ScopedMessageRecorder cajas;
    // The result is left unchecked; what counts is that the call returns, with the window gone and
    // the working database closed.
    ges_.booMostrarPantallaSeleccion();
    EXPECT_EQ(host_.llamadas.size(), 2u);
    EXPECT_TRUE(ges_.frmSeleccion.isNull());
    EXPECT_FALSE(ges_.dtbW.isOpen());
}

TEST_F(SeleccionTest, EnlargingTheWindowMovesTheBottomRowAndGrowsTheList) {
    Abrir();
    // The positions are taken before resizing, so the checks compare movements and do not depend
    // on the window's starting size.
    const QRect lista = Lista(v())->geometry();
    const QRect salir = Cmd(v(), 4)->geometry();
    const QRect ordenar = Cmd(v(), 0)->geometry();
    const QRect todas = Control<QPushButton>(v(), "cmdSelAll")->geometry();
    const QRect filtro = Control<QComboBox>(v(), "cboSeleccion", 0)->geometry();
    v()->resize(v()->width() + 150, v()->height() + 90);
    // Lets the pending resize events run, so that the controls are in their new places.
    QApplication::processEvents();
    EXPECT_EQ(Lista(v())->width(), lista.width() + 150);
    EXPECT_EQ(Lista(v())->height(), lista.height() + 90);
    // Leave keeps to the bottom right corner, the order button to the bottom left and select-all
    // to the right edge, while the filters stay where they were.
    EXPECT_EQ(Cmd(v(), 4)->pos(), salir.topLeft() + QPoint(150, 90));
    EXPECT_EQ(Cmd(v(), 0)->pos(), ordenar.topLeft() + QPoint(0, 90));
    EXPECT_EQ(Control<QPushButton>(v(), "cmdSelAll")->pos(), todas.topLeft() + QPoint(150, 0));
    EXPECT_EQ(Control<QComboBox>(v(), "cboSeleccion", 0)->geometry(), filtro);
}

class ImpresionListaTest : public SeleccionTest {
protected:
    // Twelve returns, one each for the first twelve declarants, keep the list short enough to
    // check line by line.
    ImpresionListaTest() : SeleccionTest(12) {}
};

TEST_F(ImpresionListaTest, PrintsEveryLoadedRowWithItsHeaderAndCount) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    Abrir();
    ASSERT_TRUE(platform::Printer::instance().select(platform::Printer::kPdfPrinterName));
    ScopedMessageRecorder cajas;
    QTest::mouseClick(Control<QPushButton>(v(), "cmdImprimirLista"), Qt::LeftButton);
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    const QString pdf = platform::Printer::instance().lastOutputFile();
    ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    // Kept beside the test's other pictures, to be looked at.
    const QString carpeta = QDir(QStringLiteral(RD_TEST_BINARY_DIR)).filePath(QStringLiteral("ventanas"));
    QDir().mkpath(carpeta);
    // QFile::copy does not overwrite, so the picture of an earlier run has to go first.
    QFile::remove(QDir(carpeta).filePath(QStringLiteral("lista.pdf")));
    QFile::copy(pdf, QDir(carpeta).filePath(QStringLiteral("lista.pdf")));
    // "-layout" keeps the printed columns side by side, and the last "-" sends the text to
    // standard output.
    QString texto = Ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // pdftotext ends a page with a form feed, which would otherwise stick to the start of a line
    // and upset the comparisons.
    texto.remove(u'\f');
    QStringList lineas = texto.split(u'\n');
    for (QString& l : lineas)
        while (l.endsWith(u' ')) l.chop(1);
    // Empty lines are dropped after the trimming, so the positions used below count printed lines
    // only.
    lineas.removeAll(QString());
    // Visible columns: 9 + 40 + 4 + 14 + 3 + 6 + 16 + 14 + 10 + 1 + 14
    // characters, each after a blank, between margins of 5.
    const int ancho = 5 + (9 + 40 + 4 + 14 + 3 + 6 + 16 + 14 + 10 + 1 + 14 + 11) + 5;
    ASSERT_GE(lineas.size(), 4 + 12 + 3);
    // The rule spans the full width: 131 characters of columns, 11 blanks and two margins of 5
    // make 152 dashes.
    EXPECT_EQ(lineas.at(0).trimmed(), QString(ancho, u'-'));
    EXPECT_EQ(lineas.at(1).trimmed(), QStringLiteral("Lista de declaraciones"));
    EXPECT_TRUE(lineas.at(3).contains(QStringLiteral("NIF")) && lineas.at(3).contains(QStringLiteral("Nombre")));
    // The count is the last line but one of the list.
    const QString ultima = lineas.at(lineas.size() - 2).trimmed();
    EXPECT_EQ(ultima, QStringLiteral("Número de declaraciones: 12"));
    const FuncColecciones::FilaRegistro& fila = *ges_.colDeclaraciones.at(1);
    EXPECT_TRUE(texto.contains(fila.value(QStringLiteral("NOMBRE")))) << texto.toStdString();
    // One line for each loaded row, its tax id after the margin.
    const QRegularExpression lineaFila(QStringLiteral("^ +[0-9]{8}A "));
    // The pattern needs blanks, eight digits and "A" at the start of the line, so titles, rules
    // and the count line do not match.
    EXPECT_EQ(lineas.filter(lineaFila).size(), 12) << texto.toStdString();
}

// The payment-method button shows its glyph in a font these machines
// have, not a bare "&".
TEST_F(SeleccionTest, ThePaymentMethodButtonShowsAGlyphOfAnInstalledFont) {
    clsGesPresentacion ges;
    entorno_.Configurar(ges, QStringLiteral("C"));
    ges.booHabilitarFormaPago = true;
    ASSERT_TRUE(ges.booCargarConfiguracion(entorno_.referencia()));
    F_SELECCION ventana;
    ventana.objGesPresentacion = &ges;
    ASSERT_TRUE(testsupport::showAndWait(&ventana));
    QPushButton* boton = Cmd(&ventana, 3);
    ASSERT_TRUE(boton->isVisible());
    EXPECT_EQ(boton->text(), F_SELECCION::kSimboloFormaPago);
    // QFontInfo tells which font is really used, not which was asked for, so a silent substitution
    // fails here.
    EXPECT_EQ(QFontInfo(boton->font()).family(), QStringLiteral("DejaVu Sans"));
    // Checks that the font has the symbol itself. Only the first UTF-16 unit is looked at, so the
    // symbol must fit in one.
    EXPECT_TRUE(QFontMetrics(boton->font()).inFontUcs4(F_SELECCION::kSimboloFormaPago.at(0).unicode()));
    const QString carpeta = QDir(QStringLiteral(RD_TEST_BINARY_DIR)).filePath(QStringLiteral("ventanas"));
    QDir().mkpath(carpeta);
    EXPECT_TRUE(
        boton->parentWidget()->grab().toImage().save(QDir(carpeta).filePath(QStringLiteral("F_SELECCION_FP.png"))));
    ventana.close();
}

// Saves pictures of the selection window in both languages and of the order dialog. It checks that
// they can be drawn and written, not what they look like.
TEST_F(SeleccionTest, RenderedForALook) {
    Abrir();
    ClicFila(v(), 2, Qt::NoModifier);
    ClicFila(v(), 4, Qt::ControlModifier);
    const QString carpeta = QDir(QStringLiteral(RD_TEST_BINARY_DIR)).filePath(QStringLiteral("ventanas"));
    QDir().mkpath(carpeta);
    const QImage seleccion = v()->grab().toImage();
    ASSERT_FALSE(seleccion.isNull());
    EXPECT_TRUE(seleccion.save(QDir(carpeta).filePath(QStringLiteral("F_SELECCION.png"))));
    {
        // A separate facade, since ges_ stays loaded in Spanish for the window already open and
        // for the order dialog below.
        clsGesPresentacion euskera;
        entorno_.Configurar(euskera, QStringLiteral("E"));
        ASSERT_TRUE(euskera.booCargarConfiguracion(entorno_.referencia()));
        F_SELECCION ventana;
        ventana.objGesPresentacion = &euskera;
        ASSERT_TRUE(testsupport::showAndWait(&ventana));
        EXPECT_TRUE(ventana.grab().toImage().save(QDir(carpeta).filePath(QStringLiteral("F_SELECCION_E.png"))));
        ventana.close();
    }
    F_ORDEN orden(v());
    orden.objGesPresentacion = &ges_;
    // Shown without its own modal loop, so the test can go on and take the picture directly.
    ASSERT_TRUE(testsupport::showAndWait(&orden));
    // Selects the second available field, so that the picture shows a selected entry.
    Control<QListWidget>(&orden, "lst", 0)->setCurrentRow(1);
    const QImage dialogo = orden.grab().toImage();
    ASSERT_FALSE(dialogo.isNull());
    EXPECT_TRUE(dialogo.save(QDir(carpeta).filePath(QStringLiteral("F_ORDEN.png"))));
    orden.close();
}

}  // namespace
