/*
 * Stands in for the real stages by noting each call and returning a scripted answer. Every stage
 * passes its own name, and sometimes a detail, to booLlamada, which writes the record and decides
 * the result. Only two stages do more than that: validation stores the object set, and the
 * cross-return check adds a header item.
 */
#include "printmod/tests/EtapasPrueba.h"

#include "printmod/clsMI560.h"
#include "common/platform/TextFile.h"

namespace printmod::pruebas {

// Records before it answers, so a stage told to fail still appears in the list and in the file.
// The detail is added only when there is one, which leaves no trailing blank: "booValidar 2".
bool EtapasPrueba::booLlamada(clsMI560& p_Proceso, const QString& p_strEtapa, const QString& p_strDetalle) {
    QString linea = p_strEtapa + u' ' + QString::number(p_Proceso.intNumeroDeclaracion());
    if (!p_strDetalle.isEmpty()) linea += u' ' + p_strDetalle;
    colLlamadas << linea;
    if (!strFicheroRegistro.isEmpty()) platform::appendTextLines(strFicheroRegistro, {linea});
    return Respuesta ? Respuesta(p_Proceso, p_strEtapa) : true;
}

// The set is stored before the answer is known, so refused returns are kept too.
bool EtapasPrueba::booValidar(clsMI560& p_Proceso, clsDeclaracion560&, ConjuntoObjetos& p_Declaracion,
                              ColeccionErrores&) {
    colDeclaraciones.push_back(p_Declaracion);
    return booLlamada(p_Proceso, QStringLiteral("booValidar"));
}

// The flags are written as 1 or 0 and the object names joined by commas, as in "internet=1 kvo=0
// objetos=XMLIMP".
bool EtapasPrueba::booObtenerValoresCalculados(clsMI560& p_Proceso, ConjuntoObjetos&, ConjuntoObjetos& p_DatosInternet,
                                               bool p_booInternet, bool p_booKVO) {
    return booLlamada(p_Proceso, QStringLiteral("booObtenerValoresCalculados"),
                      QStringLiteral("internet=%1 kvo=%2 objetos=%3")
                          .arg(p_booInternet)
                          .arg(p_booKVO)
                          .arg(p_DatosInternet.keys().join(u',')));
}

bool EtapasPrueba::booObtenerFicheroPDF(clsMI560& p_Proceso, ConjuntoObjetos&, bool, clsPDF&, ColeccionTextos&) {
    return booLlamada(p_Proceso, QStringLiteral("booObtenerFicheroPDF"));
}

bool EtapasPrueba::booAcumularDeclaracionInternet(clsMI560& p_Proceso, ConjuntoObjetos&, ColeccionTextos&) {
    return booLlamada(p_Proceso, QStringLiteral("booAcumularDeclaracionInternet"));
}

bool EtapasPrueba::booImprimirDeclaracion(clsMI560& p_Proceso, ConjuntoObjetos&, const QString& p_strReferencia,
                                          progressmgr::clsGestorProgreso*) {
    // A reference made only of blanks is trimmed to nothing and leaves no detail in the record.
    return booLlamada(p_Proceso, QStringLiteral("booImprimirDeclaracion"), p_strReferencia.trimmed());
}

bool EtapasPrueba::booValidarModeloEjercicioPeriodoXML(clsMI560& p_Proceso, ListaDatosInternet& p_colDeclaraciones,
                                                       ColeccionErrores&, ColeccionTextos& p_colCabeceraXML) {
    // Added even when the answer turns out false.
    p_colCabeceraXML.add(strModelo);
    return booLlamada(p_Proceso, QStringLiteral("booValidarModeloEjercicioPeriodoXML"),
                      QString::number(p_colDeclaraciones.count()));
}

// The file name is left out of the record, so expected lines do not depend on a test's folder.
bool EtapasPrueba::booGenerarFicheroInternet(clsMI560& p_Proceso, const QString&, ListaDatosInternet&,
                                             ColeccionErrores&, ColeccionTextos&) {
    return booLlamada(p_Proceso, QStringLiteral("booGenerarFicheroInternet"));
}

bool EtapasPrueba::booImprimirHojaInternet(clsMI560& p_Proceso, ListaDatosInternet&, progressmgr::clsGestorProgreso*) {
    return booLlamada(p_Proceso, QStringLiteral("booImprimirHojaInternet"));
}

}  // namespace printmod::pruebas
