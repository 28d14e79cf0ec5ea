#pragma once
// The validation and the computed values as the tests of the printing and
// internet stages need them, until those stages live beside them in this
// tree: every return passes the validation, and the computed values are
// worked out from the values loaded from the data file in the plain way
// the barcode record, the copies and the internet file read them (barcode
// codes and dates, period code and literal, date of signature, bank data
// emptied for paper, the internet values of the return's internet data
// set). The stages after them are not this set's: asked for one, it fails.

#include "printmod/EtapasMI560.h"

#include <QDate>
#include <QString>

namespace printmod::pruebas {

class EtapasCalculoPrueba : public EtapasMI560 {
public:
    // The date the computed values take for today.
    QDate datHoy = QDate::currentDate();

    bool booValidar(clsMI560& p_Proceso, clsDeclaracion560& p_Reglas, ConjuntoObjetos& p_Declaracion,
                    ColeccionErrores& p_colErrores) override;
    bool booObtenerValoresCalculados(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion,
                                     ConjuntoObjetos& p_DatosInternet, bool p_booInternet, bool p_booKVO) override;
    bool booObtenerFicheroPDF(clsMI560&, ConjuntoObjetos&, bool, clsPDF&, ColeccionTextos&) override { return false; }
    bool booAcumularDeclaracionInternet(clsMI560&, ConjuntoObjetos&, ColeccionTextos&) override { return false; }
    bool booImprimirDeclaracion(clsMI560&, ConjuntoObjetos&, const QString&, progressmgr::clsGestorProgreso*) override {
        return false;
    }
    bool booValidarModeloEjercicioPeriodoXML(clsMI560&, ListaDatosInternet&, ColeccionErrores&,
                                             ColeccionTextos&) override {
        return false;
    }
    bool booGenerarFicheroInternet(clsMI560&, const QString&, ListaDatosInternet&, ColeccionErrores&,
                                   ColeccionTextos&) override {
        return false;
    }
    bool booImprimirHojaInternet(clsMI560&, ListaDatosInternet&, progressmgr::clsGestorProgreso*) override {
        return false;
    }
};

}  // namespace printmod::pruebas
