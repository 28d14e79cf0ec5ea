/*
 * Builds the header window for the reply to a requirement on top of DialogoCabecera. Nombres gives
 * the base its screen, object, property and connection names, and the constructor puts the boxes,
 * lists and buttons into the inherited fields and connects them to cbo_Click and cmd_Click. The
 * control names and indexes must stay in step with the screen definitions that address them.
 */
#include "writsmgr/F_CAB_REQ.h"

#include "common/ctlTextBox.h"
#include "writsmgr/clsRequerimiento.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace writsmgr {

namespace {

// The object is CONTESTACION and its properties start with CONT_, while the connection is named
// after the requirement.
NombresCabecera Nombres() {
    NombresCabecera n;
    n.strPantalla = QStringLiteral("F_CAB_REQ");
    n.strObjeto = QStringLiteral("CONTESTACION");
    n.strConcepto = QStringLiteral("CONT_CONC_IMP");
    n.strEjercicio = QStringLiteral("CONT_EJERCICIO");
    n.strPeriodo = QStringLiteral("CONT_PERIODO");
    n.strPeriodoDes = QStringLiteral("CONT_PER_DES");
    n.strOrgano = QStringLiteral("CONT_ORGANO");
    n.strConexion = QStringLiteral("CABECERA_REQUERIMIENTO");
    n.strTituloMemPan = QStringLiteral("(Cabecera requerimiento)MEM->PAN");
    n.strTituloCbo = QStringLiteral("cbo_click");
    return n;
}

}  // namespace

F_CAB_REQ::F_CAB_REQ(QWidget* parent)
    : DialogoCabecera(Nombres(), std::make_unique<clsRequerimiento>(), parent, 6945, 3000,
                      QStringLiteral("Datos Requerimiento_")) {
    // Places inside the frame are the frame's own.
    fra = Marco(this, "fra", 0, 120, 0, 6735, 2295);
    lbl.push_back(Etiqueta(fra, "lblCab", 0, 240, 240, 1455, 255, QStringLiteral("Organo_")));
    lbl.push_back(Etiqueta(fra, "lblCab", 1, 240, 840, 1575, 255, QStringLiteral("Concepto Impositivo_")));
    lbl.push_back(Etiqueta(fra, "lblCab", 2, 4920, 240, 1575, 255, QString::fromUtf8("NºRequerimiento_")));
    lbl.push_back(Etiqueta(fra, "lblCab", 3, 240, 1560, 855, 255, QStringLiteral("Ejercicio_")));
    lbl.push_back(Etiqueta(fra, "lblCab", 4, 1800, 1560, 1455, 255, QString::fromUtf8("Período_")));
    // Three slots for two boxes: slot 1 stays null, so code that walks txt must skip it. The
    // requirement number sits in slot 2 to match its control index.
    txt.assign(3, nullptr);
    txt[0] = Caja(fra, 0, 240, 480, 4575, 195);
    // 4920 + 1695 = 6615, the same right edge as the concept list at 240 + 6375, inside the
    // frame's 6735.
    txt[2] = Caja(fra, 2, 4920, 480, 1695, 195);
    cbo[0] = Lista(fra, 0, 240, 1080, 6375, 315);
    cbo[1] = Lista(fra, 1, 240, 1800, 1335, 315);
    cbo[2] = Lista(fra, 2, 1800, 1800, 3735, 315);
    cmd[0] = Boton(0, 4290, 2400, 1215, 495, QStringLiteral("Aceptar_"));
    cmd[1] = Boton(1, 5520, 2400, 1215, 495, QStringLiteral("Cancelar_"));
    for (ctlTextBox* c : {txt[0], txt[2]}) AlSalir(c);
    for (int i = 0; i < 3; ++i)
        connect(cbo[i], qOverload<int>(&QComboBox::activated), this, [this, i] { cbo_Click(i); });
    // The index is captured by value, so each button keeps its own: 0 for Accept, 1 for Cancel.
    for (int i = 0; i < 2; ++i) connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
}

void F_CAB_REQ::PasarClase(clsRequerimiento& p_objRequerimiento) { TomarClase(p_objRequerimiento); }

}  // namespace writsmgr
