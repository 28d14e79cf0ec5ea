#pragma once
// The error catalogue's database procedure that other libraries compile in
// (the backup library, the declarant import's check of a previous edition).

#include <QString>

namespace platform {
class Database;
}

namespace FuncBaseDatos {

// True when the open database has a table of that name (names compared
// without regard to case). A saved query is no table. A closed database or
// any failure of the lookup gives false; nothing is shown.
bool booExisteTabla(platform::Database& p_dtbBase, const QString& p_strTabla);

}  // namespace FuncBaseDatos
