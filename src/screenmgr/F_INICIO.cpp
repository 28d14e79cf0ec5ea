#include "screenmgr/F_INICIO.h"

#include "common/platform/ControlAdapter.h"
#include "screenmgr/ColocarEnTwips.h"
#include "screenmgr/FalloPantallas.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace screenmgr {
namespace {

using platform::ControlAdapter;

QFont Fuente(const char* p_szFamilia, double p_dblPuntos) {
    QFont f{QString::fromLatin1(p_szFamilia)};
    f.setPointSizeF(p_dblPuntos);
    return f;
}

}  // namespace

F_INICIO::F_INICIO(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("F_INICIO"));
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    resize(ControlAdapter::pixelsFromTwips(4395), ControlAdapter::pixelsFromTwips(4905));

    fraInicio = new QFrame(this);
    fraInicio->setObjectName(QStringLiteral("fraInicio"));
    ColocarEnTwips(fraInicio, 0, -60, 4395, 4965);

    Image1 = new QLabel(fraInicio);
    Image1->setObjectName(QStringLiteral("Image1"));
    ColocarEnTwips(Image1, 60, 150, 4245, 4740);

    lblCaption = new QLabel(fraInicio);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    ColocarEnTwips(lblCaption, 90, 180, 4155, 555);
    lblCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCaption->setFont(Fuente("MS Sans Serif", 18));

    lblAplicacion = new QLabel(fraInicio);
    lblAplicacion->setObjectName(QStringLiteral("lblAplicacion"));
    ColocarEnTwips(lblAplicacion, 150, 1260, 4035, 2535);
    lblAplicacion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAplicacion->setWordWrap(true);
    lblAplicacion->setFont(Fuente("Arial", 14.25));

    lblMensaje = new QLabel(fraInicio);
    lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    ColocarEnTwips(lblMensaje, 60, 4710, 4245, 195);
}

void F_INICIO::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_booCargado) return;
    m_booCargado = true;
    platform::guardedRunSilent([&] {
        if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect area = pantalla->geometry();
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
    });
    platform::guardedRunSilent([&] { lblCaption->setText(strCaption); });
    platform::guardedRunSilent([&] { lblAplicacion->setText(strAplicacion + QLatin1Char('\n') + strEjercicio); });
    strMensaje(QStringLiteral("Iniciando Aplicación"));
}

void F_INICIO::strMensaje(const QString& p_strMensaje) {
    platform::guardedRunSilent([&] { lblMensaje->setText(p_strMensaje + QStringLiteral(" ...")); });
    // The caller keeps the thread busy between two lines: let it repaint.
    platform::guardedRunSilent([] { QCoreApplication::processEvents(); });
}

void F_INICIO::Descargar() {
    platform::guardedRunSilent([&] { close(); });
}

}  // namespace screenmgr
