/*
 * Shows how a return will be paid and collects the user's decision in public fields that the owner
 * reads after exec(). Form_Load runs at each showing and sets the captions for the language, then
 * MEM_PAN fills in the part that depends on the payment method. Cmd_Click ends the dialog for
 * Accept and Cancel, while the change button opens F_CAMBIARFP on copies of the fields and takes
 * them back if that dialog was accepted. After a change the notice stays open, so the user still
 * has to accept or cancel it.
 */
#include "filingmgr/F_AVISOFORMAPAGO.h"

#include "common/platform/TextTrim.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/WindowFrame.h"
#include "filingmgr/DisenoVentanas.h"
#include "filingmgr/EstiloVentanas.h"
#include "filingmgr/F_CAMBIARFP.h"
#include "filingmgr/FalloPresentacion.h"
#include "filingmgr/clsGesPresentacion.h"
#include "common/platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace filingmgr {

F_AVISOFORMAPAGO::F_AVISOFORMAPAGO(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_AVISOFORMAPAGO"));
    AplicarFuenteDiseno(this);
    platform::setDialogFrame(*this, platform::DialogFrame::FixedWithoutClose);
    setModal(true);
    setFixedSize(platform::ControlAdapter::pixelsFromTwips(5820), platform::ControlAdapter::pixelsFromTwips(2550));

    struct Posicion {
        int izq, arriba, ancho, alto;
    };
    const Posicion etiquetas[4] = {
        {435, 240, 4845, 300}, {870, 840, 1815, 330}, {2745, 840, 2925, 330}, {870, 1260, 4230, 390}};
    for (int i = 0; i < 4; ++i) {
        Lbl[i] = new QLabel(this);
        NombrarControl(Lbl[i], QStringLiteral("Lbl"), i);
        platform::placeInTwips(Lbl[i], etiquetas[i].izq, etiquetas[i].arriba, etiquetas[i].ancho, etiquetas[i].alto);
        // The method and the account stand out in bold; the introduction and the note do not.
        if (i == 1 || i == 2) {
            QFont negrita = Lbl[i]->font();
            negrita.setBold(true);
            Lbl[i]->setFont(negrita);
        }
    }
    // Shows the layout MEM_PAN later fills in: entity, branch, check digits and account, joined by
    // hyphens.
    Lbl[2]->setText(QStringLiteral("XXXX-YYYY-ZZ-NNNNNNNNNN"));
    Lbl[3]->setWordWrap(true);
    QFont nota = Lbl[3]->font();
    nota.setPointSizeF(nota.pointSizeF() * 0.85);
    Lbl[3]->setFont(nota);

    Image1 = new QLabel(this);
    NombrarControl(Image1, QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    platform::placeInTwips(Image1, 210, 855, 480, 480);

    const Posicion botones[3] = {{600, 1995, 1350, 450}, {2055, 1995, 1890, 450}, {4065, 1995, 1350, 450}};
    for (int i = 0; i < 3; ++i) {
        Cmd[i] = new QPushButton(this);
        NombrarControl(Cmd[i], QStringLiteral("Cmd"), i);
        // Keeps Enter from pressing a button by accident, as QDialog would otherwise make these
        // auto-default.
        Cmd[i]->setAutoDefault(false);
        platform::placeInTwips(Cmd[i], botones[i].izq, botones[i].arriba, botones[i].ancho, botones[i].alto);
        // The index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
}

F_AVISOFORMAPAGO::~F_AVISOFORMAPAGO() { objGesPresentacion = nullptr; }

// The result starts as "C", so a missing facade or a failed read leaves the Spanish texts.
// booCastellano treats other codes as Basque.
QString F_AVISOFORMAPAGO::strIdioma() const {
    QString idioma = QStringLiteral("C");
    platform::guardedRunSilent([&] {
        if (objGesPresentacion) idioma = objGesPresentacion->strIdioma;
    });
    return idioma;
}

void F_AVISOFORMAPAGO::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Repeated at each showing, so fields or a language changed between two calls of exec() are
    // picked up.
    Form_Load();
}

void F_AVISOFORMAPAGO::Form_Load() {
    // Only the commands clear booAceptar; booModificado, once a change was
    // accepted, stays set for every later showing.
    platform::guardedRun(QStringLiteral("Form Load"), [&] {
        const bool cas = booCastellano();
        setWindowTitle(cas ? QStringLiteral("Forma de Pago") : QStringLiteral("Ordainketa Mota"));
        Cmd[0]->setText(cas ? QStringLiteral("&Aceptar") : QStringLiteral("&Onartu"));
        Cmd[1]->setText(cas ? QStringLiteral("Cambiar &Forma de Pago") : QStringLiteral("&Aldatu Ordainketa Mota"));
        Cmd[2]->setText(cas ? QStringLiteral("&Cancelar") : QStringLiteral("&Ezeztatu"));
        Lbl[0]->setText(cas ? QStringLiteral("La Declaración será tramitada con la siguiente forma de pago")
                            : QStringLiteral("Aitorpena ordainbide honen bidez bideratuko dute"));
        platform::centerOnScreen(*this);
    });
    // Kept apart from the captions, so a failure among them does not prevent the payment details
    // from being shown.
    MEM_PAN();
}

// Both branches set the visibility of Lbl[2] and Lbl[3], because this also runs after a change of
// method and must undo what the other branch showed.
void F_AVISOFORMAPAGO::MEM_PAN() {
    platform::guardedRun(QStringLiteral("MEM_PAN"), [&] {
        const bool cas = booCastellano();
        if (booDomiciliacion) {
            Lbl[1]->setText(cas ? QStringLiteral("Domiciliación") : QStringLiteral("Banku Helbideraketa"));
            // Parts 1234, 5678, 90 and 0123456789 give "1234-5678-90-0123456789". An empty part
            // still leaves its hyphen.
            Lbl[2]->setText(platform::trimBlanks(strEntidad) + QLatin1Char('-') + platform::trimBlanks(strSucursal) +
                            QLatin1Char('-') + platform::trimBlanks(strDC) + QLatin1Char('-') +
                            platform::trimBlanks(strCuenta));
            Lbl[2]->setVisible(true);
            Lbl[3]->setVisible(false);
        } else {
            Lbl[1]->setText(cas ? QStringLiteral("Carta de Pago") : QStringLiteral("Ordain gutuna"));
            Lbl[2]->setVisible(false);
            Lbl[3]->setText(cas ? QStringLiteral("NOTA: Las declaraciones con Carta de Pago, una vez transmitidas, no "
                                                 "podrán anularse ni solicitar aplazamiento telemático.")
                                : QStringLiteral("OHARRA: Ordain-gutuna duten aitorpenak, behin bidaliz gero ezin dira "
                                                 "ez ezeztatu, ez gerorapen telematikoa eskatu."));
            Lbl[3]->setVisible(true);
        }
    });
}

void F_AVISOFORMAPAGO::reject() {
    // No control box: the notice ends through its buttons only.
}

void F_AVISOFORMAPAGO::Cmd_Click(int p_Index) {
    // Cleared first, so that neither Cancel nor the change button can leave an earlier acceptance
    // standing.
    booAceptar = false;
    if (p_Index == 0) {
        booAceptar = true;
        done(QDialog::Accepted);
        return;
    }
    if (p_Index == 2) {
        done(QDialog::Rejected);
        return;
    }
    // Reached for index 1 alone, the other two having returned above.
    platform::guardedRun(QStringLiteral("cmd_Click"), [&] {
        F_CAMBIARFP cambio(this);
        cambio.booDomiciliacion = booDomiciliacion;
        cambio.strCuenta = strCuenta;
        cambio.strEntidad = strEntidad;
        cambio.strDC = strDC;
        cambio.strSucursal = strSucursal;
        cambio.strNif = strNif;
        cambio.objGesPresentacion = objGesPresentacion;
        // Points at a local object, so it may be set only while exec() runs.
        m_Cambio = &cambio;
        cambio.exec();
        m_Cambio = nullptr;
        // The change dialog may have overwritten its own fields before a failed check, so they are
        // copied back only when it reports acceptance. A cancelled change leaves this notice as it
        // was.
        if (cambio.booAceptar) {
            booModificado = true;
            strCuenta = cambio.strCuenta;
            strEntidad = cambio.strEntidad;
            strSucursal = cambio.strSucursal;
            strDC = cambio.strDC;
            booDomiciliacion = cambio.booDomiciliacion;
            MEM_PAN();
        }
    });
    // Repeated for the case where an exception skipped the reset inside the block, which would
    // leave a pointer to a destroyed dialog.
    m_Cambio = nullptr;
}

}  // namespace filingmgr
