#pragma once
// A display format: how a bound control shows and takes its value. The
// screen manager loads one per row of "INTERFACES_PAN_FORMATOS"
// (booCargar); the binding engine makes a fresh one per binding and
// transfer, copied from a loaded one or completed from the object
// dictionary. The generic formats are "FECHA", "HORA", "IMPORTE",
// "NUMERO", "CODIGO" and "TEXTO"; each takes its own columns of the row.

#include "common/platform/Collection.h"

#include <QString>

#include <cstdint>

namespace screenmgr {

class clsFormato {
public:
    QString strFormato;
    QString strFormatoGenerico;
    bool booSigno = true;
    bool booSeparadoresMiles = false;
    std::int32_t lngNumeroMaximoDigitos = 0;
    bool booCerosIZQ = false;
    bool booCerosDER = false;
    bool booCualquierCaracter = true;
    bool booAlfabeticos = false;
    bool booDigitos = false;
    bool booEspacios = false;
    QString strOtrosCaracteres;
    QString strProhibidos;
    std::int32_t lngLongitud = 0;
    std::int32_t lngDecimales = 0;
    bool booPuntoComa = false;
    bool booMostrarCero = false;
    bool booMayusculas = false;

    // Fills the format from one row, its column texts keyed by column name.
    // True when every column was read and the generic format is known.
    bool booCargar(const platform::Collection<QString>& p_Valores);

    // The truth value of a flag text: "S" or "X" true, "N" or empty false,
    // otherwise a number (not zero is true) or a word for true or false;
    // anything else false.
    static bool booValorSN(const QString& p_strValor);
};

}  // namespace screenmgr
