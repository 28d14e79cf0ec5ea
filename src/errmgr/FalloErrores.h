#pragma once
// What the error manager's procedures raise inside themselves and catch at
// their own edge, where the failure's text goes into the procedure's box;
// the formval library, which stands on this one, reports the same way.

#include "common/platform/RuntimeFailure.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <type_traits>

namespace errmgr {

using FalloErrores = platform::RuntimeFailure;

// The runtime's own texts for the failures these libraries can meet.
inline QString strTextoTiposDistintos() { return QStringLiteral("No coinciden los tipos"); }
inline QString strTextoDesbordamiento() { return QStringLiteral("Desbordamiento"); }
inline QString strTextoArgumentoNoValido() { return QStringLiteral("Llamada a procedimiento o argumento no válidos"); }
inline QString strTextoSinObjeto() { return QStringLiteral("Variable de objeto o bloque With no establecida"); }

// The text of a failure caught at a procedure's edge.
QString strTextoFallo(const std::exception& e);

// Runs f; a failure shows its text in an information box under p_strTitulo
// and gives false. Otherwise true, or what f answers when it answers a
// truth value.
template <typename F>
bool booIntentar(const QString& p_strTitulo, F&& f) noexcept {
    try {
        if constexpr (std::is_same_v<std::invoke_result_t<F&>, bool>) {
            return f();
        } else {
            f();
            return true;
        }
    } catch (const std::exception& e) {
        platform::showInformation(p_strTitulo, strTextoFallo(e));
    } catch (...) {
        platform::showInformation(p_strTitulo, strTextoArgumentoNoValido());
    }
    return false;
}

// A number column read as text, as a 32-bit whole number (halves to the
// even neighbour); throws FalloErrores when it is no number or does not fit.
std::int32_t lngEntero(const QString& p_strTexto);

// The object behind a reference the caller must have set; throws the
// runtime's "not set" failure otherwise.
template <typename P>
auto& objRequerido(const P& p_obj) {
    if (!p_obj) throw FalloErrores(strTextoSinObjeto());
    return *p_obj;
}

// Texts passed "by reference" to the procedures that normalise them: a
// caller's QString variable receives the normalised text, anything else
// (a literal, a temporary, a const text) is read only.
template <typename T>
QString strTextoDe(const T& p_texto) {
    return QString(p_texto);
}
template <typename T, typename U>
void DevolverTexto(U& p_destino, const QString& p_strTexto) {
    if constexpr (std::is_lvalue_reference_v<T> && std::is_same_v<std::remove_reference_t<T>, QString>)
        p_destino = p_strTexto;
}

}  // namespace errmgr
