#pragma once
// The shapes the SQL connection manager takes from its callers.

#include "common/InterfazAlmacenamiento.h"
#include "objmgr/TiposObjetos.h"
#include "common/platform/Collection.h"
#include "common/platform/Value.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace querymgr {

using objmgr::ConjuntoObjetos;
using objmgr::InstanciaObjeto;

// Generated statements, appended unkeyed: each its text and the values
// bound to it, run through the storage's members that take a SentenciaSQL.
using ListaSQL = platform::Collection<SentenciaSQL>;

// An order item of a list query: a plain column name, or an entry with
// "CAMPO" (column) and "TIPO_ORDEN" ("ASC" or "DESC"). The first item
// decides which form the whole list has.
using EntradaOrden = platform::Collection<QString>;
using ElementoOrden = std::variant<QString, EntradaOrden>;
using CamposOrden = platform::Collection<ElementoOrden>;

// A condition of a list query: "CAMPO" (a column the connection maps) and
// "OPERADOR" ("=", "<>", "<", ">", "<=", ">=", "LIKE" or "NOT LIKE"); the
// grid's entries carry "PROPIEDAD" and "VALOR" too, which are not read.
using CondicionConsulta = platform::Collection<QVariant>;
using CamposWhere = platform::Collection<CondicionConsulta>;

// The fields of a one-table connection with each property's memory type
// and length, found in the object dictionary once for the many rows of
// one list (a lookup is by object and property name). Made by
// booPlanBAS_MEM; each row then goes by it.
struct CampoBAS_MEM {
    QString strObjeto;
    QString strPropiedad;
    QString strTipo;         // the column's external type
    QString strTipoMemoria;  // "LNG", "CUR", "BOO" or "STR"
    std::int32_t lngNumero = 0;
    // What every row would otherwise work out again from the texts above:
    // the memory type (none for one that is not treated), whether the
    // column is a date, whether the object manager takes a value of that
    // type for the property, and whether the field's object is the one of
    // the field before it (found once per row for both).
    std::optional<platform::MemoryType> tipoMemoria;
    bool booFecha = false;
    bool booTipoAsignable = false;
    bool booObjetoAnterior = false;
};
struct PlanBAS_MEM {
    QString strConexion;
    std::vector<CampoBAS_MEM> Campos;
};

// The kinds of statement a connection generates.
enum TipoSentencia : int { sqlINSERT = 1, sqlUPDATE = 2, sqlDELETE = 3, sqlSELECT = 4 };

}  // namespace querymgr
