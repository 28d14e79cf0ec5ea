/*
 * Runs the options dialog as a round trip between a fixed set of ten keyed values and the boxes on
 * screen. The constructor registers the keys and builds the controls once. Each showing then loads
 * labels, layout, printers, today's date and remembered options, and copies the values to the
 * boxes. Edits flow back into the values when a box loses focus and again on Accept, which checks
 * them, redisplays them, saves part of them to the INI file and closes. The caller must set the
 * mode flags before showing, and trust the values only when booAceptarPulsado is true.
 */
#include "filingmgr/F_IMPRESORA.h"

#include "common/BFG_FIC.h"
#include "common/B_Utilidades_Comun.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/NumberText.h"
#include "common/platform/Printer.h"
#include "common/platform/WindowFrame.h"
#include "filingmgr/DisenoVentanas.h"
#include "filingmgr/EstiloVentanas.h"
#include "filingmgr/FalloPresentacion.h"
#include "genval/clsValFecha.h"
#include "common/platform/WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTimer>
#include <QValidator>

namespace filingmgr {
namespace {

using platform::ControlAdapter;

// Loading and saving share these three names. If one of the two methods used another section or
// file, options would be written where the next showing does not look.
const QString kCarpetaINI = QStringLiteral("($WINDIR)");
const QString kFicheroINI = QStringLiteral("KVO.INI");
const QString kSeccionINI = QStringLiteral("OPCIONES IMPRESION");

const char* const kClaves[] = {"LOC", "FEC", "IMP", "INT", "ADM", "FIN", "APL", "DEU", "SUS", "COM"};

constexpr int kAnchura = 6600;     // twips
// The buttons end at 1710 + 390 = 2100 twips, so this leaves 150 below them. The first option row
// shown starts exactly at this height.
constexpr int kAlturaBase = 2250;  // without the option rows

// Characters typed into a box are upper-cased as they arrive.
class Mayusculas : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place and accepts whatever results, so this validator changes the case
    // of the input but never refuses a character.
    State validate(QString& p_strTexto, int&) const override {
        p_strTexto = platform::upperCase(p_strTexto);
        return Acceptable;
    }
};

// The text of the number a box begins with: "" gives "0", "03" "3",
// "2a" "2".
QString strValorNumerico(const QString& p_strTexto) {
    // Builds canonical text, so that equal numbers give equal strings. Integer digits "007" with
    // fraction digits "50" become "7" and "5", and the result is "7.5".
    const platform::DecimalText n = platform::leadingNumber(p_strTexto);
    QString entero = n.integerDigits;
    while (entero.size() > 1 && entero.startsWith(QLatin1Char('0'))) entero.remove(0, 1);
    // A text without leading digits has no integer part. It becomes "0", so an emptied copies box
    // counts as no copies and not as an invalid number.
    if (entero.isEmpty()) entero = QStringLiteral("0");
    QString fraccion = n.fractionDigits;
    while (fraccion.endsWith(QLatin1Char('0'))) fraccion.chop(1);
    QString texto = entero;
    if (!fraccion.isEmpty()) texto += QLatin1Char('.') + fraccion;
    // The sign is left off a plain zero, so "-0" cannot arise, while a value such as "-0.5" keeps
    // it.
    if (n.negative && texto != QLatin1String("0")) texto.prepend(QLatin1Char('-'));
    return texto;
}

// A number of copies: a whole number of at least 0 written in digits.
bool booCopiasValidas(const QString& p_strValor) {
    // The limit of four digits also keeps the later toInt calls and their sum far from overflow:
    // at most 9999 + 9999 = 19998. Empty text, "-1" and "2.5" do not match.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,4}$"));
    return digitos.match(p_strValor).hasMatch();
}

}  // namespace

F_IMPRESORA::F_IMPRESORA(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_IMPRESORA"));
    AplicarFuenteDiseno(this);
    platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
    setModal(true);

    // The value comes first and the key second. The ten keys must be registered here because the
    // setter replaces the value of an existing key and never adds one. A key left out would show
    // the error box on each read or write.
    colParametros.add(QString(), QStringLiteral("LOC"));
    colParametros.add(QString(), QStringLiteral("FEC"));
    colParametros.add(QString(), QStringLiteral("IMP"));
    colParametros.add(QStringLiteral("1"), QStringLiteral("INT"));
    colParametros.add(QStringLiteral("1"), QStringLiteral("ADM"));
    colParametros.add(QString(), QStringLiteral("FIN"));
    // An unmarked "APL" or "DEU" is "N", but an unmarked "SUS" or "COM" is a single blank.
    // PantallaAParametros writes the same pairs, so both places must change together.
    colParametros.add(QStringLiteral("N"), QStringLiteral("APL"));
    colParametros.add(QStringLiteral("N"), QStringLiteral("DEU"));
    colParametros.add(QStringLiteral(" "), QStringLiteral("SUS"));
    colParametros.add(QStringLiteral(" "), QStringLiteral("COM"));

    // Fra(0) holds the print options and Fra(1) the internet file, and one of the two is shown at
    // a time. Fra(2) and Fra(3) are the optional rows of check boxes under the buttons.
    for (int i = 0; i < 4; ++i) {
        Fra[i] = new QFrame(this);
        Fra[i]->setFrameStyle(QFrame::Box | QFrame::Sunken);
        NombrarControl(Fra[i], QStringLiteral("Fra"), i);
    }
    platform::placeInTwips(Fra[0], 120, 60, 6360, 1560);
    platform::placeInTwips(Fra[1], 120, 1680, 6360, 1560);  // put over Fra(0) when the dialog opens
    platform::placeInTwips(Fra[2], 120, kAlturaBase, 6360, 420);
    platform::placeInTwips(Fra[3], 120, kAlturaBase + 470, 6360, 420);

    struct Caja {
        int lblIzq, lblArriba, lblAncho, izq, arriba, ancho;
    };
    // 0 locality, 1 taxpayer copies, 2 administration copies, 3 date.
    const Caja cajas[4] = {{180, 690, 1800, 2040, 660, 3600},
                           {180, 1110, 1800, 2040, 1080, 450},
                           {2760, 1110, 2520, 5340, 1080, 450},
                           {180, 270, 1800, 2040, 240, 1215}};
    // Positions are relative to Fra(0), so hiding that frame hides these controls as well. Each
    // box starts 30 twips above its label so that their middles meet: in the first row, 690 +
    // 255/2 and 660 + 315/2 both give 817.5.
    for (int i = 0; i < 4; ++i) {
        Lbl[i] = new QLabel(Fra[0]);
        NombrarControl(Lbl[i], QStringLiteral("Lbl"), i);
        platform::placeInTwips(Lbl[i], cajas[i].lblIzq, cajas[i].lblArriba, cajas[i].lblAncho, 255);
        txt[i] = new QLineEdit(Fra[0]);
        NombrarControl(txt[i], QStringLiteral("txt"), i);
        platform::placeInTwips(txt[i], cajas[i].izq, cajas[i].arriba, cajas[i].ancho, 315);
        // The filter is what selects the text on entry and tidies it on leaving. A box without it
        // would keep its raw text on screen until Accept.
        txt[i]->installEventFilter(this);
        if (i == 2) Lbl[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i == 1 || i == 2) {
            txt[i]->setAlignment(Qt::AlignCenter);
            // Copies are whole numbers: only digits can be typed or pasted.
            txt[i]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txt[i]));
        } else {
            // The date box gets this validator too, so it takes any character while typing.
            // Whether the text is a date is decided in booValidarOpciones.
            txt[i]->setValidator(new Mayusculas(txt[i]));
        }
    }

    Lbl[4] = new QLabel(Fra[1]);
    NombrarControl(Lbl[4], QStringLiteral("Lbl"), 4);
    platform::placeInTwips(Lbl[4], 180, 210, 6000, 255);
    txtFichero = new QLineEdit(Fra[1]);
    NombrarControl(txtFichero, QStringLiteral("txtFichero"));
    // The user cannot type a file name, so the caller has to supply one under "FIN" before an
    // internet-mode showing.
    txtFichero->setReadOnly(true);
    ControlAdapter::setBackColor(txtFichero, 0x00C0FFFF);
    txtFichero->installEventFilter(this);
    platform::placeInTwips(txtFichero, 180, 480, 6000, 315);
    LblInternet = new QLabel(Fra[1]);
    NombrarControl(LblInternet, QStringLiteral("LblInternet"));
    LblInternet->setWordWrap(true);
    LblInternet->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    platform::placeInTwips(LblInternet, 180, 900, 6000, 600);

    cboImpresoras = new QComboBox(this);
    NombrarControl(cboImpresoras, QStringLiteral("cboImpresoras"));
    cboImpresoras->setEditable(false);
    platform::placeInTwips(cboImpresoras, 120, 1740, 3600, 330);

    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(this);
        NombrarControl(Cmd[i], QStringLiteral("Cmd"), i);
        // The first button ends at 3900 + 1230 = 5130, which leaves a gap of 120. The second ends
        // at 5250 + 1230 = 6480, in line with the right edge of the frames (120 + 6360).
        platform::placeInTwips(Cmd[i], i == 0 ? 3900 : 5250, 1710, 1230, 390);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    // Enter triggers Accept. Cancel gives up its automatic default so that moving the focus to it
    // does not take that role away from Accept.
    Cmd[0]->setDefault(true);
    Cmd[1]->setAutoDefault(false);

    for (int i = 0; i < 4; ++i) {
        // Boxes 0 and 1 go in the deferral and debt row, 2 and 3 in the substitute and
        // complementary row. Within a row, the even index takes the left column and the odd one
        // the right.
        Chk[i] = new QCheckBox(Fra[i < 2 ? 2 : 3]);
        NombrarControl(Chk[i], QStringLiteral("Chk"), i);
        platform::placeInTwips(Chk[i], i % 2 == 0 ? 180 : 3240, 90, 3000, 255);
        // Only marking a box is passed on. Unmarking one leaves the others alone, so the user may
        // end with no box marked.
        connect(Chk[i], &QCheckBox::toggled, this, [this, i](bool p_booMarcada) {
            if (p_booMarcada) Chk_Click(i);
        });
    }
    setFixedSize(ControlAdapter::pixelsFromTwips(kAnchura), ControlAdapter::pixelsFromTwips(kAlturaBase));
}

F_IMPRESORA::~F_IMPRESORA() = default;

// An unknown key is reported to the user and reads as empty text, so a caller cannot tell it from
// a known key whose value is empty by the result alone.
QString F_IMPRESORA::strValorParametro(const QString& p_strClave) const {
    if (const QString* valor = colParametros.find(p_strClave)) return *valor;
    platform::showInformation(QStringLiteral("Get Parametros"), QStringLiteral("No existe la clave: ") + p_strClave);
    return QString();
}

void F_IMPRESORA::strValorParametro(const QString& p_strClave, const QString& p_strValor) {
    if (QString* valor = colParametros.find(p_strClave)) {
        *valor = p_strValor;
        return;
    }
    platform::showInformation(QStringLiteral("Let Parametro"), QStringLiteral("Intentaba insertar una Clave ") +
                                                                   p_strClave + QStringLiteral(" incorrecta"));
}

// Slot 0 of the array is unused, and numbers outside 1 to 4 give an empty text. The texts are
// filled in by Form_Load, so they are empty until the dialog has been shown once.
QString F_IMPRESORA::strMensajeOpciones(int p_intNumero) const {
    return p_intNumero >= 1 && p_intNumero <= 4 ? m_strMensajes[p_intNumero] : QString();
}

// Loading happens here and not in the constructor, because the language and mode flags are public
// fields set after construction. A reused dialog picks up their new values at its next showing.
void F_IMPRESORA::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Load();
}

// The order of the steps matters: the printer list must exist before the remembered printer can be
// selected in it, and the date and INI values must be stored before they are copied to the boxes.
// Values a caller sets beforehand for "LOC", "INT", "ADM", "IMP" and "FEC" are replaced here,
// while "FIN" is kept.
void F_IMPRESORA::Form_Load() {
    const QString titulo = QStringLiteral("Form_Load");
    // Every showing asks afresh: an answer left from an earlier run never
    // stands for this one, whichever way the dialog ends.
    booAceptarPulsado = false;
    const bool cas = booCastellano();
    platform::guardedRun(titulo, [&] {
        Cmd[0]->setText(cas ? QStringLiteral("&Aceptar") : QStringLiteral("&Onartu"));
        Cmd[1]->setText(cas ? QStringLiteral("&Cancelar") : QStringLiteral("&Utzi"));
        Lbl[0]->setText(cas ? QStringLiteral("Localidad") : QStringLiteral("Herria"));
        // Without administration copies there is a single count to ask for, so the box for the
        // taxpayer's copies gets a neutral label.
        Lbl[1]->setText(booAdministracion
                            ? (cas ? QStringLiteral("Copias Interesado") : QStringLiteral("Interesatuaren Kopiak"))
                            : (cas ? QStringLiteral("Número de copias") : QStringLiteral("Aldakien Kopurua")));
        Lbl[2]->setText(cas ? QStringLiteral("Copias Administración") : QStringLiteral("Administrazioaren Kopiak"));
        Lbl[3]->setText(cas ? QStringLiteral("Fecha") : QStringLiteral("Data"));
        Lbl[4]->setText(cas ? QStringLiteral("Fichero Internet") : QStringLiteral("Interneteko Fitxategia"));
        LblInternet->setText(cas ? QStringLiteral("Impresión de la Hoja Informativa de las presentaciones telemáticas")
                                 : QStringLiteral("Aurkezpen telematikoen informazio orriaren inprimaketa"));
        Chk[0]->setText(cas ? QStringLiteral("Solicitud de Aplazamiento") : QStringLiteral("Gerorapen eskabidea"));
        Chk[1]->setText(cas ? QStringLiteral("Reconocimiento de Deuda") : QStringLiteral("Zorraren aintzatespena"));
        Chk[2]->setText(cas ? QStringLiteral("Sustitutiva") : QStringLiteral("Ordezkoa"));
        Chk[3]->setText(cas ? QStringLiteral("Complementaria") : QStringLiteral("Osagarria"));
        Lbl[2]->setVisible(booAdministracion);
        txt[2]->setVisible(booAdministracion);
    });
    platform::guardedRun(titulo, [&] {
        m_strMensajes[1] = cas ? QStringLiteral("Fecha incorrecta") : QStringLiteral("Data oker dago");
        m_strMensajes[2] = cas ? QStringLiteral("El Fichero ya existe ¿Desea sobreescribirlo?")
                               : QStringLiteral("Izen bereko fitxategia dago. Haren gainean idatzi nahi duzu?");
        m_strMensajes[3] = cas ? QStringLiteral("El número de copias no puede ser 0")
                               : QStringLiteral("0 aldaki inprimatzeko eskatu duzu");
        m_strMensajes[4] = cas ? QStringLiteral("El número de copias debe ser un número entero no negativo")
                               : QStringLiteral("Aldaki kopuruak zenbaki oso ez-negatiboa izan behar du");
    });
    // The limits are set before the boxes are filled, because QLineEdit also cuts text set by code
    // to its maximum length. Two characters let the user type up to 99 copies, and ten fit a date
    // such as "31/12/2024".
    platform::guardedRun(titulo, [&] {
        txt[0]->setMaxLength(20);
        txt[1]->setMaxLength(2);
        txt[2]->setMaxLength(2);
        txt[3]->setMaxLength(10);
    });
    // The constructor places this frame lower down, where it would overlap the printer list and
    // the buttons. Both main frames share one position because they are never shown together.
    platform::guardedRun(titulo, [&] { Fra[1]->move(Fra[0]->pos()); });
    platform::guardedRun(titulo, [&] {
        Chk[0]->setChecked(false);
        Chk[1]->setChecked(false);
    });
    platform::guardedRun(titulo, [&] {
        // Running height in twips. With both rows, the first goes at 2250 and the second at 2720,
        // and the window ends at 3190. With one row, whichever it is, that row goes at 2250 and
        // the window ends at 2720. Internet mode keeps 2250.
        int altura = kAlturaBase;
        if (booImpresion) {
            Fra[0]->setVisible(true);
            Fra[1]->setVisible(false);
            Fra[2]->setVisible(booHabilDeudaAplaza);
            Fra[3]->setVisible(booHabilCompleSustit);
            // The rows stand below the buttons in their order, and the
            // window grows by each one shown.
            if (booHabilDeudaAplaza) {
                Fra[2]->move(Fra[2]->x(), ControlAdapter::pixelsFromTwips(altura));
                altura += 420 + 50;
            }
            if (booHabilCompleSustit) {
                Fra[3]->move(Fra[3]->x(), ControlAdapter::pixelsFromTwips(altura));
                altura += 420 + 50;
            }
            setWindowTitle(cas ? QStringLiteral("Opciones de Impresión") : QStringLiteral("Inprimatzeko aukerak"));
        } else {
            Fra[0]->setVisible(false);
            Fra[2]->setVisible(false);
            Fra[3]->setVisible(false);
            Fra[1]->setVisible(true);
            setWindowTitle(cas ? QStringLiteral("Obtener fichero para presentar por Internet")
                               : QStringLiteral("Eskuratu Interneten bidez aurkezteko Fitxategia"));
        }
        // The fixed size is set again at each showing, since the rows enabled may differ from the
        // previous one.
        setFixedSize(ControlAdapter::pixelsFromTwips(kAnchura), ControlAdapter::pixelsFromTwips(altura));
    });
    platform::guardedRun(titulo, [&] {
        // The list is rebuilt each time so that printers are not repeated and changes to the
        // installed ones are seen. The system default is preselected here, and ParametrosAPantalla
        // may then replace it with the remembered printer.
        cboImpresoras->clear();
        const QString defecto = platform::Printer::defaultDeviceName();
        for (const QString& nombre : platform::Printer::deviceNames()) {
            cboImpresoras->addItem(nombre);
            if (nombre == defecto) cboImpresoras->setCurrentIndex(cboImpresoras->count() - 1);
        }
        // Without a printer the dialog can only be cancelled. This holds in internet mode too,
        // where the printer serves for the summary sheet.
        Cmd[0]->setEnabled(cboImpresoras->count() > 0);
    });
    platform::guardedRun(titulo, [&] {
        // The date proposed is today's at each showing. It is not among the options kept in the
        // INI file.
        strValorParametro(QStringLiteral("FEC"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    });
    platform::guardedRun(titulo, [&] { CargarOpcionesINI(); });
    platform::guardedRun(titulo, [&] { ParametrosAPantalla(); });
    platform::guardedRunSilent([&] {
        // A dialog with a parent is left where Qt places it relative to that parent. Only one
        // without a parent is centred on the screen.
        if (parentWidget()) return;
        platform::centerOnScreen(*this);
    });
}

// The entry names must match those in GuardarOpcionesINI letter for letter in meaning and
// spelling. The values go to the keyed store only, and ParametrosAPantalla has to run afterwards
// for them to be seen.
void F_IMPRESORA::CargarOpcionesINI() {
    using B_Utilidades_Comun::strLeerINI;
    strValorParametro(QStringLiteral("LOC"),
                      strLeerINI(kCarpetaINI, kFicheroINI, kSeccionINI, QStringLiteral("Localidad"), QString()));
    strValorParametro(QStringLiteral("INT"), strLeerINI(kCarpetaINI, kFicheroINI, kSeccionINI,
                                                        QStringLiteral("Interesado"), QStringLiteral("1")));
    strValorParametro(QStringLiteral("ADM"), strLeerINI(kCarpetaINI, kFicheroINI, kSeccionINI,
                                                        QStringLiteral("Administracion"), QStringLiteral("1")));
    strValorParametro(QStringLiteral("IMP"),
                      strLeerINI(kCarpetaINI, kFicheroINI, kSeccionINI, QStringLiteral("Impresora"), QString()));
}

// Saves from the keyed values and not from the boxes, so PantallaAParametros must have run.
// Cmd_Click calls it after the checks have passed, which keeps refused or cancelled input from
// being remembered.
void F_IMPRESORA::GuardarOpcionesINI() {
    using B_Utilidades_Comun::EscribirINI;
    EscribirINI(kCarpetaINI, kFicheroINI, kSeccionINI, QStringLiteral("Localidad"),
                strValorParametro(QStringLiteral("LOC")));
    EscribirINI(kCarpetaINI, kFicheroINI, kSeccionINI, QStringLiteral("Interesado"),
                strValorParametro(QStringLiteral("INT")));
    EscribirINI(kCarpetaINI, kFicheroINI, kSeccionINI, QStringLiteral("Administracion"),
                strValorParametro(QStringLiteral("ADM")));
    EscribirINI(kCarpetaINI, kFicheroINI, kSeccionINI, QStringLiteral("Impresora"),
                strValorParametro(QStringLiteral("IMP")));
}

// The check boxes are not set from their keys: their state travels only from screen to values.
// Setting "APL" beforehand, for example, does not mark its box, and Accept overwrites it.
void F_IMPRESORA::ParametrosAPantalla() {
    txt[0]->setText(strValorParametro(QStringLiteral("LOC")));
    txt[1]->setText(strValorParametro(QStringLiteral("INT")));
    txt[2]->setText(strValorParametro(QStringLiteral("ADM")));
    txt[3]->setText(strValorParametro(QStringLiteral("FEC")));
    txtFichero->setText(strValorParametro(QStringLiteral("FIN")));
    // A remembered printer that is no longer in the list gives -1. The selection made while
    // filling the list then stands.
    const int indice = cboImpresoras->findText(strValorParametro(QStringLiteral("IMP")), Qt::MatchExactly);
    if (indice >= 0) cboImpresoras->setCurrentIndex(indice);
}

// Writes all ten keys, whatever the mode, so hidden controls also deliver their contents. Copy
// counts are normalised on the way: "03" is stored as "3" and an empty box as "0".
void F_IMPRESORA::PantallaAParametros() {
    strValorParametro(QStringLiteral("LOC"), platform::upperCase(platform::trimBlanks(txt[0]->text())));
    strValorParametro(QStringLiteral("INT"), strValorNumerico(txt[1]->text()));
    strValorParametro(QStringLiteral("ADM"), strValorNumerico(txt[2]->text()));
    strValorParametro(QStringLiteral("FEC"), platform::trimBlanks(txt[3]->text()));
    strValorParametro(QStringLiteral("FIN"), platform::trimBlanks(txtFichero->text()));
    strValorParametro(QStringLiteral("IMP"), cboImpresoras->currentText());
    strValorParametro(QStringLiteral("APL"), Chk[0]->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    strValorParametro(QStringLiteral("DEU"), Chk[1]->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    strValorParametro(QStringLiteral("SUS"), Chk[2]->isChecked() ? QStringLiteral("S") : QStringLiteral(" "));
    strValorParametro(QStringLiteral("COM"), Chk[3]->isChecked() ? QStringLiteral("C") : QStringLiteral(" "));
}

bool F_IMPRESORA::eventFilter(QObject* watched, QEvent* event) {
    if (auto* caja = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::FocusIn) {
            // Selection is put off until the current event is finished, because the mouse press
            // that gave the focus would otherwise clear it. Passing the box as context cancels the
            // call if the box is destroyed first.
            QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
        } else if (event->type() == QEvent::FocusOut && caja != txtFichero) {
            // Storing and redisplaying shows the user the normalised text as soon as the box is
            // left, with no checks or messages. It also means the keyed values can change before
            // Accept, even if the dialog is later cancelled.
            platform::guardedRunSilent([&] {
                PantallaAParametros();
                ParametrosAPantalla();
            });
        }
    }
    // The event is observed and not consumed, so the line edit still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

// Marking one box clears the other three, across both rows: marking box 2 also clears 0 and 1. At
// most one of "APL", "DEU", "SUS" and "COM" therefore ends up marked. The flag stops the changes
// made here from starting another pass.
void F_IMPRESORA::Chk_Click(int p_Index) {
    if (m_booMarcando) return;
    m_booMarcando = true;
    for (int i = 0; i < 4; ++i)
        if (i != p_Index) Chk[i]->setChecked(false);
    m_booMarcando = false;
}

void F_IMPRESORA::Avisar(const QString& p_strTexto, QWidget* p_Foco) {
    platform::showInformation(windowTitle(), p_strTexto);
    // A hidden box is not given the focus. This matters for the administration copies, whose box
    // is hidden when booAdministracion is false.
    if (p_Foco && p_Foco->isVisible()) p_Foco->setFocus();
}

// Checks the keyed values, not the boxes, so PantallaAParametros must run first. It stops at the
// first failure, so the user gets one message at a time. In print mode it also rewrites "FEC".
bool F_IMPRESORA::booValidarOpciones() {
    // The message names the box that lacks its value, by its label.
    const auto strFalta = [this](const QLabel* p_Etiqueta) {
        return (booCastellano() ? QStringLiteral("Falta dato obligatorio: ")
                                : QStringLiteral("Nahitezko datuak falta dira: ")) +
               p_Etiqueta->text();
    };
    if (booImpresion) {
        if (strValorParametro(QStringLiteral("LOC")).isEmpty()) {
            Avisar(strFalta(Lbl[0]), txt[0]);
            return false;
        }
        const QString fecha = platform::trimBlanks(strValorParametro(QStringLiteral("FEC")));
        if (fecha.isEmpty()) {
            Avisar(strFalta(Lbl[3]), txt[3]);
            return false;
        }
        genval::clsValFecha validador;
        validador.strValor(fecha);
        if (!validador.booVal_Correcto()) {
            Avisar(m_strMensajes[1], txt[3]);
            return false;
        }
        // Kept day first with the full year, whatever way it was typed, so
        // that whoever reads it back as a date reads this date.
        strValorParametro(QStringLiteral("FEC"), validador.strFechaS_ddmmaaaa(QStringLiteral("/")));
        const QString interesado = strValorParametro(QStringLiteral("INT"));
        const QString administracion = strValorParametro(QStringLiteral("ADM"));
        if (!booCopiasValidas(interesado) || !booCopiasValidas(administracion)) {
            // The focus goes to the first count that fails. With "1" and an invalid administration
            // count it goes to txt(2), and if both are invalid it goes to txt(1).
            Avisar(m_strMensajes[4], booCopiasValidas(interesado) ? txt[2] : txt[1]);
            return false;
        }
        // One of the counts may be 0 as long as the other is not: 0 and 1 pass, 0 and 0 are
        // refused. The digit check above must come first, since toInt also gives 0 for text it
        // cannot convert.
        if (interesado.toInt() + administracion.toInt() == 0) {
            Avisar(m_strMensajes[3], txt[1]);
            return false;
        }
        return true;
    }
    // Internet mode checks the file name alone. Locality, date and copies belong to the hidden
    // frame and are not looked at.
    const QString fichero = platform::trimBlanks(strValorParametro(QStringLiteral("FIN")));
    if (fichero.isEmpty()) {
        Avisar(strFalta(Lbl[4]), txtFichero);
        return false;
    }
    // The question is asked only if the file already exists. Any answer but Yes counts as a
    // refusal and leaves the dialog open. Nothing is deleted or written here.
    if (BFG_FIC::booExisteFichero(fichero) &&
        platform::showMessage(platform::MessageKind::Information, windowTitle(), m_strMensajes[2],
                              platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return false;
    return true;
}

// Escape and the window's close button reach this method. Going through the Cancel button gives
// them the same path, which clears booAceptarPulsado. There is no loop, because Cmd_Click ends
// with done and not with reject.
void F_IMPRESORA::reject() { Cmd[1]->click(); }

void F_IMPRESORA::Cmd_Click(int p_Index) {
    const QString titulo = QStringLiteral("Cmd_click");
    booAceptarPulsado = false;
    if (p_Index == 1) {
        // Cancelling leaves the INI file untouched but does not undo edits already stored when a
        // box lost the focus. Callers must therefore look at booAceptarPulsado before using the
        // values.
        done(QDialog::Rejected);
        return;
    }
    platform::guardedRun(titulo, [&] { PantallaAParametros(); });
    // Starts as false so that a check which ends without giving a result counts as a refusal.
    bool booValidas = false;
    platform::guardedRun(titulo, [&] { booValidas = booValidarOpciones(); });
    // Returning without done keeps the dialog open, with the user's input in place to be
    // corrected.
    if (!booValidas) return;
    // What the boxes show after the checks (the date as it was kept).
    platform::guardedRun(titulo, [&] { ParametrosAPantalla(); });
    platform::guardedRun(titulo, [&] { GuardarOpcionesINI(); });
    // Set after checking and saving, and before done, because done ends exec and the caller reads
    // the flag right after it.
    booAceptarPulsado = true;
    done(QDialog::Accepted);
}

}  // namespace filingmgr
