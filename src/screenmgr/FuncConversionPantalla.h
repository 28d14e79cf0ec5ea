#pragma once
// The screen manager's own form of the conversion module: object values to
// screen texts and back, driven by the fields of a display format.
//
// Screen texts: "," decimal separator, "." thousands separator, "S"/"N",
// dates "DD-MM-YYYY", times "HH:MM:SS"; an empty text reads as 0, "" or
// false, and a zero shows as "" unless the format shows zeros. Currency,
// grouping, dates and times come from the common conversion module.
//
// Every procedure shows its failures in its own information box and gives
// what it built; nothing is thrown.

#include "common/platform/Value.h"

#include <QString>

#include <cstdint>

namespace screenmgr {

// A value of any of the four memory types to screen text.
QString strMEM_PAN(const platform::Value& p_varValor, std::int32_t p_lngLongitud, std::int32_t p_lngDecimales,
                   bool p_booMostrarCero, bool p_booCodigo, bool p_booSeparadoresMiles,
                   const QString& p_strFormatoGenerico, bool p_booCerosIZQ, bool p_booCerosDER);

// An integer to screen text; a code of a length is shown without sign, cut
// to the length or padded with zeros in front (or, without that, after).
QString strLNG_PAN_Long(std::int32_t p_lngValor, std::int32_t p_lngLongitud, bool p_booMostrarCero,
                        bool p_booSeparadoresMiles, bool p_booCodigo, bool p_booCerosDER, bool p_booCerosIZQ);

// A text to screen text: trimmed; with a length, dates and times
// normalised, other texts cut to it, and a code of digits padded.
QString strMEM_PAN_String(const QString& p_strValor, std::int32_t p_lngLongitud, const QString& p_strFormatoGenerico,
                          bool p_booCodigo, bool p_booCerosDER, bool p_booCerosIZQ);

// A screen text (trimmed in place) to a value of the memory type ("CUR",
// "LNG", "STR", "BOO"); another type shows a box and gives the text.
platform::Value varPAN_MEM(QString& p_strValor, const QString& p_strTipoMemoria, std::int32_t p_lngLongitud,
                           std::int32_t p_lngDecimales, const QString& p_strFormatoGenerico, bool p_booPuntoComa,
                           bool p_booSigno);

// The integer a screen text begins with (rounded, halves to even). A text
// in the grouped form the screen shows ("1.234.567") reads as that number.
std::int32_t lngPAN_MEM_Long(const QString& p_strValor);

QString strPAN_MEM_String(const QString& p_strValor, std::int32_t p_lngLongitud, const QString& p_strFormatoGenerico);

bool booPAN_MEM_Boolean(const QString& p_strValor);

// A text with no "," and exactly one "." has that point read as ",".
QString strPuntoAComa(const QString& p_strValor);

}  // namespace screenmgr
