#pragma once
// The appeal for reconsideration: object "RECURSO", table "RECURSO", main
// window "F_RECURSO". The main program creates one, sets its concepts and
// several-models flag (an appeal has no organ proposed) and, from the
// declarant list, the appellant's data, and calls MostrarRecurso, which
// returns when the writ's window has closed.

#include "writsmgr/clsEscrito.h"

namespace writsmgr {

class clsRecurso : public clsEscrito {
public:
    clsRecurso();

    void MostrarRecurso(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas);

    // Before printing: the eleven marks become print marks, then the
    // period's description.
    void TratarDatos(ConjuntoObjetos& p_colObjetos, const QString& p_strIdioma) override;
    // A mark of the appeal instance: "S" (trimmed, any case) becomes "X",
    // anything else the empty text.
    void BooleanToCheck(const QString& p_strPropiedad, InstanciaObjeto& p_colObjeto);
};

}  // namespace writsmgr
