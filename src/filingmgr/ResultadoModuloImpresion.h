#pragma once
// What became of one run of the print module, judged from how its process
// ended and from the error file it left.
//
// The print module exits 0 when it ran to its end and wrote its error file,
// whatever the findings in it, and its error file then ends with the closing
// entry "209" (finished) or "210" (finished with errors). Anything else is a
// run that failed: a program that did not start, could not be waited for,
// was ended by a signal (a crash, or killed) or exited with another code,
// and an error file that is missing, unreadable, empty or without its
// closing entry. A complete file with a grave entry ("GRV", or "GRAVE" for
// a grave execution error), or closed by "210", is a run whose returns were
// not filed. Only Correcto is a success.

#include <QString>

namespace filingmgr {

struct ResultadoModuloImpresion {
    enum class Estado {
        Correcto,
        ErrorGrave,                // complete, with a grave entry (or closed by "210")
        SinComando,                // nothing to start
        EnMarcha,                  // another run of the print module is still going
        NoIniciado,                // the program could not be started
        NoTerminado,               // started, but it could not be waited for
        Anormal,                   // ended by a signal: crashed or killed
        CodigoSalida,              // exited with a code other than 0
        SinFicheroErrores,         // the error file is not there
        FicheroErroresIlegible,    // it could not be read
        FicheroErroresVacio,       // it holds no line
        FicheroErroresIncompleto,  // it lacks its closing entry
        SinFormatoErrores,         // the error file's format could not be loaded
    };

    Estado estado = Estado::SinComando;
    int intCodigoSalida = -1;  // with CodigoSalida
    QString strMensaje;        // what to tell the user; empty for Correcto
    // Where the "PDF" printer put the run's documents, as the print module's
    // entry "236" says it (its text and the folder); empty when it wrote none.
    QString strDocumentos;
    QString strCarpetaDocumentos;

    bool booCorrecto() const { return estado == Estado::Correcto; }
};

}  // namespace filingmgr
