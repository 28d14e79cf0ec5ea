#pragma once
// The change of payment method: a small modal dialog in which the user
// chooses how a declarant's returns are paid, by direct debit from a bank
// account (entity, branch, check digits, account number) or with a payment
// document. Accept checks the account and stores the choice at once through
// the bank-data saver the caller put into the facade (objGrabDatosBanco);
// the dialog itself touches no database.
//
//     dlg.booDomiciliacion = ...; dlg.strEntidad = ...; ... dlg.strNif = ...;
//     dlg.objGesPresentacion = &ges;       // ges.objGrabDatosBanco set
//     dlg.exec();
//     if (dlg.booAceptar) ...              // stored as the fields now say
//
// An accepted account is stored, and left in the fields, in the form it was
// checked in: each part filled with zeros to its width. Choosing a payment
// document for a declarant who had an account asks before the account is
// removed.
//
// Controls: Fra; Opt(0) direct debit, Opt(1) payment document; Lbl(0) to
// Lbl(3) and Txt(0) to Txt(3) entity, branch, check digits, account number
// (digits only); cmd(0) Accept, cmd(1) Cancel.

#include <QDialog>
#include <QString>

class QLineEdit;
class QLabel;
class QRadioButton;

namespace filingmgr {

class clsGesPresentacion;

class F_CAMBIARFP : public QDialog {
    Q_OBJECT
public:
    explicit F_CAMBIARFP(QWidget* parent = nullptr);
    ~F_CAMBIARFP() override;

    QString strEntidad;
    QString strSucursal;
    QString strDC;
    QString strCuenta;
    bool booDomiciliacion = false;
    QString strNif;
    clsGesPresentacion* objGesPresentacion = nullptr;  // not owned
    bool booAceptar = false;

    // The facade's language; "C" without a facade.
    QString strIdioma() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    void Opt_Click(int p_Index);
    void cmd_Click(int p_Index);
    void Aceptar();
    bool booCastellano() const { return strIdioma() == QLatin1String("C"); }

    QWidget* Fra = nullptr;
    QRadioButton* Opt[2] = {};
    QLabel* Lbl[4] = {};
    QLineEdit* Txt[4] = {};
    QWidget* cmd[2] = {};
};

}  // namespace filingmgr
