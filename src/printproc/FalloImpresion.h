#pragma once
// The run-time failures of the page-layout print processor. A step raises
// them inside itself (a missing value, a bad number, a picture that cannot
// be loaded); the operation that owns the step catches them at its edge,
// shows the text in an information box under its own title and goes on
// with its next step. Nothing leaves the library as an exception.

#include "common/platform/RuntimeFailure.h"

#include <QString>

#include <exception>
#include <new>
#include <stdexcept>

namespace printproc {

using FalloImpresion = platform::RuntimeFailure;

// The descriptions the boxes show for the failures of the runtime the
// layouts were first written for.
inline QString strTextoTiposNoCoinciden() { return QStringLiteral("No coinciden los tipos"); }
inline QString strTextoDesbordamiento() { return QStringLiteral("Desbordamiento"); }
inline QString strTextoArgumentoNoValido() { return QStringLiteral("Llamada a procedimiento o argumento no válidos"); }
inline QString strTextoSubindice() { return QStringLiteral("El subíndice está fuera del intervalo"); }

// The text of whatever is being handled. Call only inside a catch block.
inline QString strTextoFalloActual() { return platform::currentFailureText(); }

// Runs one step. A failure shows its text followed by `p_strAnexo` in an
// information box titled `p_strTitulo` (no box with an empty title) and
// answers false; the caller goes on with its next step.
template <typename F>
bool booPaso(const QString& p_strTitulo, F&& p_Paso, const QString& p_strAnexo = QString()) noexcept {
    return platform::guardedRun(p_strTitulo, std::forward<F>(p_Paso), p_strAnexo);
}

}  // namespace printproc
