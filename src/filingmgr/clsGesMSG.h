#pragma once
// The filing library's message table, which the facade loads from
// "PRESENTACION_MENSAJES" and lends to the library's windows: the shared
// message table under the library's name.

#include "common/clsGesMSG.h"

namespace filingmgr {

using clsGesMSG = ::clsGesMSG;

}  // namespace filingmgr
