#pragma once
// The error catalogue as the main program's start-up sets it up: the three
// tables of the reference database and its path.

#include "errmgr/clsGestorErrores.h"

#include <QString>

#include <memory>

namespace e2e {

inline std::shared_ptr<errmgr::clsGestorErrores> startupCatalogue(const QString& referenceDatabase) {
    auto catalogue = std::make_shared<errmgr::clsGestorErrores>();
    catalogue->strTablaErrores = QStringLiteral("LISTA_ERRORES");
    catalogue->strTablaMaestroObjetos = QStringLiteral("MAESTRO_OBJETOS");
    catalogue->strTablaObjetos = QStringLiteral("OBJETOS");
    catalogue->strBDL = referenceDatabase;
    return catalogue;
}

}  // namespace e2e
