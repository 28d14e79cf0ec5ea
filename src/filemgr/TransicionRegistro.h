#pragma once
// The record sequence of a data file: blocks of an "INI" record, exactly
// one data record, and then a "FIR" record or the "INI" of the next block.
//
// State " " (outside a block), "I" (after an "INI"), "D" (after a data
// record):
//   " " + "INI"            accepted, "I";  " " + anything else refused
//   "I" + "INI" or "FIR"   refused;        "I" + a data record accepted, "D"
//   "D" + "INI"            accepted, "I";  "D" + "FIR" accepted, " "
//   "D" + anything else    refused (a second data record in a row)
// Record types are compared exactly; a refused record leaves the state as
// it was, and so does any other state.

#include <QChar>
#include <QString>

namespace filemgr {

// True when a record of type p_strTipoRegistro is accepted in the state
// p_chrEstado, which then moves on.
bool booTransicionRegistro(const QString& p_strTipoRegistro, QChar& p_chrEstado);

}  // namespace filemgr
