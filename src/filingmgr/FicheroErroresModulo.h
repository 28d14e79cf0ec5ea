#pragma once
// Reading back what a run of the print module left: the verdict on its
// process and on its error file (see ResultadoModuloImpresion.h).
//
// The error file is read in the record format "ERROR" of the print
// module's format file ("ModImp/_PRN/F_LOG.TXT" of the main folder unless
// named): one entry a line, continuation lines typed "-----"; the fields
// read are "CODIGO" and "TIPO_ERROR". A grave entry is one typed "GRV" or
// "GRAVE" (a grave execution error of the module).

#include "common/platform/Process.h"
#include "filingmgr/ResultadoModuloImpresion.h"

#include <QString>

namespace filingmgr {

namespace FicheroErroresModulo {

// The format file the print module writes its error file with.
QString strFicheroFormatosDefecto();

// The verdict on a finished (or failed) start of `p_strPrograma`; with an
// empty p_strFicheroErrores only the process is judged.
ResultadoModuloImpresion objJuzgar(const QString& p_strPrograma, const platform::ProcessResult& p_Proceso,
                                   const QString& p_strFicheroErrores, const QString& p_strFicheroFormatos = QString());

// The verdict on an error file alone (a run whose process ended well).
ResultadoModuloImpresion objLeerFicheroErrores(const QString& p_strFicheroErrores,
                                               const QString& p_strFicheroFormatos = QString());

}  // namespace FicheroErroresModulo

}  // namespace filingmgr
