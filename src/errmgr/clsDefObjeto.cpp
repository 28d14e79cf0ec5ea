/*
 * Looks up a field in the object's keyed collection. The name is rewritten trimmed and upper-cased
 * before the search, so objCampo can hand that form back to its caller even when the result is
 * nullptr.
 */
#include "errmgr/clsDefObjeto.h"

#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

namespace errmgr {

std::shared_ptr<clsDefCampo> clsDefObjeto::objCampoNormalizando(QString& p_strNombreCampo) const {
    p_strNombreCampo = platform::upperCase(platform::trimBlanks(p_strNombreCampo));
    if (const auto* objCampo = colCampos.find(p_strNombreCampo)) return *objCampo;
    platform::showInformation(QStringLiteral("Propiedad Obtener Campo"),
                              QStringLiteral("No existe el campo ") + p_strNombreCampo +
                                  QStringLiteral(" en el objeto ") + platform::upperCase(strNombre));
    return nullptr;
}

}  // namespace errmgr
