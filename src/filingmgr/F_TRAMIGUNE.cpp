/*
 * Asks a yes/no question in a modeless dialog and, on Yes, hands a web address to the desktop's
 * browser. booConectarTramigune settles the texts, language and addresses, shows the dialog and
 * waits in a local event loop until it emits finished; the first show fills the controls from
 * those members. The buttons, Escape and the close box end in done(), with booActivo cleared
 * beforehand, and the answer travels back in booSiPulsado.
 */
#include "filingmgr/F_TRAMIGUNE.h"

#include "common/BFG_FINI.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/WindowFrame.h"
#include "filingmgr/DisenoVentanas.h"
#include "filingmgr/EstiloVentanas.h"
#include "filingmgr/FalloPresentacion.h"
#include "common/platform/WindowPlacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace filingmgr {
namespace {

const QString kSeccion = QStringLiteral("Tramigune");

// A variable that is unset or holds only blanks gives the default; any other value comes back
// trimmed.
QString strAjuste(const char* p_strVariable, const QString& p_strDefecto) {
    const QString valor = platform::trimBlanks(qEnvironmentVariable(p_strVariable));
    return valor.isEmpty() ? p_strDefecto : valor;
}

// Only S means yes, in either case and with blanks around it: " s " is true, while "N", "1" and an
// empty value are false.
bool booMostrarSN(const QString& p_strValor) {
    return platform::upperCase(platform::trimBlanks(p_strValor)) == QLatin1String("S");
}

}  // namespace

// Returns the one opener the whole process shares, by reference, so an assignment through it
// changes what later prompts call.
F_TRAMIGUNE::Abridor& F_TRAMIGUNE::AbridorDirecciones() {
    static Abridor abridor = [](const QUrl& p_Url) { return QDesktopServices::openUrl(p_Url); };
    return abridor;
}

F_TRAMIGUNE::F_TRAMIGUNE(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_TRAMIGUNE"));
    AplicarFuenteDiseno(this);
    platform::setDialogFrame(*this, platform::DialogFrame::Fixed, Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Tramigune"));
    setModal(false);
    setFixedSize(platform::ControlAdapter::pixelsFromTwips(6300), platform::ControlAdapter::pixelsFromTwips(2490));

    m_strFicheroINI = platform::joinPath(platform::mainFolder(), QStringLiteral("TRAMIGUNE.INI"));
    m_strPregunta =
        QStringLiteral("¿Desea Acceder a la página de Tramigune para realizar la transmisión de la declaración?");
    m_strCheck = QStringLiteral("No volver a preguntar.");
    m_strAviso = QStringLiteral("Para transmitir por Internet, debe estar dado de alta en el sistema Tramigune");
    // The environment comes before the built-in address. booConectarTramigune then passes these
    // values as the defaults of its INI reads, so an address in the INI file wins over both.
    m_strDireccionCas = strAjuste("RETDESK_TRAMIGUNE_WWWCAS", kDireccionCas);
    m_strDireccionEus = strAjuste("RETDESK_TRAMIGUNE_WWWEUS", kDireccionEus);

    Image = new QLabel(this);
    NombrarControl(Image, QStringLiteral("Image"));
    Image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    platform::placeInTwips(Image, 240, 300, 480, 480);

    lblPregunta = new QLabel(this);
    NombrarControl(lblPregunta, QStringLiteral("lblPregunta"));
    QFont negrita = lblPregunta->font();
    negrita.setBold(true);
    lblPregunta->setFont(negrita);
    lblPregunta->setAlignment(Qt::AlignCenter);
    lblPregunta->setWordWrap(true);
    platform::placeInTwips(lblPregunta, 900, 150, 5160, 780);

    lblAviso = new QLabel(this);
    NombrarControl(lblAviso, QStringLiteral("lblAviso"));
    lblAviso->setAlignment(Qt::AlignCenter);
    lblAviso->setWordWrap(true);
    platform::placeInTwips(lblAviso, 900, 960, 5160, 540);

    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(this);
        NombrarControl(cmd[i], QStringLiteral("cmd"), i);
        platform::placeInTwips(cmd[i], i == 0 ? 1950 : 3330, 1590, 1215, 390);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    cmd[0]->setDefault(true);
    // Keeps Yes the default button even while No has the focus, so Enter answers Yes; Space still
    // presses the focused button.
    cmd[1]->setAutoDefault(false);

    chk = new QCheckBox(this);
    NombrarControl(chk, QStringLiteral("chk"));
    platform::placeInTwips(chk, 150, 2115, 255, 255);
    lblCheck = new QLabel(this);
    NombrarControl(lblCheck, QStringLiteral("lblCheck"));
    platform::placeInTwips(lblCheck, 450, 2115, 4500, 255);
    // The check box carries no caption, so its text sits in this label; the filter makes a click
    // on the text toggle the box.
    lblCheck->installEventFilter(this);
}

F_TRAMIGUNE::~F_TRAMIGUNE() = default;

QString F_TRAMIGUNE::strDireccionWeb() const {
    return m_strIdioma == QLatin1String("E") ? m_strDireccionEus : m_strDireccionCas;
}

// A blank path and empty texts leave the current values in place. The INI path has to be settled
// before the reads below, and cmd_Click later writes to the same file.
bool F_TRAMIGUNE::booConectarTramigune(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                                       const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                                       const QString& p_strFicheroConfiguracion) {
    if (!platform::trimBlanks(p_strFicheroConfiguracion).isEmpty())
        m_strFicheroINI = platform::trimBlanks(p_strFicheroConfiguracion);
    // Anything but E falls back to C: " e " gives "E", while "F" or an empty string gives "C". The
    // other methods can therefore compare with exact letters.
    m_strIdioma = platform::upperCase(platform::trimBlanks(p_strIdioma)) == QLatin1String("E") ? QStringLiteral("E")
                                                                                               : QStringLiteral("C");
    if (!p_strMensajePregunta.isEmpty()) m_strPregunta = p_strMensajePregunta;
    if (!p_strMensajeCheck.isEmpty()) m_strCheck = p_strMensajeCheck;
    if (!p_strMensajeAviso.isEmpty()) m_strAviso = p_strMensajeAviso;

    m_booMostrarCheck = booMostrarSN(
        BFG_FINI::strLeerValorINI(m_strFicheroINI, kSeccion, QStringLiteral("MostrarCheck"), QStringLiteral("S")));
    const bool booMostrar = booMostrarSN(
        BFG_FINI::strLeerValorINI(m_strFicheroINI, kSeccion, QStringLiteral("Mostrar"), QStringLiteral("S")));
    m_strDireccionCas =
        BFG_FINI::strLeerValorINI(m_strFicheroINI, kSeccion, QStringLiteral("WWWCas"), m_strDireccionCas);
    m_strDireccionEus =
        BFG_FINI::strLeerValorINI(m_strFicheroINI, kSeccion, QStringLiteral("WWWEus"), m_strDireccionEus);

    // Cleared before the early return, so a prompt that is switched off answers false and not with
    // the result of an earlier call.
    booSiPulsado = false;
    if (!booMostrar) return false;
    booActivo = true;
    QEventLoop espera;
    connect(this, &QDialog::finished, &espera, &QEventLoop::quit);
    show();
    // show() runs Abrir, whose guarded steps may put up a message box, and the prompt could be
    // closed meanwhile. The quit would then have come before exec(), which ignores it and would
    // wait without end.
    if (booActivo) espera.exec();
    return booSiPulsado;
}

void F_TRAMIGUNE::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Qt sends a show event each time the dialog is shown again; the flag limits the filling and
    // centring to the first.
    if (m_booAbierto) return;
    m_booAbierto = true;
    Abrir();
}

void F_TRAMIGUNE::Abrir() {
    auto paso = [](auto&& accion) { platform::guardedRun(kSinTitulo, accion); };
    paso([&] {
        lblPregunta->setText(m_strPregunta);
        lblCheck->setText(m_strCheck);
        lblAviso->setText(m_strAviso);
    });
    paso([&] {
        const bool cas = m_strIdioma == QLatin1String("C");
        // The ampersand marks the shortcut letter, so it changes with the language: S and N, or B
        // and E.
        cmd[0]->setText(cas ? QStringLiteral("&Sí") : QStringLiteral("&Bai"));
        cmd[1]->setText(cas ? QStringLiteral("&No") : QStringLiteral("&Ez"));
    });
    paso([&] {
        chk->setVisible(m_booMostrarCheck);
        lblCheck->setVisible(m_booMostrarCheck);
    });
    paso([&] { platform::centerOnScreen(*this); });
}

// Both refusals are thrown inside the guarded run, which reports them under this title; booAbierta
// becomes true only past the last check, so a failure leaves it false.
bool F_TRAMIGUNE::booAbrirConProgramaAsociado(const QString& p_strDireccion) {
    const QString titulo = QStringLiteral("Abrir con programa asociado");
    bool booAbierta = false;
    platform::guardedRun(titulo, [&] {
        // An address from an INI file anyone can edit: only a web page on an
        // https server is handed to the browser, never a file, a program or
        // another scheme. A blank inside is sent encoded.
        const QUrl url = QUrl(platform::trimBlanks(p_strDireccion), QUrl::TolerantMode);
        if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
            url.host().isEmpty())
            throw FalloPresentacion(
                QStringLiteral("La dirección '%1' no es una dirección https: no se abre.").arg(p_strDireccion));
        if (!AbridorDirecciones()(url))
            throw FalloPresentacion(
                QStringLiteral("No se pudo abrir la dirección '%1' en el navegador.").arg(url.toString()));
        booAbierta = true;
    });
    return booAbierta;
}

void F_TRAMIGUNE::cmd_Click(int p_Index) {
    if (p_Index == 0) {
        // The prompt stays on top of other windows, so it is hidden before the browser or a
        // failure box appears. hide() does not emit finished, so the caller keeps waiting until
        // done().
        hide();
        const bool booAbierta = booAbrirConProgramaAsociado(strDireccionWeb());
        QEventLoop pausa;
        // Lets events run for 100 ms before the dialog finishes and the caller resumes.
        QTimer::singleShot(100, &pausa, &QEventLoop::quit);
        pausa.exec();
        // The answer follows the opening, not the button: Yes with a refused address closes as
        // Accepted, yet booConectarTramigune returns false.
        booSiPulsado = booAbierta;
    }
    // Runs for Yes and No alike. "N" needs a ticked box that was also on offer; otherwise "S" is
    // written. The write is guarded so that a failure does not keep the dialog from closing.
    platform::guardedRunSilent([&] {
        BFG_FINI::EscribirValorINI(m_strFicheroINI, kSeccion, QStringLiteral("Mostrar"),
                                   chk->isChecked() && m_booMostrarCheck ? QStringLiteral("N") : QStringLiteral("S"));
    });
    // Must precede done(), since finished is emitted there and the waiting call checks this flag.
    booActivo = false;
    done(p_Index == 0 ? QDialog::Accepted : QDialog::Rejected);
}

// Escape arrives here and is treated as a press of No, so the check box is saved as well. done()
// does not call reject(), so there is no recursion.
void F_TRAMIGUNE::reject() { cmd[1]->click(); }

void F_TRAMIGUNE::closeEvent(QCloseEvent* event) {
    // The close box: nothing written, the answer is no.
    booActivo = false;
    // The base handler is not called: it would call reject(), which clicks No and writes the INI
    // file.
    event->accept();
    done(QDialog::Rejected);
}

bool F_TRAMIGUNE::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release on the label is consumed; other events go on to the base class.
    if (watched == lblCheck && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        chk->toggle();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace filingmgr
