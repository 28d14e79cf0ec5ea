/*
 * Ties the shared writ code to the rectification's definition; the base class does the rest,
 * values for printing included.
 */
#include "writsmgr/clsRectificacion.h"

namespace writsmgr {

clsRectificacion::clsRectificacion() : clsEscrito(definicionRectificacion()) {}

void clsRectificacion::MostrarRectificacion(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) {
    Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
}

}  // namespace writsmgr
