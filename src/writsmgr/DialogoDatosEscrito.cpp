/*
 * Gives the writs' data-entry dialogs their common frame, control factories and key handling. Each
 * factory creates a control under its parent, names it and places it in twips; inputs and buttons
 * also send their keys through this window's event filter. The first show runs Form_Load.
 * InicializarPantalla, booPAN_MEM and booMEM_PAN find the screen by name and throw when it is
 * missing. AceptarGuardando ends the work of a dialog: it validates, then stores, and sets
 * booAceptar only when both succeeded.
 */
#include "writsmgr/DialogoDatosEscrito.h"

#include "common/B_Utilidades_Comun.h"
#include "common/ctlTextBox.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/WindowFrame.h"
#include "writsmgr/FalloEscritos.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/clsEscrito.h"
#include "common/platform/WindowPlacement.h"
#include "common/platform/FontFamilies.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <cstdint>

namespace writsmgr {

using platform::ControlAdapter;

namespace {

// A negative index means the control has none: the name is set and the index is left out.
void Nombrar(QObject* p_Control, const char* p_strNombre, int p_intIndice) {
    p_Control->setObjectName(QString::fromLatin1(p_strNombre));
    if (p_intIndice >= 0) ControlAdapter::setIndex(p_Control, p_intIndice);
}

// Qt has separate codes for the main Return key and the keypad's Enter, so both are tested. The
// type test must come first, because the cast to QKeyEvent holds only for key events.
bool booEsEnter(const QEvent* p_Evento) {
    if (p_Evento->type() != QEvent::KeyPress) return false;
    const int tecla = static_cast<const QKeyEvent*>(p_Evento)->key();
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

bool booEsEscape(const QEvent* p_Evento) {
    return p_Evento->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(p_Evento)->key() == Qt::Key_Escape;
}

}  // namespace

DialogoDatosEscrito::DialogoDatosEscrito(QWidget* parent, int p_lngAncho, int p_lngAlto, const QString& p_strCaption)
    : QDialog(parent) {
    setWindowTitle(p_strCaption);
    platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
    setModal(true);
    // The design's widths hold their captions in an 8-point sans serif;
    // Arial's metric twin keeps them there.
    QFont fuente = platform::pinnedFont(QStringLiteral("Arial"));
    fuente.setPointSizeF(8);
    // Controls added later by the derived constructors take this font from the window through Qt's
    // font inheritance.
    setFont(fuente);
    setFixedSize(ControlAdapter::pixelsFromTwips(p_lngAncho), ControlAdapter::pixelsFromTwips(p_lngAlto));
}

QGroupBox* DialogoDatosEscrito::Marco(QWidget* p_Padre, const char* p_strNombre, int p_intIndice, int l, int t, int w,
                                      int h, const QString& p_strCaption) {
    auto* m = new QGroupBox(p_strCaption, p_Padre);
    Nombrar(m, p_strNombre, p_intIndice);
    platform::placeInTwips(m, l, t, w, h);
    return m;
}

QLabel* DialogoDatosEscrito::Etiqueta(QWidget* p_Padre, const char* p_strNombre, int p_intIndice, int l, int t, int w,
                                      int h, const QString& p_strCaption) {
    auto* e = new QLabel(p_strCaption, p_Padre);
    Nombrar(e, p_strNombre, p_intIndice);
    // Only a label taller than 300 twips has room for a second line; one of 255 stays on a single
    // line.
    e->setWordWrap(h > 300);
    e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::placeInTwips(e, l, t, w, h);
    return e;
}

// With t = 480 and h = 195, as the header dialogs pass, the box goes to top 450 with height 285
// and ends at 735, still above the caption that follows at 840.
ctlTextBox* DialogoDatosEscrito::Caja(QWidget* p_Padre, int p_intIndice, int l, int t, int w, int h) {
    auto* c = new ctlTextBox(p_Padre);
    Nombrar(c, "txt", p_intIndice);
    // The design's boxes are 195 twips high, drawn without their border;
    // a framed line edit needs a little more to show its text.
    platform::placeInTwips(c, l, t - 30, w, std::max(h, 285));
    c->installEventFilter(this);
    return c;
}

QCheckBox* DialogoDatosEscrito::Marca(QWidget* p_Padre, int p_intIndice, int l, int t, int w, int h,
                                      const QString& p_strCaption) {
    auto* c = new QCheckBox(p_strCaption, p_Padre);
    Nombrar(c, "chk", p_intIndice);
    platform::placeInTwips(c, l, t, w, h);
    c->installEventFilter(this);
    return c;
}

QComboBox* DialogoDatosEscrito::Lista(QWidget* p_Padre, int p_intIndice, int l, int t, int w, int h) {
    auto* c = new QComboBox(p_Padre);
    Nombrar(c, "cbo", p_intIndice);
    c->setEditable(false);
    platform::placeInTwips(c, l, t, w, h);
    c->installEventFilter(this);
    return c;
}

QPushButton* DialogoDatosEscrito::Boton(int p_intIndice, int l, int t, int w, int h, const QString& p_strCaption) {
    auto* b = new QPushButton(p_strCaption, this);
    Nombrar(b, "cmd", p_intIndice);
    // Buttons in a QDialog are auto-default unless told otherwise, which would let Enter press
    // one.
    b->setAutoDefault(false);
    b->setDefault(false);
    platform::placeInTwips(b, l, t, w, h);
    b->installEventFilter(this);
    return b;
}

VARGLOBAL::Servicios& DialogoDatosEscrito::objServicios(const clsEscrito* p_objEscrito) {
    if (!p_objEscrito) throw FalloEscritos(platform::kErrObjectNotSet);
    return p_objEscrito->objServicios();
}

void DialogoDatosEscrito::InicializarPantalla(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strPantalla,
                                              const QString& p_strIdioma) {
    screenmgr::clsGestorPantallas& pantallas = VARGLOBAL::objPantallas(p_Servicios);
    const auto* definicion = pantallas.Definiciones.find(p_strPantalla);
    // A name without an entry and an entry holding a null pointer both count as a missing screen.
    if (!definicion || !*definicion)
        throw FalloEscritos(QStringLiteral("No se encuentra la pantalla '%1'.").arg(p_strPantalla));
    (*definicion)->booInicializarPantalla(this, p_strIdioma, false);
    pantallas.InicializarInterfaz(this, VARGLOBAL::objObjetos(p_Servicios), p_strPantalla, p_strIdioma);
}

bool DialogoDatosEscrito::booPAN_MEM(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strPantalla,
                                     ConjuntoObjetos& p_colObjetos, const QString& p_strIdioma) {
    // The bindings are looked up in Interfaces, not in Definiciones, where InicializarPantalla
    // finds the captions.
    const auto* interfaz = VARGLOBAL::objPantallas(p_Servicios).Interfaces.find(p_strPantalla);
    if (!interfaz || !*interfaz)
        throw FalloEscritos(QStringLiteral("No se encuentra la pantalla '%1'.").arg(p_strPantalla));
    return (*interfaz)->booPAN_MEM(this, p_colObjetos, VARGLOBAL::objObjetos(p_Servicios), p_strIdioma);
}

bool DialogoDatosEscrito::booMEM_PAN(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strPantalla,
                                     const ConjuntoObjetos& p_colObjetos, const QString& p_strIdioma) {
    const auto* interfaz = VARGLOBAL::objPantallas(p_Servicios).Interfaces.find(p_strPantalla);
    if (!interfaz || !*interfaz)
        throw FalloEscritos(QStringLiteral("No se encuentra la pantalla '%1'.").arg(p_strPantalla));
    return (*interfaz)->booMEM_PAN(this, p_colObjetos, VARGLOBAL::objObjetos(p_Servicios), p_strIdioma);
}

void DialogoDatosEscrito::Centrar(const QWidget* p_Sobre) { platform::centerOver(*this, p_Sobre); }

void DialogoDatosEscrito::showEvent(QShowEvent* event) {
    // Qt sends a show event each time the window is shown again, so the flag limits loading to the
    // first. It is set before Form_Load runs, so a show event raised from inside it does not load
    // a second time.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

// Enter moves on as Tab does; Escape is nobody's.
bool DialogoDatosEscrito::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the event here: the control does not act on the key and keyPressEvent
    // does not get it, so the focus moves once per press.
    if (booEsEnter(event)) {
        std::int16_t codigo = 13;
        platform::guardedRunSilent([&] { B_Utilidades_Comun::EnviarTecla_Tab(codigo); });
        return true;
    }
    if (booEsEscape(event)) return true;
    return QDialog::eventFilter(watched, event);
}

// Takes the keys that reach the window itself. Both returns come before QDialog::keyPressEvent,
// which would press a default button on Enter and reject the dialog on Escape.
void DialogoDatosEscrito::keyPressEvent(QKeyEvent* event) {
    if (booEsEnter(event)) {
        std::int16_t codigo = 13;
        platform::guardedRunSilent([&] { B_Utilidades_Comun::EnviarTecla_Tab(codigo); });
        return;
    }
    if (booEsEscape(event)) return;
    QDialog::keyPressEvent(event);
}

void DialogoDatosEscrito::AceptarGuardando(clsEscrito& p_Escrito, ConjuntoObjetos& p_colObjetos,
                                           const QString& p_strObjeto, const QString& p_strIdioma,
                                           const QString& p_strPantalla, const QString& p_strConexion, bool p_booAlta,
                                           const QString& p_strTitulo) {
    const InstanciaObjeto* instancia = p_colObjetos.find(p_strObjeto);
    // Without the object in the set there is nothing to validate; the dialog stays open and shows
    // no message.
    if (!instancia) return;
    if (!platform::guardedStep(p_strTitulo, false, [&] {
            return p_Escrito.booValidarEscrito(*instancia, p_strIdioma, this, p_strPantalla);
        }))
        return;
    // Validation looked at one instance, while the store takes the whole set.
    if (!platform::guardedStep(p_strTitulo, false, [&] {
            return p_Escrito.booGuardarConexion(p_colObjetos, p_strIdioma, p_strConexion, p_booAlta, false);
        }))
        return;
    // Set before accept() ends the caller's exec(), because callers read this flag and not the
    // result of exec().
    booAceptar = true;
    accept();
}

}  // namespace writsmgr
