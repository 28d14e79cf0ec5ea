#include "writsmgr/VARGLOBAL.h"

#include "writsmgr/FalloEscritos.h"

namespace writsmgr::VARGLOBAL {

namespace {

template <typename T>
T& exigir(const std::unique_ptr<T>& p_Servicio, const char* p_strNombre) {
    if (!p_Servicio)
        throw FalloEscritos(QStringLiteral("El %1 de los escritos no está iniciado.").arg(QLatin1String(p_strNombre)));
    return *p_Servicio;
}

}  // namespace

Servicios& servicios() {
    static Servicios s;
    return s;
}

storemgr::clsInterfazAlmacDAO36& objAlmacen() {
    return exigir(servicios().objInterfazAlmacenamiento, "almacenamiento");
}
msgmgr::clsGestorMensajes& objMensajes() { return exigir(servicios().objGestorMensajes, "gestor de mensajes"); }
screenmgr::clsGestorPantallas& objPantallas() { return exigir(servicios().objGestorPantallas, "gestor de pantallas"); }
objmgr::clsgestorObjetos& objObjetos() { return exigir(servicios().objGestorObjetos, "gestor de objetos"); }
querymgr::clsGestorConexSQL& objConexiones() {
    return exigir(servicios().objGestorConexionesSQL, "gestor de conexiones SQL");
}
printproc::ClsProcesadorImpresion& objImpresion() {
    return exigir(servicios().objProcesadorImpresion, "procesador de impresión");
}

bool booServiciosIniciados() {
    const Servicios& s = servicios();
    return s.objInterfazAlmacenamiento && s.objGestorMensajes && s.objGestorPantallas && s.objGestorObjetos &&
           s.objGestorConexionesSQL && s.objProcesadorImpresion;
}

}  // namespace writsmgr::VARGLOBAL
