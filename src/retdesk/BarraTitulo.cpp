/*
 * Builds a painted caption bar from two labels in a row. The colours are set on the frame's
 * palette before the labels are created as its children, and the labels take their white text from
 * it.
 */
#include "retdesk/BarraTitulo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace retdesk {
namespace {

// The program's small icon: a form sheet with its lines, on white.
QPixmap iconoPrograma() {
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(QColor(230, 236, 255));
    p.drawRect(4, 2, 10, 13);
    // Draws three lines, at y = 5, 8 and 11; the next step, 14, ends the loop, so all stay inside
    // the sheet, which spans 2 to 15.
    for (int y = 5; y <= 12; y += 3) p.drawLine(6, y, 12, y);
    return pixmap;
}

}  // namespace

BarraTitulo::BarraTitulo(const QString& p_strTitulo, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraTitulo"));
    // Without this the frame would not paint the blue Window colour set below.
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0, 0, 128));
    paleta.setColor(QPalette::WindowText, Qt::white);
    setPalette(paleta);

    picIcono = new QLabel(this);
    picIcono->setObjectName(QStringLiteral("picIcono"));
    picIcono->setPixmap(iconoPrograma());
    picIcono->setFixedSize(18, 18);

    lblTitulo = new QLabel(p_strTitulo, this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrita = lblTitulo->font();
    negrita.setBold(true);
    lblTitulo->setFont(negrita);

    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(3, 2, 3, 2);
    fila->setSpacing(6);
    fila->addWidget(picIcono);
    // The stretch of 1 gives the caption all spare width, keeping the icon at the left edge.
    fila->addWidget(lblTitulo, 1);
}

}  // namespace retdesk
