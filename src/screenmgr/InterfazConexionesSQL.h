#pragma once
// What the grid controller asks of the SQL connection manager: the column a
// connection maps to a property, the SELECT DISTINCT of a list query, and a
// fetched row moved into object instances (one by one, or by a plan for the
// rows of one load). AdaptadorConexionesSQL lets any object with the first
// three members answer (the connection manager of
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
    // The same for the many rows of one load: the connection's fields are
    // found once and each row goes by the plan. A manager without plans
    // answers false, and the rows go one by one through booBAS_MEM.
    virtual bool booPlanBAS_MEM(const QString&, const objmgr::clsgestorObjetos&, querymgr::PlanBAS_MEM&) {
        return false;
    }
    virtual QVariant booBAS_MEM_Plan(const querymgr::PlanBAS_MEM& p_Plan, const FilaDatos& p_BAS,
                                     objmgr::ConjuntoObjetos& p_MEM, const objmgr::clsgestorObjetos& p_GestorObjetos) {
        return booBAS_MEM(p_Plan.strConexion, p_BAS, p_MEM, p_GestorObjetos);
    }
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
    bool booPlanBAS_MEM(const QString& p_strConexion, const objmgr::clsgestorObjetos& p_GestorObjetos,
                        querymgr::PlanBAS_MEM& p_Plan) override {
        if constexpr (requires { m_Conexiones.booPlanBAS_MEM(p_strConexion, p_GestorObjetos, p_Plan); })
            return m_Conexiones.booPlanBAS_MEM(p_strConexion, p_GestorObjetos, p_Plan);
        else
            return InterfazConexionesSQL::booPlanBAS_MEM(p_strConexion, p_GestorObjetos, p_Plan);
    }
    QVariant booBAS_MEM_Plan(const querymgr::PlanBAS_MEM& p_Plan, const FilaDatos& p_BAS,
                             objmgr::ConjuntoObjetos& p_MEM, const objmgr::clsgestorObjetos& p_GestorObjetos) override {
        if constexpr (requires { m_Conexiones.booBAS_MEM_Plan(p_Plan, p_BAS, p_MEM, p_GestorObjetos); })
            return m_Conexiones.booBAS_MEM_Plan(p_Plan, p_BAS, p_MEM, p_GestorObjetos);
        else
            return InterfazConexionesSQL::booBAS_MEM_Plan(p_Plan, p_BAS, p_MEM, p_GestorObjetos);
    }

private:
    Conexiones& m_Conexiones;
};

}  // namespace screenmgr
