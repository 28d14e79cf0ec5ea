// The print module: printmod PARAMETER_FILE runs one print or internet
// filing batch and ends; without an argument it asks for the parameters.
#include "printmod/Main.h"
#include "common/platform/ProcessStart.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::initializeProcess();
    QApplication aplicacion(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("printmod"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RD_PROJECT_VERSION));
    return printmod::Main(QCoreApplication::arguments());
}
