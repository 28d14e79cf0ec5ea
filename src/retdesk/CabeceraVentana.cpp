/*
 * Draws SVG pictures into pixmaps and styles labels for a window's head. The title and the shield
 * share one palette function, which keeps their blues identical, and the shield is a cut-out of a
 * larger picture.
 */
#include "retdesk/CabeceraVentana.h"

#include "common/platform/Paths.h"

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

namespace retdesk {

namespace {

QPalette paletaTitulo(QPalette p_Paleta) {
    p_Paleta.setColor(QPalette::Window, QColor(0, 0, 128));
    p_Paleta.setColor(QPalette::WindowText, Qt::white);
    return p_Paleta;
}

// Where the shield lies in the program's picture "escudo.svg".
const QRectF kEscudo(245, 0, 116, 136);

}  // namespace

QPixmap pixDibujo(const QString& p_strFichero, QSize p_Tamano, const QRectF& p_Parte) {
    QPixmap imagen(p_Tamano);
    // A new pixmap has undefined content, so it is cleared first; a picture that is missing or
    // invalid then yields a transparent pixmap of the requested size.
    imagen.fill(Qt::transparent);
    QSvgRenderer svg(platform::findExisting(platform::joinPath(platform::mainFolder(), p_strFichero)));
    if (svg.isValid()) {
        // The view box selects the source area: with kEscudo, x from 245 to 361 and y from 0 to
        // 136 fill the pixmap.
        if (!p_Parte.isNull()) svg.setViewBox(p_Parte);
        QPainter p(&imagen);
        svg.render(&p);
    }
    return imagen;
}

void PonerEstiloTitulo(QLabel& p_Titulo, double p_dblPuntos) {
    p_Titulo.setAutoFillBackground(true);
    p_Titulo.setPalette(paletaTitulo(p_Titulo.palette()));
    QFont grande = p_Titulo.font();
    grande.setPointSizeF(p_dblPuntos);
    grande.setBold(true);
    p_Titulo.setFont(grande);
    p_Titulo.setIndent(8);
}

void PonerEstiloDato(QLabel& p_Dato) {
    p_Dato.setFrameShape(QFrame::Box);
    p_Dato.setAutoFillBackground(true);
    QPalette amarillo = p_Dato.palette();
    amarillo.setColor(QPalette::Window, QColor(255, 255, 192));
    p_Dato.setPalette(amarillo);
}

void PonerEscudo(QLabel& p_Escudo) {
    p_Escudo.setAutoFillBackground(true);
    p_Escudo.setPalette(paletaTitulo(p_Escudo.palette()));
    p_Escudo.setAlignment(Qt::AlignCenter);
    // The label's size is read now, so it must be final before the call. A label of 60 by 70 gets
    // a pixmap of 54 by 66.
    p_Escudo.setPixmap(pixDibujo(QStringLiteral("escudo.svg"), p_Escudo.size() - QSize(6, 4), kEscudo));
}

}  // namespace retdesk
