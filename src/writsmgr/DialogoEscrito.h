#pragma once
// What a writ's main window hands a data-entry dialog (the header, the
// persons, the appealed act, the suspension request) and the registry of
// those dialogs by name ("F_CAB_REQ", "F_CAB_REC", "F_PERSONAS",
// "F_IDENTIFICACION", "F_SOL_SUSPENSION"): the library's own dialogs, or
// one registered in place of one of them. Each dialog is made anew for one
// use, shown modally and asked whether it validated and stored its part.
// The window works on the writ object and the records it was given; the
// dialog gets them as references.

#include "writsmgr/TiposEscritos.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace writsmgr {

class clsEscrito;

struct EntradaDialogo {
    QWidget* frmPadre = nullptr;
    QString strIdioma;
    bool booAlta = false;
    QString strModelo;
    clsEscrito* objEscrito = nullptr;
    // The persons dialog only: the writ kind ("REQUERIMIENTO",
    // "RECTIFICACION", "RECURSO") and the window's two records.
    QString strTipo;
    ColeccionPersona* colRecurrente = nullptr;
    ColeccionPersona* colRepresentante = nullptr;
};

// Shows the dialog modally; answers its booAceptar once it has closed.
using FabricaDialogo = std::function<bool(EntradaDialogo&)>;

// Registers a dialog in place of the library's own of that name (or, with
// an empty function, puts the library's own back).
void RegistrarDialogoEscrito(const QString& p_strDialogo, FabricaDialogo p_Fabrica);
// Shows the dialog of that name: the registered one, else the library's
// own. Raises FalloEscritos for a name the library has no dialog for, or a
// writ object of another writ, so that the caller's box says what is wrong.
bool booMostrarDialogoEscrito(const QString& p_strDialogo, EntradaDialogo& p_Entrada);

}  // namespace writsmgr
