/*
 * Builds the writ from definicionRequerimiento and passes the one public call, arguments
 * unchanged, to the base's Mostrar.
 */
#include "writsmgr/clsRequerimiento.h"

namespace writsmgr {

clsRequerimiento::clsRequerimiento() : clsEscrito(definicionRequerimiento()) {}

void clsRequerimiento::MostrarRequerimiento(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) {
    Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
}

}  // namespace writsmgr
