// retdesk: the main program. Main (retdesk/modMain.h) runs the start-up
// and opens the main window; the event loop then runs until the main
// window has closed, and the network manager goes with the process.
//
// Two settings let the program run with nobody in front of it (the
// end-to-end tests, the start-up benchmark):
//   RETDESK_UNATTENDED_BOXES=<file>  every message box is appended to the
//       file as one line "kind|title|text" (line ends as "\n") and answered
//       as nobody would: Cancel or No where the box offers it, else its
//       only button;
//   RETDESK_QUIT_WHEN_SHOWN=1        once the main window is on the screen
//       the program prints "retdesk: ventana principal" on its standard
//       output and ends as if closed.
// Exit status: 0 after the main window was closed, 1 when start-up failed.
#include "retdesk/ClsImportador.h"
#include "retdesk/Mdi.h"
#include "retdesk/modMain.h"

#include "common/B_Utilidades_Comun.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/ProcessStart.h"

#include <QApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QFile>
#include <QWindow>

#include <cstdio>
#include <memory>

namespace {

class CajasDesatendidas : public platform::MessageService {
public:
    explicit CajasDesatendidas(QString p_strFichero) : m_strFichero(std::move(p_strFichero)) {}

    platform::MessageAnswer show(const platform::MessageBoxRequest& p) override {
        static const char* const clases[] = {"Information", "Warning", "Critical", "Question"};
        QString texto = p.text;
        texto.replace(QLatin1String("\r\n"), QLatin1String("\\n")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        QFile f(m_strFichero);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append))
            f.write((QString::fromLatin1(clases[static_cast<int>(p.kind)]) + QLatin1Char('|') + p.title +
                     QLatin1Char('|') + texto + QLatin1Char('\n'))
                        .toUtf8());
        switch (p.buttons) {
        case platform::MessageButtons::Ok: return platform::MessageAnswer::Ok;
        case platform::MessageButtons::YesNo: return platform::MessageAnswer::No;
        case platform::MessageButtons::AbortRetryIgnore: return platform::MessageAnswer::Abort;
        default: return platform::MessageAnswer::Cancel;
        }
    }

private:
    QString m_strFichero;
};

// Ends the program once the main window is exposed on the screen.
class SalidaAlMostrar : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* ventana = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && ventana && ventana->isExposed() && !m_booHecho) {
            m_booHecho = true;
            std::fputs("retdesk: ventana principal\n", stdout);
            std::fflush(stdout);
            // The window goes after the event loop, when nothing of it is
            // on the stack any more (the notice may be up by now).
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
    void Vigilar(QWindow* p_Ventana) {
        p_Ventana->installEventFilter(this);
        if (p_Ventana->isExposed()) {
            QExposeEvent expuesta{QRegion()};
            eventFilter(p_Ventana, &expuesta);
        }
    }

private:
    bool m_booHecho = false;
};

std::unique_ptr<platform::MessageService> gCajas;

// The process-wide defaults of the program, set here and nowhere else,
// before anything else runs: the program's name and version (the version
// goes into the main window's caption), the message boxes, and Qt's own
// texts in the language of the program INI.
void EstablecerValoresProceso() {
    QCoreApplication::setApplicationName(QStringLiteral("retdesk"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RD_VERSION));
    const QString strDesatendido = qEnvironmentVariable("RETDESK_UNATTENDED_BOXES");
    gCajas = strDesatendido.isEmpty() ? platform::makeQtMessageService()
                                      : std::make_unique<CajasDesatendidas>(strDesatendido);
    platform::installMessageService(gCajas.get());
    retdesk::InstalarTraduccionesQt(
        B_Utilidades_Comun::strLeerINI(platform::mainFolder(), retdesk::strNombreEjecutable() + QStringLiteral(".INI"),
                                       QStringLiteral("Opciones"), QStringLiteral("Idioma"), QStringLiteral("C")));
}

}  // namespace

int main(int argc, char** argv) {
    platform::initializeProcess();
    QApplication app(argc, argv);
    // The start screen closes before the main window opens: that is not
    // the end of the program. The program ends when the main window goes.
    app.setQuitOnLastWindowClosed(false);
    EstablecerValoresProceso();
    // The very first start of an installation brings in the previous
    // year's declarants.
    retdesk::EstablecerImportadorPrimeraVez(retdesk::ImportarDeclarantesPrimeraVez);

    // The program's shared objects, for the whole run.
    retdesk::ServiciosPrograma objServicios;
    retdesk::Main(objServicios);

    int intSalida = 1;
    if (retdesk::Mdi* mdi = retdesk::Mdi::objVentanaPrincipal()) {
        QObject::connect(mdi, &QObject::destroyed, &app, &QCoreApplication::quit);
        SalidaAlMostrar salida;
        if (qEnvironmentVariableIntValue("RETDESK_QUIT_WHEN_SHOWN") == 1) {
            if (QWindow* ventana = mdi->windowHandle()) salida.Vigilar(ventana);
        }
        intSalida = app.exec();
        delete retdesk::Mdi::objVentanaPrincipal();
    }
    retdesk::TerminarProceso(objServicios);
    platform::installMessageService(nullptr);
    return intSalida;
}
