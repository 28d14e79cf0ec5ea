#pragma once
// What the grid controller asks of the SQL connection manager: the column a
// connection maps to a property, the SELECT DISTINCT of a list query, and a
// fetched row moved into object instances. AdaptadorConexionesSQL lets any
// object with those three members answer (the connection manager of
// querymgr, or a test's own).

#include "common/InterfazAlmacenamiento.h"
#include "objmgr/TiposObjetos.h"
#include "querymgr/TiposConexiones.h"

#include <QString>
#include <QVariant>

namespace objmgr {
class clsgestorObjetos;
}

namespace screenmgr {

class InterfazConexionesSQL {
public:
    virtual ~InterfazConexionesSQL() = default;

    virtual QString strNombreCampoBas(const QString& p_strConexion, const QString& p_StrObjeto,
                                      const QString& p_strPropiedad) = 0;
    virtual bool booGenerarCONSULTA(const QString& p_strConexion, const objmgr::ConjuntoObjetos& p_Valores,
                                    const querymgr::CamposOrden& p_CamposOrden,
                                    const querymgr::CamposWhere& p_CamposWhere,
                                    const objmgr::clsgestorObjetos& p_GestorObjetos, SentenciaSQL& p_Sentencia) = 0;
    virtual QVariant booBAS_MEM(const QString& p_strConexion, const FilaDatos& p_BAS, objmgr::ConjuntoObjetos& p_MEM,
                                const objmgr::clsgestorObjetos& p_GestorObjetos) = 0;
};

template <typename Conexiones>
class AdaptadorConexionesSQL : public InterfazConexionesSQL {
public:
    explicit AdaptadorConexionesSQL(Conexiones& p_Conexiones) : m_Conexiones(p_Conexiones) {}

    QString strNombreCampoBas(const QString& p_strConexion, const QString& p_StrObjeto,
                              const QString& p_strPropiedad) override {
        return m_Conexiones.strNombreCampoBas(p_strConexion, p_StrObjeto, p_strPropiedad);
    }
    bool booGenerarCONSULTA(const QString& p_strConexion, const objmgr::ConjuntoObjetos& p_Valores,
                            const querymgr::CamposOrden& p_CamposOrden, const querymgr::CamposWhere& p_CamposWhere,
                            const objmgr::clsgestorObjetos& p_GestorObjetos, SentenciaSQL& p_Sentencia) override {
        return m_Conexiones.booGenerarCONSULTA(p_strConexion, p_Valores, p_CamposOrden, p_CamposWhere, p_GestorObjetos,
                                               p_Sentencia);
    }
    QVariant booBAS_MEM(const QString& p_strConexion, const FilaDatos& p_BAS, objmgr::ConjuntoObjetos& p_MEM,
                        const objmgr::clsgestorObjetos& p_GestorObjetos) override {
        return m_Conexiones.booBAS_MEM(p_strConexion, p_BAS, p_MEM, p_GestorObjetos);
    }

private:
    Conexiones& m_Conexiones;
};

}  // namespace screenmgr
