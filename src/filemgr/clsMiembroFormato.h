#pragma once
// A member of a record format: a field or a repeating table. They share one
// key space in their format and are told apart by strTipoObjeto ("CAMPO" or
// "TABLA").

#include <QString>

namespace filemgr {

// The bounds of one record: the characters of its line, and its field
// places (a table's fields counted once for each row). A format beyond
// either is refused by the position pass, so no record operation ever
// loops over more than this.
inline constexpr qint64 kMaxLongitudRegistro = 65536;
inline constexpr qint64 kMaxCamposRegistro = 65536;
// The messages one verification gives at most; one more message then says
// that the others were left out.
inline constexpr int kMaxMensajesVerificacion = 100;

class ClsCampo;
class clsTabla;

class clsMiembroFormato {
public:
    virtual ~clsMiembroFormato() = default;
    virtual QString strTipoObjeto() const = 0;

    // This member as a field or as a table; nullptr when it is the other.
    virtual const ClsCampo* campo() const { return nullptr; }
    virtual const clsTabla* tabla() const { return nullptr; }
    virtual ClsCampo* campo() { return nullptr; }
    virtual clsTabla* tabla() { return nullptr; }
};

}  // namespace filemgr
