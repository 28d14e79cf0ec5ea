/*
 * Runs a program under another user's numeric ids through setpriv and hands back what it printed,
 * and uses that run to test which files the user can really read. The rest prepares or inspects
 * the tree such a child sees: listing its files, changing their owner and reading the status of
 * one path.
 */
#include "common/testing/OtrosUsuarios.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace testsupport {

QString ejecutarComo(const UsuarioPrueba& usuario, const QProcessEnvironment& entorno, const QStringList& orden,
                     int matarTrasMs) {
    // The shell sets the umask and then becomes the program: the first item of `orden` arrives as
    // $0 and the rest as "$@", so arguments with blanks need no quoting.
    const QStringList como{
        QStringLiteral("--reuid=%1").arg(usuario.uid),
        QStringLiteral("--regid=%1").arg(usuario.uid),
        usuario.enOficina ? QStringLiteral("--groups=%1").arg(kGrupoOficina) : QStringLiteral("--clear-groups"),
        QStringLiteral("--"),
        QStringLiteral("/bin/sh"),
        QStringLiteral("-c"),
        QStringLiteral("umask 022; exec \"$0\" \"$@\"")};
    QProcess proceso;
    proceso.setProcessEnvironment(entorno);
    proceso.setWorkingDirectory(QStringLiteral("/"));
    proceso.start(QStringLiteral("setpriv"), como + orden);
    if (!proceso.waitForStarted()) return QStringLiteral("setpriv did not start");
    bool terminado = false;
    if (matarTrasMs >= 0) {
        terminado = proceso.waitForFinished(matarTrasMs);
        // One process all along: setpriv execs the shell, which execs the program.
        if (!terminado) ::kill(static_cast<pid_t>(proceso.processId()), SIGKILL);
    }
    // Reached with no limit set or just after the SIGKILL; `terminado` skips a second wait, which
    // would return false for a process already ended.
    if (!terminado && !proceso.waitForFinished(120000)) {
        proceso.kill();
        proceso.waitForFinished();
    }
    return QString::fromLocal8Bit(proceso.readAllStandardOutput() + proceso.readAllStandardError());
}

// The child really opens each file, so an empty one counts as readable. The last "sh" fills $0;
// without it the first file would be skipped.
QStringList legiblesPara(const UsuarioPrueba& usuario, const QStringList& ficheros) {
    const QString salida =
        ejecutarComo(usuario, QProcessEnvironment::systemEnvironment(),
                     QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                 QStringLiteral("for f; do head -c1 \"$f\" >/dev/null 2>&1 && echo \"$f\"; done"),
                                 QStringLiteral("sh")} +
                         ficheros);
    QStringList leidos;
    for (const QString& linea : salida.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (ficheros.contains(linea)) leidos << linea;
    return leidos;
}

QStringList ficherosBajo(const QString& carpeta) {
    QStringList todos;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (!QFileInfo(f).isSymLink()) todos << f;
    }
    todos.sort();
    return todos;
}

bool darA(const QString& ruta, uid_t uid) {
    QStringList todos{ruta};
    QDirIterator it(ruta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) todos << it.next();
    for (const QString& f : todos)
        if (::lchown(QFile::encodeName(f).constData(), uid, uid) != 0) return false;
    return true;
}

// EXPECT_EQ lets the function go on to its return, so a failed lstat yields the zeros set here.
struct stat estado(const QString& ruta) {
    struct stat st = {};
    EXPECT_EQ(::lstat(QFile::encodeName(ruta).constData(), &st), 0) << ruta.toStdString();
    return st;
}

}  // namespace testsupport
