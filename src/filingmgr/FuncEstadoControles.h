#pragma once
// Remembering, disabling and restoring the Enabled state of every control
// of a window, around a run during which the window must not be used. A
// state is a collection of "NAME" (text), "INDEX" (32-bit integer, -1
// outside a control array) and "ENABLED" (truth value). None of these shows
// a message: a control that cannot be found or set is passed over.

#include "common/platform/Collection.h"
#include "common/platform/Value.h"

#include <cstdint>

class QWidget;

namespace filingmgr {

using EstadoControl = platform::Collection<platform::Value>;
using EstadosControles = platform::Collection<EstadoControl>;

// Empties p_colEstados, remembers every control's state in it and, with
// p_booDeshabilitar, disables them all.
void DeshabilitarControlesFormulario(QWidget* p_Form, EstadosControles& p_colEstados, bool p_booDeshabilitar);
// Gives every remembered control its remembered state.
void RestaurarControlesFormulario(QWidget* p_Form, const EstadosControles& p_colEstados);
// 1 enables, 2 disables, 3 restores every control listed.
void ProcesarEstadoControles(QWidget* p_Form, const EstadosControles& p_colEstados, std::int16_t p_intModo);

}  // namespace filingmgr
