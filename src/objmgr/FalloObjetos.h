#pragma once
// The failure the object manager's members raise inside themselves and catch
// at their own edge with platform's guarded runners, where its text goes into
// the member's box.

#include "common/platform/RuntimeFailure.h"

#include <QString>

#include <stdexcept>

namespace objmgr {

using FalloObjetos = platform::RuntimeFailure;

inline QString strTextoObjetoNoEncontrado(const QString& p_strObjeto) {
    return QStringLiteral("No se encuentra el objeto '%1' en el gestor de objetos.").arg(p_strObjeto);
}

inline QString strTextoPropiedadNoEncontrada(const QString& p_strPropiedad, const QString& p_strObjeto) {
    return QStringLiteral("No se encuentra la propiedad '%1' del objeto '%2'.").arg(p_strPropiedad, p_strObjeto);
}

inline QString strTextoClaveRepetida(const QString& p_strClave) {
    return QStringLiteral("La clave '%1' ya existe en la colección.").arg(p_strClave);
}

}  // namespace objmgr
