#include "printmod/EtapasMI560.h"

#include "printmod/clsMI560.h"

namespace printmod {

namespace {

// A stage this build does not have: the return it was asked for fails, with
// a grave entry that names the stage, so that nothing missing from its
// processing can pass for done.
bool booEtapaPendiente(clsMI560& p_Proceso, const QString& p_strEtapa) {
    p_Proceso.booAgregarEntrada(QStringLiteral("214"), QStringLiteral("GRV"), p_strEtapa);
    return false;
}

bool booEtapaPendiente(clsMI560& p_Proceso, ColeccionErrores& p_colErrores, const QString& p_strEtapa) {
    p_Proceso.booAgregarEntrada(p_colErrores, QStringLiteral("214"), QStringLiteral("GRV"), p_strEtapa,
                                kReferenciaFichero);
    return false;
}

}  // namespace

bool EtapasPendientes::booValidar(clsMI560& p_Proceso, clsDeclaracion560&, ConjuntoObjetos&, ColeccionErrores&) {
    return booEtapaPendiente(p_Proceso, QStringLiteral("booValidar"));
}

bool EtapasPendientes::booObtenerValoresCalculados(clsMI560& p_Proceso, ConjuntoObjetos&, ConjuntoObjetos&, bool,
                                                   bool) {
    return booEtapaPendiente(p_Proceso, QStringLiteral("booObtenerValoresCalculados"));
}

bool EtapasPendientes::booObtenerFicheroPDF(clsMI560& p_Proceso, ConjuntoObjetos&, bool, clsPDF&, ColeccionTextos&) {
    return booEtapaPendiente(p_Proceso, QStringLiteral("booObtenerFicheroPDF"));
}

bool EtapasPendientes::booAcumularDeclaracionInternet(clsMI560& p_Proceso, ConjuntoObjetos&, ColeccionTextos&) {
    return booEtapaPendiente(p_Proceso, QStringLiteral("booAcumularDeclaracionInternet"));
}

bool EtapasPendientes::booImprimirDeclaracion(clsMI560& p_Proceso, ConjuntoObjetos&, const QString&,
                                              progressmgr::clsGestorProgreso*) {
    return booEtapaPendiente(p_Proceso, QStringLiteral("booImprimirDeclaracion"));
}

bool EtapasPendientes::booValidarModeloEjercicioPeriodoXML(clsMI560& p_Proceso, ListaDatosInternet&,
                                                           ColeccionErrores& p_colErrores, ColeccionTextos&) {
    return booEtapaPendiente(p_Proceso, p_colErrores, QStringLiteral("booValidarModeloEjercicioPeriodoXML"));
}

bool EtapasPendientes::booGenerarFicheroInternet(clsMI560& p_Proceso, const QString&, ListaDatosInternet&,
                                                 ColeccionErrores& p_colErrores, ColeccionTextos&) {
    return booEtapaPendiente(p_Proceso, p_colErrores, QStringLiteral("booGenerarFicheroInternet"));
}

bool EtapasPendientes::booImprimirHojaInternet(clsMI560&, ListaDatosInternet&, progressmgr::clsGestorProgreso*) {
    // No error collection to write to: the driver's closing makes the
    // failed run grave.
    return false;
}

}  // namespace printmod
