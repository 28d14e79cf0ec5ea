#pragma once
// The run-time failures of the file processor. A procedure raises them
// inside itself (a missing key, a duplicate key, a number too large for its
// width, a character position before the first); the procedure that owns the
// step catches them at its edge with platform::guardedStep, which shows the
// description in an information box under the procedure's title, and
// answers its failure result. Nothing leaves the library as an exception.

#include "filemgr/Dato.h"
#include "common/platform/Currency.h"
#include "common/platform/RuntimeFailure.h"

#include <QString>

#include <optional>

namespace filemgr {

using FalloFicheros = platform::RuntimeFailure;

// Descriptions of the failures the boxes show: the collection's own, and
// the runtime's from its table.
QString strTextoClaveInexistente();
QString strTextoClaveDuplicada();
QString strTextoPosicionInexistente();
QString strTextoTiposNoCoinciden();
QString strTextoArgumentoNoValido();

// The text a value stands for; a nested collection where a text belongs is
// a type mismatch (FalloFicheros).
QString strTextoDato(const Dato& p_Dato);

// The text helpers every record operation cuts with. Positions count from 1
// and a position before the first is a failure, not an empty text: a field
// asked for in row 0 of a table has position 0, and the operation that
// cuts it must fail rather than read the record's start.
namespace texto {

// Blanks (spaces only) removed at both ends; tabs stay.
QString strRecortar(const QString& p_str);
// Trimmed of blanks and upper-cased one character at a time within
// Windows-1252 (never changing the length): how names and constants are
// stored.
QString strNormalizar(const QString& p_str);
// `p_lngLongitud` characters from `p_lngInicio`; fewer where the text ends.
// FalloFicheros for a start below 1 or a negative length.
QString strMedio(const QString& p_str, qint64 p_lngInicio, qint64 p_lngLongitud);
// From `p_lngInicio` to the end.
QString strMedio(const QString& p_str, qint64 p_lngInicio);
// The first / last `p_lngLongitud` characters; FalloFicheros when negative.
QString strIzquierda(const QString& p_str, qint64 p_lngLongitud);
QString strDerecha(const QString& p_str, qint64 p_lngLongitud);
// `p_lngVeces` copies of the character; FalloFicheros when negative.
QString strRepetir(QChar p_chr, qint64 p_lngVeces);
bool booEsDigito(QChar p_chr);
// A whole-text number ("[-+]digits[.digits]", blanks only around) rounded half
// to even into [p_lngMinimo, p_lngMaximo]: nullopt when the text is no
// number; FalloFicheros (overflow) when it does not fit.
std::optional<qint64> lngNumeroEntero(const QString& p_str, qint64 p_lngMinimo, qint64 p_lngMaximo);

}  // namespace texto

}  // namespace filemgr
