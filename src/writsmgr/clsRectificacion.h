#pragma once
// The writ of rectification: object "RECTIFICACION", table "RECTIFICACION", main window "F_RECTIF".
// The main program creates one, sets its concepts, organ and several-models
// flag and, from the declarant list, the declarant's data, and calls
// MostrarRectificacion, which returns when the writ's window has closed.

#include "writsmgr/clsEscrito.h"

namespace writsmgr {

class clsRectificacion : public clsEscrito {
public:
    clsRectificacion();

    // p_strIdioma the language code (its first character is used),
    // p_strModelo the forms text handed on to the window, p_booPruebas
    // whether this is a test build (the printed pages then carry the draft
    // picture).
    void MostrarRectificacion(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas);
};

}  // namespace writsmgr
