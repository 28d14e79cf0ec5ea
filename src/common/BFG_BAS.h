#pragma once
// Database look-ups.

#include <QString>

namespace platform {
class Database;
}

namespace BFG_BAS {

// True when the open database holds a saved query (a view or a parameter
// query) of that name, compared without regard to case; false otherwise,
// a closed database included. Shows nothing.
bool booExisteConsulta(platform::Database& p_dtbBase, const QString& p_strConsulta);

}  // namespace BFG_BAS
