// RZQ.exe: the companion tool the main program starts at every start with
// the program INI's path (rzq/ComprobacionRZQ.h). Exit status 0 when the
// working database is sound.
#include "rzq/ComprobacionRZQ.h"

#include "common/platform/Paths.h"
#include "common/platform/ProcessStart.h"

#include <QString>
#include <QStringList>

#include <clocale>

int main(int argc, char** argv) {
    platform::initializeConsoleProcess();
    // No application object: the tool runs no event loop and shows no
    // window, and setting one up (its event dispatcher above all) took a
    // tenth of the tool's run. The main folder is then the executable's
    // own, as the kernel names it; the system's messages keep the user's
    // language, as the application object would have set it.
    std::setlocale(LC_ALL, "");
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    return rzq::intEjecutar(argumentos, platform::mainFolder());
}
