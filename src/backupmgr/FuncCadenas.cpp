/*
 * Justifies a text by handing it to BFG_STR::strJustificar as plain text, once widths of zero or
 * less are answered with the empty text.
 */
#include "backupmgr/FuncCadenas.h"

#include "common/BFG_STR.h"

namespace backupmgr {

QString varJustificar(const QString& p_strTexto, std::int16_t p_intAlineacion, std::int32_t p_lngAncho) {
    if (p_lngAncho <= 0) return QString();
    return BFG_STR::strJustificar(p_strTexto, BFG_STR::kTipoTexto, p_intAlineacion, p_lngAncho);
}

}  // namespace backupmgr
