/*
 * Loads named connections from storage rows into one keyed collection, then serves each request by
 * finding the connection and handing it the work. booCargarConexiones has to succeed first, since
 * the generators, the row plans and the column lookup all read that collection. The INSERT,
 * SELECT, UPDATE and DELETE entries share one path through booGenerar and booDespacharSQL. Fetched
 * rows take another, in which a plan is made once and then applied row by row. Failures are thrown
 * or returned inside guarded steps, which turn them into each method's failure result.
 */
#include "querymgr/clsGestorConexSQL.h"

#include "common/FuncColecciones.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "storemgr/FalloAlmacen.h"

namespace querymgr {

using storemgr::FalloAlmacen;

namespace {

// Shared by the lookups that treat an unknown name as a failure, so they all report it in the same
// words. The quotes make an empty name or stray blanks visible in the message.
QString strTextoSinConexion(const QString& p_strConexion) {
    return QStringLiteral("No existe la conexión '%1'.").arg(p_strConexion);
}

}  // namespace

clsGestorConexSQL::clsGestorConexSQL() {
    CARGA_Conexiones_Tablas.add(QStringLiteral("INTERFACES_BAS"));
    // The order of the names matters: after connection and table come column, key mark, object,
    // property and type, the order in which a table reads its rows.
    for (const char* campo : {"CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD", "TIPO_BAS"})
        CARGA_Conexiones_Campos.add(QString::fromLatin1(campo));
    // Sorting by connection first keeps the rows of one connection together for the grouping in
    // booCargarConexiones; sorting by column last gives the mappings their load order.
    for (const char* campo : {"CONEXION", "TABLA", "CAMPO"})
        CARGA_Conexiones_Campos_Orden.add(QString::fromLatin1(campo));
}

bool clsGestorConexSQL::booCargarConexiones(InterfazAlmacenamiento* p_InterfazAlmacenamiento) {
    return platform::guardedStep(QStringLiteral("Cargar Conexiones"), false, [&] {
        // Emptied before the storage is checked, so a failed load never leaves the old connections
        // in use. One that fails midway keeps those already added.
        FuncColecciones::VaciarColeccion(m_colConexiones);
        if (!p_InterfazAlmacenamiento)
            throw FalloAlmacen(QStringLiteral("No se ha indicado el interfaz de almacenamiento."));
        // The storage is given a copy, so the member list stays as built for a later load.
        platform::Collection<QString> campos = CARGA_Conexiones_Campos;
        ColeccionFilas filas;
        if (!p_InterfazAlmacenamiento->booRecuperarDatos(campos, CARGA_Conexiones_Tablas, CARGA_Conexiones_Opciones,
                                                         CARGA_Conexiones_Campos_Orden, filas))
            return false;
        // Each pass takes one connection's rows out of filas, and the loop ends when none are
        // left. Rows for A, A and B, in that order, take two passes.
        while (!filas.isEmpty()) {
            QString nombre;
            ColeccionFilas grupo = AgruparFilas(filas, nombre);
            clsConexion conexion;
            if (!conexion.booCargarConexion(nombre, grupo)) return false;
            // A name that comes up a second time ends the load instead of replacing or merging
            // with the first connection.
            if (!m_colConexiones.add(std::move(conexion), nombre))
                throw FalloAlmacen(FuncColecciones::strTextoClaveDuplicada());
        }
        return true;
    });
}

bool clsGestorConexSQL::booGenerarCONSULTA(const QString& p_strConexion, const ConjuntoObjetos& p_Valores,
                                           const CamposOrden& p_CamposOrden, const CamposWhere& p_CamposWhere,
                                           const objmgr::clsgestorObjetos& p_GestorObjetos,
                                           SentenciaSQL& p_Sentencia) const {
    return platform::guardedStep(QStringLiteral("Generar CONSULTA"), false, [&] {
        // Reset before the lookup, so an unknown connection leaves an empty statement and not the
        // one from an earlier call.
        p_Sentencia = SentenciaSQL();
        const clsConexion* conexion = m_colConexiones.find(p_strConexion);
        if (!conexion) throw FalloAlmacen(strTextoSinConexion(p_strConexion));
        return conexion->booGenerarCONSULTA(p_Valores, p_CamposOrden, p_CamposWhere, p_GestorObjetos, p_Sentencia);
    });
}

// The operation's title goes on this outer step, while booDespacharSQL runs its own under a fixed
// title. A failure caught in there arrives here as false, not as an exception.
bool clsGestorConexSQL::booGenerar(const QString& p_strTitulo, const QString& p_strConexion,
                                   const ConjuntoObjetos& p_Datos, const objmgr::clsgestorObjetos& p_GestorObjetos,
                                   ListaSQL& p_SQL, TipoSentencia p_intTipo) const {
    return platform::guardedStep(
        p_strTitulo, false, [&] { return booDespacharSQL(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, p_intTipo); });
}

// This and the next three methods differ only in the title and the statement type they pass on.
// None of them empties p_SQL, so successive calls can build up one list.
bool clsGestorConexSQL::booGenerarINSERT(const QString& p_strConexion, const ConjuntoObjetos& p_Datos,
                                         const objmgr::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const {
    return booGenerar(QStringLiteral("Generar INSERT"), p_strConexion, p_Datos, p_GestorObjetos, p_SQL, sqlINSERT);
}

bool clsGestorConexSQL::booGenerarSELECT(const QString& p_strConexion, const ConjuntoObjetos& p_Datos,
                                         const objmgr::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const {
    return booGenerar(QStringLiteral("Generar SELECT"), p_strConexion, p_Datos, p_GestorObjetos, p_SQL, sqlSELECT);
}

bool clsGestorConexSQL::booGenerarUPDATE(const QString& p_strConexion, const ConjuntoObjetos& p_Datos,
                                         const objmgr::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const {
    return booGenerar(QStringLiteral("Generar UPDATE"), p_strConexion, p_Datos, p_GestorObjetos, p_SQL, sqlUPDATE);
}

bool clsGestorConexSQL::booGenerarDELETE(const QString& p_strConexion, const ConjuntoObjetos& p_Datos,
                                         const objmgr::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const {
    return booGenerar(QStringLiteral("Generar DELETE"), p_strConexion, p_Datos, p_GestorObjetos, p_SQL, sqlDELETE);
}

bool clsGestorConexSQL::booDespacharSQL(const QString& p_strConexion, const ConjuntoObjetos& p_Datos,
                                        const objmgr::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL,
                                        TipoSentencia p_intTipo) const {
    return platform::guardedStep(QStringLiteral("Generar SQL"), false, [&] {
        const clsConexion* conexion = m_colConexiones.find(p_strConexion);
        if (!conexion) throw FalloAlmacen(strTextoSinConexion(p_strConexion));
        return conexion->booGenerarSQL(p_intTipo, p_Datos, p_GestorObjetos, p_SQL);
    });
}

// Looks only at the text, so the connection need not be loaded. Case does not matter:
// "importar_clientes" gives true, but "IMPORTAR" without the underscore gives false.
bool clsGestorConexSQL::booConexionImportacion(const QString& p_strConexion) {
    return platform::upperCase(platform::trimBlanks(p_strConexion)).startsWith(QLatin1String("IMPORTAR_"));
}

void clsGestorConexSQL::DiseñoBaseDatos(storemgr::ListaDiseño& p_Lista) const {
    platform::guardedRun(QStringLiteral("Diseño Base Datos"), [&] {
        // Emptied once, before the loop, because each connection adds its own tables to the same
        // list.
        FuncColecciones::VaciarColeccion(p_Lista);
        for (const auto& conexion : m_colConexiones) conexion.value.DiseñoBaseDatos(p_Lista, colTablasExternas);
    });
}

// Makes a plan for a single row and drops it afterwards. If planning fails, booPlanBAS_MEM has
// already dealt with the failure, so only the empty result is returned.
QVariant clsGestorConexSQL::booBAS_MEM(const QString& p_strConexion, const FilaDatos& p_BAS, ConjuntoObjetos& p_MEM,
                                       const objmgr::clsgestorObjetos& p_GestorObjetos) const {
    PlanBAS_MEM plan;
    if (!booPlanBAS_MEM(p_strConexion, p_GestorObjetos, plan)) return QVariant();
    return booBAS_MEM_Plan(plan, p_BAS, p_MEM, p_GestorObjetos);
}

bool clsGestorConexSQL::booPlanBAS_MEM(const QString& p_strConexion, const objmgr::clsgestorObjetos& p_GestorObjetos,
                                       PlanBAS_MEM& p_Plan) const {
    return platform::guardedStep(QStringLiteral("BAS->MEM"), false, [&] {
        // The name is trimmed and upper-cased for this lookup, whereas the other methods search
        // with it as given. The message and the plan keep the caller's spelling.
        const clsConexion* conexion = m_colConexiones.find(platform::upperCase(platform::trimBlanks(p_strConexion)));
        if (!conexion) throw FalloAlmacen(strTextoSinConexion(p_strConexion));
        p_Plan.strConexion = p_strConexion;
        return conexion->booPlanBAS_MEM(p_GestorObjetos, p_Plan);
    });
}

QVariant clsGestorConexSQL::booBAS_MEM_Plan(const PlanBAS_MEM& p_Plan, const FilaDatos& p_BAS, ConjuntoObjetos& p_MEM,
                                            const objmgr::clsgestorObjetos& p_GestorObjetos) const {
    const bool booCorrecto = platform::guardedStep(QStringLiteral("BAS->MEM"), false, [&] {
        // The connection is not looked up again; what the row needs from the mapping comes from
        // the plan.
        return clsConexionTabla::booBAS_MEM(p_Plan, p_BAS, p_MEM, p_GestorObjetos);
    });
    // A failure gives nothing, not false.
    return booCorrecto ? QVariant(true) : QVariant();
}

// An unknown connection is not an error here. It gives the same "" as an unmapped property or a
// caught failure, so callers cannot tell these cases apart.
QString clsGestorConexSQL::strNombreCampoBas(const QString& p_strConexion, const QString& p_StrObjeto,
                                             const QString& p_strPropiedad) const {
    return platform::guardedStepSilent(QString(), [&] {
        const clsConexion* conexion = m_colConexiones.find(p_strConexion);
        return conexion ? conexion->strNombreCampoBas(p_StrObjeto, p_strPropiedad) : QString();
    });
}

}  // namespace querymgr
