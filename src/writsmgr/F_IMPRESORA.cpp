/*
 * Collects the place, date, copy counts and printer for a printout in a modal dialog and hands
 * them back as text. A collection of five keyed parameters stands between the widgets and the INI
 * file: loading goes from file to collection to screen, accepting goes from screen to collection,
 * through the checks and on to the file. Callers read the results from that collection once exec
 * returns, and only if booAceptarPulsado is set. The language and the administration switch have
 * to be assigned before the first show, because that show picks captions, visible boxes and date
 * format from them.
 */
#include "writsmgr/F_IMPRESORA.h"

#include "common/B_Utilidades_Comun.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/Printer.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/WindowFrame.h"
#include "genval/clsValFecha.h"
#include "common/platform/FontFamilies.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace writsmgr {

namespace {

using platform::ControlAdapter;

// The folder goes to the INI helpers as this literal token; nothing in this code expands it.
const QString kCarpetaINI = QStringLiteral("($WINDIR)");
const QString kINI = QStringLiteral("KVO.INI");
const QString kSeccion = QStringLiteral("OPCIONES IMPRESION");
constexpr int kLongitudLocalidad = 40;

// The leading digits as a number; "0" for none.
qint64 lngNumero(const QString& p_strTexto) {
    const QString t = platform::trimBlanks(p_strTexto);
    // Stopping at nine digits keeps the conversion far from overflow. "12a3" gives 12, "abc" and
    // "-5" give 0, and "1234567890" gives 123456789.
    qsizetype n = 0;
    while (n < t.size() && n < 9 && t.at(n).isDigit()) ++n;
    return n ? t.left(n).toLongLong() : 0;
}

}  // namespace

// Builds and places the widgets but sets no captions or values, since the caller assigns strIdioma
// and booAdministracion only after construction; Form_Load does the rest.
F_IMPRESORA::F_IMPRESORA(QWidget* parent) : QDialog(parent) {
    // The five keys must exist before anything else runs, because the setter refuses a key that is
    // not already there. Both copy counts start at "1", the other three empty.
    for (const char* clave : {"LOC", "FEC", "IMP", "INT", "ADM"})
        m_colParametros.add(
            QString::fromLatin1(clave) == QLatin1String("INT") || QString::fromLatin1(clave) == QLatin1String("ADM")
                ? QStringLiteral("1")
                : QString(),
            QString::fromLatin1(clave));
    platform::guardedRunSilent([&] {
        setObjectName(QStringLiteral("F_IMPRESORA"));
        platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
        setModal(true);
        setFixedSize(ControlAdapter::pixelsFromTwips(4650), ControlAdapter::pixelsFromTwips(2085));
        QFont fuente = platform::pinnedFont(QStringLiteral("Arial"));
        fuente.setPointSizeF(7.5);
        setFont(fuente);
        auto* fra = new QFrame(this);
        fra->setObjectName(QStringLiteral("Fra"));
        ControlAdapter::setIndex(fra, 0);
        fra->setFrameShape(QFrame::Box);
        platform::placeInTwips(fra, 60, 60, 4545, 1485);
        // The locality takes 40 characters: the longest towns' names
        // ("DONOSTIA / SAN SEBASTIÁN") are over 20, and the signature line
        // holds 40, a blank and the date.
        const struct {
            // Label position, box position and size in twips, then the maximum length. The row
            // order fixes the indices used throughout: 0 locality, 1 and 2 copies, 3 date. Two
            // characters limit a copy count to 99, and ten hold a full date with its slashes.
            int lx, ly, x, y, w, h, max;
        } campos[4] = {{1290, 255, 1260, 450, 2745, 240, kLongitudLocalidad},
                       {915, 870, 2550, 810, 630, 240, 2},
                       {915, 1140, 2550, 1095, 645, 240, 2},
                       {300, 255, 270, 450, 930, 240, 10}};
        for (int i = 0; i < 4; ++i) {
            Lbl[i] = new QLabel(this);
            Lbl[i]->setObjectName(QStringLiteral("Lbl"));
            ControlAdapter::setIndex(Lbl[i], i);
            platform::placeInTwips(Lbl[i], campos[i].lx, campos[i].ly - 60, 1600, 220);
            txt[i] = new QLineEdit(this);
            txt[i]->setObjectName(QStringLiteral("txt"));
            // eventFilter reads this index back and ignores focus changes of a widget that has
            // none.
            ControlAdapter::setIndex(txt[i], i);
            txt[i]->setMaxLength(campos[i].max);
            platform::placeInTwips(txt[i], campos[i].x, campos[i].y, campos[i].w, campos[i].h);
            txt[i]->installEventFilter(this);
        }
        // The loop lifted each label by 60 twips to sit above its box. These two stand beside
        // their boxes, so they return to the full value: 870 instead of 810 for the first.
        platform::placeInTwips(Lbl[1], 915, 870, 1600, 220);
        platform::placeInTwips(Lbl[2], 915, 1140, 1600, 220);
        txt[1]->setAlignment(Qt::AlignCenter);
        txt[2]->setAlignment(Qt::AlignCenter);
        Lbl[4] = new QLabel(this);
        Lbl[4]->setObjectName(QStringLiteral("Lbl"));
        ControlAdapter::setIndex(Lbl[4], 4);
        // This label is neither placed nor shown, but Form_Load still sets its caption, so the
        // slot must not stay null.
        Lbl[4]->hide();
        cboImpresoras = new QComboBox(this);
        cboImpresoras->setObjectName(QStringLiteral("cboImpresoras"));
        platform::placeInTwips(cboImpresoras, 120, 1695, 2175, 285);
        for (int i = 0; i < 2; ++i) {
            Cmd[i] = new QPushButton(this);
            Cmd[i]->setObjectName(QStringLiteral("Cmd"));
            ControlAdapter::setIndex(Cmd[i], i);
            platform::placeInTwips(Cmd[i], i == 0 ? 2385 : 3510, 1635, 1095, 375);
        }
        Cmd[0]->setDefault(true);
        // The date comes first in the chain although its index is the last. The Enter key follows
        // this same chain, through focusNextChild in eventFilter.
        setTabOrder(txt[3], txt[0]);
        setTabOrder(txt[0], txt[1]);
        setTabOrder(txt[1], txt[2]);
        setTabOrder(txt[2], cboImpresoras);
        setTabOrder(cboImpresoras, Cmd[0]);
        setTabOrder(Cmd[0], Cmd[1]);
        connect(Cmd[0], &QPushButton::clicked, this, [this] { Aceptar(); });
        connect(Cmd[1], &QPushButton::clicked, this,
                [this] { platform::guardedRun(QStringLiteral("Cmd_click"), [&] { close(); }); });
        // textEdited is emitted for the user's typing and not for setText, so FechaCambiada can
        // rewrite the box without calling itself again. textChanged would not give that guarantee.
        connect(txt[3], &QLineEdit::textEdited, this, [this] { platform::guardedRunSilent([&] { FechaCambiada(); }); });
    });
}

// An unknown key is reported to the user and yields an empty string, which by itself looks the
// same as a parameter that is present but empty.
QString F_IMPRESORA::strValorParametro(const QString& p_strClave) const {
    const QString* v = m_colParametros.find(p_strClave);
    if (!v) {
        platform::showInformation(QStringLiteral("Get Parametros"),
                                  QStringLiteral("No existe la clave: ") + p_strClave);
        return QString();
    }
    return *v;
}

void F_IMPRESORA::strValorParametro(const QString& p_strClave, const QString& p_strValor) {
    if (!m_colParametros.find(p_strClave)) {
        platform::showInformation(QStringLiteral("Let Parametro"), QStringLiteral("Intentaba insertar una Clave ") +
                                                                       p_strClave + QStringLiteral(" incorrecta"));
        return;
    }
    // The value is replaced by removing the entry and adding it again under the same key, so the
    // set of keys stays as the constructor made it.
    m_colParametros.remove(p_strClave);
    m_colParametros.add(p_strValor, p_strClave);
}

void F_IMPRESORA::showEvent(QShowEvent* event) {
    // The values are loaded on the first show only; showing the same dialog again keeps what it
    // holds. The flag is raised before the load, so another show event arriving meanwhile cannot
    // start a second one.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void F_IMPRESORA::Form_Load() {
    // Captions test for "C" and the date code tests for "E". The two agree for those values; any
    // other would give Basque captions with a day-first date.
    const bool c = strIdioma == QLatin1String("C");
    auto paso = [](auto&& p) { platform::guardedRun(QStringLiteral("Form_Load"), p); };
    paso([&] {
        Cmd[0]->setText(c ? QStringLiteral("&Aceptar") : QStringLiteral("&Onartu"));
        Cmd[1]->setText(c ? QStringLiteral("&Cancelar") : QStringLiteral("&Ezeztatu"));
        Lbl[0]->setText(c ? QStringLiteral("Localidad") : QStringLiteral("Herria"));
        Lbl[1]->setText(booAdministracion
                            ? (c ? QStringLiteral("Copias Interesado") : QStringLiteral("Interesatuaren Kopiak"))
                            : (c ? QStringLiteral("Número de copias") : QStringLiteral("Aldakien Kopurua")));
        Lbl[2]->setText(c ? QStringLiteral("Copias Administración") : QStringLiteral("Administrazioaren Kopiak"));
        Lbl[3]->setText(c ? QStringLiteral("Fecha") : QStringLiteral("Data"));
        Lbl[4]->setText(c ? QStringLiteral("Impresora") : QStringLiteral("Inprimagailua"));
        // Hiding the box does not take it out of use: its count is still loaded, read back and
        // saved, so the stored administration copies survive a run that does not show them.
        Lbl[2]->setVisible(booAdministracion);
        txt[2]->setVisible(booAdministracion);
        setWindowTitle(c ? QStringLiteral("Opciones de Impresión") : QStringLiteral("Inprimatzeko aukerak"));
    });
    paso([&] {
        cboImpresoras->clear();
        const QString actual = platform::Printer::instance().deviceName();
        for (const QString& nombre : platform::Printer::deviceNames()) {
            cboImpresoras->addItem(nombre);
            // The printer in use is the first choice; ParametrosAPantalla replaces it if the
            // remembered one is in the list.
            if (nombre == actual) cboImpresoras->setCurrentIndex(cboImpresoras->count() - 1);
        }
        // Without a printer to choose, the dialog can only be left unaccepted.
        Cmd[0]->setEnabled(cboImpresoras->count() > 0);
    });
    paso([&] {
        strValorParametro(QStringLiteral("FEC"), QDate::currentDate().toString(strIdioma == QLatin1String("E")
                                                                                   ? QStringLiteral("yyyy/MM/dd")
                                                                                   : QStringLiteral("dd/MM/yyyy")));
    });
    // This order matters: the file fills the parameters, and only then do they go to the screen.
    // The printer list must already be filled by then, or the remembered name would not be found
    // in it.
    paso([&] { CargarOpcionesINI(); });
    paso([&] { ParametrosAPantalla(); });
    paso([&] { txt[3]->setFocus(); });
}

void F_IMPRESORA::CargarOpcionesINI() {
    platform::guardedRunSilent([&] {
        using B_Utilidades_Comun::strLeerINI;
        strValorParametro(QStringLiteral("LOC"),
                          strLeerINI(kCarpetaINI, kINI, kSeccion, QStringLiteral("Localidad"), QString()));
        strValorParametro(QStringLiteral("INT"),
                          strLeerINI(kCarpetaINI, kINI, kSeccion, QStringLiteral("Interesado"), QStringLiteral("1")));
        strValorParametro(QStringLiteral("ADM"), strLeerINI(kCarpetaINI, kINI, kSeccion,
                                                            QStringLiteral("Administracion"), QStringLiteral("1")));
        strValorParametro(QStringLiteral("IMP"),
                          strLeerINI(kCarpetaINI, kINI, kSeccion, QStringLiteral("Impresora"), QString()));
    });
}

// The date is left out on purpose of the saved set, so a new dialog starts from the current day
// and not from an old one.
void F_IMPRESORA::GuardarOpcionesINI() {
    platform::guardedRunSilent([&] {
        using B_Utilidades_Comun::EscribirINI;
        EscribirINI(kCarpetaINI, kINI, kSeccion, QStringLiteral("Localidad"), strValorParametro(QStringLiteral("LOC")));
        EscribirINI(kCarpetaINI, kINI, kSeccion, QStringLiteral("Interesado"),
                    strValorParametro(QStringLiteral("INT")));
        EscribirINI(kCarpetaINI, kINI, kSeccion, QStringLiteral("Administracion"),
                    strValorParametro(QStringLiteral("ADM")));
        EscribirINI(kCarpetaINI, kINI, kSeccion, QStringLiteral("Impresora"), strValorParametro(QStringLiteral("IMP")));
    });
}

void F_IMPRESORA::ParametrosAPantalla() {
    platform::guardedRunSilent([&] {
        txt[0]->setText(strValorParametro(QStringLiteral("LOC")));
        // A count of 0 or one without leading digits is shown as 1. As eventFilter stores and
        // redisplays the boxes when one loses the focus, a typed "0" turns into "1" on leaving the
        // box. The administration count is shown as stored, 0 included.
        const qint64 copias = lngNumero(strValorParametro(QStringLiteral("INT")));
        txt[1]->setText(copias > 0 ? QString::number(copias) : QStringLiteral("1"));
        txt[2]->setText(strValorParametro(QStringLiteral("ADM")));
        txt[3]->setText(strValorParametro(QStringLiteral("FEC")));
        // A remembered printer that is no longer listed gives -1 and leaves the present choice
        // alone.
        const int i = cboImpresoras->findText(strValorParametro(QStringLiteral("IMP")), Qt::MatchExactly);
        if (i >= 0) cboImpresoras->setCurrentIndex(i);
    });
}

void F_IMPRESORA::PantallaAParametros() {
    platform::guardedRunSilent([&] {
        strValorParametro(QStringLiteral("LOC"), platform::trimBlanks(platform::upperCase(txt[0]->text())));
        // Storing the parsed number drops whatever is not a leading digit: "07" becomes "7" and an
        // empty box becomes "0", which booValidarOpciones can then refuse.
        strValorParametro(QStringLiteral("INT"), QString::number(lngNumero(txt[1]->text())));
        strValorParametro(QStringLiteral("ADM"), QString::number(lngNumero(txt[2]->text())));
        strValorParametro(QStringLiteral("FEC"), platform::trimBlanks(txt[3]->text()));
        strValorParametro(QStringLiteral("IMP"), cboImpresoras->currentText());
    });
}

// Checks the parameters and not the boxes, so PantallaAParametros has to run first. It stops at
// the first failure, shows one message and puts the focus on the box to correct.
bool F_IMPRESORA::booValidarOpciones() {
    const bool c = strIdioma == QLatin1String("C");
    auto fallo = [&](const QString& p_strCas, const QString& p_strEus, QWidget* p_Campo) {
        platform::showInformation(windowTitle(), c ? p_strCas : p_strEus);
        p_Campo->setFocus();
        return false;
    };
    const QString falta = QStringLiteral("Falta dato obligatorio"),
                  faltaE = QStringLiteral("Nahitezko datuak falta dira");
    if (strValorParametro(QStringLiteral("LOC")).isEmpty()) return fallo(falta, faltaE, txt[0]);
    if (strValorParametro(QStringLiteral("FEC")).isEmpty()) return fallo(falta, faltaE, txt[3]);
    genval::clsValFecha fecha;
    // The order expected here must stay the one that Form_Load writes and FechaCambiada punctuates
    // for the same language, or the proposed date itself would be refused.
    fecha.Formato(strIdioma == QLatin1String("E") ? genval::tipffaaaammdd : genval::tipffDDMMAAAA);
    fecha.strValor(platform::trimBlanks(strValorParametro(QStringLiteral("FEC"))));
    if (!fecha.booVal_Correcto())
        return fallo(QStringLiteral("Fecha incorrecta"), QStringLiteral("Data oker dago"), txt[3]);
    // With the administration box shown, 0 and 2 copies pass because the sum is 2; with it hidden,
    // the same two values fail because only the 0 counts.
    const qint64 interesado = lngNumero(strValorParametro(QStringLiteral("INT")));
    const qint64 administracion = lngNumero(strValorParametro(QStringLiteral("ADM")));
    // The hidden administration copies are not printed: they cannot make
    // up for no copies at all.
    if ((booAdministracion ? interesado + administracion : interesado) == 0)
        return fallo(QStringLiteral("El número de copias no puede ser 0"),
                     QStringLiteral("0 aldaki inprimatzeko eskatu duzu"), txt[1]);
    return true;
}

void F_IMPRESORA::Aceptar() {
    auto paso = [](auto&& p) { platform::guardedRun(QStringLiteral("Cmd_click"), p); };
    // Cleared first, so a dialog that was accepted once and is shown again does not keep the old
    // answer when this attempt is refused.
    booAceptarPulsado = false;
    PantallaAParametros();
    // Starts as false, so a check that is cut short counts as a refusal and nothing is saved.
    bool booValido = false;
    paso([&] { booValido = booValidarOpciones(); });
    if (!booValido) return;
    GuardarOpcionesINI();
    // Closing a QDialog ends exec with the rejected result, here as well as on Cancel. This flag
    // is therefore what tells the two apart, and it must be set before the close.
    booAceptarPulsado = true;
    paso([&] { close(); });
}

void F_IMPRESORA::FechaCambiada() {
    QString t = txt[3]->text();
    const bool e = strIdioma == QLatin1String("E");
    // The slash is added by length alone: "12" becomes "12/" and "12/03" becomes "12/03/". With
    // the year first, the lengths are 4 and 7.
    if ((!e && (t.size() == 2 || t.size() == 5)) || (e && (t.size() == 4 || t.size() == 7))) {
        t += u'/';
        txt[3]->setText(t);
        txt[3]->setCursorPosition(static_cast<int>(t.size()));
    }
}

bool F_IMPRESORA::eventFilter(QObject* watched, QEvent* event) {
    const int indice = ControlAdapter::index(watched).value_or(-1);
    if (event->type() == QEvent::FocusOut && indice >= 0) {
        // Leaving a box sends all the values through the parameters and back, so the user sees
        // them as they will be used, such as the locality trimmed and in capitals.
        PantallaAParametros();
        ParametrosAPantalla();
    } else if (event->type() == QEvent::FocusIn && indice >= 0) {
        if (auto* caja = qobject_cast<QLineEdit*>(watched)) caja->selectAll();
    } else if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Enter moves on like Tab. Consuming the key keeps it from reaching the default button,
        // which would accept the dialog from the first box.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        if (watched == txt[3]) {
            // Both keys empty the whole date. Deleting one character would not work with the
            // automatic slash: "12/" would shrink to "12" and at once become "12/" again.
            if (tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Delete) {
                txt[3]->clear();
                return true;
            }
            const QString s = tecla->text();
            // Printable characters other than digits are swallowed, a typed slash included, since
            // FechaCambiada adds it. Keys without printable text, such as the arrows, go through.
            if (!s.isEmpty() && s.at(0).isPrint() && !s.at(0).isDigit()) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool booRecuperarDatosImpresion(const QString& p_strIdioma, QString& p_strLocalidad, QString& p_strFecha,
                                QString& p_strImpresora, std::int16_t& p_intCopias, QWidget* p_frmPadre) {
    return platform::guardedStep(QStringLiteral("Recuperar Datos impresión"), false, [&] {
        F_IMPRESORA ventana(p_frmPadre);
        ventana.strIdioma = p_strIdioma;
        // Set before exec, because Form_Load reads it during the first show.
        ventana.booAdministracion = false;
        ventana.exec();
        if (!ventana.booAceptarPulsado) return false;
        p_strLocalidad = ventana.strValorParametro(QStringLiteral("LOC"));
        p_strFecha = ventana.strValorParametro(QStringLiteral("FEC"));
        p_strImpresora = ventana.strValorParametro(QStringLiteral("IMP"));
        // The narrowing loses nothing: the box takes two characters, so an accepted count lies
        // between 1 and 99.
        p_intCopias = static_cast<std::int16_t>(lngNumero(ventana.strValorParametro(QStringLiteral("INT"))));
        return true;
    });
}

}  // namespace writsmgr
