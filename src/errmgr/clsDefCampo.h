#pragma once
// One field of an object of the catalogue.

#include <QString>

#include <cstdint>

namespace errmgr {

class clsDefCampo {
public:
    QString strNombre;
    QString strDesCas;
    QString strDesEus;
    std::int32_t lngOrden = 0;
};

}  // namespace errmgr
