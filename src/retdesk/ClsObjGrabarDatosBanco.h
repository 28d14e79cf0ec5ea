#pragma once
// The bank-data saver the filing manager's payment-method windows call: the
// four account parts of the declarant strNif written into its row of the
// working database through the connection "DATOS_BANCARIOS".

#include "filingmgr/InterfazGrabarDatosBanco.h"
#include "retdesk/ServiciosPrograma.h"

namespace retdesk {

class ClsObjGrabarDatosBanco : public filingmgr::InterfazGrabarDatosBanco {
public:
    // The connection and object managers and the working database come
    // from p_Servicios.
    explicit ClsObjGrabarDatosBanco(const ServiciosPrograma& p_Servicios) : m_Servicios(p_Servicios) {}

    bool booMEM_BAS() override;

private:
    const ServiciosPrograma& m_Servicios;
};

}  // namespace retdesk
