#include "errmgr/clsDefObjeto.h"

#include "common/platform/MessageService.h"

namespace errmgr {

std::shared_ptr<clsDefCampo> clsDefObjeto::objCampoNormalizando(QString& p_strNombreCampo) const {
    p_strNombreCampo = p_strNombreCampo.trimmed().toUpper();
    if (const auto* objCampo = colCampos.find(p_strNombreCampo)) return *objCampo;
    platform::showInformation(QStringLiteral("Propiedad Obtener Campo"),
                              QStringLiteral("No existe el campo ") + p_strNombreCampo +
                                  QStringLiteral(" en el objeto ") + strNombre.toUpper());
    return nullptr;
}

}  // namespace errmgr
