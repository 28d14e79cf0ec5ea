#pragma once
// The filing library's name for the shared row loader: the records of a
// SELECT as rows keyed by column name (FuncColecciones.h says how).

#include "common/FuncColecciones.h"

#include <QString>

#include <cstdint>

namespace filingmgr {

inline bool booBAS_CargarColeccion(platform::Database& p_Dtb, FuncColecciones::ColeccionRegistros& p_Col,
                                   const QString& p_strSQL, std::int32_t p_lngMaximo,
                                   const platform::SqlParameters& p_Parametros = {}) {
    return FuncColecciones::booBAS_CargarColeccion(p_Dtb, p_Col, p_strSQL, p_lngMaximo, p_Parametros);
}

}  // namespace filingmgr
