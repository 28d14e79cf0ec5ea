#pragma once
// One table of a connection: its column mappings in load order (ascending
// column name), and the statements generated over them: names in the text,
// every value bound to a "?" in the order of the text.

#include "objmgr/clsgestorObjetos.h"
#include "common/platform/Collection.h"
#include "querymgr/TiposConexiones.h"
#include "querymgr/clsConexionCampo.h"
#include "storemgr/TiposAlmacen.h"

#include <QString>
#include <QVariant>

namespace querymgr {

class clsConexionTabla {
public:
    // The column of the first mapping of that object and property (exact,
    // case-sensitive comparison); "" when none.
    QString strNombreCampoBas(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strNombre;
    // "[NAME]".
    QString strNombreSQL() const;
    // Loads the column mappings from the rows (column, key mark, object,
    // property, type), consuming them; stops at the first failure.
    bool booCargarTabla(const QString& p_strConexion, const QString& p_strTabla, ColeccionFilas& p_Filas);

    bool booGenerarINSERT(const ConjuntoObjetos& p_Datos, const objmgr::clsgestorObjetos& p_GestorObjetos,
                          SentenciaSQL& p_Sentencia) const;
    bool booGenerarUPDATE(const ConjuntoObjetos& p_Datos, const objmgr::clsgestorObjetos& p_GestorObjetos,
                          SentenciaSQL& p_Sentencia) const;
    bool booGenerarSELECT(const ConjuntoObjetos& p_Datos, const objmgr::clsgestorObjetos& p_GestorObjetos,
                          SentenciaSQL& p_Sentencia) const;
    // One fetched row, in column order, into the instances of p_MEM.
    bool booBAS_MEM(const FilaDatos& p_BAS, ConjuntoObjetos& p_MEM,
                    const objmgr::clsgestorObjetos& p_GestorObjetos) const;
    // The fields with their types and lengths, for many rows.
    void PrepararBAS_MEM(const objmgr::clsgestorObjetos& p_GestorObjetos, PlanBAS_MEM& p_Plan) const;
    // One fetched row by a plan.
    static bool booBAS_MEM(const PlanBAS_MEM& p_Plan, const FilaDatos& p_BAS, ConjuntoObjetos& p_MEM,
                           const objmgr::clsgestorObjetos& p_GestorObjetos);
    bool booGenerarDELETE(const ConjuntoObjetos& p_Datos, const objmgr::clsgestorObjetos& p_GestorObjetos,
                          SentenciaSQL& p_Sentencia) const;
    bool booGenerarCONSULTA(const ConjuntoObjetos& p_Valores, const CamposOrden& p_CamposOrden,
                            const CamposWhere& p_CamposWhere, const objmgr::clsgestorObjetos& p_GestorObjetos,
                            SentenciaSQL& p_Sentencia) const;
    // The table's entry of a design list: its name and its columns, each
    // as "[NAME]".
    void DiseñoBaseDatos(storemgr::ListaDiseño& p_Lista) const;

    // The mappings, keyed by column name, in load order.
    const platform::Collection<clsConexionCampo>& Campos() const { return m_colCampos; }

private:
    // The two texts trimmed, joined by the separator when both hold one.
    static QString strConcatenar(const QString& p_strPrimero, const QString& p_strSegundo,
                                 const QString& p_strSeparador);
    // "[C]=?" of every key column joined by " AND ", the key values
    // appended to p_Valores; throws when a key's value is empty, so that
    // the statement would match no row.
    QString strCondicionClave(const ConjuntoObjetos& p_Datos, const objmgr::clsgestorObjetos& p_GestorObjetos,
                              bool p_booClaveObligatoria, platform::SqlParameters& p_Valores) const;

    QString m_strConexion;
    platform::Collection<clsConexionCampo> m_colCampos;
};

}  // namespace querymgr
