/*
 * Turns text fields of the layout into a 32-bit number or a flag, each inside a guarded step that
 * names the conversion and holds the value to return if it fails.
 */
#include "markupmgr/FuncConversionXML.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/NumberText.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"

#include <limits>

namespace markupmgr {

std::int32_t lngPAN_MEM_Long(const QString& p_strValor) {
    return platform::guardedStep(QStringLiteral("PAN->MEM (long)"), std::int32_t(0), [&] {
        const auto n =
            platform::toWholeNumber(platform::leadingNumber(p_strValor), platform::Rounding::HalfToEven,
                                    std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        // No number comes back when the rounded value is outside the 32-bit range; throwing makes
        // the guarded step show its box and return 0.
        if (!n) throw platform::RuntimeFailure(QStringLiteral("Desbordamiento"));
        return static_cast<std::int32_t>(*n);
    });
}

bool booPAN_MEM_Boolean(const QString& p_strValor) {
    // Any text other than S, empty included, gives false; the true above is just the result after
    // a failure.
    return platform::guardedStep(QStringLiteral("PAN->MEM (boolean)"), true, [&] {
        return platform::upperCase(FuncionesBasicas::strQuitarBlancos(p_strValor)) == u"S";
    });
}

}  // namespace markupmgr
