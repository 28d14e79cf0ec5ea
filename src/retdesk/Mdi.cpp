/*
 * Runs the main window: it builds the menus and the area for child windows, opens lists, writs,
 * backups, imports and filing from them, and keeps titles and menus in step with the language and
 * the active child. Construction only creates the controls; Cargar applies the screen texts at the
 * first showing, and the first activation after that queues the notice. m_strIdioma is handed to
 * the windows opened here, and CambiarIdioma passes a new value on to the open ones. Closing is
 * refused while child windows exist, and Descargar releases the shared objects once.
 */
#include "retdesk/Mdi.h"

#include "retdesk/AnfitrionCopia.h"
#include "retdesk/ClsImportador.h"
#include "retdesk/ClsPresentacion.h"
#include "retdesk/FalloPrograma.h"
#include "retdesk/F_ATTCON.h"
#include "retdesk/F_DECLARACION_LISTA.h"
#include "retdesk/F_DECLARANTE_LISTA.h"
#include "retdesk/F_ESCUDO.h"
#include "retdesk/clsDeclarante.h"
#include "retdesk/modMain.h"
#include "retdesk/modProcedimientos.h"

#include "common/BFG_FIC.h"
#include "common/B_Utilidades_Comun.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "filingmgr/clsGesPresentacion.h"
#include "writsmgr/F_ESCRITO.h"
#include "writsmgr/clsRectificacion.h"
#include "writsmgr/clsRecurso.h"
#include "writsmgr/clsRequerimiento.h"

#include <QAction>
#include <memory>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace retdesk {
namespace {

using platform::ControlAdapter;

// The pointer clears itself when the window is destroyed, so objVentanaPrincipal gives null before
// the first window exists and after it has gone, not a dangling address.
QPointer<Mdi>& ventanaPrincipal() {
    static QPointer<Mdi> ventana;
    return ventana;
}

// The parent only owns the menu; the caller still has to add it to the bar or to another menu for
// it to show. Captions are read as UTF-8 because they carry accents.
QMenu* NuevoMenu(QWidget* p_Padre, const char* p_szNombre, const char* p_szTexto) {
    auto* menu = new QMenu(QString::fromUtf8(p_szTexto), p_Padre);
    menu->setObjectName(QString::fromLatin1(p_szNombre));
    ControlAdapter::setIndex(menu, 0);
    return menu;
}

// The menu owns the entry and shows it in the order of the calls, so the order in the constructor
// is the order on screen.
QAction* NuevaEntrada(QMenu* p_Menu, const char* p_szNombre, int p_intIndice, const char* p_szTexto) {
    auto* entrada = new QAction(QString::fromUtf8(p_szTexto), p_Menu);
    entrada->setObjectName(QString::fromLatin1(p_szNombre));
    ControlAdapter::setIndex(entrada, p_intIndice);
    p_Menu->addAction(entrada);
    return entrada;
}

}  // namespace

Mdi::Mdi(ServiciosPrograma& p_Servicios, QWidget* parent) : QMainWindow(parent), m_Servicios(p_Servicios) {
    setObjectName(QStringLiteral("Mdi"));
    // Closing deletes the window, so the destructor runs Descargar again after closeEvent has done
    // so; m_booDescargada makes the second call do nothing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Veltranialdea - Modelo 560,561 - 2002,2003_"));
    resize(ControlAdapter::pixelsFromTwips(12000), ControlAdapter::pixelsFromTwips(8400));
    ventanaPrincipal() = this;

    m_Area = new QMdiArea(this);
    m_Area->setObjectName(QStringLiteral("areaHijas"));
    m_Area->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_Area);

    stbMDI = new QStatusBar(this);
    stbMDI->setObjectName(QStringLiteral("stbMDI"));
    setStatusBar(stbMDI);

    QMenuBar* barra = menuBar();

    MnuDeclarante = NuevoMenu(barra, "MnuDeclarante", "Declarante_");
    // The array position, the control index and the number given to MnuDec_Click agree: 1 opens
    // the list and 3 exits, while the separator at 2 is left unconnected.
    MnuDec[1] = NuevaEntrada(MnuDeclarante, "MnuDec", 1, "&Abrir_");
    // A separator's line is all it shows: its design caption "-" would be
    // drawn beside it.
    MnuDec[2] = NuevaEntrada(MnuDeclarante, "MnuDec", 2, "");
    MnuDec[2]->setSeparator(true);
    MnuDec[3] = NuevaEntrada(MnuDeclarante, "MnuDec", 3, "&Salir_");
    barra->addMenu(MnuDeclarante);

    mnuUtil = NuevoMenu(barra, "mnuUtil", "Utilidades_");
    mnuHacerCS = NuevaEntrada(mnuUtil, "mnuHacerCS", 0, "Hacer Copia de Seguridad_");
    mnuRecuperarCS = NuevaEntrada(mnuUtil, "mnuRecuperarCS", 0, "Recuperar Copia de Seguridad_");
    mnuImportarKPA = NuevaEntrada(mnuUtil, "mnuImportarKPA", 0, "Importar Declarantes KPA_");
    mnuImportar590 = NuevaEntrada(mnuUtil, "mnuImportar590", 0, "Importar Declarantes 590_");
    mnuIdioma = NuevoMenu(mnuUtil, "mnuIdioma", "Idioma_");
    mnuIdCas = NuevaEntrada(mnuIdioma, "mnuIdCas", 0, "Castellano_");
    mnuIdEus = NuevaEntrada(mnuIdioma, "mnuIdEus", 0, "Euskera_");
    mnuIdCas->setCheckable(true);
    mnuIdEus->setCheckable(true);
    // A starting state only: Cargar sets both marks again from m_strIdioma at the first showing.
    mnuIdCas->setChecked(true);
    mnuUtil->addMenu(mnuIdioma);
    barra->addMenu(mnuUtil);

    // A plain action on the bar, not a menu, so one click on it starts MnuImpresion_Click.
    MnuImpresion = new QAction(QStringLiteral("Impresión/Internet_"), barra);
    MnuImpresion->setObjectName(QStringLiteral("MnuImpresion"));
    ControlAdapter::setIndex(MnuImpresion, 0);
    barra->addAction(MnuImpresion);

    mnuOtrasOpciones = NuevoMenu(barra, "mnuOtrasOpciones", "Otras Opciones_");
    mnuEscribir = NuevaEntrada(mnuOtrasOpciones, "mnuEscribir", 0, "Escrito de Rectificación_");
    mnuContestacion = NuevaEntrada(mnuOtrasOpciones, "mnuContestacion", 0, "Contestación a Requerimientos_");
    mnuRecurso = NuevaEntrada(mnuOtrasOpciones, "mnuRecurso", 0, "Recurso de Reposición_");
    barra->addMenu(mnuOtrasOpciones);

    mnuAyuda = NuevoMenu(barra, "mnuAyuda", "Ayuda_");
    mnuAyCons = NuevaEntrada(mnuAyuda, "mnuAyCons", 0, "Atención a consultas_");
    barra->addMenu(mnuAyuda);

    // Remembers the main entries in bar order, so that PonerBarraMenus can put them back after a
    // child window's own menus have replaced them.
    m_colEntradasPrincipales = {MnuDeclarante->menuAction(), mnuUtil->menuAction(), MnuImpresion,
                                mnuOtrasOpciones->menuAction(), mnuAyuda->menuAction()};
    // The signal also comes when no child window is left active, which is how the main entries
    // return after the last one closes.
    connect(m_Area, &QMdiArea::subWindowActivated, this, [this] { PonerBarraMenus(); });

    connect(MnuDec[1], &QAction::triggered, this, [this] { MnuDec_Click(1); });
    connect(MnuDec[3], &QAction::triggered, this, [this] { MnuDec_Click(3); });
    connect(mnuIdCas, &QAction::triggered, this, [this] { mnuIdCas_Click(); });
    connect(mnuIdEus, &QAction::triggered, this, [this] { mnuIdEus_Click(); });
    connect(mnuAyCons, &QAction::triggered, this, [this] { mnuAyCons_Click(); });
    connect(mnuHacerCS, &QAction::triggered, this, [this] { mnuHacerCS_Click(); });
    connect(mnuRecuperarCS, &QAction::triggered, this, [this] { mnuRecuperarCS_Click(); });
    connect(mnuImportarKPA, &QAction::triggered, this, [this] { mnuImportarKPA_Click(); });
    connect(mnuImportar590, &QAction::triggered, this, [this] { mnuImportar590_Click(); });
    connect(MnuImpresion, &QAction::triggered, this, [this] { MnuImpresion_Click(); });
    connect(mnuEscribir, &QAction::triggered, this, [this] { mnuEscribir_Click(); });
    connect(mnuContestacion, &QAction::triggered, this, [this] { mnuContestacion_Click(); });
    connect(mnuRecurso, &QAction::triggered, this, [this] { mnuRecurso_Click(); });
}

Mdi::~Mdi() {
    // A window destroyed without closing (the program ending) unloads too.
    Descargar();
}

Mdi* Mdi::objVentanaPrincipal() { return ventanaPrincipal().data(); }

// Reduces the value to one of two codes: " e " becomes "E", and anything else, an empty text
// included, becomes "C". It changes no text on screen; CambiarIdioma does that for an open window.
void Mdi::strIdioma(const QString& p_strIdioma) {
    m_strIdioma = platform::upperCase(platform::trimBlanks(p_strIdioma)) == QLatin1String("E") ? QStringLiteral("E")
                                                                                               : QStringLiteral("C");
}

void Mdi::showEvent(QShowEvent* event) {
    // The window loads when it is first shown: start-up sets its language
    // before that.
    if (!m_booCargada) {
        // Set before Cargar, so that a showing caused during loading does not load again.
        m_booCargada = true;
        Cargar();
    }
    QMainWindow::showEvent(event);
}

// The steps run under separate guards, so a failure in one is reported and the next still runs.
// GuardarTitulo must follow the screen definition and the version, since the title it records is
// the one ReponerTitulo will restore.
void Mdi::Cargar() {
    const QString strTitulo = QStringLiteral("MDI:Load");
    platform::guardedRun(strTitulo, [&] {
        // Without a screen manager the captions given in the constructor stay.
        if (!m_Servicios.goGestorPantallas) return;
        if (const auto* definicion = exigir(m_Servicios.goGestorPantallas).Definiciones.find(QStringLiteral("MDI"));
            definicion && *definicion)
            (*definicion)->booInicializarPantalla(this, m_strIdioma, false);
    });
    platform::guardedRun(strTitulo, [&] { B_Utilidades_Comun::PonerVersionEnTitulo(this); });
    GuardarTitulo();
    platform::guardedRun(strTitulo, [&] {
        mnuIdCas->setChecked(m_strIdioma == QLatin1String("C"));
        // Taken from the other mark, so exactly one language is checked.
        mnuIdEus->setChecked(!mnuIdCas->isChecked());
    });
    // Arms the notice: the next activation of the window finds the flag false and queues Activar.
    m_booAvisoMostrado = false;
}

void Mdi::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A title that merely gained a maximised child's suffix still starts with the recorded one and
    // is left alone. Before GuardarTitulo has run the recorded title is empty and nothing is
    // restored. The repair is queued, so the title is not set again from inside its own change
    // event.
    if (event->type() == QEvent::WindowTitleChange && !m_strTitulo.isEmpty() && !windowTitle().startsWith(m_strTitulo))
        QMetaObject::invokeMethod(this, &Mdi::ReponerTitulo, Qt::QueuedConnection);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || m_booAvisoMostrado) return;
    // The flag first, so that the notice's own activations do not ask for
    // it again; the notice itself after this event, not inside it.
    m_booAvisoMostrado = true;
    QMetaObject::invokeMethod(this, &Mdi::Activar, Qt::QueuedConnection);
}

void Mdi::Activar() {
    platform::guardedRunSilent([&] {
        F_ESCUDO aviso(this);
        aviso.strMsgCas1 = QStringLiteral("Este programa ha sido elaborado con la finalidad") +
                           QStringLiteral(" de facilitarle la confección de su declaración del ") +
                           QStringLiteral("I.R.P.F.-Retenciones modelos 560/561");
        aviso.strMsgEus1 = QStringLiteral(
            "Programa hau, P.F.E.Z.-Atxipenak 560/561 ereduen aitorpena errazteko asmoz "
            "egina izan da.");
        aviso.strTituloCas = QStringLiteral("I.R.P.F - Retenciones Modelos 560/561");
        aviso.strTituloEus = QStringLiteral("P.F.E.Z - Atxipenak. Ereduak: 560/561");
        // Holds this call until the notice is closed; the events still waiting are then handled
        // below, under a guard of their own.
        aviso.exec();
    });
    platform::guardedRunSilent([] { QCoreApplication::processEvents(); });
}

// Repeats the text steps of Cargar for a language switch, but under silent guards and without the
// menu marks, which CambiarIdioma has already set.
void Mdi::PonerTextos() {
    platform::guardedRunSilent([&] {
        if (!m_Servicios.goGestorPantallas) return;
        if (const auto* definicion = exigir(m_Servicios.goGestorPantallas).Definiciones.find(QStringLiteral("MDI"));
            definicion && *definicion)
            (*definicion)->booInicializarPantalla(this, m_strIdioma, false);
    });
    platform::guardedRunSilent([&] { B_Utilidades_Comun::PonerVersionEnTitulo(this); });
    GuardarTitulo();
}

void Mdi::GuardarTitulo() {
    QString strTitulo = windowTitle();
    // A maximised child window adds its own caption to the frame's.
    for (QMdiSubWindow* marco : m_Area->subWindowList()) {
        // With a child titled "Lista", "Programa - [Lista]" is recorded as "Programa". Left in,
        // the suffix would make the prefix test in changeEvent fail as soon as that child closed
        // or changed its caption.
        const QString strHija = QStringLiteral(" - [%1]").arg(marco->windowTitle());
        if (strTitulo.endsWith(strHija)) strTitulo.chop(strHija.size());
    }
    m_strTitulo = strTitulo;
}

void Mdi::ReponerTitulo() {
    // A child window gives back, when it goes, the frame's caption it saw
    // when it came: after a language switch, the caption of the other
    // language.
    if (!m_strTitulo.isEmpty() && !windowTitle().startsWith(m_strTitulo)) setWindowTitle(m_strTitulo);
}

// Brings the open child windows to the new language in two guarded steps each: first the language
// member and the screen definition, then the window's own PonerIdioma. A failure in the first step
// does not skip the second, nor the windows that follow.
void Mdi::PonerTextosHijas() {
    for (QMdiSubWindow* marco : m_Area->subWindowList()) {
        platform::guardedRunSilent([&] {
            QWidget* hija = marco->widget();
            if (!hija) return;
            // Set before the texts are applied and before PonerIdioma runs, so that both work with
            // the new language. Windows that declare no such member are passed over.
            if (ControlAdapter::declares(hija, "strIdioma")) ControlAdapter::setMember(hija, "strIdioma", m_strIdioma);
            // A window without this property gives an empty text and keeps its captions in this
            // step; it can still change them in PonerIdioma.
            const QString strPantalla = hija->property("strPantalla").toString();
            if (strPantalla.isEmpty() || !m_Servicios.goGestorPantallas) return;
            if (const auto* definicion = exigir(m_Servicios.goGestorPantallas).Definiciones.find(strPantalla);
                definicion && *definicion)
                (*definicion)->booInicializarPantalla(hija, m_strIdioma, false);
        });
        platform::guardedRunSilent([&] {
            QWidget* hija = marco->widget();
            // The method is optional. The lookup finds it only if the window's class declares it
            // to Qt's meta-object system, as a slot or an invokable method. The direct connection
            // has it finished before the next window's turn.
            if (hija && hija->metaObject()->indexOfMethod("PonerIdioma()") >= 0)
                QMetaObject::invokeMethod(hija, "PonerIdioma", Qt::DirectConnection);
        });
    }
}

void Mdi::CambiarIdioma(const QString& p_strIdioma) {
    const bool booCastellano = p_strIdioma == QLatin1String("C");
    platform::guardedRunSilent([&] {
        // A click on a checkable entry toggles it, so choosing the language already in use would
        // clear its mark. Both marks are therefore set even when the language does not change.
        mnuIdCas->setChecked(booCastellano);
        mnuIdEus->setChecked(!booCastellano);
    });
    if (m_strIdioma != p_strIdioma) {
        m_strIdioma = p_strIdioma;
        // Qt's own texts are switched first, then this window's, then those of the child windows,
        // all from the m_strIdioma just stored.
        InstalarTraduccionesQt(m_strIdioma);
        PonerTextos();
        PonerTextosHijas();
    }
    platform::guardedRunSilent([&] {
        // Written on every choice, also when the language stays the same, to the INI file named
        // after the executable in the main folder.
        B_Utilidades_Comun::EscribirINI(platform::mainFolder(), strNombreEjecutable() + QStringLiteral(".INI"),
                                        QStringLiteral("Opciones"), QStringLiteral("Idioma"), m_strIdioma);
    });
}

void Mdi::mnuIdCas_Click() { CambiarIdioma(QStringLiteral("C")); }
void Mdi::mnuIdEus_Click() { CambiarIdioma(QStringLiteral("E")); }

// Opening starts from a new declarant instance, added under the key that ListaDeclarantes looks
// up. Exit only asks to close: closeEvent can still refuse.
void Mdi::MnuDec_Click(int p_intIndice) {
    platform::guardedRunSilent([&] {
        if (p_intIndice == 1) {
            objmgr::ConjuntoObjetos colDatos;
            objmgr::InstanciaObjeto instancia;
            clsDeclarante(m_Servicios).booNUEVO(instancia);
            colDatos.add(instancia, QStringLiteral("DECLARANTE"));
            ListaDeclarantes(colDatos);
        } else if (p_intIndice == 3) {
            close();
        }
    });
}

void Mdi::mnuAyCons_Click() {
    platform::guardedRunSilent([&] {
        F_ATTCON ventana(m_Servicios, this);
        ventana.strIdioma = m_strIdioma;
        ventana.exec();
    });
}

void Mdi::ListaDeclarantes(objmgr::ConjuntoObjetos& p_Declarante) {
    const QString strTitulo = QStringLiteral("Lista declarantes");
    platform::guardedRun(strTitulo, [&] {
        // Releases the declarant lock before the list opens. It has its own guard, so a failure
        // here is reported but does not keep the list from showing.
        if (m_Servicios.goGestorRed) m_Servicios.goGestorRed->Desbloquear(QStringLiteral("DECLARANTE"), QString());
    });
    platform::guardedRun(strTitulo, [&] {
        // Null when the caller's set holds no declarant. The list is then shown without one, and a
        // list already open is loaded with an empty tax id.
        const objmgr::InstanciaObjeto* d = p_Declarante.find(QStringLiteral("DECLARANTE"));
        // A second list would go on showing what the first one changes.
        for (QMdiSubWindow* marco : m_Area->subWindowList()) {
            auto* abierta = qobject_cast<F_DECLARANTE_LISTA*>(marco->widget());
            if (!abierta) continue;
            // The open list is reused: its old data is dropped first, so a previous declarant does
            // not remain when none is given, and CargarLista then reloads it with the tax id of
            // the new one.
            abierta->Datos = objmgr::ConjuntoObjetos();
            if (d) abierta->Datos.add(*d, QStringLiteral("DECLARANTE"));
            m_Area->setActiveSubWindow(marco);
            abierta->CargarLista(d ? objmgr::strValorComoTexto(d->value(QStringLiteral("NIF"))) : QString());
            return;
        }
        // Created without a parent; MostrarHija hands it to the area. Its data and language are
        // set before it is shown.
        auto* lista = new F_DECLARANTE_LISTA(m_Servicios);
        if (d) lista->Datos.add(*d, QStringLiteral("DECLARANTE"));
        lista->strIdioma = m_strIdioma;
        MostrarHija(lista);
    });
}

// Takes over the widget: the area wraps it in a frame that owns it from here on, so the caller
// must not delete it.
void Mdi::MostrarHija(QWidget* p_Hija) {
    p_Hija->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* marco = m_Area->addSubWindow(p_Hija, Qt::FramelessWindowHint);
    // The frame needs the attribute as well as the widget. A frame that was only hidden on closing
    // would stay in subWindowList, and closeEvent would go on refusing to end the program.
    marco->setAttribute(Qt::WA_DeleteOnClose);
    marco->showMaximized();
}

// Chooses what the menu bar shows. The active child's menus replace the main entries when they are
// its direct children and carry a true barraMenus property; otherwise the main entries come back.
void Mdi::PonerBarraMenus() {
    platform::guardedRunSilent([&] {
        QList<QMenu*> colPropios;
        if (QMdiSubWindow* marco = m_Area->currentSubWindow(); marco && marco->widget())
            for (QMenu* m : marco->widget()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
                if (m->property("barraMenus").toBool()) colPropios << m;
        QList<QAction*> colEntradas;
        // A menu hidden for lack of a caption still counts as an entry, so a child whose menus are
        // all without captions leaves the bar empty instead of bringing the main entries back.
        for (QMenu* m : colPropios) {
            // A menu without a caption shows nothing, as in the design.
            m->menuAction()->setVisible(!m->title().isEmpty());
            colEntradas << m->menuAction();
        }
        if (colEntradas.isEmpty()) colEntradas = m_colEntradasPrincipales;
        QMenuBar* barra = menuBar();
        // Switching between windows with the same entries, two children without own menus for
        // example, leaves the bar untouched.
        if (barra->actions() == colEntradas) return;
        // Taken off the bar, not hidden: a hidden entry still answers its
        // access key.
        for (QAction* a : barra->actions()) barra->removeAction(a);
        // Removing an action does not delete it; the entries stay with their menus and can be
        // added again at a later activation.
        barra->addActions(colEntradas);
    });
}

// Opens a new returns list at each call, where ListaDeclarantes reuses an open one. Declarant and
// return are both optional: whichever is not in its set is left out of the list's data.
void Mdi::ListaDeclaraciones(objmgr::ConjuntoObjetos& p_Declarante, objmgr::ConjuntoObjetos& p_Declaracion) {
    platform::guardedRun(QStringLiteral("Lista Declaraciones"), [&] {
        auto* lista = new F_DECLARACION_LISTA(m_Servicios);
        if (const objmgr::InstanciaObjeto* d = p_Declarante.find(QStringLiteral("DECLARANTE")))
            lista->Datos.add(*d, QStringLiteral("DECLARANTE"));
        if (const objmgr::InstanciaObjeto* r = p_Declaracion.find(QStringLiteral("DEC560")))
            lista->Datos.add(*r, QStringLiteral("DEC560"));
        lista->strIdioma = m_strIdioma;
        MostrarHija(lista);
    });
}

void Mdi::mnuHacerCS_Click() {
    // The backup host is obtained inside the guard, so a failure to get it is reported under the
    // same title as a failure of the copy itself.
    platform::guardedRun(QStringLiteral("Hacer Copia"), [&] { AnfitrionCopia::de(*this).HacerCopia(); });
}
void Mdi::mnuRecuperarCS_Click() {
    platform::guardedRun(QStringLiteral("Recuperar Copia"), [&] { AnfitrionCopia::de(*this).RecuperarCopia(); });
}
void Mdi::mnuImportarKPA_Click() {
    // Both imports share one procedure and differ in the program named; it also receives the
    // current window title, which includes any suffix of a maximised child.
    ImportarDeclarantesHermano(m_Servicios, ProgramaHermano::KPA, m_strIdioma, windowTitle());
}
void Mdi::mnuImportar590_Click() {
    ImportarDeclarantesHermano(m_Servicios, ProgramaHermano::T590, m_strIdioma, windowTitle());
}
// Printing and internet filing of stored returns: the filing manager's
// selection window over the working database, with this program's filing
// host. Facade and host live for this one click; the main window stays
// disabled while the selection window is open, and is enabled again
// whatever happened inside it.
void Mdi::MnuImpresion_Click() {
    const QString titulo = QStringLiteral("Menu Impresión/Internet");
    // The disabled window loses its focus; the control that had it in the
    // child window in front gets it back at the end.
    const platform::FocusKeeper foco(this);
    // Declared outside the guarded steps because both objects must outlive the step that creates
    // them: the later steps configure, show and release them.
    std::unique_ptr<filingmgr::clsGesPresentacion> ges;
    std::unique_ptr<ClsPresentacion> host;
    platform::guardedRun(titulo, [&] {
        ges = std::make_unique<filingmgr::clsGesPresentacion>();
        host = std::make_unique<ClsPresentacion>(m_Servicios);
        host->strIdioma = m_strIdioma;
    });
    // If either object could not be made, the failure has been reported and nothing has been
    // opened or disabled yet, so leaving here needs no tidying up.
    if (!ges || !host) return;
    bool booCargada = false;
    platform::guardedRun(titulo, [&] {
        ges->strIdioma = m_strIdioma;
        // The working database comes from the work folder; the configuration loaded further down
        // comes from the main folder.
        ges->strBD = BFG_FIC::strComponerRuta(m_Servicios.gstrCarpetaTrabajo, QStringLiteral("TD560W04.mdb"));
        ges->strCaption = strObtenerMensaje(m_Servicios, QStringLiteral("PAN"), 20, m_strIdioma);
        ges->strConsulta = QStringLiteral("LST03");
        ges->strFicConfiguracion = strFicheroINIPrograma();
        ges->booExclusivo = false;
        ges->booHabilitarFormaPago = true;
        // The facade gets a bare pointer while host keeps the ownership, so host must stay alive
        // as long as the facade may use it.
        ges->objPresentacion = host.get();
    });
    platform::guardedRun(titulo, [&] {
        booCargada = ges->booCargarConfiguracion(
            BFG_FIC::strComponerRuta(platform::mainFolder(), QStringLiteral("TD560R04.MDB")));
    });
    if (booCargada) {
        // Disabling, showing and enabling are separate guarded steps. In a single step, a failure
        // in the selection window would skip the enabling and leave the main window dead to input.
        platform::guardedRun(titulo, [&] { setEnabled(false); });
        platform::guardedRun(titulo, [&] { ges->booMostrarPantallaSeleccion(); });
        platform::guardedRun(titulo, [&] {
            setEnabled(true);
            activateWindow();
            setFocus();
        });
        // What the runs recorded (a return printed or filed) shows in the
        // returns lists open behind.
        for (QMdiSubWindow* marco : m_Area->subWindowList())
            if (auto* lista = qobject_cast<F_DECLARACION_LISTA*>(marco->widget()))
                platform::guardedRun(titulo, [&] { lista->Refrescar(); });
    }
    // Done whether or not the configuration could be loaded, since the facade exists in both
    // cases.
    platform::guardedRun(titulo, [&] { ges->Cerrar(); });
    platform::guardedRun(titulo, [&] {
        // The order matters: the facade lets go of the host before the host is destroyed, and the
        // facade itself goes last.
        ges->objPresentacion = nullptr;
        host.reset();
        ges.reset();
    });
}
// The three writs of the menu: the writs library shows the writ's window
// and returns when it has closed. Opened from the menu, a writ gets no
// declarant. A build whose revision is not 0 is a test build (its caption
// says "Test"): its writs print with the draft mark.
namespace {

// Runs one writ for all three menu entries. The writ's class is the template argument, and its
// differently named show method comes in as a member pointer, which is why the classes need no
// common base here.
template <typename Escrito>
void MostrarEscrito(const QString& p_strTitulo, const QString& p_strIdioma, const char* p_strConceptoEus560,
                    bool p_booOrgano, void (Escrito::*p_Mostrar)(const QString&, const QString&, bool)) {
    std::unique_ptr<Escrito> escrito;
    platform::Collection<QString> conceptos;
    // Wraps a step in a guard of its own with the writ's title, so a failed step is reported and
    // the following ones are still tried.
    auto paso = [&](auto&& p_Paso) { platform::guardedRun(p_strTitulo, p_Paso); };
    paso([&] {
        // The writ windows are registered before the writ object that will show one is created.
        writsmgr::RegistrarVentanasEscritos();
        escrito = std::make_unique<Escrito>();
    });
    paso([&] {
        // The concept for 560 goes in before the one for 561. Its Euskera text comes from the
        // caller because it is not identical, character for character, for all three writs.
        conceptos.add(p_strIdioma == QLatin1String("C") ? QStringLiteral("RETENCIONES DE TRABAJO - MODELO 560")
                                                        : QString::fromUtf8(p_strConceptoEus560));
    });
    paso([&] {
        conceptos.add(p_strIdioma == QLatin1String("C") ? QStringLiteral("RETENCIONES DE TRABAJO - MODELO 561")
                                                        : QStringLiteral("LANAREN ATXIKIPENA - 561 EREDUA"));
    });
    // Creating the writ is the one step the rest cannot do without; a missing concept does not
    // stop it.
    if (!escrito) return;
    paso([&] {
        // When no office is wanted, as for the appeal, strOrgano keeps the value the writ was
        // created with.
        if (p_booOrgano)
            escrito->strOrgano = p_strIdioma == QLatin1String("C") ? QStringLiteral("SERVICIO DE TRIBUTOS DIRECTOS")
                                                                   : QStringLiteral("ZUZENEKO ZERGEN ZERBITZUAK");
    });
    paso([&] {
        escrito->colConceptos = conceptos;
        escrito->booVariosModelos = true;
    });
    paso([&] {
        // Calls the method passed in on this writ, after its concepts and office have been set.
        const bool booPruebas = B_Utilidades_Comun::booVersionPruebas();
        ((*escrito).*p_Mostrar)(p_strIdioma, QStringLiteral("560/561"), booPruebas);
    });
}

}  // namespace

void Mdi::mnuEscribir_Click() {
    MostrarEscrito<writsmgr::clsRectificacion>(QStringLiteral("mnuEscrito"), m_strIdioma,
                                               "LANAREN ATXIKIPENA  - 560 EREDUA", true,
                                               &writsmgr::clsRectificacion::MostrarRectificacion);
}
void Mdi::mnuContestacion_Click() {
    MostrarEscrito<writsmgr::clsRequerimiento>(QStringLiteral("mnuContestacion"), m_strIdioma,
                                               "LANAREN ATXIKIPENA - 560 EREDUA", true,
                                               &writsmgr::clsRequerimiento::MostrarRequerimiento);
}
void Mdi::mnuRecurso_Click() {
    MostrarEscrito<writsmgr::clsRecurso>(QStringLiteral("mnuRecurso"), m_strIdioma, "LANAREN ATXIKIPENA - 560 EREDUA",
                                         false, &writsmgr::clsRecurso::MostrarRecurso);
}

void Mdi::closeEvent(QCloseEvent* event) {
    // Whatever asks (the close box, the exit entry, the session ending),
    // an open child window keeps the program open, without a word.
    if (!m_Area->subWindowList().isEmpty()) {
        // Ignoring the event keeps the window alive and its shared objects in use; Descargar is
        // not reached.
        event->ignore();
        return;
    }
    event->accept();
    Descargar();
}

void Mdi::Descargar() {
    if (m_booDescargada) return;
    // Set before the release, so a release that fails or leads back here is not started a second
    // time. The guard is silent because this also runs from the destructor, out of which no
    // exception may pass.
    m_booDescargada = true;
    platform::guardedRunSilent([this] { LiberarObjetosGlobales(m_Servicios); });
}

}  // namespace retdesk
