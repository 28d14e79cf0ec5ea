/*
 * Turns text into a 32-bit number in two stages, parsing then rounding within limits, and each
 * stage fails with its own error number.
 */
#include "errmgr/FalloErrores.h"

#include "common/platform/NumberText.h"

#include <limits>

namespace errmgr {

std::int32_t lngEntero(const QString& p_strTexto) {
    const auto numero = platform::parseNumber(p_strTexto);
    if (!numero) throw FalloErrores(platform::kErrTypeMismatch);
    // Two and a half gives 2, three and a half gives 4; the limits keep the final cast lossless.
    const auto entero =
        platform::toWholeNumber(*numero, platform::Rounding::HalfToEven, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max());
    if (!entero) throw FalloErrores(platform::kErrOverflow);
    return static_cast<std::int32_t>(*entero);
}

}  // namespace errmgr
