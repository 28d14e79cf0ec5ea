#pragma once
// The stages of a return's processing that come after its records are
// checked and loaded, and the three stages of the internet phase: the
// validation rules of the return, its computed values, the barcode source
// record, the printing of its copies or its addition to the internet file,
// and, once every return succeeded, the cross-return check, the internet
// filing file and its summary sheet. The per-return processor calls them
// at their places in its sequence (clsMI560) through this interface, so a
// stage plugs in without the sequence changing.
//
// A stage answers true when it succeeded; it adds its own findings to the
// run's error collection (clsMI560::booAgregarEntrada for the return in
// process). The processor treats false as a failed step.
//
// EtapasPendientes answers for a stage that a set leaves out: it adds a
// grave entry naming the stage and fails, so a return is never reported as
// processed while part of its processing is missing. The program runs
// EtapasImpresion (barcode, copies, internet file and sheet) over
// EtapasMI560Reglas (validation and computed values).

#include "printmod/TiposPRN.h"

#include <QString>

class clsPDF;

namespace progressmgr {
class clsGestorProgreso;
}

namespace printmod {

class clsMI560;
class clsDeclaracion560;

class EtapasMI560 {
public:
    virtual ~EtapasMI560() = default;

    // Per return, in the order of the sequence.
    // The validation of a loaded return with the rule object the sequence
    // has made and given its services and the return's number.
    virtual bool booValidar(clsMI560& p_Proceso, clsDeclaracion560& p_Reglas, ConjuntoObjetos& p_Declaracion,
                            ColeccionErrores& p_colErrores) = 0;
    virtual bool booObtenerValoresCalculados(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion,
                                             ConjuntoObjetos& p_DatosInternet, bool p_booInternet, bool p_booKVO) = 0;
    virtual bool booObtenerFicheroPDF(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion, bool p_booInternet,
                                      clsPDF& p_PDF, ColeccionTextos& p_colPDF) = 0;
    virtual bool booAcumularDeclaracionInternet(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion,
                                                ColeccionTextos& p_colPDF) = 0;
    virtual bool booImprimirDeclaracion(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion,
                                        const QString& p_strReferencia,
                                        progressmgr::clsGestorProgreso* p_GestorProgreso) = 0;

    // The internet phase, on the phase's own processor (number 0).
    virtual bool booValidarModeloEjercicioPeriodoXML(clsMI560& p_Proceso, ListaDatosInternet& p_colDeclaraciones,
                                                     ColeccionErrores& p_colErrores,
                                                     ColeccionTextos& p_colCabeceraXML) = 0;
    virtual bool booGenerarFicheroInternet(clsMI560& p_Proceso, const QString& p_strFichero,
                                           ListaDatosInternet& p_colDeclaraciones, ColeccionErrores& p_colErrores,
                                           ColeccionTextos& p_colCabeceraXML) = 0;
    virtual bool booImprimirHojaInternet(clsMI560& p_Proceso, ListaDatosInternet& p_colDeclaraciones,
                                         progressmgr::clsGestorProgreso* p_GestorProgreso) = 0;
};

// The stages a build does not have yet: each adds the grave entry "214"
// naming the stage (where it has an error collection to add it to) and
// fails.
class EtapasPendientes : public EtapasMI560 {
public:
    bool booValidar(clsMI560& p_Proceso, clsDeclaracion560& p_Reglas, ConjuntoObjetos& p_Declaracion,
                    ColeccionErrores& p_colErrores) override;
    bool booObtenerValoresCalculados(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion,
                                     ConjuntoObjetos& p_DatosInternet, bool p_booInternet, bool p_booKVO) override;
    bool booObtenerFicheroPDF(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion, bool p_booInternet, clsPDF& p_PDF,
                              ColeccionTextos& p_colPDF) override;
    bool booAcumularDeclaracionInternet(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion,
                                        ColeccionTextos& p_colPDF) override;
    bool booImprimirDeclaracion(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion, const QString& p_strReferencia,
                                progressmgr::clsGestorProgreso* p_GestorProgreso) override;
    bool booValidarModeloEjercicioPeriodoXML(clsMI560& p_Proceso, ListaDatosInternet& p_colDeclaraciones,
                                             ColeccionErrores& p_colErrores,
                                             ColeccionTextos& p_colCabeceraXML) override;
    bool booGenerarFicheroInternet(clsMI560& p_Proceso, const QString& p_strFichero,
                                   ListaDatosInternet& p_colDeclaraciones, ColeccionErrores& p_colErrores,
                                   ColeccionTextos& p_colCabeceraXML) override;
    bool booImprimirHojaInternet(clsMI560& p_Proceso, ListaDatosInternet& p_colDeclaraciones,
                                 progressmgr::clsGestorProgreso* p_GestorProgreso) override;
};

}  // namespace printmod
