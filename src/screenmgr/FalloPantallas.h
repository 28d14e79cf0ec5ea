#pragma once
// The failure the screen manager's procedures raise inside themselves and
// catch at their own edge, and the step runner with which a procedure shows
// a failing step in its box and goes on with the next one, so that one bad
// row, binding or control does not stop the others.

#include "platform/MessageService.h"

#include <QString>

#include <exception>
#include <new>
#include <stdexcept>

namespace screenmgr {

class FalloPantallas : public std::runtime_error {
public:
    explicit FalloPantallas(const QString& p_strTexto) : std::runtime_error(p_strTexto.toStdString()) {}
};

inline QString strTextoFallo(const std::exception& e) { return QString::fromStdString(e.what()); }

// Texts of the failures the toolkit and the runtime raised.
inline QString strTextoSinMiembro() { return QStringLiteral("El objeto no acepta esta propiedad o método"); }
inline QString strTextoSinObjeto() { return QStringLiteral("Se requiere un objeto"); }
inline QString strTextoFueraDeIntervalo() { return QStringLiteral("Subíndice fuera del intervalo"); }
inline QString strTextoDesbordamiento() { return QStringLiteral("Desbordamiento"); }

// Runs one step; a failure shows its text in an information box titled
// p_strTitulo and the step answers false. Nothing is thrown past it.
template <typename Paso>
bool booPaso(const QString& p_strTitulo, Paso&& p_Paso) noexcept {
    try {
        p_Paso();
        return true;
    } catch (const std::bad_alloc&) {
        platform::showInformation(p_strTitulo, QStringLiteral("Memoria insuficiente"));
    } catch (const std::exception& e) {
        platform::showInformation(p_strTitulo, strTextoFallo(e));
    } catch (...) {
        platform::showInformation(p_strTitulo, QStringLiteral("Error inesperado"));
    }
    return false;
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
