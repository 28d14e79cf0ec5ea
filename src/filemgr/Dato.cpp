/*
 * Turns text-only collections into the mixed Dato collections, keeping keys and order; a list of
 * entries gets one nested collection per entry, each built by the text conversion.
 */
#include "filemgr/Dato.h"

namespace filemgr {

ColeccionDatos colDatosDeTextos(const ColeccionTextos& p_colTextos) {
    ColeccionDatos out;
    out.reserve(p_colTextos.count());
    for (const auto& e : p_colTextos) out.add(Dato(e.value), e.key);
    return out;
}

ColeccionDatos colDatosDeEntradas(const ListaEntradas& p_colEntradas) {
    ColeccionDatos out;
    out.reserve(p_colEntradas.count());
    for (const auto& e : p_colEntradas) out.add(Dato(colDatosDeTextos(e.value)), e.key);
    return out;
}

}  // namespace filemgr
