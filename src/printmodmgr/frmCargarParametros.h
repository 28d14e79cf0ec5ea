#pragma once
// The parameter dialog: when the print module starts without a parameter
// file it asks for the values here. The window has no fixed rows: it builds
// one row of controls for every configuration row with a dialog kind ("TXT"
// a text box, "SFC" a text box with a file chooser, "PRI" the installed
// printers), shows the values last accepted, and on acceptance saves what
// the user typed in its own INI file "~FicPar.ini", under the sections and
// keys of the parameter file, so that it can be read exactly as one.
//
// Controls are control arrays: element 0 of each is the hidden template
// whose left, width and height the new elements take. Geometry is in twips.

#include "printmodmgr/TiposParametros.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace printmodmgr {

class frmCargarParametros : public QDialog {
    Q_OBJECT
public:
    explicit frmCargarParametros(QWidget* parent = nullptr);
    ~frmCargarParametros() override;

    // The folder of the print-module services: where "~FicPar.ini" lives.
    // The running program's folder unless set (tests set their own).
    static QString strCarpetaBiblioteca();
    static void strCarpetaBiblioteca(const QString& p_strCarpeta);

    // The configuration rows, keyed by parameter name, in configuration
    // order; filled before the rows are built.
    TablaConfiguracion colPlantillaForm;
    // True only after an accepted dialog whose values were all saved.
    bool booAceptar = false;
    // The dialog's INI file: the library's folder and "~FicPar.ini".
    QString strFicheroINI;

    // Builds one row per configuration row with a known dialog kind; false
    // after the box "booCrearControles".
    bool booCrearControles();

    // The file chooser of the "..." buttons: the chosen full path, or the
    // empty text when the user cancels. A file dialog unless replaced.
    std::function<QString(QWidget* p_Padre, const QString& p_strTitulo, const QString& p_strFiltro)> SeleccionarFichero;

    // The events of the window.
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdEscogerFichero_Click(int p_intIndice);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* lblEntradaTexto(int p_intIndice) const;
    QLineEdit* txtEntradaParametro(int p_intIndice) const;
    QPushButton* cmdEscogerFichero(int p_intIndice) const;
    QComboBox* cboLista(int p_intIndice) const;
    QPushButton* m_cmdAceptar = nullptr;
    QPushButton* m_cmdCancelar = nullptr;
};

}  // namespace printmodmgr
