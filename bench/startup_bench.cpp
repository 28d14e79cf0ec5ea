// The start of the main program, from the process start to its main window
// on the screen (offscreen platform), beside a bare Qt program that opens
// an empty QMainWindow, in the same run. Both are started as processes and
// timed to the same moment: the first expose of their main window, which
// each reports on its standard output. The main program runs unattended on
// a copy of the built main folder whose first run is done, so each start
// is an ordinary one: the companion tool, the version template, the file
// list, the start screen, the user slot, both databases, every manager, the
// design check and the record formats.
//
// The time reported is the main program's; "base_ms" is the bare program's
// mean and "ratio" the main program's time over it.
//
// The bare program is this benchmark started with "--ventana-vacia". Beside
// it, "--ventana-con-texto" shows what any window of ours needs first: the
// same bare window with a one-entry menu bar and one line of text, which
// costs the font configuration, the font database and the menu bar's own
// pictures; "text_ms" is its mean and "ratio_text" the main program's time
// over it.
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QExposeEvent>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kVentanaVacia = "--ventana-vacia";
const char* const kVentanaConTexto = "--ventana-con-texto";
const QByteArray kMostrada = "ventana principal";

// The bare program: an empty main window, and the same report when it is
// first exposed.
class AlExponer : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* ventana = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && ventana && ventana->isExposed() && !hecho_) {
            hecho_ = true;
            std::fputs("vacia: ventana principal\n", stdout);
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool hecho_ = false;
};

int VentanaVacia(int argc, char** argv, bool p_booConTexto) {
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("Ventana vacía"));
    if (p_booConTexto) {
        ventana.menuBar()->addMenu(QStringLiteral("&Archivo"))->addAction(QStringLiteral("&Salir"));
        ventana.setCentralWidget(new QLabel(QStringLiteral("Cargando el gestor de pantallas ...")));
    }
    ventana.winId();
    AlExponer alExponer;
    ventana.windowHandle()->installEventFilter(&alExponer);
    ventana.showMaximized();
    return app.exec();
}

bool copiarArbol(const QString& p_strDe, const QString& p_strA) {
    QDirIterator it(p_strDe, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origen = it.next();
        const QString destino = p_strA + QLatin1Char('/') + QDir(p_strDe).relativeFilePath(origen);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(destino)) return false;
        } else {
            QDir().mkpath(QFileInfo(destino).path());
            if (!QFile::copy(origen, destino)) return false;
        }
    }
    return true;
}

struct Fixture {
    QTemporaryDir dir;
    QString principal;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();

    Fixture() {
        principal = dir.filePath(QStringLiteral("program"));
        if (!copiarArbol(QStringLiteral(RD_PROGRAM_DIR), principal)) std::abort();
        if (!platform::writeProfileString(principal + QStringLiteral("/retdesk.INI"), QStringLiteral("Instalacion"),
                                          QStringLiteral("PrimeraVez"), QStringLiteral("N")))
            std::abort();
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        entorno.insert(QStringLiteral("RETDESK_WINDOWS_DIR"), dir.filePath(QStringLiteral("windows")));
        entorno.insert(QStringLiteral("RETDESK_SYSTEM_DIR"), dir.filePath(QStringLiteral("system")));
        entorno.insert(QStringLiteral("RETDESK_UNATTENDED_BOXES"), dir.filePath(QStringLiteral("cajas.txt")));
        entorno.insert(QStringLiteral("RETDESK_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Nanoseconds from the start of the process to its report of the main
// window; negative when it never came.
double hastaVentana(const QString& p_strPrograma, const QStringList& p_colArgumentos) {
    QProcess p;
    p.setProcessEnvironment(fixture().entorno);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(p_strPrograma, p_colArgumentos);
    QByteArray salida;
    double ns = -1;
    while (p.waitForReadyRead(60000)) {
        salida += p.readAllStandardOutput();
        if (salida.contains(kMostrada)) {
            ns = static_cast<double>(t.nsecsElapsed());
            break;
        }
    }
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
    return ns;
}

void BM_ArranqueHastaVentanaPrincipal(benchmark::State& state) {
    Fixture& f = fixture();
    const QString retdesk = f.principal + QStringLiteral("/retdesk");
    const QString vacia = QCoreApplication::applicationFilePath();
    double programaNs = 0;
    double baseNs = 0;
    double textoNs = 0;
    for (auto _ : state) {
        const double h = hastaVentana(retdesk, {});
        const double b = hastaVentana(vacia, {QString::fromLatin1(kVentanaVacia)});
        const double t = hastaVentana(vacia, {QString::fromLatin1(kVentanaConTexto)});
        if (h < 0) state.SkipWithError("retdesk did not show its main window");
        if (b < 0 || t < 0) state.SkipWithError("the bare program did not show its window");
        state.SetIterationTime(h / 1e9);
        programaNs += h;
        baseNs += b;
        textoNs += t;
    }
    if (state.iterations() == 0 || baseNs <= 0 || textoNs <= 0) return;
    const double n = static_cast<double>(state.iterations());
    state.counters["base_ms"] = baseNs / n / 1e6;
    state.counters["ratio"] = programaNs / baseNs;
    state.counters["text_ms"] = textoNs / n / 1e6;
    state.counters["ratio_text"] = programaNs / textoNs;
}
BENCHMARK(BM_ArranqueHastaVentanaPrincipal)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kVentanaVacia) == 0) return VentanaVacia(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], kVentanaConTexto) == 0) return VentanaVacia(argc, argv, true);
    QCoreApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
