#pragma once
// What the custom-format classes and the container share: the INI pair the
// library carries for its description files, the whole-number and leading
// number readings of their values, and the library's own caption for boxes
// that have no title of their own.

#include "filemgr/FalloFicheros.h"

#include "common/platform/Required.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace filemgr {

// The caption of the boxes the custom-format classes and the container show
// without a title of their own (plain notices, unexpected failures).
QString strTituloLibreria();
// A plain notice under the library's caption.
void AvisoLibreria(const QString& p_strTexto);

// The key's value in the section of the INI file, trimmed of blanks, at most
// 255 characters; the trimmed default when the file, section or key is
// missing, and the empty text for a key present without a value. The file
// is found by name without regard to case. A failure is shown under the
// library's caption and reads as the empty text.
QString strLeerValorINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                        const QString& p_strDefecto);
// Writes the key, creating the file and the section as needed. A failed
// write is not seen by the caller; an unexpected failure is shown under the
// library's caption.
void EscribirValorINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                      const QString& p_strValor);

// A whole-text number converted to a 32-bit integer (halves to even):
// FalloFicheros "No coinciden los tipos." for a text that is no number (the
// empty text included), OverflowError beyond the range.
std::int32_t lngEnteroINI(const QString& p_strValor);
// The number the text begins with (blanks skipped, a sign, digits, "." and
// decimals; no number reads as 0) rounded to a 32-bit integer, halves to
// even; OverflowError beyond the range.
std::int32_t lngNumeroInicial(const QString& p_strValor);
// The number the text begins with, read the same way, as plain decimal
// text: no leading zeros, no trailing decimal zeros, "." as decimal point,
// "0" for none; exact however many digits it has.
QString strNumeroInicial(const QString& p_strValor);
// The object a collection entry refers to; the runtime's "object not set"
// failure when it refers to none (a caller may put an empty reference in a
// collection): platform::required.
QString strTextoObjetoNoEstablecido();
template <typename T>
T& objReferido(const std::shared_ptr<T>& p_obj) {
    return platform::required(p_obj);
}

// The number with at least two digits ("07", "123", "-07").
QString strDosCifras(std::int32_t p_lngNumero);

}  // namespace filemgr
