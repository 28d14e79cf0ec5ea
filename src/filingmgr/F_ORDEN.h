#pragma once
// The sort chooser: a small modal dialog in which the user chooses the
// columns that order the selection window's list. It edits the facade's
// colOrden in place (every move takes effect at once; there is no cancel)
// and tells its opener whether anything moved.
//
// Controls: Fra; lbl(0) and lst(0) the sortable columns not in the order,
// in configuration order; lbl(1) and lst(1) the order's columns, major
// first; cmd(0) ">" moves the selected column to the end of the order,
// cmd(1) ">>" all of them, cmd(2) "<" takes the selected one out, cmd(3)
// "<<" all of them; cmdSalir closes. Each entry carries its column's
// position (in the configuration for lst(0), in the order for lst(1)).

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace filingmgr {

class clsCampoConsulta;
class clsGesPresentacion;

class F_ORDEN : public QDialog {
    Q_OBJECT
public:
    explicit F_ORDEN(QWidget* parent = nullptr);
    ~F_ORDEN() override;

    clsGesPresentacion* objGesPresentacion = nullptr;  // set before it is shown
    bool booDatosModificados = false;                  // a move changed the order

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void CargarCamposDisponibles();
    void CargarCamposOrden();
    bool booCampoEnOrden(const clsCampoConsulta& p_objCampo) const;
    void cmd_Click(int p_Index);

    QWidget* Fra = nullptr;
    QLabel* lbl[2] = {};
    QListWidget* lst[2] = {};
    QPushButton* cmd[4] = {};
    QPushButton* cmdSalir = nullptr;
    bool m_booCargado = false;
};

}  // namespace filingmgr
