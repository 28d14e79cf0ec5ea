/*
 * Turns failure numbers and SQLite result codes into DatabaseError values that carry a Spanish
 * text a user can read. Everything rests on one constant table keyed by number: make() looks a
 * number up there and fills in a name where the text has room for one. fromEngine() picks the
 * number for an SQLite failure, first from the system error, then from the extended code, then
 * from the primary code, and for the general error code from the wording of the message. It then
 * builds the result through make(), or directly when nothing matches. There is no changing state,
 * so calls need no order.
 */
#include "common/platform/DatabaseError.h"

#include <sqlite3.h>

#include <cerrno>

namespace platform {
namespace {

// One row of the message table. A number without a row still works: lookups fall back to a general
// text that shows the number itself.
struct Message {
    int number;
    const char* standard;  // no names
    const char* named;     // with %1 for the name; nullptr when it has no place for one
};

// Castilian texts, as the users of this program read them.
constexpr Message kMessages[] = {
    {DatabaseError::kInvalidArgument, "Llamada a procedimiento o argumento no válido.", nullptr},
    {DatabaseError::kInvalidUseOfNull, "Uso no válido de Null.", nullptr},
    {DatabaseError::kEngine, "Error del motor de base de datos.", nullptr},
    {DatabaseError::kQueryBound,
     "La consulta no ha terminado dentro del límite de filas o de tiempo que se permite a una base de datos de "
     "fuera del programa. No se ha cambiado nada.",
     "La consulta de '%1' no ha terminado dentro del límite de filas o de tiempo que se permite a una base de "
     "datos de fuera del programa. No se ha cambiado nada."},
    {DatabaseError::kAlreadyExists, "La tabla ya existe.", "La tabla '%1' ya existe."},
    {DatabaseError::kDuplicateKey,
     "No se realizaron los cambios en la tabla porque crearían valores duplicados en el índice, "
     "la clave principal o la relación. Cambie los datos del campo o los campos que contienen datos "
     "duplicados, quite el índice o vuelva a definirlo para permitir entradas duplicadas e inténtelo "
     "de nuevo.",
     nullptr},
    {DatabaseError::kFileNotFound, "No se encuentra el archivo.", "No se encuentra el archivo '%1'."},
    {DatabaseError::kDiskFull, "No hay suficiente espacio en el disco.", nullptr},
    {DatabaseError::kReadOnly, "No se puede actualizar. La base de datos o el objeto es de sólo lectura.", nullptr},
    {DatabaseError::kDiskIo, "Error de disco o de red.", nullptr},
    {DatabaseError::kFileInUse, "No se puede usar el archivo; ya está en uso.",
     "No se puede usar '%1'; el archivo ya está en uso."},
    {DatabaseError::kCorrupt, "No se puede abrir la base de datos. Puede que el archivo esté dañado.",
     "No se puede abrir la base de datos '%1'. Puede que el archivo esté dañado."},
    {DatabaseError::kCannotOpen,
     "No se puede abrir el archivo. Está abierto en exclusiva por otro usuario o no tiene permiso "
     "para usarlo.",
     "No se puede abrir el archivo '%1'. Está abierto en exclusiva por otro usuario o no tiene "
     "permiso para usarlo."},
    {DatabaseError::kTooFewParameters, "Pocos parámetros.", "Pocos parámetros. Se esperaba %1."},
    {DatabaseError::kCannotExecuteSelect, "No se puede ejecutar una consulta de selección.", nullptr},
    {DatabaseError::kTableNotFound, "No se encuentra la tabla o consulta de entrada.",
     "No se encuentra la tabla o consulta de entrada '%1'. Compruebe que existe y que su nombre "
     "está bien escrito."},
    {DatabaseError::kUndefinedFunction, "Función no definida en la expresión.",
     "Función '%1' no definida en la expresión."},
    {DatabaseError::kInvalidStatement,
     "Instrucción SQL no válida; se esperaba 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' o 'UPDATE'.", nullptr},
    {DatabaseError::kTextAfterStatement, "Hay caracteres después del final de la instrucción SQL.", nullptr},
    {DatabaseError::kRelatedRecordRequired,
     "No se puede agregar o cambiar el registro porque se necesita un registro relacionado.", nullptr},
    {DatabaseError::kLocked, "No se pudo actualizar; bloqueado actualmente.", nullptr},
    {DatabaseError::kInvalidOperation, "Operación no válida.", "Operación no válida: %1."},
    {DatabaseError::kItemNotFound, "No se encontró el elemento en esta colección.",
     "No se encontró el elemento '%1' en esta colección."},
    {DatabaseError::kRequiredField, "El campo no puede contener un valor nulo.",
     "El campo '%1' no puede contener un valor nulo."},
    {DatabaseError::kValidationRule, "Uno o más valores no están permitidos por la regla de validación de la tabla.",
     nullptr},
    {DatabaseError::kUnrecognizedFormat, "Formato de base de datos no reconocido.",
     "Formato de base de datos no reconocido '%1'."},
    {DatabaseError::kOpenedExclusively, "Otro usuario tiene abierta la base de datos en modo exclusivo.",
     "Otro usuario tiene abierta en modo exclusivo la base de datos '%1'."},
    {DatabaseError::kNotOpen, "El objeto no es válido o ya no está definido.", nullptr},
    {DatabaseError::kTypeMismatch, "No coinciden los tipos de datos en la expresión.", nullptr},
    {DatabaseError::kNulCharacter,
     "El texto contiene un carácter nulo (código 0), que no puede guardarse en la base de datos. Quite ese "
     "carácter e inténtelo de nuevo.",
     nullptr},
    {DatabaseError::kTransactionFailed,
     "No se realizó el cambio: otro anterior del mismo conjunto falló y ninguno de ellos se guardará.", nullptr},
    {DatabaseError::kEncrypted, "No se puede leer la base de datos porque está cifrada.",
     "No se puede leer la base de datos '%1' porque está cifrada."},
};

// Scans the table from the top and returns the first row with the number, so a second row for the
// same number would never be reached. The pointer refers to constant static data and stays valid;
// callers must test it for null.
const Message* find(int number) {
    for (const Message& m : kMessages)
        if (m.number == number) return &m;
    return nullptr;
}

// The name after "prefix" in an engine message ("no such table: T" gives
// "T"); empty when the message does not start so.
QString nameAfter(const QString& message, const char* prefix) {
    // The match is case-sensitive and must begin at the first character. For "no such table: T"
    // the prefix has 14 characters, mid(14) leaves " T", and trimming gives "T".
    const QLatin1String p(prefix);
    if (!message.startsWith(p)) return QString();
    return message.mid(p.size()).trimmed();
}

// "NOT NULL constraint failed: T.C" names the field as table.field.
QString lastComponent(const QString& qualified) {
    // Cuts at the last dot, so "T.C" gives "C" and "main.T" gives "T". Text without a dot, empty
    // text included, comes back whole.
    const qsizetype dot = qualified.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? qualified : qualified.mid(dot + 1);
}

}  // namespace

QString DatabaseError::standardMessage(int number) {
    const Message* m = find(number);
    if (m) return QString::fromUtf8(m->standard);
    return QStringLiteral("Error %1 de la base de datos.").arg(number);
}

// Builds the error from the table row of its number. The number and the detail are kept as given
// even when the table has no such row.
DatabaseError DatabaseError::make(int number, const QString& name, const QString& detail) {
    const Message* m = find(number);
    QString text;
    // Both conditions matter: a row may have no place for a name, and an empty name would leave
    // bare quotes in the text. Either way the standard wording is used instead.
    if (m && m->named && !name.isEmpty())
        text = QString::fromUtf8(m->named).arg(name);
    else
        text = standardMessage(number);
    return DatabaseError(number, text, detail);
}

DatabaseError DatabaseError::fromEngine(int extendedCode, const QString& message, int systemError) {
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, that
    // is 8 * 256 + 19, and 19 is SQLITE_CONSTRAINT.
    const int primary = extendedCode & 0xff;
    // This comes before the switches because SQLITE_IOERR would otherwise end as kDiskIo. The
    // errno counts only for these two primary codes, so a leftover value cannot turn, say, a
    // duplicate key into a full disk.
    if ((primary == SQLITE_IOERR || primary == SQLITE_FULL) &&
        (systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT))
        return make(kDiskFull, QString(), message);
    // Constraint failures share one primary code, so only the full extended code tells them apart.
    // A constraint kind not listed here matches nothing in the second switch either and ends as
    // kEngine.
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE: return make(kDuplicateKey, QString(), message);
    case SQLITE_CONSTRAINT_NOTNULL:
        // "NOT NULL constraint failed: T.C" is reduced to "T.C" and then to "C", the field named
        // to the user. If the message reads otherwise, the name is empty and make() uses the text
        // without one.
        return make(kRequiredField, lastComponent(nameAfter(message, "NOT NULL constraint failed:")), message);
    case SQLITE_CONSTRAINT_CHECK: return make(kValidationRule, QString(), message);
    case SQLITE_CONSTRAINT_FOREIGNKEY: return make(kRelatedRecordRequired, QString(), message);
    default: break;
    }
    // Here the variants of a failure are treated alike: SQLITE_BUSY_SNAPSHOT, 517 or 2 * 256 + 5,
    // is handled as SQLITE_BUSY, 5.
    switch (extendedCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return make(kLocked, QString(), message);
    case SQLITE_READONLY: return make(kReadOnly, QString(), message);
    case SQLITE_MISMATCH: return make(kTypeMismatch, QString(), message);
    case SQLITE_FULL: return make(kDiskFull, QString(), message);
    case SQLITE_IOERR: return make(kDiskIo, QString(), message);
    case SQLITE_CORRUPT: return make(kCorrupt, QString(), message);
    case SQLITE_NOTADB: return make(kUnrecognizedFormat, QString(), message);
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return make(kCannotOpen, QString(), message);
    // SQLite uses this code for many unrelated mistakes, so only the English message distinguishes
    // them. These tests depend on its exact wording; a message that fits none of them ends as
    // kEngine.
    case SQLITE_ERROR: {
        QString name;
        if (!(name = nameAfter(message, "no such table:")).isEmpty())
            return make(kTableNotFound, lastComponent(name), message);
        // An unknown column is what the original's engine took for a
        // parameter it was not given; callers test for that number.
        if (message.startsWith(QLatin1String("no such column:")))
            return make(kTooFewParameters, QStringLiteral("1"), message);
        if (!(name = nameAfter(message, "no such function:")).isEmpty()) return make(kUndefinedFunction, name, message);
        // Searched anywhere in the message, since the object's name stands before these words, as
        // in "table T already exists".
        if (message.contains(QLatin1String("already exists"))) return make(kAlreadyExists, QString(), message);
        // Our own functions report these two by their texts.
        if (message == standardMessage(kInvalidArgument)) return make(kInvalidArgument, QString(), message);
        // The whole text must equal the table's standard text, so a reworded row must stay
        // identical to what the functions report.
        if (message == standardMessage(kInvalidUseOfNull)) return make(kInvalidUseOfNull, QString(), message);
        break;
    }
    default: break;
    }
    // With no number of its own, the failure shows the engine's message in the description as well
    // as in the detail. Both values go into one arg() call, so a "%1" inside the message is not
    // replaced. A success code would also arrive here, so call this only after a failure.
    return DatabaseError(kEngine, QStringLiteral("%1: %2").arg(standardMessage(kEngine), message), message);
}

}  // namespace platform
