#pragma once
// The grouped report of booValidarModelo560: groups keyed by object name,
// each of three items (a heading, a second text, the group's findings), and
// the finding records "COD" (error code), "OBJ" (object), "CMP1" and
// "CMP2" (fields) and "TIP" (type text).

#include "common/platform/Collection.h"

#include <QString>
#include <QVariant>

#include <variant>

namespace formval {

using RegistroInforme = platform::Collection<QVariant>;
using HallazgosInforme = platform::Collection<RegistroInforme>;
using ElementoGrupo = std::variant<QString, HallazgosInforme>;
using GrupoInforme = platform::Collection<ElementoGrupo>;
using InformeErrores = platform::Collection<GrupoInforme>;

}  // namespace formval
