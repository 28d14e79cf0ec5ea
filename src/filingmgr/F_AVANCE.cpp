/*
 * Drives a modeless progress window from settings and texts that its owner can store before it
 * opens. The first showing goes through Abrir, which copies them into the controls, puts the
 * counter at the minimum and may start the timer. Owner advances and timer ticks both end in
 * Incrementar, which moves the counter and runs pending events, so a Cancel click can arrive in
 * the middle of the owner's loop. While m_booMostrado is false, texts are just stored and advances
 * do nothing; it has to go back to false before another showing opens afresh.
 */
#include "filingmgr/F_AVANCE.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/WindowFrame.h"
#include "common/platform/WindowPlacement.h"
#include "filingmgr/DisenoVentanas.h"
#include "filingmgr/EstiloVentanas.h"
#include "filingmgr/FalloPresentacion.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace filingmgr {
namespace {

// The size also places the controls: the bar starts at 1380 - 330 = 1050 twips and so ends flush
// with the bottom edge.
constexpr int kAnchura = 4800;  // twips
constexpr int kAltura = 1380;

}  // namespace

F_AVANCE::F_AVANCE(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_AVANCE"));
    AplicarFuenteDiseno(this);
    // A fixed dialog without close box that stays above the windows of the
    // program while a run goes on.
    platform::setDialogFrame(*this, platform::DialogFrame::FixedWithoutClose, Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Veltranialdea"));
    setModal(false);
    setFixedSize(platform::ControlAdapter::pixelsFromTwips(kAnchura),
                 platform::ControlAdapter::pixelsFromTwips(kAltura));
    setCursor(Qt::BusyCursor);

    lblTitulo = new QLabel(this);
    NombrarControl(lblTitulo, QStringLiteral("lblTitulo"));
    QFont negrita = lblTitulo->font();
    negrita.setBold(true);
    lblTitulo->setFont(negrita);
    platform::placeInTwips(lblTitulo, 120, 90, kAnchura - 240, 285);

    lblMensaje = new QLabel(this);
    NombrarControl(lblMensaje, QStringLiteral("lblMensaje"));
    lblMensaje->setWordWrap(true);
    lblMensaje->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    platform::placeInTwips(lblMensaje, 120, 420, 3270, 480);

    cmdCancelar = new QPushButton(this);
    NombrarControl(cmdCancelar, QStringLiteral("cmdCancelar"));
    // Without a cursor of its own the button would inherit the busy one set on the window.
    cmdCancelar->setCursor(Qt::ArrowCursor);
    cmdCancelar->setAutoDefault(false);
    // Stays disabled until Abrir applies booHabilitarCancelar; reject() looks at the same state,
    // so Esc does nothing before that either.
    cmdCancelar->setEnabled(false);
    platform::placeInTwips(cmdCancelar, 3480, 450, 1200, 390);
    connect(cmdCancelar, &QPushButton::clicked, this, &F_AVANCE::cmdCancelar_Click);

    Pgb = new QProgressBar(this);
    NombrarControl(Pgb, QStringLiteral("Pgb"));
    Pgb->setTextVisible(false);
    platform::placeInTwips(Pgb, 0, kAltura - 330, kAnchura, 330);

    tmr = new QTimer(this);
    // The flag is tested at the tick, so clearing it halts the advances even though the timer
    // keeps firing. Setting it while the window is open starts nothing, because the timer is
    // started in Abrir.
    connect(tmr, &QTimer::timeout, this, [this] {
        if (booAutoIncremento) Avanzar(kSinCambio);
    });
}

F_AVANCE::~F_AVANCE() = default;

// Reads the label, not the stored text, so before the first opening it does not yet give what
// strTitulo received.
QString F_AVANCE::strTextoTitulo() const { return lblTitulo->text(); }
QString F_AVANCE::strTextoMensaje() const { return lblMensaje->text(); }

void F_AVANCE::strTitulo(const QString& p_strTitulo) {
    m_strTitulo = p_strTitulo;
    if (!m_booMostrado) return;
    platform::guardedRunSilent([&] { lblTitulo->setText(m_strTitulo); });
    // Other pending slots may run here, not just the repaint, so a caller's state can change
    // across this call.
    QCoreApplication::processEvents();
}

void F_AVANCE::strMensaje(const QString& p_strMensaje) {
    m_strMensaje = p_strMensaje;
    if (!m_booMostrado) return;
    platform::guardedRunSilent([&] { lblMensaje->setText(m_strMensaje); });
    QCoreApplication::processEvents();
}

void F_AVANCE::strCancelar(const QString& p_strCancelar) {
    m_strCancelar = p_strCancelar;
    if (!m_booMostrado) return;
    platform::guardedRunSilent([&] { cmdCancelar->setText(m_strCancelar); });
    QCoreApplication::processEvents();
}

void F_AVANCE::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shown again after the owner hid it for a while (a notice in between):
    // the window is still open, nothing to apply.
    if (m_booMostrado) return;
    Abrir();
}

void F_AVANCE::Abrir() {
    // Set first, because the event run further down may deliver timer ticks, and Incrementar
    // ignores them while the flag is false.
    m_booMostrado = true;
    platform::guardedRunSilent([&] {
        lblMensaje->setText(m_strMensaje);
        lblTitulo->setText(m_strTitulo);
        cmdCancelar->setText(m_strCancelar);
        cmdCancelar->setEnabled(booHabilitarCancelar);
    });
    platform::guardedRunSilent([&] {
        m_lngValor = lngMinimo;
        MostrarValor();
    });
    platform::guardedRunSilent([&] {
        tmr->stop();
        if (booAutoIncremento) {
            // 0.5 seconds gives 500 ms. The upper bound keeps a huge value within int before the
            // cast.
            const double ms = std::floor(dblSegundos * 1000.0);
            // A zero interval would fire whenever the loop is idle and keep
            // a waiting program busy.
            tmr->start(static_cast<int>(std::clamp(ms, 1.0, double(std::numeric_limits<int>::max()))));
        }
    });
    platform::guardedRunSilent([&] {
        repaint();
        QCoreApplication::processEvents();
    });
    platform::guardedRunSilent([&] { platform::centerOnWholeScreen(*this, platform::ScreenRow::OneHeightAbove); });
}

// Clamps what is shown without touching m_lngValor. A maximum below the minimum collapses the
// range: 1 and 0 give 1 to 1.
void F_AVANCE::MostrarValor() {
    const int minimo = lngMinimo;
    const int maximo = std::max(lngMinimo, lngMaximo);
    Pgb->setRange(minimo, maximo);
    Pgb->setValue(std::clamp<int>(m_lngValor, minimo, maximo));
}

void F_AVANCE::Avanzar(const QString& p_strMensaje) { Incrementar(lngIncremento, p_strMensaje); }

void F_AVANCE::Incrementar(std::int32_t p_lngValor, const QString& p_strMensaje) {
    if (!m_booMostrado) return;
    platform::guardedRunSilent([&] {
        if (p_strMensaje != kSinCambio) strMensaje(p_strMensaje);
    });
    platform::guardedRunSilent([&] {
        // A full bar restarts and steps in the same call: with limits 1 and 100 and a step of 1,
        // 100 goes to 1 and then to 2.
        if (m_lngValor >= lngMaximo && booAutoReverse) m_lngValor = lngMinimo;
        if (m_lngValor < lngMaximo) {
            // Summed in 64 bits so that a large step cannot overflow. With a maximum of 100, 95
            // plus 10 stops at 100; a negative step stops at the minimum.
            const std::int64_t nuevo = std::int64_t{m_lngValor} + p_lngValor;
            m_lngValor =
                nuevo >= lngMaximo ? lngMaximo : static_cast<std::int32_t>(std::max<std::int64_t>(nuevo, lngMinimo));
        }
        MostrarValor();
    });
    QCoreApplication::processEvents();
}

void F_AVANCE::Descargar(bool p_booAvanceRapido) {
    if (p_booAvanceRapido) {
        platform::guardedRunSilent([&] {
            // Incrementar runs pending events, so a timer tick or a Cancel click could otherwise
            // interfere with the final run. From 37 with a step of 10 and a maximum of 100 the bar
            // takes seven steps, the last one shortened. The two flags stay off afterwards, so the
            // owner sets them again before reusing the window.
            cmdCancelar->setEnabled(false);
            booAutoReverse = false;
            booAutoIncremento = false;
            // A step below 1 would never reach the end.
            const std::int32_t paso = std::max<std::int32_t>(1, lngIncremento);
            while (m_booMostrado && m_lngValor < lngMaximo) Incrementar(paso, kSinCambio);
        });
    }
    platform::guardedRunSilent([&] { Cerrar(); });
}

void F_AVANCE::Cerrar() {
    tmr->stop();
    // Cleared so that later advances are ignored and the next show() runs Abrir again.
    m_booMostrado = false;
    // done() hides the window without going through reject(), which is the
    // Cancel button's.
    done(QDialog::Rejected);
}

// Leaves the counter and the labels as they are, since Abrir sets them on the next opening. It
// does not hide the window.
void F_AVANCE::Clear() {
    lngMinimo = 1;
    lngMaximo = 100;
    lngIncremento = 1;
    booAutoReverse = false;
    booAutoIncremento = false;
    dblSegundos = 0.3;
    booHabilitarCancelar = false;
    booCancelarPulsado = false;
    m_strTitulo.clear();
    m_strMensaje.clear();
    m_strCancelar.clear();
    m_booMostrado = false;
    tmr->stop();
}

void F_AVANCE::closeEvent(QCloseEvent* event) {
    // A visible window refuses the close (reject() is Cancel); a hidden one
    // that is closed is closed for good.
    QDialog::closeEvent(event);
    if (event->isAccepted() && !isVisible()) {
        tmr->stop();
        m_booMostrado = false;
    }
}

void F_AVANCE::reject() {
    // Going through click() makes Esc set the same flag as the button; QDialog::reject() is not
    // called, so the window stays up.
    if (cmdCancelar->isEnabled()) cmdCancelar->click();
}

// Just records the request: the owner has to test the flag between advances and call Descargar
// itself.
void F_AVANCE::cmdCancelar_Click() { booCancelarPulsado = true; }

}  // namespace filingmgr
