/*
 * Holds the tables of one connection and passes each SQL request on to them. Loading cuts the
 * incoming rows into runs of one table name, and each run becomes a table keyed by that name.
 * Statement generation and the database design then walk the tables in that order, while list
 * queries and the reading of rows require exactly one table. The work runs inside guarded steps,
 * so a failure thrown in a table or a field reaches the caller as false. Loading has to come
 * first, since every other member works on the tables it leaves.
 */
#include "querymgr/clsConexion.h"

#include "common/FuncColecciones.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "storemgr/FalloAlmacen.h"

namespace querymgr {

using storemgr::FalloAlmacen;

namespace {

const QString& strTituloUnaTabla() {
    static const QString titulo = QStringLiteral("Desarrollo");
    return titulo;
}

}  // namespace

// Only neighbouring rows are grouped, so the rows of a table must come together. From "clientes ",
// "CLIENTES", "PAGOS" it takes the first two under "CLIENTES" and leaves "PAGOS" in front for the
// next call. With no rows, both group and name come back empty.
ColeccionFilas AgruparFilas(ColeccionFilas& p_Filas, QString& p_strNombre) {
    ColeccionFilas grupo;
    p_strNombre = p_Filas.isEmpty() ? QString() : platform::upperCase(platform::trimBlanks(p_Filas.at(1)->valueAt(1)));
    // The emptiness test comes first because the loop removes rows, and at(1) has nothing to point
    // to after the last one.
    while (!p_Filas.isEmpty() && platform::upperCase(platform::trimBlanks(p_Filas.at(1)->valueAt(1))) == p_strNombre) {
        FilaDatos fila = std::move(*p_Filas.at(1));
        p_Filas.removeAt(1);
        // Without the table name the column moves to position 1, where
        // clsConexionCampo::booCargarPropiedades expects it.
        fila.removeAt(1);
        grupo.add(std::move(fila));
    }
    return grupo;
}

QString clsConexion::strNombreCampoBas(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    // at(1) is null in a connection without tables, which gives the empty text.
    const clsConexionTabla* tabla = m_colTablas.at(1);
    return tabla ? tabla->strNombreCampoBas(p_strObjeto, p_strPropiedad) : QString();
}

bool clsConexion::booCargarConexion(const QString& p_strNombre, ColeccionFilas& p_Filas) {
    return platform::guardedStep(QStringLiteral("Carga de Conexion"), false, [&] {
        // A reload starts from nothing. After a failure the tables loaded before it stay, so the
        // result must be checked.
        FuncColecciones::VaciarColeccion(m_colTablas);
        strNombre = p_strNombre;
        while (!p_Filas.isEmpty()) {
            QString nombreTabla;
            // Takes at least one row each time, which is what ends the loop.
            ColeccionFilas grupo = AgruparFilas(p_Filas, nombreTabla);
            clsConexionTabla tabla;
            if (!tabla.booCargarTabla(strNombre, nombreTabla, grupo)) return false;
            // A table name that returns after another table's rows forms a second group with a key
            // already in use, and the load fails.
            if (!m_colTablas.add(std::move(tabla), nombreTabla))
                throw FalloAlmacen(FuncColecciones::strTextoClaveDuplicada());
        }
        return true;
    });
}

bool clsConexion::booGenerarSQL(TipoSentencia p_intTipo, const ConjuntoObjetos& p_Datos,
                                const objmgr::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const {
    return platform::guardedStep(QStringLiteral("Generar SQL"), false, [&] {
        for (const auto& entrada : m_colTablas) {
            const clsConexionTabla& tabla = entrada.value;
            SentenciaSQL sql;
            // Stays false for a kind outside the enumeration, which therefore ends as a failure.
            bool booCorrecto = false;
            switch (p_intTipo) {
            case sqlINSERT: booCorrecto = tabla.booGenerarINSERT(p_Datos, p_GestorObjetos, sql); break;
            case sqlUPDATE: booCorrecto = tabla.booGenerarUPDATE(p_Datos, p_GestorObjetos, sql); break;
            case sqlDELETE: booCorrecto = tabla.booGenerarDELETE(p_Datos, p_GestorObjetos, sql); break;
            case sqlSELECT: booCorrecto = tabla.booGenerarSELECT(p_Datos, p_GestorObjetos, sql); break;
            }
            if (!booCorrecto) return false;
            // Statements are appended as they are made: if the third table fails, those of the
            // first two are already in p_SQL.
            p_SQL.add(std::move(sql));
        }
        return true;
    });
}

void clsConexion::DiseñoBaseDatos(storemgr::ListaDiseño& p_Lista,
                                  const platform::Collection<QString>& p_colTablasExternas) const {
    platform::guardedRun(QStringLiteral("Diseño Base Datos"), [&] {
        for (const auto& entrada : m_colTablas) {
            const clsConexionTabla& tabla = entrada.value;
            bool booExterna = false;
            // The outside names are given the bracketed form of strNombreSQL before comparing, so
            // "clientes " matches "[CLIENTES]".
            for (const auto& externa : p_colTablasExternas)
                if (u'[' + platform::upperCase(platform::trimBlanks(externa.value)) + u']' == tabla.strNombreSQL())
                    booExterna = true;
            if (!booExterna) tabla.DiseñoBaseDatos(p_Lista);
        }
    });
}

bool clsConexion::booGenerarCONSULTA(const ConjuntoObjetos& p_Valores, const CamposOrden& p_CamposOrden,
                                     const CamposWhere& p_CamposWhere, const objmgr::clsgestorObjetos& p_GestorObjetos,
                                     SentenciaSQL& p_Sentencia) const {
    return platform::guardedStep(QStringLiteral("Generar CONSULTA"), false, [&] {
        // A connection with no tables is turned away here too, which makes at(1) below certain to
        // exist.
        if (m_colTablas.count() != 1) {
            platform::showInformation(strTituloUnaTabla(),
                                      QStringLiteral("Solo pueden efectuarse consultas sobre conexiones con una sola "
                                                     "tabla."));
            return false;
        }
        return m_colTablas.at(1)->booGenerarCONSULTA(p_Valores, p_CamposOrden, p_CamposWhere, p_GestorObjetos,
                                                     p_Sentencia);
    });
}

bool clsConexion::booBAS_MEM(const FilaDatos& p_BAS, ConjuntoObjetos& p_MEM,
                             const objmgr::clsgestorObjetos& p_GestorObjetos) const {
    // The plan is built anew for this one row; a caller with many rows prepares it once through
    // booPlanBAS_MEM.
    PlanBAS_MEM plan;
    if (!booPlanBAS_MEM(p_GestorObjetos, plan)) return false;
    return platform::guardedStep(QStringLiteral("BAS->MEM"), false,
                                 [&] { return clsConexionTabla::booBAS_MEM(plan, p_BAS, p_MEM, p_GestorObjetos); });
}

bool clsConexion::booPlanBAS_MEM(const objmgr::clsgestorObjetos& p_GestorObjetos, PlanBAS_MEM& p_Plan) const {
    return platform::guardedStep(QStringLiteral("BAS->MEM"), false, [&] {
        if (m_colTablas.count() != 1) {
            platform::showInformation(strTituloUnaTabla(),
                                      QStringLiteral("Solo pueden efectuarse recuperaciones de datos conexiones con "
                                                     "una sola tabla."));
            return false;
        }
        // Reports nothing back: a field whose dictionary lookup fails still enters the plan, and
        // the result here is true.
        m_colTablas.at(1)->PrepararBAS_MEM(p_GestorObjetos, p_Plan);
        return true;
    });
}

}  // namespace querymgr
