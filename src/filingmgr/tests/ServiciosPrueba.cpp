/*
 * Sets up what the service tests run against and drives the windows and programs they meet.
 * Entorno hands out facades already loaded on its own folders. AlAbrirModal and AlAbrirVentana
 * both go through Esperar, a polling timer that must be armed before the call that opens the
 * window, since that call may block. The PDF readers run command-line tools, and ImprimirEnPdf has
 * to be called before the job whose file is wanted.
 */
#include "filingmgr/tests/ServiciosPrueba.h"

#include "common/testing/RevisionVentanas.h"
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace prueba_servicios {

Entorno::Entorno() { ini_ = dir_.filePath(QStringLiteral("retdesk.INI")); }

// Each call builds a new facade, but facades of one Entorno share the same databases and ini path.
// Callers must test for null.
std::unique_ptr<filingmgr::clsGesPresentacion> Entorno::Facade(const QString& p_strIdioma) const {
    auto ges = std::make_unique<filingmgr::clsGesPresentacion>();
    ges->strIdioma = p_strIdioma;
    ges->strBD = trabajo();
    ges->strCaption = QStringLiteral("Presentación");
    ges->strConsulta = QStringLiteral("LST03");
    ges->strFicConfiguracion = ini_;
    ges->booExclusivo = false;
    ges->booHabilitarFormaPago = true;
    if (!ges->booCargarConfiguracion(referencia())) {
        ADD_FAILURE() << "the facade's configuration did not load";
        return nullptr;
    }
    return ges;
}

namespace {

// Polls for the widget, then runs the action once; gives up after a while
// so that a missing dialog fails the test instead of hanging it.
void Esperar(std::function<QWidget*()> p_Buscar, std::function<void(QWidget*)> p_Accion, int p_intIntentos = 4000) {
    // The count sits behind a shared pointer because the lambda holds const copies. With 4000
    // tries every 5 ms the wait lasts about 20 seconds.
    auto* temporizador = new QTimer();
    temporizador->setInterval(5);
    auto intentos = std::make_shared<int>(0);
    QObject::connect(temporizador, &QTimer::timeout, [=] {
        if (QWidget* w = p_Buscar()) {
            // Stopped before the action, which may run events itself and would otherwise be
            // started again. deleteLater is needed because the lambda being run belongs to this
            // timer's connection.
            temporizador->stop();
            temporizador->deleteLater();
            p_Accion(w);
            return;
        }
        if (++*intentos > p_intIntentos) {
            temporizador->stop();
            temporizador->deleteLater();
            ADD_FAILURE() << "the expected window never opened";
        }
    });
    temporizador->start();
}

}  // namespace

void AlAbrirModal(std::function<void(QDialog*)> p_Accion) {
    Esperar([] { return QApplication::activeModalWidget(); },
            [p_Accion](QWidget* w) {
                auto* dialogo = qobject_cast<QDialog*>(w);
                if (!dialogo) {
                    ADD_FAILURE() << "the modal window is not a dialog";
                    return;
                }
                p_Accion(dialogo);
            });
}

void AlAbrirVentana(const char* p_strClase, std::function<void(QWidget*)> p_Accion) {
    // Copied because the polling goes on after this function has returned.
    const QByteArray clase(p_strClase);
    Esperar(
        [clase]() -> QWidget* {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->inherits(clase.constData())) return w;
            return nullptr;
        },
        p_Accion);
}

QString Capturar(QWidget* p_Ventana, const QString& p_strNombre) {
    testsupport::revisarVentana(*p_Ventana, QStringLiteral("capturas"), p_strNombre);
    return QStringLiteral(RD_TEST_BINARY_DIR "/capturas/") + p_strNombre + QStringLiteral(".png");
}

QString TextoPdf(const QString& p_strPdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), p_strPdf, QStringLiteral("-")});
    // A tool that is missing, fails or takes over 60 seconds gives the same empty string as a PDF
    // without text.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Gives -1 when pdfinfo fails or prints no page count; a line "Pages:   3" gives 3.
int PaginasPdf(const QString& p_strPdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {p_strPdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
    const QRegularExpression paginas(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = paginas.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

std::function<QString()> ImprimirEnPdf() {
    platform::Printer& impresora = platform::Printer::instance();
    EXPECT_TRUE(impresora.select(platform::Printer::kPdfPrinterName));
    const QString anterior = impresora.lastOutputFile();
    // Compares with the file known before the job, so it gives an empty string until the printer
    // reports a different one.
    return [anterior] {
        const QString ultimo = platform::Printer::instance().lastOutputFile();
        return ultimo == anterior ? QString() : ultimo;
    };
}

QString ModuloFalso() { return QStringLiteral(RD_FILINGMGR_HELPERS_DIR "/filingmgr_modulo_falso"); }

QString ParametrosModuloFalso(const QString& p_strCarpeta, const QString& p_strModo, const QString& p_strErrores,
                              const QString& p_strFormatos) {
    // The name is fixed, so a second call for the same folder replaces the earlier parameters.
    const QString ruta = p_strCarpeta + QStringLiteral("/KVOPAR.TMP");
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "cannot write " << ruta.toStdString();
        return ruta;
    }
    // The three values go in with one arg call, so a "%1" inside a path is not replaced in turn.
    f.write(QStringLiteral("MODO=%1\nFICHEROERRORES=%2\nFORMATOS=%3\n")
                .arg(p_strModo, p_strErrores, p_strFormatos)
                .toUtf8());
    return ruta;
}

}  // namespace prueba_servicios
