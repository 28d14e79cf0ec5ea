#include "retdesk/ClsPresentacion.h"

#include "retdesk/FalloPrograma.h"

#include "common/platform/RuntimeFailure.h"

// The filing run is being built; until then every entry refuses with the
// runtime's "not available" text in its own box.

namespace retdesk {

namespace {
bool booNoDisponible(const QString& p_strTitulo) {
    return platform::guardedStep(p_strTitulo, false, []() -> bool {
        throw FalloPrograma(QStringLiteral("Esta opción todavía no está disponible en esta versión del programa."));
    });
}
}  // namespace

bool ClsPresentacion::booValidarSeleccion(FuncColecciones::ColeccionRegistros&, QString&,
                                          platform::Collection<QString>&) {
    return booNoDisponible(QStringLiteral("Validar Seleccion"));
}
bool ClsPresentacion::booRealizarPresentacion(FuncColecciones::ColeccionRegistros&, QString&, bool&,
                                              filingmgr::clsGesPresentacion&) {
    return booNoDisponible(QStringLiteral("Realizar Presentacion"));
}
bool ClsPresentacion::booModificarFormaPago(filingmgr::clsGesPresentacion&, FuncColecciones::FilaRegistro&) {
    return booNoDisponible(QStringLiteral("Modificar Forma de Pago"));
}
bool ClsPresentacion::booValidarSeleccion(objmgr::ConjuntoObjetos&, QString&, platform::Collection<QString>&, bool) {
    return booNoDisponible(QStringLiteral("Validar Seleccion"));
}
bool ClsPresentacion::booRealizarPresentacion(objmgr::ConjuntoObjetos&, QString&, bool&) {
    return booNoDisponible(QStringLiteral("Realizar Presentacion"));
}

}  // namespace retdesk
