#pragma once
// The filing host: checks a selection of returns, writes the print module's
// data file and parameter file for one run, has the filing manager start
// the print module, reads its error file back and stamps the returns that
// were filed. Two callers: the filing manager's selection window (query
// rows of "LST03" and its own facade, through filingmgr::InterfazPresentacion)
// and the return form (its one return in memory, no facade: the run makes
// and releases one of its own).

#include "filingmgr/InterfazPresentacion.h"
#include "objmgr/TiposObjetos.h"
#include "retdesk/ServiciosPrograma.h"

#include <QString>

namespace retdesk {

class ClsPresentacion : public filingmgr::InterfazPresentacion {
public:
    // Every manager of the run, the code lists, the working database and
    // the work folder come from p_Servicios.
    explicit ClsPresentacion(const ServiciosPrograma& p_Servicios) : m_Servicios(p_Servicios) {}

    QString strIdioma = QStringLiteral("C");
    // After a successful internet run from the return form: the user chose
    // to open the internet filing service's page.
    bool booTramiguneMostrado = false;

    // Selection rows (from the selection window).
    bool booValidarSeleccion(FuncColecciones::ColeccionRegistros& p_colDeclaraciones, QString& p_strTipo,
                             platform::Collection<QString>& p_colErrores) override;
    bool booRealizarPresentacion(FuncColecciones::ColeccionRegistros& p_colDeclaraciones, QString& p_strTipo,
                                 bool& p_booRefrescar, filingmgr::clsGesPresentacion& p_objGesPresentacion) override;
    bool booModificarFormaPago(filingmgr::clsGesPresentacion& p_objGesPresentacion,
                               FuncColecciones::FilaRegistro& p_Fila) override;

    // The return form's one return: the set holds "DECLARANTE" and "DEC560"
    // with the form's current values.
    bool booValidarSeleccion(objmgr::ConjuntoObjetos& p_Datos, QString& p_strTipo,
                             platform::Collection<QString>& p_colErrores, bool p_booPantalla);
    bool booRealizarPresentacion(objmgr::ConjuntoObjetos& p_Datos, QString& p_strTipo, bool& p_booRefrescar);

    // The shared objects the run works with.
    const ServiciosPrograma& objServicios() const { return m_Servicios; }

private:
    const ServiciosPrograma& m_Servicios;
};

}  // namespace retdesk
