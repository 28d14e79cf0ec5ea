#pragma once
// One column of a list over a saved query, as a row of the window's column
// table ("<window>_CAMPOS") defines it: name, type, width and alignment,
// description and title in the two languages, and whether it is visible.

#include "common/FuncColecciones.h"
#include "common/platform/SqlValue.h"

#include <QString>

#include <cstdint>

namespace backupmgr {

class clsCampoConsulta {
public:
    QString strIdioma;             // "C" Castellano; anything else Euskera
    QString strNombre;             // CAMPO, upper-cased and trimmed
    QString strTipo;               // TIPO, upper-cased and trimmed; "STR" a text
    std::int32_t lngLongitud = 0;  // LONGITUD's leading number, halves to even
    QString strAlinecion;          // ALINEACION: "C" centre, "D" right, else left
    QString strDescripcion;        // DES_CAS or DES_EUS
    QString strTitulo;             // TIT_CAS or TIT_EUS
    bool booVisible = false;       // VISIBLE is "S"
    QString strValorSeleccion;     // a value chosen for this field
    QString strCampoTablaCas, strCampoTablaEus;

    // Fills every field from one row of the column table (texts keyed by the
    // upper-cased column name). A step that fails shows the "Cargar Valores
    // de Campo" box and leaves its field as it was; the others still run.
    bool booCargar(const FuncColecciones::FilaRegistro& p_Valores);

    QString strCampoTabla() const;
    // The list's alignment code: 2 centre, 1 right, 0 left.
    std::int32_t lngColAlignment() const;
    // strValorSeleccion as it is bound to a statement's parameter: Null when
    // blank, the trimmed text for "STR"; otherwise the number a plain number
    // is, and the trimmed text any other value is.
    platform::SqlValue ValorSQL() const;
    // The value as a text of lngLongitud characters, aligned as the column.
    QString strValorFormateado(const QString& p_strValor) const;
};

}  // namespace backupmgr
