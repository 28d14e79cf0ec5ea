#pragma once
// One error of the catalogue: its code, its two texts, its order among the
// errors (lower first) and its type as the error table writes it.

#include <QString>

#include <cstdint>

namespace errmgr {

class clsDefError {
public:
    std::int32_t lngCodigo = 0;
    QString strDesCas;
    QString strDesEus;
    std::int32_t lngOrden = 0;
    // As read; trimmed and upper-cased it is "GRAVE", "AVISO" or "MENSAJE".
    QString strTipo;

    // True when the type, trimmed and upper-cased, is one of the three; the
    // argument is left in that form.
    bool booValidarTipoError(QString& p_strTipo) const;
};

}  // namespace errmgr
