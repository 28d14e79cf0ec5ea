#pragma once
// What the print-module services share inside the library: the failure they
// raise inside a procedure (caught at its edge, where its text goes into the
// procedure's box), the descriptions of the failures they raise themselves,
// the runtime's Trim, and reading a definition file whole.

#include "common/platform/RuntimeFailure.h"

#include <QString>
#include <QStringList>

namespace printmodmgr {

using FalloPrn = platform::RuntimeFailure;

QString strTextoClaveInexistente();
QString strTextoClaveDuplicada();
QString strTextoDesbordamiento();
QString strTextoFicheroNoEncontrado(const QString& p_strFichero);
QString strTextoFicheroIlegible(const QString& p_strFichero);

// The text without the spaces at its ends (tabs and other blanks stay), as
// the runtime's Trim.
QString strRecortar(const QString& p_str);

// The existing file `p_strFichero` names (looked up without regard to
// case); FalloPrn naming the file when there is none, when it is a folder or
// when it cannot be opened for reading.
QString strFicheroLegible(const QString& p_strFichero);
// Its lines as Windows-1252 text; FalloPrn as above.
QStringList colLineasFichero(const QString& p_strFichero);

}  // namespace printmodmgr
