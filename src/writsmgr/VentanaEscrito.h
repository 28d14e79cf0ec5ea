#pragma once
// What a writ class asks of its main window: the language, the forms text,
// the writ object, the persons the main program handed over, and showing
// itself modally until it closes. The window keeps the writ object and the
// records it is given (references, never copies) for as long as it lives.
//
// The three main windows ("F_REQUER", "F_RECTIF", "F_RECURSO") are
// registered under their names by whoever builds them; a writ class asks
// for its window by name when it is shown. A writ with no window registered
// under its name shows the "Mostrar ..." box saying so and opens nothing.

#include "writsmgr/TiposEscritos.h"

#include <QString>

#include <functional>
#include <memory>

namespace writsmgr {

class clsEscrito;

class VentanaEscrito {
public:
    virtual ~VentanaEscrito() = default;

    virtual void strIdioma(const QString& p_strIdioma) = 0;
    virtual void strModelo(const QString& p_strModelo) = 0;
    virtual void PasarClase(clsEscrito& p_objEscrito) = 0;
    // The taxpayer (the appellant of an appeal, whose window calls it
    // PasarRecurrente) and the representative.
    virtual void PasarContribuyente(ColeccionPersona& p_colPersona) = 0;
    virtual void PasarRepresentante(ColeccionPersona& p_colPersona) = 0;
    // Shows the window modally and returns when it has closed.
    virtual void MostrarModal() = 0;
};

using FabricaVentanaEscrito = std::function<std::unique_ptr<VentanaEscrito>()>;

// Registers (or, with an empty factory, removes) the window of that name.
void RegistrarVentanaEscrito(const QString& p_strVentana, FabricaVentanaEscrito p_Fabrica);
// A new window of that name; null when none is registered.
std::unique_ptr<VentanaEscrito> CrearVentanaEscrito(const QString& p_strVentana);

}  // namespace writsmgr
