#pragma once
// The return-form validator's text procedures: cutting a text at its first
// separator, and splitting a text into its parts.

#include "common/platform/Collection.h"

#include <QString>

#include <cstdint>

namespace BFG_STR {

// Cuts p_strCadena at the first occurrence of the separator's first
// character ("|" when the separator is empty): the head before it, the rest
// after it. A text without the separator is all head. False only for an
// empty text (head and rest empty). With p_booTrim, both are trimmed of
// blanks (tabs and no-break spaces stay).
bool DividirCadena(QString p_strCadena, QString p_strSeparador, QString& p_strCabeza, QString& p_strResto,
                   bool p_booTrim = false);

// Empties p_colPartes and fills it with the parts of p_strCadena, cut one
// after the other by DividirCadena, then with empty parts up to
// p_intMinimo. With p_booTrim each part and what remains are trimmed after
// each cut, so runs of blanks separate like one blank. With p_booClave each
// part goes in under its own text as key; an empty part has no key (the
// collection keeps no empty key), and a part whose text is already a key is
// left out after the box.
void DescomponerCadena(QString p_strCadena, QString p_strSeparador, platform::Collection<QString>& p_colPartes,
                       std::int16_t p_intMinimo, bool p_booTrim, bool p_booClave);

}  // namespace BFG_STR
