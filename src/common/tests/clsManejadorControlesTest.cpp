// The control manager on real widgets: proportional resize, remembered
// values in the INI file, enabled states saved and restored.
#include "common/clsManejadorControles.h"
#include "common/ctlTextBox.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/TempMainFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>

using platform::ControlAdapter;
using platform::ScopedMessageRecorder;

namespace {

// Builds a line edit under `padre`, which owns and deletes it. `indice` stays at -1 for a control
// that stands alone; from 0 up it is stored through the adapter, so several controls can share one
// name and still be told apart. Set the geometry here, before the control is registered, because
// the manager later computes from the geometry it saw at registration.
QWidget* hijo(QWidget* padre, const char* nombre, QRect px, int indice = -1) {
    auto* w = new QLineEdit(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    if (indice >= 0) ControlAdapter::setIndex(w, indice);
    w->setGeometry(px);
    return w;
}

// --- Resizing

TEST(ManejadorResize, ANeverInitialisedManagerRegistersNothing) {
    // The recorder collects the message boxes, so their titles and texts can be compared in the
    // order they came.
    ScopedMessageRecorder cajas;
    QWidget ventana;
    ventana.resize(400, 300);
    QWidget* c = hijo(&ventana, "txtA", QRect(10, 10, 100, 20));
    clsManejadorControles m;
    m.AsignarControlAdaptable(c, true, true, true, true, 1, 1);
    m.AsignarControlConMemoria(c, QStringLiteral("S"), QStringLiteral("K"), QString());
    // One box for each of the two registration calls: both check for the missing initialisation on
    // their own, and neither stores the control.
    ASSERT_EQ(cajas.requests().size(), 2u);
    EXPECT_EQ(cajas.titles(), QStringList({QStringLiteral("Desarrollo"), QStringLiteral("Desarrollo")}));
    EXPECT_EQ(cajas.texts().front(), QStringLiteral("No ha inicializado todavía el control"));
    // Emptied so that the check after `Resize` sees only what `Resize` itself reports.
    cajas.clear();
    ventana.resize(800, 600);
    m.Resize(&ventana);  // nothing registered: silent
    EXPECT_TRUE(cajas.requests().empty());
    EXPECT_EQ(c->geometry(), QRect(10, 10, 100, 20));
}

// A form inside an MDI area and a plain window are each passed to the wrong initialiser. The
// refusal must leave the manager uninitialised, which the later registration shows by reporting
// the same "Desarrollo" box as a manager that was never initialised.
TEST(ManejadorResize, EachInitialiserRefusesTheOtherKindOfWindow) {
    ScopedMessageRecorder cajas;
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    auto* hija = new QWidget;
    // `addSubWindow` wraps the form in a sub-window, and that parent is what makes it an MDI
    // child. The sub-window is also the one to resize, here and below.
    area->addSubWindow(hija)->resize(300, 200);
    QWidget normal;
    normal.resize(300, 200);
    QWidget* c = hijo(&normal, "txtA", QRect(0, 0, 10, 10));

    clsManejadorControles m;
    m.InicializarFormularioNormal(hija);
    m.InicializarFormularioMdiChild(&normal, 100, 100);
    ASSERT_EQ(cajas.texts().size(), 2u);
    EXPECT_EQ(
        cajas.texts()[0],
        QStringLiteral("Lo formularios MDIChild deben inicilizarse con la función InicializarFormularioMDIChild"));
    EXPECT_EQ(cajas.texts()[1], QStringLiteral("Lo formularios Normales (no MDIchild) deben inicilizarse con la "
                                               "función InicializarFormularioNormal"));
    cajas.clear();
    m.AsignarControlAdaptable(c, true, false, false, false, 1, 1);
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Desarrollo")});  // still not initialised

    clsManejadorControles mdi;
    // The reference size is in twips, 15 to a pixel: 4500 x 3000 is 300 x 200 px. With the
    // sub-window at 320 px the form counts as 20 px wider, so the box of 100 px becomes 120.
    mdi.InicializarFormularioMdiChild(hija, 4500, 3000);  // the given size, not the current one
    auto* caja = hijo(hija, "txtB", QRect(0, 0, 100, 20));
    mdi.AsignarControlAdaptable(caja, true, false, false, false, 1, 1);
    hija->parentWidget()->resize(320, 200);  // the sub-window: the form's outer size
    mdi.Resize(hija);
    EXPECT_EQ(caja->width(), 120);
}

// Window 600 x 400 px (9000 x 6000 twips); each case registers one control,
// resizes the window and compares the control's geometry in pixels. Ties
// (a half twip) go to the even twip: with proportion 2 and the window 3 px
// (45 twips) wider, 1500 twips become 1522 (101 px, not 102) and 1530
// become 1552 (103 px, not 104).
TEST(ManejadorResize, ProportionalResizeTable) {
    // The four flags choose what follows the window: width, height, left and top. `propAncho`
    // divides the horizontal change for both width and left, `propAlto` the vertical change for
    // height and top. In "proporcion 2" the window grows by 100 px, so the width gains 50 and goes
    // from 200 to 250.
    struct Caso {
        const char* nombre;
        bool ancho, alto, horizontal, vertical;
        int propAncho, propAlto;
        QRect inicial;
        QSize ventana;
        QRect esperado;
    } casos[] = {
        {"ancho y alto siguen", true, true, false, false, 1, 1, {10, 10, 200, 100}, {700, 450}, {10, 10, 300, 150}},
        {"arriba se mueve", false, false, false, true, 1, 1, {10, 350, 80, 20}, {600, 500}, {10, 450, 80, 20}},
        {"izquierda se mueve", false, false, true, false, 1, 1, {500, 10, 80, 20}, {650, 400}, {550, 10, 80, 20}},
        {"izquierda y arriba", false, false, true, true, 1, 1, {500, 350, 80, 20}, {610, 390}, {510, 340, 80, 20}},
        {"proporcion 2", true, false, false, false, 2, 1, {10, 10, 200, 20}, {700, 400}, {10, 10, 250, 20}},
        {"empate a par hacia abajo", true, false, false, false, 2, 1, {10, 10, 100, 20}, {603, 400}, {10, 10, 101, 20}},
        {"empate a par hacia arriba",
         true,
         false,
         false,
         false,
         2,
         1,
         {10, 10, 102, 20},
         {603, 400},
         {10, 10, 103, 20}},
        {"encoger", true, true, false, false, 1, 1, {10, 10, 200, 100}, {500, 350}, {10, 10, 100, 50}},
        {"tamano a cero no se aplica", true, false, false, false, 1, 1, {10, 10, 50, 20}, {540, 400}, {10, 10, 50, 20}},
        {"posicion negativa no se aplica",
         false,
         false,
         true,
         false,
         1,
         1,
         {30, 10, 50, 20},
         {560, 400},
         {30, 10, 50, 20}},
        {"posicion cero si se aplica", false, false, true, false, 1, 1, {30, 10, 50, 20}, {570, 400}, {0, 10, 50, 20}},
        {"nada sigue", false, false, false, false, 1, 1, {10, 10, 50, 20}, {900, 900}, {10, 10, 50, 20}},
    };
    // The limits differ for sizes and positions. A width of 50 in a window 60 px narrower would be
    // -10, so it stays at 50. A left of 30 with 40 px less would be -10 and also stays, but with
    // 30 px less it is exactly 0 and is applied.
    for (const Caso& c : casos) {
        // Recorder, window and manager are new for each case, so no registration carries over, and
        // the last check proves that a size or position left unapplied raises no box.
        ScopedMessageRecorder cajas;
        QWidget ventana;
        ventana.resize(600, 400);
        QWidget* control = hijo(&ventana, "txtDato", c.inicial);
        clsManejadorControles m;
        // Order matters: the initialiser takes the current 600 x 400 as the reference, so it has
        // to run before the control is registered and before the window changes size.
        m.InicializarFormularioNormal(&ventana);
        m.AsignarControlAdaptable(control, c.ancho, c.alto, c.horizontal, c.vertical, c.propAncho, c.propAlto);
        ventana.resize(c.ventana);
        m.Resize(&ventana);
        EXPECT_EQ(control->geometry(), c.esperado) << c.nombre;
        m.Resize(&ventana);  // works from the registered geometry: nothing accumulates
        EXPECT_EQ(control->geometry(), c.esperado) << c.nombre << " (twice)";
        EXPECT_TRUE(cajas.requests().empty()) << c.nombre;
    }
}

// The way back must give the exact starting geometry, also for a control whose left and top were
// 0. That value is a valid position to restore, not a sign that there is nothing to apply.
TEST(ManejadorResize, BackToTheReferenceSizeRestoresEveryControlEvenAtZero) {
    QWidget ventana;
    ventana.resize(600, 400);
    QWidget* borde = hijo(&ventana, "txtBorde", QRect(0, 0, 100, 20));  // at the left and top edges
    QWidget* otro = hijo(&ventana, "txtOtro", QRect(300, 200, 100, 40));
    clsManejadorControles m;
    m.InicializarFormularioNormal(&ventana);
    m.AsignarControlAdaptable(borde, true, false, true, true, 1, 1);
    m.AsignarControlAdaptable(otro, true, true, true, true, 2, 2);
    ventana.resize(620, 440);
    m.Resize(&ventana);
    // The window is 20 px wider and 40 px taller. With proportion 1 the left goes 0 to 20, the top
    // 0 to 40 and the width 100 to 120; the height is not flagged and stays at 20.
    EXPECT_EQ(borde->geometry(), QRect(20, 40, 120, 20));
    // Proportion 2 halves both changes: 10 px more for left and width, 20 px more for top and
    // height.
    EXPECT_EQ(otro->geometry(), QRect(310, 220, 110, 60));
    ventana.resize(600, 400);
    m.Resize(&ventana);
    // A control registered at 0 comes back to 0 instead of staying where the
    // larger window had put it.
    EXPECT_EQ(borde->geometry(), QRect(0, 0, 100, 20));
    EXPECT_EQ(otro->geometry(), QRect(300, 200, 100, 40));
}

// Controls are looked up again by name and index at resize time, so one deleted after its
// registration has to be reported without stopping the loop. One of the two deleted here has an
// index and the other has none, because the text of the box differs.
TEST(ManejadorResize, AMissingControlIsReportedAndTheOthersStillFollow) {
    ScopedMessageRecorder cajas;
    QWidget ventana;
    ventana.resize(600, 400);
    QWidget* cero = hijo(&ventana, "txtLinea", QRect(10, 10, 100, 20), 0);
    QWidget* uno = hijo(&ventana, "txtLinea", QRect(10, 40, 100, 20), 1);
    QWidget* suelto = hijo(&ventana, "txtSuelto", QRect(10, 70, 100, 20));
    clsManejadorControles m;
    m.InicializarFormularioNormal(&ventana);
    m.AsignarControlAdaptable(cero, true, false, false, false, 1, 1);
    m.AsignarControlAdaptable(uno, true, false, false, false, 1, 1);
    m.AsignarControlAdaptable(suelto, true, false, false, false, 1, 1);
    // Deleting a child widget also takes it out of its parent, so the lookup in the window no
    // longer finds it.
    delete uno;
    delete suelto;
    // A new control whose name merely begins like the deleted one must not be taken for it:
    // "txtSuelto" is still reported below.
    auto* nuevo = hijo(&ventana, "txtSuelto2", QRect(0, 0, 10, 10));
    Q_UNUSED(nuevo);
    ventana.resize(650, 400);
    m.Resize(&ventana);
    EXPECT_EQ(cero->width(), 150);
    // Two boxes for each missing control: the first carries the title "Resize Control", the second
    // the text that names the control. That is why titles are read at 0 and 2 and texts at 1 and
    // 3.
    ASSERT_EQ(cajas.requests().size(), 4u);
    EXPECT_EQ(cajas.titles()[0], QStringLiteral("Resize Control"));
    EXPECT_EQ(cajas.texts()[1], QStringLiteral("No se pudo recuperar el control 'txtLinea' de índice '1'."));
    EXPECT_EQ(cajas.titles()[2], QStringLiteral("Resize Control"));
    EXPECT_EQ(cajas.texts()[3], QStringLiteral("No se pudo recuperar el control 'txtSuelto'."));
}

// The horizontal proportion is 0 and the vertical one is 1. Width and left cannot be divided, so
// each raises its own box and keeps its value, while the 100 px of extra height still reach the
// top (100 to 200) and the height (20 to 120).
TEST(ManejadorResize, AProportionOfZeroIsReportedForEachDimensionThatUsesIt) {
    ScopedMessageRecorder cajas;
    QWidget ventana;
    ventana.resize(600, 400);
    QWidget* c = hijo(&ventana, "txtDato", QRect(100, 100, 100, 20));
    clsManejadorControles m;
    m.InicializarFormularioNormal(&ventana);
    m.AsignarControlAdaptable(c, true, true, true, true, 0, 1);
    ventana.resize(700, 500);
    m.Resize(&ventana);
    EXPECT_EQ(c->geometry(), QRect(100, 200, 100, 120));  // width and left kept
    EXPECT_EQ(cajas.titles(), QStringList({QStringLiteral("Resize Control"), QStringLiteral("Resize Control")}));
}

// --- Remembered values

class ManejadorMemoria : public testsupport::MainFolderTest {};

// A small options window for the tests of remembered values. The controls are children of
// `ventana` and go with it, so the pointers are valid only while this object lives. The two text
// boxes share a name, which makes the index decide which of them a stored value belongs to.
struct VentanaOpciones {
    VentanaOpciones() {
        ventana.resize(400, 300);
        localidad = new QLineEdit(&ventana);
        localidad->setObjectName(QStringLiteral("txtLocalidad"));
        copias = new QCheckBox(&ventana);
        copias->setObjectName(QStringLiteral("chkCopias"));
        for (int i = 0; i < 2; ++i) {
            linea[i] = new ctlTextBox(&ventana);
            linea[i]->setObjectName(QStringLiteral("txtLinea"));
            ControlAdapter::setIndex(linea[i], i);
        }
    }
    // Initialises the manager for this window and registers three controls with section, key and
    // default. The blanks around the first section and key are deliberate: the tests read them
    // back without blanks, so registration has to trim them. `linea[0]` is left out on purpose, to
    // show that its namesake's value does not reach it.
    void registrar(clsManejadorControles& m) {
        m.InicializarFormularioNormal(&ventana);
        m.AsignarControlConMemoria(localidad, QStringLiteral(" OPCIONES IMPRESION "), QStringLiteral(" Localidad "),
                                   QStringLiteral("Vitoria"));
        m.AsignarControlConMemoria(copias, QStringLiteral("OPCIONES IMPRESION"), QStringLiteral("Copias"),
                                   QStringLiteral("1"));
        m.AsignarControlConMemoria(linea[1], QStringLiteral("Lineas"), QStringLiteral("Segunda"), QString());
    }
    QWidget ventana;
    QLineEdit* localidad;
    QCheckBox* copias;
    ctlTextBox* linea[2];
};

TEST_F(ManejadorMemoria, TheConfigurationFileIsTheProgramsInTheMainFolder) {
    clsManejadorControles m;
    // `completeBaseName` drops only the last suffix, so a program called "a.b.exe" would give
    // "a.b".
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    EXPECT_EQ(m.strFicheroConfiguracion, folder_.mainFolder() + QLatin1Char('/') + programa + QStringLiteral(".INI"));
}

// A full round trip: the first window loads its defaults, is edited and saved, and a second one
// with a new manager loads the result. The inner block destroys the first pair beforehand, so the
// values can only have come through the file.
TEST_F(ManejadorMemoria, ValuesSurviveANewWindow) {
    ScopedMessageRecorder cajas;
    {
        VentanaOpciones v;
        clsManejadorControles m;
        v.registrar(m);
        m.CargarControlesConMemoria(&v.ventana);
        EXPECT_EQ(v.localidad->text(), QStringLiteral("Vitoria"));  // nothing stored yet: the defaults
        EXPECT_TRUE(v.copias->isChecked());
        v.localidad->setText(QStringLiteral("Donostia"));
        v.copias->setChecked(false);
        v.linea[1]->Text(QStringLiteral("Segunda línea"));
        m.GuardarControlesConMemoria(&v.ventana);
    }
    const QString ini = folder_.mainFolder() + QLatin1Char('/') +
                        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".INI");
    // Read straight from the file under the trimmed names, which proves that the registered blanks
    // were not written.
    EXPECT_EQ(platform::readProfileString(ini, QStringLiteral("OPCIONES IMPRESION"), QStringLiteral("Localidad")),
              QStringLiteral("Donostia"));
    VentanaOpciones otra;
    clsManejadorControles m2;
    otra.registrar(m2);
    m2.CargarControlesConMemoria(&otra.ventana);
    EXPECT_EQ(otra.localidad->text(), QStringLiteral("Donostia"));
    // The default "1" would check the box, so an unchecked one shows that the cleared state was
    // stored and read back.
    EXPECT_FALSE(otra.copias->isChecked());
    EXPECT_EQ(otra.linea[1]->Text(), QStringLiteral("Segunda línea"));
    EXPECT_EQ(otra.linea[0]->Text(), QString());
    EXPECT_TRUE(cajas.requests().empty());
}

// The values are written to the file directly, bypassing the save, to see what loading alone does
// to them. 300 characters come back as 255, and the quoted text loses its quotes and its outer
// blanks but keeps the one in the middle.
TEST_F(ManejadorMemoria, StoredValuesAreTrimmedAndCutTo255Characters) {
    VentanaOpciones v;
    clsManejadorControles m;
    // The path is a public field that can be replaced before loading or saving; the test then
    // reads and writes its own file instead of the program's.
    m.strFicheroConfiguracion = folder_.path(QStringLiteral("Opciones.ini"));
    v.registrar(m);
    const QString largo = QString(300, QLatin1Char('x'));
    platform::writeProfileString(m.strFicheroConfiguracion, QStringLiteral("Lineas"), QStringLiteral("Segunda"), largo);
    platform::writeProfileString(m.strFicheroConfiguracion, QStringLiteral("OPCIONES IMPRESION"),
                                 QStringLiteral("Localidad"), QStringLiteral("\"  entre blancos  \""));
    m.CargarControlesConMemoria(&v.ventana);
    EXPECT_EQ(v.linea[1]->text(), QString(255, QLatin1Char('x')));
    EXPECT_EQ(v.localidad->text(), QStringLiteral("entre blancos"));
}

// The check box is deleted after its registration. Saving raises one box for it, still writes the
// town and leaves the key "Copias" out of the file.
TEST_F(ManejadorMemoria, SavingWithAControlMissingSavesTheOthers) {
    ScopedMessageRecorder cajas;
    VentanaOpciones v;
    clsManejadorControles m;
    m.strFicheroConfiguracion = folder_.path(QStringLiteral("Opciones.ini"));
    v.registrar(m);
    v.localidad->setText(QStringLiteral("Eibar"));
    delete v.copias;
    m.GuardarControlesConMemoria(&v.ventana);
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Guardar Controles con Memoria")});
    EXPECT_EQ(platform::readProfileString(m.strFicheroConfiguracion, QStringLiteral("OPCIONES IMPRESION"),
                                          QStringLiteral("Localidad")),
              QStringLiteral("Eibar"));
    EXPECT_EQ(platform::readProfileString(m.strFicheroConfiguracion, QStringLiteral("OPCIONES IMPRESION"),
                                          QStringLiteral("Copias"), QStringLiteral("<none>")),
              QStringLiteral("<none>"));
}

// --- Enabled states

class ManejadorEstados : public ::testing::Test {
protected:
    // Builds ten named controls: fields, a button, a frame with children, three boxes sharing a
    // name, and two menu entries. Four of them start disabled, one of the three boxes among them,
    // so a restore that simply enabled everything would fail. The frame matters because Qt also
    // disables the children of a disabled group box, which could hide their own state.
    void SetUp() override {
        form = std::make_unique<QMainWindow>();
        auto* central = new QWidget(form.get());
        form->setCentralWidget(central);
        // Takes a `QObject` because the menu entries are actions, not widgets.
        auto nombrar = [](QObject* o, const char* nombre, int indice = -1) {
            o->setObjectName(QString::fromLatin1(nombre));
            if (indice >= 0) ControlAdapter::setIndex(o, indice);
            return o;
        };
        nombrar(new QLineEdit(central), "txtNombre");
        nombrar(new QPushButton(central), "cmdImprimir");
        auto* marco = new QGroupBox(central);
        nombrar(marco, "fraOpciones");
        nombrar(new QCheckBox(marco), "chkCopia");
        nombrar(new QLabel(marco), "lblAviso");
        for (int i = 0; i < 3; ++i) nombrar(new ctlTextBox(marco), "txtCasilla", i);
        QMenu* menu = form->menuBar()->addMenu(QStringLiteral("Archivo"));
        nombrar(menu->addAction(QStringLiteral("Imprimir")), "mnuImprimir");
        nombrar(menu->addAction(QStringLiteral("Salir")), "mnuSalir");
        // The states before the run: some controls were disabled already.
        for (const char* nombre : {"cmdImprimir", "lblAviso", "mnuSalir"})
            ControlAdapter::setEnabled(ControlAdapter::find(form.get(), QLatin1String(nombre)), false);
        ControlAdapter::setEnabled(ControlAdapter::find(form.get(), QStringLiteral("txtCasilla"), 1), false);
    }

    // A snapshot of the form keyed by name plus index, with -1 for a control without one:
    // "txtCasilla0", "txtNombre-1". Without the index the three boxes would overwrite each other
    // in the map. `value()` throws if a listed control has no enabled state.
    std::map<QString, bool> estados() {
        std::map<QString, bool> out;
        for (QObject* c : ControlAdapter::controls(form.get()))
            out[c->objectName() + QString::number(ControlAdapter::index(c).value_or(-1))] =
                ControlAdapter::enabled(c).value();
        return out;
    }

    std::unique_ptr<QMainWindow> form;
};

TEST_F(ManejadorEstados, DisableAllThenRestoreGivesBackEveryStateExactly) {
    ScopedMessageRecorder cajas;
    const auto antes = estados();
    // Guards the comparisons below: with an empty or incomplete list they would pass without
    // proving much.
    ASSERT_EQ(antes.size(), 10u);
    clsManejadorControles m;  // needs no initialisation
    m.GuardarEstadoControles(form.get());
    m.DeshabilitarControles(form.get());
    for (const auto& [nombre, habilitado] : estados()) EXPECT_FALSE(habilitado) << nombre.toStdString();
    auto* casilla = qobject_cast<ctlTextBox*>(ControlAdapter::find(form.get(), QStringLiteral("txtCasilla"), 0));
    EXPECT_EQ(casilla->lngBackColor(), 0xFFFFFF);  // through the box's own Enabled
    m.RecuperarEstadoControles(form.get());
    EXPECT_EQ(estados(), antes);
    // The records stay: a second restore gives the same states.
    m.DeshabilitarControles(form.get());
    m.RecuperarEstadoControles(form.get());
    EXPECT_EQ(estados(), antes);
    EXPECT_TRUE(cajas.requests().empty());
}

// After the second save only the newer record may count. The field is enabled at the first save
// and disabled at the second, then enabled by hand; the restore has to disable it again. Had the
// first record won, it would stay enabled.
TEST_F(ManejadorEstados, ASecondSaveReplacesTheFirst) {
    clsManejadorControles m;
    m.RecuperarEstadoControles(form.get());  // nothing saved: nothing happens
    m.GuardarEstadoControles(form.get());
    QObject* nombre = ControlAdapter::find(form.get(), QStringLiteral("txtNombre"));
    ControlAdapter::setEnabled(nombre, false);
    m.GuardarEstadoControles(form.get());
    ControlAdapter::setEnabled(nombre, true);
    m.RecuperarEstadoControles(form.get());
    EXPECT_EQ(ControlAdapter::enabled(nombre), false);
}

// One of the three boxes is deleted between the save and the restore. It costs a single box on
// screen, and its namesake with index 0 and the name field still get back their enabled state.
TEST_F(ManejadorEstados, AControlGoneBeforeTheRestoreIsReportedAndSkipped) {
    ScopedMessageRecorder cajas;
    clsManejadorControles m;
    m.GuardarEstadoControles(form.get());
    m.DeshabilitarControles(form.get());
    delete ControlAdapter::find(form.get(), QStringLiteral("txtCasilla"), 2);
    m.RecuperarEstadoControles(form.get());
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Restaurar Control")});
    EXPECT_EQ(ControlAdapter::enabled(ControlAdapter::find(form.get(), QStringLiteral("txtCasilla"), 0)), true);
    EXPECT_EQ(ControlAdapter::enabled(ControlAdapter::find(form.get(), QStringLiteral("txtNombre"))), true);
}

}  // namespace
