#pragma once
// One SQL connection: a named set of tables (ascending table name), each
// mapping object properties to its columns.

#include "objmgr/clsgestorObjetos.h"
#include "common/platform/Collection.h"
#include "querymgr/TiposConexiones.h"
#include "querymgr/clsConexionTabla.h"
#include "storemgr/TiposAlmacen.h"

#include <QString>

namespace querymgr {

class clsConexion {
public:
    // The column of a property in the connection's first table; "".
    QString strNombreCampoBas(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strNombre;
    // Loads the tables from the rows (table, column, key mark, object,
    // property, type), consuming them; stops at the first failure.
    bool booCargarConexion(const QString& p_strNombre, ColeccionFilas& p_Filas);
    // One statement of the kind per table, appended to p_SQL in table
    // order; a table that fails ends the loop.
    bool booGenerarSQL(TipoSentencia p_intTipo, const ConjuntoObjetos& p_Datos,
                       const objmgr::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const;
    void DiseñoBaseDatos(storemgr::ListaDiseño& p_Lista,
                         const platform::Collection<QString>& p_colTablasExternas) const;
    bool booGenerarCONSULTA(const ConjuntoObjetos& p_Valores, const CamposOrden& p_CamposOrden,
                            const CamposWhere& p_CamposWhere, const objmgr::clsgestorObjetos& p_GestorObjetos,
                            SentenciaSQL& p_Sentencia) const;
    bool booBAS_MEM(const FilaDatos& p_BAS, ConjuntoObjetos& p_MEM,
                    const objmgr::clsgestorObjetos& p_GestorObjetos) const;
    // The plan of its one table for many rows; false, with the box of
    // booBAS_MEM, for a connection of several tables.
    bool booPlanBAS_MEM(const objmgr::clsgestorObjetos& p_GestorObjetos, PlanBAS_MEM& p_Plan) const;

    // The tables, keyed by table name, in load order.
    const platform::Collection<clsConexionTabla>& Tablas() const { return m_colTablas; }

private:
    platform::Collection<clsConexionTabla> m_colTablas;
};

// The rows of the run whose first text, trimmed and upper-cased, equals
// that of the first row, moved out of p_Filas with that first text
// removed from each.
ColeccionFilas AgruparFilas(ColeccionFilas& p_Filas, QString& p_strNombre);

}  // namespace querymgr
