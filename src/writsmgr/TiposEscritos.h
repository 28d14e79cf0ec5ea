#pragma once
// The shapes the writs library passes between its classes and windows.

#include "common/platform/Collection.h"
#include "common/platform/Value.h"
#include "objmgr/TiposObjetos.h"

#include <QString>

namespace writsmgr {

using objmgr::ConjuntoObjetos;
using objmgr::InstanciaObjeto;

// A person of a writ, texts by key: "NIF", "NOM", "VIA", "NUM", "PISO",
// "ESC", "PTA", "CPO", "MUN", "PRO", "TEL", "EMAIL". The order of the
// entries carries no meaning.
using ColeccionPersona = platform::Collection<QString>;

// A finding of the writ validation: "COD" (message number, a 32-bit
// integer), "OBJ" (the writ's object name), "CMP1" and "CMP2" (property
// names, or empty) and "TIP" ("GRV" an error, "AVI" a warning), in this
// order. The list holds them unkeyed, in the order found.
using ItemError = platform::Collection<platform::Value>;
using ListaErrores = platform::Collection<ItemError>;

// Lines of a text cut for printing.
using ListaLineas = platform::Collection<QString>;

}  // namespace writsmgr
