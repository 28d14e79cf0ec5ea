#pragma once
// The writs library's own instances of the six shared services, gathered
// in one plain struct: the storage holding the connection to "DA.MDB", the
// message, screen, object and SQL connection managers loaded from it, and
// the print processor loaded with the writs' page layouts. There is no
// library-wide set: a writ's show operation owns one for the life of the
// writ's window (PRINCIPAL::booInicializarGestores fills it,
// PRINCIPAL::LiberarObjetosGlobales empties it) and hands it to the writ
// object, through which the windows and dialogs reach it; none of them uses
// the main program's. A test owns its own set and fills only the members
// the window or class under test uses.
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

storemgr::clsInterfazAlmacDAO36& objAlmacen(const Servicios& p_Servicios);
msgmgr::clsGestorMensajes& objMensajes(const Servicios& p_Servicios);
screenmgr::clsGestorPantallas& objPantallas(const Servicios& p_Servicios);
objmgr::clsgestorObjetos& objObjetos(const Servicios& p_Servicios);
querymgr::clsGestorConexSQL& objConexiones(const Servicios& p_Servicios);
printproc::ClsProcesadorImpresion& objImpresion(const Servicios& p_Servicios);

// True while every one of the six is there.
bool booServiciosIniciados(const Servicios& p_Servicios);

}  // namespace writsmgr::VARGLOBAL
