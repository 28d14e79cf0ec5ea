// The print module with its own printing and internet stages, after the
// test validation and computed values: the real start, driver, loop,
// barcode, copies and internet file.
#include "printmod/EtapasImpresion.h"
#include "printmod/Main.h"
#include "printmod/tests/EtapasCalculoPrueba.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(RD_PROJECT_VERSION));
    auto etapas = std::make_unique<printmod::EtapasImpresion>(
        QCoreApplication::applicationDirPath(), std::make_unique<printmod::pruebas::EtapasCalculoPrueba>());
    return printmod::Main(QCoreApplication::arguments(), std::move(etapas));
}
