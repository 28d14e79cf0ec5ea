#pragma once
// The working database the backup and restore benchmarks copy and restore:
// the template `plantilla` copied to `base` with `declarantes` declarants of
// kDeclaracionesPorDeclarante returns each (names with accents and "ñ", in
// no order, as an office's list is). False when it could not be made.

#include <QString>

namespace benchsupport {

constexpr int kDeclaracionesPorDeclarante = 4;

bool crearBaseTrabajo(const QString& plantilla, const QString& base, int declarantes);
// Empties the working database `base` of its declarants and returns and
// fills it as crearBaseTrabajo does, with `declaracionesPorDeclarante`
// returns each (at most 12, one a month); for a database a program
// already has open.
bool llenarBaseTrabajo(const QString& base, int declarantes, int declaracionesPorDeclarante);

}  // namespace benchsupport
