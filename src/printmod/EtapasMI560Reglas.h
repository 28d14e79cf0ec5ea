#pragma once
// The validation of a loaded return (the rules of clsDeclaracion560) and
// its computed values (the barcode values, the printed date, period and
// literals, the payment form, the bank data and the internet values).
// EtapasImpresion hands these two stages to this set and does the barcode,
// the copies and the internet file itself; on its own, this set answers
// the later stages with the grave entry "214" (EtapasPendientes).

#include "printmod/B_UtilidadesPRN.h"
#include "printmod/EtapasMI560.h"

#include <QDate>

#include <functional>

namespace printmod {

class EtapasMI560Reglas : public EtapasPendientes {
public:
    // The date of the filing: the machine's date unless set (tests).
    std::function<QDate()> FechaActual;
    // The version the version text is made of.
    VersionPrograma Version = versionPrograma();

    bool booValidar(clsMI560& p_Proceso, clsDeclaracion560& p_Reglas, ConjuntoObjetos& p_Declaracion,
                    ColeccionErrores& p_colErrores) override;
    // Every step runs, each under the failure trap "Obtener Valores
    // Calculados"; a step that failed leaves the grave entry "213" naming
    // the operation and the answer false. A printed literal whose message
    // is missing is no literal: the grave entry "219" with the message's
    // code. A telephone beyond a 32-bit number: "218".
    bool booObtenerValoresCalculados(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion,
                                     ConjuntoObjetos& p_DatosInternet, bool p_booInternet, bool p_booKVO) override;
};

}  // namespace printmod
