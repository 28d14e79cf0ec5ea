#pragma once
// The filing library's format conversions of amounts, between the three
// forms an amount takes: the text read from a database, the currency value
// held in memory and the text shown on screen.
//
//   database text   optional "-", integer digits without leading zeros, and
//                   "." with the decimals only when there are any: "1234.5".
//                   Accepted as any text: the last character that is not a
//                   digit is the decimal separator and the other non-digits
//                   are ignored ("1.234,50", "1234,5"), except that a text
//                   in the grouped form of a whole number ("1.234",
//                   "12.345.678": one to three digits, not starting with 0,
//                   then groups of "." and three digits) is that whole
//                   number, as the screen writes it.
//   currency value  four decimals, rounded to the code's decimals.
//   screen text     optional "-", digits grouped by "." and "," with the
//                   code's decimals: "1.234,50"; zero is the empty text.
//
// Currency codes: "E" two decimals, "P" none, any other code none when the
// value is built and two on screen.
//
// Every procedure but strCeroSiVacio and varJustificar shows its own
// failures in an information box titled "Funciones generales de conversión
// de formatos:" and its name, and gives what it had built.

#include "common/platform/Currency.h"

#include <QString>
#include <QVariant>

#include <cstdint>

namespace filingmgr::BFG_FOR {

using platform::Currency;

QString strCurrencyBAS_PAN(const QString& p_strValor, const QString& p_strCodigo);
Currency curBAS_VAL(const QString& p_strValor, const QString& p_strCodigo);
QString strCurrencyVAL_BAS(const Currency& p_curValor, const QString& p_strCodigo);
QString strCurrencyVAL_PAN(const Currency& p_curValor, const QString& p_strCodigo);

// The screen text of a number given as sign, integer digits and decimal
// digits: p_intDecimales decimals (cut, never rounded), "." between groups
// of three when asked; a value that is zero is the empty text.
QString StrValorPantalla(const QString& p_strSigno, const QString& p_strEntero, const QString& p_strDecimal,
                         std::int16_t p_intDecimales, bool p_booSeparadorMiles);

// Any text to the database text of its number.
QString strFormalizarValorBaseDatos(const QString& p_strValor);

// Splits a number text at the last p_strSeparador into sign ("+" or "-"),
// integer digits without leading zeros and decimal digits without trailing
// zeros (each "0" when there are none).
void voidTrocearNumero(const QString& p_strValor, const QString& p_strSeparador, QString& p_strSigno,
                       QString& p_strEntero, QString& p_strDecimal);

// The currency value of the parts, the decimals rounded half up to the
// code's decimals (so halves of negative amounts go away from zero). An
// integer part beyond the currency's range gives 0 after the box.
Currency curCrearCurrency(const QString& p_strSigno, const QString& p_strEntero, const QString& p_strDecimal,
                          const QString& p_strCodigo);

// The decimal digits rounded half up to p_intDecimales places, as a number
// from 0 to 1: "0.35", "1" ("995" to two places), "0".
QString strRedondearDecimales(const QString& p_strDecimal, std::int16_t p_intDecimales);

// p_lngBase to the p_intExponente; 1 for 0, 0 for a negative exponent.
double lngPotencia(std::int32_t p_lngBase, std::int16_t p_intExponente);

QString strEliminarCaracteresNoNumericos(const QString& p_strValor);  // "0" when no digit
QString strEliminarCerosIzquierda(const QString& p_strValor);         // keeps one character
QString strEliminarCerosDerecha(const QString& p_strValor);           // keeps one character
QString strIncorporarSeparadoresDeMiles(const QString& p_strValor, const QString& p_strSeparador);
QString strCeroSiVacio(const QString& p_strValor);

// The text fitted to p_lngAncho characters with blanks (alignment 10
// right, 11 left, 12 centred; any other adds no blanks), cut on the right.
QVariant varJustificar(const QString& p_strValor, std::int16_t p_intAlineacion, std::int32_t p_lngAncho);

}  // namespace filingmgr::BFG_FOR
