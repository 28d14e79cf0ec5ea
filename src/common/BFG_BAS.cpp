/*
 * Tells whether a database holds a saved query, asking first whether it is open.
 */
#include "common/BFG_BAS.h"

#include "common/platform/Database.h"

namespace BFG_BAS {

bool booExisteConsulta(platform::Database& p_dtbBase, const QString& p_strConsulta) {
    return p_dtbBase.isOpen() && p_dtbBase.hasSavedQuery(p_strConsulta);
}

}  // namespace BFG_BAS
