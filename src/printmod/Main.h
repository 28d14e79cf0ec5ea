#pragma once
// The start of the print module: the run driver and the progress window
// for one batch run, and the exit status the caller reads beside the error
// file (0 when the run reached its end and wrote its error file, whatever
// its findings; ResultadoEjecucion otherwise).

#include "printmod/EtapasMI560.h"
#include "printmod/clsMain.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace printmod {

// The command tail: the arguments after the program's name, joined by one
// blank (the caller passes the parameter file as one argument; a path with
// blanks typed without quotes comes back whole).
QString strLineaComandos(const QStringList& p_colArgumentos);

// Runs the batch in an application already created: installs the message
// service (real boxes, or on a platform without a screen the boxes written
// to the standard error and answered with their default button), creates
// the driver, then the progress window, runs, releases the window, then
// the driver. p_strCarpetaModulo empty: the program's own folder.
int Main(const QStringList& p_colArgumentos, std::unique_ptr<EtapasMI560> p_Etapas = nullptr,
         const QString& p_strCarpetaModulo = QString());

}  // namespace printmod
