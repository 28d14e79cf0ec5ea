#pragma once
// The failure the filing library's procedures raise inside themselves, and
// the step runners with which a procedure shows a failing step in its box
// and goes on with the next one. Several boxes of this library have an
// empty title (the program's own title then shows), so the runner here
// shows a box whatever the title; the silent runner is the one that shows
// nothing.

#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"

#include <QString>

#include <utility>

namespace filingmgr {

using FalloPresentacion = platform::RuntimeFailure;

// Shows the failure being handled in an information box under the title;
// call only inside a catch block. Never throws.
inline void MostrarFallo(const QString& p_strTitulo) noexcept {
    try {
        platform::showInformation(p_strTitulo, platform::currentFailureText());
    } catch (...) {
    }
}

// Runs one step; a failure shows its text in an information box titled
// p_strTitulo (an empty title included) and the step answers false.
template <typename Paso>
bool booPaso(const QString& p_strTitulo, Paso&& p_Paso) noexcept {
    try {
        std::forward<Paso>(p_Paso)();
        return true;
    } catch (...) {
        MostrarFallo(p_strTitulo);
        return false;
    }
}

// The same step with its failure passed over silently.
template <typename Paso>
bool booPasoSilencioso(Paso&& p_Paso) noexcept {
    return platform::guardedRunSilent(std::forward<Paso>(p_Paso));
}

}  // namespace filingmgr
