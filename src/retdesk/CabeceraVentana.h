#pragma once
// The head of the main program's child windows: the caption on a dark blue
// bar in large bold white, the shield of the program's picture on the same
// blue to its left, and the light yellow display fields below them.

#include <QLabel>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

namespace retdesk {

// A picture file of the main folder drawn at a size; p_Parte, when given,
// is the part of the picture's own area that is drawn.
QPixmap pixDibujo(const QString& p_strFichero, QSize p_Tamano, const QRectF& p_Parte = QRectF());

// The title label in the bar's colours and font (p_dblPuntos points, bold).
void PonerEstiloTitulo(QLabel& p_Titulo, double p_dblPuntos);

// A display field of the window's data: boxed, on the light yellow of
// the fields the user does not type into.
void PonerEstiloDato(QLabel& p_Dato);

// The shield alone, centred on the title's blue, filling the label.
void PonerEscudo(QLabel& p_Escudo);

}  // namespace retdesk
