/*
 * Builds the start window in its constructor and fills in its texts at the first show, so a caller
 * sets the public strings before showing it. That first show also installs an event filter on the
 * application, which hides the window when a modal one appears and schedules its return when one
 * closes. Descargar ends this for good. Three flags hold the state: first show done, hidden by the
 * filter, and unloaded.
 */
#include "screenmgr/F_INICIO.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/FontFamilies.h"
#include "common/platform/WindowPlacement.h"
#include "screenmgr/FalloPantallas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace screenmgr {
namespace {

using platform::ControlAdapter;

QFont Fuente(const char* p_szFamilia, double p_dblPuntos) {
    QFont f = platform::pinnedFont(QString::fromLatin1(p_szFamilia));
    f.setPointSizeF(p_dblPuntos);
    return f;
}

const char* const kFamiliaTitulo = "MS Sans Serif";
constexpr double kPuntosTitulo = 18;
const char* const kFamiliaAplicacion = "Arial";
constexpr double kPuntosAplicacion = 14.25;

}  // namespace

// Draws a sample off screen in the title font, the application font and the default font, which
// the progress line uses. The QApplication must already exist.
void F_INICIO::PrepararFuentes() {
    platform::guardedRunSilent([] {
        const QString muestra = QStringLiteral(
            "Veltranialdea Declaración y Liquidación Modelos 560 - 561 2005 "
            "Iniciando Aplicación Abriendo Cargando ÁÉÍÓÚÑáéíóúñü ...");
        for (const QFont& f : {Fuente(kFamiliaTitulo, kPuntosTitulo), Fuente(kFamiliaAplicacion, kPuntosAplicacion),
                               QApplication::font()}) {
            // Drawn whole, so that every letter is rendered once.
            const QFontMetrics medidas(f);
            // The image is left unfilled because its pixels are thrown away; the drawing itself is
            // what counts.
            QImage lienzo(medidas.horizontalAdvance(muestra) + 1, medidas.height() + 1,
                          QImage::Format_ARGB32_Premultiplied);
            // Declared after the image so that it is destroyed first: a painter must not outlive
            // what it paints on.
            QPainter pintor(&lienzo);
            pintor.setFont(f);
            pintor.drawText(0, medidas.ascent(), muestra);
        }
    });
}

F_INICIO::F_INICIO(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_INICIO"));
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    // At 96 dots per inch a pixel is 15 twips, which makes the window 293 by 327 pixels.
    resize(ControlAdapter::pixelsFromTwips(4395), ControlAdapter::pixelsFromTwips(4905));

    fraInicio = new QFrame(this);
    fraInicio->setObjectName(QStringLiteral("fraInicio"));
    // Starting 60 above the window and 4965 tall, the frame ends at 4905, the window's foot, and
    // its top edge falls outside.
    platform::placeInTwips(fraInicio, 0, -60, 4395, 4965);

    Image1 = new QLabel(fraInicio);
    Image1->setObjectName(QStringLiteral("Image1"));
    platform::placeInTwips(Image1, 60, 150, 4245, 4740);

    lblCaption = new QLabel(fraInicio);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    platform::placeInTwips(lblCaption, 90, 180, 4155, 555);
    lblCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCaption->setFont(Fuente(kFamiliaTitulo, kPuntosTitulo));

    lblAplicacion = new QLabel(fraInicio);
    lblAplicacion->setObjectName(QStringLiteral("lblAplicacion"));
    platform::placeInTwips(lblAplicacion, 150, 1260, 4035, 2535);
    lblAplicacion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAplicacion->setWordWrap(true);
    lblAplicacion->setFont(Fuente(kFamiliaAplicacion, kPuntosAplicacion));

    lblMensaje = new QLabel(fraInicio);
    lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    // A line tall enough for the type's descenders; its foot stays where the
    // screen's design has it.
    platform::placeInTwips(lblMensaje, 60, 4620, 4245, 285);
}

void F_INICIO::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Coming back after a modal window is a show too; without this test it would reset the
    // progress line to its first text.
    if (m_booCargado) return;
    // Raised before the work, since strMensaje below processes events and another show could
    // arrive meanwhile.
    m_booCargado = true;
    platform::guardedRunSilent([&] { qApp->installEventFilter(this); });
    platform::guardedRunSilent([&] { platform::centerOnWholeScreen(*this); });
    platform::guardedRunSilent([&] { lblCaption->setText(strCaption); });
    platform::guardedRunSilent([&] { lblAplicacion->setText(strAplicacion + QLatin1Char('\n') + strEjercicio); });
    strMensaje(QStringLiteral("Iniciando Aplicación"));
}

// Processing events also runs pending timers and input, so other handlers may run before this
// returns.
void F_INICIO::strMensaje(const QString& p_strMensaje) {
    platform::guardedRunSilent([&] { lblMensaje->setText(p_strMensaje + QStringLiteral(" ...")); });
    // The caller keeps the thread busy between two lines: let it repaint.
    platform::guardedRunSilent([] { QCoreApplication::processEvents(); });
}

bool F_INICIO::eventFilter(QObject* watched, QEvent* event) {
    // The widget test must come before the static_cast below. The filter returns false on every
    // path, so it watches events without swallowing them.
    if (m_booDescargada || watched == this || !watched->isWidgetType()) return false;
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
    const auto* ventana = static_cast<QWidget*>(watched);
    if (!ventana->isWindow() || !ventana->isModal()) return false;
    if (event->type() == QEvent::Show) {
        // The flag is raised just when this code does the hiding, so a window that was already
        // hidden is not brought back later.
        if (isVisible()) {
            m_booApartada = true;
            hide();
        }
    } else if (m_booApartada) {
        // The closing window is still the active modal one until its hide
        // is over: look again once the event loop has moved on.
        QTimer::singleShot(0, this, [this] { VolverTrasModal(); });
    }
    return false;
}

void F_INICIO::VolverTrasModal() {
    // Tested again because things may have changed since the timer was set. With a second modal
    // window still open the flag stays up, and that window's hide schedules another try.
    if (!m_booApartada || m_booDescargada || QApplication::activeModalWidget()) return;
    m_booApartada = false;
    show();
}

void F_INICIO::Descargar() {
    // Raised first, so that a return already queued by the timer finds it and does not show the
    // window again.
    m_booDescargada = true;
    platform::guardedRunSilent([&] { qApp->removeEventFilter(this); });
    platform::guardedRunSilent([&] { close(); });
}

}  // namespace screenmgr
