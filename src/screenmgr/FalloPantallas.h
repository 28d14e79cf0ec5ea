#pragma once
// The failure the screen manager's procedures raise inside themselves and
// catch at their own edge, and the step runner with which a procedure shows
// a failing step in its box and goes on with the next one, so that one bad
// row, binding or control does not stop the others.

#include "common/platform/RuntimeFailure.h"

#include <QString>

#include <exception>
#include <new>
#include <stdexcept>

namespace screenmgr {

using FalloPantallas = platform::RuntimeFailure;

inline QString strTextoFallo(const std::exception& e) { return platform::failureText(e); }

// Texts of the failures the toolkit and the runtime raised.
inline QString strTextoSinMiembro() { return QStringLiteral("El objeto no acepta esta propiedad o método"); }
inline QString strTextoSinObjeto() { return QStringLiteral("Se requiere un objeto"); }
inline QString strTextoFueraDeIntervalo() { return QStringLiteral("Subíndice fuera del intervalo"); }
inline QString strTextoDesbordamiento() { return QStringLiteral("Desbordamiento"); }

// Runs one step; a failure shows its text in an information box titled
// p_strTitulo and the step answers false. Nothing is thrown past it.
template <typename Paso>
bool booPaso(const QString& p_strTitulo, Paso&& p_Paso) noexcept {
    return platform::guardedRun(p_strTitulo, std::forward<Paso>(p_Paso));
}

// The same step with its failure passed over silently.
template <typename Paso>
bool booPasoSilencioso(Paso&& p_Paso) noexcept {
    try {
        p_Paso();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace screenmgr
