/*
 * Builds the font the dialogs share and paints the printer picture on a transparent 16 by 16
 * pixmap.
 */
#include "filingmgr/EstiloVentanas.h"

#include "common/platform/FontFamilies.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace filingmgr {

QFont FuenteDiseno(bool p_booNegrita) {
    QFont fuente = platform::pinnedFont(QStringLiteral("MS Sans Serif"));
    fuente.setStyleHint(QFont::SansSerif);
    fuente.setPointSizeF(8.25);
    fuente.setBold(p_booNegrita);
    return fuente;
}

void AplicarFuenteDiseno(QWidget* p_Ventana) {
    // Child widgets that set no font of their own inherit this one from the window.
    if (p_Ventana) p_Ventana->setFont(FuenteDiseno());
}

QIcon IconoImpresora() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setBrush(Qt::white);
    // Later shapes cover earlier ones: the body hides this sheet's lower edge, and the outgoing
    // sheet lies over the body.
    p.drawRect(4, 1, 7, 5);  // the sheet going in
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawRect(1, 6, 13, 6);  // the body
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 7, 5);  // the sheet coming out
    p.setPen(QColor(0x20, 0xA0, 0x20));
    p.drawPoint(12, 8);
    return QIcon(pixmap);
}

}  // namespace filingmgr
