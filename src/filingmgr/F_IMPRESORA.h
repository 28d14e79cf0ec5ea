#pragma once
// The print and internet options dialog: the options of one print or
// internet-filing run, asked before the filing host writes the print
// module's input, and read back by key through strValorParametro.
//
// Print mode (booImpresion true): date, locality, the printer, copies for
// the taxpayer and for the administration and, when enabled, the deferral
// request and debt acknowledgement (or the substitute and complementary
// marks). Internet mode: the proposed internet file (read-only) and the
// printer of the summary sheet.
//
//     dlg.strIdioma = "C"; dlg.booImpresion = true; dlg.booHabilDeudaAplaza = true;
//     dlg.strValorParametro("FIN", fichero);
//     dlg.exec();
//     if (dlg.booAceptarPulsado) dlg.strValorParametro("LOC") ...
//
// Keys: "LOC" locality (trimmed, upper-case), "FEC" date ("DD/MM/YYYY",
// checked), "IMP" printer, "INT" and "ADM" copies (whole numbers, at least
// one in all), "FIN" internet file, "APL", "DEU" ("S"/"N"), "SUS" ("S"/" "),
// "COM" ("C"/" "). The locality, both copy counts and the printer are
// remembered in section "OPCIONES IMPRESION" of "KVO.INI" in the Windows
// folder ("Localidad", "Interesado", "Administracion", "Impresora"),
// written only by an accepted dialog.

#include "common/platform/Collection.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace filingmgr {

class F_IMPRESORA : public QDialog {
    Q_OBJECT
public:
    explicit F_IMPRESORA(QWidget* parent = nullptr);
    ~F_IMPRESORA() override;

    QString strIdioma = QStringLiteral("C");  // "C" Castellano, anything else Euskera
    bool booImpresion = true;                 // print options; false: internet file
    bool booHabilDeudaAplaza = false;         // offer deferral and debt
    bool booHabilCompleSustit = false;        // offer substitute and complementary
    bool booAdministracion = true;            // ask for the administration's copies
    bool booAceptarPulsado = false;           // the last showing ended in an accepted Accept

    // A key outside the ten shows a box and reads "" / stores nothing.
    QString strValorParametro(const QString& p_strClave) const;
    void strValorParametro(const QString& p_strClave, const QString& p_strValor);

    // The dialog's messages by number (1 date, 2 file exists, 3 no copies,
    // 4 copies not a whole number), in the dialog's language.
    QString strMensajeOpciones(int p_intNumero) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    void CargarOpcionesINI();
    void GuardarOpcionesINI();
    void ParametrosAPantalla();
    void PantallaAParametros();
    bool booValidarOpciones();
    void Cmd_Click(int p_Index);
    void Chk_Click(int p_Index);
    bool booCastellano() const { return strIdioma == QLatin1String("C"); }
    void Avisar(const QString& p_strTexto, QWidget* p_Foco);

    platform::Collection<QString> colParametros;
    QString m_strMensajes[5];

    QFrame* Fra[4] = {};
    QLineEdit* txt[4] = {};  // 0 locality, 1 taxpayer copies, 2 administration copies, 3 date
    QLabel* Lbl[5] = {};     // the labels of txt(0) to txt(3), and of the file
    QLineEdit* txtFichero = nullptr;
    QLabel* LblInternet = nullptr;
    QComboBox* cboImpresoras = nullptr;
    QPushButton* Cmd[2] = {};
    QCheckBox* Chk[4] = {};
    bool m_booMarcando = false;
};

}  // namespace filingmgr
