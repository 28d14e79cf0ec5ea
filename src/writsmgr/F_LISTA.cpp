/*
 * Drives a grid controller from a modal list window. The first show chooses the connection, item
 * and columns and hands them to the controller; CargarLista then fills the grid, at that point and
 * after each change of order. The buttons and the double click meet in cmd_Click, which, except
 * for Exit, first turns the selected row into its writ number. That number is either the row to
 * select again after a reload or the value written into the opening window. The kind flags and the
 * language must be set before the first show, as the columns and connection are not chosen again.
 */
#include "writsmgr/F_LISTA.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/Printer.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "common/platform/WindowFrame.h"
#include "writsmgr/BFG_FOR.h"
#include "writsmgr/FalloEscritos.h"
#include "writsmgr/VARGLOBAL.h"
#include "common/platform/FontFamilies.h"

#include <QCoreApplication>
#include <QFont>
#include <QPushButton>

#include <algorithm>

namespace writsmgr {

namespace {

using platform::ControlAdapter;

constexpr std::int32_t kAnchoVentana = 9135;
constexpr std::int32_t kAltoVentana = 5190;
// The room of the seventh column, which only the replies show.
constexpr std::int32_t kAnchoExtra = 1500;
const QString kPAN = QStringLiteral("PAN");
const QString kNombre = QStringLiteral("NOMBRE");
const QString kNif = QStringLiteral("NIF");

// Fixes the window's outer size, frame included, as the design gives it;
// the frame is known once the window is shown.
void FijarTamañoExterior(QWidget* p_Ventana, std::int32_t p_lngAncho, std::int32_t p_lngAlto) {
    // The frame's share is the outer size less the inner one. If the design width came to 600
    // pixels and the frame took 16, the inner width would be fixed at 584. The floor of 0 keeps a
    // negative size from reaching setFixedSize.
    const int marcoX = p_Ventana->frameGeometry().width() - p_Ventana->width();
    const int marcoY = p_Ventana->frameGeometry().height() - p_Ventana->height();
    p_Ventana->setFixedSize(std::max(0, ControlAdapter::pixelsFromTwips(p_lngAncho) - marcoX),
                            std::max(0, ControlAdapter::pixelsFromTwips(p_lngAlto) - marcoY));
}

}  // namespace

// The window keeps a reference to the services, not a copy, so they have to outlive it.
F_LISTA::F_LISTA(const VARGLOBAL::Servicios& p_Servicios, QWidget* parent) : QDialog(parent), m_Servicios(p_Servicios) {
    platform::guardedRunSilent([&] {
        setObjectName(QStringLiteral("F_LISTA"));
        platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
        setModal(true);
        // The widths of the design's columns and buttons are measured for
        // the original's 8-point sans-serif font; Arial's metric twin keeps
        // their texts inside them.
        QFont fuente = platform::pinnedFont(QStringLiteral("Arial"));
        fuente.setPointSizeF(8);
        setFont(fuente);
        // For now the design size is applied to the inside of the window; Form_Load takes the
        // frame off once it can be measured.
        setFixedSize(ControlAdapter::pixelsFromTwips(kAnchoVentana), ControlAdapter::pixelsFromTwips(kAltoVentana));

        grdLista = new platform::FlexGrid(this);
        grdLista->setObjectName(QStringLiteral("grdLista"));
        platform::placeInTwips(grdLista, 120, 120, 8985, 4395);
        grdLista->setCols(8);

        // The position in this table is the number cmd_Click receives: 0 prints, 1 switches the
        // order, 2 picks the writ and 3 leaves. Reordering the rows would change what the buttons
        // do.
        const struct {
            int left, width;
            const char* caption;
        } botones[4] = {{240, 1560, "&Imprimir listado_"},
                        {1820, 1560, "&Ordenar por NIF _"},
                        {6585, 1200, "&Modificar_"},
                        {7800, 1200, "&Salir_"}};
        for (int i = 0; i < 4; ++i) {
            cmd[i] = new QPushButton(QString::fromUtf8(botones[i].caption), this);
            cmd[i]->setObjectName(QStringLiteral("cmd"));
            ControlAdapter::setIndex(cmd[i], i);
            platform::placeInTwips(cmd[i], botones[i].left, 4620, botones[i].width, 495);
            // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then
            // press one while the user is in the grid.
            cmd[i]->setAutoDefault(false);
            connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        }

        // A double click counts as Modify, with the same test for a selected row.
        connect(grdLista, &platform::FlexGrid::dblClick, this,
                [this] { platform::guardedRunSilent([&] { cmd_Click(2); }); });
        // Passes the grid's selection on to the controller, because the rest of this class asks
        // the controller, not the grid, which row is selected.
        connect(grdLista, &platform::FlexGrid::selChange, this, [this] {
            platform::guardedRunSilent([&] { m_Grid.SeleccionarFilaGrid(grdLista, grdLista->rowSel()); });
        });
    });
}

F_LISTA::~F_LISTA() = default;

void F_LISTA::showEvent(QShowEvent* event) {
    // Loads on the first show only, so showing the window again keeps its rows and order. The flag
    // goes up before the load, which handles pending events and could otherwise be entered twice.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

// The steps build on each other: the connection and item must be known before the controller is
// initialised, and the columns and final size are settled before the rows are loaded.
void F_LISTA::Form_Load() {
    const QString titulo = QStringLiteral("Carga Formulario");
    auto paso = [&](auto&& p_Paso) { platform::guardedRun(titulo, p_Paso); };

    paso([&] { FijarTamañoExterior(this, kAnchoVentana, kAltoVentana); });
    paso([&] {
        const auto* definicion = VARGLOBAL::objPantallas(m_Servicios).Definiciones.find(m_strPantalla);
        // The collection holds pointers, so a key that is not there and an entry that is null are
        // tested separately.
        if (!definicion || !*definicion)
            throw FalloEscritos(QStringLiteral("No se encuentra la pantalla '%1'.").arg(m_strPantalla));
        (*definicion)->booInicializarPantalla(this, strIdioma, true);
    });
    paso([&] {
        // The first flag set wins, in this order. ImprimirLista repeats the same chain and must
        // keep the same order and items, or the printout would not match the grid.
        if (booRequerimiento) {
            m_strConexion = QStringLiteral("LISTA_REQUERIMIENTO");
            m_strItem = QStringLiteral("LST_REQ");
        } else if (booRectificacion) {
            m_strConexion = QStringLiteral("LISTA_RECTIFICACION");
            m_strItem = QStringLiteral("LST_RECT");
        } else if (booRecurso) {
            m_strConexion = QStringLiteral("LISTA_RECURSO");
            m_strItem = QStringLiteral("LST_RECU");
        }
    });
    paso([&] {
        using platform::FlexGrid;
        const bool booCastellano = strIdioma == QLatin1String("C");
        m_Grid.AddCampoSeleccion(7);
        // Modify, print and order are tied to the grid's controller. Exit is not among them, in
        // line with cmd_Click, which lets it work without a row.
        m_Grid.AddControlDependiente(QStringLiteral("cmd"), 2);
        m_Grid.AddControlDependiente(QStringLiteral("cmd"), 0);
        m_Grid.AddControlDependiente(QStringLiteral("cmd"), 1);
        m_Grid.AddColumna(1, 1000, FlexGrid::LeftCenter);
        m_Grid.AddColumna(2, 3000, FlexGrid::LeftCenter);
        m_Grid.AddColumna(3, 2000, FlexGrid::LeftCenter);
        m_Grid.AddColumna(4, 1000, FlexGrid::LeftCenter);
        // Columns 5 and 6 share one place: the language gives 1700 to one and 0 to the other. The
        // visible widths add up to 1000 + 3000 + 2000 + 1000 + 1700 = 8700 twips, inside the
        // grid's 8985. The replies add 1500, which is why the window is widened below.
        m_Grid.AddColumna(5, booCastellano ? 1700 : 0, booCastellano ? FlexGrid::LeftCenter : FlexGrid::RightCenter);
        m_Grid.AddColumna(6, booCastellano ? 0 : 1700, booCastellano ? FlexGrid::RightCenter : FlexGrid::LeftCenter);
        m_Grid.AddColumna(7, booRequerimiento ? 1500 : 0, FlexGrid::RightCenter);
        m_Grid.AddColumna(8, 0, FlexGrid::RightCenter);
        m_Grid.Inicializar(VARGLOBAL::objPantallas(m_Servicios), VARGLOBAL::objConexiones(m_Servicios),
                           VARGLOBAL::objAlmacen(m_Servicios), VARGLOBAL::objObjetos(m_Servicios), this, m_strConexion,
                           m_strItem, strIdioma, grdLista);
    });
    paso([&] { cmd[1]->setText(VARGLOBAL::objMensajes(m_Servicios).strMensaje(kPAN, 3, strIdioma)); });
    paso([&] {
        if (!booRequerimiento) return;
        // The window was centred at its design width; it grows to the
        // right by the room of the seventh column.
        const int extra = ControlAdapter::pixelsFromTwips(kAnchoExtra);
        FijarTamañoExterior(this, kAnchoVentana + kAnchoExtra, kAltoVentana);
        // No layout manages the children, so the grid is stretched and the two right-hand buttons
        // are shifted by hand; print and order stay at the left.
        grdLista->resize(grdLista->width() + extra, grdLista->height());
        for (int i : {2, 3}) cmd[i]->move(cmd[i]->x() + extra, cmd[i]->y());
    });
    // Zero asks for no particular row, since nothing has been selected yet.
    paso([&] { CargarLista(0); });
}

void F_LISTA::CargarLista(std::int32_t p_lngSecuencia) {
    const QString titulo = QStringLiteral("Cargar Grid");
    auto paso = [&](auto&& p_Paso) { platform::guardedRun(titulo, p_Paso); };
    querymgr::CamposOrden orden;
    paso([&] { orden.add(m_strCampoOrden); });
    paso([&] {
        // Emptied before the new number goes in, so the selection of an earlier reload is not
        // carried along.
        m_Grid.ValoresSeleccion_RESET();
        m_Grid.strIdioma = strIdioma;
    });
    paso([&] {
        if (p_lngSecuencia > 0) m_Grid.ValoresSeleccion_ADD(p_lngSecuencia);
    });
    // The filter is the window's for its whole life: it goes in once, not
    // once more with every reload.
    paso([&] {
        // A blank tax id leaves the flag down, so one assigned later still takes effect at the
        // next reload. Once the condition is in, changing strNif no longer alters the list.
        if (m_booFiltro || platform::isBlankText(strNif)) return;
        m_Grid.AddCondicionConsulta(kNif, QStringLiteral("="), strNif, kNif);
        m_booFiltro = true;
    });
    // Runs after the order, selection and filter are in place, since the load works from them.
    paso([&] { m_Grid.CargarGrid(orden, false); });
    paso([&] {
        if (p_lngSecuencia <= 0 || m_Grid.lngFilas() <= 0) return;
        const std::int32_t fila = m_Grid.lngFilaSeleccionada();
        // The selected row can be out of range, for instance when the list has no such writ any
        // more; the view is then left where it is.
        if (fila >= 1 && fila <= m_Grid.lngFilas()) grdLista->setTopRow(fila);
    });
    // Pending events are handled before returning, user input among them, so a caller should not
    // count on the selection being the same after this call.
    paso([&] { QCoreApplication::processEvents(); });
}

bool F_LISTA::booSecuenciaSeleccionada(std::int32_t& p_lngSecuencia) {
    const std::int32_t filas = m_Grid.lngFilas();
    if (filas <= 0) return false;
    const std::int32_t fila = m_Grid.lngFilaSeleccionada();
    if (fila < 1 || fila > filas) return false;
    const objmgr::InstanciaObjeto* datos = m_Grid.Datos.at(fila);
    const platform::Value* secuencia = datos ? datos->find(QStringLiteral("SECUENCIA")) : nullptr;
    // Having no usable row is an ordinary case and returns false; a row without its number is an
    // error in the data and is thrown to the guard in cmd_Click.
    if (!secuencia) throw FalloEscritos(QStringLiteral("La fila seleccionada no tiene número de escrito."));
    p_lngSecuencia = static_cast<std::int32_t>(BFG_FOR::lngPAN_VAL(objmgr::strValorComoTexto(*secuencia)));
    return true;
}

void F_LISTA::cmd_Click(int p_intIndex) {
    platform::guardedRun(QStringLiteral("CMD_CLICK"), [&] {
        // Exit comes before the test for a selected row, so an empty list can still be closed.
        if (p_intIndex == 3) {
            close();
            return;
        }
        std::int32_t secuencia = 0;
        if (!booSecuenciaSeleccionada(secuencia)) return;
        switch (p_intIndex) {
        case 0: ImprimirLista(); break;
        case 1:
            // Field and caption change together: message 3 goes with the order by name, which is
            // the starting one, and message 4 with the order by tax id.
            if (m_strCampoOrden == kNombre) {
                m_strCampoOrden = kNif;
                cmd[1]->setText(VARGLOBAL::objMensajes(m_Servicios).strMensaje(kPAN, 4, strIdioma));
            } else {
                m_strCampoOrden = kNombre;
                cmd[1]->setText(VARGLOBAL::objMensajes(m_Servicios).strMensaje(kPAN, 3, strIdioma));
            }
            // The number read before the switch goes along, so the same writ is selected again
            // wherever the new order puts it.
            CargarLista(secuencia);
            break;
        case 2:
            // The opening window may have been destroyed, which leaves the QPointer null, or may
            // not take the property. Either case throws before accept, so the window does not
            // close as if the number had been delivered.
            if (!frmOrigen || !ControlAdapter::setMember(frmOrigen, "lngSecuencia", QVariant::fromValue(secuencia)))
                throw FalloEscritos(QStringLiteral("La ventana de origen no tiene la propiedad 'lngSecuencia'."));
            accept();
            break;
        default: break;
        }
    });
}

void F_LISTA::ImprimirLista() {
    const QString titulo = QStringLiteral("Imprimir Lista");
    auto paso = [&](auto&& p_Paso) { platform::guardedRun(titulo, p_Paso); };
    QString item, strTitulo, strSubtitulo;
    paso([&] {
        std::int32_t mensaje = 0;
        // The message number is that of the title, and the next one is the subtitle: 5 and 6 for
        // replies, 7 and 8 for rectifications, 9 and 10 for appeals.
        if (booRequerimiento) {
            item = QStringLiteral("LST_REQ");
            mensaje = 5;
        } else if (booRectificacion) {
            item = QStringLiteral("LST_RECT");
            mensaje = 7;
        } else if (booRecurso) {
            item = QStringLiteral("LST_RECU");
            mensaje = 9;
        }
        msgmgr::clsGestorMensajes& mensajes = VARGLOBAL::objMensajes(m_Servicios);
        strTitulo = mensajes.strMensaje(kPAN, mensaje, strIdioma);
        strSubtitulo = mensajes.strMensaje(kPAN, mensaje + 1, strIdioma);
    });
    platform::Collection<objmgr::InstanciaObjeto> filas;
    std::int32_t total = 0;
    paso([&] {
        for (int r = grdLista->fixedRows(); r < grdLista->rows(); ++r) {
            // The grid counts its heading rows and the controller's data starts at 1. With one
            // heading row, grid row 1 gives 1 - 1 + 1 = 1, the first record.
            const objmgr::InstanciaObjeto* datos = m_Grid.Datos.at(r - grdLista->fixedRows() + 1);
            if (datos) filas.add(*datos);
        }
        // Counts the grid's rows, not the records gathered above, so a row without data is still
        // included in the total printed after the subtitle.
        total = grdLista->rows() - grdLista->fixedRows();
    });
    platform::Printer& impresora = platform::Printer::instance();
    QString strTituloAplicacion;
    paso([&] {
        // The printer object is shared by the whole program, so its job name is kept here and put
        // back at the end.
        strTituloAplicacion = impresora.jobName();
        const QString origen = frmOrigen ? frmOrigen->windowTitle() : QString();
        impresora.setJobName(
            (strIdioma == QLatin1String("E") ? QStringLiteral("Zerrenda") : QStringLiteral("Listado")) + u' ' + origen);
    });
    paso([&] {
        m_Grid.ImprimirFlexGrid(strTitulo, strSubtitulo + u' ' + QString::number(total), grdLista, filas,
                                VARGLOBAL::objObjetos(m_Servicios), item, strIdioma, platform::Collection<QString>(),
                                true, 7);
    });
    // Restored in a step of its own, apart from the printing, so that later jobs do not carry this
    // list's name.
    paso([&] { impresora.setJobName(strTituloAplicacion); });
}

}  // namespace writsmgr
