/*
 * Lays out the header window of a rectification and leaves its behaviour to DialogoCabecera.
 * Nombres supplies the names of the screen, the object, its properties and the connection; the
 * constructor makes the controls and connects them to the inherited handlers. PasarClase passes
 * the caller's writ on to TomarClase.
 */
#include "writsmgr/F_CAB_REC.h"

#include "common/ctlTextBox.h"
#include "writsmgr/clsRectificacion.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace writsmgr {

namespace {

NombresCabecera Nombres() {
    NombresCabecera n;
    n.strPantalla = QStringLiteral("F_CAB_REC");
    n.strObjeto = QStringLiteral("RECTIFICACION");
    n.strConcepto = QStringLiteral("RECT_CONC_IMP");
    n.strEjercicio = QStringLiteral("RECT_EJERCICIO");
    n.strPeriodo = QStringLiteral("RECT_PERIODO");
    n.strPeriodoDes = QStringLiteral("RECT_PER_DES");
    n.strOrgano = QStringLiteral("RECT_ORGANO");
    n.strConexion = QStringLiteral("CABECERA_RECTIFICACION");
    n.strTituloMemPan = QString::fromUtf8("(Cabecera rectificación)MEM->PAN");
    n.strTituloCbo = QStringLiteral("cbo_click");
    return n;
}

}  // namespace

// The base receives a new clsRectificacion, so a writ exists before PasarClase is called.
F_CAB_REC::F_CAB_REC(QWidget* parent)
    : DialogoCabecera(Nombres(), std::make_unique<clsRectificacion>(), parent, 6945, 2985,
                      QString::fromUtf8("Datos Rectificación_")) {
    fra = Marco(this, "fra", 0, 120, 0, 6735, 2295);
    lbl.push_back(Etiqueta(fra, "lblCab", 0, 240, 240, 1455, 255, QStringLiteral("Organo_")));
    lbl.push_back(Etiqueta(fra, "lblCab", 1, 240, 840, 1575, 255, QStringLiteral("Concepto Impositivo_")));
    lbl.push_back(Etiqueta(fra, "lblCab", 2, 240, 1560, 855, 255, QStringLiteral("Ejercicio_")));
    // Index 3 is the period here but the year in F_CAB_REQ, which has one more label at index 2.
    lbl.push_back(Etiqueta(fra, "lblCab", 3, 1680, 1560, 1455, 255, QString::fromUtf8("Período_")));
    txt.assign(1, nullptr);
    txt[0] = Caja(fra, 0, 240, 480, 5055, 195);
    cbo[0] = Lista(fra, 0, 240, 1080, 6375, 315);
    cbo[1] = Lista(fra, 1, 240, 1800, 1335, 315);
    cbo[2] = Lista(fra, 2, 1680, 1800, 3735, 315);
    cmd[0] = Boton(0, 4290, 2400, 1215, 495, QStringLiteral("Aceptar_"));
    cmd[1] = Boton(1, 5520, 2400, 1215, 495, QStringLiteral("Cancelar_"));
    AlSalir(txt[0]);
    // Qt emits activated only for a choice made by the user, so filling a list or setting its
    // index from code does not run cbo_Click.
    for (int i = 0; i < 3; ++i)
        connect(cbo[i], qOverload<int>(&QComboBox::activated), this, [this, i] { cbo_Click(i); });
    for (int i = 0; i < 2; ++i) connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
}

void F_CAB_REC::PasarClase(clsRectificacion& p_objRectificacion) { TomarClase(p_objRectificacion); }

}  // namespace writsmgr
