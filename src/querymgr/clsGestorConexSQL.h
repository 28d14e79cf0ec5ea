#pragma once
// The SQL connection manager. A connection is a named mapping of object
// properties to the columns of one or more tables, defined by the rows of
// "INTERFACES_BAS" and read once through a storage. From it the manager
// generates INSERT, UPDATE, DELETE and SELECT statements for an object set,
// the SELECT DISTINCT of a list query, moves a fetched row into object
// instances, answers which column holds a property, and lists the tables
// and columns a working database must have.
//
// A statement is a SentenciaSQL: names between square brackets in its text,
// every value bound to a "?" (texts as they are, numbers checked to be
// numbers, dates rewritten from a validated date), so that no value can
// change what the statement does. A change or deletion whose key is empty
// is refused rather than generated to match nothing.
//
// Every member catches its own failures, shows them in its box and gives
// its failure result; nothing is thrown.

#include "common/InterfazAlmacenamiento.h"
#include "objmgr/clsgestorObjetos.h"
#include "common/platform/Collection.h"
#include "querymgr/TiposConexiones.h"
#include "querymgr/clsConexion.h"
#include "storemgr/TiposAlmacen.h"

#include <QString>
#include <QVariant>

namespace querymgr {

class clsGestorConexSQL {
public:
    clsGestorConexSQL();

    // An import connection ("IMPORTAR_..."): it maps the database of a
    // program that declarants are imported from, not this program's, so no
    // check of this program's design looks for its tables.
    static bool booConexionImportacion(const QString& p_strConexion);

    // Tables left out of the design list.
    platform::Collection<QString> colTablasExternas;
    // The read of the definitions: fields, table, order and options.
    platform::Collection<QString> CARGA_Conexiones_Campos;
    platform::Collection<QString> CARGA_Conexiones_Tablas;
    platform::Collection<QString> CARGA_Conexiones_Campos_Orden;
    platform::Collection<OpcionFiltro> CARGA_Conexiones_Opciones;

    // Discards the loaded connections and reads them again.
    bool booCargarConexiones(InterfazAlmacenamiento* p_InterfazAlmacenamiento);
    // The SELECT DISTINCT of a one-table connection, filtered by the
    // conditions whose value is not empty and ordered as asked.
    bool booGenerarCONSULTA(const QString& p_strConexion, const ConjuntoObjetos& p_Valores,
                            const CamposOrden& p_CamposOrden, const CamposWhere& p_CamposWhere,
                            const objmgr::clsgestorObjetos& p_GestorObjetos, SentenciaSQL& p_Sentencia) const;
    // One statement per table of the connection appended to p_SQL.
    bool booGenerarINSERT(const QString& p_strConexion, const ConjuntoObjetos& p_Datos,
                          const objmgr::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const;
    bool booGenerarSELECT(const QString& p_strConexion, const ConjuntoObjetos& p_Datos,
                          const objmgr::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const;
    bool booGenerarUPDATE(const QString& p_strConexion, const ConjuntoObjetos& p_Datos,
                          const objmgr::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const;
    bool booGenerarDELETE(const QString& p_strConexion, const ConjuntoObjetos& p_Datos,
                          const objmgr::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const;
    // Empties p_Lista and fills it with one entry per table of every
    // connection that is not external.
    void DiseñoBaseDatos(storemgr::ListaDiseño& p_Lista) const;
    // A fetched row of a one-table connection into p_MEM; holds true on
    // success and is empty on failure.
    QVariant booBAS_MEM(const QString& p_strConexion, const FilaDatos& p_BAS, ConjuntoObjetos& p_MEM,
                        const objmgr::clsgestorObjetos& p_GestorObjetos) const;
    // The same for the many rows of a list: the connection and its fields'
    // types are found once (booPlanBAS_MEM, false with booBAS_MEM's box
    // when they cannot be) and every row goes by the plan.
    bool booPlanBAS_MEM(const QString& p_strConexion, const objmgr::clsgestorObjetos& p_GestorObjetos,
                        PlanBAS_MEM& p_Plan) const;
    QVariant booBAS_MEM_Plan(const PlanBAS_MEM& p_Plan, const FilaDatos& p_BAS, ConjuntoObjetos& p_MEM,
                             const objmgr::clsgestorObjetos& p_GestorObjetos) const;
    // The column that the connection's first table maps to the object and
    // property (exact comparison); "" when none. Shows nothing.
    QString strNombreCampoBas(const QString& p_strConexion, const QString& p_StrObjeto,
                              const QString& p_strPropiedad) const;

    // The loaded connections, keyed by name, in load order.
    const platform::Collection<clsConexion>& Conexiones() const { return m_colConexiones; }

private:
    bool booDespacharSQL(const QString& p_strConexion, const ConjuntoObjetos& p_Datos,
                         const objmgr::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL,
                         TipoSentencia p_intTipo) const;
    bool booGenerar(const QString& p_strTitulo, const QString& p_strConexion, const ConjuntoObjetos& p_Datos,
                    const objmgr::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL, TipoSentencia p_intTipo) const;

    platform::Collection<clsConexion> m_colConexiones;
};

}  // namespace querymgr
