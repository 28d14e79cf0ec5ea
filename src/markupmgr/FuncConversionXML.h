#pragma once
// The two screen-to-memory conversions the layout reader carries.

#include <QString>

#include <cstdint>

namespace markupmgr {

// The number the text begins with (blanks skipped, reading stops at the
// first character that cannot continue a number), to the nearest whole
// number with halves to even; 0 when the text does not begin with a number.
// Outside the 32-bit range: the box "PAN->MEM (long)" and 0.
std::int32_t lngPAN_MEM_Long(const QString& p_strValor);
// True when the text, trimmed and in capitals, is "S".
bool booPAN_MEM_Boolean(const QString& p_strValor);

}  // namespace markupmgr
