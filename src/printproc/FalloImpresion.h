#pragma once
// The run-time failures of the page-layout print processor. A step raises
// them inside itself (a missing value, a bad number, a picture that cannot
// be loaded); the operation that owns the step catches them at its edge,
// shows the text in an information box under its own title and goes on
// with its next step. Nothing leaves the library as an exception.

#include "platform/MessageService.h"

#include <QString>

#include <exception>
#include <new>
#include <stdexcept>

namespace printproc {

class FalloImpresion : public std::runtime_error {
public:
    explicit FalloImpresion(const QString& p_strTexto) : std::runtime_error(p_strTexto.toStdString()) {}
    QString strTexto() const { return QString::fromStdString(what()); }
};

// The descriptions the boxes show for the failures of the runtime the
// layouts were first written for.
inline QString strTextoTiposNoCoinciden() { return QStringLiteral("No coinciden los tipos"); }
inline QString strTextoDesbordamiento() { return QStringLiteral("Desbordamiento"); }
inline QString strTextoArgumentoNoValido() { return QStringLiteral("Llamada a procedimiento o argumento no válidos"); }
inline QString strTextoSubindice() { return QStringLiteral("El subíndice está fuera del intervalo"); }

// The text of whatever is being handled. Call only inside a catch block.
inline QString strTextoFalloActual() {
    try {
        throw;
    } catch (const FalloImpresion& e) {
        return e.strTexto();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Memoria insuficiente");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Error inesperado");
    }
}

// Runs one step. A failure shows its text followed by `p_strAnexo` in an
// information box titled `p_strTitulo` (no box with an empty title) and
// answers false; the caller goes on with its next step.
template <typename F>
bool booPaso(const QString& p_strTitulo, F&& p_Paso, const QString& p_strAnexo = QString()) noexcept {
    try {
        p_Paso();
        return true;
    } catch (...) {
        try {
            if (!p_strTitulo.isEmpty()) platform::showInformation(p_strTitulo, strTextoFalloActual() + p_strAnexo);
        } catch (...) {
        }
        return false;
    }
}

}  // namespace printproc
