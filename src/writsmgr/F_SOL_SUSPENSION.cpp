/*
 * Builds and runs a dialog that edits the guarantee part of an appeal: four marks and one amount.
 * The caller hands over the appeal with PasarClase before the form loads, and loading shows what
 * is stored of it. From then on the data passes through a temporary object set, filled anew from
 * the screen each time the amount loses the focus or the dialog is accepted. Both uses share the
 * two transfer methods, which report their own failures.
 */
#include "writsmgr/F_SOL_SUSPENSION.h"

#include "common/ctlTextBox.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/RuntimeFailure.h"
#include "writsmgr/FalloEscritos.h"
#include "writsmgr/clsRecurso.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace writsmgr {

namespace {

const QString kPantalla = QStringLiteral("F_SOL_SUSPENSION");
// The key under which the writ is put into the object set and looked up again; both sides must use
// the same one.
const QString kObjeto = QStringLiteral("RECURSO");

}  // namespace

F_SOL_SUSPENSION::F_SOL_SUSPENSION(QWidget* parent)
    : DialogoDatosEscrito(parent, 8835, 4890, QString::fromUtf8("Solicitud de Suspensión_")) {
    setObjectName(kPantalla);
    fra = Marco(this, "fra", 0, 120, 0, 8655, 4215);
    lbl[0] = Etiqueta(fra, "lbl", 0, 240, 240, 8295, 615,
                      QString::fromUtf8("En el supuesto de solicitar la SUSPENSIÓN DE LA EJECUCIÓN del acto "
                                        "administrativo que se impugna, cumplimente la siguiente información "
                                        "correspondiente a la GARANTIA que se aporta:_"));
    // Top edge and height of each mark with its caption. The second is taller, 375 against 255, as
    // it has the longest text.
    const struct {
        int t, h;
        const char* caption;
    } marcas[4] = {
        {840, 255, "Depósito en dinero efectivo o en valores públicos en la Tesorería_"},
        {1200, 375,
         "Aval ó fianza de carácter solidaria prestado por una entidad de crédito ó Sociedad de Garantía "
         "Recíproca._"},
        {1680, 255, "Fianza personal y solidaria._"},
        {2040, 255, "Seguro de caución._"},
    };
    for (int i = 0; i < 4; ++i) {
        chk[i] = Marca(fra, i, 480, marcas[i].t, 5535, marcas[i].h, QString::fromUtf8(marcas[i].caption));
    }
    // The note's rectangle: four lines from 360, 2520 to 6000, 3000.
    shpNota = new QFrame(fra);
    shpNota->setObjectName(QStringLiteral("shpNota"));
    shpNota->setFrameShape(QFrame::Box);
    platform::placeInTwips(shpNota, 360, 2520, 6000 - 360, 3000 - 2520);
    lbl[1] = Etiqueta(fra, "lbl", 1, 720, 2640, 5295, 375,
                      QString::fromUtf8("NOTA: No olvide adjuntar el justificante de la garantía constituida._"));
    lbl[2] = Etiqueta(fra, "lbl", 2, 240, 3240, 2415, 375, QStringLiteral("Importe garantizado:_"));
    lbl[2]->setWordWrap(false);
    txt = Caja(fra, 0, 2400, 3255, 1575, 195);
    lbl[3] = Etiqueta(fra, "lbl", 3, 240, 3600, 8055, 495,
                      QString::fromUtf8("No será necesario aportar garantía para suspender el procedimiento en los "
                                        "supuestos que enumera el reglamento del recurso de reposición._"));
    cmd[0] = Boton(0, 6210, 4320, 1215, 495, QStringLiteral("Aceptar_"));
    cmd[1] = Boton(1, 7440, 4320, 1215, 495, QStringLiteral("Cancelar_"));
    // Sends the whole screen into memory and back, so the boxes show the values as the object set
    // gives them. The marks make the trip too, not the amount alone.
    connect(txt, &ctlTextBox::LostFocus, this, [this] {
        platform::guardedRunSilent([&] {
            ConjuntoObjetos objetos;
            TraspasarPAN_MEM(objetos);
            // TraspasarPAN_MEM ends its own failures, so the presence of the object is the sign
            // that there is something to show. Without this test an empty set would be sent to the
            // screen.
            if (objetos.contains(kObjeto)) TraspasarMEM_PAN(objetos);
        });
    });
    for (int i = 0; i < 2; ++i) connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
}

// Keeps the address only; the appeal must live as long as the dialog works with it.
void F_SOL_SUSPENSION::PasarClase(clsRecurso& p_objRecurso) {
    platform::guardedRun(QStringLiteral("Pasar Clase"), [&] { m_objRecurso = &p_objRecurso; });
}

void F_SOL_SUSPENSION::Form_Load() {
    const QString titulo = QStringLiteral("Form load");
    platform::guardedRun(titulo, [&] { InicializarPantalla(objServicios(m_objRecurso), kPantalla, strIdioma); });
    platform::guardedRun(titulo, [&] { Centrar(nullptr); });
    platform::guardedRun(titulo, [&] {
        if (!m_objRecurso) throw FalloEscritos(QStringLiteral("No se ha indicado el recurso."));
        ConjuntoObjetos objetos;
        // The result is not used: when the set comes back without the appeal, the boxes stay as
        // the screen set-up left them.
        m_objRecurso->booRecuperarEscrito(objetos);
        if (objetos.contains(kObjeto)) TraspasarMEM_PAN(objetos);
    });
}

// Puts a new writ with the values of the screen into the set, in place of one already there.
void F_SOL_SUSPENSION::TraspasarPAN_MEM(ConjuntoObjetos& p_colObjetos) {
    platform::guardedRun(QStringLiteral("(Solicitud)PAN->MEM"), [&] {
        if (!m_objRecurso) throw FalloEscritos(QStringLiteral("No se ha indicado el recurso."));
        InstanciaObjeto nueva;
        if (!m_objRecurso->booNuevo(nueva)) throw FalloEscritos(QStringLiteral("No se puede crear el escrito."));
        // The old object goes first so that its key is free for the new one. It is removed only
        // after booNuevo has succeeded, so a failed creation leaves the set as it was.
        p_colObjetos.remove(kObjeto);
        p_colObjetos.add(std::move(nueva), kObjeto);
        // The object has to be in the set by now, as the screen values are written into the set's
        // objects.
        booPAN_MEM(objServicios(m_objRecurso), kPantalla, p_colObjetos, strIdioma);
    });
}

void F_SOL_SUSPENSION::TraspasarMEM_PAN(const ConjuntoObjetos& p_colObjetos) {
    platform::guardedRun(QStringLiteral("(Solicitud)MEM->PAN"),
                         [&] { booMEM_PAN(objServicios(m_objRecurso), kPantalla, p_colObjetos, strIdioma); });
}

void F_SOL_SUSPENSION::cmd_Click(int p_intIndex) {
    const QString titulo = QStringLiteral("cmd_click");
    platform::guardedRun(titulo, [&] {
        // Any button but 0 closes the dialog without touching the stored data.
        if (p_intIndex != 0) {
            reject();
            return;
        }
        ConjuntoObjetos objetos;
        TraspasarPAN_MEM(objetos);
        // Passes on the set just filled, the connection to store and booAlta; closing the dialog
        // is left to the base class.
        AceptarGuardando(*m_objRecurso, objetos, kObjeto, strIdioma, kPantalla, QStringLiteral("RECURSO_SOLICITUD"),
                         booAlta, titulo);
    });
}

}  // namespace writsmgr
