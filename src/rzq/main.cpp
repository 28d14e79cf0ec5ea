// RZQ.exe: the companion tool the main program starts at every start with
// the program INI's path (rzq/ComprobacionRZQ.h). Exit status 0 when the
// working database is sound.
#include "rzq/ComprobacionRZQ.h"

#include "common/platform/Paths.h"
#include "common/platform/ProcessStart.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char** argv) {
    platform::initializeConsoleProcess();
    QCoreApplication app(argc, argv);
    QStringList argumentos = QCoreApplication::arguments();
    argumentos.removeFirst();
    return rzq::intEjecutar(argumentos, platform::mainFolder());
}
