#pragma once
// One column of a list over a saved query, as a row of a column table
// ("<window>_CAMPOS", "<configuration>_CAMPOS") defines it: the column's
// key and type, its printed width and alignment, its description and title
// in the language, whether the list shows it, and the filter value chosen
// for it. The restore preview and the filing selection both read their
// lists' columns this way (each under its own name).
//
// The two tables differ in what a row holds, which the constructor's
// Definicion names. A preview row (Informe) holds only the columns above. A
// selection row (Seleccion) also says whether the sort chooser offers the
// column, its place in the initial order, the query column in each language
// and its value format; a hidden column of it is left-aligned ("I"), since
// its printed cells are never shown.
//
//     clsCampoConsulta campo(clsCampoConsulta::Definicion::Informe);
//     campo.strIdioma = "C";
//     if (campo.booCargar(fila)) lista.booAgregarColumna(campo.strTitulo, -1, campo.lngColAlignment(), true);

#include "common/FuncColecciones.h"

#include "common/platform/SqlValue.h"

#include <QString>

#include <optional>

#include <cstdint>

class clsCampoConsulta {
public:
    // Which columns a row of the column table holds.
    enum class Definicion {
        Informe,    // CAMPO, TIPO, LONGITUD, ALINEACION, DES_*, TIT_*, VISIBLE
        Seleccion,  // and ORDENABLE, ORDEN_INICIAL, CAMPO_TABLA_*, FORMATEO
    };

    explicit clsCampoConsulta(Definicion p_Definicion = Definicion::Informe) : m_Definicion(p_Definicion) {}
    virtual ~clsCampoConsulta() = default;
    clsCampoConsulta(const clsCampoConsulta&) = default;
    clsCampoConsulta& operator=(const clsCampoConsulta&) = default;

    QString strIdioma;                 // "C" exactly is Castellano; anything else Euskera
    QString strNombre;                 // CAMPO, trimmed, upper-case: the column's key
    QString strTipo;                   // TIPO, trimmed, upper-case; "STR" is text
    std::int32_t lngLongitud = 0;      // LONGITUD's leading number, halves to even
    QString strAlinecion;              // ALINEACION: "D" right, "C" centre, other left
    QString strDescripcion;            // DES_CAS or DES_EUS
    bool booVisible = false;           // VISIBLE is "S"
    bool booOrdenable = false;         // ORDENABLE is "S" (Seleccion)
    std::int16_t intOrdenInicial = 0;  // place in the initial order, 1 first (Seleccion)
    QString strValorSeleccion;         // the filter value; empty for none
    QString strTitulo;                 // TIT_CAS or TIT_EUS: the caption of the list column
    QString strFormateo;               // "IMPORTE" for an amount (Seleccion)
    QString strCampoTablaCas;          // column of the list query in Castellano
    QString strCampoTablaEus;          // and in Euskera

    Definicion definicion() const { return m_Definicion; }

    // The column of the list query in the language.
    QString strCampoTabla() const;
    // Fills every field from one row of the column table (texts keyed by
    // column name). A step that fails (a column missing from the row, a
    // number too large) shows the "Cargar Valores de Campo" box and leaves
    // its field as it was; the other steps still run and the result is
    // false.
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

protected:
    // The language every choice by language reads; strIdioma unless the
    // owner keeps the language elsewhere.
    virtual QString strIdiomaActual() const { return strIdioma; }

private:
    bool booCastellano() const { return strIdiomaActual() == QLatin1String("C"); }

    Definicion m_Definicion;
};
