#pragma once
// The failure the main program's own procedures raise inside themselves and
// catch at their edge, where its text becomes the procedure's box.

#include "common/platform/Required.h"
#include "common/platform/RuntimeFailure.h"

#include <QString>

#include <memory>

namespace retdesk {

using FalloPrograma = platform::RuntimeFailure;

// The runtime's texts for the conversions these procedures make.
inline QString strTextoTiposDistintos() { return QStringLiteral("No coinciden los tipos"); }
inline QString strTextoDesbordamiento() { return QStringLiteral("Desbordamiento"); }
inline QString strTextoUsoNull() { return QStringLiteral("Uso no válido de Null"); }
inline QString strTextoSinObjeto() { return QStringLiteral("Variable de objeto o bloque With no establecida"); }
inline QString strTextoNoEnColeccion() { return QStringLiteral("El elemento no pertenece a la colección"); }
inline QString strTextoArgumentoNoValido() { return QStringLiteral("Argumento o llamada a procedimiento no válida"); }

// A change of a declarant whose row has gone meanwhile (deleted, or its
// tax id changed by another window): nothing was stored.
inline QString strTextoDeclaranteSinFila(const QString& p_strNif) {
    return QStringLiteral("El declarante '%1' ya no está grabado en la base de datos; no se ha guardado nada.")
        .arg(p_strNif);
}

// The shared object behind the pointer; a missing one is the runtime's
// "object not set" failure of the procedure that needed it
// (platform::required, under the name the program's procedures use).
template <typename P>
auto& exigir(const P& p_Objeto) {
    return platform::required(p_Objeto);
}

// The title of the program's own boxes.
inline QString strTituloPrograma() { return QStringLiteral("Veltranialdea"); }

}  // namespace retdesk
