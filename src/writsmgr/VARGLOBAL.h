#pragma once
// The writs library's own instances of the six shared services, one of
// each for the whole library: the storage holding the connection to
// "DA.MDB", the message, screen, object and SQL connection managers loaded
// from it, and the print processor loaded with the writs' page layouts.
// They are created by PRINCIPAL::booInicializarGestores and dropped by
// PRINCIPAL::LiberarObjetosGlobales; every window, dialog and writ object of
// the library uses these same instances, and none of the main program's.
//
// The accessors raise FalloEscritos when the service is not there (the
// library was not started, or its start failed), so that a procedure
// reports it in its own box instead of working on nothing.

#include "msgmgr/clsGestorMensajes.h"
#include "objmgr/clsgestorObjetos.h"
#include "printproc/ClsProcesadorImpresion.h"
#include "querymgr/clsGestorConexSQL.h"
#include "screenmgr/clsGestorPantallas.h"
#include "storemgr/clsInterfazAlmacDAO36.h"

#include <memory>

namespace writsmgr::VARGLOBAL {

struct Servicios {
    std::unique_ptr<storemgr::clsInterfazAlmacDAO36> objInterfazAlmacenamiento;
    std::unique_ptr<msgmgr::clsGestorMensajes> objGestorMensajes;
    std::unique_ptr<screenmgr::clsGestorPantallas> objGestorPantallas;
    std::unique_ptr<objmgr::clsgestorObjetos> objGestorObjetos;
    std::unique_ptr<querymgr::clsGestorConexSQL> objGestorConexionesSQL;
    std::unique_ptr<printproc::ClsProcesadorImpresion> objProcesadorImpresion;
};

// The library's services (members null while not started).
Servicios& servicios();

storemgr::clsInterfazAlmacDAO36& objAlmacen();
msgmgr::clsGestorMensajes& objMensajes();
screenmgr::clsGestorPantallas& objPantallas();
objmgr::clsgestorObjetos& objObjetos();
querymgr::clsGestorConexSQL& objConexiones();
printproc::ClsProcesadorImpresion& objImpresion();

// True while every one of the six is there.
bool booServiciosIniciados();

}  // namespace writsmgr::VARGLOBAL
