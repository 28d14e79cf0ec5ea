#pragma once
// Stages for the tests of the driver and of the per-return processor: each
// call is recorded ("<stage> <return number> <reference>") and answered
// true unless the test says otherwise, so that the sequence and the loop
// can be driven to their ends before the real stages exist. The
// validation stage keeps a copy of every loaded object set it sees.

#include "printmod/EtapasMI560.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace printmod::pruebas {

class EtapasPrueba : public EtapasMI560 {
public:
    // Every call, in order.
    QStringList colLlamadas;
    // When set, every call is appended to this file as well (the record of
    // a child process).
    QString strFicheroRegistro;
    // The object sets the validation stage saw, in order.
    std::vector<ConjuntoObjetos> colDeclaraciones;
    // The answer of a stage (its name is the member's name); true when unset.
    std::function<bool(clsMI560& p_Proceso, const QString& p_strEtapa)> Respuesta;
    // The first item the cross-return check puts into the internet header.
    QString strModelo = QStringLiteral("560");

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

private:
    bool booLlamada(clsMI560& p_Proceso, const QString& p_strEtapa, const QString& p_strDetalle = QString());
};

}  // namespace printmod::pruebas
