/*
 * Lets the user choose between direct debit, with an account in four boxes, and a payment document
 * without one. Form_Load puts the owner's fields into the controls, and Opt_Click enables or
 * empties the boxes as the choice changes. Accepting runs in a fixed order: the controls are read
 * back into the fields, a direct debit account is validated, and the data goes to the saver held
 * by objGesPresentacion. The dialog closes as accepted only when all of that succeeds; after a
 * failure it stays open with booAceptar false. Owners should therefore read the fields only when
 * booAceptar is true.
 */
#include "filingmgr/F_CAMBIARFP.h"

#include "common/platform/TextTrim.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/WindowFrame.h"
#include "filingmgr/DisenoVentanas.h"
#include "filingmgr/EstiloVentanas.h"
#include "filingmgr/FalloPresentacion.h"
#include "filingmgr/InterfazGrabarDatosBanco.h"
#include "filingmgr/clsGesPresentacion.h"
#include "genval/clsValBanco.h"
#include "common/platform/WindowPlacement.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTimer>

namespace filingmgr {
namespace {

const QString kTitulo = QStringLiteral("Veltranialdea");

// Colours of a box with and without the focus.
void PonerColores(QLineEdit* p_Caja, bool p_booFoco) {
    // The selection colours equal the focused colours, so a box whose text is selected on entry
    // looks evenly dark blue with white text.
    QPalette paleta = p_Caja->palette();
    paleta.setColor(QPalette::Base, p_booFoco ? QColor(0, 0, 128) : QColor(Qt::white));
    paleta.setColor(QPalette::Text, p_booFoco ? QColor(Qt::white) : QColor(Qt::black));
    paleta.setColor(QPalette::Highlight, QColor(0, 0, 128));
    paleta.setColor(QPalette::HighlightedText, QColor(Qt::white));
    p_Caja->setPalette(paleta);
}

}  // namespace

F_CAMBIARFP::F_CAMBIARFP(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_CAMBIARFP"));
    AplicarFuenteDiseno(this);
    // No control box: the dialog ends through its buttons only.
    platform::setDialogFrame(*this, platform::DialogFrame::FixedWithoutClose);
    setModal(true);
    setFixedSize(platform::ControlAdapter::pixelsFromTwips(4200), platform::ControlAdapter::pixelsFromTwips(2490));

    auto* marco = new QFrame(this);
    marco->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Fra = marco;
    NombrarControl(Fra, QStringLiteral("Fra"));
    platform::placeInTwips(Fra, 210, 150, 3885, 1725);

    struct Posicion {
        int izq, arriba, ancho, alto;
    };
    const Posicion opciones[2] = {{135, 225, 1530, 255}, {105, 1155, 1530, 270}};
    for (int i = 0; i < 2; ++i) {
        // Both options have the frame as parent, which is what makes Qt treat them as mutually
        // exclusive.
        Opt[i] = new QRadioButton(Fra);
        NombrarControl(Opt[i], QStringLiteral("Opt"), i);
        platform::placeInTwips(Opt[i], opciones[i].izq, opciones[i].arriba, opciones[i].ancho, opciones[i].alto);
        // toggled also fires for the option being switched off; without this test its handler
        // would run too and could undo the state of the chosen one.
        connect(Opt[i], &QRadioButton::toggled, this, [this, i](bool p_booMarcada) {
            if (p_booMarcada) Opt_Click(i);
        });
    }
    const Posicion etiquetas[4] = {
        {435, 510, 735, 270}, {1110, 510, 735, 270}, {1845, 510, 465, 270}, {2265, 510, 1470, 270}};
    const Posicion cajas[4] = {
        {525, 765, 405, 210}, {1200, 765, 405, 210}, {1890, 765, 225, 210}, {2535, 765, 930, 210}};
    // Entity, branch, check digits and account number: 4 + 4 + 2 + 10 = 20 digits. These are upper
    // limits; shorter input is left for the validation in Aceptar.
    const int longitudes[4] = {4, 4, 2, 10};
    for (int i = 0; i < 4; ++i) {
        Lbl[i] = new QLabel(Fra);
        NombrarControl(Lbl[i], QStringLiteral("Lbl"), i);
        platform::placeInTwips(Lbl[i], etiquetas[i].izq, etiquetas[i].arriba, etiquetas[i].ancho, etiquetas[i].alto);
        Txt[i] = new QLineEdit(Fra);
        NombrarControl(Txt[i], QStringLiteral("Txt"), i);
        Txt[i]->setFrame(false);
        Txt[i]->setMaxLength(longitudes[i]);
        // Digits only, however they arrive: typed, pasted or dropped.
        Txt[i]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Txt[i]));
        // Focus changes of the boxes reach eventFilter, which does the colouring and the
        // selection.
        Txt[i]->installEventFilter(this);
        PonerColores(Txt[i], false);
        platform::placeInTwips(Txt[i], cajas[i].izq, cajas[i].arriba, cajas[i].ancho, cajas[i].alto);
    }
    const Posicion botones[2] = {{1815, 1965, 1095, 420}, {3015, 1965, 1095, 420}};
    for (int i = 0; i < 2; ++i) {
        auto* boton = new QPushButton(this);
        cmd[i] = boton;
        NombrarControl(boton, QStringLiteral("cmd"), i);
        // Keeps Enter in a box from pressing Accept and saving a half-typed account.
        boton->setAutoDefault(false);
        platform::placeInTwips(boton, botones[i].izq, botones[i].arriba, botones[i].ancho, botones[i].alto);
        connect(boton, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
}

F_CAMBIARFP::~F_CAMBIARFP() { objGesPresentacion = nullptr; }

// Falls back to "C" when there is no facade or reading it fails. Aceptar also hands this value to
// the saver.
QString F_CAMBIARFP::strIdioma() const {
    QString idioma = QStringLiteral("C");
    platform::guardedRunSilent([&] {
        if (objGesPresentacion) idioma = objGesPresentacion->strIdioma;
    });
    return idioma;
}

void F_CAMBIARFP::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Reloads the controls from the public fields at each showing, so the owner must set them
    // before exec().
    Form_Load();
}

void F_CAMBIARFP::Form_Load() {
    platform::guardedRun(QStringLiteral("Form Load"), [&] {
        const bool cas = booCastellano();
        setWindowTitle(cas ? QStringLiteral("Forma de Pago") : QStringLiteral("Ordainketa Mota"));
        static_cast<QPushButton*>(cmd[0])->setText(cas ? QStringLiteral("&Aceptar") : QStringLiteral("&Onartu"));
        static_cast<QPushButton*>(cmd[1])->setText(cas ? QStringLiteral("&Cancelar") : QStringLiteral("&Ezeztatu"));
        Opt[0]->setText(cas ? QStringLiteral("Domiciliación") : QStringLiteral("Helbideratxea"));
        Opt[1]->setText(cas ? QStringLiteral("Carta de Pago") : QStringLiteral("Ordain gutuna"));
        Lbl[0]->setText(cas ? QStringLiteral("Entidad") : QStringLiteral("Entitatea"));
        Lbl[1]->setText(cas ? QStringLiteral("Sucursal") : QStringLiteral("Bulegoa"));
        Lbl[2]->setText(cas ? QStringLiteral("D.C.") : QStringLiteral("K.D."));
        Lbl[3]->setText(cas ? QStringLiteral("Numero de Cuenta") : QStringLiteral("Kontu-zenbakia"));
        platform::centerOnScreen(*this);
    });
    platform::guardedRun(QStringLiteral("Form Load"), [&] {
        // The option is set before the boxes are filled, because choosing the payment document
        // clears them and would erase text loaded earlier.
        QRadioButton* elegida = Opt[booDomiciliacion ? 0 : 1];
        // Checking an option that is already checked emits no toggled signal, so on a repeated
        // showing Opt_Click has to be called directly to set the boxes.
        if (elegida->isChecked())
            Opt_Click(booDomiciliacion ? 0 : 1);
        else
            elegida->setChecked(true);
    });
    platform::guardedRun(QStringLiteral("MEM_PAN"), [&] {
        // Filled for either method. With the payment document the boxes are disabled but keep a
        // handed-in account, which becomes editable if the user then selects direct debit.
        Txt[0]->setText(strEntidad);
        Txt[1]->setText(strSucursal);
        Txt[2]->setText(strDC);
        Txt[3]->setText(strCuenta);
    });
}

// Selecting direct debit enables the boxes and keeps their text; selecting the payment document
// empties them, so switching there and back means typing the account again.
void F_CAMBIARFP::Opt_Click(int p_Index) {
    platform::guardedRunSilent([&] {
        const bool domiciliacion = p_Index == 0;
        for (QLineEdit* caja : Txt) {
            if (!domiciliacion) caja->clear();
            caja->setEnabled(domiciliacion);
        }
    });
}

bool F_CAMBIARFP::eventFilter(QObject* watched, QEvent* event) {
    for (QLineEdit* caja : Txt) {
        if (watched != caja) continue;
        // The event is passed on at the end, so the box still does its own focus handling, such as
        // showing the caret.
        if (event->type() == QEvent::FocusIn) {
            PonerColores(caja, true);
            // After the click that gave the focus has placed the caret.
            QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
        } else if (event->type() == QEvent::FocusOut) {
            // Undoes the focused look and moves the caret to the start, so the text is shown from
            // its first digit.
            PonerColores(caja, false);
            caja->deselect();
            caja->setCursorPosition(0);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void F_CAMBIARFP::reject() {
    // Esc is not a button of this dialog: it ends through them only.
}

// Index 0 leaves closing to Aceptar, which may keep the dialog open. Cancel writes nothing back
// and saves nothing.
void F_CAMBIARFP::cmd_Click(int p_Index) {
    if (p_Index == 0) {
        Aceptar();
        return;
    }
    booAceptar = false;
    done(QDialog::Rejected);
}

void F_CAMBIARFP::Aceptar() {
    const QString titulo = QStringLiteral("Clik Botón");
    // Lets pending input and repaints finish before the boxes are read.
    QCoreApplication::processEvents();
    // Provisional: each failing exit below sets it back to false before returning, and a new exit
    // must do the same.
    booAceptar = true;
    const bool cas = booCastellano();
    bool booCorrecto = platform::guardedRun(QStringLiteral("PAN_MEM"), [&] {
        if (Opt[0]->isChecked()) {
            strCuenta = platform::trimBlanks(Txt[3]->text());
            strDC = platform::trimBlanks(Txt[2]->text());
            strSucursal = platform::trimBlanks(Txt[1]->text());
            strEntidad = platform::trimBlanks(Txt[0]->text());
            booDomiciliacion = true;
        } else {
            // A payment document carries no account, so the saver further down receives four empty
            // parts.
            strCuenta.clear();
            strDC.clear();
            strSucursal.clear();
            strEntidad.clear();
            booDomiciliacion = false;
        }
    });
    if (!booCorrecto) {
        booAceptar = false;
        return;
    }
    // Skipped for a payment document, whose empty parts are not an account to check.
    if (booDomiciliacion) {
        // Starts false, so an exception in the validator counts as an invalid account and leads to
        // the same message as a failed check.
        bool booValida = false;
        platform::guardedRun(QStringLiteral("Validar Datos Bancarios"), [&] {
            genval::clsValBanco banco;
            banco.strCuenta(strCuenta);
            banco.strDC(strDC);
            banco.strSucursal(strSucursal);
            banco.strEntidad(strEntidad);
            // The validator pads each part for its check; the saver gets
            // the parts as typed.
            booValida = banco.booValidar();
        });
        if (!booValida) {
            booAceptar = false;
            platform::showInformation(kTitulo, cas ? QStringLiteral("Datos Bancarios Incorrectos")
                                                   : QStringLiteral("Banku-Datuak oker daude"));
            return;
        }
    }
    // Two results are needed: booCorrecto tells whether the step ran without an exception,
    // booGrabado whether the saver reported success.
    bool booGrabado = false;
    booCorrecto = platform::guardedRun(titulo, [&] {
        // A missing facade and a facade without a saver end in the same error, because nothing
        // could be stored and accepting would claim otherwise.
        InterfazGrabarDatosBanco* grabador = objGesPresentacion ? objGesPresentacion->objGrabDatosBanco : nullptr;
        if (!grabador)
            throw FalloPresentacion(QStringLiteral("No se ha establecido el objeto de grabación de datos bancarios."));
        // The saver takes its input from these fields, so they must be set before booMEM_BAS is
        // called.
        grabador->strNif = strNif;
        grabador->strCuenta = strCuenta;
        grabador->strDC = strDC;
        grabador->strEntidad = strEntidad;
        grabador->strSucursal = strSucursal;
        grabador->strIdioma = strIdioma();
        booGrabado = grabador->booMEM_BAS();
    });
    // The dialog stays open with the typed data, so the user can try again or cancel.
    if (!booCorrecto || !booGrabado) {
        booAceptar = false;
        return;
    }
    // Reached only after the data was saved, so the owner can take over the fields without storing
    // them again.
    done(QDialog::Accepted);
}

}  // namespace filingmgr
