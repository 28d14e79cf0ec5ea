#include "genval/ErrorEjecucion.h"

#include "common/platform/MessageService.h"

namespace genval {

qint32 mostrarErrorValidacion(const QString& titulo, const platform::Failure& fallo) {
    // A box that cannot be shown leaves the number all the same.
    platform::guardedRunSilent(
        [&] { platform::showInformation(titulo, QStringLiteral("[%1]:%2").arg(fallo.number).arg(fallo.text)); });
    return fallo.number;
}

}  // namespace genval
