#pragma once
// The procedures that pad texts into the columns of the definition lines
// the writer emits, of the summaries and of the format report, and the
// heading every format view begins with.

#include "filemgr/Dato.h"

#include <QString>

#include <cstdint>

namespace filemgr {

// The text padded with blanks on the right up to `p_intAncho`; a longer
// text is cut to its first `p_intAncho` characters when `p_booCortar`,
// and kept whole otherwise.
QString strAjustarIzquierda(std::int16_t p_intAncho, const QString& p_strTexto, bool p_booCortar);
// The value's decimal digits (with "-" when negative) padded with blanks
// on the left up to `p_intAncho`; 0 gives `p_intAncho` blanks. A number
// wider than its column is kept whole: a counter of six digits written
// into five would read back as another counter.
QString strAjustarDerecha(std::int32_t p_lngValor, std::int16_t p_intAncho);

// A rule of 100 "-".
QString strLineaRegla();
// The three heading lines of a view of one format: a rule, four blanks,
// "Formato: " and the name, and a rule.
void AgregarCabeceraFormato(ColeccionTextos& p_Lineas, const QString& p_strNombre);

}  // namespace filemgr
