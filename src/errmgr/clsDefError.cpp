/*
 * Checks an error type against three accepted words after normalising it in the caller's own
 * string.
 */
#include "errmgr/clsDefError.h"

#include "errmgr/FalloErrores.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

namespace errmgr {

bool clsDefError::booValidarTipoError(QString& p_strTipo) const {
    bool booValido = false;
    platform::guardedRun(QStringLiteral("Validar Tipo Error"), [&] {
        // The caller's text stays rewritten even when refused: " aviso " becomes "AVISO" and
        // passes, "otro" becomes "OTRO" and gives false.
        p_strTipo = platform::upperCase(platform::trimBlanks(p_strTipo));
        booValido = p_strTipo == QLatin1String("GRAVE") || p_strTipo == QLatin1String("AVISO") ||
                    p_strTipo == QLatin1String("MENSAJE");
    });
    return booValido;
}

}  // namespace errmgr
