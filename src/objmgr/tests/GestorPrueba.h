#pragma once
// The object manager's own test helpers over the shared dictionaries.

#include "common/testing/DiccionarioPrueba.h"
#include "objmgr/clsgestorObjetos.h"

namespace prueba {

// A manager loaded from the rows in memory; true when the load succeeded.
bool cargar(objmgr::clsgestorObjetos& gestor, const std::vector<Propiedad>& filas);

// Property "P" of object "O" whose number columns hold no whole number:
// "NUM" a word, "CONTADOR" and "LON_SAL" empty, "LON_EXT" digits and a
// letter, "CONTADOR_ALTERNATIVO" a number with regional separators.
Propiedad filaColumnasNoNumericas();
// Checks that each getter of those columns gives 0 after one box under its
// own title, and that booContador gives false and leaves the key alone.
void comprobarColumnasNoNumericas(const objmgr::clsgestorObjetos& gestor);

}  // namespace prueba
