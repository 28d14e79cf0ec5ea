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
// wider than its column is cut to its first `p_intAncho` characters, so
// that the columns after it keep their places.
QString strAjustarDerecha(std::int32_t p_lngValor, std::int16_t p_intAncho);
// The same padding with a wider number kept whole: the definition file's
// loader trims its items, and a counter of six digits cut to five would
// read back as another counter.
QString strAjustarDerechaSinCortar(std::int32_t p_lngValor, std::int16_t p_intAncho);

// A rule of 100 "-".
QString strLineaRegla();
// The three heading lines of a view of one format: a rule, four blanks,
// "Formato: " and the name, and a rule.
void AgregarCabeceraFormato(ColeccionTextos& p_Lineas, const QString& p_strNombre);

}  // namespace filemgr
