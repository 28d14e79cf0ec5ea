#include "filemgr/Dato.h"

namespace filemgr {

ColeccionDatos colDatosDeTextos(const ColeccionTextos& p_colTextos) {
    ColeccionDatos out;
    for (const auto& e : p_colTextos) out.add(Dato(e.value), e.key);
    return out;
}

ColeccionDatos colDatosDeEntradas(const ListaEntradas& p_colEntradas) {
    ColeccionDatos out;
    for (const auto& e : p_colEntradas) out.add(Dato(colDatosDeTextos(e.value)), e.key);
    return out;
}

}  // namespace filemgr
