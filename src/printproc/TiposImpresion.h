#pragma once
// The shapes a caller hands to the print processor.

#include "common/platform/Collection.h"

#include <QString>

namespace printproc {

// The items of one layout line, 1-based.
using ColeccionTextos = platform::Collection<QString>;
// A value map: the texts to print, keyed "K_" followed by a field's counter.
using MapaValores = platform::Collection<QString>;
// The rows of a listing (one value map a row), or the items of an annex
// (each a collection keyed "K_PX", "K_PY", "K_ALIN", "K_VALOR", "K_LON").
using ListaMapas = platform::Collection<MapaValores>;

}  // namespace printproc
