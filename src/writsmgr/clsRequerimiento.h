#pragma once
// The reply to a requirement: object "CONTESTACION", table "REQUERIMIENTO", main window "F_REQUER".
// The main program creates one, sets its concepts, organ and several-models
// flag and, from the declarant list, the declarant's data, and calls
// MostrarRequerimiento, which returns when the writ's window has closed.

#include "writsmgr/clsEscrito.h"

namespace writsmgr {

class clsRequerimiento : public clsEscrito {
public:
    clsRequerimiento();

    // p_strIdioma the language code (its first character is used),
    // p_strModelo the forms text handed on to the window, p_booPruebas
    // whether this is a test build (the printed pages then carry the draft
    // picture).
    void MostrarRequerimiento(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas);
};

}  // namespace writsmgr
