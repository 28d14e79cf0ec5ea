#pragma once
// The print module's own text procedures: the reduction of a text to the
// character set of the tax office's host (every data line and the barcode
// source record pass through it), typed values out of the data file's
// texts, the version text a return carries, a path shortened to a printed
// width and the extension of a file name. Plain procedures without state.

#include "common/platform/Currency.h"

#include <QString>

#include <cstdint>

namespace printmodmgr {
class clsGestorParametros;
}

namespace printmod {

// The program's version; a revision above 0 marks a test build.
struct VersionPrograma {
    std::int16_t intMayor = 0;
    std::int16_t intMenor = 0;
    std::int16_t intRevision = 0;
    bool booPrueba() const { return intRevision > 0; }
};
// The version this program was built as.
VersionPrograma versionPrograma();

// Reduces every character in place to the host set: blank, the signs
// ! # $ % & ( ) + , - . / : ; < = > ? @ \ _, digits, capitals, Ñ (and "*"
// unless p_booBlanquearAsteriscos). Accented letters lose their accent,
// lower case becomes upper case, everything else becomes a blank, so the
// text keeps its length. A character Windows-1252 lacks is no host
// character and becomes a blank too. True when every position was handled.
bool booConvertir_Cadena_HOST(QString& p_strCadena, bool p_booBlanquearAsteriscos);
// The reduction with asterisks blanked (data lines) and kept (the barcode
// record); false on any failure, without a message.
bool booNormalizarLineaHOST(QString& p_strCadena);
bool booNormalizarCadenaHOST(QString& p_strCadena);
// The text reduced (the argument is left reduced) and then re-read in the
// OEM code page; the empty text when anything failed.
QString strCadenaHOST_OEM(QString& p_strCadena);

// "V" major "." minor ["." revision in a test build] " " kind [ "-" suffix ]:
// kind "1" when the parameter file says KVO = "S", "2" otherwise.
QString strVersionDeclaracion(const printmodmgr::clsGestorParametros& p_Parametros, const QString& p_strSufijo);
QString strVersionDeclaracion(const printmodmgr::clsGestorParametros& p_Parametros, const QString& p_strSufijo,
                              const VersionPrograma& p_Version);

// The path shortened to p_lngAncho characters: "#" times the width when the
// file name alone does not fit, the path when it is shorter than the width,
// the name alone when the first part, "/..." and the name do not fit, and
// otherwise the first part, "/..." and the path's last characters. "\" is
// read as "/". An empty path is refused (FalloPRN).
QString strAjustarRuta(const QString& p_strRuta, std::int32_t p_lngAncho);

// True for "S" or "X" (trimmed, any case).
bool booEsSi(const QString& p_strTexto);
// The number the text begins with, to the nearest 32-bit integer (halves to
// even); 0 when it does not begin with a number. Out of range: the box
// "PAN->MEM (long)" and 0.
std::int32_t lngTextoALong(const QString& p_strTexto);
// The text without blanks at its ends.
QString strRecortar(const QString& p_strTexto);
// The amount of a text in which "." and "," both act as the decimal point:
// the first of them starts the decimals, digits after the fourth decimal
// are dropped, the amount is rounded to two decimals (halves away from
// zero), a leading "-" makes it negative, other characters are ignored; a
// blank text gives 0.
platform::Currency curTextoACurrency(const QString& p_strTexto);
// The description of an error entry: the error file writes no line at all
// for an empty one, so an entry whose message is missing from the message
// table keeps at least its code.
QString strDescripcionEntrada(const QString& p_strDescripcion, const QString& p_strCodigo);

// The text after the last "." of the file name (after the last "/" or "\");
// a name without "." is returned whole, a name ending in "." gives "".
QString strExtraerExtension(const QString& p_strFichero);

}  // namespace printmod
