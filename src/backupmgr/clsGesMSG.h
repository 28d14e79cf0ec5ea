#pragma once
// The restore preview's message table ("COPIASEGURIDAD_MENSAJES"): the
// shared message table under the library's name.

#include "common/clsGesMSG.h"

namespace backupmgr {

using clsGesMSG = ::clsGesMSG;

}  // namespace backupmgr
