#pragma once
// The bank-data saver: the main program's object that stores a changed
// payment method of a declarant. The filing host puts a new one into the
// facade's objGrabDatosBanco before it shows a payment-method dialog; the
// dialog fills its fields and asks it to store them.

#include <QString>

namespace filingmgr {

class InterfazGrabarDatosBanco {
public:
    virtual ~InterfazGrabarDatosBanco() = default;

    QString strNif;
    QString strCuenta;
    QString strDC;
    QString strEntidad;
    QString strSucursal;
    QString strIdioma;  // not used when storing

    // Stores the account parts of the declarant strNif in the working
    // database; true when it was stored.
    virtual bool booMEM_BAS() = 0;
};

}  // namespace filingmgr
