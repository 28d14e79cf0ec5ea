#include "errmgr/FalloErrores.h"

#include "common/platform/NumberText.h"

#include <limits>
#include <new>

namespace errmgr {

QString strTextoFallo(const std::exception& e) {
    if (dynamic_cast<const platform::OverflowError*>(&e)) return strTextoDesbordamiento();
    return platform::failureText(e);
}

std::int32_t lngEntero(const QString& p_strTexto) {
    const auto numero = platform::parseNumber(p_strTexto);
    if (!numero) throw FalloErrores(strTextoTiposDistintos());
    const auto entero = platform::toWholeNumber(*numero, platform::Rounding::HalfToEven,
                                                std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max());
    if (!entero) throw FalloErrores(strTextoDesbordamiento());
    return static_cast<std::int32_t>(*entero);
}

}  // namespace errmgr
