/*
 * Records the Enabled state of a window's controls and later applies a state to the controls
 * recorded. The caller holds the list between the two calls: disabling fills it and restoring only
 * reads it. Both go through ProcesarEstadoControles, which finds each control again by name and
 * index instead of keeping pointers.
 */
#include "filingmgr/FuncEstadoControles.h"

#include "common/platform/ControlAdapter.h"
#include "filingmgr/FalloPresentacion.h"

#include <QWidget>

#include <variant>

namespace filingmgr {

using platform::ControlAdapter;

void DeshabilitarControlesFormulario(QWidget* p_Form, EstadosControles& p_colEstados, bool p_booDeshabilitar) {
    p_colEstados.clear();
    if (!p_Form) return;
    for (QObject* control : ControlAdapter::controls(p_Form)) {
        // Guarded one control at a time, so a failure skips that control and the loop goes on.
        platform::guardedRunSilent([&] {
            const QString nombre = ControlAdapter::name(control);
            const std::optional<bool> habilitado = ControlAdapter::enabled(control);
            // A control without a name could not be found again, and one without an Enabled state
            // has nothing to restore.
            if (nombre.isEmpty() || !habilitado) return;
            EstadoControl estado;
            estado.add(platform::Value(nombre), QStringLiteral("NAME"));
            estado.add(platform::Value(std::int32_t{ControlAdapter::index(control).value_or(-1)}),
                       QStringLiteral("INDEX"));
            estado.add(platform::Value(*habilitado), QStringLiteral("ENABLED"));
            p_colEstados.add(std::move(estado));
        });
    }
    // Disabling waits until every state is recorded; otherwise disabling a container could change
    // what is read from its children.
    if (p_booDeshabilitar) ProcesarEstadoControles(p_Form, p_colEstados, 2);
}

void RestaurarControlesFormulario(QWidget* p_Form, const EstadosControles& p_colEstados) {
    ProcesarEstadoControles(p_Form, p_colEstados, 3);
}

void ProcesarEstadoControles(QWidget* p_Form, const EstadosControles& p_colEstados, std::int16_t p_intModo) {
    if (!p_Form) return;
    for (const auto& entrada : p_colEstados) {
        platform::guardedRunSilent([&] {
            const EstadoControl& estado = entrada.value;
            const QString nombre = std::get<QString>(estado.value(QStringLiteral("NAME")));
            const std::int32_t indice = std::get<std::int32_t>(estado.value(QStringLiteral("INDEX")));
            QObject* control = ControlAdapter::find(p_Form, nombre, indice >= 0 ? indice : -1);
            if (!control) return;
            // Any mode other than 1 and 2 restores the remembered state.
            const bool valor = p_intModo == 1   ? true
                               : p_intModo == 2 ? false
                                                : std::get<bool>(estado.value(QStringLiteral("ENABLED")));
            ControlAdapter::setEnabled(control, valor);
        });
    }
}

}  // namespace filingmgr
