#pragma once
// One filter of the selection window: a row of the table
// <configuration>"_COMBOS" of the reference database. It names two query
// columns, the code column whose values are the filter values and the
// description column whose values the user sees, offers the distinct pairs
// of the list query (optionally after an "all" entry) and writes the chosen
// code into the code column's filter value.
//
// Entry i of the combo box (from 0) is row i + 1 of colValores; the "all"
// entry is an empty row.

#include "common/FuncColecciones.h"

#include <QString>

#include <cstdint>
#include <memory>

class QComboBox;

namespace filingmgr {

class clsCampoConsulta;
class clsGesPresentacion;

class clsComboConsulta {
public:
    QString strNombre;       // "NOMBRE", trimmed, upper-case: the combo's key
    QString strDescripcion;  // caption of the combo's label, in the language
    bool booOpcionTodos = false;
    std::int32_t lngAnchura = 0;  // twips; 0 keeps the designed width
    std::shared_ptr<clsCampoConsulta> objCampoCodigo;
    std::shared_ptr<clsCampoConsulta> objCampoDescripcion;
    clsGesPresentacion* objGesPresentacion = nullptr;  // not owned
    FuncColecciones::ColeccionRegistros colValores;

    // Fills the fields from one row of the combo table, the two columns
    // looked up among the facade's loaded columns by the row's names. A step
    // that fails shows the "Cargar Valores de Combo" box; the others still
    // run and the result is false.
    bool booCargar(const FuncColecciones::FilaRegistro& p_Valores);
    // Rereads the distinct pairs from the facade's list query, in code
    // order, after the empty "all" row when the combo has one.
    void CargarValores();
    // Fills the combo box from colValores and selects the entry of the
    // current filter value (none when no entry matches).
    void CargarComboBox(QComboBox* p_Cbo);
    // The position the user chose (-1 none): the code column's filter value
    // becomes that entry's code, or empty for none and the "all" entry.
    void lngValorSeleccionado(std::int32_t p_lngPosicion);

    // The statement CargarValores runs.
    QString strSQL() const;
};

}  // namespace filingmgr
