#pragma once
// What the installation configurator calls on a recovery object, when one
// is set, once the installation's answers are stored: its only argument is
// the work folder.

#include <QVariant>

namespace retdesk {

class InterfazRecuperador {
public:
    virtual ~InterfazRecuperador() = default;
    virtual void RecuperarDatos(const QVariant& p_strCarpetaTrabajo) = 0;
};

}  // namespace retdesk
