#pragma once
// The bank-data saver the filing manager's payment-method windows call: the
// four account parts of the declarant strNif written into its row of the
// working database through the connection "DATOS_BANCARIOS".

#include "filingmgr/InterfazGrabarDatosBanco.h"

namespace retdesk {

class ClsObjGrabarDatosBanco : public filingmgr::InterfazGrabarDatosBanco {
public:
    bool booMEM_BAS() override;
};

}  // namespace retdesk
