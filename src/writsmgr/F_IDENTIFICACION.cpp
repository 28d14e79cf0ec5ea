/*
 * Builds the appeal's dialog that identifies the contested act. The constructor gives
 * DialogoCabecera the names of the appeal's properties, a clsRecurso and the window's size, then
 * places the controls with the helpers Marco, Etiqueta, Marca, Caja, Lista and Boton, and connects
 * them last, once they exist. PasarClase hands the caller's appeal on to TomarClase.
 */
#include "writsmgr/F_IDENTIFICACION.h"

#include "common/ctlTextBox.h"
#include "writsmgr/clsRecurso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace writsmgr {

namespace {

// A free function because its result is an argument of the base constructor, which runs before any
// member of the dialog exists.
NombresCabecera Nombres() {
    NombresCabecera n;
    n.strPantalla = QStringLiteral("F_IDENTIFICACION");
    n.strObjeto = QStringLiteral("RECURSO");
    n.strConcepto = QStringLiteral("RECU_CONC_IMP");
    n.strEjercicio = QStringLiteral("RECU_EJERCICIO");
    n.strPeriodo = QStringLiteral("RECU_PERIODO");
    n.strPeriodoDes = QStringLiteral("RECU_PER_DES");
    n.strOrgano = QStringLiteral("RECU_ORGANO");
    n.strConexion = QStringLiteral("RECURSO_IDENTIFICACION");
    n.strTituloMemPan = QString::fromUtf8("(Identificación)MEM->PAN");
    n.strTituloCbo = QStringLiteral("cbo_change");
    n.booOrganoSiempreDeshabilitado = false;
    return n;
}

}  // namespace

F_IDENTIFICACION::F_IDENTIFICACION(QWidget* parent)
    : DialogoCabecera(Nombres(), std::make_unique<clsRecurso>(), parent, 7545, 5205,
                      QString::fromUtf8("Identificación del acto recurrido_")) {
    fra = Marco(this, "fra", 0, 120, 120, 7335, 4335);
    // The slots must exist before they are filled by index, as the labels are not created in index
    // order: 7 comes before 6.
    lbl.assign(8, nullptr);
    // Four lines: the Euskera wording of the appeal needs all of them; the
    // description's caption moves down to make room.
    lbl[0] = Etiqueta(fra, "lbl", 0, 120, 120, 6975, 900, QString());
    // Starts at 1035, just below the text above it, which ends at 120 + 900 = 1020.
    lbl[1] = Etiqueta(fra, "lbl", 1, 360, 1035, 1095, 255, QString::fromUtf8("Descripción:_"));
    // The position in this table is the index in chk, so reordering the rows would change which
    // box each index means.
    const struct {
        int l, t, w;
        const char* caption;
    } marcas[7] = {
        {720, 1320, 3015, "Liquidación a ingresar o devolver_"},
        {720, 1680, 3015, "Providencia de apremio_"},
        {720, 2040, 3015, "Embargos_"},
        {3840, 1320, 3015, "Valoración_"},
        {3840, 1680, 3015, "Compensación_"},
        {3840, 2040, 1335, "Sanción_"},
        {5880, 1320, 1335, "Otros_"},
    };
    for (int i = 0; i < 7; ++i)
        chk[i] = Marca(fra, i, marcas[i].l, marcas[i].t, marcas[i].w, 255, QString::fromUtf8(marcas[i].caption));
    lbl[2] = Etiqueta(fra, "lbl", 2, 360, 2520, 3615, 255, QStringLiteral("Organo ante el que se presenta el acto:_"));
    lbl[3] = Etiqueta(fra, "lbl", 3, 4800, 2520, 2295, 255, QString::fromUtf8("Nº de liquidación/expediente:_"));
    lbl[4] = Etiqueta(fra, "lbl", 4, 360, 3000, 1695, 255, QStringLiteral("Concepto impositivo:_"));
    lbl[5] = Etiqueta(fra, "lbl", 5, 360, 3600, 1455, 255, QStringLiteral("Ejercicio_"));
    lbl[7] = Etiqueta(fra, "lbl", 7, 1920, 3600, 1455, 255, QString::fromUtf8("Período_"));
    lbl[6] = Etiqueta(fra, "lbl", 6, 4800, 3720, 975, 255, QStringLiteral("Importe:_"));
    // Only 0, 1 and 4 are created. Slots 2 and 3 stay null, so a loop over txt has to check for
    // that.
    txt.assign(5, nullptr);
    txt[0] = Caja(fra, 0, 360, 2760, 4335, 195);
    txt[1] = Caja(fra, 1, 4800, 2760, 2175, 195);
    txt[4] = Caja(fra, 4, 4800, 3960, 2175, 195);
    cbo[0] = Lista(fra, 0, 360, 3240, 6615, 315);
    cbo[1] = Lista(fra, 1, 360, 3840, 1455, 315);
    cbo[2] = Lista(fra, 2, 1920, 3840, 2775, 315);
    // The buttons lie outside the frame, which ends at 120 + 4335 = 4455, above their top at 4560.
    cmd[0] = Boton(0, 4875, 4560, 1215, 495, QStringLiteral("Aceptar_"));
    cmd[1] = Boton(1, 6120, 4560, 1215, 495, QStringLiteral("Cancelar_"));
    // Names the three existing boxes instead of walking txt, which holds null slots.
    for (ctlTextBox* c : {txt[0], txt[1], txt[4]}) AlSalir(c);
    // The activated signal comes from the user's choice alone, so filling or selecting in code
    // does not call cbo_Click. The index is captured by value because the loop variable is gone
    // when the signal arrives.
    for (int i = 0; i < 3; ++i)
        connect(cbo[i], qOverload<int>(&QComboBox::activated), this, [this, i] { cbo_Click(i); });
    for (int i = 0; i < 2; ++i) connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
}

void F_IDENTIFICACION::PasarClase(clsRecurso& p_objRecurso) { TomarClase(p_objRecurso); }

}  // namespace writsmgr
