#pragma once
// The collection procedures that the storage, the filing library, the backup
// library, the error manager and the return-form validator compile in:
// emptying a keyed collection and loading the records of a SELECT as row
// collections keyed by column name.

#include "common/platform/Collection.h"
#include "common/platform/SqlParameters.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace platform {
class Database;
}

namespace FuncColecciones {

// One record: the untrimmed text of every field, in field order, keyed by
// the field's name upper-cased and trimmed (Null read as the empty text).
using FilaRegistro = platform::Collection<QString>;
// The records of one statement, unkeyed, in the engine's order.
using ColeccionRegistros = platform::Collection<FilaRegistro>;

// Removes every item. Nothing can fail. (Removing them one by one from the
// front, as the original did, costs the square of the count.)
template <typename T>
void VaciarColeccion(platform::Collection<T>& p_Col) {
    p_Col.clear();
}

// Empties p_Col and fills it with the records of p_strSQL run with
// p_Parametros bound, at most p_lngMaximo of them when that is above 0. A statement the database
// refuses, or a record that cannot be loaded (two fields of one name), shows
// the "booBAS_CargarColeccion" box and gives false; records loaded before
// a failure stay.
bool booBAS_CargarColeccion(platform::Database& p_Dtb, ColeccionRegistros& p_Col, const QString& p_strSQL,
                            std::int32_t p_lngMaximo, const platform::SqlParameters& p_Parametros = {});

// The shape the rows of one result are copied from: an empty text under
// each of p_Claves, in order (a blank key gives an item without one). Every
// row copied from it shares its one key index, so that a key is folded and
// indexed once a result instead of once a value. False, with p_strRepetida
// naming it, when a key is there twice.
bool booMoldeFila(const QStringList& p_Claves, FilaRegistro& p_Molde, QString& p_strRepetida);

// The same records as plain lists of their fields' texts, in field order,
// for a caller that reads them by position: no key is made for any field.
// Refuses what booBAS_CargarColeccion refuses, with the same boxes.
bool booBAS_CargarFilas(platform::Database& p_Dtb, QList<QStringList>& p_colFilas, const QString& p_strSQL,
                        std::int32_t p_lngMaximo, const platform::SqlParameters& p_Parametros = {});

// The text of a failed addition under a key a collection already holds.
QString strTextoClaveDuplicada();

}  // namespace FuncColecciones
