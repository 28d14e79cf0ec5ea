#pragma once
// One problem that the check of a record found in a field, as the
// correction report keeps it: the field, the text found, the kind of
// problem, and what was put in its place.

#include <QString>

#include <cstdint>

namespace filemgr {

class clsInformeNota {
public:
    QString strFormato;  // left empty by the report
    QString strCampo;
    QString strDescripcionCampo;
    std::int32_t lngContador = 0;  // 0: the field has no counter
    std::int32_t lngFila = 0;      // the row of a table field; 0 outside tables
    // Kind 1: the field's full cut text; kinds 2 and 3: the value without
    // the type's prefix and suffix.
    QString strValor;
    // 1 a mandatory field is missing, 2 the content does not fit the
    // numeric type, 3 the prefix or the suffix is wrong.
    std::int32_t lngError = 0;
    QString strDesCas;
    QString strDesEus;
    bool booCorregido = false;
    QString strValorCorregido;  // empty when not repaired
};

}  // namespace filemgr
