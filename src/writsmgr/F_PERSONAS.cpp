/*
 * Builds and runs a dialog that collects two persons for a writ, with twelve boxes each, placed
 * from one table. PasarClase has to come before the form loads, as it fixes the names by which the
 * screen, the object and the stored connections are looked up. Loading fills the boxes from the
 * records handed over or from the stored writ. Accepting copies the screen into a fresh object
 * set, has the writ validate it, and stores the persons before the main record. The steps of
 * loading run under separate guards, so a failure in one does not keep the next from running.
 */
#include "writsmgr/F_PERSONAS.h"

#include "common/ctlTextBox.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "genval/clsValNIF.h"
#include "writsmgr/FalloEscritos.h"
#include "writsmgr/PRINCIPAL.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/clsEscrito.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace writsmgr {

namespace {

using platform::ControlAdapter;

// The person keys in the order a handed-over record is shown.
const char* const kClaves[12] = {"NIF", "NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL", "ESC", "PTA"};

// The boxes of the two frames: caption, key, the taxpayer's and the
// representative's box, and the place within the frame.
struct FilaCaja {
    const char* caption;
    const char* clave;
    int contribuyente, representante;
    int l, t, w;
};
// The two numbers index txt and lblPer alike. Escalera and Puerta stand outside the runs 4 to 13
// and 14 to 23, at 24 to 27, and 0 to 3 belong to the bank row, so a new box needs a free index
// and larger arrays. Boxes of one row must have the same t, because the label widths are worked
// out by comparing it.
const FilaCaja kCajas[12] = {
    {"NIF_", "NIF", 4, 14, 240, 480, 1575},
    {"Apellidos y nombre_", "NOM", 5, 15, 1920, 480, 6495},
    {"Domicilio Fiscal:", "VIA", 6, 16, 240, 1080, 4095},
    {"Nº portal_", "NUM", 7, 17, 4440, 1080, 735},
    {"Escalera_", "ESC", 24, 26, 5280, 1080, 615},
    {"Piso_", "PISO", 8, 18, 6000, 1080, 735},
    {"Puerta_", "PTA", 25, 27, 6840, 1080, 615},
    {"Cod.Postal_", "CPO", 9, 19, 7560, 1080, 855},
    {"Municipio_", "MUN", 10, 20, 240, 1680, 1575},
    {"Provincia_", "PRO", 11, 21, 1920, 1680, 1575},
    {"Teléfono_", "TEL", 12, 22, 3600, 1680, 1575},
    {"e-mail_", "EMAIL", 13, 23, 5280, 1680, 3135},
};

// A label may take the room up to the next box of its row (the last one, up
// to the frame's edge): the Euskera captions are longer than some boxes.
int intAnchoEtiqueta(const FilaCaja& p_Caja) {
    // 8655 is the frame's width, less a margin of 120. For the box at 240 the nearest one to its
    // right in the row starts at 1920, so its label ends at 1860 and is 1620 wide, against 1575
    // for the box. The name box has none to its right, and its label gets 8535 - 1920 = 6615.
    int fin = 8655 - 120;
    for (const FilaCaja& c : kCajas)
        if (c.t == p_Caja.t && c.l > p_Caja.l) fin = std::min(fin, c.l - 60);
    return fin - p_Caja.l;
}

bool booNIFValido(const QString& p_strNIF) {
    // A blank id is turned down before the validator is asked, so an empty box can never lead to
    // the taxpayer's id being locked.
    if (platform::isBlankText(p_strNIF)) return false;
    genval::clsValNIF validador;
    validador.strValor(p_strNIF);
    return validador.booVal_Correcto();
}

}  // namespace

F_PERSONAS::F_PERSONAS(QWidget* parent)
    : DialogoDatosEscrito(parent, 8865, 5760, QString::fromUtf8("Recurso de reposición_")) {
    setObjectName(QStringLiteral("F_PERSONAS"));
    // The frames are numbered from 1, so fra[0] stays null.
    fra[1] = Marco(this, "fra", 1, 120, 120, 8655, 2655, QStringLiteral("Recurrente_"));
    fra[2] = Marco(this, "fra", 2, 120, 2880, 8655, 2175, QStringLiteral("Representante_"));
    // The focus follows the order the boxes are made in: the whole
    // taxpayer (with the bank row) first, then the whole representative,
    // so that Tab and Enter never cross from one person to the other.
    for (int quien = 0; quien < 2; ++quien) {
        QGroupBox* marco = fra[quien == 0 ? 1 : 2];
        for (const FilaCaja& c : kCajas) {
            const int i = quien == 0 ? c.contribuyente : c.representante;
            lblPer[i] =
                Etiqueta(marco, "lblPer", i, c.l, c.t - 240, intAnchoEtiqueta(c), 255, QString::fromUtf8(c.caption));
            txt[i] = Caja(marco, i, c.l, c.t, c.w, 195);
        }
        // The bank row is made in the first pass only, after the taxpayer's boxes and before the
        // representative's, which gives it its place in the focus order.
        if (quien != 0) continue;
        lbl20 = Etiqueta(fra[1], "lbl", 20, 240, 2040, 1815, 255, QStringLiteral("Datos bancarios_"));
        // Left edge and width of the bank boxes, which take the indexes 0 to 3 and have no lblPer
        // of their own.
        const int bancos[4][2] = {{240, 735}, {1080, 735}, {1920, 375}, {2400, 1815}};
        for (int i = 0; i < 4; ++i) txt[i] = Caja(fra[1], i, bancos[i][0], 2280, bancos[i][1], 195);
    }
    cmd[0] = Boton(0, 6320, 5160, 1215, 495, QStringLiteral("&Aceptar_"));
    cmd[1] = Boton(1, 7560, 5160, 1215, 495, QStringLiteral("&Cancelar_"));
    // Boxes 4 and 14 hold the two tax ids, the only ones reformatted on leaving them. The index is
    // captured by value because the loop variable is gone when the signal comes.
    for (int i : {4, 14}) connect(txt[i], &ctlTextBox::LostFocus, this, [this, i] { txt_LostFocus(i); });
    for (int i = 0; i < 2; ++i) connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
}

F_PERSONAS::~F_PERSONAS() = default;

// Looks the kind up in a fixed table and copies that row's names into the members. Only the
// address of the writ is kept, so the caller's object must outlive its use by the dialog.
void F_PERSONAS::PasarClase(clsEscrito& p_objEscrito, const QString& p_strTipo) {
    platform::guardedRun(QStringLiteral("Pasar Clase"), [&] {
        struct Tipo {
            const char *tipo, *objeto, *pantalla, *prefijo, *persona, *contribuyente, *representante, *principal;
        };
        static const Tipo tipos[3] = {
            {"REQUERIMIENTO", "CONTESTACION", "F_REQ_PERSONAS", "CONT", "CON", "PERSONA_CONTRIBUYENTE_REQ",
             "PERSONA_REPRESENTANTE_REQ", "CONTESTACION_REQUERIMIENTO"},
            {"RECTIFICACION", "RECTIFICACION", "F_REC_PERSONAS", "RECT", "CON", "PERSONA_CONTRIBUYENTE_REC",
             "PERSONA_REPRESENTANTE_REC", "ESCRITO_RECTIFICACION"},
            {"RECURSO", "RECURSO", "F_RECU_PERSONAS", "RECU", "REC", "PERSONA_RECURRENTE_RECURSO",
             "PERSONA_REPRESENTANTE_RECURSO", "RECURSO_REPOSICION"},
        };
        for (const Tipo& t : tipos) {
            if (p_strTipo != QLatin1String(t.tipo)) continue;
            m_strTipo = p_strTipo;
            m_objEscrito = &p_objEscrito;
            m_strObjeto = QString::fromLatin1(t.objeto);
            m_strPantalla = QString::fromLatin1(t.pantalla);
            m_strPrefijo = QString::fromLatin1(t.prefijo);
            m_strPersona = QString::fromLatin1(t.persona);
            m_strConexionContribuyente = QString::fromLatin1(t.contribuyente);
            m_strConexionRepresentante = QString::fromLatin1(t.representante);
            m_strConexionPrincipal = QString::fromLatin1(t.principal);
        }
    });
}

// Joins prefix, person and key with underscores. For "RECURSO" the key "NIF" gives RECU_REC_NIF
// for the taxpayer and RECU_REP_NIF for the representative; for "REQUERIMIENTO" the taxpayer's is
// CONT_CON_NIF.
QString F_PERSONAS::strPropiedad(bool p_booRepresentante, const QString& p_strClave) const {
    return m_strPrefijo + u'_' + (p_booRepresentante ? QStringLiteral("REP") : m_strPersona) + u'_' + p_strClave;
}

void F_PERSONAS::Form_Load() {
    const QString titulo = QStringLiteral("Form Load");
    platform::guardedRun(titulo, [&] {
        if (!m_objEscrito) throw FalloEscritos(QStringLiteral("No se ha indicado el tipo de escrito."));
        InicializarPantalla(objServicios(m_objEscrito), m_strPantalla, strIdioma);
    });
    platform::guardedRun(titulo, [&] {
        // This return leaves the guarded step only; the centring and the loading below still run.
        if (m_strTipo == QLatin1String("RECURSO")) return;
        // No bank row outside the appeal: the dialog closes up over it.
        lbl20->setVisible(false);
        for (int i = 0; i < 4; ++i) txt[i]->setVisible(false);
        // The 450 twips are what the hidden row frees: the first frame shrinks to 2205, the second
        // moves up to 2430, the buttons to 4710, and the dialog ends at 5310. The figures repeat
        // those of the constructor and must change together with them.
        platform::placeInTwips(fra[1], 120, 120, 8655, 2655 - 450);
        platform::placeInTwips(fra[2], 120, 2880 - 450, 8655, 2175);
        platform::placeInTwips(cmd[0], 6320, 5160 - 450, 1215, 495);
        platform::placeInTwips(cmd[1], 7560, 5160 - 450, 1215, 495);
        setFixedSize(width(), ControlAdapter::pixelsFromTwips(5760 - 450));
    });
    // Centring waits until the height is final.
    platform::guardedRun(titulo, [&] { Centrar(parentWidget()); });
    platform::guardedRun(titulo, [&] {
        if (m_objEscrito) TraspasarMEM_PAN();
    });
}

// The writ's booPrimeraVez chooses the source: the records handed over, or the stored writ with
// the handed-over taxpayer as a fallback. The lock on the tax id comes last, since it depends on
// what the box ends up showing.
void F_PERSONAS::TraspasarMEM_PAN() {
    const QString titulo = QStringLiteral("MEM->PAN");
    const bool booContribuyente = colRecurrente && !colRecurrente->isEmpty();
    if (m_objEscrito->booPrimeraVez) {
        platform::guardedRun(titulo, [&] {
            if (booContribuyente) CargarDatosPersona(false);
            if (colRepresentante && !colRepresentante->isEmpty()) CargarDatosPersona(true);
        });
    } else {
        platform::guardedRun(titulo, [&] {
            ConjuntoObjetos objetos;
            // The result is not looked at; whether the object is in the set decides if there is
            // something to show.
            m_objEscrito->booRecuperarEscrito(objetos);
            if (objetos.contains(m_strObjeto))
                booMEM_PAN(objServicios(m_objEscrito), m_strPantalla, objetos, strIdioma);
        });
        // Nothing of the taxpayer stored with the writ (its main record
        // failed, or the writ is new): the handed-over taxpayer again.
        platform::guardedRun(titulo, [&] {
            if (booContribuyente && platform::isBlankText(txt[4]->Text())) CargarDatosPersona(false);
        });
    }
    platform::guardedRun(titulo, [&] {
        // Locking also needs a handed-over taxpayer: without one the id stays open even when the
        // stored one is valid.
        if (booContribuyente && booNIFValido(txt[4]->Text())) txt[4]->Enabled(false);
    });
}

// Copies the twelve values one by one into the boxes of one person. MostrarValor guards itself, so
// a property without a control is reported and the remaining ones are still shown.
void F_PERSONAS::CargarDatosPersona(bool p_booRepresentante) {
    platform::guardedRun(QStringLiteral("Cargar datos persona"), [&] {
        const ColeccionPersona* registro = p_booRepresentante ? colRepresentante : colRecurrente;
        if (!registro) return;
        for (const char* clave : kClaves) {
            const QString k = QString::fromLatin1(clave);
            MostrarValor(strPropiedad(p_booRepresentante, k), registro->valueAt(registro->indexOf(k)));
        }
    });
}

void F_PERSONAS::MostrarValor(const QString& p_strPropiedad, const QString& p_strValor) {
    platform::guardedRun(QStringLiteral("Mostrar Valor"), [&] {
        QObject* control = nullptr;
        // The screen manager translates the property name into a control of this dialog. A refusal
        // and a null control are treated alike, so setText is not reached without a control.
        if (!VARGLOBAL::objPantallas(objServicios(m_objEscrito))
                 .booObtenerReferenciaControl(this, m_strPantalla, m_strObjeto, p_strPropiedad, control) ||
            !control)
            throw FalloEscritos(QStringLiteral("No se encuentra el control de la propiedad '%1'.").arg(p_strPropiedad));
        ControlAdapter::setText(control, p_strValor);
    });
}

void F_PERSONAS::txt_LostFocus(int p_intIndex) {
    platform::guardedRun(QStringLiteral("txt lost focus"), [&] {
        genval::clsValNIF validador;
        // Auto-format is switched on before the value is handed in, and the text is then read back
        // from the validator. Whether the id is valid is not asked here.
        validador.booAutoFormato(true);
        validador.strValor(txt[p_intIndex]->Text());
        txt[p_intIndex]->Text(validador.strValor());
    });
}

void F_PERSONAS::cmd_Click(int p_intIndex) {
    const QString titulo = QStringLiteral("cmd_Click");
    platform::guardedRun(titulo, [&] {
        // Button 0 accepts; any other index closes the dialog with nothing stored.
        if (p_intIndex != 0) {
            reject();
            return;
        }
        if (!m_objEscrito) throw FalloEscritos(QStringLiteral("No se ha indicado el tipo de escrito."));
        ConjuntoObjetos objetos;
        // This inner guard catches its own failure, so the code after it runs even when no writ
        // could be created. The lookup of the instance below is what ends the click then.
        platform::guardedRun(QStringLiteral("PAN->MEM"), [&] {
            InstanciaObjeto nueva;
            if (!m_objEscrito->booNuevo(nueva)) throw FalloEscritos(QStringLiteral("No se puede crear el escrito."));
            objetos.add(std::move(nueva), m_strObjeto);
            booPAN_MEM(objServicios(m_objEscrito), m_strPantalla, objetos, strIdioma);
        });
        const InstanciaObjeto* instancia = objetos.find(m_strObjeto);
        if (!instancia) return;
        // A failure inside the validation or the stores is no success: the
        // dialog stays open with what was typed.
        if (!platform::guardedStep(titulo, false, [&] {
                return m_objEscrito->booValidarEscrito(*instancia, strIdioma, this, m_strPantalla);
            }))
            return;
        // The dialog closes as accepted only when GuardarPersonas has stored everything.
        if (GuardarPersonas(objetos)) accept();
    });
}

void F_PERSONAS::RecuperarNIFs(const ConjuntoObjetos& p_colObjetos, QString& p_strContribuyente,
                               QString& p_strRepresentante) {
    platform::guardedRun(QStringLiteral("Recuperar NIFs"), [&] {
        // The ids are read from the object set and not from the boxes, so the lookup in the
        // address book uses the same values that are stored.
        const InstanciaObjeto* instancia = p_colObjetos.find(m_strObjeto);
        if (!instancia) throw FalloEscritos(QStringLiteral("No se encuentra el escrito."));
        VARGLOBAL::objObjetos(objServicios(m_objEscrito))
            .RecuperarValor(m_strObjeto, strPropiedad(false, QStringLiteral("NIF")), p_strContribuyente, *instancia);
        VARGLOBAL::objObjetos(objServicios(m_objEscrito))
            .RecuperarValor(m_strObjeto, strPropiedad(true, QStringLiteral("NIF")), p_strRepresentante, *instancia);
    });
}

// Stores taxpayer, representative and main record in that order and stops at the first refusal. A
// raised failure also counts as false, and the dialog stays open.
bool F_PERSONAS::GuardarPersonas(ConjuntoObjetos& p_colObjetos) {
    return platform::guardedStep(QStringLiteral("Guardar persona"), false, [&] {
        QString nifContribuyente, nifRepresentante;
        RecuperarNIFs(p_colObjetos, nifContribuyente, nifRepresentante);
        // A blank tax id means that there is no representative, and that connection is skipped.
        const bool booRepresentante = !platform::isBlankText(nifRepresentante);
        auto persona = [&](const QString& p_strNIF, const QString& p_strConexion) {
            // Each person is looked up separately, so one may be inserted while the other is
            // updated in the same run.
            const bool booNueva = !PRINCIPAL::booExistePersona(objServicios(m_objEscrito), p_strNIF);
            return m_objEscrito->booGuardarConexion(p_colObjetos, strIdioma, p_strConexion, booNueva, true);
        };
        if (!persona(nifContribuyente, m_strConexionContribuyente)) return false;
        if (booRepresentante && !persona(nifRepresentante, m_strConexionRepresentante)) return false;
        // The main record goes by the caller's booAlta, not by the address book.
        if (!m_objEscrito->booGuardarConexion(p_colObjetos, strIdioma, m_strConexionPrincipal, booAlta, false))
            return false;
        // Set only once all the stores have succeeded.
        booAceptar = true;
        return true;
    });
}

}  // namespace writsmgr
