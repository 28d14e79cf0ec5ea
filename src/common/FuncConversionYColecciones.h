#pragma once
// Conversions of single values between the value layers: MEM (the typed
// value of an object instance), PAN (screen and printed text), BAS (database
// text) and FIC (exchange-file text), with the pieces they are built from:
// splitting a number text, building and rounding currency, thousands
// separators, and normalising dates and times.
//
// Screen money: optional "-", integer digits grouped by "." when asked, ","
// and the decimals. Database and file money: no grouping, "." as the point.
// Dates: "DD-MM-YYYY" normalised, "YYYY-MM-DD" in SQL, "YYYYMMDD" in boxes
// and files. Times: "HH:MM:SS". Truth values: "S" / "N".
//
// Every procedure with a box title catches its own failures, shows them in
// an information box under that title and carries on with its next step; the
// others give their fixed fallback silently. Nothing is thrown to a caller.
// Money never passes through a double.

#include "common/platform/Currency.h"
#include "common/platform/Value.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <cstdint>

namespace FuncConversionYColecciones {

using platform::Currency;

// How curFormarCurrency reports an overflow. The object manager, the screen
// manager, the print module and the internet-file writer carry the variant
// with the "Importe demasiado grande" box; the SQL connection manager and the
// main program carry the plain one, which shows the overflow's own text under
// "Formar Currency". Procedures that build currency pass it on.
enum class VarianteDesbordamiento { ConMensaje, Simple };

// Separators.
QString strSeparadorDecimal();
QString strSeparadorMiles();

// Splitting a number text into sign ("" or "-"), integer digits and decimal
// digits (each at least "0"), at the first character equal to the separator.
void SepararNumeroEnPartes(const QString& p_strNumero, const QString& p_strSeparador, QString& p_strSigno,
                           QString& p_strEntero, QString& p_strDecimal, std::int16_t p_intMaxDecimales);

// Building, rounding and grouping.
Currency curFormarCurrency(const QString& p_strSigno, const QString& p_strEntero, const QString& p_strDecimal,
                           VarianteDesbordamiento p_variante = VarianteDesbordamiento::ConMensaje);
Currency curRedondear(const Currency& p_curValor, std::int16_t p_intDecimales,
                      VarianteDesbordamiento p_variante = VarianteDesbordamiento::ConMensaje);
QString strPonerSeparadoresMiles(const QString& p_strNumero);
// True for the grouped form strPonerSeparadoresMiles gives a whole number:
// an optional sign, one to three digits not beginning with "0", then one
// or more groups of the thousands separator and three digits ("1.234",
// "-12.345.678"). In that form a "." is never a decimal point: the screen
// writes decimals after a ",", and a Spanish reader reads a point before
// exactly three digits as thousands. Blanks around are allowed.
bool booEnteroAgrupado(const QString& p_strNumero);

// Currency to text.
QString strMEM_PAN_Currency(const Currency& p_curValor, bool p_booSeparadorMiles, std::int16_t p_intDecimales,
                            bool p_booMostrarCero,
                            VarianteDesbordamiento p_variante = VarianteDesbordamiento::ConMensaje);
QString strMEM_BAS_Currency(const Currency& p_curValor, std::int32_t p_lngDecimales,
                            VarianteDesbordamiento p_variante = VarianteDesbordamiento::ConMensaje);
QString strMEM_FIC_Currency(const Currency& p_curValor, std::int32_t p_lngDecimales,
                            VarianteDesbordamiento p_variante = VarianteDesbordamiento::ConMensaje);

// Text to currency.
Currency curPAN_MEM(const QString& p_strValor, std::int32_t p_lngDecimales,
                    VarianteDesbordamiento p_variante = VarianteDesbordamiento::ConMensaje);
Currency curBAS_MEM_Currency(const QString& p_strValor, std::int32_t p_lngDecimales,
                             VarianteDesbordamiento p_variante = VarianteDesbordamiento::Simple);

// Other kinds to text.
QString strLNG_PAN_Long(std::int32_t p_lngValor, std::int32_t p_lngLongitud, bool p_booMostrarCero,
                        bool p_booSeparadorMiles, bool p_booRellenarCeros);
QString strMEM_PAN_Boolean(bool p_booValor);
QString strMEM_PAN_String(const QString& p_strValor, std::int32_t p_lngLongitudMaxima, const QString& p_strTipo);
// Any object value to database text: the number is the length of an integer
// or a text and the decimals of an amount.
QString strMEM_BAS(const platform::Value& p_varValor, std::int32_t p_lngNumero);
// A value of any kind: the four kinds of an object value are converted as
// above (a 32-bit int, platform::Currency, bool, QString); any other kind is
// refused with the "Variable de tipo no tratable" box.
QString strMEM_BAS(const QVariant& p_varValor, std::int32_t p_lngNumero);

// Database text to the other kinds.
QString strBAS_MEM_String(const QString& p_strValor, std::int32_t p_lngLongitudMaxima, const QString& p_strTipo);
// The same for a caller that has told once whether the column's type is
// "FEC" (a date), for the many rows of one column.
QString strBAS_MEM_String(const QString& p_strValor, std::int32_t p_lngLongitudMaxima, bool p_booFecha);
// Whether strBAS_MEM_String reads a column of type `p_strTipo` as a date.
bool booTipoFecha(const QString& p_strTipo);
std::int32_t lngBAS_MEM_Long(const QString& p_strValor, std::int32_t p_lngLongitudMaxima);
bool booBAS_MEM_Boolean(const QString& p_strValor);

// Dates.
void SepararFechaEnPartes(const QString& p_strFecha, std::int32_t& p_lngDia, std::int32_t& p_lngMes,
                          std::int32_t& p_lngAnyo);
QString strFormatoFecha(const QDate& p_datFecha);
QString strFormatoFecha(const QString& p_strFecha);
QString strNormalizarFecha(const QString& p_strFecha);
QString strFechaSQL(const QString& p_strFecha);
QString strFechaDesdeSQL(const QString& p_strFecha);
QString strFechaAAAAMMDD(const QString& p_strFecha);

// Times.
void SepararHoraEnPartes(const QString& p_strHora, std::int32_t& p_lngHora, std::int32_t& p_lngMinuto,
                         std::int32_t& p_lngSegundo);
QString strNormalizarHora(const QString& p_strHora);

// "1234.56" -> "123456"; a text without "." gives the empty text.
QString strQuitarPuntoDecimal(const QString& p_strValor);

}  // namespace FuncConversionYColecciones
