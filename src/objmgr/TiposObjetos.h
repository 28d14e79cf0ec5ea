#pragma once
// The shapes the object manager hands out and takes back.

#include "common/platform/Collection.h"
#include "common/platform/Value.h"

#include <QString>

namespace objmgr {

// An object instance: property name (as the dictionary spells it) to a value
// of the property's memory type.
using InstanciaObjeto = platform::Collection<platform::Value>;
// An object set: instances keyed by object name.
using ConjuntoObjetos = platform::Collection<InstanciaObjeto>;
// One dictionary row: the 22 texts of "OBJETOS", by position.
using FilaPropiedad = platform::Collection<QString>;
// A value map: texts keyed "K_" and a counter.
using MapaValores = platform::Collection<QString>;
// A box table row ("PARTIDA", "VALOR") and the table of them keyed "K_" and
// the box number; also the shape of a value-list entry ("PROPIEDAD",
// "DESCRIPCION", "VALOR").
using FilaTextos = platform::Collection<QString>;
using TablaPartidas = platform::Collection<FilaTextos>;
using ListaTextos = platform::Collection<QString>;

// Positions of the dictionary's columns in a property row.
enum ColumnaObjetos : int {
    colOBJETO = 1,
    colORDEN,
    colCAMPO,
    colDES_CAS,
    colDES_EUS,
    colTIPO,
    colOBLIGATORIO,
    colVAL_DEF,
    colNUM,
    colTAG,
    colCONTADOR,
    colPARTIDA,
    colSUBPARTIDA,
    colTIPO_DATO,
    colDECIMALES,
    colTIPO_EXT,
    colLON_EXT,
    colTIPO_SAL,
    colLON_SAL,
    colADMITE_NEG,
    colCONTADOR_ALTERNATIVO,
    colMODALIDAD,
};
inline constexpr int kNumeroColumnasObjetos = colMODALIDAD;

// The value of an instance as plain text: integers in decimal, amounts with
// "." and no grouping, truth values "S" / "N", texts as they are.
QString strValorComoTexto(const platform::Value& p_varValor);

}  // namespace objmgr
