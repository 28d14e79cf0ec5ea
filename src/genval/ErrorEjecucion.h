#pragma once
// Run-time failures inside genval's procedures, told apart by the numbers
// and texts the system's error boxes show, and the validators' error box.
// A procedure catches at its own edge and reports through these; nothing is
// thrown out of the library.

#include <QString>

#include <stdexcept>

namespace genval {

struct ErrorEjecucion {
    qint32 intNumero = 0;
    QString strDescripcion;
};

// The failure being handled. Call only inside a catch block.
ErrorEjecucion errorPendiente();

// The error box of the validators: "[" number "]:" description under the
// given title, in an information box. Call only inside a catch block; gives
// the failure's number. Anything failing inside it is ignored.
qint32 mostrarErrorValidacion(const QString& titulo) noexcept;

// Runs `f`; on any failure calls `mostrarError(titulo)` inside the handler
// (a class's own MostrarErrorValidacion: the box, then what the class
// records) and gives `defecto`.
template <typename R, typename F, typename M>
R atrapar(const QString& titulo, R defecto, F&& f, M&& mostrarError) noexcept {
    try {
        return f();
    } catch (...) {
        try {
            mostrarError(titulo);
        } catch (...) {
        }
        return defecto;
    }
}

// The same for a procedure that gives nothing back.
template <typename F, typename M>
void atrapar(const QString& titulo, F&& f, M&& mostrarError) noexcept {
    try {
        f();
    } catch (...) {
        try {
            mostrarError(titulo);
        } catch (...) {
        }
    }
}

}  // namespace genval
