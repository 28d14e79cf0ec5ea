/*
 * Looks up a table by name, after turning away a database that is not open.
 */
#include "common/FuncBaseDatos.h"

#include "common/platform/Database.h"

namespace FuncBaseDatos {

bool booExisteTabla(platform::Database& p_dtbBase, const QString& p_strTabla) {
    if (!p_dtbBase.isOpen()) return false;
    return p_dtbBase.hasTable(p_strTabla);
}

}  // namespace FuncBaseDatos
