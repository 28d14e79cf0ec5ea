#pragma once
// The shared objects of the main program, gathered in one plain struct.
//
// One object of this struct is owned by whoever runs the program (the
// executable's main, a test's fixture) for the whole run; Main fills it in
// its fixed order, LiberarObjetosGlobales empties it, TerminarProceso lets
// the network manager go last. Every window and model class of the program
// is handed this object when it is made and borrows from it what it needs;
// none of them owns, replaces or releases a member. A window or a model
// class used on its own (a test) is handed an object that holds only the
// members it uses: a member it reaches that was never set is the runtime's
// "object not set" failure of the procedure that needed it, never a crash.
//
// The members keep the names the program's design gives the shared objects.

#include "errmgr/clsGestorErrores.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "formval/clsGesVal560.h"
#include "msgmgr/clsGestorMensajes.h"
#include "objmgr/clsgestorObjetos.h"
#include "querymgr/clsGestorConexSQL.h"
#include "retdesk/clsGestorRed.h"
#include "screenmgr/clsGestorPantallas.h"
#include "storemgr/TiposAlmacen.h"
#include "storemgr/clsInterfazAlmacDAO36.h"

#include <QString>

#include <memory>

namespace retdesk {

struct ServiciosPrograma {
    std::shared_ptr<screenmgr::clsGestorPantallas> goGestorPantallas;
    std::unique_ptr<clsGestorRed> goGestorRed;
    // The reference database (read only) and the working database.
    std::shared_ptr<storemgr::clsInterfazAlmacDAO36> goInterfazLectura;
    std::shared_ptr<storemgr::clsInterfazAlmacDAO36> goInterfazEscritura;
    std::shared_ptr<msgmgr::clsGestorMensajes> goGestorMensajes;
    std::shared_ptr<objmgr::clsgestorObjetos> goGestorObjetos;
    // The code lists.
    std::shared_ptr<storemgr::ColeccionListas> Listas;
    std::shared_ptr<errmgr::clsGestorErrores> goGestorErrores;
    // The return-form validator.
    std::shared_ptr<formval::clsGesVal560> goGestorValidaciones;
    std::shared_ptr<querymgr::clsGestorConexSQL> goGestorConexiones;
    // The record formats of the print module's data file.
    std::shared_ptr<filemgr::clsProcesadorFicheros> goProcesadorFicheros;
    // The work folder of the installation.
    QString gstrCarpetaTrabajo;
};

}  // namespace retdesk
