// A restore through the backup manager's whole road (the choice of the
// backup answered at once, the check of its header, the extraction for the
// preview and its check, the preview accepted, the second extraction beside
// the target, the safety copy and the replacement), with its preview and
// without it (no saved query: the same road without the window), beside
// StormLib's explode of the same backup's image, file to file and synced to
// disk as the restore syncs what it writes, in the same run. Three working databases, a factor of five apart in
// declarants and returns (each declarant with benchsupport::kDeclaracionesPorDeclarante).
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
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

const QString kClave = QStringLiteral("COP_560/561_2005");

void pulsar(QWidget* ventana, const char* boton) {
    if (auto* b = qobject_cast<QAbstractButton*>(platform::ControlAdapter::find(ventana, QLatin1String(boton), 0)))
        b->click();
}

// Answers the windows of the road as soon as they are shown: the backup
// chosen in the choice, the save dialog and the preview accepted.
QString g_copiaElegida;
void responder() {
    QWidget* ventana = QApplication::activeModalWidget();
    if (!ventana || !ventana->isVisible()) return;
    if (ventana->objectName() == QLatin1String("F_ELEGIR")) {
        // The choice opens on the working folder, where the backup is.
        auto* archivo = ventana->findChild<QListWidget*>(QStringLiteral("Archivo"));
        const QList<QListWidgetItem*> encontrados =
            archivo ? archivo->findItems(QFileInfo(g_copiaElegida).fileName(), Qt::MatchExactly)
                    : QList<QListWidgetItem*>();
        if (encontrados.size() != 1) {
            std::printf("the choice does not list %s\n", qPrintable(g_copiaElegida));
            std::abort();
        }
        archivo->setCurrentItem(encontrados.first());
        emit archivo->itemClicked(encontrados.first());
        pulsar(ventana, "cmd");
    } else if (ventana->objectName() == QLatin1String("F_GUARDAR")) {
        pulsar(ventana, "cmd");
    } else if (ventana->objectName() == QLatin1String("F_INFORME_CS")) {
        pulsar(ventana, "Cmd");
    }
}

struct Carpeta {
    QTemporaryDir dir;
    QString trabajo = dir.filePath(QStringLiteral("Datos de trabajo"));
    QString base = trabajo + QStringLiteral("/TD560W04.mdb");
    QString ini = dir.filePath(QStringLiteral("retdesk.INI"));
    QString copia;
    long long cabecera = 0;

    void preparar(backupmgr::clsGestorCopiaSeguridad& g) const {
        g.strIdioma = QStringLiteral("C");
        g.strClave = kClave;
        g.strModelo = QStringLiteral("560");
        g.intEjercicio = 2005;
        g.strRuta = trabajo;
        g.strBDLectura = QStringLiteral(RD_PROGRAM_DIR "/TD560R04.MDB");
        g.strFIni = ini;
        g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
    }
};

bool hacerCopia(Carpeta& c) {
    backupmgr::clsGestorCopiaSeguridad g;
    c.preparar(g);
    bool cancelado = false;
    if (!g.booSalvar(c.copia, cancelado) || cancelado) return false;
    // One image: the body after the header is its DCL stream.
    QFile f(c.copia);
    if (!f.open(QIODevice::ReadOnly)) return false;
    c.cabecera = f.read(10).trimmed().toLongLong();
    return c.cabecera > 0;
}

// The milliseconds of one restore, negative when it failed. The safety
// copy the run before left is taken away first, outside the time: it is
// this benchmark's tidying (its removal frees the replaced database's
// blocks), not the program's work, and each restore then makes copy 1.
double restaurar(const Carpeta& c, bool previa) {
    QDir(c.trabajo + QStringLiteral("/_bak")).removeRecursively();
    backupmgr::clsGestorCopiaSeguridad g;
    c.preparar(g);
    if (previa) g.colConsultas = {QStringLiteral("RESUMEN_DECLARANTES")};
    bool cancelado = false;
    QElapsedTimer t;
    t.start();
    const bool hecho = g.booRestaurar(cancelado) && !cancelado;
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    return hecho ? ms : -1;
}

}  // namespace

int main(int argc, char** argv) {
    // As the programs start: the same allocator settings and fonts.
    platform::initializeProcess();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::MessageRecorder respuestas;  // the default button: restore, replace
    platform::installMessageService(&respuestas);
    QTimer reloj;
    reloj.setInterval(0);
    QObject::connect(&reloj, &QTimer::timeout, [] { responder(); });
    reloj.start();

    benchsupport::TablaMedidas tabla("Restore of a backup against StormLib's explode of its image");
    bool bien = true;
    std::vector<std::pair<int, benchsupport::MedidaPar>> conPrevias, sinPrevias;
    for (const int declarantes : {400, 2000, 10000}) {
        Carpeta c;
        QDir().mkpath(c.trabajo);
        const QString temporal = c.dir.filePath(QStringLiteral("tmp"));
        QDir().mkpath(temporal);
        platform::setTempFolder(temporal);
        if (!benchsupport::crearBaseTrabajo(QStringLiteral(RD_PROGRAM_DIR "/TD560W04.mdb"), c.base, declarantes) ||
            !hacerCopia(c)) {
            std::printf("%d declarants: the working database or its backup could not be made\n", declarantes);
            bien = false;
            continue;
        }
        g_copiaElegida = c.copia;
        const std::string copia = QFile::encodeName(c.copia).toStdString();
        const std::string expandida = QFile::encodeName(c.dir.filePath(QStringLiteral("explode.bin"))).toStdString();
        bool fallo = false;
        const auto explode = [&] {
            QElapsedTimer t;
            t.start();
            fallo |= !benchsupport::stormExplodeFichero(copia, c.cabecera, -1, expandida, true);
            return static_cast<double>(t.nsecsElapsed()) / 1e6;
        };
        const auto restauracion = [&](bool previa) {
            const double ms = restaurar(c, previa);
            fallo |= ms < 0;
            return ms;
        };
        const int pares = declarantes >= 10000 ? 5 : 9;
        const auto conPrevia = benchsupport::medirParesTiempoPropio(
            pares, [&] { return restauracion(true); }, explode);
        const auto sinPrevia = benchsupport::medirParesTiempoPropio(
            pares, [&] { return restauracion(false); }, explode);
        if (fallo || QFileInfo(QString::fromStdString(expandida)).size() != QFileInfo(c.base).size()) {
            std::printf("%d declarants: a restore or the explode failed\n", declarantes);
            for (const QString& t : respuestas.texts()) std::printf("  %s\n", qPrintable(t));
            bien = false;
        }
        respuestas.clear();
        conPrevias.push_back({declarantes, conPrevia});
        sinPrevias.push_back({declarantes, sinPrevia});
    }
    for (const auto& [declarantes, m] : conPrevias)
        tabla.agregar("restore with its preview (declarants)", declarantes, m, 3.0);
    for (const auto& [declarantes, m] : sinPrevias)
        tabla.agregar("restore without the preview (declarants)", declarantes, m, 2.5);
    reloj.stop();
    platform::installMessageService(nullptr);
    const bool metas = tabla.imprimir();
    return bien && metas ? 0 : 1;
}
