#pragma once
// One column of a filing configuration's selection query: a row of the
// table <configuration>"_CAMPOS" of the reference database. It names the
// column of the list query to select and filter on in each language, its
// captions, printed width and alignment, whether the list shows it, whether
// the sort chooser offers it, its place in the initial order, its value
// format, and the filter value chosen for it.

#include "common/FuncColecciones.h"
#include "common/platform/SqlValue.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace filingmgr {

class clsGesPresentacion;

class clsCampoConsulta {
public:
    // The facade that owns the column (not owned); its language decides
    // every choice by language: "C" exactly is Castellano, anything else
    // Euskera.
    clsGesPresentacion* objGesPresentacion = nullptr;
    QString strNombre;             // "CAMPO", trimmed, upper-case: the column's key
    QString strTipo;               // "TIPO", trimmed, upper-case; "STR" is text
    std::int32_t lngLongitud = 0;  // printed width in characters
    QString strAlinecion;          // "D" right, "C" centre, other left; "I" when hidden
    QString strDescripcion;        // long description in the language
    bool booVisible = false;
    bool booOrdenable = false;
    std::int16_t intOrdenInicial = 0;  // place in the initial order, 1 first
    QString strValorSeleccion;         // the filter value; empty for none
    QString strTitulo;                 // caption of the list column
    QString strFormateo;               // "IMPORTE" for an amount
    QString strCampoTablaCas;          // column of the list query in Castellano
    QString strCampoTablaEus;          // and in Euskera

    // The column of the list query in the facade's language.
    QString strCampoTabla() const;
    // Fills every field from one row of the column table (keyed by column
    // name). A step that fails (a column missing from the row, a number too
    // large) shows the "Cargar Valores de Campo" box; the other steps still
    // run and the result is false.
    bool booCargar(const FuncColecciones::FilaRegistro& p_Valores);
    // The filter value as it is bound to its parameter: Null for no filter,
    // a text column's value trimmed, another column's value as the number
    // it is when it is a plain one. Any other value fails (a box with an
    // empty title) and gives nullopt.
    std::optional<platform::SqlValue> ValorSQL() const;
    // 0 left, 1 right ("D"), 2 centre ("C").
    std::int32_t lngColAlignment() const;
    // The value as a cell of exactly lngLongitud characters of the printed
    // list, aligned as the column is; "" on failure or for width 0.
    QString strValorFormateado(const QString& p_strValor) const;

    // True for a text that may stand unquoted in SQL as a number: an
    // optional sign, digits, and an optional "." with digits.
    static bool booNumeroPlano(const QString& p_strValor);

private:
    bool booCastellano() const;
};

}  // namespace filingmgr
