/*
 * Takes the column's language from its facade at each call, empty without one.
 */
#include "filingmgr/clsCampoConsulta.h"

#include "filingmgr/clsGesPresentacion.h"

namespace filingmgr {

QString clsCampoConsulta::strIdiomaActual() const {
    return objGesPresentacion ? objGesPresentacion->strIdioma : QString();
}

}  // namespace filingmgr
