// A backup through the backup manager's whole save road (the target dialog
// answered at once, the compression, the header, the body, the
// verification that expands every image again and compares it byte for
// byte, the rename over the chosen file), beside StormLib's implode of the
// same working database, file to file, in the same run. Three working
// databases, a factor of five apart in declarants and returns (each
// declarant with benchsupport::kDeclaracionesPorDeclarante).
#include "backupmgr/clsGestorCopiaSeguridad.h"

#include "common/platform/ProcessStart.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"

#include "support/BaseTrabajoCopia.h"
#include "support/MedidaPares.h"
#include "support/StormDcl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Accepts the target dialog as soon as it is shown.
void aceptarDialogo() {
    QWidget* ventana = QApplication::activeModalWidget();
    if (!ventana || !ventana->isVisible() || ventana->objectName() != QLatin1String("F_GUARDAR")) return;
    if (auto* b = qobject_cast<QAbstractButton*>(platform::ControlAdapter::find(ventana, QStringLiteral("cmd"), 0)))
        b->click();
}

}  // namespace

int main(int argc, char** argv) {
    // As the programs start: the same allocator settings and fonts.
    platform::initializeProcess();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::MessageRecorder respuestas;  // "Yes" to replacing the previous run's file
    platform::installMessageService(&respuestas);
    QTimer reloj;
    reloj.setInterval(0);
    QObject::connect(&reloj, &QTimer::timeout, [] { aceptarDialogo(); });
    reloj.start();

    benchsupport::TablaMedidas tabla("Backup of the working database against StormLib's implode of it");
    bool bien = true;
    for (const int declarantes : {400, 2000, 10000}) {
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("TD560W04.mdb"));
        const QString temporal = dir.filePath(QStringLiteral("tmp"));
        QDir().mkpath(temporal);
        platform::setTempFolder(temporal);
        if (!benchsupport::crearBaseTrabajo(QStringLiteral(RD_PROGRAM_DIR "/TD560W04.mdb"), base, declarantes)) {
            std::printf("%d declarants: the working database could not be made\n", declarantes);
            bien = false;
            continue;
        }
        const std::string origen = QFile::encodeName(base).toStdString();
        const std::string implodida = QFile::encodeName(dir.filePath(QStringLiteral("implode.bin"))).toStdString();
        bool fallo = false;
        qint64 tamanoCopia = 0;
        const auto copia = [&] {
            backupmgr::clsGestorCopiaSeguridad gestor;
            gestor.strClave = QStringLiteral("COP_560/561_2005");
            gestor.strModelo = QStringLiteral("560");
            gestor.intEjercicio = 2005;
            gestor.strRuta = dir.path();
            gestor.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
            QString fichero;
            bool cancelado = false;
            fallo |= !gestor.booSalvar(fichero, cancelado) || cancelado;
            tamanoCopia = QFileInfo(fichero).size();
        };
        const auto implode = [&] { fallo |= !benchsupport::stormImplodeFichero(origen, implodida); };
        const auto m = benchsupport::medirPares(declarantes >= 10000 ? 5 : 9, copia, implode);
        if (fallo) {
            std::printf("%d declarants: the backup or the implode failed\n", declarantes);
            for (const QString& t : respuestas.texts()) std::printf("  %s\n", qPrintable(t));
            bien = false;
        }
        respuestas.clear();
        std::printf("%d declarants: database %lld bytes, backup %lld bytes, StormLib's implode %lld bytes\n",
                    declarantes, static_cast<long long>(QFileInfo(base).size()), static_cast<long long>(tamanoCopia),
                    static_cast<long long>(QFileInfo(QString::fromStdString(implodida)).size()));
        tabla.agregar("backup (declarants)", declarantes, m, 0);
    }
    reloj.stop();
    platform::installMessageService(nullptr);
    tabla.imprimir();
    return bien ? 0 : 1;
}
