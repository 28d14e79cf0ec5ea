/*
 * Builds the progress window and turns the user's attempts to stop the run into one flag. The
 * cancel button, Escape and the window's close button all ask the same question, and a Yes sets
 * booCancelado; only the close button also closes the window. Construction lays out the controls
 * with provisional texts, and Cargar finishes the work once, when the language is known. Descargar
 * closes without the question by raising a flag that closeEvent checks.
 */
#include "progressmgr/frmProgreso.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/FontFamilies.h"
#include "common/platform/WindowFrame.h"
#include "common/platform/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

namespace progressmgr {

namespace {

using platform::ControlAdapter;

// Position and size in twips, counted from the corner of the widget's parent: the window for most
// controls, the frame for the bar and its text.
void colocar(QWidget* w, int izquierda, int arriba, int ancho, int alto) {
    ControlAdapter::setLeft(w, izquierda);
    ControlAdapter::setTop(w, arriba);
    ControlAdapter::setWidth(w, ancho);
    ControlAdapter::setHeight(w, alto);
}

}  // namespace

frmProgreso::frmProgreso(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frmProgreso"));
    platform::setDialogFrame(*this, platform::DialogFrame::Fixed);
    setWindowTitle(QStringLiteral("Nombre de la aplicación"));
    setModal(false);
    setFixedSize(ControlAdapter::pixelsFromTwips(5235), ControlAdapter::pixelsFromTwips(2220));
    // The question asked unless the caller sets another.
    strMensajeCancelacion = QStringLiteral("¿Está Vd. seguro que desea cancelar el proceso?");

    m_lblProceso = new QLabel(this);
    m_lblProceso->setObjectName(QStringLiteral("lblProceso"));
    m_lblProceso->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblProceso->setWordWrap(true);
    colocar(m_lblProceso, 180, 360, 4875, 555);

    m_fraEtiqueta = new QFrame(this);
    m_fraEtiqueta->setObjectName(QStringLiteral("fraEtiqueta"));
    m_fraEtiqueta->setFrameShape(QFrame::Box);
    m_fraEtiqueta->setFrameShadow(QFrame::Sunken);
    colocar(m_fraEtiqueta, 120, 1020, 4995, 540);

    const QColor azul(0, 0, 255);
    m_lblProgreso = new QLabel(m_fraEtiqueta);
    m_lblProgreso->setObjectName(QStringLiteral("lblProgreso"));
    m_lblProgreso->setAutoFillBackground(true);
    QPalette barra = m_lblProgreso->palette();
    barra.setColor(QPalette::Window, azul);
    m_lblProgreso->setPalette(barra);
    // The bar starts with no width; from here on only its width changes with the progress.
    colocar(m_lblProgreso, 60, 160, 0, 315);

    m_lblPorcentajeProgreso = new QLabel(m_fraEtiqueta);
    m_lblPorcentajeProgreso->setObjectName(QStringLiteral("lblPorcentajeProgreso"));
    m_lblPorcentajeProgreso->setAutoFillBackground(true);
    m_lblPorcentajeProgreso->setAlignment(Qt::AlignCenter);
    QFont letra = platform::pinnedFont(QStringLiteral("MS Sans Serif"));
    letra.setPointSizeF(8.25);
    letra.setBold(true);
    m_lblPorcentajeProgreso->setFont(letra);
    QPalette texto = m_lblPorcentajeProgreso->palette();
    texto.setColor(QPalette::Window, azul);
    texto.setColor(QPalette::WindowText, Qt::white);
    m_lblPorcentajeProgreso->setPalette(texto);
    // Only a position is given, because the label is resized to its text each time a percentage is
    // written.
    ControlAdapter::setLeft(m_lblPorcentajeProgreso, 60);
    ControlAdapter::setTop(m_lblPorcentajeProgreso, 240);
    // The bar and the text are siblings in the frame and overlap, so the text has to be on top to
    // be read.
    m_lblPorcentajeProgreso->raise();

    m_lblProcesoGeneral = new QLabel(this);
    m_lblProcesoGeneral->setObjectName(QStringLiteral("lblProcesoGeneral"));
    colocar(m_lblProcesoGeneral, 180, 1800, 3315, 255);

    m_cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    // Otherwise Enter pressed elsewhere in the dialog could trigger the cancel button.
    m_cmdCancelar->setAutoDefault(false);
    m_cmdCancelar->setCursor(Qt::ArrowCursor);
    // The button's own cursor is not enough, since an application-wide override cursor wins over
    // it. The filter swaps the override while the pointer is over the button.
    m_cmdCancelar->installEventFilter(this);
    colocar(m_cmdCancelar, 3660, 1680, 1485, 435);
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    m_lblProgreso->hide();
    m_lblPorcentajeProgreso->hide();
}

frmProgreso::~frmProgreso() = default;

// The built-in icon only when the window shows without one of its caller's:
// the print module always gives its own, and loading the style's pictures
// took longer than building the whole window.
void frmProgreso::showEvent(QShowEvent* event) {
    // Qt sets this attribute when a window is given an icon, so the built-in one is loaded at most
    // once and does not replace the caller's.
    if (!testAttribute(Qt::WA_SetWindowIcon)) setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    QDialog::showEvent(event);
}

// Does its work on the first call only, so callers can invoke it before every change. Whatever
// they write into the caption or the step has to come afterwards, or this would erase it.
void frmProgreso::Cargar() {
    if (m_booCargado) return;
    m_booCargado = true;
    // Blanks and case do not matter: " c " gives Cancelar. Any other value, an empty one included,
    // gives Ezeztatu.
    m_cmdCancelar->setText(platform::upperCase(FuncionesBasicas::strQuitarBlancos(strIdioma)) == u"C"
                               ? QStringLiteral("&Cancelar")
                               : QStringLiteral("&Ezeztatu"));
    platform::centerOnWholeScreen(*this);
    setWindowTitle(QString());
    m_lblProceso->clear();
    ControlAdapter::setWidth(m_lblProgreso, 0);
    repaint();
}

void frmProgreso::Descargar() {
    // Set before close(), which calls closeEvent before it returns.
    m_booDescargando = true;
    close();
}

bool frmProgreso::booConfirmarCancelacion() {
    // The box carries the window's current caption, and anything but Yes counts as No.
    return platform::showMessage(platform::MessageKind::Question, windowTitle(), strMensajeCancelacion,
                                 platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

void frmProgreso::cmdCancelar_Click() {
    // A No does not undo an earlier Yes: the flag is set here and not cleared.
    if (booConfirmarCancelacion()) booCancelado = true;
}

// After a Yes the window goes away at once, but the run continues until it next reads
// booCancelado. After a No the event is ignored and the window stays.
void frmProgreso::closeEvent(QCloseEvent* event) {
    if (m_booDescargando) {
        event->accept();
        return;
    }
    if (booConfirmarCancelacion()) {
        booCancelado = true;
        event->accept();
    } else {
        event->ignore();
    }
}

// The base class version is deliberately not called, as it would hide the dialog.
void frmProgreso::reject() {
    // Escape asks as the cancel button does; the window stays open.
    cmdCancelar_Click();
}

bool frmProgreso::eventFilter(QObject* watched, QEvent* event) {
    // Over the cancel button the pointer is the default one, even while the
    // run shows the hourglass everywhere else.
    if (watched == m_cmdCancelar && QGuiApplication::overrideCursor()) {
        // Changing the override replaces the top cursor without adding one, so the single restore
        // at the end of the run still matches. With no override active there is nothing to swap.
        if (event->type() == QEvent::Enter)
            QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
        else if (event->type() == QEvent::Leave)
            QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    }
    // The event is passed on, so the button still reacts to the pointer as usual.
    return QDialog::eventFilter(watched, event);
}

}  // namespace progressmgr
