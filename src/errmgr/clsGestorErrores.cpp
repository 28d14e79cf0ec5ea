/*
 * Loads an error catalogue from three database tables into two keyed collections and answers
 * lookups from them. booInicializar drives the load: it normalises the table names, opens the
 * database into m_dtbBase, loads the errors, then the objects with their fields, and closes the
 * database. The loaders share m_dtbBase, so they work only between booAbrirBaseDatos and CerrarBD.
 * The lookups read the collections alone and find nothing before a load. Failures turn into a box
 * plus false, nullopt or nullptr. objCrearListaErrores ties each new list to this catalogue by a
 * shared pointer.
 */
#include "errmgr/clsGestorErrores.h"

#include "common/FuncBaseDatos.h"
#include "common/FuncColecciones.h"
#include "errmgr/FuncClaves.h"
#include "errmgr/clsListaErrores.h"
#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

namespace errmgr {

using FuncBaseDatos::booExisteTabla;
using FuncColecciones::ColeccionRegistros;

namespace {

// The rows of a load's query, run with p_Parametros bound: nullopt after the
// box under p_strTitulo that says the table is missing (p_strSinTabla) or
// the query could not run.
std::optional<ColeccionRegistros> colLeerFilas(platform::Database& p_dtbBase, const QString& p_strTitulo,
                                               const QString& p_strTabla, const QString& p_strSinTabla,
                                               const QString& p_strSQL,
                                               const platform::SqlParameters& p_Parametros = {}) {
    // Checked before the query runs, so that a missing table gets a box of its own instead of the
    // general one for a query that could not run.
    if (!booExisteTabla(p_dtbBase, p_strTabla)) {
        platform::showInformation(
            p_strTitulo, p_strSinTabla + platform::upperCase(p_strTabla) + QStringLiteral(" en la base de datos"));
        return std::nullopt;
    }
    ColeccionRegistros colFilas;
    if (!FuncColecciones::booBAS_CargarColeccion(p_dtbBase, colFilas, p_strSQL, 0, p_Parametros)) {
        platform::showInformation(p_strTitulo, QStringLiteral("No se ha podido ejecutar la consulta [ ") + p_strSQL +
                                                   QStringLiteral(" ] en la base de datos"));
        return std::nullopt;
    }
    // A query without rows gives an empty collection, not nullopt: an empty table is a successful
    // load for the callers, which stop only on nullopt.
    return colFilas;
}

}  // namespace

clsGestorErrores::clsGestorErrores() = default;
clsGestorErrores::~clsGestorErrores() = default;

// ------------------------------------------------------------------ lookups

std::shared_ptr<clsDefError> clsGestorErrores::objDefError(std::int32_t p_lngCodigoError) const {
    // Must build the key exactly as booCargarErrores does, in plain decimal: code 7 is looked up
    // as "7" and -7 as "-7".
    const QString strClave = QString::number(p_lngCodigoError);
    // The shared pointer is copied, so the caller gets the catalogue's own object and a change to
    // it is seen by everyone who looks the code up.
    if (const auto* objError = colErrores.find(strClave)) return *objError;
    platform::showInformation(QStringLiteral("Propiedad Obtener Error"),
                              QStringLiteral("No existe el error con código ") + strClave +
                                  QStringLiteral(" en la tabla de errores ") + platform::upperCase(strTablaErrores));
    return nullptr;
}

std::shared_ptr<clsDefObjeto> clsGestorErrores::objDefObjetoNormalizando(QString& p_strNombreObjeto) const {
    // Rewritten in place and before the search, so objDefObjeto gives the normalised name back
    // whether or not the object exists.
    p_strNombreObjeto = platform::upperCase(platform::trimBlanks(p_strNombreObjeto));
    if (const auto* objObjeto = colObjetos.find(p_strNombreObjeto)) return *objObjeto;
    platform::showInformation(QStringLiteral("Propiedad Obtener Objeto"),
                              QStringLiteral("No existe el objeto ") + p_strNombreObjeto +
                                  QStringLiteral(" en la tabla de objetos ") + platform::upperCase(strTablaObjetos));
    return nullptr;
}

std::shared_ptr<clsDefCampo> clsGestorErrores::objDefCampoNormalizando(QString& p_strNombreObjeto,
                                                                       QString& p_strNombreCampo) const {
    // Both names are normalised before either search. If the object is missing the method leaves
    // early, yet the caller's field name still comes back normalised: " cliente " and "nif" become
    // "CLIENTE" and "NIF" in either case.
    p_strNombreObjeto = platform::upperCase(platform::trimBlanks(p_strNombreObjeto));
    p_strNombreCampo = platform::upperCase(platform::trimBlanks(p_strNombreCampo));
    const auto objObjeto = objDefObjetoNormalizando(p_strNombreObjeto);
    if (!objObjeto) return nullptr;  // its box has said so
    // objCampo shows its own box for a missing field, so no second one is added here.
    return objObjeto->objCampo(p_strNombreCampo);
}

// ------------------------------------------------------------ initialising

bool clsGestorErrores::booInicializar() {
    const QString strTitulo = QStringLiteral("Inicializar Gestor de Errores");
    // Shared by the steps below, which only ever set it to true: a later step that goes well
    // cannot hide an earlier failure.
    bool booFallo = false;
    // Runs one step under the common title and records a failure that escapes it. The loaders
    // report ordinary failures by returning false, which is why their steps also set booFallo
    // themselves.
    auto paso = [&](auto&& f) {
        if (!platform::guardedRun(strTitulo, f)) booFallo = true;
    };
    // Has to come first: the loaders put these names straight into their SQL and their boxes, and
    // the opening step uses the path.
    paso([&] {
        strTablaErrores = platform::upperCase(platform::trimBlanks(strTablaErrores));
        strTablaObjetos = platform::upperCase(platform::trimBlanks(strTablaObjetos));
        strTablaMaestroObjetos = platform::upperCase(platform::trimBlanks(strTablaMaestroObjetos));
        // A path is trimmed only: upper-casing it would name another file.
        strBDL = platform::trimBlanks(strBDL);
    });
    bool booAbierta = false;
    paso([&] { booAbierta = booAbrirBaseDatos(); });
    // Without a connection neither loader can work, and m_dtbBase was not set, so there is nothing
    // to close.
    if (!booAbierta) return false;
    paso([&] {
        if (!booCargarErrores()) booFallo = true;
    });
    // Runs even when the errors failed to load, so that one call shows the problems of both loads.
    // The result is false all the same.
    paso([&] {
        if (!booCargarObjetos()) booFallo = true;
    });
    // Reached after failed loads too, so the connection does not outlive this call.
    paso([&] { CerrarBD(); });
    return !booFallo;
}

bool clsGestorErrores::booAbrirBaseDatos() {
    auto dtbBase = std::make_unique<platform::Database>();
    if (!dtbBase->open(strBDL, false, true)) {
        platform::showInformation(QStringLiteral("Abrir Base Datos"), dtbBase->lastError().description());
        return false;
    }
    // The member is set only once the database is open; after a failed opening the local object is
    // destroyed and m_dtbBase stays as it was.
    m_dtbBase = std::move(dtbBase);
    return true;
}

void clsGestorErrores::CerrarBD() {
    // Has a guard of its own, so a failing close is shown but does not turn a good load into a
    // failed one, and the reset below still happens.
    platform::guardedRun(QStringLiteral("CerrarBD"), [&] {
        if (m_dtbBase) m_dtbBase->close();
    });
    m_dtbBase.reset();
}

// Adds the rows to colErrores one by one and stops at the first bad one. The rows before it stay
// in the collection, so after false the catalogue may be partly filled.
bool clsGestorErrores::booCargarErrores() {
    const QString strTitulo = QStringLiteral("Cargar Errores");
    return platform::guardedStep(strTitulo, false, [&] {
        const auto colFilas = colLeerFilas(objRequerido(m_dtbBase), strTitulo, strTablaErrores,
                                           QStringLiteral("No existe la tabla de errores "),
                                           QStringLiteral("SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN FROM ") +
                                               strTablaErrores + QStringLiteral(" ORDER BY ORDEN"));
        if (!colFilas) return false;
        for (const auto& fila : *colFilas) {
            auto objError = std::make_shared<clsDefError>();
            // Positions count from 1 and follow the SELECT list: 1 is CODIGO, 4 is TIPO and 5 is
            // ORDEN. A change to the column order in the query must be matched here.
            objError->lngCodigo = lngEntero(fila.value.valueAt(1));
            objError->strDesCas = fila.value.valueAt(2);
            objError->strDesEus = fila.value.valueAt(3);
            objError->lngOrden = lngEntero(fila.value.valueAt(5));
            const QString strTipo = fila.value.valueAt(4);
            // The check rewrites its argument, so it is given a copy. The error keeps the type as
            // read: " grave " is accepted and stored as " grave ", and whoever compares types has
            // to normalise first.
            QString strCopiaTipo = strTipo;
            if (!objError->booValidarTipoError(strCopiaTipo)) {
                platform::showInformation(strTitulo, QStringLiteral("El tipo de error ") +
                                                         platform::upperCase(strTipo) + QStringLiteral(" es inválido"));
                return false;
            }
            objError->strTipo = strTipo;
            const QString strClave = QString::number(objError->lngCodigo);
            // A repeated code ends the load. This is also what stops a second load of a filled
            // catalogue, at its first code already present.
            if (booExisteClave(strClave, colErrores)) {
                platform::showInformation(strTitulo, QStringLiteral("El error con código ") + strClave +
                                                         QStringLiteral(" ya existe en la tabla de errores ") +
                                                         platform::upperCase(strTablaErrores) +
                                                         QStringLiteral(" de la base de datos"));
                return false;
            }
            colErrores.add(objError, strClave);
        }
        return true;
    });
}

// Reads the master table, then runs one field query per object through colCargarCampos. An object
// enters colObjetos only when its fields are complete; objects added before a failure remain.
bool clsGestorErrores::booCargarObjetos() {
    const QString strTitulo = QStringLiteral("Cargar Objetos - Campos");
    return platform::guardedStep(strTitulo, false, [&] {
        const auto colFilas = colLeerFilas(objRequerido(m_dtbBase), strTitulo, strTablaMaestroObjetos,
                                           QStringLiteral("No existe la tabla maestro "),
                                           QStringLiteral("SELECT OBJETO, DES_CAS, DES_EUS, ORDEN FROM ") +
                                               strTablaMaestroObjetos + QStringLiteral(" ORDER BY ORDEN"));
        if (!colFilas) return false;
        for (const auto& fila : *colFilas) {
            auto objObjeto = std::make_shared<clsDefObjeto>();
            objObjeto->strNombre = fila.value.valueAt(1);
            objObjeto->strDesCas = fila.value.valueAt(2);
            objObjeto->strDesEus = fila.value.valueAt(3);
            objObjeto->lngOrden = lngEntero(fila.value.valueAt(4));
            auto colCampos = colCargarCampos(objObjeto->strNombre);
            // Only nullopt means failure. An object with no rows in the field table gets an empty
            // collection and is accepted.
            if (!colCampos) return false;  // the field load's boxes have said why
            objObjeto->colCampos = std::move(*colCampos);
            // The key is the name as the master writes it, while colCargarCampos normalises its
            // own copy for the query.
            if (booExisteClave(objObjeto->strNombre, colObjetos)) {
                platform::showInformation(strTitulo, QStringLiteral("El objeto ") + objObjeto->strNombre +
                                                         QStringLiteral(" ya existe en la tabla de maestro ") +
                                                         platform::upperCase(strTablaMaestroObjetos) +
                                                         QStringLiteral(" de la base de datos"));
                return false;
            }
            colObjetos.add(objObjeto, objObjeto->strNombre);
        }
        return true;
    });
}

// Gives all the fields of one object or nullopt, never a part of them. The name is taken by value,
// so normalising it leaves the strNombre of the object being loaded untouched.
clsGestorErrores::ColeccionCamposCargados clsGestorErrores::colCargarCampos(QString p_strNombreObjeto) {
    const QString strTitulo = QStringLiteral("Cargar Campos");
    ColeccionCamposCargados colResultado;
    platform::guardedRun(strTitulo, [&] {
        p_strNombreObjeto = platform::upperCase(platform::trimBlanks(p_strNombreObjeto));
        // The table name has to be part of the SQL text, since a parameter can stand only for a
        // value; the object name is such a value and is bound to the question mark.
        const auto colFilas = colLeerFilas(objRequerido(m_dtbBase), strTitulo, strTablaObjetos,
                                           QStringLiteral("No existe la tabla de objetos "),
                                           QStringLiteral("SELECT CAMPO, DES_CAS, DES_EUS, ORDEN FROM ") +
                                               strTablaObjetos + QStringLiteral(" WHERE OBJETO = ? ORDER BY ORDEN"),
                                           {p_strNombreObjeto});
        if (!colFilas) return;
        ColeccionCampos colCampos;
        for (const auto& fila : *colFilas) {
            auto objCampo = std::make_shared<clsDefCampo>();
            objCampo->strNombre = fila.value.valueAt(1);
            objCampo->strDesCas = fila.value.valueAt(2);
            objCampo->strDesEus = fila.value.valueAt(3);
            objCampo->lngOrden = lngEntero(fila.value.valueAt(4));
            if (booExisteClave(objCampo->strNombre, colCampos)) {
                platform::showInformation(
                    strTitulo, QStringLiteral("El campo ") + objCampo->strNombre + QStringLiteral(" del objeto ") +
                                   p_strNombreObjeto + QStringLiteral(" ya existe en la tabla de objetos ") +
                                   platform::upperCase(strTablaObjetos) + QStringLiteral(" de la base de datos"));
                // Leaves only the lambda: colResultado is still nullopt, and the fields gathered
                // so far go with the local collection.
                return;
            }
            colCampos.add(objCampo, objCampo->strNombre);
        }
        // Set as the very last step, so any earlier exit or failure gives nullopt.
        colResultado = std::move(colCampos);
    });
    return colResultado;
}

// ------------------------------------------------------------------- lists

std::shared_ptr<clsListaErrores> clsGestorErrores::objCrearListaErrores() {
    std::shared_ptr<clsListaErrores> objLista;
    platform::guardedRun(QStringLiteral("Crear Lista Errores"), [&] {
        // The lock is empty when no shared_ptr owns the catalogue, for instance when it is a local
        // variable. Asking this way allows the explanatory failure below, which the guard shows
        // before nullptr is returned.
        auto objEste = weak_from_this().lock();
        if (!objEste)
            throw FalloErrores(
                QStringLiteral("El gestor de errores no es compartido: créelo con std::make_shared "
                               "para que sus listas lo conserven."));
        auto objNueva = std::make_shared<clsListaErrores>();
        // Replaces the empty catalogue that the list's constructor made for itself. The list now
        // keeps this one alive; the catalogue holds no pointer back, so the two form no ownership
        // cycle.
        objNueva->objGestorErrores = std::move(objEste);
        objLista = std::move(objNueva);
    });
    return objLista;
}

}  // namespace errmgr
