#pragma once
// What the error manager's procedures raise inside themselves and catch at
// their own edge with platform's guarded runners, where the failure's text
// goes into the procedure's box; the formval library, which stands on this
// one, reports the same way.

#include "common/platform/Required.h"
#include "common/platform/RuntimeFailure.h"

#include <QString>

#include <cstdint>
#include <type_traits>

namespace errmgr {

using FalloErrores = platform::RuntimeFailure;

// A number column read as text, as a 32-bit whole number (halves to the
// even neighbour); throws FalloErrores when it is no number or does not fit.
std::int32_t lngEntero(const QString& p_strTexto);

// The object behind a reference the caller must have set; throws the
// runtime's "not set" failure otherwise (platform::required).
template <typename P>
auto& objRequerido(const P& p_obj) {
    return platform::required(p_obj);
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
