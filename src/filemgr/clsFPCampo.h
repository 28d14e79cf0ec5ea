#pragma once
// One field of a custom-format record type: a fixed-width stretch of a
// record described in an INI file, with its columns, type ("TXT" any text,
// left-aligned and blank-filled; "NUM" digits only, right-aligned and
// zero-filled; any other type is carried but neither validated nor fitted)
// and flags.
//
// Its INI section is named after its record type's section and its number
// ("Formato01_Campo03") and holds the keys NOMBRE, OBLIGATORIO, CLAVE,
// DES_CAS, DES_EUS, TIPO, P_INICIAL, LONGITUD, LMAX, VDEF, IMPORTABLE,
// MODIFICABLE, TAG and CONTADOR. Truth values are "S" or "N"; only an exact
// "S" reads as true.
//
// Every operation traps its own failures: a failing step is shown in an
// information box under the operation's title, the operation goes on with
// its next step and answers false or the empty text at the end.

#include "filemgr/Dato.h"

#include <QString>

#include <cstdint>

namespace filemgr {

class clsFPCampo {
public:
    QString strNombre;
    QString strDescripcionCAS;
    QString strDescripcionEUS = QStringLiteral("@");
    QString strTipo = QStringLiteral("TXT");
    std::int32_t lngPosicionInicial = 0;
    std::int32_t lnglongitud = 0;
    // Stored and loaded; nothing here reads it.
    std::int32_t lngLongitudMaxima = -1;
    // The value that identifies the record type when the field is a key
    // field; normalised by strValorClave once loaded.
    QString strValorDefecto;
    // Free text for the caller; stored and loaded only.
    QString strTag;
    bool booImportable = false;
    // Stored and loaded only.
    bool booModificable = true;
    bool booObligatorio = false;
    bool booClave = false;
    // The value's key by counter is "K_" and this number (above 0 only).
    std::int32_t lngContador = 0;
    // Position in its record type, from 1; set by the record type's
    // calculated data.
    std::int32_t lngNumero = 0;

    // Writes the fourteen keys into the section of field p_lngNumero of the
    // record type whose section is p_strClaveFormato.
    bool booGuardar(const QString& p_strFichero, const QString& p_strClaveFormato, std::int32_t p_lngNumero) const;
    // Reads the fourteen keys of that section. A column, width or maximum
    // that is no number fails its step (box) and keeps its value; the other
    // keys are still read. lngNumero is not set here.
    bool booCargar(const QString& p_strFichero, const QString& p_strClaveFormatoINI, std::int32_t p_lngNumero);
    // The field's slice of the record, blanks included: empty for a width
    // or first column below 1 and for a record that ends before the field;
    // fewer characters where the record ends inside it.
    QString strExtraerValor(const QString& p_strRegistro) const;
    // A value in the form identifying values are compared in: for "NUM" the
    // number it begins with as plain decimal text ("007" and " 7" give "7",
    // "ABC" gives "0"); for "TXT" trimmed and upper-cased; for any other
    // type the empty text.
    QString strValorClave(const QString& p_strValor) const;
    // Checks a value: the mandatory error when the field is mandatory and
    // the value counts as empty ("TXT": the empty text; "NUM": nothing but
    // "0" before the first non-digit), the type error when a "NUM" value
    // holds anything but digits. True when neither is set.
    bool booValidar(const QString& p_strValor, bool& p_booErrorObligatorio, bool& p_booErrorTipo) const;
    // The field's text for a record: the value under the field's name
    // (trimmed), fitted to the width ("NUM" zero-filled on the left, "TXT"
    // blank-filled on the right and cut to the width). A "NUM" value with
    // other characters is reported in a box and its leading digits are
    // used. A number longer than the field is refused (box "Obtener Valor
    // Salida", the empty text): cutting it would write another number.
    QString strObtenerValorSalida(const ColeccionTextos& p_colValores) const;
    // Appends the eleven data items: first column, last column, width,
    // type, identifying value, name, description, mandatory, key, width
    // again, and "" or "IMPORTACION_OCULTO".
    void ObtenerDatosCampo(DatosCampo& p_colValores) const;
    // lngPosicionInicial + lnglongitud - 1; 0 when that overflows.
    std::int32_t lngPosicionFinal() const;

    // The section of field p_lngNumero under a record type's section:
    // "Formato01" and 3 give "Formato01_Campo03".
    static QString strClaveCampoINI(const QString& p_strClaveFormatoINI, std::int32_t p_lngNumero);
    // strObtenerValorSalida with its verdict: false (after its box) when the
    // value was refused, so that a record is never built around it.
    bool booObtenerValorSalida(const ColeccionTextos& p_colValores, QString& p_strSalida) const;

private:
    // The digits-only check: true when every character is "0" to "9".
    // p_strDigitos receives the leading run of digits, p_booTodoCeros
    // whether nothing but "0" came before the first non-digit.
    bool booComprobarValorNumerico(const QString& p_strValor, QString& p_strDigitos, bool& p_booTodoCeros) const;
};

}  // namespace filemgr
