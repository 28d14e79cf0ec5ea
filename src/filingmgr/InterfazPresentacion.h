#pragma once
// The filing host: what the selection window asks of the main program's
// object that validates a selection and runs the print or internet filing
// of it. The main program implements it and puts it into the facade's
// objPresentacion; the window calls it in this order, with these arguments.
// Each member reports its own faults and then answers false.

#include "common/FuncColecciones.h"
#include "common/platform/Collection.h"

#include <QString>

namespace filingmgr {

class clsGesPresentacion;

class InterfazPresentacion {
public:
    virtual ~InterfazPresentacion() = default;

    // p_colDeclaraciones: the selected query rows, in list order (copies of
    // the facade's rows); p_strTipo: "P" print or "I" internet file;
    // p_colErrores: empty, receives the texts of the reasons to refuse.
    // True when the selection may be processed.
    virtual bool booValidarSeleccion(FuncColecciones::ColeccionRegistros& p_colDeclaraciones, QString& p_strTipo,
                                     platform::Collection<QString>& p_colErrores) = 0;
    // Runs the filing of the rows. p_booRefrescar is false on entry; the
    // host sets it when it has filed returns and the list must be reread.
    // True when the run completed.
    virtual bool booRealizarPresentacion(FuncColecciones::ColeccionRegistros& p_colDeclaraciones, QString& p_strTipo,
                                         bool& p_booRefrescar, clsGesPresentacion& p_objGesPresentacion) = 0;
    // Changes the payment method of the return of p_Fila (the facade's own
    // row). True when the list must be reread.
    virtual bool booModificarFormaPago(clsGesPresentacion& p_objGesPresentacion,
                                       FuncColecciones::FilaRegistro& p_Fila) = 0;
};

}  // namespace filingmgr
