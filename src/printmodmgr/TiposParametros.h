#pragma once
// The parameter table's shapes, shared by the parameter manager and its
// dialog.

#include "common/platform/Collection.h"

#include <QString>

namespace printmodmgr {

// One row of "PAR_ENTRADA.TXT": at least nine trimmed texts, from 1:
// mandatory flag, value type, INI section, INI key, parameter name, order
// number, (not read), default value, dialog kind.
using FilaConfiguracion = platform::Collection<QString>;
// The rows in file order, keyed by parameter name.
using TablaConfiguracion = platform::Collection<FilaConfiguracion>;

enum ItemConfiguracion : int {
    itmObligatorio = 1,
    itmTipo,
    itmSeccion,
    itmClave,
    itmNombre,
    itmOrden,
    itmSinUso,
    itmDefecto,
    itmDialogo,
};
inline constexpr int kItemsConfiguracion = itmDialogo;

// Item n of a row; the empty text when the row is shorter.
inline QString strItem(const FilaConfiguracion& p_Fila, int p_intItem) { return p_Fila.valueAt(p_intItem); }

}  // namespace printmodmgr
