#pragma once
// The validators' error box. A procedure of genval runs its step with
// platform::guardedStepReported (or guardedRunReported), whose report is its
// class's MostrarErrorValidacion: this box, then what the class records of
// the failure's number. Nothing is thrown out of the library.

#include "common/platform/RuntimeFailure.h"

#include <QString>

namespace genval {

// "[" number "]:" description under the given title, in an information box;
// gives the failure's number.
qint32 mostrarErrorValidacion(const QString& titulo, const platform::Failure& fallo);

}  // namespace genval
