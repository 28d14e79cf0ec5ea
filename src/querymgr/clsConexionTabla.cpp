/*
 * Builds the parameterised SQL of one table and moves the rows read back into objects. The fields,
 * loaded once in row order, drive everything: column lists, "?" marks and bound values are
 * produced in that same order, and a row is read back by position against it. INSERT, UPDATE,
 * SELECT and DELETE take their values from the caller's objects, the last three through a shared
 * key condition. The list query adds filters and order, whose texts are checked before they enter
 * the statement. Row reading goes through a plan that looks up the property types beforehand.
 */
#include "querymgr/clsConexionTabla.h"

#include "common/FuncColecciones.h"
#include "common/FuncConversionYColecciones.h"
#include "objmgr/FalloObjetos.h"
#include "common/platform/MessageService.h"
#include "storemgr/FalloAlmacen.h"
#include "common/platform/DatabaseError.h"
#include "common/platform/JetDialect.h"
#include "common/platform/JetFunctions.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace querymgr {

using storemgr::FalloAlmacen;

namespace {

// The comparison operators a list query may use. Operator and direction
// are written into the text as given, so nothing else may pass.
bool booOperadorValido(const QString& p_strOperador) {
    static const QStringList operadores = {QStringLiteral("="),    QStringLiteral("<>"),      QStringLiteral("<"),
                                           QStringLiteral(">"),    QStringLiteral("<="),      QStringLiteral(">="),
                                           QStringLiteral("LIKE"), QStringLiteral("NOT LIKE")};
    // Runs of blanks are reduced to one and case is ignored, so "not   like" passes as "NOT LIKE".
    return operadores.contains(platform::upperCase(p_strOperador.simplified()));
}

bool booDireccionValida(const QString& p_strDireccion) {
    const QString d = platform::upperCase(p_strDireccion.trimmed());
    // An empty direction is accepted; SQL then sorts ascending.
    return d.isEmpty() || d == QLatin1String("ASC") || d == QLatin1String("DESC");
}

// An order column is written unbracketed, so it must be a bare name (or a
// name already in brackets).
bool booNombreColumnaValido(const QString& p_strNombre) {
    // Letters are taken in the Unicode sense, so "AÑO" passes, as does "[Fecha alta]". A list such
    // as "A, B", a qualified "T.C" or an expression does not.
    static const QRegularExpression nombre(QStringLiteral("^([\\p{L}_][\\p{L}\\p{N}_]*|\\[[^\\[\\]]+\\])$"));
    return nombre.match(p_strNombre.trimmed()).hasMatch();
}

QString strTexto(const QVariant* p_varValor, const QString& p_strClave) {
    // A missing entry is an error with the database's own "not found" text, so it is not mistaken
    // for an empty one.
    if (!p_varValor)
        throw FalloAlmacen(
            platform::DatabaseError::make(platform::DatabaseError::kItemNotFound, p_strClave).description());
    return p_varValor->toString();
}

}  // namespace

// Joins list items without stray separators: "" and "[A]" give "[A]", and adding "[B]" with ", "
// gives "[A], [B]". The callers can therefore start from an empty text and need no special case
// for the first item. Both parts are trimmed, so any space wanted between them must be in the
// separator.
QString clsConexionTabla::strConcatenar(const QString& p_strPrimero, const QString& p_strSegundo,
                                        const QString& p_strSeparador) {
    const QString primero = platform::trimBlanks(p_strPrimero);
    const QString segundo = platform::trimBlanks(p_strSegundo);
    if (segundo.isEmpty()) return primero;
    return primero.isEmpty() ? segundo : primero + p_strSeparador + segundo;
}

QString clsConexionTabla::strNombreCampoBas(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    // The comparison is exact and the loaded names are trimmed and in capitals, so the caller must
    // pass them that way. If several columns hold the same property, the first one loaded is
    // returned.
    for (const auto& campo : m_colCampos)
        if (campo.value.strObjeto == p_strObjeto && campo.value.strPropiedad == p_strPropiedad)
            return campo.value.strNombre;
    return QString();
}

QString clsConexionTabla::strNombreSQL() const {
    return u'[' + platform::upperCase(platform::trimBlanks(strNombre)) + u']';
}

bool clsConexionTabla::booCargarTabla(const QString& p_strConexion, const QString& p_strTabla,
                                      ColeccionFilas& p_Filas) {
    return platform::guardedStep(QStringLiteral("Cargar Tabla"), false, [&] {
        // A reload starts with no fields. If a later row fails, the ones loaded before it remain,
        // so a false result means a table that is incomplete.
        FuncColecciones::VaciarColeccion(m_colCampos);
        // Kept for the error texts of the list query.
        m_strConexion = p_strConexion;
        strNombre = p_strTabla;
        // The name is written between brackets in every statement, so one that does not fit there
        // is refused before any field is read.
        if (strNombre.isEmpty() || !platform::bracketedSqlName(strNombre))
            throw FalloAlmacen(QStringLiteral("El nombre de tabla '%1' de la conexión %2 no es válido.")
                                   .arg(strNombre, p_strConexion));
        while (!p_Filas.isEmpty()) {
            clsConexionCampo campo;
            const bool booCorrecto = campo.booCargarPropiedades(p_strConexion, p_strTabla, *p_Filas.at(1));
            // The row is removed before the result is looked at, so a refused row is consumed as
            // well.
            p_Filas.removeAt(1);
            if (!booCorrecto) return false;
            // Copied first, because the field is moved into the collection by the call that needs
            // its key.
            const QString clave = campo.strNombre;
            if (!m_colCampos.add(std::move(campo), clave))
                throw FalloAlmacen(FuncColecciones::strTextoClaveDuplicada());
        }
        return true;
    });
}

// Returns "[A]=? AND [B]=?" for two key columns and appends their values in the same order. It
// adds to p_Valores without clearing it, which lets an UPDATE put the values of its SET part in
// first. The flag decides what an empty key means: an error for statements that change rows, and a
// plain search without results for a SELECT.
QString clsConexionTabla::strCondicionClave(const ConjuntoObjetos& p_Datos,
                                            const objmgr::clsgestorObjetos& p_GestorObjetos, bool p_booClaveObligatoria,
                                            platform::SqlParameters& p_Valores) const {
    QString condicion;
    for (const auto& entrada : m_colCampos) {
        const clsConexionCampo& campo = entrada.value;
        if (!campo.booClave) continue;
        const platform::SqlValue valor = campo.ValorBAS(p_Datos, p_GestorObjetos);
        // "[K]=NULL" matches no row: a change or deletion through it would
        // do nothing and still succeed.
        if (p_booClaveObligatoria && valor.isNull())
            throw FalloAlmacen(QStringLiteral("La clave %1 de la tabla %2 está vacía: la sentencia no afectaría a "
                                              "ningún registro.")
                                   .arg(campo.strNombreSQL(), strNombreSQL()));
        // Mark and value are added in the same turn; one without the other would shift every later
        // parameter.
        condicion = strConcatenar(condicion, campo.strNombreSQL() + QStringLiteral("=?"), QStringLiteral(" AND "));
        p_Valores.add(valor);
    }
    return condicion;
}

// For columns A and B of table T the result is "INSERT INTO [T] ([A], [B]) VALUES (?, ?)" with two
// values.
bool clsConexionTabla::booGenerarINSERT(const ConjuntoObjetos& p_Datos, const objmgr::clsgestorObjetos& p_GestorObjetos,
                                        SentenciaSQL& p_Sentencia) const {
    return platform::guardedStep(QStringLiteral("Generar Insert"), false, [&] {
        QString columnas, marcas;
        platform::SqlParameters valores;
        for (const auto& entrada : m_colCampos) {
            columnas = strConcatenar(columnas, entrada.value.strNombreSQL(), QStringLiteral(", "));
            marcas = strConcatenar(marcas, QStringLiteral("?"), QStringLiteral(", "));
            // A column without a value is not left out but bound as NULL, so columns, marks and
            // values stay equal in number.
            valores.add(entrada.value.ValorBAS(p_Datos, p_GestorObjetos));
        }
        p_Sentencia = {QStringLiteral("INSERT INTO ") + strNombreSQL() + QStringLiteral(" (") + columnas +
                           QStringLiteral(") VALUES (") + marcas + u')',
                       std::move(valores)};
        return true;
    });
}

bool clsConexionTabla::booGenerarUPDATE(const ConjuntoObjetos& p_Datos, const objmgr::clsgestorObjetos& p_GestorObjetos,
                                        SentenciaSQL& p_Sentencia) const {
    return platform::guardedStep(QStringLiteral("Generar Update"), false, [&] {
        // Key and other columns are gathered apart, because the key assignments are needed only
        // when there is nothing else to set.
        QString asignaciones, asignacionesClave;
        platform::SqlParameters valores, valoresClave;
        for (const auto& entrada : m_colCampos) {
            const clsConexionCampo& campo = entrada.value;
            const QString asignacion = campo.strNombreSQL() + QStringLiteral("=?");
            const platform::SqlValue valor = campo.ValorBAS(p_Datos, p_GestorObjetos);
            if (campo.booClave) {
                asignacionesClave = strConcatenar(asignacionesClave, asignacion, QStringLiteral(", "));
                valoresClave.add(valor);
            } else {
                asignaciones = strConcatenar(asignaciones, asignacion, QStringLiteral(", "));
                valores.add(valor);
            }
        }
        // A table made only of key columns has nothing else to set; setting
        // the keys to themselves keeps the statement valid and still tells,
        // by the rows it changes, whether the row is there.
        if (asignaciones.isEmpty()) {
            asignaciones = asignacionesClave;
            // The values must follow their assignments. For a single key A the statement becomes
            // "SET [A]=? WHERE [A]=?", with the value of A bound twice: here and by the condition.
            valores = std::move(valoresClave);
        }
        // Called after the SET values are complete, because parameters are bound by position.
        // "UPDATE [T] SET [B]=? WHERE [A]=?" needs the value of B first and that of A second.
        const QString condicion = strCondicionClave(p_Datos, p_GestorObjetos, true, valores);
        p_Sentencia = {QStringLiteral("UPDATE ") + strNombreSQL() + QStringLiteral(" SET ") + asignaciones +
                           QStringLiteral(" WHERE ") + condicion,
                       std::move(valores)};
        return true;
    });
}

bool clsConexionTabla::booGenerarSELECT(const ConjuntoObjetos& p_Datos, const objmgr::clsgestorObjetos& p_GestorObjetos,
                                        SentenciaSQL& p_Sentencia) const {
    return platform::guardedStep(QStringLiteral("Generar Select"), false, [&] {
        // The columns are listed in field order, the order in which booBAS_MEM reads the resulting
        // row.
        QString columnas;
        for (const auto& entrada : m_colCampos)
            columnas = strConcatenar(columnas, entrada.value.strNombreSQL(), QStringLiteral(", "));
        platform::SqlParameters valores;
        // An empty key is allowed here: the comparison with NULL finds no row and changes nothing.
        const QString condicion = strCondicionClave(p_Datos, p_GestorObjetos, false, valores);
        p_Sentencia = {QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + strNombreSQL() +
                           QStringLiteral(" WHERE ") + condicion,
                       std::move(valores)};
        return true;
    });
}

// For a single row: the plan is made, used once and dropped. The static overload does the
// conversion.
bool clsConexionTabla::booBAS_MEM(const FilaDatos& p_BAS, ConjuntoObjetos& p_MEM,
                                  const objmgr::clsgestorObjetos& p_GestorObjetos) const {
    PlanBAS_MEM plan;
    PrepararBAS_MEM(p_GestorObjetos, plan);
    return booBAS_MEM(plan, p_BAS, p_MEM, p_GestorObjetos);
}

void clsConexionTabla::PrepararBAS_MEM(const objmgr::clsgestorObjetos& p_GestorObjetos, PlanBAS_MEM& p_Plan) const {
    // Lets the caller reuse a plan object without keeping the fields of an earlier table.
    p_Plan.Campos.clear();
    p_Plan.Campos.reserve(static_cast<std::size_t>(m_colCampos.count()));
    for (const auto& entrada : m_colCampos) {
        const clsConexionCampo& campo = entrada.value;
        CampoBAS_MEM c;
        c.strObjeto = campo.strObjeto;
        c.strPropiedad = campo.strPropiedad;
        c.strTipo = campo.strTipo;
        c.booFecha = FuncConversionYColecciones::booTipoFecha(c.strTipo);
        // Each field has its own guard. When a lookup fails, the field keeps its defaults and is
        // still added, because leaving it out would pair every later column with the wrong
        // property.
        platform::guardedRun(QStringLiteral("BAS->MEM"), [&] {
            c.strTipoMemoria = p_GestorObjetos.strTipoMemoria(campo.strObjeto, campo.strPropiedad);
            // A type name that matches none of the four leaves tipoMemoria empty, which the row
            // reading recognises as a type it cannot treat.
            for (const platform::MemoryType t : {platform::MemoryType::CUR, platform::MemoryType::LNG,
                                                 platform::MemoryType::BOO, platform::MemoryType::STR})
                if (c.strTipoMemoria == platform::memoryTypeName(t)) c.tipoMemoria = t;
            c.lngNumero = p_GestorObjetos.lngNumero(campo.strObjeto, campo.strPropiedad);
            // The test of tipoMemoria comes first, so the optional is dereferenced only when it
            // holds a type.
            c.booTipoAsignable =
                c.tipoMemoria && p_GestorObjetos.booTipoAsignable(c.strObjeto, c.strPropiedad, *c.tipoMemoria);
        });
        // Compared with the last field already in the plan, so this must run before the push_back.
        // Objects A, A, B, A give false, true, false, false: only direct neighbours share a
        // lookup.
        c.booObjetoAnterior = !p_Plan.Campos.empty() && p_Plan.Campos.back().strObjeto == c.strObjeto;
        p_Plan.Campos.push_back(std::move(c));
    }
}

// Converts one row by the plan, pairing its texts with the plan's fields by position. The row must
// therefore have its columns in the order of the table's fields. A field that fails is reported
// and the rest are still read, so on a false result p_MEM may already hold part of the row.
bool clsConexionTabla::booBAS_MEM(const PlanBAS_MEM& p_Plan, const FilaDatos& p_BAS, ConjuntoObjetos& p_MEM,
                                  const objmgr::clsgestorObjetos& p_GestorObjetos) {
    using namespace FuncConversionYColecciones;
    using platform::MemoryType;
    bool booCorrecto = true;
    int posicion = 0;
    InstanciaObjeto* instancia = nullptr;
    for (const CampoBAS_MEM& campo : p_Plan.Campos) {
        // Advanced before anything can fail, so a bad field does not shift the ones after it.
        // Collections count from 1.
        ++posicion;
        // The instance found for one object must not receive the values of another.
        if (!campo.booObjetoAnterior) instancia = nullptr;
        const bool booLeido = platform::guardedRun(QStringLiteral("BAS->MEM"), [&] {
            const QString* texto = p_BAS.at(posicion);
            // The row has fewer texts than the plan has fields.
            if (!texto) throw FalloAlmacen(platform::kErrSubscript);
            const std::int32_t numero = campo.lngNumero;
            platform::Value valor;
            // A type that cannot be treated is sent to the STR case too, where the inner test
            // tells it from a real STR.
            switch (campo.tipoMemoria.value_or(MemoryType::STR)) {
            case MemoryType::CUR: valor = curBAS_MEM_Currency(*texto, numero); break;
            case MemoryType::LNG: valor = lngBAS_MEM_Long(*texto, numero); break;
            case MemoryType::BOO: valor = booBAS_MEM_Boolean(*texto); break;
            case MemoryType::STR:
                if (campo.tipoMemoria) {
                    valor = strBAS_MEM_String(*texto, numero, campo.booFecha);
                    break;
                }
                platform::showInformation(QStringLiteral("Gestor de Conexiones SQL"),
                                          QStringLiteral("Error en el tipo de la propiedad '") + campo.strPropiedad +
                                              QStringLiteral("' del objeto '") + campo.strObjeto +
                                              QStringLiteral("', el tipo '") + campo.strTipoMemoria +
                                              QStringLiteral("' no es tratable."));
                // After the box the property is given an empty text, and the row goes on.
                valor = QString();
                break;
            }
            // Looked up once for a run of fields of the same object. If an earlier field of the
            // run failed before this point, the pointer is still null and the search is made now.
            if (!instancia) instancia = p_MEM.find(campo.strObjeto);
            if (!instancia) throw FalloAlmacen(objmgr::strTextoObjetoNoEncontrado(campo.strObjeto));
            // The plan has already settled that the property takes this type, so the check is not
            // repeated for each row. Fields without that confirmation go through AsignarValor.
            if (campo.booTipoAsignable)
                p_GestorObjetos.AsignarValorTipoComprobado(campo.strObjeto, campo.strPropiedad, std::move(valor),
                                                           *instancia);
            else
                p_GestorObjetos.AsignarValor(campo.strObjeto, campo.strPropiedad, valor, *instancia);
        });
        // The failure is remembered without leaving the loop.
        if (!booLeido) booCorrecto = false;
    }
    return booCorrecto;
}

bool clsConexionTabla::booGenerarDELETE(const ConjuntoObjetos& p_Datos, const objmgr::clsgestorObjetos& p_GestorObjetos,
                                        SentenciaSQL& p_Sentencia) const {
    return platform::guardedStep(QStringLiteral("Generar Delete"), false, [&] {
        platform::SqlParameters valores;
        // The key is compulsory: with an empty one the call fails instead of giving a DELETE that
        // touches no row.
        const QString condicion = strCondicionClave(p_Datos, p_GestorObjetos, true, valores);
        p_Sentencia = {QStringLiteral("DELETE FROM ") + strNombreSQL() + QStringLiteral(" WHERE ") + condicion,
                       std::move(valores)};
        return true;
    });
}

bool clsConexionTabla::booGenerarCONSULTA(const ConjuntoObjetos& p_Valores, const CamposOrden& p_CamposOrden,
                                          const CamposWhere& p_CamposWhere,
                                          const objmgr::clsgestorObjetos& p_GestorObjetos,
                                          SentenciaSQL& p_Sentencia) const {
    // Emptied first, so a caller who reuses the object never finds the previous query in it after
    // a failure.
    p_Sentencia = SentenciaSQL();
    const bool booGenerada = platform::guardedStep(QStringLiteral("Generar CONSULTA"), false, [&] {
        QString columnas;
        for (const auto& entrada : m_colCampos)
            columnas = strConcatenar(columnas, entrada.value.strNombreSQL(), QStringLiteral(", "));

        QString condiciones;
        platform::SqlParameters valores;
        for (const auto& entrada : p_CamposWhere) {
            const QString nombre = strTexto(entrada.value.find(QStringLiteral("CAMPO")), QStringLiteral("CAMPO"));
            const QString operador =
                strTexto(entrada.value.find(QStringLiteral("OPERADOR")), QStringLiteral("OPERADOR"));
            // The column must be one this table maps. This keeps foreign text out of the condition
            // and supplies the field that converts the value.
            const clsConexionCampo* campo = m_colCampos.find(nombre);
            if (!campo)
                throw FalloAlmacen(QStringLiteral("La tabla %1 de la conexión %2 no tiene el campo '%3'.")
                                       .arg(strNombreSQL(), m_strConexion, nombre));
            // Checked before the value is looked at, so a wrong operator is an error even when its
            // condition would be dropped.
            if (!booOperadorValido(operador))
                throw FalloAlmacen(QStringLiteral("El operador '%1' no es un operador de comparación.").arg(operador));
            // The value comes from the objects in p_Valores, through the property mapped to the
            // column, and not from the condition entry.
            const platform::SqlValue valor = campo->ValorBAS(p_Valores, p_GestorObjetos);
            // A filter without a value does not restrict the list. With NOMBRE filled and FECHA
            // empty, only "NOMBRE LIKE ?" is written and one value is bound; mark and value are
            // skipped together.
            if (!valor.isNull()) {
                condiciones = strConcatenar(condiciones, nombre + u' ' + operador + QStringLiteral(" ?"),
                                            QStringLiteral(" AND "));
                valores.add(valor);
            }
        }
        const QString clausulaWhere = condiciones.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condiciones;

        QString orden;
        // Emptiness is tested first, since at(1) is dereferenced. A later item of the other form
        // is not converted but raises an error below.
        const bool booEntradas = !p_CamposOrden.isEmpty() && std::holds_alternative<EntradaOrden>(*p_CamposOrden.at(1));
        for (const auto& elemento : p_CamposOrden) {
            QString nombre, direccion;
            if (booEntradas) {
                const EntradaOrden* entrada = std::get_if<EntradaOrden>(&elemento.value);
                if (!entrada)
                    throw FalloAlmacen(QStringLiteral("Un elemento del orden no es una entrada CAMPO, TIPO_ORDEN."));
                const QString* campo = entrada->find(QStringLiteral("CAMPO"));
                const QString* tipo = entrada->find(QStringLiteral("TIPO_ORDEN"));
                // Both entries must be present, though the direction may be an empty text. When
                // both are missing, CAMPO is the one named.
                if (!campo || !tipo)
                    throw FalloAlmacen(
                        platform::DatabaseError::make(platform::DatabaseError::kItemNotFound,
                                                      campo ? QStringLiteral("TIPO_ORDEN") : QStringLiteral("CAMPO"))
                            .description());
                nombre = *campo;
                direccion = *tipo;
            } else {
                const QString* campo = std::get_if<QString>(&elemento.value);
                if (!campo) throw FalloAlmacen(QStringLiteral("Un elemento del orden no es un nombre de campo."));
                nombre = *campo;
                direccion = QStringLiteral("ASC");
            }
            // Name and direction become part of the SQL text and cannot be bound as parameters, so
            // each is checked before it is joined on.
            if (!booNombreColumnaValido(nombre))
                throw FalloAlmacen(QStringLiteral("'%1' no es un nombre de campo.").arg(nombre));
            if (!booDireccionValida(direccion))
                throw FalloAlmacen(QStringLiteral("'%1' no es un sentido de ordenación.").arg(direccion));
            // Names sort the Spanish way (accents folded, "ñ" after "n"),
            // as the grids sort them; numbers keep their own order.
            orden = strConcatenar(orden, nombre, QStringLiteral(", ")) + QStringLiteral(" COLLATE ") +
                    QLatin1String(platform::kSpanishCollation) + u' ' + direccion;
        }
        // Without order items the clause is left out altogether, as the WHERE is without
        // conditions.
        const QString clausulaOrden = platform::isBlankText(orden) ? QString() : QStringLiteral(" ORDER BY ") + orden;

        // The trim removes the blank left at the end when the last direction is empty. The values
        // belong to the WHERE part alone, so their order is that of the conditions.
        p_Sentencia = {platform::trimBlanks(QStringLiteral("SELECT DISTINCT ") + columnas + QStringLiteral(" FROM ") +
                                            strNombreSQL() + clausulaWhere + clausulaOrden),
                       std::move(valores)};
        return true;
    });
    if (!booGenerada) p_Sentencia = SentenciaSQL();
    return booGenerada;
}

// Adds one entry for the table, with its name and columns in the bracketed form used in the
// statements. The entry is completed before it joins the list, so a failure while filling it
// leaves no half-made entry there.
void clsConexionTabla::DiseñoBaseDatos(storemgr::ListaDiseño& p_Lista) const {
    platform::guardedRun(QStringLiteral("Diseño Base Datos"), [&] {
        storemgr::EntradaDiseño entrada;
        entrada.TABLA = strNombreSQL();
        for (const auto& campo : m_colCampos) entrada.CAMPOS.add(campo.value.strNombreSQL());
        p_Lista.add(std::move(entrada));
    });
}

}  // namespace querymgr
