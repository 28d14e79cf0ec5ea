#pragma once
// The payment-method notice: tells the user with which payment method a
// return is about to be filed (direct debit, with the account, or a payment
// document, with what that implies). The user accepts, changes the method
// through a change dialog of its own (F_CAMBIARFP, which also stores the
// change), or cancels.
//
//     aviso.strEntidad = ...; ... aviso.strNif = ...; aviso.booDomiciliacion = ...;
//     aviso.objGesPresentacion = &ges;   // ges.objGrabDatosBanco set
//     aviso.exec();
//     aviso.booAceptar, aviso.booModificado, and the account fields
//
// booModificado tells whether a change was ever accepted from this notice
// object: nothing clears it, so a later showing still reports it (the host
// then only reloads its list and copies back the account it handed in).
//
// Controls: Lbl(0) the introduction, Image1, Lbl(1) the method, Lbl(2) the
// account (direct debit), Lbl(3) the note (payment document); Cmd(0)
// Accept, Cmd(1) change, Cmd(2) Cancel.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace filingmgr {

class clsGesPresentacion;

class F_AVISOFORMAPAGO : public QDialog {
    Q_OBJECT
public:
    explicit F_AVISOFORMAPAGO(QWidget* parent = nullptr);
    ~F_AVISOFORMAPAGO() override;

    QString strEntidad;
    QString strSucursal;
    QString strDC;
    QString strCuenta;
    QString strNif;
    bool booDomiciliacion = false;
    clsGesPresentacion* objGesPresentacion = nullptr;  // not owned
    bool booAceptar = false;
    bool booModificado = false;

    // The facade's language; "C" without a facade.
    QString strIdioma() const;

    // For tests: the change dialog while it is open, null otherwise.
    QDialog* DialogoCambio() const { return m_Cambio; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    void MEM_PAN();
    void Cmd_Click(int p_Index);
    bool booCastellano() const { return strIdioma() == QLatin1String("C"); }

    QLabel* Lbl[4] = {};
    QLabel* Image1 = nullptr;
    QPushButton* Cmd[3] = {};
    QDialog* m_Cambio = nullptr;
};

}  // namespace filingmgr
