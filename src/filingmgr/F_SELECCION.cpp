/*
 * Lists the records held by objGesPresentacion, narrows them through combo boxes and hands the
 * selected rows to a host object to be printed, filed or given another payment method. The first
 * show runs Form_Load, which builds the columns and combos and then calls CargarLista; changing a
 * combo, the sort order or the data leads back to CargarLista. Two flags steer this: booCargando
 * mutes the combos while code fills them, and booEnProceso blocks closing while the host works.
 * The list must keep the row order of colDeclaraciones, because selections travel as positions in
 * it. objGesPresentacion has to be set before the first show.
 */
#include "filingmgr/F_SELECCION.h"

#include "common/BFG_IMP.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/Printer.h"
#include "filingmgr/DisenoVentanas.h"
#include "filingmgr/FalloPresentacion.h"
#include "filingmgr/FuncEstadoControles.h"
#include "filingmgr/F_ORDEN.h"
#include "filingmgr/InterfazPresentacion.h"
#include "filingmgr/clsCampoConsulta.h"
#include "filingmgr/clsComboConsulta.h"
#include "filingmgr/clsGesPresentacion.h"
#include "filingmgr/clsListView.h"
#include "common/platform/BusyCursor.h"
#include "common/platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

namespace filingmgr {
namespace {

using FuncColecciones::ColeccionRegistros;
using FuncColecciones::FilaRegistro;
using platform::ControlAdapter;

// Controls carry a message key under this property, which lets CargarMensajes treat them as a
// group instead of one by one.
const char* const kTag = clsGesMSG::kPropiedadTag;

// The pictures of the print and internet buttons: a printer with its sheet
// and a globe.
QPixmap DibujoImpresora() {
    QPixmap dibujo(24, 24);
    dibujo.fill(Qt::transparent);
    QPainter p(&dibujo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 2.5, 11, 8));
    // The painting order makes the picture: the body covers the lower edge of the back sheet (9.5
    // against 10.5), and the front sheet drawn next covers the lower part of the body.
    p.setBrush(QColor(120, 120, 130));
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 15.5, 11, 6));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(8.5, 18), QPointF(15.5, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 190, 60));
    p.drawEllipse(QPointF(18.5, 12.5), 1.2, 1.2);
    return dibujo;
}

QPixmap DibujoInternet() {
    QPixmap dibujo(24, 24);
    dibujo.fill(Qt::transparent);
    QPainter p(&dibujo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(70, 130, 200));
    p.setPen(QPen(QColor(20, 60, 120), 1.2));
    const QRectF globo(2.5, 2.5, 19, 19);
    p.drawEllipse(globo);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 240, 255), 1));
    p.drawEllipse(QRectF(7.5, 2.5, 9, 19));
    p.drawLine(QPointF(12, 2.5), QPointF(12, 21.5));
    p.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
    // The two parallels are shorter than the equator to stay inside the circle. With centre 12 and
    // radius 9.5, the circle at y = 7.5 runs from about 3.6 to 20.4, so a line from 4.5 to 19.5
    // does not stick out.
    p.drawLine(QPointF(4.5, 7.5), QPointF(19.5, 7.5));
    p.drawLine(QPointF(4.5, 16.5), QPointF(19.5, 16.5));
    return dibujo;
}

QLabel* NuevaEtiqueta(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, const QString& p_strTexto) {
    auto* etiqueta = new QLabel(p_strTexto, p_Padre);
    NombrarControl(etiqueta, p_strNombre, p_intIndice);
    etiqueta->setWordWrap(true);
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return etiqueta;
}

// An index of -1 is passed for the buttons that stand alone and are not part of a numbered group.
QPushButton* NuevoBoton(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, const QString& p_strTexto) {
    auto* boton = new BotonTexto(p_strTexto, p_Padre);
    NombrarControl(boton, p_strNombre, p_intIndice);
    boton->setAutoDefault(false);
    return boton;
}

}  // namespace

F_SELECCION::F_SELECCION(QWidget* parent) : QWidget(parent, Qt::Window), m_ListView(std::make_unique<clsListView>()) {
    setObjectName(QStringLiteral("F_SELECCION"));
    resize(ControlAdapter::pixelsFromTwips(11295), ControlAdapter::pixelsFromTwips(7305));

    fra = new QFrame(this);
    NombrarControl(fra, QStringLiteral("fra"));
    fra->setFrameStyle(QFrame::Box | QFrame::Sunken);
    platform::placeInTwips(fra, 30, 90, 11205, 7155);

    // The first label and combo exist from the start and fix the row and the starting point for
    // the others, which InicializarPantalla adds from the second entry of colCombos on. Both need
    // fra to exist already.
    lblCombo << NuevaEtiquetaCombo(0);
    cboSeleccion << NuevoCombo(0);

    cmdSelAll = NuevoBoton(fra, QStringLiteral("cmdSelAll"), -1, QStringLiteral("Seleccionar Todas _"));
    cmdSelAll->setProperty(kTag, QStringLiteral("M_SEL_TODAS"));
    cmdSelAll->setFont(FuentePequena());
    platform::placeInTwips(cmdSelAll, 8880, 270, 1035, 555);

    cmdImprimirLista = NuevoBoton(fra, QStringLiteral("cmdImprimirLista"), -1, QStringLiteral("Imprimir Lista_"));
    cmdImprimirLista->setProperty(kTag, QStringLiteral("M_LISTA"));
    cmdImprimirLista->setFont(FuentePequena());
    platform::placeInTwips(cmdImprimirLista, 9930, 270, 1005, 555);

    lstPresentacion = new QTreeView(fra);
    NombrarControl(lstPresentacion, QStringLiteral("lstPresentacion"));
    platform::placeInTwips(lstPresentacion, 150, 900, 10815, 5235);

    lbl[4] = NuevaEtiqueta(fra, QStringLiteral("lbl"), 4, QStringLiteral("..."));
    lbl[4]->setProperty(kTag, QStringLiteral("M_TECLAS"));
    lbl[4]->setFont(FuentePequena(false, true));
    ControlAdapter::setForeColor(lbl[4], 0x000000);
    platform::placeInTwips(lbl[4], 150, 6150, 10800, 270);

    cmd[0] = NuevoBoton(fra, QStringLiteral("cmd"), 0, QStringLiteral("Ordenar por ... _"));
    cmd[0]->setProperty(kTag, QStringLiteral("M_ORDENAR"));
    platform::placeInTwips(cmd[0], 150, 6480, 1695, 465);

    lbl[0] = NuevaEtiqueta(fra, QStringLiteral("lbl"), 0, QString());
    lbl[0]->setFont(FuentePequena());
    ControlAdapter::setForeColor(lbl[0], 0xC00000);
    platform::placeInTwips(lbl[0], 1920, 6435, 1800, 660);

    // The symbol font the button was drawn for is not on these machines,
    // where its "&" would show as itself: a pencil of DejaVu Sans, which the
    // set-up installs, says "change" as well.
    cmd[3] = NuevoBoton(fra, QStringLiteral("cmd"), 3, kSimboloFormaPago);
    QFont simbolo(QStringLiteral("DejaVu Sans"));
    simbolo.setPointSizeF(14.25);
    simbolo.setBold(true);
    cmd[3]->setFont(simbolo);
    platform::placeInTwips(cmd[3], 3735, 6480, 495, 465);
    // Stays hidden, with its label, until InicializarPantalla finds booHabilitarFormaPago set.
    cmd[3]->hide();

    lbl[3] = NuevaEtiqueta(fra, QStringLiteral("lbl"), 3, QStringLiteral("Modificar Forma de Pago_"));
    lbl[3]->setProperty(kTag, QStringLiteral("M_FORMA_PAGO"));
    lbl[3]->setFont(FuentePequena(true));
    platform::placeInTwips(lbl[3], 4275, 6495, 1095, 495);
    lbl[3]->hide();

    cmd[1] = NuevoBoton(fra, QStringLiteral("cmd"), 1, QString());
    cmd[1]->setIcon(QIcon(DibujoImpresora()));
    cmd[1]->setIconSize(QSize(24, 24));
    platform::placeInTwips(cmd[1], 5400, 6480, 495, 465);

    lbl[1] = NuevaEtiqueta(fra, QStringLiteral("lbl"), 1, QStringLiteral("IMPRIMIR declaraciones _"));
    lbl[1]->setProperty(kTag, QStringLiteral("M_IMPRIMIR"));
    lbl[1]->setFont(FuentePequena(true));
    platform::placeInTwips(lbl[1], 5970, 6540, 1215, 525);

    cmd[2] = NuevoBoton(fra, QStringLiteral("cmd"), 2, QString());
    cmd[2]->setIcon(QIcon(DibujoInternet()));
    cmd[2]->setIconSize(QSize(24, 24));
    platform::placeInTwips(cmd[2], 7260, 6480, 495, 465);

    lbl[2] =
        NuevaEtiqueta(fra, QStringLiteral("lbl"), 2, QStringLiteral("Obtener fichero para presentar por INTERNET _"));
    lbl[2]->setProperty(kTag, QStringLiteral("M_INTERNET"));
    lbl[2]->setFont(FuentePequena(true));
    platform::placeInTwips(lbl[2], 7800, 6540, 1905, 525);

    cmd[4] = NuevoBoton(fra, QStringLiteral("cmd"), 4, QStringLiteral("&Salir_"));
    cmd[4]->setProperty(kTag, QStringLiteral("M_SALIR"));
    platform::placeInTwips(cmd[4], 9810, 6480, 1125, 465);

    // A label's access key reaches the button it names.
    for (int i = 1; i <= 3; ++i) lbl[i]->setBuddy(cmd[i]);

    // The position in cmd is the command number that cmd_Click switches on, so renumbering a
    // button means changing its case there too. The index is captured by value, as the loop
    // variable is gone when a click comes.
    for (int i = 0; i < 5; ++i) connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    connect(cmdSelAll, &QPushButton::clicked, this,
            [this] { platform::guardedRunSilent([&] { m_ListView->SeleccionarTodos(); }); });
    connect(cmdImprimirLista, &QPushButton::clicked, this,
            [this] { platform::guardedRunSilent([&] { ImprimirLista(); }); });
}

// Defined here, where clsListView is a complete type, as std::unique_ptr needs to delete it.
F_SELECCION::~F_SELECCION() = default;

QLabel* F_SELECCION::NuevaEtiquetaCombo(int p_Index) {
    QLabel* etiqueta = NuevaEtiqueta(fra, QStringLiteral("lblCombo"), p_Index, QStringLiteral("..."));
    platform::placeInTwips(etiqueta, 210, 240, 1605, 225);
    return etiqueta;
}

// Makes a combo at the place of the first one; the caller moves any further ones. The signal also
// fires when code fills the combo or sets its index, not just on a user's choice, so such code
// must run with booCargando set or each fill would reload the list.
QComboBox* F_SELECCION::NuevoCombo(int p_Index) {
    auto* combo = new QComboBox(fra);
    NombrarControl(combo, QStringLiteral("cboSeleccion"), p_Index);
    combo->setEditable(false);
    platform::placeInTwips(combo, 180, 480, 1515, 315);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, p_Index] { cboSeleccion_Click(p_Index); });
    return combo;
}

void F_SELECCION::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_booCargado) {
        // Set before loading, so a further show event finds the window loaded and leaves the list
        // and the combos alone.
        m_booCargado = true;
        Form_Load();
    }
}

void F_SELECCION::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The controls are registered with m_Manejador in Form_Load, so resizes that come before the
    // first show are passed over.
    if (m_booCargado) platform::guardedRunSilent([&] { m_Manejador.Resize(this); });
}

void F_SELECCION::Form_Load() {
    const QString titulo = QStringLiteral("Form Load");
    platform::guardedRun(titulo, [&] { platform::centerOnScreen(*this); });
    platform::guardedRun(titulo, [&] {
        // The form is initialised in the manager before any control is registered, while the
        // controls still have their design places.
        m_Manejador.InicializarFormularioNormal(this);
        m_Manejador.AsignarControlAdaptable(fra, true, true, false, false, 1, 1);
        m_Manejador.AsignarControlAdaptable(lstPresentacion, true, true, false, false, 1, 1);
        for (int i = 0; i < 5; ++i) m_Manejador.AsignarControlAdaptable(cmd[i], false, false, false, true, 1, 1);
        for (int i = 0; i < 5; ++i) m_Manejador.AsignarControlAdaptable(lbl[i], false, false, false, true, 1, 1);
        m_Manejador.AsignarControlAdaptable(cmdImprimirLista, false, false, true, false, 1, 1);
        m_Manejador.AsignarControlAdaptable(cmdSelAll, false, false, true, false, 1, 1);
        // The exit button stands at the right end of the bottom row. It is registered once with
        // the flag of that row in the loop above, and here with the flag of the two buttons at the
        // upper right.
        m_Manejador.AsignarControlAdaptable(cmd[4], false, false, true, false, 1, 1);
    });
    platform::guardedRun(titulo, [&] {
        // Covers the filling of the combos in InicializarPantalla, which does not set the flag
        // itself.
        booCargando = true;
        InicializarPantalla();
        CargarLista();
        booCargando = false;
    });
    // Repeated outside the guard: if a step above throws, the reset inside is skipped, and with
    // the flag still up the combos would stop reacting.
    booCargando = false;
}

// Prepares everything that does not change with the rows: texts, optional buttons, columns and
// combos. Without objGesPresentacion it stops at once, since the rest reads from it; after that
// each step has its own guard, so one failure does not cost the others.
void F_SELECCION::InicializarPantalla() {
    const QString titulo = QStringLiteral("Inicializar Pantalla");
    clsGesPresentacion* ges = objGesPresentacion;
    if (!platform::guardedRun(titulo, [&] {
            if (!ges) throw FalloPresentacion(QStringLiteral("Se requiere un objeto"));
        }))
        return;
    platform::guardedRun(titulo, [&] { setWindowTitle(ges->strCaption); });
    platform::guardedRun(titulo, [&] { ges->objGestorMensajes.CargarMensajes(this, QString()); });
    platform::guardedRun(titulo, [&] {
        cmd[3]->setEnabled(ges->booHabilitarFormaPago);
        cmd[3]->setVisible(ges->booHabilitarFormaPago);
        lbl[3]->setEnabled(ges->booHabilitarFormaPago);
        lbl[3]->setVisible(ges->booHabilitarFormaPago);
    });
    // With the option off, the button and its label are hidden. CargarLista later changes their
    // enabled state, but that does not bring them back.
    platform::guardedRun(titulo, [&] {
        cmd[2]->setEnabled(ges->booHabilitarInternet);
        cmd[2]->setVisible(ges->booHabilitarInternet);
        lbl[2]->setEnabled(ges->booHabilitarInternet);
        lbl[2]->setVisible(ges->booHabilitarInternet);
    });
    platform::guardedRun(titulo, [&] {
        cmdImprimirLista->setToolTip(ges->objGestorMensajes.strMensaje(QStringLiteral("M_IMPRIMIR_LISTA")));
        cmdSelAll->setToolTip(ges->objGestorMensajes.strMensaje(QStringLiteral("M_SELECCIONAR_TODAS")));
    });
    platform::guardedRun(titulo, [&] {
        // The file and the section prefix are set before the configuration is loaded further down,
        // as they say where the widths are kept.
        m_ListView->strFicheroConfiguracion = ges->strFicConfiguracion;
        // The widths of one configuration's list are its own: another
        // configuration lists other columns in the same file.
        m_ListView->strPrefijoSecciones = ges->strNombre + QStringLiteral(" - ") + objectName() +
                                          QStringLiteral(" - ") + lstPresentacion->objectName() + QStringLiteral(" - ");
        m_ListView->Conectar(lstPresentacion, true, false);
    });
    // A column is first as wide as its longest value or its title: one
    // width for all would cut the names and leave the short columns empty.
    // A width the user gave is read back from the configuration below.
    for (const auto& entrada : ges->colCampos) {
        // A column is added for hidden fields as well, with booVisible passed along, so the
        // columns follow colCampos one for one.
        platform::guardedRun(titulo, [&] {
            const clsCampoConsulta& campo = *entrada.value;
            m_ListView->booAgregarColumna(
                campo.strTitulo,
                ControlAdapter::columnTwipsForText(lstPresentacion->font(), campo.lngLongitud, campo.strTitulo),
                campo.lngColAlignment(), campo.booVisible);
        });
    }
    // Has to come after the columns are added, or there would be nothing to apply the saved widths
    // to. closeEvent writes them back.
    platform::guardedRun(titulo, [&] { m_ListView->CargarConfiguracion(QString()); });
    // Counts from zero for the widget lists, while colCombos counts from one. It goes up outside
    // the guard, so it keeps step with the collection even when an entry fails.
    int i = 0;
    for (const auto& entrada : ges->colCombos) {
        platform::guardedRun(titulo, [&] {
            clsComboConsulta& combo = *entrada.value;
            if (i >= 1) {
                QComboBox* anterior = cboSeleccion.at(i - 1);
                QComboBox* nuevo = NuevoCombo(i);
                QLabel* etiqueta = NuevaEtiquetaCombo(i);
                cboSeleccion << nuevo;
                lblCombo << etiqueta;
                // Placed 100 twips after the right edge of the previous combo, whose width was
                // settled in the previous round. With the design width of 1515, the second combo
                // starts at 180 + 1515 + 100 = 1795 twips, before pixel rounding.
                nuevo->move(anterior->x() + anterior->width() + ControlAdapter::pixelsFromTwips(100),
                            cboSeleccion.at(0)->y());
                setTabOrder(anterior, nuevo);
                // Qt keeps a child hidden when it is created after its parent was shown, and this
                // runs from the show event, so the combo and its label must be shown by hand.
                nuevo->show();
                etiqueta->move(nuevo->x(), lblCombo.at(0)->y());
                etiqueta->show();
            }
            // A width of zero or less keeps the design widths, 1515 for the combo and 1605 for the
            // label.
            if (combo.lngAnchura > 0) {
                ControlAdapter::setWidth(cboSeleccion.at(i), combo.lngAnchura);
                ControlAdapter::setWidth(lblCombo.at(i), combo.lngAnchura);
            }
            lblCombo.at(i)->setText(combo.strDescripcion);
            combo.CargarComboBox(cboSeleccion.at(i));
        });
        ++i;
    }
}

// Reads the records anew and brings the list, the sort label and the buttons into line with them.
// It raises booCargando for its own duration and always leaves it down, so a caller that still
// needs the combos muted afterwards must set it again.
void F_SELECCION::CargarLista() {
    const QString titulo = QStringLiteral("Cargar Lista");
    clsGesPresentacion* ges = objGesPresentacion;
    if (!ges) return;
    booCargando = true;
    {
        platform::BusyCursor reloj;
        platform::guardedRun(titulo, [&] {
            m_ListView->Clear();
            ges->booCargarDeclaraciones();
        });
        platform::guardedRun(titulo, [&] {
            // Rows are added in the order of colDeclaraciones, with none left out. The positions
            // that booElementosSeleccionados returns are looked up in that collection, so a filter
            // or another order here would hand over the wrong records.
            for (const auto& entrada : ges->colDeclaraciones) m_ListView->booAgregarFila(entrada.value, QString());
        });
        platform::guardedRun(titulo, [&] {
            // The columns' descriptions do not fit the label once the order
            // has a few: it names them by the titles of the list's own
            // columns, and its tool tip by their descriptions.
            QStringList titulos;
            for (const auto& entrada : ges->colOrden) titulos << entrada.value->strTitulo;
            lbl[0]->setText(titulos.join(QStringLiteral(", ")));
            lbl[0]->setToolTip(ges->strListaOrdenacion());
        });
        platform::guardedRun(titulo, [&] {
            const bool booFilas = !ges->colDeclaraciones.isEmpty();
            // With no rows there is nothing to print or file. Each label follows its button, being
            // its buddy.
            cmd[1]->setEnabled(booFilas);
            lbl[1]->setEnabled(cmd[1]->isEnabled());
            cmd[2]->setEnabled(cmd[1]->isEnabled());
            lbl[2]->setEnabled(cmd[2]->isEnabled());
            // The payment button follows the rows just when the option is on; otherwise it keeps
            // the disabled state InicializarPantalla gave it.
            if (ges->booHabilitarFormaPago) {
                cmd[3]->setEnabled(cmd[1]->isEnabled());
                lbl[3]->setEnabled(cmd[3]->isEnabled());
            }
        });
    }
    booCargando = false;
}

// Reads the values of each combo again and refills the widget, under booCargando so that the
// refill does not start a reload per combo. The list itself is not refreshed here;
// PresentarSeleccion calls CargarLista straight after.
void F_SELECCION::RecargarCombos() {
    clsGesPresentacion* ges = objGesPresentacion;
    if (!ges) return;
    booCargando = true;
    int i = 0;
    for (const auto& entrada : ges->colCombos) {
        platform::guardedRun(kSinTitulo, [&] {
            entrada.value->CargarValores();
            // QList::value gives null for an index past the end, where at() would assert.
            entrada.value->CargarComboBox(cboSeleccion.value(i));
        });
        ++i;
    }
    booCargando = false;
}

void F_SELECCION::cboSeleccion_Click(int p_Index) {
    if (booCargando) return;
    platform::guardedRunSilent([&] {
        clsGesPresentacion* ges = objGesPresentacion;
        if (!ges) return;
        // Combos are numbered from zero and the collection from one, so combo 0 reads entry 1. An
        // index without an entry is ignored.
        const std::shared_ptr<clsComboConsulta>* combo = ges->colCombos.at(p_Index + 1);
        if (!combo) return;
        (*combo)->lngValorSeleccionado(cboSeleccion.at(p_Index)->currentIndex());
        // The choice is stored first, so that the reload runs with the new value.
        CargarLista();
    });
}

// Takes the selection afresh for each click, before looking at which button it was. A failed read
// stops printing, filing and the change of payment method, while sorting and closing do not use
// the selection and go ahead.
void F_SELECCION::cmd_Click(int p_Index) {
    const QString titulo = QStringLiteral("cmd Click");
    colSeleccionados.clear();
    // A selection that could not be read (its own box said why) fails the
    // command: nothing is handed over on a guess.
    bool booFallo = !m_ListView->booElementosSeleccionados(colSeleccionados);
    switch (p_Index) {
    case 0:
        platform::guardedRun(titulo, [&] {
            F_ORDEN orden(this);
            orden.objGesPresentacion = objGesPresentacion;
            orden.exec();
            // F_ORDEN edits colOrden directly, so there is nothing to copy back; without a move
            // the reload is spared.
            if (orden.booDatosModificados) CargarLista();
        });
        break;
    case 1:
    case 2: PresentarSeleccion(p_Index, booFallo); break;
    case 3:
        if (!booFallo) platform::guardedRun(titulo, [&] { CambiarFormaPago(); });
        break;
    case 4: close(); break;
    default: break;
    }
}

// Runs a chain in which p_booFallo carries the outcome: find the rows, check the host, validate,
// perform and, for an internet run, offer the connection. Once the flag is up the remaining work
// is skipped, but the controls are still restored at the end. An empty selection is not stopped
// here: the host's validation gets an empty collection and decides.
void F_SELECCION::PresentarSeleccion(int p_Index, bool& p_booFallo) {
    const QString titulo = QStringLiteral("cmd Click");
    clsGesPresentacion* ges = objGesPresentacion;
    if (!ges || ges->colDeclaraciones.isEmpty()) return;
    // Button 1 prints and passes P, button 2 makes the internet file and passes I; the host gets
    // the letter in both calls.
    QString strTipo = p_Index == 1 ? QStringLiteral("P") : QStringLiteral("I");
    ColeccionRegistros colFilas;
    if (!p_booFallo)
        p_booFallo = !platform::guardedRun(titulo, [&] {
            // The positions are turned into rows before the host runs, because a refresh later
            // replaces the collection they point into. One position without a row fails the whole
            // command rather than filing a part of the selection.
            for (const auto& posicion : colSeleccionados) {
                const FilaRegistro* fila = ges->colDeclaraciones.at(posicion.value);
                if (!fila) throw FalloPresentacion(platform::kErrSubscript);
                colFilas.add(*fila);
            }
        });
    InterfazPresentacion* host = ges->objPresentacion;
    if (!p_booFallo && !host) {
        platform::showInformation(windowTitle(), QStringLiteral("No se ha establecido el objeto presentacion"));
        p_booFallo = true;
    }
    // From here to the end there must be no early return: the flag would stay up, closeEvent would
    // refuse every close, and the controls would not be restored. That is why the host calls are
    // guarded and report through p_booFallo.
    booEnProceso = true;
    EstadosControles estados;
    DeshabilitarControlesFormulario(this, estados, true);
    if (!p_booFallo) {
        bool booValida = false;
        platform::Collection<QString> errores;
        p_booFallo =
            !platform::guardedRun(titulo, [&] { booValida = host->booValidarSeleccion(colFilas, strTipo, errores); });
        if (!p_booFallo && !booValida) {
            // Shows just the first message of the host, so the host should put the most telling
            // one first and must supply one when it rejects a selection.
            platform::showInformation(windowTitle(), errores.valueAt(1));
            p_booFallo = true;
        }
    }
    if (!p_booFallo) {
        bool booRefrescar = false;
        bool booRealizada = false;
        p_booFallo = !platform::guardedRun(
            titulo, [&] { booRealizada = host->booRealizarPresentacion(colFilas, strTipo, booRefrescar, *ges); });
        p_booFallo = p_booFallo || !booRealizada;
        // Checked whether or not the run succeeded, since the host may have changed records before
        // failing. The combos come first, so the list is read with their renewed values.
        if (booRefrescar) {
            RecargarCombos();
            CargarLista();
        }
    }
    // A successful internet run offers the internet filing service.
    if (!p_booFallo && strTipo == QLatin1String("I"))
        platform::guardedRun(titulo, [&] { ges->booMostrarConexionTramigune(); });
    RestaurarControlesFormulario(this, estados);
    booEnProceso = false;
}

// Works on exactly one row: with none selected it does nothing, and with several it asks for one.
// Exceptions thrown here end in the guard that cmd_Click puts around the call.
void F_SELECCION::CambiarFormaPago() {
    clsGesPresentacion* ges = objGesPresentacion;
    if (!ges || ges->colDeclaraciones.isEmpty()) return;
    if (colSeleccionados.isEmpty()) return;
    if (colSeleccionados.count() > 1) {
        const QString titulo = ges->strIdioma == QLatin1String("C") ? QStringLiteral("Cambiar Forma de Pago")
                                                                    : QStringLiteral("Aldatu Ordainera");
        platform::showInformation(titulo, ges->objGestorMensajes.strMensaje(QStringLiteral("M_FP_SELUNA")));
        return;
    }
    // Kept in a local, as it is needed again after CargarLista has rebuilt the list.
    const std::int32_t posicion = colSeleccionados.valueAt(1);
    const FilaRegistro* fila = ges->colDeclaraciones.at(posicion);
    if (!fila) throw FalloPresentacion(platform::kErrSubscript);
    if (!ges->objPresentacion) {
        platform::showInformation(windowTitle(), QStringLiteral("No se ha establecido el objeto presentacion"));
        return;
    }
    // The host gets the row itself to read; a reload it may cause cannot
    // pull the row from under it.
    FilaRegistro copia = *fila;
    // A false result means no change to show, so the list and its selection are left alone. After
    // a reload the selection is gone, and the row at the same position is selected again.
    if (ges->objPresentacion->booModificarFormaPago(*ges, copia)) {
        CargarLista();
        m_ListView->SeleccionarFila(posicion);
    }
}

// The exit button and the window's own close control both end up here. While the host works the
// close is refused, because PresentarSeleccion still has to restore the controls of this window.
void F_SELECCION::closeEvent(QCloseEvent* event) {
    if (booEnProceso) {
        event->ignore();
        return;
    }
    platform::guardedRunSilent([&] { m_ListView->GuardarConfiguracion(QString()); });
    booActivo = false;
    event->accept();
    // Emitted last, so receivers find the widths saved and booActivo already down.
    emit Descargada();
}

// Puts each title through the strValorFormateado of its own column, as strLineaListado does with
// the values, so titles and values stand under each other. Callers must have checked
// objGesPresentacion for null.
QString F_SELECCION::strCabeceraListado() {
    QString texto;
    const bool booCorrecto = platform::guardedRun(kSinTitulo, [&] {
        for (const auto& entrada : objGesPresentacion->colCampos) {
            const clsCampoConsulta& campo = *entrada.value;
            if (campo.booVisible) texto += u' ' + campo.strValorFormateado(campo.strTitulo);
        }
    });
    return booCorrecto ? texto : QString();
}

// Builds the printed line of one row from the visible columns, in the order of colCampos. The
// values are found by strCampoTabla and not by position, so the row may hold them in another
// order.
QString F_SELECCION::strLineaListado(const platform::Collection<QString>& p_Fila) {
    QString texto;
    const bool booCorrecto = platform::guardedRun(kSinTitulo, [&] {
        for (const auto& entrada : objGesPresentacion->colCampos) {
            const clsCampoConsulta& campo = *entrada.value;
            if (!campo.booVisible) continue;
            const QString* valor = p_Fila.find(campo.strCampoTabla());
            if (!valor) throw FalloPresentacion(platform::kErrSubscript);
            texto += u' ' + campo.strValorFormateado(*valor);
        }
    });
    // A missing value drops the whole line: if the third column fails, the two already in texto
    // are not returned, as a cut line would look like a complete record.
    return booCorrecto ? texto : QString();
}

// Prints the whole list, whatever is selected. The heading is built before the printer is touched,
// because the length of the rules comes from it, and with no printer installed the method ends
// quietly.
void F_SELECCION::ImprimirLista() {
    const QString titulo = QStringLiteral("Imprimir Lista");
    clsGesPresentacion* ges = objGesPresentacion;
    if (!ges) return;
    const QString margen(5, u' ');
    QString cabecera;
    if (!platform::guardedRun(titulo, [&] { cabecera = margen + strCabeceraListado() + margen; })) return;
    if (platform::Printer::deviceNames().isEmpty()) return;
    platform::BusyCursor reloj;
    platform::guardedRun(titulo, [&] {
        platform::Printer& impresora = platform::Printer::instance();
        // The columns are lined up with spaces, which works just with a fixed-pitch font such as
        // this one.
        impresora.setFontName(QStringLiteral("Courier New"));
        impresora.setFontSize(8);
        impresora.setOrientation(2);
        // As long as the heading with both margins. Two visible columns of 10 and 20 characters
        // give 1 + 10 + 1 + 20 = 32, and with 5 blanks on each side the rule has 42 dashes.
        const QString raya(cabecera.size(), u'-');
        auto linea = [](const QString& p_strTexto) { BFG_IMP::ImprimirCadena(false, p_strTexto, 8); };
        linea(raya);
        linea(margen + ges->objGestorMensajes.strMensaje(QStringLiteral("M_IMPRESO_TITULO")));
        linea(raya);
        linea(cabecera);
        linea(raya);
        linea(QString());
        // A row whose line could not be built prints as a blank line, and it is still part of the
        // number printed below.
        for (const auto& entrada : ges->colDeclaraciones) linea(margen + strLineaListado(entrada.value));
        linea(QString());
        linea(raya);
        linea(margen + ges->objGestorMensajes.strMensaje(QStringLiteral("M_IMPRESO_NUMERO")) + QStringLiteral(": ") +
              QString::number(ges->colDeclaraciones.count()));
        linea(raya);
        impresora.endDoc();
    });
}

}  // namespace filingmgr
