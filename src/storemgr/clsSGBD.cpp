/*
 * Runs SQL against a database that the caller passes in, and turns the records it gives back into
 * rows of texts. A read takes its statement from the caller or builds a SELECT from name lists,
 * opens a snapshot through booConsulta, finds the columns once and then copies record after
 * record. Failures usually end as a message box and a false result, so callers test the result
 * instead of catching. What stays in the object between calls is the number and text of the last
 * execution's failure: booEjecutarSQL resets and sets them, and reads leave them alone.
 */
#include "storemgr/clsSGBD.h"

#include "common/FuncColecciones.h"
#include "common/FuncionesBasicas.h"
#include "common/platform/JetFunctions.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextTrim.h"
#include "storemgr/FalloAlmacen.h"

#include <utility>
#include <vector>

namespace storemgr {

using platform::Collection;
using platform::Database;
using platform::DatabaseError;
using platform::Snapshot;

namespace {

// Both names go through Collection's fold before they are compared, so the design check judges
// names by the collections' own rule and not by exact spelling.
bool booMismoNombre(const QString& a, const QString& b) { return Collection<int>::fold(a) == Collection<int>::fold(b); }

// A value of the current record, trimmed. Most values have no blank at
// either end, and are handed on as they were read.
QString strTextoLeido(const Snapshot& p_Registros, int p_intCampo) {
    QString texto = p_Registros.value(p_intCampo);
    // Blanks inside the text stay, so "con  blancos" keeps its two; an empty text meets neither
    // condition and is returned as read.
    if (texto.startsWith(u' ') || texto.endsWith(u' ')) texto = FuncionesBasicas::strQuitarBlancos(texto);
    return texto;
}

// A linear scan that stops at the first match. QStringList::contains would not do, because it does
// not compare folded names.
bool booContieneNombre(const QStringList& p_Nombres, const QString& p_strNombre) {
    for (const QString& n : p_Nombres)
        if (booMismoNombre(n, p_strNombre)) return true;
    return false;
}

}  // namespace

// Answers from the number that booEjecutarSQL kept. A read made after the failed statement does
// not change the answer; the next execution does.
bool clsSGBD::booClaveDuplicada() const { return m_lngError == DatabaseError::kDuplicateKey; }

// ------------------------------------------------------------------ reading

bool clsSGBD::booRecuperarDatos_Extendida(Database& p_Dtb, const QString& p_strSQL, Collection<QString>& p_Campos,
                                          const Collection<QString>& p_Tablas, const FiltroSQL& p_Filtro,
                                          const Collection<QString>& p_CamposOrdenacion, ColeccionFilas& p_Datos,
                                          bool p_booIndexar) {
    return platform::guardedStep(QStringLiteral("booRecuperarDatos"), false, [&] {
        // Emptied before anything can fail, so that a failed read does not leave the caller with
        // the rows of an earlier one.
        FuncColecciones::VaciarColeccion(p_Datos);
        QString strSQL = p_strSQL;
        // Just the filter's text enters the statement here; its values travel apart and are bound
        // when the snapshot is opened. An empty result means that building failed, and the read
        // ends false without a box of its own.
        if (strSQL.isEmpty()) strSQL = strConstruirSELECT(p_Campos, p_Tablas, p_Filtro.strTexto, p_CamposOrdenacion);
        if (strSQL.isEmpty()) return false;

        Snapshot registros;
        if (!booConsulta(p_Dtb, strSQL, p_Filtro.Parametros, registros)) return false;
        // With no record p_Campos stays empty and the read succeeds with no rows. The names are
        // added without a key, so "SELECT A, B, A" puts A in the list twice.
        if (p_Campos.isEmpty() && !registros.eof())
            for (const QString& nombre : registros.fieldNames()) p_Campos.add(nombre);
        // Every column is looked up once for the whole read, not once per
        // record; a column the records lack goes the long way, which says
        // which it is.
        std::vector<int> posiciones;
        // Runs parallel to posiciones: the name at place i belongs to the column number at place
        // i, in the order of p_Campos.
        QStringList claves;
        bool booFaltaCampo = false;
        for (const auto& entrada : p_Campos) {
            const int campo = registros.fieldIndex(entrada.value);
            // One missing column marks the whole read, but the lookup goes on so that both lists
            // keep the length of p_Campos.
            booFaltaCampo = booFaltaCampo || campo < 0;
            posiciones.push_back(campo);
            claves << entrada.value;
        }
        // Keyed rows are copies of one shape, and share its key index.
        FilaDatos molde;
        QString repetida;
        // A name that comes twice cannot key two items of one row. With "SELECT A, B, A" the box
        // names A once and the read fails before the first row; with no record there is nothing to
        // key, and the same statement succeeds.
        if (!booFaltaCampo && p_booIndexar && !FuncColecciones::booMoldeFila(claves, molde, repetida)) {
            if (registros.eof()) return true;
            platform::showInformation(QStringLiteral("booObtenerValores '") + repetida + u'\'',
                                      FuncColecciones::strTextoClaveDuplicada());
            return false;
        }
        bool booCorrecto = true;
        p_Datos.reserve(static_cast<int>(registros.recordCount()));
        for (; !registros.eof(); registros.moveNext()) {
            FilaDatos fila;
            if (booFaltaCampo) {
                fila.reserve(p_Campos.count());
                // Reached when some column is missing, so this call shows its boxes and returns
                // false on the first record. That record's row is not added, and a result without
                // records does not get here at all.
                if (!booObtenerValores_Extendida(registros, p_Campos, fila, p_booIndexar)) {
                    // The rest of the records are passed over unread.
                    booCorrecto = false;
                    break;
                }
            } else if (p_booIndexar) {
                // Copying the template brings the keys along, and the loop then just replaces the
                // texts. Collection positions start at 1, hence posiciones[0] fills item 1.
                fila = molde;
                for (std::size_t i = 0; i < posiciones.size(); ++i)
                    *fila.at(static_cast<int>(i) + 1) = strTextoLeido(registros, posiciones[i]);
            } else {
                fila.reserve(p_Campos.count());
                for (const int posicion : posiciones) fila.append(strTextoLeido(registros, posicion));
            }
            p_Datos.append(std::move(fila));
        }
        registros.close();
        return booCorrecto;
    });
}

bool clsSGBD::booRecuperarDatos(Database& p_Dtb, Collection<QString>& p_Campos, const Collection<QString>& p_Tablas,
                                const FiltroSQL& p_Filtro, const Collection<QString>& p_CamposOrdenacion,
                                ColeccionFilas& p_Datos) {
    // The empty statement makes the extended read build its SELECT, and false leaves the rows
    // unkeyed, so a column may be asked for twice.
    return booRecuperarDatos_Extendida(p_Dtb, QString(), p_Campos, p_Tablas, p_Filtro, p_CamposOrdenacion, p_Datos,
                                       false);
}

QString clsSGBD::strConstruirSELECT(const Collection<QString>& p_Campos, const Collection<QString>& p_Tablas,
                                    const QString& p_strWhere, const Collection<QString>& p_CamposOrdenacion) {
    return platform::guardedStep(QStringLiteral("Construir SELECT"), QString(), [&] {
        // Shared by the calls to strListaCampos, which can set it to false but not back to true.
        // It is tested after the last list, so wrong names in two lists give two boxes.
        bool booCorrecto = true;
        const QString strCampos = strListaCampos(p_Campos, booCorrecto);
        const QString strFrom = QStringLiteral("FROM ") + strListaCampos(p_Tablas, booCorrecto);
        // The condition is inserted as it stands; it has to arrive with its names bracketed and
        // "?" in place of its values.
        const QString strWhere = platform::isBlankText(p_strWhere) ? QString() : QStringLiteral("WHERE ") + p_strWhere;
        const QString strOrden =
            p_CamposOrdenacion.isEmpty()
                ? QString()
                : QStringLiteral("ORDER BY ") +
                      strListaCampos(p_CamposOrdenacion, booCorrecto,
                                     QStringLiteral(" COLLATE ") + QLatin1String(platform::kSpanishCollation));
        if (!booCorrecto) return QString();
        // The parts are joined with a blank even when one is empty. Without a condition the result
        // reads "FROM [T]  ORDER BY [A]", with two blanks, and the trim removes those left at the
        // end when there is no order either.
        return platform::trimBlanks(QStringLiteral("SELECT DISTINCT ") + strCampos + u' ' + strFrom + u' ' + strWhere +
                                    u' ' + strOrden);
    });
}

QString clsSGBD::strListaCampos(const Collection<QString>& p_Lista, bool& p_booCorrecto, const QString& p_strSufijo) {
    QString strLista;
    for (const auto& entrada : p_Lista) {
        // The name is not trimmed: " a " becomes "[ a ]". One refused name drops the whole list,
        // since a shorter list would be a different statement.
        const std::optional<QString> nombre = platform::bracketedSqlName(entrada.value);
        if (!nombre) {
            platform::showInformation(
                QStringLiteral("Lista Campos"),
                QStringLiteral("El nombre '%1' no es un nombre válido de tabla o campo.").arg(entrada.value));
            p_booCorrecto = false;
            return QString();
        }
        if (!strLista.isEmpty()) strLista += u',';
        strLista += *nombre + p_strSufijo;
    }
    return strLista;
}

bool clsSGBD::booObtenerValores_Extendida(const Snapshot& p_Registros, const Collection<QString>& p_Campos,
                                          FilaDatos& p_Fila, bool p_booIndexar) {
    // Once a column fails, later values are left unread but the loop goes on, so that further
    // missing columns get their box too. For A, FALTA, B, OTRA it reads A, reports FALTA, adds B
    // as an empty text and reports OTRA.
    bool booCorrecto = true;
    for (const auto& entrada : p_Campos) {
        const QString& campo = entrada.value;
        const auto titulo = [&] { return QStringLiteral("booObtenerValores '") + campo + u'\''; };
        QString texto;
        const int posicion = p_Registros.fieldIndex(campo);
        if (posicion < 0) {
            platform::showInformation(titulo(), DatabaseError::make(DatabaseError::kItemNotFound, campo).description());
            booCorrecto = false;
        } else if (booCorrecto) {
            texto = FuncionesBasicas::strQuitarBlancos(p_Registros.value(posicion));
        }
        // An empty key adds the text without a name. The add is refused when the key is already in
        // the row, which unkeyed rows cannot meet.
        if (!p_Fila.add(texto, p_booIndexar ? campo : QString())) {
            platform::showInformation(titulo(), FuncColecciones::strTextoClaveDuplicada());
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

bool clsSGBD::booObtenerValores(const Snapshot& p_Registros, const Collection<QString>& p_Campos, FilaDatos& p_Fila) {
    return booObtenerValores_Extendida(p_Registros, p_Campos, p_Fila, false);
}

bool clsSGBD::booConsulta(Database& p_Dtb, const QString& p_strSQL, const platform::SqlParameters& p_Parametros,
                          Snapshot& p_Registros) {
    // The snapshot carries its own error, so the message is taken from it and not from the
    // database. Whatever p_Registros held before is replaced even on failure.
    p_Registros = p_Dtb.openSnapshot(p_strSQL, p_Parametros);
    if (p_Registros.isOpen()) return true;
    platform::showInformation(QStringLiteral("Consulta SQL"), p_Registros.error().description());
    return false;
}

// ------------------------------------------------------------------ opening

bool clsSGBD::booAbrirBaseDatos(std::shared_ptr<Database>& p_Dtb, const QString& p_strBD, bool p_booExclusivo,
                                bool p_booSoloLectura) {
    for (;;) {
        // A new object for each attempt, so a retry starts with no trace of the failed one. The
        // caller's pointer is replaced on success alone.
        auto dtb = std::make_shared<Database>();
        if (dtb->open(p_strBD, p_booExclusivo, p_booSoloLectura)) {
            p_Dtb = std::move(dtb);
            return true;
        }
        // Whoever opens exclusively decides what to tell the user.
        if (p_booExclusivo) return false;
        // Cancel is the default: a box nobody answers (an unattended run, a
        // service that answers every box with its default) must end the
        // loop, not retry for ever.
        const platform::MessageAnswer respuesta =
            platform::showMessage(platform::MessageKind::Warning, QStringLiteral("Base de Datos"),
                                  dtb->lastError().description(), platform::MessageButtons::RetryCancel, 2);
        if (respuesta != platform::MessageAnswer::Retry) return false;
    }
}

// ------------------------------------------------------------ design check

bool clsSGBD::booValidarDiseñoBaseDatos(Database& p_Dtb, ListaDiseño& p_Diseño) {
    bool booFallo = false;
    while (!booFallo && !p_Diseño.isEmpty()) {
        // The entry leaves the list before it is checked, so a failing one is consumed as well.
        // With three entries and the second failing, the third is what remains. An empty list
        // passes.
        EntradaDiseño entrada = std::move(*p_Diseño.at(1));
        p_Diseño.removeAt(1);
        // The guard wraps one entry at a time: a FalloAlmacen thrown by booComprobarTabla counts
        // as that entry's failure and stops the loop like a missing table.
        const bool booComprobada = platform::guardedStep(QStringLiteral("Validación del diseño de la base de datos"),
                                                         false, [&] { return booComprobarTabla(p_Dtb, entrada); });
        if (!booComprobada) booFallo = true;
    }
    return !booFallo;
}

bool clsSGBD::booComprobarTabla(Database& p_Dtb, EntradaDiseño& p_Entrada) {
    const QString titulo = QStringLiteral("Comprobación del diseño de la Base de Datos");
    if (!p_Dtb.isOpen()) throw FalloAlmacen(DatabaseError::make(DatabaseError::kNotOpen).description());
    const QString nombre = platform::unbracketedSqlName(p_Entrada.TABLA);
    const bool booTabla = booContieneNombre(p_Dtb.tableNames(), nombre);
    // The saved queries are looked up when no table has the name, so a table wins over a query.
    // The outcome also picks the word "Tabla" or "consulta" in the box about a missing column.
    const bool booEsConsulta = !booTabla && booContieneNombre(p_Dtb.savedQueryNames(), nombre);
    if (!booTabla && !booEsConsulta) {
        platform::showInformation(titulo, QStringLiteral("No existe la tabla ni la consulta '") + p_Entrada.TABLA +
                                              QStringLiteral("' en la base de datos."));
        return false;
    }
    const std::optional<QStringList> campos = p_Dtb.fieldNames(nombre);
    // No list at all means that the columns could not be read, which is kept apart from a list
    // that lacks the column.
    if (!campos) throw FalloAlmacen(p_Dtb.lastError().description());
    // Columns are consumed in order up to the first missing one. An entry that names no columns
    // passes once its table or query exists.
    while (!p_Entrada.CAMPOS.isEmpty()) {
        const QString campo = p_Entrada.CAMPOS.valueAt(1);
        p_Entrada.CAMPOS.removeAt(1);
        if (!booContieneNombre(*campos, platform::unbracketedSqlName(campo))) {
            platform::showInformation(
                titulo, QStringLiteral("No existe el campo '") + campo + QStringLiteral("' en la ") +
                            (booTabla ? QStringLiteral("Tabla") : QStringLiteral("consulta")) + QStringLiteral(" '") +
                            p_Entrada.TABLA + QStringLiteral("' de la base de datos."));
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- executing

bool clsSGBD::booEjecutarSQL(Database& p_Dtb, const QString& p_strSQL, const platform::SqlParameters& p_Parametros,
                             bool p_booMensajeError, bool p_booMensajeSiDuplicado) {
    // Cleared before executing, so a success leaves 0 and an empty text whatever the previous call
    // left.
    m_lngError = 0;
    m_strError.clear();
    if (p_Dtb.execute(p_strSQL, p_Parametros)) return true;
    m_lngError = p_Dtb.lastError().number();
    // The standard text for the number comes first; the database's own description is used when
    // there is none.
    m_strError = DatabaseError::standardMessage(m_lngError);
    if (m_strError.isEmpty()) m_strError = p_Dtb.lastError().description();
    // With p_booMensajeError true and p_booMensajeSiDuplicado false, a duplicate key stays silent
    // while a missing required field is shown. The box prints the statement as written, with its
    // "?" and without the bound values.
    if (p_booMensajeError && (p_booMensajeSiDuplicado || m_lngError != DatabaseError::kDuplicateKey))
        platform::showInformation(QStringLiteral("Error de grabación en Base de Datos "),
                                  m_strError + QStringLiteral("\r\n\r\n") + p_strSQL);
    return false;
}

// ------------------------------------------------------------- saved query

bool clsSGBD::booObtenerDatosQuery(Database& p_Dtb, const QString& p_strNombreQuery,
                                   const Collection<ParametroQuery>& p_colParametrosQuery,
                                   ColeccionFilas& p_colResultado) {
    const QString titulo = QStringLiteral("booObtenerDatosQuery");
    bool booCorrecto = true;
    // Shows the text and marks the failure without leaving the method, so one call can report
    // several problems, such as a missing query and an incomplete parameter.
    const auto fallo = [&](const QString& texto) {
        platform::showInformation(titulo, texto);
        booCorrecto = false;
    };
    // An error in lastError means that the lookup itself failed; without one, the query simply is
    // not there.
    if (!p_Dtb.hasSavedQuery(p_strNombreQuery))
        fallo(p_Dtb.lastError().isError()
                  ? p_Dtb.lastError().description()
                  : DatabaseError::make(DatabaseError::kItemNotFound, p_strNombreQuery).description());
    FuncColecciones::VaciarColeccion(p_colResultado);

    platform::SqlParameters parametros;
    for (const auto& entrada : p_colParametrosQuery) {
        const QVariant* nombre = entrada.value.find(QStringLiteral("PARAMETRO"));
        const QVariant* valor = entrada.value.find(QStringLiteral("VALOR"));
        // When both keys are missing the box names PARAMETRO. The remaining parameters are still
        // examined, but the query will not run.
        if (!nombre || !valor) {
            fallo(DatabaseError::make(DatabaseError::kItemNotFound,
                                      nombre ? QStringLiteral("VALOR") : QStringLiteral("PARAMETRO"))
                      .description());
            continue;
        }
        parametros.set(nombre->toString(), platform::SqlValue::fromVariant(*valor));
    }

    if (booCorrecto) {
        Snapshot registros = p_Dtb.openSavedQuery(p_strNombreQuery, parametros);
        if (!registros.isOpen()) fallo(registros.error().description());
        FilaDatos molde;
        QString repetida;
        // As in the other keyed read, repeated field names fail when there is a record to key and
        // pass when there is none.
        if (booCorrecto && !registros.eof() && !FuncColecciones::booMoldeFila(registros.fieldNames(), molde, repetida))
            fallo(FuncColecciones::strTextoClaveDuplicada());
        const int campos = registros.fieldCount();
        for (; booCorrecto && !registros.eof(); registros.moveNext()) {
            FilaDatos fila = molde;
            // The value is copied untrimmed, unlike in booRecuperarDatos_Extendida, so " hueco "
            // keeps its blanks. Field 0 goes to item 1.
            for (int i = 0; i < campos; ++i) *fila.at(i + 1) = registros.value(i);
            p_colResultado.append(std::move(fila));
        }
        registros.close();
    }
    return booCorrecto;
}

}  // namespace storemgr
