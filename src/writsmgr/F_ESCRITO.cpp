/*
 * Drives one writ from a modal window of step buttons, shared by three kinds of writ; a
 * DisenoVentana supplies the names and the layout. cmd_Click sends each button to a dialog through
 * booPaso, to the text editor, to the list of stored writs or to printing, and an accepted step
 * enables later ones. The steps share m_objEscrito and the two person collections through pointers
 * that do not own them. m_booAlta turns false once a first step is stored or a writ is retrieved.
 */
#include "writsmgr/F_ESCRITO.h"

#include "common/B_Utilidades_Comun.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "common/platform/WindowFrame.h"
#include "writsmgr/DialogoEscrito.h"
#include "writsmgr/F_ALEG_DOCU.h"
#include "writsmgr/F_LISTA.h"
#include "writsmgr/FalloEscritos.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/clsRectificacion.h"
#include "writsmgr/clsRecurso.h"
#include "writsmgr/clsRequerimiento.h"
#include "common/platform/WindowPlacement.h"
#include "common/platform/FontFamilies.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>

namespace writsmgr {

namespace {

using platform::ControlAdapter;

// Any name other than the two tested gives a clsRequerimiento; that is how CONTESTACION, the
// object name of the requirement window, is served.
std::unique_ptr<clsEscrito> NuevoEscrito(const QString& p_strObjeto) {
    if (p_strObjeto == QLatin1String("RECTIFICACION")) return std::make_unique<clsRectificacion>();
    if (p_strObjeto == QLatin1String("RECURSO")) return std::make_unique<clsRecurso>();
    return std::make_unique<clsRequerimiento>();
}

// The two picture buttons: binoculars and a printer, 16 x 16, drawn here.
QIcon Icono(bool p_booImpresora) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(30, 30, 30), 1.2));
    if (p_booImpresora) {
        g.setBrush(QColor(235, 235, 235));
        g.drawRect(4, 1, 8, 5);
        g.setBrush(QColor(150, 150, 160));
        g.drawRect(1, 6, 14, 6);
        g.setBrush(Qt::white);
        g.drawRect(4, 10, 8, 5);
    } else {
        g.setBrush(QColor(60, 60, 80));
        g.drawEllipse(1, 7, 6, 6);
        g.drawEllipse(9, 7, 6, 6);
        g.drawRect(3, 3, 3, 5);
        g.drawRect(10, 3, 3, 5);
        g.drawRect(6, 6, 4, 3);
    }
    return QIcon(p);
}

}  // namespace

// The values fill DisenoVentana by position, so their order must follow its members. Here the
// object is CONTESTACION but the kind handed to the persons dialog is REQUERIMIENTO; in the other
// two designs both names are the same.
DisenoVentana disenoRequerimiento() {
    return {QStringLiteral("F_REQUER"),
            QStringLiteral("Contestación a Requerimiento_"),
            QStringLiteral("CONTESTACION"),
            QStringLiteral("REQUERIMIENTO"),
            QStringLiteral("REQ_ALEGACION"),
            QStringLiteral("CONT_CON_ALEG"),
            QStringLiteral("REQ_DOCUMENTACION"),
            QStringLiteral("CONT_CON_DOC"),
            false,
            QStringLiteral("F_CAB_REQ")};
}

DisenoVentana disenoRectificacion() {
    return {QStringLiteral("F_RECTIF"),
            QStringLiteral("Escrito de Rectificación_"),
            QStringLiteral("RECTIFICACION"),
            QStringLiteral("RECTIFICACION"),
            QStringLiteral("REC_ALEGACION"),
            QStringLiteral("RECT_CON_ALEG"),
            QStringLiteral("REC_DOCUMENTACION"),
            QStringLiteral("RECT_CON_DOC"),
            false,
            QStringLiteral("F_CAB_REC")};
}

// The true is booRecurso, which switches the window to five steps. No header dialog is named,
// because an appeal starts with the persons dialog and cmd_Click reads strCabecera only for the
// other kinds.
DisenoVentana disenoRecurso() {
    return {QStringLiteral("F_RECURSO"),
            QStringLiteral("Recurso de Reposición_"),
            QStringLiteral("RECURSO"),
            QStringLiteral("RECURSO"),
            QStringLiteral("RECURSO_ALEGACION"),
            QStringLiteral("RECU_ALEGACION"),
            QStringLiteral("RECURSO_DOCUMENTACION"),
            QStringLiteral("RECU_DOC"),
            true,
            QString()};
}

void RegistrarVentanasEscritos() {
    // Each factory captures its design by copy, since the list the loop runs over is gone by the
    // time a window is created.
    for (const DisenoVentana& d : {disenoRequerimiento(), disenoRectificacion(), disenoRecurso()})
        RegistrarVentanaEscrito(d.strVentana, [d] { return std::make_unique<F_ESCRITO>(d); });
}

F_ESCRITO::F_ESCRITO(DisenoVentana p_Diseno, QWidget* parent) : QDialog(parent), m_Diseno(std::move(p_Diseno)) {
    platform::guardedRunSilent([&] {
        setObjectName(m_Diseno.strVentana);
        setWindowTitle(m_Diseno.strCaption);
        platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
        setModal(true);
        // The design's widths hold their captions in an 8-point sans
        // serif; Arial's metric twin keeps them there.
        {
            QFont fuente = platform::pinnedFont(QStringLiteral("Arial"));
            fuente.setPointSizeF(8);
            setFont(fuente);
        }
        setFixedSize(ControlAdapter::pixelsFromTwips(5175), ControlAdapter::pixelsFromTwips(3135));
        // The window starts on a writ and collections of its own, so its pointers have a target
        // even if no Pasar method is called.
        m_objPropio = NuevoEscrito(m_Diseno.strObjeto);
        m_objEscrito = m_objPropio.get();
        m_colContribuyente = &m_colPropioContribuyente;
        m_colRepresentante = &m_colPropioRepresentante;

        fra = new QFrame(this);
        fra->setObjectName(QStringLiteral("fra"));
        fra->setFrameShape(QFrame::Box);
        platform::placeInTwips(fra, 120, 0, 4935, 2535);
        const int pasos = m_Diseno.booRecurso ? 5 : 4;
        const QStringList etiquetas =
            m_Diseno.booRecurso
                ? QStringList{QStringLiteral("Recurrente y Representante_"), QStringLiteral("Identificación_"),
                              QStringLiteral("Alegaciones_"), QStringLiteral("Documentación_"),
                              QStringLiteral("Solicitud de suspensión_")}
                : QStringList{QStringLiteral("Datos Requerimiento_"), QStringLiteral("Contribuyente y Representante_"),
                              QStringLiteral("Alegaciones_"), QStringLiteral("Documentación_")};
        // Rows are 360 twips apart. Four steps run from 480 to 480 + 3 * 360 = 1560; five run from
        // 360 to 1800, where the last button ends at 2095, inside the frame's 2535.
        const int y0 = m_Diseno.booRecurso ? 360 : 480;
        // Slots 0 to pasos - 1 hold the steps, and three more serve list, print and exit: 7 in all
        // for four steps, 8 for the appeal.
        cmd.assign(static_cast<size_t>(pasos + 3), nullptr);
        for (int i = 0; i < pasos; ++i) {
            auto* b = new QPushButton(QStringLiteral("..."), fra);
            b->setObjectName(QStringLiteral("cmd"));
            ControlAdapter::setIndex(b, i);
            // The frame is at the window's 120, 0: places inside it are
            // the window's less that.
            platform::placeInTwips(b, 360 - 120, y0 + 360 * i, 295, 295);
            cmd[static_cast<size_t>(i)] = b;
            auto* l = new QLabel(etiquetas.at(i), fra);
            l->setObjectName(QStringLiteral("lbl"));
            ControlAdapter::setIndex(l, i);
            platform::placeInTwips(l, 840 - 120, y0 + 60 + 360 * i, m_Diseno.booRecurso && i == 1 ? 2895 : 2415, 255);
            lbl.push_back(l);
        }
        auto boton = [&](int p_intIndice, int p_lngLeft, int p_lngWidth, const QString& p_strTexto) {
            auto* b = new QPushButton(p_strTexto, this);
            b->setObjectName(QStringLiteral("cmd"));
            ControlAdapter::setIndex(b, p_intIndice);
            platform::placeInTwips(b, p_lngLeft, 2640, p_lngWidth, 405);
            cmd[static_cast<size_t>(p_intIndice)] = b;
            return b;
        };
        boton(intLista(), 240, 435, QString())->setIcon(Icono(false));
        boton(intImprimir(), 840, 435, QString())->setIcon(Icono(true));
        boton(intSalir(), 3840, 1095, QStringLiteral("Salir_"));
        // Runs after the slots are filled, since it dereferences each of them.
        for (size_t i = 0; i < cmd.size(); ++i) {
            cmd[i]->setAutoDefault(false);
            cmd[i]->installEventFilter(this);
            connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(static_cast<int>(i)); });
        }
    });
}

F_ESCRITO::~F_ESCRITO() = default;

void F_ESCRITO::PasarClase(clsEscrito& p_objEscrito) {
    platform::guardedRun(QStringLiteral("Pasar Clase"), [&] {
        // The pointer moves to the caller's writ before the window's own is destroyed, so it is
        // not left on a dead object. The caller keeps ownership, and its writ must live as long as
        // the window uses it.
        m_objEscrito = &p_objEscrito;
        m_objPropio.reset();
    });
}

// Keeps only the address: the caller's collection must outlive its use here, and the persons
// dialog later receives this same collection.
void F_ESCRITO::PasarContribuyente(ColeccionPersona& p_colPersona) {
    platform::guardedRun(
        m_Diseno.booRecurso ? QStringLiteral("Pasar recurrente") : QStringLiteral("Pasar contribuyente"),
        [&] { m_colContribuyente = &p_colPersona; });
}

void F_ESCRITO::PasarRepresentante(ColeccionPersona& p_colPersona) {
    platform::guardedRun(QStringLiteral("Pasar representante"), [&] { m_colRepresentante = &p_colPersona; });
}

void F_ESCRITO::MostrarModal() { exec(); }

void F_ESCRITO::showEvent(QShowEvent* event) {
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

// Three parts guarded one by one: if the screen is missing, the failure ends only the first, and
// the buttons are still disabled and the window centred.
void F_ESCRITO::Form_Load() {
    const QString titulo = QStringLiteral("Form_Load");
    platform::guardedRun(titulo, [&] {
        const auto* definicion =
            VARGLOBAL::objPantallas(m_objEscrito->objServicios()).Definiciones.find(m_Diseno.strVentana);
        if (!definicion || !*definicion)
            throw FalloEscritos(QStringLiteral("No se encuentra la pantalla '%1'.").arg(m_Diseno.strVentana));
        (*definicion)->booInicializarPantalla(this, m_strIdioma, false);
    });
    platform::guardedRun(titulo, [&] {
        // Starts at 1 so that the first step stays open as the way in.
        for (int i = 1; i <= intImprimir(); ++i) cmd[static_cast<size_t>(i)]->setEnabled(false);
    });
    platform::guardedRun(titulo, [&] { platform::centerOnScreen(*this); });
}

// Enter moves on as Tab does; the window sees the key before its buttons.
bool F_ESCRITO::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            std::int16_t codigo = 13;
            platform::guardedRunSilent([&] { B_Utilidades_Comun::EnviarTecla_Tab(codigo); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Only Enter is taken over. Escape goes on to QDialog, which rejects the dialog, unlike in
// DialogoDatosEscrito, where it is swallowed.
void F_ESCRITO::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        std::int16_t codigo = 13;
        platform::guardedRunSilent([&] { B_Utilidades_Comun::EnviarTecla_Tab(codigo); });
        return;
    }
    QDialog::keyPressEvent(event);
}

// Both ends are included. It only enables, so accepting a step a second time changes nothing.
void F_ESCRITO::Habilitar(int p_intDesde, int p_intHasta) {
    for (int i = p_intDesde; i <= p_intHasta; ++i) cmd[static_cast<size_t>(i)]->setEnabled(true);
}

// Collects the window's state for one dialog and answers whether that dialog was accepted. The
// person collections stay null in the entry unless p_booPersonas is set.
bool F_ESCRITO::booPaso(const QString& p_strDialogo, bool p_booPersonas) {
    EntradaDialogo entrada;
    entrada.frmPadre = this;
    entrada.strIdioma = m_strIdioma;
    entrada.booAlta = m_booAlta;
    entrada.strModelo = m_strModelo;
    entrada.objEscrito = m_objEscrito;
    if (p_booPersonas) {
        entrada.strTipo = m_Diseno.strTipoPersonas;
        entrada.colRecurrente = m_colContribuyente;
        entrada.colRepresentante = m_colRepresentante;
    }
    return booMostrarDialogoEscrito(p_strDialogo, entrada);
}

void F_ESCRITO::cmd_Click(int p_intIndex) {
    platform::guardedRun(QStringLiteral("cmd_Click"), [&] {
        if (p_intIndex == intSalir()) {
            close();
            return;
        }
        if (p_intIndex == intLista()) {
            RecuperarEscritoGuardado();
            return;
        }
        if (p_intIndex == intImprimir()) {
            Imprimir();
            return;
        }
        // Indexes 2 and 3 are the allegations and the documentation in both layouts, so they are
        // handled before the two layouts part.
        if (p_intIndex == 2 || p_intIndex == 3) {
            PasoTexto(p_intIndex == 3);
            return;
        }
        if (!m_Diseno.booRecurso) {
            // The dialog runs inside the condition, so a cancelled step enables nothing. Once the
            // header is accepted, m_booAlta goes false and the later steps are handed false.
            if (p_intIndex == 0 && booPaso(m_Diseno.strCabecera, false)) {
                m_booAlta = false;
                Habilitar(1, 1);
            } else if (p_intIndex == 1 && booPaso(QStringLiteral("F_PERSONAS"), true)) {
                // Opens both text steps and slot 4, the first one past the four steps.
                Habilitar(2, 4);
            }
            return;
        }
        if (p_intIndex == 0 && booPaso(QStringLiteral("F_PERSONAS"), true)) {
            m_booAlta = false;
            Habilitar(1, 1);
        } else if (p_intIndex == 1 && booPaso(QStringLiteral("F_IDENTIFICACION"), false)) {
            m_booAlta = false;
            // Opens the two texts, the suspension request at 4 and slot 5, the first one past the
            // five steps.
            Habilitar(2, 5);
        } else if (p_intIndex == 4 && booPaso(QStringLiteral("F_SOL_SUSPENSION"), false)) {
            m_booAlta = false;
        }
    });
}

void F_ESCRITO::PasoTexto(bool p_booDocumentacion) {
    F_ALEG_DOCU dialogo(this);
    dialogo.booAlegacion = !p_booDocumentacion;
    dialogo.booDocumentacion = p_booDocumentacion;
    dialogo.strIdioma = m_strIdioma;
    dialogo.strTexto = RecuperarTexto(p_booDocumentacion);
    dialogo.exec();
    // Cancel skips the store, so the stored text and a pending one both stay as they were.
    if (dialogo.booAceptar) GuardarTexto(dialogo.strTexto, p_booDocumentacion);
}

// Takes the text from three sources in rising priority: a new instance when the set holds no writ,
// the retrieved writ, and a pending text. A successful retrieval also turns m_booAlta false, which
// GuardarTexto then passes on.
QString F_ESCRITO::RecuperarTexto(bool p_booDocumentacion) {
    QString texto;
    const QString& propiedad = p_booDocumentacion ? m_Diseno.strPropDocumentacion : m_Diseno.strPropAlegacion;
    ConjuntoObjetos objetos;
    bool booCargado = false;
    platform::guardedRun(QStringLiteral("Guardar Texto"), [&] {
        booCargado = m_objEscrito->booRecuperarEscrito(objetos);
        if (booCargado) m_booAlta = false;
    });
    platform::guardedRun(QStringLiteral("Guardar Texto"), [&] {
        const InstanciaObjeto* instancia = objetos.find(m_Diseno.strObjeto);
        // Declared outside the branch because instancia may point to it until the value has been
        // read.
        InstanciaObjeto nueva;
        if (!instancia) {
            m_objEscrito->booNuevo(nueva);
            instancia = &nueva;
        }
        VARGLOBAL::objObjetos(m_objEscrito->objServicios())
            .RecuperarValor(m_Diseno.strObjeto, propiedad, texto, *instancia);
    });
    // A text typed but not stored comes back in place of the stored one.
    if (const auto& pendiente = m_strPendiente[p_booDocumentacion ? 1 : 0]) texto = *pendiente;
    return texto;
}

// Stores one text alone: a new instance receives just that property and goes through the
// connection for that kind of text, so the writ's other data is not gathered here.
bool F_ESCRITO::GuardarTexto(const QString& p_strTexto, bool p_booDocumentacion) {
    const int tipo = p_booDocumentacion ? 1 : 0;
    bool booGuardado = false;
    platform::guardedRun(QStringLiteral("Guardar Texto"), [&] {
        const QString& conexion =
            p_booDocumentacion ? m_Diseno.strConexionDocumentacion : m_Diseno.strConexionAlegacion;
        const QString& propiedad = p_booDocumentacion ? m_Diseno.strPropDocumentacion : m_Diseno.strPropAlegacion;
        InstanciaObjeto instancia;
        if (!m_objEscrito->booNuevo(instancia)) throw FalloEscritos(QStringLiteral("No se puede crear el escrito."));
        ConjuntoObjetos objetos;
        // The instance is moved into the set, so from here on it must be reached through find and
        // not through the local variable.
        objetos.add(std::move(instancia), m_Diseno.strObjeto);
        if (!VARGLOBAL::objObjetos(m_objEscrito->objServicios())
                 .AsignarValor(m_Diseno.strObjeto, propiedad, p_strTexto, *objetos.find(m_Diseno.strObjeto)))
            return;
        booGuardado = m_objEscrito->booGuardarConexion(objetos, m_strIdioma, conexion, m_booAlta, false);
        if (booGuardado) m_booAlta = false;
    });
    // When a typed "abc" could not be stored, it is kept here and RecuperarTexto shows "abc" at
    // the next opening; a later successful store clears it.
    if (booGuardado)
        m_strPendiente[tipo].reset();
    else
        m_strPendiente[tipo] = p_strTexto;
    return booGuardado;
}

// Prints from a fresh retrieval, not from what the dialogs held. TratarDatos works on the set
// before the instance is looked up and validated. A failed retrieval, a missing instance or a
// failed validation ends the method without printing.
void F_ESCRITO::Imprimir() {
    ConjuntoObjetos objetos;
    if (!m_objEscrito->booRecuperarEscrito(objetos)) return;
    m_objEscrito->TratarDatos(objetos, m_strIdioma);
    const InstanciaObjeto* instancia = objetos.find(m_Diseno.strObjeto);
    if (!instancia) return;
    if (!m_objEscrito->booValidarEscrito(*instancia, m_strIdioma, nullptr, QString())) return;
    QCoreApplication::processEvents();
    ImprimirDocumento(objetos);
    QApplication::restoreOverrideCursor();
}

void F_ESCRITO::RecuperarEscritoGuardado() {
    platform::guardedRun(QStringLiteral("Recuperar Datos"), [&] {
        F_LISTA lista(m_objEscrito->objServicios(), this);
        lista.strIdioma = m_strIdioma;
        lista.booRequerimiento = m_Diseno.strObjeto == QLatin1String("CONTESTACION");
        lista.booRectificacion = m_Diseno.strObjeto == QLatin1String("RECTIFICACION");
        lista.booRecurso = m_Diseno.booRecurso;
        const QString* nif = m_colContribuyente->find(QStringLiteral("NIF"));
        // The list gets an empty NIF when the collection is empty or has no such entry; nif is
        // dereferenced only after both tests.
        lista.strNif = !m_colContribuyente->isEmpty() && nif ? *nif : QString();
        lista.frmOrigen = this;
        lista.exec();
        // Only a sequence above 0 is taken over. The writ object then works under that number and
        // no longer counts as a first time, and the whole range that Form_Load disabled is opened
        // at once.
        if (lngSecuencia > 0) {
            m_objEscrito->lngSecuencia = lngSecuencia;
            m_objEscrito->booPrimeraVez = false;
            m_booAlta = false;
            Habilitar(1, intImprimir());
        }
    });
}

}  // namespace writsmgr
