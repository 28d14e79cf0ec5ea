#pragma once
// The string procedure the restore preview's column definitions use.

#include <QString>

#include <cstdint>

namespace backupmgr {

// Alignment codes of varJustificar.
inline constexpr std::int16_t kJustificarDerecha = 10;
inline constexpr std::int16_t kJustificarIzquierda = 11;
inline constexpr std::int16_t kJustificarCentrado = 12;

// The text trimmed; when longer than p_lngAncho, its first p_lngAncho
// characters, trimmed again; then, when shorter than p_lngAncho, filled
// with blanks: all in front (10), all behind (11), or the smaller half in
// front and the rest behind (12). Another code fills nothing. A width of 0
// or less gives the empty text. It is common's BFG_STR::strJustificar for
// a text.
QString varJustificar(const QString& p_strTexto, std::int16_t p_intAlineacion, std::int32_t p_lngAncho);

}  // namespace backupmgr
