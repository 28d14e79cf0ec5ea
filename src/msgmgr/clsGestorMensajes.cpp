/*
 * Answers requests for message texts from two tables held in memory, or by a query when another
 * object owns the message. Both forms of booInicializar supply a way to connect and share
 * booCargarTablasIniciales, which then fills the global and the local table. strMensaje picks the
 * source by object name, and strMensajeInmediato puts a cache in front of its query. Names are
 * trimmed and put in upper case on the way in, since tables and cache keys are compared in that
 * form. Failures are thrown inside guarded steps, which show a box under the step's title and let
 * the caller go on with false or an empty text.
 */
#include "msgmgr/clsGestorMensajes.h"

#include "common/FuncColecciones.h"
#include "common/platform/JetDialect.h"
#include "common/platform/MessageService.h"
#include "common/platform/NumberText.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <limits>
#include <optional>

namespace msgmgr {

using platform::DatabaseError;

namespace {

using FalloMensajes = platform::RuntimeFailure;

// Table and column names cannot be bound as parameters, so they go into the statement as text. A
// name that cannot be bracketed, such as "TEXTOS] --", throws here, and no statement is formed.
QString strEntreCorchetes(const QString& p_strNombre) {
    const std::optional<QString> nombre = platform::bracketedSqlName(p_strNombre);
    if (!nombre)
        throw FalloMensajes(QStringLiteral("El nombre '%1' no es un nombre válido de tabla o campo.").arg(p_strNombre));
    return *nombre;
}

// The number of a message row: a whole number that fits 32 bits.
std::optional<std::int32_t> lngNumeroEntero(const QString& p_strTexto) {
    const std::optional<platform::DecimalText> numero = platform::parseNumber(p_strTexto);
    // A fraction made only of zeros passes, as does no fraction: "12.0" gives 12 while "12.5" is
    // refused. The rounding mode asked for below therefore has nothing to round.
    if (!numero || numero->fractionDigits.count(u'0') != numero->fractionDigits.size()) return std::nullopt;
    const auto entero =
        platform::toWholeNumber(*numero, platform::Rounding::HalfToEven, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max());
    if (!entero) return std::nullopt;
    return static_cast<std::int32_t>(*entero);
}

// The text of a column of the current row; a missing column or a Null
// value is a failure of the row.
QString strCampo(const platform::Snapshot& p_Registros, const QString& p_strCampo) {
    // The column is checked before the Null, and the value is read last. What a failure costs
    // depends on the guard around the caller: one row in booCargarTabla, the whole lookup in
    // strMensajeInmediato.
    if (!p_Registros.hasField(p_strCampo))
        throw FalloMensajes(DatabaseError::make(DatabaseError::kItemNotFound, p_strCampo).description());
    if (p_Registros.isNull(p_strCampo))
        throw FalloMensajes(DatabaseError::standardMessage(DatabaseError::kInvalidUseOfNull));
    return p_Registros.value(p_strCampo);
}

}  // namespace

clsGestorMensajes::clsGestorMensajes() = default;

clsGestorMensajes::~clsGestorMensajes() { CerrarServidor(); }

// The placeholders stand in the order object, number, and the parameter lists of the callers must
// keep that order. It throws on an invalid name, so it has to be called inside a guard.
QString clsGestorMensajes::strSentencia(bool p_booConCodigo) const {
    QString sql = QStringLiteral("SELECT * FROM ") + strEntreCorchetes(strTabla) + QStringLiteral(" WHERE ") +
                  strEntreCorchetes(strCampoObjeto) + QStringLiteral("=?");
    if (p_booConCodigo) sql += QStringLiteral(" AND ") + strEntreCorchetes(strCampoCodigo) + QStringLiteral("=?");
    return sql;
}

QVariant clsGestorMensajes::booInicializar(const QString& p_strBaseDatos, const QString& p_strTablaGlobal,
                                           const QString& p_strTablaLocal) {
    return booCargarTablasIniciales(p_strTablaGlobal, p_strTablaLocal,
                                    [&] { return booConectarServidor(p_strBaseDatos); });
}

QVariant clsGestorMensajes::booInicializar(std::shared_ptr<platform::Database> p_Dtb, const QString& p_strTablaGlobal,
                                           const QString& p_strTablaLocal) {
    // The lambda moves p_Dtb into the manager, so it can serve for one connection attempt only;
    // booCargarTablasIniciales calls it once.
    return booCargarTablasIniciales(p_strTablaGlobal, p_strTablaLocal, [&] {
        // The former connection is let go before the new one is judged. After a refusal the
        // manager holds an unopened connection, not the earlier one.
        CerrarServidor();
        if (p_Dtb && p_Dtb->isOpen()) {
            m_Dtb = std::move(p_Dtb);
            return true;
        }
        platform::showInformation(QStringLiteral("Conectar Servidor de Mensajes"),
                                  DatabaseError::standardMessage(DatabaseError::kNotOpen));
        return false;
    });
}

// The steps run in a fixed order, connection, global table, local table, and the first to fail
// stops the rest. The same object may be named for both tables; it is then loaded twice and
// strMensaje answers from the global one.
QVariant clsGestorMensajes::booCargarTablasIniciales(const QString& p_strTablaGlobal, const QString& p_strTablaLocal,
                                                     const std::function<bool()>& p_fnConectar) {
    return platform::guardedStep(QStringLiteral("Inicializar gestor Mensajes"), false, [&] {
        const QString global = platform::upperCase(platform::trimBlanks(p_strTablaGlobal));
        const QString local = platform::upperCase(platform::trimBlanks(p_strTablaLocal));
        bool booCorrecto = p_fnConectar();
        if (booCorrecto) booCorrecto = booCargarTabla(global, m_TablaGlobal);
        if (booCorrecto) booCorrecto = booCargarTabla(local, m_TablaLocal);
        if (booCorrecto) FuncColecciones::VaciarColeccion(m_colCache);
        return booCorrecto;
    });
}

bool clsGestorMensajes::booConectarServidor(const QString& p_strBaseDatos) {
    // Replaces the connection object before opening, so that open never acts on a connection
    // shared by a caller.
    CerrarServidor();
    if (m_Dtb->open(p_strBaseDatos, false, true)) return true;
    platform::showInformation(QStringLiteral("Conectar Servidor de Mensajes"), m_Dtb->lastError().description());
    return false;
}

// A connection of its own closes as it goes; a shared one is only let go.
void clsGestorMensajes::CerrarServidor() { m_Dtb = std::make_shared<platform::Database>(); }

bool clsGestorMensajes::booCargarTabla(const QString& p_strNombre, clsTablaMensajes& p_Tabla) {
    const QString titulo = QStringLiteral("Cargar Tabla");
    const QString nombre = platform::upperCase(platform::trimBlanks(p_strNombre));
    // Emptied before the query, so that no message of the previous object stays under the new name
    // or clashes with a new key.
    p_Tabla.Inicializar();
    p_Tabla.strNombre = nombre;

    platform::Snapshot registros;
    const bool booAbierta = platform::guardedRun(titulo, [&] {
        // The statement is built inside the guard because a bad table or column name throws, and
        // that must end in a box and a false result.
        registros = m_Dtb->openSnapshot(strSentencia(false), {nombre});
        if (!registros.isOpen()) throw FalloMensajes(registros.error().description());
    });
    if (!booAbierta) return false;
    bool booCorrecto = true;
    // The step to the next row stands outside the guarded body, so a row that throws is still left
    // behind and the loop comes to an end.
    for (; !registros.eof(); registros.moveNext()) {
        // One bad row fails the load; the others are loaded all the same.
        const bool booLeida = platform::guardedRun(titulo, [&] {
            // All three columns are read before anything is added, so a row with a Null in one
            // language adds neither text.
            const std::optional<std::int32_t> codigo = lngNumeroEntero(strCampo(registros, strCampoCodigo));
            if (!codigo) throw FalloMensajes(DatabaseError::standardMessage(DatabaseError::kTypeMismatch));
            const QString cas = strCampo(registros, strCampoCas);
            const QString eus = strCampo(registros, strCampoEus);
            // A repeated number does not throw: booAgregarMensaje shows its own boxes and returns
            // false. The result therefore has to be noted here as well as after the guard.
            if (!p_Tabla.booAgregarMensaje(*codigo, cas, eus)) booCorrecto = false;
        });
        if (!booLeida) booCorrecto = false;
    }
    registros.close();
    return booCorrecto;
}

bool clsGestorMensajes::booCargarTablaMensajes(const QString& p_strNombre) {
    const QString nombre = platform::upperCase(platform::trimBlanks(p_strNombre));
    // Must come before the comparison below, because a local table that was never loaded has an
    // empty name too and would match.
    if (nombre.isEmpty()) return false;
    if (nombre == m_TablaLocal.strNombre) return true;
    return booCargarTabla(nombre, m_TablaLocal);
}

QString clsGestorMensajes::strMensaje(const QString& p_strObjeto, std::int32_t p_lngCodigo,
                                      const QString& p_strIdioma) {
    QString texto;
    platform::guardedRun(QStringLiteral("Obtener Mensaje"), [&] {
        const QString objeto = platform::upperCase(platform::trimBlanks(p_strObjeto));
        const QString idioma = clsTablaMensajes::strIdiomaTabla(p_strIdioma);
        // An object held in memory is answered from its table alone. A number missing there gives
        // the table's warning and an empty text, with no query to the database.
        if (objeto == m_TablaGlobal.strNombre)
            texto = m_TablaGlobal.strMensaje(p_lngCodigo, idioma);
        else if (objeto == m_TablaLocal.strNombre)
            texto = m_TablaLocal.strMensaje(p_lngCodigo, idioma);
        else
            texto = strMensajeInmediato(objeto, p_lngCodigo, idioma);
    });
    // The tables keep their texts untrimmed, so trailing blanks are removed here.
    return platform::trimBlanks(texto);
}

// Normalises its arguments again because callers may come here directly, without strMensaje. Only
// "E" selects the Basque column, and any other language reads the Castilian one.
QString clsGestorMensajes::strMensajeInmediato(const QString& p_strObjeto, std::int32_t p_lngCodigo,
                                               const QString& p_strIdioma) {
    return platform::guardedStep(QStringLiteral("Mensaje Inmediato"), QString(), [&] {
        const QString objeto = platform::upperCase(platform::trimBlanks(p_strObjeto));
        const QString idioma = platform::upperCase(platform::trimBlanks(p_strIdioma));
        const QString clave = strClaveCache(objeto, p_lngCodigo, idioma);
        QString texto = strMensajeCache(clave);
        // An empty text stands for "not in the cache", which works because empty texts are never
        // added below. A message the database lacks is thus queried again at each request.
        if (!texto.isEmpty()) return platform::trimBlanks(texto);

        platform::Snapshot registros = m_Dtb->openSnapshot(strSentencia(true), {objeto, p_lngCodigo});
        if (!registros.isOpen()) throw FalloMensajes(registros.error().description());
        // No row is not a failure: the text stays empty and no box is shown.
        if (!registros.eof()) texto = strCampo(registros, idioma == QLatin1String("E") ? strCampoEus : strCampoCas);
        registros.close();
        if (!texto.isEmpty()) AgregarCache(clave, texto);
        return platform::trimBlanks(texto);
    });
}

// For " pan ", 12 and "e" the key is "PAN_000012_E", so each language of a message takes an entry
// of its own.
QString clsGestorMensajes::strClaveCache(const QString& p_strObjeto, std::int32_t p_lngCodigo,
                                         const QString& p_strIdioma) const {
    return platform::trimBlanks(platform::upperCase(platform::upperCase(platform::trimBlanks(p_strObjeto)) + u'_' +
                                                    clsTablaMensajes::strNumeroMensaje(p_lngCodigo) + u'_' +
                                                    platform::upperCase(platform::trimBlanks(p_strIdioma))));
}

QString clsGestorMensajes::strMensajeCache(const QString& p_strClave) const { return m_colCache.value(p_strClave); }

void clsGestorMensajes::AgregarCache(const QString& p_strClave, const QString& p_strMensaje) {
    // Position 1 holds the text added first. Making room before adding keeps the count at the
    // bound: 500 becomes 499, then 500 again.
    if (m_colCache.count() >= kMaximoCache) m_colCache.removeAt(1);
    m_colCache.add(platform::trimBlanks(p_strMensaje), p_strClave);  // a key already there is left as it is
}

}  // namespace msgmgr
