/*
 * Edits one declarant in a modal dialog, either new or already stored, and stores it on accept.
 * Data moves between the boxes and an object set in both directions: booMEM_PAN fills the screen,
 * booPAN_MEM builds a fresh set from it. Leaving a box runs its checks through
 * clsRevisionDeclarante and then, if something changed, sends the data once through both
 * directions so the boxes show it as it would be stored. Datos must be filled before the first
 * show, since an empty set there means a new declarant; DatosGrabados holds the result only after
 * a successful store.
 */
#include "retdesk/F_DECLARANTE.h"

#include "common/platform/JetDialect.h"
#include "common/platform/ControlAdapter.h"
#include "retdesk/FalloPrograma.h"
#include "retdesk/clsRevisionDeclarante.h"
#include "retdesk/ServiciosPrograma.h"
#include "retdesk/modProcedimientos.h"

#include "common/ctlTextBox.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/FontFamilies.h"
#include "common/platform/WindowFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace retdesk {

namespace {

using platform::ControlAdapter;

// One text with three uses: the dialog's object name, the key of its screen definition and the key
// of its interface between boxes and data.
const QString kPantalla = QStringLiteral("F_DECLARANTE");
const QString kObjeto = QStringLiteral("DECLARANTE");

// Returns the shared list itself, which stays owned by the program's services. A missing list
// throws, so callers need not test for null.
const storemgr::ListaCodigos& lista(const ServiciosPrograma& p_Servicios, const QString& p_strNombre) {
    const storemgr::ListaCodigos* l = exigir(p_Servicios.Listas).find(p_strNombre);
    if (!l) throw FalloPrograma(strTextoNoEnColeccion());
    return *l;
}

// Box, label caption, left, top, width of the box, label left, label width.
struct Caja {
    int indice;
    // Not the same as the box number throughout: labels 13, 17 and 18 are headings and a note of
    // their own, so boxes 13, 17, 18 and 19 take labels 19 to 22.
    int etiqueta;
    const char* texto;
    int left, top, width;
    int lblLeft, lblWidth;
};

// Twips inside the frame.
const Caja kDisposicion[] = {
    {0, 0, "Nif_", 1560, 150, 1200, 120, 1380},
    {1, 1, "Apellidos y Nombre o Razón Social_", 4380, 630, 4080, 120, 4200},
    {2, 2, "Siglas_", 1560, 990, 420, 120, 1380},
    {3, 3, "Vía Pública_", 3900, 990, 4560, 2520, 1340},
    {4, 4, "Número_", 1560, 1350, 660, 120, 1380},
    {5, 5, "Letra_", 2940, 1350, 420, 2340, 580},
    {6, 6, "Escalera_", 4380, 1350, 420, 3420, 940},
    {7, 7, "Piso_", 5640, 1350, 480, 4860, 740},
    {8, 8, "Mano_", 6840, 1350, 480, 6180, 620},
    {9, 9, "Provincia_", 1560, 1710, 2640, 120, 1380},
    {10, 10, "Municipio_", 5640, 1710, 2460, 4680, 940},
    {11, 11, "Código Postal", 1560, 2070, 780, 120, 1380},
    {12, 12, "Teléfono_", 5640, 2070, 1320, 4680, 940},
    {13, 19, "Sección_", 1560, 2790, 300, 120, 1380},
    {14, 14, "Epígrafe_", 3420, 2790, 900, 2460, 940},
    {15, 15, "Descripción_", 1560, 3150, 6900, 120, 1380},
    {16, 16, "Código_", 1560, 4380, 600, 120, 1380},
    {17, 20, "Suc_", 2940, 4380, 600, 2280, 640},
    {18, 21, "DC_", 4080, 4380, 360, 3600, 460},
    {19, 22, "Cuenta_", 5280, 4380, 1500, 4500, 760},
};

}  // namespace

// Only builds the controls. Texts in the window's language and the declarant's data come with the
// first show.
F_DECLARANTE::F_DECLARANTE(const ServiciosPrograma& p_Servicios, QWidget* parent)
    : QDialog(parent),
      m_Servicios(p_Servicios) {
    setObjectName(kPantalla);
    platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
    setModal(true);
    setWindowTitle(QStringLiteral("Declarante_"));
    setFixedSize(ControlAdapter::pixelsFromTwips(8880), ControlAdapter::pixelsFromTwips(5670));

    Fra[0] = new QFrame(this);
    Fra[0]->setObjectName(QStringLiteral("Fra"));
    ControlAdapter::setIndex(Fra[0], 0);
    Fra[0]->setFrameShape(QFrame::StyledPanel);
    platform::placeInTwips(Fra[0], 120, 60, 8640, 4860);

    // The index is also the label's place in lbl, so each number may be used once; a repeated one
    // would replace the pointer to the earlier label.
    auto nuevaEtiqueta = [&](int p_intIndice, const QString& p_strTexto, int l, int t, int w, int h) {
        auto* e = new QLabel(p_strTexto, Fra[0]);
        e->setObjectName(QStringLiteral("lbl"));
        ControlAdapter::setIndex(e, p_intIndice);
        platform::placeInTwips(e, l, t, w, h);
        lbl[p_intIndice] = e;
        return e;
    };
    for (const Caja& c : kDisposicion) {
        auto* caja = new ctlTextBox(Fra[0]);
        caja->setObjectName(QStringLiteral("txt"));
        ControlAdapter::setIndex(caja, c.indice);
        platform::placeInTwips(caja, c.left, c.top, c.width, 285);
        txt[c.indice] = caja;
        // The label sits 30 twips below the top of its box to line up with the text. As its buddy,
        // the box takes the focus when the label's shortcut is pressed.
        QLabel* e = nuevaEtiqueta(c.etiqueta, QString::fromUtf8(c.texto), c.lblLeft, c.top + 30, c.lblWidth, 255);
        e->setBuddy(caja);
        // A copy for the handlers, which outlive the loop.
        const int i = c.indice;
        connect(caja, &ctlTextBox::Change, this, [this, i] { txt_Change(i); });
        connect(caja, &ctlTextBox::LostFocus, this, [this, i] { txt_LostFocus(i); });
        caja->installEventFilter(this);
    }
    nuevaEtiqueta(13, QStringLiteral("Actividad Principal_"), 120, 2460, 3000, 255)->setFont([] {
        QFont f;
        f.setBold(true);
        return f;
    }());
    QLabel* nota = nuevaEtiqueta(17, QStringLiteral("Sólo se podran domicializar..."), 120, 3660, 8400, 450);
    nota->setWordWrap(true);
    QFont negrita = nota->font();
    negrita.setBold(true);
    nota->setFont(negrita);
    nuevaEtiqueta(18, QStringLiteral("Domicialización Bancaria _"), 120, 4110, 3000, 255)->setFont(negrita);

    // Pairs each list button with the box it stands beside. The button numbers are the cases of
    // cmdL_Click, so both places change together: 3 belongs to the activity code in box 14 and 4
    // to the section in box 13.
    const struct {
        int indice;
        int caja;
    } botonesLista[] = {{0, 2}, {1, 9}, {2, 10}, {4, 13}, {3, 14}};
    QFont pequena = platform::pinnedFont(QStringLiteral("Small Fonts"));
    pequena.setPointSizeF(6.75);
    for (const auto& b : botonesLista) {
        auto* boton = new QPushButton(QStringLiteral("..."), Fra[0]);
        boton->setObjectName(QStringLiteral("cmdL"));
        ControlAdapter::setIndex(boton, b.indice);
        boton->setFont(pequena);
        // A click takes the focus (Tab passes the buttons by): the box being
        // left is checked before the pick fills its boxes, and never after,
        // when its check would empty what was picked.
        boton->setFocusPolicy(Qt::ClickFocus);
        const QRect g = txt[b.caja]->geometry();
        // A little larger than the classic 255 x 225 twips: the small
        // font is not on every system, and the dots must fit.
        boton->setStyleSheet(QStringLiteral("padding: 0px;"));
        // The right edge in Qt is the last pixel inside the box, so adding 3 leaves a gap of two:
        // a box from 10 to 89 puts the button at 92.
        boton->setGeometry(g.right() + 3, g.top() + 1, ControlAdapter::pixelsFromTwips(345),
                           ControlAdapter::pixelsFromTwips(255));
        const int i = b.indice;
        connect(boton, &QPushButton::clicked, this, [this, i] { cmdL_Click(i); });
        cmdL[b.indice] = boton;
    }
    // Hidden until the section box holds something other than zero; txt_Change switches it from
    // then on.
    cmdL[3]->setVisible(false);
    // Remembers which control of this dialog had the focus when a list button took it, so that
    // closing a list without a choice can give it back.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* p_Antes, QWidget* p_Ahora) {
        if (p_Antes && p_Ahora && p_Ahora->objectName() == QLatin1String("cmdL") && isAncestorOf(p_Ahora) &&
            isAncestorOf(p_Antes))
            m_FocoAntesDeLista = p_Antes;
    });

    for (int i = 0; i < 2; ++i) {
        Line1[i] = new QFrame(Fra[0]);
        Line1[i]->setObjectName(QStringLiteral("Line1"));
        ControlAdapter::setIndex(Line1[i], i);
        Line1[i]->setFrameShape(QFrame::HLine);
        Line1[i]->setFrameShadow(QFrame::Sunken);
    }
    platform::placeInTwips(Line1[0], 120, 510, 8400, 30);
    platform::placeInTwips(Line1[1], 120, 2430, 8400, 30);

    fraSitTrib = new QGroupBox(QStringLiteral("Situación Tributaria"), Fra[0]);
    fraSitTrib->setObjectName(QStringLiteral("fraSitTrib"));
    platform::placeInTwips(fraSitTrib, 120, 3060, 0, 0);
    fraSitTrib->setGeometry(ControlAdapter::pixelsFromTwips(6000), ControlAdapter::pixelsFromTwips(3060) - 36,
                            ControlAdapter::pixelsFromTwips(2460), 38);
    chk[0] = new QCheckBox(QStringLiteral("Gran Empresa_"), fraSitTrib);
    chk[0]->setObjectName(QStringLiteral("chk"));
    ControlAdapter::setIndex(chk[0], 0);
    // Below the frame's title and its top line, inside the frame, whatever
    // the height of the title's font: the frame grows upwards to hold both,
    // its bottom where the design has it.
    {
        // The height is the title margin, the check box and at least 2 pixels below it. Qt's
        // bottom is the last row inside, hence the + 1: with bottom 205 and a total of 39 the top
        // is 167, and 167 + 39 - 1 is 205 again. The later move changes the position and keeps
        // this size.
        const QMargins margenes = fraSitTrib->contentsMargins();
        const int alto = std::max(17, chk[0]->sizeHint().height());
        const int fondo = fraSitTrib->geometry().bottom();
        const int total = margenes.top() + alto + std::max(margenes.bottom(), 2);
        fraSitTrib->setGeometry(fraSitTrib->x(), fondo + 1 - total, fraSitTrib->width(), total);
        chk[0]->setGeometry(std::max(8, margenes.left()), margenes.top(), ControlAdapter::pixelsFromTwips(2200), alto);
    }
    chk[0]->installEventFilter(this);
    // The activity frame sits above the description row; the description
    // row has the whole width.
    fraSitTrib->move(ControlAdapter::pixelsFromTwips(5460), ControlAdapter::pixelsFromTwips(2700) - 4);

    const char* textos[2] = {"&Aceptar_", "&Cancelar"};
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        cmd[i]->setObjectName(QStringLiteral("cmd"));
        ControlAdapter::setIndex(cmd[i], i);
        // Push buttons in a Qt dialog are auto default unless told otherwise, and Enter could then
        // accept or cancel the dialog.
        cmd[i]->setAutoDefault(false);
        platform::placeInTwips(cmd[i], i == 0 ? 5880 : 7380, 5040, 1380, 420);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
}

// The load waits for the first show because the opener sets Datos and the language after
// construction. The flag keeps a later show from loading again over what was typed.
void F_DECLARANTE::showEvent(QShowEvent* event) {
    if (!m_booCargada) {
        m_booCargada = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

bool F_DECLARANTE::eventFilter(QObject* watched, QEvent* event) {
    // Enter moves to the next control and never presses a button.
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Moving on takes the focus from the box, so Enter triggers the same checks as Tab.
            // Returning true consumes the key before the dialog can act on it.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Finds the control bound to a property of the declarant through the screen definitions. Null
// means that none was found, and the caller has to test for it.
QObject* F_DECLARANTE::objControl(const QString& p_strPropiedad) {
    QObject* control = nullptr;
    if (!exigir(m_Servicios.goGestorPantallas)
             .booObtenerReferenciaControl(this, kPantalla, kObjeto, p_strPropiedad, control))
        return nullptr;
    return control;
}

// The interface must be initialised before booMEM_PAN looks it up, and the set must hold a
// declarant, blank or read, before it can be shown. That fixes the order of the steps.
void F_DECLARANTE::Cargar() {
    const QString strTitulo = QStringLiteral("Carga de Pantalla");
    platform::guardedRun(strTitulo, [&] {
        const auto* definicion = exigir(m_Servicios.goGestorPantallas).Definiciones.find(kPantalla);
        if (!definicion || !*definicion) throw FalloPrograma(strTextoNoEnColeccion());
        (*definicion)->booInicializarPantalla(this, strIdioma, false);
    });
    platform::guardedRun(strTitulo, [&] {
        exigir(m_Servicios.goGestorPantallas)
            .InicializarInterfaz(this, exigir(m_Servicios.goGestorObjetos), kPantalla, strIdioma);
    });
    platform::guardedRun(strTitulo, [&] {
        // A stored declarant keeps its tax id, by which its returns are listed, so that box is
        // closed. An empty set gets a blank declarant and sets m_booAlta, which later decides how
        // it is stored.
        if (!Datos.isEmpty()) {
            exigir(m_Servicios.goGestorPantallas).DesHabilitar(kObjeto, QStringLiteral("NIF"), this, kPantalla);
        } else {
            objmgr::InstanciaObjeto instancia;
            m_Declarante.booNUEVO(instancia);
            Datos.add(instancia, kObjeto);
            m_booAlta = true;
        }
    });
    platform::guardedRun(strTitulo, [&] {
        // Closed before the boxes are filled, because booMEM_PAN opens it again when the activity
        // code is zero; the other way round that would be undone.
        exigir(m_Servicios.goGestorPantallas).DesHabilitar(kObjeto, QStringLiteral("ACT_PRAL"), this, kPantalla);
    });
    platform::guardedRun(strTitulo, [&] { booMEM_PAN(Datos); });
}

// The set is built in layers, each over the one before: defaults, the declarant as read, the
// boxes, and last the values derived from them. The given set is emptied first, so it ends up
// holding the declarant alone.
void F_DECLARANTE::booPAN_MEM(objmgr::ConjuntoObjetos& p_Datos) {
    platform::guardedRun(QStringLiteral("PAN->MEM"), [&] {
        objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
        // A change starts from the declarant as read: what no box shows is
        // stored as it was. A new declarant starts from the defaults.
        objmgr::InstanciaObjeto instancia;
        m_Declarante.booNUEVO(instancia);
        if (!m_booAlta) {
            if (const objmgr::InstanciaObjeto* leido = Datos.find(kObjeto)) {
                // Only properties that the blank declarant has are taken over; others in the set
                // that was read are left out.
                for (const auto& e : *leido)
                    if (instancia.contains(e.key)) instancia.replace(e.key, e.value);
            }
        }
        p_Datos.clear();
        p_Datos.add(instancia, kObjeto);
        const auto* interfaz = exigir(m_Servicios.goGestorPantallas).Interfaces.find(kPantalla);
        if (!interfaz || !*interfaz) throw FalloPrograma(strTextoNoEnColeccion());
        (*interfaz)->booPAN_MEM(this, p_Datos, gestor, strIdioma);
        // Taken from the set after the boxes were read into it, so the corrections below land in
        // what the caller receives and not in the local blank.
        objmgr::InstanciaObjeto& obj = *p_Datos.find(kObjeto);

        // The box shows the province by name, so its code is worked out again from that name each
        // time and cannot lag behind it.
        QString strProvincia;
        gestor.RecuperarValor(kObjeto, QStringLiteral("PROVINCIA"), strProvincia, obj);
        gestor.AsignarValor(kObjeto, QStringLiteral("PRO_COD"),
                            lngCodigoProvincia(m_Servicios, strProvincia, strIdioma), obj);

        QString strPortal;
        gestor.RecuperarValor(kObjeto, QStringLiteral("PORTAL"), strPortal, obj);
        strPortal = strValorNumerico(strPortal);
        // Zero is no street number: it is stored as empty, and the box then shows nothing.
        if (strPortal == QLatin1String("0")) strPortal.clear();
        gestor.AsignarValor(kObjeto, QStringLiteral("PORTAL"), strPortal, obj);

        QString strCP;
        gestor.RecuperarValor(kObjeto, QStringLiteral("CP"), strCP, obj);
        // booMEM_PAN applies the same format, so the code on the screen and the one stored agree.
        gestor.AsignarValor(kObjeto, QStringLiteral("CP"), strFormatearCodigoPostal(strCP), obj);

        QString strSeccion;
        gestor.RecuperarValor(kObjeto, QStringLiteral("ACT_CLA"), strSeccion, obj);
        // Section 0 has no activity code of its own, so whatever box 14 held is overwritten with
        // zeros.
        if (strSeccion == QLatin1String("0"))
            gestor.AsignarValor(kObjeto, QStringLiteral("ACT_EPI"), QStringLiteral("00000"), obj);
    });
}

// Filling the boxes raises their change events, so both flags are cleared at the end, after the
// last write. They are cleared even when the filling fails.
void F_DECLARANTE::booMEM_PAN(objmgr::ConjuntoObjetos& p_Datos) {
    platform::guardedRun(QStringLiteral("MEM->PAN"), [&] {
        objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
        objmgr::InstanciaObjeto* obj = p_Datos.find(kObjeto);
        if (!obj) throw FalloPrograma(strTextoNoEnColeccion());
        QString strCP;
        gestor.RecuperarValor(kObjeto, QStringLiteral("CP"), strCP, *obj);
        strCP = platform::trimBlanks(strCP);
        // A blank postal code stays blank; formatting it could turn no code into a code.
        if (!strCP.isEmpty()) {
            // A stored code is already in its five-character form; one of
            // four characters ("4801") is shown as it would be stored
            // ("04801"), never filled on the right into another code.
            QString strMostrado = strFormatearCodigoPostal(strCP);
            // A code too long for the box stops the step here, before any box is filled: "480012"
            // is reported instead of being shown cut to "48001".
            if (strMostrado.size() > 5)
                throw FalloPrograma(QStringLiteral("El código postal '%1' tiene más de cinco caracteres.").arg(strCP));
            gestor.AsignarValor(kObjeto, QStringLiteral("CP"), strMostrado, *obj);
        }
        const auto* interfaz = exigir(m_Servicios.goGestorPantallas).Interfaces.find(kPantalla);
        if (!interfaz || !*interfaz) throw FalloPrograma(strTextoNoEnColeccion());
        (*interfaz)->booMEM_PAN(this, p_Datos, gestor, strIdioma);
        // Reads the box just filled. With a zero code the description is not tied to a list entry,
        // so it is opened for typing. This only opens it; closing it is done at load and by the
        // checks.
        if (booValorNumericoCero(txt[14]->Text()))
            exigir(m_Servicios.goGestorPantallas).Habilitar(kObjeto, QStringLiteral("ACT_PRAL"), this, kPantalla);
    });
    m_booCambiado = false;
    m_booNifCambiado = false;
}

void F_DECLARANTE::cmd_Click(int p_intIndice) {
    // Lets waiting events finish first, so that what they still change in the boxes is part of the
    // set built below.
    QCoreApplication::processEvents();
    if (p_intIndice == 1) {
        reject();
        return;
    }
    bool booFallo = false;
    objmgr::ConjuntoObjetos colDatos;
    // Three things count as failure: a refused check, a refused store, and an exception, for which
    // guardedRun returns false and the right side of the || sets the flag.
    platform::guardedRun(QStringLiteral("Acción"),
                         [&] {
                             booPAN_MEM(colDatos);
                             QString strProp;
                             // On refusal strProp names the property at fault and its box gets the
                             // focus. A blank name means there is no single box to go to.
                             if (!m_Declarante.booValidar(colDatos, strProp, strIdioma)) {
                                 booFallo = true;
                                 if (!platform::trimBlanks(strProp).isEmpty())
                                     exigir(m_Servicios.goGestorPantallas)
                                         .Enfocar(kObjeto, platform::trimBlanks(strProp), this, kPantalla);
                                 return;
                             }
                             // Reached only with valid data. m_booAlta tells a new row from a
                             // change to the stored one.
                             if (!m_Declarante.booMEM_BAS(colDatos, m_booAlta, strIdioma, false)) booFallo = true;
                         }) ||
        (booFallo = true);
    // Cleared before the outcome is known, so an opener that finds a value here knows the store
    // succeeded. The dialog stays open after a failure.
    DatosGrabados.reset();
    if (booFallo) return;
    DatosGrabados = colDatos;
    accept();
}

// Works in three stages: the button picks a list and a property, the user picks an entry, and the
// entry goes into the property's box, with the boxes that depend on it set to match.
void F_DECLARANTE::cmdL_Click(int p_intIndice) {
    platform::guardedRun(QString(), [&] {
        QString strLista;
        QString strPropiedad;
        // The municipalities are those of the province in its box, read
        // from the reference database when asked for: a list of its own.
        storemgr::ListaCodigos colMunicipios;
        const storemgr::ListaCodigos* lstCodigos = nullptr;
        switch (p_intIndice) {
        case 0:
            strLista = QStringLiteral("SIGLAS");
            strPropiedad = QStringLiteral("SIGLAS");
            break;
        case 1:
            strLista = QStringLiteral("PROVINCIAS");
            strPropiedad = QStringLiteral("PROVINCIA");
            break;
        case 2: {
            strPropiedad = QStringLiteral("MUNICIPIO");
            // Made without a database, as it is asked only for the code of a province.
            const clsRevisionDeclarante revision(m_Servicios, nullptr, strIdioma);
            // The province as its box will hold it once left: a name typed
            // in part counts as the one it completes to.
            QString strProvincia = txt[9]->Text();
            // Completes the local copy; the text in the box stays as typed.
            booBuscarCampo(m_Servicios, strProvincia, QStringLiteral("PROVINCIAS"), strIdioma);
            const std::int32_t lngProvincia = revision.lngCodigoProvincia(strProvincia);
            // Towns come from the read interface's database, not from the working one that
            // RevisarCaja uses.
            const std::shared_ptr<platform::Database> bd = exigir(m_Servicios.goInterfazLectura).Dtb();
            if (!bd || !clsRevisionDeclarante::booListaMunicipios(*bd, lngProvincia, strIdioma, colMunicipios)) {
                // No province yet, or none of its towns known: the box takes
                // the name as typed.
                txt[lngProvincia == 0 ? 9 : 10]->Enfocar();
                return;
            }
            lstCodigos = &colMunicipios;
            break;
        }
        case 3: {
            // Sections 1 to 3 have activity lists of their own: "2" opens LISTA_EPIGRAFES_2, while
            // an empty box or another value opens the general EPIGRAFES.
            const QString s = platform::trimBlanks(txt[13]->Text());
            strLista = (s == QLatin1String("1") || s == QLatin1String("2") || s == QLatin1String("3"))
                           ? QStringLiteral("LISTA_EPIGRAFES_") + s
                           : QStringLiteral("EPIGRAFES");
            strPropiedad = QStringLiteral("ACT_EPI");
            break;
        }
        case 4:
            strLista = QStringLiteral("SECCIONES");
            strPropiedad = QStringLiteral("ACT_CLA");
            break;
        default: return;
        }
        // Towns have set their list already; the other buttons look theirs up by name here, and a
        // missing one throws.
        if (!lstCodigos) lstCodigos = &lista(m_Servicios, strLista);
        QString strCodigo;
        QString strDescripcion;
        if (!exigir(m_Servicios.goGestorPantallas)
                 .booDesplegarListaDescripciones(*lstCodigos, strIdioma, strCodigo, strDescripcion,
                                                 QStringLiteral("Veltranialdea"), 0, 0, true, QString(), QString(),
                                                 p_intIndice == 2)) {
            // No choice: the user is back where the click found them.
            if (m_FocoAntesDeLista && m_FocoAntesDeLista->isEnabled() && focusWidget() &&
                focusWidget()->objectName() == QLatin1String("cmdL")) {
                // The program's text boxes have their own way of taking the focus; another
                // control, such as the check box, uses Qt's.
                if (auto* anterior = qobject_cast<ctlTextBox*>(m_FocoAntesDeLista.data()))
                    anterior->Enfocar();
                else
                    m_FocoAntesDeLista->setFocus(Qt::OtherFocusReason);
            }
            return;
        }
        auto* caja = qobject_cast<ctlTextBox*>(objControl(strPropiedad));
        if (!caja) return;
        switch (p_intIndice) {
        case 1:
            // A province is shown by its name; the box holds its code beside
            // it.
            caja->Text(strDescripcion);
            break;
        case 2:
            // A town as the box writes a typed one, in capitals.
            caja->Text(platform::upperCase(strDescripcion));
            break;
        case 3:
            caja->Text(strCodigo);
            // The description follows the chosen activity, so code and text come from the same
            // entry.
            txt[15]->Text(strDescripcion);
            break;
        case 4:
            caja->Text(strCodigo);
            // Another section makes the old activity code and its description meaningless, so both
            // are emptied. For a zero section the description is opened for typing and the code is
            // filled with zeros.
            txt[14]->Text(QString());
            txt[15]->Text(QString());
            if (booValorNumericoCero(strCodigo)) {
                exigir(m_Servicios.goGestorPantallas).Habilitar(kObjeto, QStringLiteral("ACT_PRAL"), this, kPantalla);
                txt[14]->Text(QStringLiteral("000000"));
            }
            break;
        default: caja->Text(strCodigo); break;
        }
        // Keeps the code with the box even where the box shows a name.
        caja->strCodigo(strCodigo);
        // The focus ends in the filled box, so leaving it runs the checks on the picked value as
        // on a typed one.
        caja->Enfocar();
    });
}

// Raised by texts the program sets as well as by typing, which is why booMEM_PAN and RevisarCaja
// set the flags again after writing to boxes. The test of cmdL[3] covers a change arriving before
// that button is built.
void F_DECLARANTE::txt_Change(int p_intIndice) {
    m_booCambiado = true;
    if (p_intIndice == 0) m_booNifCambiado = true;
    if (p_intIndice == 13 && cmdL[3]) cmdL[3]->setVisible(!booValorNumericoCero(txt[13]->Text()));
}

// Checks first, refresh second: the refresh rebuilds the data from the boxes and so needs the
// corrections already in them. Before the load there is nothing to check.
void F_DECLARANTE::txt_LostFocus(int p_intIndice) {
    if (!m_booCargada) return;
    RevisarCaja(p_intIndice);
    Refrescar();
}

// The checks work on copies of the texts and flags and hand back requests; this method carries
// them out on the screen. Without the shared lists, validations or screen manager it returns and
// the box stays unchecked.
void F_DECLARANTE::RevisarCaja(int p_intIndice) {
    if (!m_Servicios.Listas || !m_Servicios.goGestorValidaciones || !m_Servicios.goGestorPantallas) return;
    clsRevisionDeclarante::Cajas cajas;
    for (int i = 0; i < kCajas; ++i) cajas[i] = txt[i]->Text();
    // The database may be missing, and the checks then get null. The shared pointer held here
    // keeps it alive while they use it.
    const std::shared_ptr<platform::Database> bd =
        m_Servicios.goInterfazEscritura ? m_Servicios.goInterfazEscritura->Dtb() : nullptr;
    const clsRevisionDeclarante revision(m_Servicios, bd.get(), strIdioma);
    // Local copies, because writing a corrected text back raises txt_Change, which would set the
    // members again; they are assigned once the boxes are written.
    bool booCambiado = m_booCambiado;
    bool booNifCambiado = m_booNifCambiado;
    const clsRevisionDeclarante::Peticiones peticiones =
        revision.Revisar(p_intIndice, cajas, booCambiado, booNifCambiado);
    if (!peticiones.strAviso.isEmpty()) platform::showInformation(strTituloPrograma(), peticiones.strAviso);
    // Each box the checks corrected gets its text, which raises its change
    // event as a typed text does; the flags are the checks' afterwards.
    for (int i = 0; i < kCajas; ++i)
        if (txt[i]->Text() != cajas[i]) txt[i]->Text(cajas[i]);
    m_booCambiado = booCambiado;
    m_booNifCambiado = booNifCambiado;
    // An optional with three outcomes: no value leaves the description box as it is, true opens it
    // and false closes it.
    if (peticiones.booDescripcionHabilitada) {
        if (*peticiones.booDescripcionHabilitada)
            exigir(m_Servicios.goGestorPantallas).Habilitar(kObjeto, QStringLiteral("ACT_PRAL"), this, kPantalla);
        else
            exigir(m_Servicios.goGestorPantallas).DesHabilitar(kObjeto, QStringLiteral("ACT_PRAL"), this, kPantalla);
    }
    // Comes last, so that the box asked for keeps the focus after the other changes.
    if (peticiones.booEnfocar) txt[p_intIndice]->Enfocar();
}

// Shows the data as it would be stored, for example with the postal code completed, and through
// booMEM_PAN clears the change flags. It uses a set of its own: Datos stays as read, since
// booPAN_MEM takes from it what no box shows.
void F_DECLARANTE::Refrescar() {
    if (!m_booCambiado) return;
    objmgr::ConjuntoObjetos colDatos;
    booPAN_MEM(colDatos);
    booMEM_PAN(colDatos);
}

}  // namespace retdesk
