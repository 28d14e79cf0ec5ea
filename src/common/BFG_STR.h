#pragma once
// Text procedures.

#include <QString>

#include <cstdint>

namespace BFG_STR {

// The 1-based position of the last occurrence of the first character of
// `p_strCaracter` in `p_strCadena` (case-sensitive); 0 when it does not
// occur or `p_strCaracter` is empty.
std::int32_t strBurcarCaracterDesdeElFinal(const QString& p_strCadena, const QString& p_strCaracter);

// Kinds and alignments of strJustificar.
inline constexpr std::int16_t kTipoTexto = 31;
inline constexpr std::int16_t kTipoNumerico = 33;
inline constexpr std::int16_t kAlineacionDerecha = 10;
inline constexpr std::int16_t kAlineacionIzquierda = 11;
inline constexpr std::int16_t kAlineacionCentrada = 12;

// The text trimmed and brought to exactly p_lngLongitud characters: a text
// too long keeps its first characters (text kind) or its last ones (numeric
// kind, which drops a leading sign first); a text too short is filled with
// blanks (text) or "0" (numeric) in front (right), after (left) or on both
// sides, the smaller half in front (centred). Another alignment fills
// nothing. A failure shows the "Funciones generales de cadenas de
// caracteres:strJustificar" box and gives what was built.
QString strJustificar(const QString& p_strCadena, std::int16_t p_intTipo, std::int16_t p_intAlineacion,
                      std::int32_t p_lngLongitud);

}  // namespace BFG_STR
