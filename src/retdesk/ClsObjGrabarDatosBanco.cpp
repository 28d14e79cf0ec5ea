/*
 * Writes one declarant's account parts to its database row. The values go into an object instance
 * under the names the connection DATOS_BANCARIOS works with, the connection manager turns them
 * into an UPDATE, and the writing database runs it. Success is judged by the number of rows
 * changed and not only by the statement having run.
 */
#include "retdesk/ClsObjGrabarDatosBanco.h"

#include "retdesk/FalloPrograma.h"
#include "retdesk/clsDeclarante.h"
#include "retdesk/ServiciosPrograma.h"

#include "common/platform/RuntimeFailure.h"

namespace retdesk {

bool ClsObjGrabarDatosBanco::booMEM_BAS() {
    return platform::guardedStep(QStringLiteral("MEM->BAS"), false, [&] {
        objmgr::InstanciaObjeto declarante;
        declarante.add(platform::Value(strNif), QStringLiteral("NIF"));
        declarante.add(platform::Value(strCuenta), QStringLiteral("CUENTA"));
        declarante.add(platform::Value(strEntidad), QStringLiteral("ENTIDAD"));
        declarante.add(platform::Value(strDC), QStringLiteral("DC"));
        declarante.add(platform::Value(strSucursal), QStringLiteral("SUCURSAL"));
        objmgr::ConjuntoObjetos colDatos;
        colDatos.add(declarante, strObjetoDeclarante());
        querymgr::ListaSQL colSQL;
        // The generator fills colSQL, and exactly one statement is accepted: none, or two, ends in
        // false before anything is written. The list is counted from 1, hence valueAt(1) below.
        if (!exigir(m_Servicios.goGestorConexiones)
                 .booGenerarUPDATE(QStringLiteral("DATOS_BANCARIOS"), colDatos, exigir(m_Servicios.goGestorObjetos),
                                   colSQL) ||
            colSQL.count() != 1)
            return false;
        storemgr::clsInterfazAlmacDAO36& almacen = exigir(m_Servicios.goInterfazEscritura);
        if (!almacen.booEjecutarSQL(colSQL.valueAt(1), true, false)) return false;
        // A declarant deleted meanwhile would take the new account nowhere
        // while the window closed as if it had been saved.
        if (exigir(almacen.Dtb()).rowsChanged() != 1)
            throw FalloPrograma(
                QStringLiteral("El declarante ya no está grabado en la base de datos; no se han "
                               "guardado los datos bancarios."));
        return true;
    });
}

}  // namespace retdesk
