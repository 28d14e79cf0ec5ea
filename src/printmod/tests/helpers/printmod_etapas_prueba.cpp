// The print module with the test stages: the real start, driver and loop,
// each stage after loading recorded in "ETAPAS_PRUEBA.TXT" beside the
// program and answered true.
#include "printmod/Main.h"
#include "printmod/tests/EtapasPrueba.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(RD_PROJECT_VERSION));
    auto etapas = std::make_unique<printmod::pruebas::EtapasPrueba>();
    etapas->strFicheroRegistro = QCoreApplication::applicationDirPath() + QStringLiteral("/ETAPAS_PRUEBA.TXT");
    return printmod::Main(QCoreApplication::arguments(), std::move(etapas));
}
