/*
 * Lists the stored returns of one declarant in a grid and runs the commands on them. The opener
 * fills Datos and the language before the first show, which loads the screen definition, sets up
 * the grid and reads the rows. Cmd_Click copies the key of the selected row into locals, loads
 * that return, lets the period window or the return form work on it, and ends by reloading the
 * grid with the counter it worked on. The steps run in guarded blocks, so a failing step leaves
 * its results at their defaults and the code after it still runs.
 */
#include "retdesk/F_DECLARACION_LISTA.h"

#include "retdesk/CabeceraVentana.h"

#include "retdesk/F_DECLARACION560.h"
#include "retdesk/F_PERIODO.h"
#include "retdesk/FalloPrograma.h"
#include "retdesk/Mdi.h"
#include "retdesk/ServiciosPrograma.h"
#include "retdesk/modProcedimientos.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/FlexGrid.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "screenmgr/clsControladorGrid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace retdesk {

namespace {

using platform::ControlAdapter;

// Key of the screen definition and value of the strPantalla property. It is not the same text as
// the object name F_DECLARACION_LISTA, so one cannot stand in for the other.
const QString kPantalla = QStringLiteral("F_DECLARACIONES_LISTA");
// The period's text column, in twips: it holds the mark of a complementary
// return after the period.
constexpr std::int32_t kAnchoPeriodo = 2500;
// The same key is used in this window's Datos and in the set handed to the return form.
const QString kDeclarante = QStringLiteral("DECLARANTE");

// The stored set of a return form, taken when the form hides (it has
// unloaded; its frame may delete it in the same pass of window events that
// ends the wait) and again when the wait ends with the form still there.
class TestigoFormulario : public QObject {
public:
    // The form does not own this object: it lives on the stack of the waiting command, and Qt
    // drops the filter when it is destroyed. The guarded pointer turns null if the form goes
    // first.
    explicit TestigoFormulario(F_DECLARACION560* p_Form) : m_Form(p_Form) { p_Form->installEventFilter(this); }
    std::optional<objmgr::ConjuntoObjetos> DatosGrabados;
    // Copies only from a form that still exists and has saved. A later call that finds the form
    // gone leaves the copy taken at the hide event in place.
    void Tomar() {
        if (m_Form && m_Form->DatosGrabados) DatosGrabados = m_Form->DatosGrabados;
    }

protected:
    // Returns false so that the form still receives its own events; this object just watches.
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override {
        if (p_Objeto == m_Form && p_Evento->type() == QEvent::Hide) Tomar();
        return false;
    }

private:
    QPointer<F_DECLARACION560> m_Form;
};

// Reads a whole number whether the row holds it as an integer or as another type, which goes
// through its text: "12" gives 12, while an empty text or "12a" throws. A missing property throws
// too, so a counter or year is not silently taken as 0.
std::int32_t lngEntero(const objmgr::InstanciaObjeto& p_Fila, const QString& p_strPropiedad) {
    const platform::Value* valor = p_Fila.find(p_strPropiedad);
    if (!valor) throw FalloPrograma(strTextoNoEnColeccion());
    if (const auto* l = std::get_if<std::int32_t>(valor)) return *l;
    bool booNumero = false;
    const std::int32_t lngValor = objmgr::strValorComoTexto(*valor).toInt(&booNumero);
    if (!booNumero) throw FalloPrograma(strTextoTiposDistintos());
    return lngValor;
}

// Unlike lngEntero, a missing property is not an error here: it reads as an empty text.
QString strTexto(const objmgr::InstanciaObjeto& p_Fila, const QString& p_strPropiedad) {
    const platform::Value* valor = p_Fila.find(p_strPropiedad);
    return valor ? objmgr::strValorComoTexto(*valor) : QString();
}

// Turns a missing main window into a failure the surrounding guarded step catches, instead of a
// null pointer in the caller.
Mdi& exigirMdi() {
    Mdi* mdi = Mdi::objVentanaPrincipal();
    if (!mdi) throw FalloPrograma(strTextoSinObjeto());
    return *mdi;
}

}  // namespace

// Builds the controls with provisional captions and reads nothing from Datos, which the opener
// fills after construction.
F_DECLARACION_LISTA::F_DECLARACION_LISTA(const ServiciosPrograma& p_Servicios, QWidget* parent)
    : QWidget(parent),
      m_Servicios(p_Servicios),
      m_Grid(std::make_unique<screenmgr::clsControladorGrid>()) {
    setObjectName(QStringLiteral("F_DECLARACION_LISTA"));
    setProperty("strPantalla", kPantalla);
    setWindowTitle(QStringLiteral("Lista de declaraciones_"));
    Fra[0] = new QFrame(this);
    Fra[0]->setObjectName(QStringLiteral("Fra"));
    ControlAdapter::setIndex(Fra[0], 0);
    platform::placeInTwips(Fra[0], 0, 0, 9960, 6600);

    lblTitulo[0] = new QLabel(QStringLiteral("Lista de declaraciones_"), Fra[0]);
    lblTitulo[0]->setObjectName(QStringLiteral("lblTitulo"));
    ControlAdapter::setIndex(lblTitulo[0], 0);
    PonerEstiloTitulo(*lblTitulo[0], 14);
    platform::placeInTwips(lblTitulo[0], 720, 0, 9240, 600);

    imgEscudo = new QLabel(Fra[0]);
    imgEscudo->setObjectName(QStringLiteral("imgEscudo"));
    platform::placeInTwips(imgEscudo, 0, 0, 600, 600);
    PonerEscudo(*imgEscudo);

    lblDat[0] = new QLabel(QString(), Fra[0]);
    lblDat[0]->setObjectName(QStringLiteral("lblDat"));
    ControlAdapter::setIndex(lblDat[0], 0);
    PonerEstiloDato(*lblDat[0]);
    platform::placeInTwips(lblDat[0], 0, 780, 7980, 285);

    grdDeclaraciones = new platform::FlexGrid(Fra[0]);
    grdDeclaraciones->setObjectName(QStringLiteral("grdDeclaraciones"));
    // Grid and buttons fill the frame exactly: 1065 + 5535 gives its height of 6600 twips, and the
    // buttons, at 8100 and 1860 wide, end at its width of 9960.
    platform::placeInTwips(grdDeclaraciones, 0, 1065, 7980, 5535);
    // The list item's ten columns, of which the window shows six.
    grdDeclaraciones->setCols(10);
    // A double click goes through Cmd_Click like the button, so it meets the same check for a
    // running command and for a selected row.
    connect(grdDeclaraciones, &platform::FlexGrid::dblClick, this, [this] { Cmd_Click(1); });

    // The position in this array is the command number Cmd_Click works with. The first four
    // buttons stand 540 twips apart, at 1065, 1605, 2145 and 2685; the exit, at 6180 and 420 high,
    // ends level with the grid.
    const char* textos[5] = {"&Nueva_", "&Modificar_", "&Borrar_", "Modificar &Periodo_", "&Salir_"};
    for (int i = 0; i < 5; ++i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(textos[i]), Fra[0]);
        Cmd[i]->setObjectName(QStringLiteral("Cmd"));
        ControlAdapter::setIndex(Cmd[i], i);
        // The exit stands apart from the commands on a return.
        platform::placeInTwips(Cmd[i], 8100, i == 4 ? 6180 : 1065 + 540 * i, 1860, 420);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        // A click leaves the focus in the list, where the command finds it
        // again when it ends; Tab still reaches the buttons.
        Cmd[i]->setFocusPolicy(Qt::TabFocus);
    }
}

F_DECLARACION_LISTA::~F_DECLARACION_LISTA() = default;

void F_DECLARACION_LISTA::showEvent(QShowEvent* event) {
    // The flag is set before loading because the load lets window events run: a second show
    // arriving meanwhile must not add the grid's columns and conditions again.
    if (!m_booCargada) {
        m_booCargada = true;
        Cargar();
    }
    QWidget::showEvent(event);
}

void F_DECLARACION_LISTA::resizeEvent(QResizeEvent* event) {
    platform::guardedRun(QStringLiteral("Carga..."), [&] {
        // Centres the frame and lifts it by one button height. In a window smaller than the frame
        // the result is negative and is raised to 0, so the top left corner stays in view: width
        // 600 with a frame of 664 gives -32, hence 0.
        const int left = (width() - Fra[0]->width()) / 2;
        const int top = (height() - Fra[0]->height()) / 2 - Cmd[0]->height();
        Fra[0]->move(std::max(0, left), std::max(0, top));
    });
    QWidget::resizeEvent(event);
}

// Returns the element inside Datos, not a copy. It throws when the opener left it out, so callers
// use it within guarded steps.
objmgr::InstanciaObjeto& F_DECLARACION_LISTA::Declarante() {
    objmgr::InstanciaObjeto* declarante = Datos.find(kDeclarante);
    if (!declarante) throw FalloPrograma(strTextoNoEnColeccion());
    return *declarante;
}

// The order matters: the definition first, then the grid's fields and columns, then its
// Inicializar, and last the first reading of the rows, which needs all of them. Each step is
// guarded on its own.
void F_DECLARACION_LISTA::Cargar() {
    const QString strTitulo = QStringLiteral("Carga de la pantalla");
    const auto paso = [&](auto&& p_Paso) { platform::guardedRun(strTitulo, p_Paso); };
    paso([&] {
        const auto* definicion = exigir(m_Servicios.goGestorPantallas).Definiciones.find(kPantalla);
        // The lookup gives a pointer to a holder that may itself be empty, so both levels are
        // tested before the definition is used.
        if (!definicion || !*definicion) throw FalloPrograma(strTextoNoEnColeccion());
        (*definicion)->booInicializarPantalla(this, strIdioma, false);
    });
    paso([&] { lblDat[0]->setText(QLatin1Char(' ') + strTexto(Declarante(), QStringLiteral("NOMBRE"))); });
    paso([&] {
        const bool booCastellano = strIdioma == QLatin1String("C");
        // Rows are selected by this one field, which is why RecargarLista adds a single selection
        // value, the counter.
        m_Grid->AddCampoSeleccion(1);
        // Modify, delete and change of period depend on the grid, since Cmd_Click does nothing for
        // them without a selected row. New and exit stay out of the list.
        for (const std::int16_t i : {1, 2, 3}) m_Grid->AddControlDependiente(QStringLiteral("Cmd"), i);
        // Limits the query to this declarant. The tax id is read once, at load.
        m_Grid->AddCondicionConsulta(QStringLiteral("NIF"), QStringLiteral("="),
                                     platform::Value(strTexto(Declarante(), QStringLiteral("NIF"))));
        // Columns count from 1 here and from 0 in setColWidth, so 5 and 6 are the 4 and 5 of
        // PonerIdioma. A width of 0 hides a column; the visible ones add up to 7600 of the grid's
        // 7980 twips.
        m_Grid->AddColumna(1, 750, 4);
        m_Grid->AddColumna(2, 0, 1);
        m_Grid->AddColumna(3, 0, 1);
        m_Grid->AddColumna(4, 750, 3);
        m_Grid->AddColumna(5, booCastellano ? kAnchoPeriodo : 0, 0);
        m_Grid->AddColumna(6, booCastellano ? 0 : kAnchoPeriodo, 0);
        m_Grid->AddColumna(7, 1000, 3);
        m_Grid->AddColumna(8, 0, 1);
        m_Grid->AddColumna(9, 1300, 7);
        m_Grid->AddColumna(10, 1300, 3);
        m_Grid->Inicializar(exigir(m_Servicios.goGestorPantallas), exigir(m_Servicios.goGestorConexiones),
                            exigir(m_Servicios.goInterfazEscritura), exigir(m_Servicios.goGestorObjetos), this,
                            QStringLiteral("LISTA_DECLARACIONES"), QStringLiteral("LST02_ITEM"), strIdioma,
                            grdDeclaraciones);
    });
    paso([&] { RecargarLista(0, QString(), 0); });
}

// The year serves just as a switch here: with 0 nothing is selected again, with another value the
// counter alone finds the row. Failures are silent, and each step stands alone so that the last
// one enables the frame again even if the reading failed.
void F_DECLARACION_LISTA::RecargarLista(std::int32_t p_lngEjercicio, const QString& p_strPeriodo,
                                        std::int32_t p_lngContador) {
    Q_UNUSED(p_strPeriodo);
    const auto paso = [](auto&& p_Paso) { platform::guardedRunSilent(p_Paso); };
    paso([&] { ControlAdapter::setEnabled(Fra[0], false); });
    paso([&] {
        m_Grid->ValoresSeleccion_RESET();
        m_Grid->strIdioma = strIdioma;
    });
    paso([&] {
        if (p_lngEjercicio != 0) m_Grid->ValoresSeleccion_ADD(platform::Value(p_lngContador));
    });
    paso([&] {
        querymgr::CamposOrden orden;
        orden.add(QStringLiteral("CONTADOR"));
        m_Grid->CargarGrid(orden, false);
    });
    paso([&] {
        // Pending events run while the frame is still disabled, so clicks made during the reading
        // do not start a command on a row that has just been replaced.
        Fra[0]->repaint();
        QCoreApplication::processEvents();
    });
    paso([&] { ControlAdapter::setEnabled(Fra[0], true); });
}

// The caller sets strIdioma first. The widths are changed here because Cargar adds the columns
// only once, at the first show.
void F_DECLARACION_LISTA::PonerIdioma() {
    // Only the text column of the language in force shows.
    platform::guardedRunSilent([&] {
        const bool booCastellano = strIdioma == QLatin1String("C");
        grdDeclaraciones->setColWidth(4, booCastellano ? kAnchoPeriodo : 0);
        grdDeclaraciones->setColWidth(5, booCastellano ? 0 : kAnchoPeriodo);
    });
    // The rows again, with their texts and headings in the language.
    Refrescar();
}

// The selected counter has to be taken before the reload replaces the rows. With no valid
// selection, or a counter that cannot be read, it stays 0 and the list is reloaded with nothing
// selected.
void F_DECLARACION_LISTA::Refrescar() {
    const auto paso = [](auto&& p_Paso) { platform::guardedRunSilent(p_Paso); };
    std::int32_t lngContador = 0;
    paso([&] {
        const std::int32_t lngFila = m_Grid->lngFilaSeleccionada();
        if (lngFila < 1 || lngFila > m_Grid->lngFilas()) return;
        if (const objmgr::InstanciaObjeto* fila = m_Grid->Datos.at(lngFila))
            lngContador = lngEntero(*fila, QStringLiteral("CONTADOR"));
    });
    RecargarLista(lngContador != 0 ? 1 : 0, QString(), lngContador);
}

// Commands are 0 new, 1 modify, 2 delete, 3 change of period and 4 exit. The blocks below run in
// sequence and share the locals; a command that gets past the early returns ends at the reload.
void F_DECLARACION_LISTA::Cmd_Click(int p_intIndice) {
    if (p_intIndice < 0 || p_intIndice > 4) return;
    // A command waits for the return form with window events running: a
    // second command started meanwhile would open a second wait inside it.
    if (m_booEnComando) {
        // The command waits for its return form: the form comes forward.
        if (auto* marco = qobject_cast<QMdiSubWindow*>(m_FormularioEsperado.data()); marco && marco->mdiArea())
            marco->mdiArea()->setActiveSubWindow(marco);
        return;
    }
    m_booEnComando = true;
    // Clears the flag on whichever return ends the command; without it one early return would
    // block the commands that follow.
    struct Fin {
        bool& bandera;
        ~Fin() { bandera = false; }
    } fin{m_booEnComando};
    // Where the user was (the list, since a click leaves the focus there):
    // never on the next button along, which may be the one that deletes.
    const platform::FocusKeeper foco(this);

    const QString strTitulo = QStringLiteral("Lista de declaraciones");
    const auto paso = [&](auto&& p_Paso) { return platform::guardedRun(strTitulo, p_Paso); };

    if (p_intIndice == 4) {
        // The declarant list is brought up before this window closes, while Datos still exists to
        // be handed over.
        paso([&] { exigirMdi().ListaDeclarantes(Datos); });
        paso([&] {
            // Inside a main window frame it is the frame that has to close; a window shown on its
            // own closes itself.
            if (QWidget* marco = parentWidget(); marco && marco->inherits("QMdiSubWindow"))
                marco->close();
            else
                close();
        });
        return;
    }

    objmgr::InstanciaObjeto instancia;
    // Zero and empty mean not known: a guarded step that fails leaves them so, and year 0 makes
    // the final reload select nothing.
    std::int32_t lngEjercicio = 0;
    std::int32_t lngContador = 0;
    QString strPeriodo;
    QString strNif;
    bool booGranEmpresa = false;

    if (p_intIndice != 0) {
        const std::int32_t lngFilas = m_Grid->lngFilas();
        const std::int32_t lngFila = m_Grid->lngFilaSeleccionada();
        if (lngFilas < 1 || lngFila < 1 || lngFila > lngFilas) return;
        // The pointer leads into the grid's own rows, which a reload replaces. What is needed is
        // therefore copied into the locals before a window opens and lets events run.
        const objmgr::InstanciaObjeto* fila = m_Grid->Datos.at(lngFila);
        if (!fila) return;
        paso([&] { lngEjercicio = lngEntero(*fila, QStringLiteral("EJERCICIO")); });
        paso([&] { strPeriodo = strTexto(*fila, QStringLiteral("PERIODO")); });
        paso([&] { lngContador = lngEntero(*fila, QStringLiteral("CONTADOR")); });
        paso([&] { strNif = strTexto(*fila, QStringLiteral("NIF")); });
        paso([&] { booGranEmpresa = strTexto(Declarante(), QStringLiteral("GRAN_EMPRESA")) == QLatin1String("S"); });
        // The commands work on the complete return found by this key, not on the few columns of
        // the list.
        paso([&] { m_Declaracion.booBAS_MEM(instancia, Declarante(), lngEjercicio, strPeriodo, lngContador); });
    }

    if (p_intIndice == 0) {
        paso([&] {
            F_PERIODO periodo(m_Servicios, this);
            periodo.booAlta = true;
            periodo.strIdioma = strIdioma;
            periodo.booGran_Empresa = strTexto(Declarante(), QStringLiteral("GRAN_EMPRESA")) == QLatin1String("S");
            periodo.exec();
            // Closing the period window without accepting leaves the year at 0, and the command
            // then ends without creating or reloading anything.
            if (periodo.booAceptar) {
                lngEjercicio = periodo.lngEjercicio;
                strPeriodo = periodo.strPeriodo;
            }
        });
        if (lngEjercicio == 0) return;
        paso([&] {
            // The blank return is made first and the chosen year and period are put into it
            // afterwards.
            m_Declaracion.booNUEVA(instancia);
            objmgr::clsgestorObjetos& objetos = exigir(m_Servicios.goGestorObjetos);
            objetos.AsignarValor(strObjetoDeclaracion(), QStringLiteral("EJERCICIO"), platform::Value(lngEjercicio),
                                 instancia);
            objetos.AsignarValor(strObjetoDeclaracion(), QStringLiteral("PERIODO"), platform::Value(strPeriodo),
                                 instancia);
        });
    }

    if (p_intIndice == 3) {
        // The file is found on disk whatever the case of its name.
        const QString strBD = platform::joinPath(m_Servicios.gstrCarpetaTrabajo, QStringLiteral("TD560W04.MDB"));
        bool booCompartida = false;
        paso([&] {
            storemgr::clsInterfazAlmacDAO36& almacen = exigir(m_Servicios.goInterfazEscritura);
            // Exclusive opening fails while another workstation has the database open; the user is
            // then told and nothing is changed. The period window receives the row's key, and only
            // an accepted year and period come back.
            if (almacen.booConectar(strBD, true, false)) {
                F_PERIODO periodo(m_Servicios, this);
                periodo.strNif = strNif;
                periodo.strIdioma = strIdioma;
                periodo.strPeriodo = strPeriodo;
                periodo.lngEjercicio = lngEjercicio;
                periodo.lngContador = lngContador;
                periodo.booGran_Empresa = booGranEmpresa;
                periodo.exec();
                if (periodo.booAceptar) {
                    strPeriodo = periodo.strPeriodo;
                    lngEjercicio = periodo.lngEjercicio;
                }
            } else {
                platform::showInformation(lblTitulo[0]->text(),
                                          strObtenerMensaje(m_Servicios, QStringLiteral("PAN"), 6, strIdioma));
            }
        });
        // A step of its own, so shared access is asked for again whether the change was accepted,
        // cancelled, refused or failed. If this throws, booCompartida stays false and the program
        // ends.
        paso([&] { booCompartida = exigir(m_Servicios.goInterfazEscritura).booConectar(strBD, false, false); });
        if (!booCompartida) {
            TerminarPrograma();
            return;
        }
        paso([&] { QCoreApplication::processEvents(); });
    }

    if (p_intIndice == 0 || p_intIndice == 1) {
        paso([&] {
            // The form belongs to its frame and may be deleted when it closes, so the guarded
            // pointer is what the wait below tests.
            QPointer<F_DECLARACION560> formulario = new F_DECLARACION560(m_Servicios);
            formulario->strIdioma = strIdioma;
            if (p_intIndice == 0) formulario->booAlta = true;
            formulario->Datos.add(Declarante(), kDeclarante);
            formulario->Datos.add(instancia, strObjetoDeclaracion());
            if (p_intIndice == 1) formulario->lngContador = lngContador;
            // In place before the form shows, so that its hide event cannot be missed.
            TestigoFormulario testigo(formulario);
            exigirMdi().MostrarHija(formulario);
            // While it waits, this list has nothing to offer but the form:
            // brought forward (a window closed over both), it gives way to
            // the form, which keeps whatever was typed in it in view.
            auto* marcoLista = qobject_cast<QMdiSubWindow*>(parentWidget());
            // Read after MostrarHija, which is what gives the form its frame.
            QPointer<QMdiSubWindow> marcoForm = qobject_cast<QMdiSubWindow*>(formulario->parentWidget());
            m_FormularioEsperado = marcoForm.data();
            QMetaObject::Connection delante;
            if (marcoLista && marcoLista->mdiArea() && marcoForm) {
                QMdiArea* area = marcoLista->mdiArea();
                // The switch to the form is put off to the next pass of events, so the area
                // finishes activating the list first. The timer is tied to the form's frame and
                // dies with it.
                delante = connect(area, &QMdiArea::subWindowActivated, this,
                                  [area, marcoLista, marcoForm](QMdiSubWindow* p_Activa) {
                                      if (p_Activa != marcoLista || !marcoForm) return;
                                      QTimer::singleShot(0, marcoForm, [area, marcoForm] {
                                          if (marcoForm && marcoForm->isVisible()) area->setActiveSubWindow(marcoForm);
                                      });
                                  });
            }
            // Ends when the form unloads or is deleted. The short sleep keeps the wait from
            // occupying the processor.
            while (formulario && formulario->booActivo) {
                QThread::msleep(100);
                QCoreApplication::processEvents();
            }
            disconnect(delante);
            m_FormularioEsperado = nullptr;
            testigo.Tomar();
            // A new return gets its counter only when stored, so it is taken from the saved set;
            // this lets the reload select the new row.
            if (testigo.DatosGrabados) {
                if (const objmgr::InstanciaObjeto* grabada = testigo.DatosGrabados->find(strObjetoDeclaracion()))
                    lngContador = lngEntero(*grabada, QStringLiteral("CONTADOR"));
            }
        });
    }

    if (p_intIndice == 2) {
        paso([&] {
            // Only an explicit yes deletes; the list is reloaded after either answer.
            if (platform::showMessage(platform::MessageKind::Question, QStringLiteral("Borrar Declaración"),
                                      strObtenerMensaje(m_Servicios, QStringLiteral("PAN"), 1, strIdioma),
                                      platform::MessageButtons::YesNo, 2) == platform::MessageAnswer::Yes)
                m_Declaracion.booELIMINAR(instancia, Declarante(), strIdioma);
        });
    }

    paso([&] { instancia.clear(); });
    RecargarLista(lngEjercicio, strPeriodo, lngContador);
}

// The deletion is deferred because this code still runs inside a child of the main window:
// deleting it at once would destroy this object in the middle of its own method.
void F_DECLARACION_LISTA::TerminarPrograma() {
    // The main window takes the shared objects with it when it goes, and
    // the program ends with it; this window goes as one of its children.
    platform::guardedRunSilent([&] {
        Mdi& mdi = exigirMdi();
        mdi.hide();
        mdi.deleteLater();
    });
}

}  // namespace retdesk
