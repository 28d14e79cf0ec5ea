#pragma once
// What the dialogs of a filing run share in their looks: the font their
// designs were laid out for, and the small pictures of their picture
// buttons, drawn rather than shipped.

#include <QFont>
#include <QIcon>

class QWidget;

namespace filingmgr {

// The designs' "MS Sans Serif" 8.25: its metric stand-in here is the Arial
// twin, so that captions fit the places the designs give them.
QFont FuenteDiseno(bool p_booNegrita = false);
// Gives the window and its children the design font.
void AplicarFuenteDiseno(QWidget* p_Ventana);
// A printer, for the buttons that print a list.
QIcon IconoImpresora();

}  // namespace filingmgr
