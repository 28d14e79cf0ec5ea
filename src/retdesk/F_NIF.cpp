/*
 * Asks for a new tax id and replaces the old one through m_Declarante. The caller puts the current
 * tax id in strNif before the first show; Cargar moves it to m_strNifAnterior and empties strNif,
 * which from then on is the result. Leaving the text box reformats what was typed, and the accept
 * button runs booValidarNif and then booActualizarNif. The window closes as accepted only when
 * both succeed; after a refusal it stays open for another try.
 */
#include "retdesk/F_NIF.h"

#include "common/platform/ControlAdapter.h"
#include "retdesk/FalloPrograma.h"
#include "retdesk/ServiciosPrograma.h"
#include "retdesk/modProcedimientos.h"

#include "common/ctlTextBox.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "common/platform/WindowFrame.h"
#include "genval/clsValNIF.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace retdesk {

namespace {

using platform::ControlAdapter;

}  // namespace

F_NIF::F_NIF(const ServiciosPrograma& p_Servicios, QWidget* parent) : QDialog(parent), m_Servicios(p_Servicios) {
    setObjectName(QStringLiteral("F_NIF"));
    platform::setDialogFrame(*this, platform::DialogFrame::FixedWithoutClose);
    setModal(true);
    setWindowTitle(QStringLiteral("Nif del Declarante_"));
    setFixedSize(ControlAdapter::pixelsFromTwips(3915), ControlAdapter::pixelsFromTwips(1785));
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    platform::placeInTwips(Frame1, 90, 60, 3735, 1020);
    // The indexes run against the layout: Lbl[1] is the sentence at the top and Lbl[0] the caption
    // beside the box.
    Lbl[1] = new QLabel(QStringLiteral("Introdisca el nuevo Nif del declarante _"), Frame1);
    Lbl[0] = new QLabel(QStringLiteral("Nif _"), Frame1);
    for (int i = 0; i < 2; ++i) {
        Lbl[i]->setObjectName(QStringLiteral("Lbl"));
        ControlAdapter::setIndex(Lbl[i], i);
    }
    platform::placeInTwips(Lbl[1], 90, 90, 3555, 255);
    platform::placeInTwips(Lbl[0], 90, 540, 900, 255);
    Txt[0] = new ctlTextBox(Frame1);
    Txt[0]->setObjectName(QStringLiteral("Txt"));
    ControlAdapter::setIndex(Txt[0], 0);
    platform::placeInTwips(Txt[0], 1080, 510, 1500, 285);
    connect(Txt[0], &ctlTextBox::LostFocus, this, [this] { Txt_LostFocus(); });
    const char* textos[2] = {"&Aceptar_", "&Cancelar_"};
    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd"));
        ControlAdapter::setIndex(Cmd[i], i);
        // Neither button is made the default one, so the dialog has none for the Enter key to
        // press.
        Cmd[i]->setAutoDefault(false);
        platform::placeInTwips(Cmd[i], i == 0 ? 1140 : 2520, 1200, 1260, 390);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
}

void F_NIF::showEvent(QShowEvent* event) {
    if (!m_booCargada) {
        m_booCargada = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_NIF::keyPressEvent(QKeyEvent* event) {
    // Closed with its buttons only.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void F_NIF::Cargar() {
    const QString strTitulo = QStringLiteral("Form load");
    platform::guardedRun(strTitulo, [&] {
        strNombre = QStringLiteral("F_NIF");
        booModificado = false;
        // The old tax id is saved before strNif is emptied: the check and the update both need it,
        // and a cancelled window must return an empty strNif.
        m_strNifAnterior = strNif;
        strNif.clear();
    });
    platform::guardedRun(strTitulo, [&] {
        const auto* definicion = exigir(m_Servicios.goGestorPantallas).Definiciones.find(strNombre);
        // The lookup gives a pointer to the stored entry, and that entry can itself be empty, so
        // both are tested before use.
        if (!definicion || !*definicion) throw FalloPrograma(strTextoNoEnColeccion());
        (*definicion)->booInicializarPantalla(this, strIdioma, false);
    });
    platform::guardedRun(strTitulo, [&] {
        exigir(m_Servicios.goGestorPantallas)
            .InicializarInterfaz(this, exigir(m_Servicios.goGestorObjetos), strNombre, strIdioma);
    });
    // Put in after the screen has been set up, so that the box opens with the old tax id whatever
    // the steps above did to it.
    platform::guardedRun(strTitulo, [&] { Txt[0]->Text(m_strNifAnterior); });
}

void F_NIF::Txt_LostFocus() {
    platform::guardedRunSilent([&] {
        genval::clsValNIF nif;
        // Auto format is on here and off in booValidarNif: the box shows the formatted tax id,
        // while the check judges the very text that goes on to the update.
        nif.booAutoFormato(true);
        nif.strValor(Txt[0]->Text());
        Txt[0]->Text(nif.strValor());
    });
}

void F_NIF::Cmd_Click(int p_intIndice) {
    platform::guardedRun(QStringLiteral("Cmd Click"), [&] {
        // Events still waiting are handled before the box is read below, so the text taken is the
        // one they leave in it.
        QCoreApplication::processEvents();
        booModificado = false;
        strNif.clear();
        const QString strNuevo = platform::trimBlanks(Txt[0]->Text());
        if (p_intIndice == 1) {
            reject();
            return;
        }
        // The order keeps the update from being tried on a tax id that has not passed validation.
        if (booValidarNif(strNuevo, m_strNifAnterior) && booActualizarNif(strNuevo, m_strNifAnterior)) {
            strNif = strNuevo;
            booModificado = true;
            accept();
        }
    });
}

bool F_NIF::booValidarNif(const QString& p_strNuevo, const QString& p_strAnterior) {
    return platform::guardedStep(QStringLiteral("Validar Nif"), false, [&] {
        genval::clsValNIF nif;
        nif.booAutoFormato(false);
        nif.strValor(p_strNuevo);
        if (!nif.booVal_Correcto()) {
            platform::showInformation(windowTitle(),
                                      strObtenerMensaje(m_Servicios, QStringLiteral("VAL"), 7, strIdioma));
            return false;
        }
        // Kept in a variable because the same object takes the old tax id on the next line.
        const bool booPF = nif.booPF();
        nif.strValor(p_strAnterior);
        const bool booPJ = nif.booPJ();
        // Equal answers mean different kinds, since booPF was asked of the new tax id and booPJ of
        // the old one. True and true, or false and false, is refused; new true with old false, or
        // new false with old true, passes.
        if (booPF == booPJ) {
            platform::showInformation(windowTitle(),
                                      strObtenerMensaje(m_Servicios, QStringLiteral("VAL"), 9, strIdioma));
            return false;
        }
        return true;
    });
}

bool F_NIF::booActualizarNif(const QString& p_strNuevo, const QString& p_strAnterior) {
    return platform::guardedStep(QStringLiteral("Update NIf"), false, [&] {
        // A tax id left unchanged has no case of its own; it goes through this same test.
        if (booExisteNif(p_strNuevo)) {
            platform::showInformation(windowTitle(),
                                      strObtenerMensaje(m_Servicios, QStringLiteral("CLS"), 3, strIdioma));
            return false;
        }
        // Filled in by booCambiarNif to tell a missing row from other failures; those return false
        // without a message from this step.
        bool booSinFila = false;
        if (m_Declarante.booCambiarNif(p_strNuevo, p_strAnterior, booSinFila)) return true;
        // The declarant may have gone meanwhile: nothing changed is no change,
        // and the user is told so instead of a list reloaded on a tax id
        // that no declarant has.
        if (booSinFila) platform::showInformation(windowTitle(), strTextoDeclaranteSinFila(p_strAnterior));
        return false;
    });
}

bool F_NIF::booExisteNif(const QString& p_strNif) { return m_Declarante.booExisteNif(p_strNif); }

}  // namespace retdesk
