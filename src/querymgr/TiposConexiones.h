#pragma once
// The shapes the SQL connection manager takes from its callers.

#include "common/InterfazAlmacenamiento.h"
#include "objmgr/TiposObjetos.h"
#include "common/platform/Collection.h"

#include <QString>
#include <QVariant>

#include <variant>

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

// The kinds of statement a connection generates.
enum TipoSentencia : int { sqlINSERT = 1, sqlUPDATE = 2, sqlDELETE = 3, sqlSELECT = 4 };

}  // namespace querymgr
