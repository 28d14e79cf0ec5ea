#pragma once
// The filing library's own row loader: the records of a SELECT as rows
// keyed by column name, as FuncColecciones::booBAS_CargarColeccion loads
// them (keys the field names trimmed and upper-cased, values untrimmed,
// Null as "", a statement the database refuses shown in the
// "booBAS_CargarColeccion" box and false, two fields of one name refused),
// built for lists of many thousand rows: every row starts as a copy of the
// first one's keyed shape, so that a key is folded and indexed once per
// statement instead of once per value.

#include "common/FuncColecciones.h"

#include <QString>

#include <cstdint>

namespace platform {
class Database;
}

namespace filingmgr {

bool booBAS_CargarColeccion(platform::Database& p_Dtb, FuncColecciones::ColeccionRegistros& p_Col,
                            const QString& p_strSQL, std::int32_t p_lngMaximo);

}  // namespace filingmgr
