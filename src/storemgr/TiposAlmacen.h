#pragma once
// The shapes the database storage takes and hands out beyond the storage
// operation of InterfazAlmacenamiento.h.

#include "common/InterfazAlmacenamiento.h"
#include "common/platform/Collection.h"

#include <QString>
#include <QVariant>

namespace storemgr {

// A saved-query parameter: "PARAMETRO" (the parameter's name, text) and
// "VALOR" (its value, of any type).
using ParametroQuery = platform::Collection<QVariant>;

// A code list entry: "CODIGO", "DES_CAS", "DES_EUS".
using EntradaLista = platform::Collection<QString>;
// A code list: entries keyed "K_" and the code, in the list's order.
using ListaCodigos = platform::Collection<EntradaLista>;
// The caller's lists, keyed by list name upper-cased and trimmed.
using ColeccionListas = platform::Collection<ListaCodigos>;

// One entry of a design list: a table or saved query and the columns it
// must have. Names may come enclosed in square brackets ("[NIF]"), which
// stand for the name inside them.
struct EntradaDiseño {
    QString TABLA;
    platform::Collection<QString> CAMPOS;
};
// The design list: unkeyed entries, checked first to last.
using ListaDiseño = platform::Collection<EntradaDiseño>;

}  // namespace storemgr
