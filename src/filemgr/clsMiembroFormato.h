#pragma once
// A member of a record format: a field or a repeating table. They share one
// key space in their format and are told apart by strTipoObjeto ("CAMPO" or
// "TABLA").

#include <QString>

namespace filemgr {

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
