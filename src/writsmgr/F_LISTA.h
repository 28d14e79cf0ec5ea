#pragma once
// The stored-writs list: a modal window listing the writs of one kind
// stored in "DA.MDB" (replies, rectifications or appeals), ordered by name
// or by tax id, optionally only those of one tax id; it prints the list and
// hands the number ("SECUENCIA") of the writ the user picks to the window
// that opened it, through that window's property "lngSecuencia". The grid
// controller of the screen manager builds and runs the query; the window
// chooses the connection, the columns, the order, the filter and the row to
// select again.
//
// The list works over the services it is made with (the calling writ's).
// The caller sets strIdioma, exactly one of the three kinds, strNif and
// frmOrigen before showing it. Modify (or a double click) writes the
// selected writ's number into frmOrigen and closes; Exit and closing write
// nothing.

#include "common/platform/FlexGrid.h"
#include "screenmgr/clsControladorGrid.h"
#include "writsmgr/VARGLOBAL.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <cstdint>

class QPushButton;

namespace writsmgr {

class F_LISTA : public QDialog {
public:
    explicit F_LISTA(const VARGLOBAL::Servicios& p_Servicios, QWidget* parent = nullptr);
    ~F_LISTA() override;

    QString strIdioma = QStringLiteral("C");
    bool booRequerimiento = false;
    bool booRectificacion = false;
    bool booRecurso = false;
    // Not blank: only the writs of this tax id.
    QString strNif;
    // The calling window: it receives the number in "lngSecuencia" (a
    // property it declares) and its caption names the printed list.
    QPointer<QWidget> frmOrigen;

    // Loads or reloads the grid, selecting again the writ of that number
    // (0 for none) and making it the top row.
    void CargarLista(std::int32_t p_lngSecuencia = 0);
    // Prints the rows of the grid, in grid order.
    void ImprimirLista();

    platform::FlexGrid* grdLista = nullptr;
    QPushButton* cmd[4] = {nullptr, nullptr, nullptr, nullptr};

    // The grid controller and the current order field ("NOMBRE" or "NIF").
    screenmgr::clsControladorGrid& Controlador() { return m_Grid; }
    QString strCampoOrden() const { return m_strCampoOrden; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void cmd_Click(int p_intIndex);
    // The selected writ's number: false when there is no row or the
    // selection is outside the rows.
    bool booSecuenciaSeleccionada(std::int32_t& p_lngSecuencia);

    const VARGLOBAL::Servicios& m_Servicios;
    screenmgr::clsControladorGrid m_Grid;
    QString m_strPantalla = QStringLiteral("F_LISTA");
    QString m_strCampoOrden = QStringLiteral("NOMBRE");
    QString m_strConexion;
    QString m_strItem;
    bool m_booCargado = false;
    bool m_booFiltro = false;
};

}  // namespace writsmgr
