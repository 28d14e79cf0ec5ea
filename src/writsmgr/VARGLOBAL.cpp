/*
 * Turns a set's owning pointers into references to the services behind them: the six accessors
 * share one check, exigir, which raises FalloEscritos for a member that is not there.
 */
#include "writsmgr/VARGLOBAL.h"

#include "writsmgr/FalloEscritos.h"

namespace writsmgr::VARGLOBAL {

namespace {

// The name only completes the message: "gestor de objetos" gives "El gestor de objetos de los
// escritos no está iniciado." The set goes on owning the service, so the reference is good only
// while that member stays in place.
template <typename T>
T& exigir(const std::unique_ptr<T>& p_Servicio, const char* p_strNombre) {
    if (!p_Servicio)
        throw FalloEscritos(QStringLiteral("El %1 de los escritos no está iniciado.").arg(QLatin1String(p_strNombre)));
    return *p_Servicio;
}

}  // namespace

storemgr::clsInterfazAlmacDAO36& objAlmacen(const Servicios& p_Servicios) {
    return exigir(p_Servicios.objInterfazAlmacenamiento, "almacenamiento");
}
msgmgr::clsGestorMensajes& objMensajes(const Servicios& p_Servicios) {
    return exigir(p_Servicios.objGestorMensajes, "gestor de mensajes");
}
screenmgr::clsGestorPantallas& objPantallas(const Servicios& p_Servicios) {
    return exigir(p_Servicios.objGestorPantallas, "gestor de pantallas");
}
objmgr::clsgestorObjetos& objObjetos(const Servicios& p_Servicios) {
    return exigir(p_Servicios.objGestorObjetos, "gestor de objetos");
}
querymgr::clsGestorConexSQL& objConexiones(const Servicios& p_Servicios) {
    return exigir(p_Servicios.objGestorConexionesSQL, "gestor de conexiones SQL");
}
printproc::ClsProcesadorImpresion& objImpresion(const Servicios& p_Servicios) {
    return exigir(p_Servicios.objProcesadorImpresion, "procesador de impresión");
}

// Answers false where the accessors would raise, so it can be asked of an empty or half-filled
// set.
bool booServiciosIniciados(const Servicios& p_Servicios) {
    const Servicios& s = p_Servicios;
    return s.objInterfazAlmacenamiento && s.objGestorMensajes && s.objGestorPantallas && s.objGestorObjetos &&
           s.objGestorConexionesSQL && s.objProcesadorImpresion;
}

}  // namespace writsmgr::VARGLOBAL
