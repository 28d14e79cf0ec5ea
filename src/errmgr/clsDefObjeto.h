#pragma once
// One object of the catalogue's master, with its fields keyed by name.

#include "errmgr/FalloErrores.h"
#include "errmgr/clsDefCampo.h"
#include "common/platform/Collection.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace errmgr {

using ColeccionCampos = platform::Collection<std::shared_ptr<clsDefCampo>>;

class clsDefObjeto {
public:
    QString strNombre;
    QString strDesCas;
    QString strDesEus;
    std::int32_t lngOrden = 0;
    ColeccionCampos colCampos;

    // The field of that name, or nullptr after the "Propiedad Obtener Campo"
    // box. A caller's QString variable is left trimmed and upper-cased.
    template <typename T>
    std::shared_ptr<clsDefCampo> objCampo(T&& p_strNombreCampo) const {
        QString strNombre = strTextoDe(p_strNombreCampo);
        auto objResultado = objCampoNormalizando(strNombre);
        DevolverTexto<T>(p_strNombreCampo, strNombre);
        return objResultado;
    }

private:
    std::shared_ptr<clsDefCampo> objCampoNormalizando(QString& p_strNombreCampo) const;
};

}  // namespace errmgr
