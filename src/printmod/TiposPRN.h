#pragma once
// The shapes the print module's driver and per-return processor pass
// between them.

#include "objmgr/TiposObjetos.h"
#include "printmodmgr/ClsGestorErrores.h"
#include "common/platform/Collection.h"

#include <QString>

namespace printmod {

// The fixed-width records of one return in data-file order, by position
// from 1.
using ColeccionRegistros = platform::Collection<QString>;
// A return's object set: "DECLARANTE", "DEC560", "OTROS", "XMLIMP".
using ConjuntoObjetos = objmgr::ConjuntoObjetos;
// The internet data sets of the run's returns, in file order.
using ListaDatosInternet = platform::Collection<ConjuntoObjetos>;
// Texts: the barcode's output of a return, the internet file's header
// values (the first item is the model of the returns).
using ColeccionTextos = platform::Collection<QString>;
// The run's findings, in the order they were made.
using printmodmgr::ColeccionErrores;

// The reference of entries that concern the whole data file.
inline const QString kReferenciaFichero = QStringLiteral("----------");

}  // namespace printmod
