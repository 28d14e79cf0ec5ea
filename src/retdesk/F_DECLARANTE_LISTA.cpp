/*
 * Shows the stored declarants in a grid and runs the commands on the chosen one: create, change,
 * delete, change its tax id, go on to its returns, or prepare a writ. The controls are built in
 * the constructor; the screen definition and the grid are set up at the first show, before any row
 * can be loaded. The selected grid row is the state the commands share: they read the tax id from
 * it, and a reload puts the selection back. Changing, deleting and going to the returns first lock
 * the declarant on the network, while changing a tax id needs the network database exclusively.
 */
#include "retdesk/F_DECLARANTE_LISTA.h"

#include "retdesk/CabeceraVentana.h"

#include "common/B_Utilidades_Comun.h"
#include "common/platform/ControlAdapter.h"
#include "retdesk/F_DECLARANTE.h"
#include "retdesk/F_NIF.h"
#include "retdesk/FalloPrograma.h"
#include "retdesk/Mdi.h"
#include "retdesk/ServiciosPrograma.h"
#include "retdesk/modProcedimientos.h"

#include "common/platform/FlexGrid.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "screenmgr/clsControladorGrid.h"
#include "writsmgr/F_ESCRITO.h"
#include "writsmgr/clsRectificacion.h"
#include "writsmgr/clsRecurso.h"
#include "writsmgr/clsRequerimiento.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>

namespace retdesk {

namespace {

using platform::ControlAdapter;

// Turns a missing network manager into an exception instead of a null dereference. The calls sit
// inside guarded steps, so the throw ends that step before anything is done without a lock.
clsGestorRed& exigir_red(const ServiciosPrograma& p_Servicios) {
    if (!p_Servicios.goGestorRed) throw FalloPrograma(strTextoSinObjeto());
    return *p_Servicios.goGestorRed;
}

// Used when shared access cannot be reopened after a tax id change. The text is fixed here in
// Spanish, whatever strIdioma holds.
QString strTextoSinRed() {
    return QStringLiteral(
        "No se ha podido volver a abrir la base de datos de red. Cierre el programa y vuelva a "
        "iniciarlo antes de seguir trabajando con los declarantes.");
}

// Used both as the name of this widget and as the key under which Cargar looks up its screen
// definition, so the two must stay equal.
const QString kPantalla = QStringLiteral("F_DECLARANTE_LISTA");
// Key of the declarant in the object sets passed between windows, and also the object name under
// which its network locks are taken and released.
const QString kObjeto = QStringLiteral("DECLARANTE");

}  // namespace

// Only builds and places the controls and connects their signals. No data is read here, and the
// grid controller is not tied to the grid until Cargar runs.
F_DECLARANTE_LISTA::F_DECLARANTE_LISTA(const ServiciosPrograma& p_Servicios, QWidget* parent)
    : QWidget(parent),
      m_Servicios(p_Servicios),
      m_Grid(std::make_unique<screenmgr::clsControladorGrid>()) {
    setObjectName(kPantalla);
    setProperty("strPantalla", kPantalla);
    setWindowTitle(QStringLiteral("Declarantes_"));
    Fra[0] = new QFrame(this);
    Fra[0]->setObjectName(QStringLiteral("Fra"));
    ControlAdapter::setIndex(Fra[0], 0);
    // Positions are in twips, 1440 to the inch. At 15 twips per pixel this frame of 10200 by 6600
    // is 680 by 440 pixels.
    platform::placeInTwips(Fra[0], 0, 0, 10200, 6600);

    lblTitulo[0] = new QLabel(QStringLiteral("Declarantes_"), Fra[0]);
    lblTitulo[0]->setObjectName(QStringLiteral("lblTitulo"));
    ControlAdapter::setIndex(lblTitulo[0], 0);
    PonerEstiloTitulo(*lblTitulo[0], 14);
    platform::placeInTwips(lblTitulo[0], 720, 0, 9480, 600);

    imgEscudo = new QLabel(Fra[0]);
    imgEscudo->setObjectName(QStringLiteral("imgEscudo"));
    platform::placeInTwips(imgEscudo, 0, 0, 600, 600);
    PonerEscudo(*imgEscudo);

    lblDat[0] = new QLabel(QString(), Fra[0]);
    lblDat[0]->setObjectName(QStringLiteral("lblDat"));
    ControlAdapter::setIndex(lblDat[0], 0);
    lblDat[0]->setAlignment(Qt::AlignCenter);
    PonerEstiloDato(*lblDat[0]);
    // Ends where the grid begins: 780 plus 285 is 1065, which is also the top of the first button.
    platform::placeInTwips(lblDat[0], 0, 780, 8520, 285);

    grdDeclarantes = new platform::FlexGrid(Fra[0]);
    grdDeclarantes->setObjectName(QStringLiteral("grdDeclarantes"));
    platform::placeInTwips(grdDeclarantes, 0, 1065, 8520, 5535);
    // Its columns are the list item's: tax id, name, municipality, province.
    grdDeclarantes->setCols(4);
    // A double click is the same as the change button, so it takes the same lock and does nothing
    // when no row is chosen.
    connect(grdDeclarantes, &platform::FlexGrid::dblClick, this, [this] { Cmd_Click(1); });

    // The order of the entries is the order on screen, while indice is the number Cmd_Click
    // switches on. The two differ: 5 stands third and 4 stands last.
    const struct {
        int indice;
        const char* texto;
    } botones[] = {{0, "&Nuevo_"},         {1, "&Modificar_"},      {5, "Modificar &NIF _"}, {2, "&Borrar_"},
                   {3, "&Declaraciones_"}, {6, "&Otras Opciones_"}, {4, "&Salir_"}};
    int top = 1065;
    for (const auto& b : botones) {
        auto* boton = new QPushButton(QString::fromUtf8(b.texto), Fra[0]);
        boton->setObjectName(QStringLiteral("Cmd"));
        ControlAdapter::setIndex(boton, b.indice);
        platform::placeInTwips(boton, 8640, top, 1560, 420);
        // Buttons follow each other every 540 twips, except for a wider gap after index 6: that
        // button is at 3765 and the close button at 4965, apart from the rest.
        top += b.indice == 6 ? 1200 : 540;
        // Copied so that the lambda holds the number itself; b refers to a local array that is
        // gone when the constructor ends.
        const int i = b.indice;
        connect(boton, &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        // A click leaves the focus in the list, where the command finds it
        // again when it ends; Tab still reaches the buttons.
        boton->setFocusPolicy(Qt::TabFocus);
        Cmd[b.indice] = boton;
    }

    mnu = new QMenu(QString(), this);
    mnu->setObjectName(QStringLiteral("mnu"));
    mnu->setProperty("barraMenus", true);

    mnuOtrasOpciones = new QMenu(this);
    mnuOtrasOpciones->setObjectName(QStringLiteral("mnuOtrasOpciones"));
    const char* escritos[3] = {"Escrito de Rectificación_", "Contestación a Requerimientos_", "Recurso de Reposición_"};
    // Runs from 1 because the index is what mnuDAdjuntos_Click uses to choose the writ; the array
    // of texts starts at 0, hence the i - 1.
    for (int i = 1; i <= 3; ++i) {
        mnuDAdjuntos[i] = mnuOtrasOpciones->addAction(QString::fromUtf8(escritos[i - 1]));
        mnuDAdjuntos[i]->setObjectName(QStringLiteral("mnuDAdjuntos"));
        ControlAdapter::setIndex(mnuDAdjuntos[i], i);
        connect(mnuDAdjuntos[i], &QAction::triggered, this, [this, i] { mnuDAdjuntos_Click(i); });
    }
}

// Defaulted here, where the full type of the grid controller is known, because a unique_ptr needs
// it to delete what it owns.
F_DECLARANTE_LISTA::~F_DECLARANTE_LISTA() = default;

void F_DECLARANTE_LISTA::showEvent(QShowEvent* event) {
    // Loads at the first show only. The flag is set before the call because loading processes
    // pending events, and a show event arriving then would otherwise start a second load.
    if (!m_booCargada) {
        m_booCargada = true;
        Cargar();
    }
    QWidget::showEvent(event);
}

void F_DECLARANTE_LISTA::resizeEvent(QResizeEvent* event) {
    platform::guardedRun(QStringLiteral("Carga..."), [&] {
        // Centres the frame, one button height above the middle. The max keeps it reachable in a
        // small window: with a frame 680 wide, a width of 1000 gives left 160, and a width of 600
        // gives -40, which becomes 0.
        const int left = (width() - Fra[0]->width()) / 2;
        const int top = (height() - Fra[0]->height()) / 2 - Cmd[0]->height();
        Fra[0]->move(std::max(0, left), std::max(0, top));
    });
    QWidget::resizeEvent(event);
}

QString F_DECLARANTE_LISTA::strTitulo() const { return lblTitulo[0]->text(); }

// The order matters: the screen definition is applied, then the grid is set up, then it is filled.
// Each step is guarded separately.
void F_DECLARANTE_LISTA::Cargar() {
    const QString strTituloCarga = QStringLiteral("Carga Formulario");
    platform::guardedRun(strTituloCarga, [&] {
        // The collection gives a pointer to a stored pointer, so both a missing entry and an empty
        // one are refused before use.
        const auto* definicion = exigir(m_Servicios.goGestorPantallas).Definiciones.find(kPantalla);
        if (!definicion || !*definicion) throw FalloPrograma(strTextoNoEnColeccion());
        (*definicion)->booInicializarPantalla(this, strIdioma, false);
    });
    platform::guardedRun(strTituloCarga, [&] {
        // Column 1 is the tax id, which is why CargarLista gives the controller a tax id as the
        // value to select.
        m_Grid->AddCampoSeleccion(1);
        // These are the buttons that need a chosen declarant. New (0) and close (4) are left out,
        // since they must work with an empty list too.
        for (const int i : {1, 2, 3, 5, 6})
            m_Grid->AddControlDependiente(QStringLiteral("Cmd"), static_cast<std::int16_t>(i));
        m_Grid->AddColumna(1, 1400, 3);
        m_Grid->AddColumna(2, 5400, 0);
        m_Grid->Inicializar(exigir(m_Servicios.goGestorPantallas), exigir(m_Servicios.goGestorConexiones),
                            exigir(m_Servicios.goInterfazEscritura), exigir(m_Servicios.goGestorObjetos), this,
                            QStringLiteral("LISTA_DECLARANTES"), QStringLiteral("LST01_ITEM"), strIdioma,
                            grdDeclarantes);
    });
    platform::guardedRun(strTituloCarga, [&] {
        // A declarant handed in through Datos is the one selected at first; without one, the text
        // stays empty and no row is chosen.
        QString strNif;
        if (const objmgr::InstanciaObjeto* d = Datos.find(kObjeto))
            strNif = objmgr::strValorComoTexto(d->value(QStringLiteral("NIF")));
        CargarLista(strNif);
    });
}

// Reloads the rows and selects p_strNif again. Every step is guarded by itself, so a failure in
// the middle still reaches the last one, which enables the frame again.
void F_DECLARANTE_LISTA::CargarLista(const QString& p_strNif) {
    const auto paso = [](auto&& f) { platform::guardedRunSilent(f); };
    paso([&] { ControlAdapter::setEnabled(Fra[0], false); });
    // With no declarant to select (a new one not stored), the row chosen
    // before stays chosen; with none before (the list opened from the
    // menu), none is.
    QString strNif = platform::trimBlanks(platform::upperCase(p_strNif));
    // Must be read before the selection values are reset and the rows reloaded, since both replace
    // what it is read from.
    if (strNif.isEmpty()) paso([&] { strNif = strNifSeleccionado(); });
    paso([&] {
        m_Grid->ValoresSeleccion_RESET();
        m_Grid->strIdioma = strIdioma;
    });
    paso([&] {
        if (!strNif.isEmpty()) m_Grid->ValoresSeleccion_ADD(platform::Value(strNif));
    });
    paso([&] {
        querymgr::CamposOrden orden;
        orden.add(QStringLiteral("C020_NOMBRE"));
        m_Grid->CargarGrid(orden, false);
    });
    // Row 0 stands for no selection, as rows count from 1. If the declarant in row 3 was deleted,
    // whatever row the reload leaves selected has another tax id, so the selection is cleared.
    paso([&] {
        // Nothing to select again (a deleted declarant, none chosen): no
        // row is chosen, not the first, which a command would then act on
        // unasked.
        if (m_Grid->lngFilas() > 0 && (strNif.isEmpty() || strNifSeleccionado() != strNif))
            m_Grid->SeleccionarFilaGrid(grdDeclarantes, 0);
    });
    // Pending events are handled while the frame is still disabled, so clicks made during the
    // reload are dropped instead of starting a command on a row the user had not yet seen.
    paso([&] {
        Fra[0]->repaint();
        QCoreApplication::processEvents();
    });
    paso([&] { ControlAdapter::setEnabled(Fra[0], true); });
}

// strIdioma must already hold the new language: the reload copies it to the grid controller and
// keeps the chosen declarant.
void F_DECLARANTE_LISTA::PonerIdioma() { CargarLista(strNifSeleccionado()); }

// Gives an empty text when there are no rows, none is selected, the row number is past the end or
// the row has no object. Callers take empty as "nothing to act on".
QString F_DECLARANTE_LISTA::strNifSeleccionado() const {
    const std::int32_t lngFilas = m_Grid->lngFilas();
    const std::int32_t lngFila = m_Grid->lngFilaSeleccionada();
    if (lngFilas <= 0 || lngFila <= 0 || lngFila > lngFilas) return QString();
    const objmgr::InstanciaObjeto* fila = m_Grid->Datos.at(lngFila);
    if (!fila) return QString();
    return objmgr::strValorComoTexto(fila->value(QStringLiteral("NIF")));
}

// Entry point for the buttons, for the double click on the grid (1) and for the returns command,
// which closes the list through 4. Apart from 0 and 4, every index returns at once when no
// declarant is chosen.
void F_DECLARANTE_LISTA::Cmd_Click(int p_intIndice) {
    const QString strTituloCmd = QStringLiteral("Lista de declantes");
    if (p_intIndice == 4) {
        platform::guardedRun(strTituloCmd, [&] {
            // Inside the main window the widget sits in a subwindow, and that frame is what has to
            // close; closing only the widget would leave the frame behind.
            if (QWidget* marco = parentWidget(); marco && marco->inherits("QMdiSubWindow"))
                marco->close();
            else
                close();
        });
        return;
    }
    // Where the user was (the list, since a click leaves the focus there):
    // never on the next button along, which may be the one that deletes.
    const platform::FocusKeeper foco(this);
    QString strNif;
    if (p_intIndice != 0) {
        strNif = strNifSeleccionado();
        if (strNif.isEmpty()) return;
    }
    // Tells the user that the declarant could not be locked; shared by change, delete and returns.
    const auto refusedLock = [&] {
        platform::showInformation(strTitulo(), strObtenerMensaje(m_Servicios, QStringLiteral("PAN"), 19, strIdioma));
    };
    switch (p_intIndice) {
    // New and change share this path. For a new one strNif is empty, nothing is put in Datos and
    // no lock is asked for; an entry in Datos is what makes the window a change.
    case 0:
    case 1: {
        // When the lock is refused, both the window and the unlocking are skipped, as this command
        // then holds nothing to release.
        bool booBloqueoRechazado = false;
        platform::guardedRun(strTituloCmd, [&] {
            objmgr::InstanciaObjeto instancia;
            m_Declarante.booBAS_MEM(instancia, strNif);
            F_DECLARANTE ventana(m_Servicios, this);
            ventana.strIdioma = strIdioma;
            if (p_intIndice == 1) {
                ventana.Datos.add(instancia, kObjeto);
                if (!exigir_red(m_Servicios).booBloquear(kObjeto, strNif)) {
                    booBloqueoRechazado = true;
                    refusedLock();
                }
            }
            if (!booBloqueoRechazado) {
                ventana.exec();
                QCoreApplication::processEvents();
                exigir_red(m_Servicios).Desbloquear(kObjeto, QString());
                // Takes the tax id as it was stored, so that a declarant just created is the one
                // selected after the reload. If nothing was stored, strNif stays as it was: the
                // same declarant for a change, or empty for a new one, which keeps the row chosen
                // before.
                if (ventana.DatosGrabados) {
                    if (const objmgr::InstanciaObjeto* d = ventana.DatosGrabados->find(kObjeto))
                        strNif = objmgr::strValorComoTexto(d->value(QStringLiteral("NIF")));
                }
            }
        });
        CargarLista(strNif);
        return;
    }
    case 2:
        // The lock is taken before the question and kept until the deletion is over, so the
        // declarant confirmed is the one deleted. Any answer but Yes releases it and leaves the
        // data and the list alone.
        platform::guardedRun(strTituloCmd, [&] {
            if (!exigir_red(m_Servicios).booBloquear(kObjeto, strNif)) {
                refusedLock();
                return;
            }
            if (platform::showMessage(platform::MessageKind::Question, QStringLiteral("Borrar Declarante"),
                                      strObtenerMensaje(m_Servicios, QStringLiteral("PAN"), 2, strIdioma),
                                      platform::MessageButtons::YesNo, 2) != platform::MessageAnswer::Yes) {
                exigir_red(m_Servicios).Desbloquear(kObjeto, QString());
                return;
            }
            objmgr::InstanciaObjeto instancia;
            m_Declarante.booBAS_MEM(instancia, strNif);
            m_Declarante.booELIMINAR(instancia, strIdioma);
            // Called with the tax id just deleted: it is no longer found, so the list ends with no
            // row chosen.
            CargarLista(strNif);
            exigir_red(m_Servicios).Desbloquear(kObjeto, QString());
        });
        return;
    case 3:
        platform::guardedRun(strTituloCmd, [&] {
            if (!exigir_red(m_Servicios).booBloquear(kObjeto, strNif)) {
                refusedLock();
                return;
            }
            objmgr::ConjuntoObjetos colDeclarante;
            objmgr::InstanciaObjeto instancia;
            m_Declarante.booBAS_MEM(instancia, strNif);
            colDeclarante.add(instancia, kObjeto);
            objmgr::ConjuntoObjetos colDeclaracion;
            // Checked before the handover: without a main window the throw skips the closing
            // below, and this list stays open.
            Mdi* mdi = Mdi::objVentanaPrincipal();
            if (!mdi) throw FalloPrograma(strTextoSinObjeto());
            // The returns list takes over: this window closes after it.
            mdi->ListaDeclaraciones(colDeclarante, colDeclaracion);
            Cmd_Click(4);
        });
        return;
    case 5:
        // Works with exclusive access to the database instead of a lock on one declarant. If it is
        // refused, a message is shown and the tax id window never opens.
        platform::guardedRun(strTituloCmd, [&] {
            if (!exigir_red(m_Servicios).booConectarAccesoExclusivo()) {
                platform::showInformation(strTitulo(),
                                          strObtenerMensaje(m_Servicios, QStringLiteral("PAN"), 6, strIdioma));
                return;
            }
            // Copied out of the window, which is destroyed at the end of the inner block, before
            // shared access is asked for again.
            bool booCambiado = false;
            QString strNuevo;
            {
                F_NIF ventana(m_Servicios, this);
                ventana.strNif = strNif;
                ventana.strIdioma = strIdioma;
                ventana.exec();
                booCambiado = ventana.booModificado;
                if (booCambiado) strNuevo = ventana.strNif;
            }
            // Without the shared connection this copy could lock nothing:
            // say so instead of going on as if every lock were free.
            if (!exigir_red(m_Servicios).booConectarAccesoCompartido())
                platform::showInformation(strTitulo(), strTextoSinRed());
            QCoreApplication::processEvents();
            // Selects the declarant under its new tax id; the old one would no longer be found.
            // Without a change the list is left as it is.
            if (booCambiado) CargarLista(strNuevo);
        });
        return;
    // popup returns at once; the choice arrives later through the triggered signal, in
    // mnuDAdjuntos_Click.
    case 6: platform::guardedRun(strTituloCmd, [&] { mnuOtrasOpciones->popup(QCursor::pos()); }); return;
    default: return;
    }
}

// The writ of the selected declarant: its identification and address
// handed to the writ, with the concepts of forms 560 and 561 and, but for
// the appeal, the addressee office. Nothing is locked or written here; the
// writ's window belongs to the writs library until it closes.
void F_DECLARANTE_LISTA::mnuDAdjuntos_Click(int p_intIndice) {
    const QString titulo = QStringLiteral("mnuDAdjuntos");
    // Each value is read and assigned in a step of its own, so one that fails leaves its field
    // unfilled and the writ still goes on with the others.
    auto paso = [&](auto&& p_Paso) { platform::guardedRun(titulo, p_Paso); };
    QString strNif;
    paso([&] { strNif = strNifSeleccionado(); });
    if (strNif.isEmpty()) return;
    objmgr::InstanciaObjeto instancia;
    paso([&] { m_Declarante.booBAS_MEM(instancia, strNif); });
    // "NOMBRE", "SIGLAS", "CALLE", "PORTAL", "PISO", "MUNICIPIO",
    // "PROVINCIA", "CP", "TELEFONO", "ESCALERA", "MANO".
    enum { NOMBRE, SIGLAS, CALLE, PORTAL, PISO, MUNICIPIO, PROVINCIA, CP, TELEFONO, ESCALERA, MANO, N };
    // Must keep the order of the enum above, since v[CP] is filled from the name at position CP. A
    // new property needs an entry in both, before N.
    static const char* const kPropiedades[N] = {"NOMBRE",    "SIGLAS", "CALLE",    "PORTAL",   "PISO", "MUNICIPIO",
                                                "PROVINCIA", "CP",     "TELEFONO", "ESCALERA", "MANO"};
    QString v[N];
    for (int i = 0; i < N; ++i)
        paso([&] {
            exigir(m_Servicios.goGestorObjetos)
                .RecuperarValor(kObjeto, QString::fromLatin1(kPropiedades[i]), v[i], instancia);
        });
    instancia = objmgr::InstanciaObjeto();

    std::unique_ptr<writsmgr::clsEscrito> escrito;
    paso([&] {
        writsmgr::RegistrarVentanasEscritos();
        if (p_intIndice == 1) escrito = std::make_unique<writsmgr::clsRectificacion>();
        if (p_intIndice == 2) escrito = std::make_unique<writsmgr::clsRequerimiento>();
        if (p_intIndice == 3) escrito = std::make_unique<writsmgr::clsRecurso>();
    });
    // An index outside 1 to 3 creates no writ and ends here.
    if (!escrito) return;

    // The Euskera texts differ by writ in the blanks before the dash.
    const bool booCas = strIdioma == QLatin1String("C");
    platform::Collection<QString> conceptos;
    paso([&] {
        // Any language but "C" gets the Euskera texts. Blanks before the dash in 560 and 561: one
        // and one for writ 1, two and two for writ 2, two and one for writ 3.
        const char* eus560 = p_intIndice == 1 ? "LANAREN ATXIKIPENA - 560 EREDUA" : "LANAREN ATXIKIPENA  - 560 EREDUA";
        conceptos.add(booCas ? QStringLiteral("RETENCIONES DE TRABAJO - MODELO 560") : QString::fromLatin1(eus560));
    });
    paso([&] {
        const char* eus561 = p_intIndice == 2 ? "LANAREN ATXIKIPENA  - 561 EREDUA" : "LANAREN ATXIKIPENA - 561 EREDUA";
        conceptos.add(booCas ? QStringLiteral("RETENCIONES DE TRABAJO - MODELO 561") : QString::fromLatin1(eus561));
    });

    writsmgr::clsEscrito& e = *escrito;
    paso([&] { e.AsignarNIF(strNif, false); });
    paso([&] { e.AsignarNombre(v[NOMBRE], false); });
    paso([&] { e.AsignarCPO(v[CP], false); });
    // The trim removes the joining blank when one part is empty: no SIGLAS and "MAYOR" gives
    // "MAYOR", not " MAYOR".
    paso([&] { e.AsignarDomicilio(platform::trimBlanks(v[SIGLAS] + u' ' + v[CALLE]), false); });
    paso([&] { e.AsignarMunicipio(v[MUNICIPIO], false); });
    paso([&] { e.AsignarNumero(v[PORTAL], false); });
    paso([&] { e.AsignarPiso(v[PISO], false); });
    paso([&] { e.AsignarProvincia(v[PROVINCIA], false); });
    if (p_intIndice == 1) paso([&] { e.AsignarTelefono(v[TELEFONO], false); });
    paso([&] { e.AsignarEscalera(v[ESCALERA], false); });
    paso([&] { e.AsignarPuerta(v[MANO], false); });
    if (p_intIndice != 3)
        paso([&] {
            e.strOrgano =
                booCas ? QStringLiteral("SERVICIO DE TRIBUTOS DIRECTOS") : QStringLiteral("ZUZENEKO ZERGEN ZERBITZUAK");
        });
    paso([&] { e.colConceptos = conceptos; });
    paso([&] { e.booVariosModelos = true; });
    paso([&] {
        // A build whose revision is not 0 is a test build: its writs print
        // with the draft mark.
        const bool booPruebas = B_Utilidades_Comun::booVersionPruebas();
        const QString modelo = QStringLiteral("560/561");
        // The method that shows the writ belongs to each derived class, so the type created above
        // is recovered by a cast. This step comes last because the writ must already hold its
        // data.
        if (auto* r = dynamic_cast<writsmgr::clsRectificacion*>(&e))
            r->MostrarRectificacion(strIdioma, modelo, booPruebas);
        if (auto* r = dynamic_cast<writsmgr::clsRequerimiento*>(&e))
            r->MostrarRequerimiento(strIdioma, modelo, booPruebas);
        if (auto* r = dynamic_cast<writsmgr::clsRecurso*>(&e)) r->MostrarRecurso(strIdioma, modelo, booPruebas);
    });
}

}  // namespace retdesk
