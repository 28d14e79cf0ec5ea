#pragma once
// Where the documents of a print went, when the "PDF" printer wrote them:
// the one box every printing part of the system ends its run with.

#include <QString>

namespace DocumentosPdf {

// Shows p_strTexto (the line that says where the documents are) in a
// question box titled "Documentos PDF" that offers to open p_strCarpeta in
// the desktop's file manager, asked in the language p_strIdioma ("E"
// Euskera, anything else Castellano). "No" is the default, so Enter leaves
// the folder closed. Nothing is shown for an empty folder; a failure is
// shown under the box's title.
void MostrarDocumentos(const QString& p_strIdioma, const QString& p_strTexto, const QString& p_strCarpeta);

}  // namespace DocumentosPdf
