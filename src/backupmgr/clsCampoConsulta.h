#pragma once
// One column of the restore preview's list, a row of
// "COPIASEGURIDAD_CAMPOS": common's query-column record under this
// library's name, reading the preview's columns (Definicion::Informe, the
// default) in the language of strIdioma.

#include "common/clsCampoConsulta.h"

namespace backupmgr {

using clsCampoConsulta = ::clsCampoConsulta;

}  // namespace backupmgr
