// The start of the shipped main program, from its process start to the
// first expose of its main window, beside a bare Qt program (a separate
// executable linked with Qt's widgets alone, bench/ventana_desnuda: a main
// window with a one-entry menu bar and one line of text).
//
// Each run of the program is the built executable in a fresh copy of the
// built main folder whose first run is done and which has been started
// once already, untimed, so each timed start is an ordinary one, finding
// what the start before it left (the companion tool's keys in the INI, its
// result file, the users folder, the copied files of the file list): the
// companion tool, the version template, the file list, the start screen,
// the user slot, both databases, every manager, the design check and the
// record formats. The copy and the first start are made before the run's
// clock starts.
// The program is told to end once its main window is on the screen
// (RETDESK_QUIT_WHEN_SHOWN) and to answer its boxes unattended; the time
// is taken when it says so on its standard output.
//
// Measured on the offscreen platform, and on the X server of the display
// when one is set (run it under xvfb-run for that).
#include "support/MedidaPares.h"

#include "common/platform/ProfileIni.h"
#include "common/testing/TempMainFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <memory>

namespace {

const QByteArray kMostrada = "ventana principal";

// The milliseconds from the start of `p_strPrograma` to its report of the
// window; negative when it never came or the program failed.
double hastaVentana(const QString& p_strPrograma, const QProcessEnvironment& p_Entorno) {
    QProcess p;
    p.setProcessEnvironment(p_Entorno);
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(p_strPrograma, {});
    QByteArray salida;
    double ms = -1;
    while (ms < 0 && p.waitForReadyRead(60000)) {
        const double ahora = static_cast<double>(t.nsecsElapsed()) / 1e6;
        salida += p.readAllStandardOutput();
        if (salida.indexOf(kMostrada) >= 0 && salida.indexOf('\n', salida.indexOf(kMostrada)) >= 0) ms = ahora;
    }
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::printf("%s failed:\n%s\n", qPrintable(p_strPrograma), salida.constData());
        return -1;
    }
    return ms;
}

// One start of the shipped program in a fresh main folder.
double arrancarPrograma(const QString& p_strPlataforma) {
    testsupport::TempMainFolder carpeta;
    if (!carpeta.isValid() ||
        !platform::writeProfileString(carpeta.path(QStringLiteral("retdesk.INI")), QStringLiteral("Instalacion"),
                                      QStringLiteral("PrimeraVez"), QStringLiteral("N")))
        return -1;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), p_strPlataforma);
    entorno.insert(QStringLiteral("RETDESK_WINDOWS_DIR"), carpeta.windowsFolder());
    entorno.insert(QStringLiteral("RETDESK_SYSTEM_DIR"), carpeta.systemFolder());
    entorno.insert(QStringLiteral("RETDESK_PDF_DIR"), carpeta.pdfFolder());
    entorno.insert(QStringLiteral("TMPDIR"), carpeta.tempFolder());
    entorno.insert(QStringLiteral("RETDESK_UNATTENDED_BOXES"), QDir(carpeta.root()).filePath(QStringLiteral("cajas")));
    entorno.insert(QStringLiteral("RETDESK_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    if (hastaVentana(carpeta.path(QStringLiteral("retdesk")), entorno) < 0) return -1;
    const double ms = hastaVentana(carpeta.path(QStringLiteral("retdesk")), entorno);
    QFile cajas(QDir(carpeta.root()).filePath(QStringLiteral("cajas")));
    if (ms >= 0 && cajas.open(QIODevice::ReadOnly) && cajas.size() > 0)
        std::printf("the program showed boxes:\n%s\n", cajas.readAll().constData());
    return ms;
}

double arrancarVentanaDesnuda(const QString& p_strPlataforma) {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), p_strPlataforma);
    return hastaVentana(QStringLiteral(RD_VENTANA_DESNUDA), entorno);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchsupport::TablaMedidas tabla("Start-up to the main window against a bare Qt program");
    QStringList plataformas{QStringLiteral("offscreen")};
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) plataformas << QStringLiteral("xcb");
    bool bien = true;
    for (const QString& plataforma : plataformas) {
        const auto medido = [&](double ms) {
            if (ms < 0) bien = false;
            return ms;
        };
        const auto m = benchsupport::medirParesTiempoPropio(
            21, [&] { return medido(arrancarPrograma(plataforma)); },
            [&] { return medido(arrancarVentanaDesnuda(plataforma)); });
        tabla.agregar("start-up, " + plataforma.toStdString(), 1, m, 1.3);
    }
    tabla.imprimir();
    return bien ? 0 : 1;
}
