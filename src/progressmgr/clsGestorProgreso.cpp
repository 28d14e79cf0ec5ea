/*
 * Passes the changes of a run on to the progress window it owns and decides when each one is
 * painted. The calls that alter what the window displays load it first, since loading empties the
 * caption, the step and the bar; the language must therefore be set before them, and the cancel
 * question can be set at any time. Each change then goes through Repintar, which limits immediate
 * paints to about one a frame. The percentage is not stored: reading it back works it out from the
 * width of the bar.
 */
#include "progressmgr/clsGestorProgreso.h"

#include "progressmgr/frmProgreso.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/RuntimeFailure.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPixmap>

namespace progressmgr {

namespace {

using platform::ControlAdapter;
using platform::Currency;

// The window places the bar at the same 60 when it is built. The text is positioned from this
// value, so the two must stay equal.
constexpr std::int32_t kIzquierdaBarra = 60;  // B: the bar's left edge inside its frame

// p in its shortest decimal form, the workstation's decimal separator for a
// fraction, then "%".
QString strPorcentaje(Currency p) {
    QString t = p.toPlainText();
    t.replace(u'.', QLocale::system().decimalPoint());
    return t + u'%';
}

}  // namespace

clsGestorProgreso::clsGestorProgreso() {
    platform::guardedRunSilent([&] { m_frmProgreso = std::make_unique<frmProgreso>(); });
}

// The override cursor is taken off only if Mostrar put it on, because Qt keeps these cursors as a
// stack and an extra restore would remove someone else's. Descargar comes before the reset so that
// the close asks nothing.
clsGestorProgreso::~clsGestorProgreso() {
    platform::guardedRunSilent([&] {
        if (m_booCursorEspera) QGuiApplication::restoreOverrideCursor();
        if (m_frmProgreso) m_frmProgreso->Descargar();
        m_frmProgreso.reset();
    });
}

void clsGestorProgreso::Repintar(QWidget* p_Parte, bool p_booYa) const {
    // A hidden window needs no paint: its widgets already hold the new values and draw them when
    // it is shown.
    if (!m_frmProgreso || !m_frmProgreso->isVisible()) return;
    QWidget* parte = p_Parte ? p_Parte : m_frmProgreso.get();
    if (p_booYa || !m_tmrUltimaPintura.isValid() || m_tmrUltimaPintura.elapsed() >= kMsFotograma) {
        // A paint at once also paints every part marked since the last one.
        parte->repaint();
        // Only an immediate paint restarts the clock. With changes at 0, 10, 20 and 40 ms, those
        // at 0 and 40 are painted at once and the two between are marked.
        m_tmrUltimaPintura.start();
    } else {
        parte->update();
    }
}

void clsGestorProgreso::strIdioma(const QString& p_strIdioma) {
    // Only the first load reads the language, so setting it later leaves the caption of the cancel
    // button as it is.
    platform::guardedRunSilent([&] { m_frmProgreso->strIdioma = p_strIdioma; });
}

void clsGestorProgreso::Mostrar() {
    platform::guardedRunSilent([&] {
        m_frmProgreso->Cargar();
        m_frmProgreso->show();
        m_frmProgreso->raise();
        // Showing the window twice must not stack a second hourglass, since the destructor removes
        // just one.
        if (!m_booCursorEspera) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_booCursorEspera = true;
        }
        Repintar(nullptr, true);
    });
}

void clsGestorProgreso::strProcesoEnCurso(const QString& p_strTexto) {
    platform::guardedRunSilent([&] {
        // Loading has to come before the text is written: the first load clears this label and
        // would wipe it.
        m_frmProgreso->Cargar();
        QLabel* proceso = m_frmProgreso->lblProceso();
        // The same text again costs no paint, which matters in a loop that reports the same step
        // on every turn.
        if (proceso->text() == p_strTexto) return;
        proceso->setText(p_strTexto);
        Repintar(proceso);
    });
}

void clsGestorProgreso::strIconoAplicacion(const QString& p_strFichero) {
    platform::guardedRunSilent([&] {
        m_frmProgreso->Cargar();
        const QPixmap imagen(p_strFichero);
        if (!imagen.isNull()) m_frmProgreso->setWindowIcon(QIcon(imagen));
        Repintar();
    });
}

void clsGestorProgreso::curProgreso(Currency p_curProgreso) {
    platform::guardedRunSilent([&] {
        m_frmProgreso->Cargar();
        QLabel* barra = m_frmProgreso->lblProgreso();
        QLabel* texto = m_frmProgreso->lblPorcentajeProgreso();
        QPalette paleta = texto->palette();
        const Currency cien = Currency::fromInteger(100);
        const Currency p = p_curProgreso >= cien ? cien : p_curProgreso;
        // The bar and its text live in one frame: that is what changes.
        QWidget* marco = barra->parentWidget();
        // Zero puts the window back to its starting look. The width must go to 0 as well as the
        // bar being hidden, because the getter reads the width.
        if (p.isZero()) {
            barra->hide();
            texto->hide();
            ControlAdapter::setLeft(texto, kIzquierdaBarra);
            ControlAdapter::setWidth(barra, 0);
            Repintar(marco);
            return;
        }
        // The filled width in twips, p x W / 100, to the nearest twip.
        const std::int64_t lleno = std::max<std::int64_t>(0, (p * kAnchoBarra)
                                                                 .dividedBy(cien, platform::Rounding::HalfAwayFromZero)
                                                                 .toInteger(platform::Rounding::HalfAwayFromZero));
        // For 50 the width is 50 x 4995 / 100 = 2497.5, rounded to 2498. A text 600 twips wide
        // then starts at 60 + 1249 - 300 = 1009, which centres it on the filled part.
        ControlAdapter::setWidth(barra, static_cast<std::int32_t>(lleno));
        barra->show();
        texto->setText(strPorcentaje(p));
        // The label must take the size of its new text before its width is measured for the
        // centring below.
        texto->adjustSize();
        const std::int32_t mitadTexto = ControlAdapter::twipsFromPixels(texto->width()) / 2;
        if (p < Currency::fromInteger(6)) {
            // Too short a bar for its text: the text stands at the bar's
            // left edge on the menu colour, in the menu's text colour.
            paleta.setColor(QPalette::Window, ControlAdapter::colorFromNumber(static_cast<std::int32_t>(0x80000004)));
            paleta.setColor(QPalette::WindowText,
                            ControlAdapter::colorFromNumber(static_cast<std::int32_t>(0x80000007)));
            ControlAdapter::setLeft(texto, kIzquierdaBarra);
        } else {
            paleta.setColor(QPalette::Window, QColor(0, 0, 255));
            paleta.setColor(QPalette::WindowText, Qt::white);
            ControlAdapter::setLeft(texto, static_cast<std::int32_t>(kIzquierdaBarra + lleno / 2 - mitadTexto));
        }
        texto->setPalette(paleta);
        texto->show();
        texto->raise();
        Repintar(marco);
    });
}

// A fraction given to the setter does not come back: a width of 2498 gives 249800 / 4995 = 50.01,
// returned as 50. A width that cannot be read counts as 0.
Currency clsGestorProgreso::curProgreso() const {
    return platform::guardedStepSilent(Currency(), [&] {
        const std::int32_t ancho = ControlAdapter::width(m_frmProgreso->lblProgreso()).value_or(0);
        const Currency c = Currency::fromInteger(std::int64_t(ancho) * 100)
                               .dividedBy(Currency::fromInteger(kAnchoBarra), platform::Rounding::HalfToEven);
        return Currency::fromInteger(c.toInteger(platform::Rounding::HalfToEven));
    });
}

void clsGestorProgreso::strTituloProceso(const QString& p_strTexto) {
    platform::guardedRunSilent([&] {
        m_frmProgreso->Cargar();
        m_frmProgreso->setWindowTitle(p_strTexto);
        Repintar();
    });
}

void clsGestorProgreso::strProcesoGeneral(const QString& p_strTexto) {
    platform::guardedRunSilent([&] {
        m_frmProgreso->Cargar();
        QLabel* general = m_frmProgreso->lblProcesoGeneral();
        if (general->text() == p_strTexto) return;
        general->setText(p_strTexto);
        Repintar(general);
    });
}

void clsGestorProgreso::strMensajeCancelacion(const QString& p_strTexto) {
    platform::guardedRunSilent([&] { m_frmProgreso->strMensajeCancelacion = p_strTexto; });
}

bool clsGestorProgreso::booCancelado() const {
    // A failure reads as not cancelled, so the run carries on.
    return platform::guardedStepSilent(false, [&] { return m_frmProgreso->booCancelado; });
}

}  // namespace progressmgr
