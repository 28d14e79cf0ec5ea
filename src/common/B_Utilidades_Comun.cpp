/*
 * Reads and writes INI values, starts programs, sends a Tab press and puts the version in a
 * caption. INI calls that take a folder build the path with strResolverRutaINI and pass it through
 * platform::resolvePath before the file is touched. The process functions first collect a
 * ProcessResult, and booResultadoLanzamiento then turns it into the verdict and the box. A caller
 * that splits start and wait must keep one StartedProcess and hand it to booIniciarProceso first
 * and booEsperarProceso later.
 */
#include "common/B_Utilidades_Comun.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QProcess>
#include <QWidget>

using FuncionesBasicas::strQuitarBlancos;

namespace B_Utilidades_Comun {
namespace {

// One more than the 1,023 characters a value may have.
constexpr int kBufferINI = 1024;

// The writing procedures run under this title too.
const QString kTituloINI = QStringLiteral("Leer INI");

// An existing program is found by name without regard to case; a bare name
// is left for the search path.
QString programaEnDisco(const QString& programa) {
    const QString ruta = platform::toSlashes(programa);
    if (!ruta.contains(QLatin1Char('/'))) return ruta;
    const QString encontrado = platform::findExisting(ruta);
    // A path that is not found goes on unchanged, so that the start itself fails and supplies the
    // error text.
    return encontrado.isEmpty() ? ruta : encontrado;
}

// Starts the program detached, because a QProcess kills a program it still runs when it is
// destroyed, and this one is destroyed on return. Only the start and its error are recorded here;
// nothing is learnt of how the program ends.
platform::ProcessResult lanzarSinEsperar(const QString& programa, const QStringList& argumentos) {
    platform::ProcessResult resultado;
    QProcess proceso;
    proceso.setProgram(programa);
    proceso.setArguments(argumentos);
    // A program that reads its input meets the end at once instead of sharing this process's
    // input.
    proceso.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    resultado.started = proceso.startDetached(&pid) && pid != 0;
    if (!resultado.started) {
        resultado.error = proceso.errorString();
        // Qt's "Unknown error" would tell the user nothing, so a text naming the program takes its
        // place.
        if (resultado.error.isEmpty() || resultado.error == QLatin1String("Unknown error"))
            resultado.error = QStringLiteral("No se pudo iniciar el programa '") + programa + QStringLiteral("'.");
    }
    return resultado;
}

}  // namespace

QString strResolverRutaINI(const QString& p_strCarpeta, const QString& p_strFichero) {
    QString carpeta = strQuitarBlancos(platform::toSlashes(p_strCarpeta));
    if (platform::upperCase(carpeta) == QLatin1String("($WINDIR)")) carpeta = strObtenerDirectorioWindows();
    // Tested after the Windows folder is put in, so an empty answer from the platform also falls
    // back to the current folder.
    if (carpeta.isEmpty()) carpeta = QDir::currentPath();
    // A folder such as "C:/" already ends in a slash and gets no second one.
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
    return strQuitarBlancos(strQuitarBlancos(carpeta) + strQuitarBlancos(platform::toSlashes(p_strFichero)));
}

QString strObtenerDirectorioWindows() { return platform::windowsFolder(); }

QString strIzquierda(const QString& p_strTexto, std::int32_t p_lngLongitud) {
    return p_lngLongitud <= 0 ? QString() : p_strTexto.left(p_lngLongitud);
}

QString strLeerINI(const QString& p_strCarpeta, const QString& p_strFichero, const QString& p_strSeccion,
                   const QString& p_strClave, const QString& p_strDefecto) {
    return platform::guardedStep(kTituloINI, QString(), [&] {
        const QString ruta = platform::resolvePath(strResolverRutaINI(p_strCarpeta, p_strFichero));
        return platform::readProfileString(ruta, p_strSeccion, p_strClave, p_strDefecto, kBufferINI);
    });
}

void EscribirINI(const QString& p_strCarpeta, const QString& p_strFichero, const QString& p_strSeccion,
                 const QString& p_strClave, const QString& p_strValor) {
    platform::guardedRun(kTituloINI, [&] {
        const QString ruta = platform::resolvePath(strResolverRutaINI(p_strCarpeta, p_strFichero));
        platform::writeProfileString(ruta, p_strSeccion, p_strClave, p_strValor);
    });
}

void EscribirINIFichero(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                        const QString& p_strValor) {
    platform::guardedRun(kTituloINI, [&] {
        platform::writeProfileString(platform::resolvePath(p_strFichero), p_strSeccion, p_strClave, p_strValor);
    });
}

bool booLanzarProceso(const QString& p_strComando, bool p_booEsperar, platform::ProcessResult* p_Resultado) {
    const QString comando = strQuitarBlancos(p_strComando);
    // A blank command counts as success, but p_Resultado is left unwritten, so the caller cannot
    // read a run's outcome from it.
    if (comando.isEmpty()) return true;
    QStringList argumentos = QProcess::splitCommand(comando);
    // A command of empty quotes can split into nothing, and takeFirst needs a list with at least
    // one item.
    if (argumentos.isEmpty()) return true;
    const QString programa = argumentos.takeFirst();
    return booLanzarProceso(programa, argumentos, p_booEsperar, p_Resultado);
}

namespace {

// A failure of the platform's is the run's error, which the caller reports.
platform::ProcessResult iniciar(const QString& p_strPrograma, const QStringList& p_colArgumentos,
                                platform::StartedProcess& p_Proceso) {
    platform::ProcessResult resultado;
    // When the start fails by a platform failure, the assignment below does not happen, and the
    // result holds just its defaults and this text.
    platform::guardedRunReported([&](const platform::Failure& f) { resultado.error = f.text; },
                                 [&] { resultado = p_Proceso.start(programaEnDisco(p_strPrograma), p_colArgumentos); });
    return resultado;
}

platform::ProcessResult esperar(platform::StartedProcess& p_Proceso) {
    platform::ProcessResult resultado;
    platform::guardedRunReported([&](const platform::Failure& f) { resultado.error = f.text; },
                                 [&] { resultado = p_Proceso.wait(); });
    return resultado;
}

}  // namespace

bool booLanzarProceso(const QString& p_strPrograma, const QStringList& p_colArgumentos, bool p_booEsperar,
                      platform::ProcessResult* p_Resultado) {
    platform::ProcessResult resultado;
    if (p_booEsperar) {
        platform::StartedProcess proceso;
        resultado = iniciar(p_strPrograma, p_colArgumentos, proceso);
        // The wait's result replaces the start's as a whole, so what is judged and handed to the
        // caller below is the later one.
        if (resultado.started) resultado = esperar(proceso);
    } else {
        platform::guardedRunReported(
            [&](const platform::Failure& f) { resultado.error = f.text; },
            [&] { resultado = lanzarSinEsperar(programaEnDisco(p_strPrograma), p_colArgumentos); });
    }
    // Handed over before the verdict, so the caller has the error text and the run's data when the
    // answer is false as well.
    if (p_Resultado) *p_Resultado = resultado;
    return booResultadoLanzamiento(resultado, p_booEsperar);
}

bool booIniciarProceso(const QString& p_strPrograma, const QStringList& p_colArgumentos,
                       platform::StartedProcess& p_Proceso) {
    // Judged as a run without waiting, since the program is normally still going; asking for its
    // end here would turn a good start into a failure.
    return booResultadoLanzamiento(iniciar(p_strPrograma, p_colArgumentos, p_Proceso), false);
}

bool booEsperarProceso(platform::StartedProcess& p_Proceso, platform::ProcessResult* p_Resultado) {
    const platform::ProcessResult resultado = esperar(p_Proceso);
    if (p_Resultado) *p_Resultado = resultado;
    return booResultadoLanzamiento(resultado, true);
}

bool booResultadoLanzamiento(const platform::ProcessResult& p_Resultado, bool p_booEsperar) {
    const QString titulo = QStringLiteral("booLanzarProceso");
    // Tested first, since whether a program finished means nothing if it never started.
    if (!p_Resultado.started) {
        platform::showMessage(platform::MessageKind::Information, titulo, p_Resultado.error);
        return false;
    }
    // A program that may still be running must not be taken for one that
    // ended: its caller would go on to read files it has not written yet.
    if (p_booEsperar && !p_Resultado.finished) {
        platform::showMessage(
            platform::MessageKind::Information, titulo,
            QStringLiteral("El programa se inició pero no se pudo esperar a que terminara.\r\n") + p_Resultado.error);
        return false;
    }
    return true;
}

void EnviarTecla_Tab(std::int16_t& KeyAscii) {
    platform::guardedRun(
        QStringLiteral("Error"),
        [] {
            if (QWidget* foco = QApplication::focusWidget()) {
                // Tab goes to the focus widget as a real key press would, so
                // that a control that takes Tab itself (a multi-line box)
                // behaves as it always has; any other one moves the focus on.
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
                // sendEvent delivers the key before it returns, which is why the event can live on
                // the stack; a posted one would have to be on the heap.
                QCoreApplication::sendEvent(foco, &tab);
            }
        },
        QStringLiteral("\r\nen B_Utilidades_Comun.EnviarTecla_Tab.\r\n"));
    // Set outside the guarded step, so the key is also dropped when no control has the focus.
    KeyAscii = 0;
}

// A missing or non-numeric third part counts as 0, so "4.0" is not a test build.
bool booVersionPruebas() { return QCoreApplication::applicationVersion().split(QLatin1Char('.')).value(2).toInt() > 0; }

// Each call adds to the caption it finds, so a second call on the same window would show the
// version twice.
void PonerVersionEnTitulo(QWidget* p_Form) {
    if (!p_Form) return;
    const QStringList partes = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    const int mayor = partes.value(0).toInt();
    const int menor = partes.value(1).toInt();
    const int revision = partes.value(2).toInt();
    QString titulo = platform::ControlAdapter::caption(p_Form).value_or(p_Form->windowTitle());
    // Version "4.2.0" adds " (v4.2)" and "4.2.3" adds " (Test v4.2.3)".
    if (revision == 0)
        titulo += QStringLiteral(" (v%1.%2)").arg(mayor).arg(menor);
    else
        titulo += QStringLiteral(" (Test v%1.%2.%3)").arg(mayor).arg(menor).arg(revision);
    // Written the way it was read: through the adapter first, with the plain window title as the
    // fallback when the adapter does not take it.
    if (!platform::ControlAdapter::setCaption(p_Form, titulo)) p_Form->setWindowTitle(titulo);
}

}  // namespace B_Utilidades_Comun
