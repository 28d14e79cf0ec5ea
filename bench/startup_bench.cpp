// The start of the main program, from its process start to the first
// expose of its main window, beside a bare Qt program that opens a main
// window with a one-entry menu bar and one line of text: what any window
// of ours needs first (the font configuration, the font database, the menu
// bar's own pictures). A window without text costs less than any window
// can that shows one, so it is no baseline.
//
// Each run is a process of its own, this benchmark started again: with
// "--programa" it starts the main program in-process as the real one starts
// (benchsupport::ProgramaAbierto over a fresh copy of the built main folder
// whose first run is done, so each start is an ordinary one: the companion
// tool, the version template, the file list, the start screen, the user
// slot, both databases, every manager, the design check and the record
// formats); with "--ventana-con-texto" it opens the bare window. Both set
// the process up as the program's own main does. Each reports the moment
// its window is exposed on its standard output, and the program also how
// long the copy of its folder took, which is no part of a start and is
// taken off its time.
//
// Measured on the offscreen platform, and on the X server of the display
// when one is set (run it under xvfb-run for that).
#include "support/MedidaPares.h"
#include "support/ProgramaAbierto.h"

#include "common/platform/ProcessStart.h"
#include "retdesk/Mdi.h"
#include "retdesk/modMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

const char* const kPrograma = "--programa";
const char* const kVentanaConTexto = "--ventana-con-texto";
const QByteArray kMostrada = "ventana principal";

// Reports the first expose of the window `esLaVentana` accepts, with the
// milliseconds to take off the run.
class AlExponer : public QObject {
public:
    explicit AlExponer(std::function<bool(QWindow*)> esLaVentana) : esLaVentana_(std::move(esLaVentana)) {}
    double descontarMs = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || hecho_) return false;
        auto* ventana = qobject_cast<QWindow*>(watched);
        if (!ventana || !ventana->isExposed() || !esLaVentana_(ventana)) return false;
        hecho_ = true;
        std::printf("ventana principal %.3f\n", descontarMs);
        std::fflush(stdout);
        return false;
    }

private:
    std::function<bool(QWindow*)> esLaVentana_;
    bool hecho_ = false;
};

int VentanaConTexto(int argc, char** argv) {
    platform::initializeProcess();
    QApplication app(argc, argv);
    AlExponer alExponer([](QWindow*) {
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        return true;
    });
    app.installEventFilter(&alExponer);
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("Ventana con texto"));
    ventana.menuBar()->addMenu(QStringLiteral("&Archivo"))->addAction(QStringLiteral("&Salir"));
    ventana.setCentralWidget(new QLabel(QStringLiteral("Cargando el gestor de pantallas ...")));
    ventana.showMaximized();
    return app.exec();
}

int Programa(int argc, char** argv) {
    platform::initializeProcess();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QElapsedTimer copia;
    copia.start();
    AlExponer alExponer([](QWindow* w) {
        const retdesk::Mdi* mdi = retdesk::Mdi::objVentanaPrincipal();
        return mdi && mdi->windowHandle() == w;
    });
    app.installEventFilter(&alExponer);
    benchsupport::ProgramaAbierto programa([&] {
        alExponer.descontarMs = static_cast<double>(copia.nsecsElapsed()) / 1e6;
        // As the program's own main does before its start-up.
        QCoreApplication::setApplicationName(QStringLiteral("retdesk"));
        retdesk::InstalarTraduccionesQt(QStringLiteral("C"));
    });
    if (!programa.abierto()) {
        programa.imprimirCajas();
        return 1;
    }
    return 0;
}

// The milliseconds from the start of the process to its report of the
// window, less what it says to take off; negative when it never came.
double hastaVentana(const QString& p_strPlataforma, const char* p_szModo) {
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), p_strPlataforma);
    p.setProcessEnvironment(entorno);
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(p_szModo)});
    QByteArray salida;
    double ms = -1;
    while (ms < 0 && p.waitForReadyRead(60000)) {
        const double ahora = static_cast<double>(t.nsecsElapsed()) / 1e6;
        salida += p.readAllStandardOutput();
        const qsizetype i = salida.indexOf(kMostrada);
        if (i < 0) continue;
        const qsizetype fin = salida.indexOf('\n', i);
        if (fin < 0) continue;
        ms = ahora - salida.mid(i + kMostrada.size(), fin - i - kMostrada.size()).trimmed().toDouble();
    }
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::printf("%s (%s) failed:\n%s\n", p_szModo, qPrintable(p_strPlataforma), salida.constData());
        return -1;
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kPrograma) == 0) return Programa(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], kVentanaConTexto) == 0) return VentanaConTexto(argc, argv);
    QCoreApplication app(argc, argv);
    benchsupport::TablaMedidas tabla("Start-up to the main window against a bare window with a menu bar and a label");
    QStringList plataformas{QStringLiteral("offscreen")};
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) plataformas << QStringLiteral("xcb");
    bool bien = true;
    for (const QString& plataforma : plataformas) {
        const auto correr = [&](const char* p_szModo) {
            const double ms = hastaVentana(plataforma, p_szModo);
            if (ms < 0) bien = false;
            return ms;
        };
        const auto m = benchsupport::medirParesTiempoPropio(
            9, [&] { return correr(kPrograma); }, [&] { return correr(kVentanaConTexto); });
        tabla.agregar("start-up, " + plataforma.toStdString(), 1, m, 1.3);
    }
    tabla.imprimir();
    return bien ? 0 : 1;
}
