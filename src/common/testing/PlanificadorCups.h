#pragma once
// A CUPS scheduler of the test's own (cups-daemon), listening only on a
// socket in the test's folder, for the tests that print on real queues:
// queues that write to a file, a device that fails on every job ("device
// on fire") and one that takes longer than a test waits, the tools that
// stop, refuse and start a queue, and the jobs as the scheduler keeps
// them. This process's CUPS calls go to it while it runs; a child process
// reaches it through entorno() (CUPS_SERVER).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cups/cups.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace testsupport {

class PlanificadorCups {
public:
    // The programs it needs; empty when they are all installed.
    static QString programaAusente() {
        for (const char* programa :
             {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/sbin/cupsreject", "/usr/sbin/cupsdisable"})
            if (!QFileInfo(QString::fromLatin1(programa)).isExecutable()) return QString::fromLatin1(programa);
        return QString();
    }

    PlanificadorCups() = default;
    PlanificadorCups(const PlanificadorCups&) = delete;
    PlanificadorCups& operator=(const PlanificadorCups&) = delete;
    ~PlanificadorCups() {
        cupsSetServer(nullptr);
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            cupsd_.waitForFinished();
        }
    }

    // Starts the scheduler; false, with what it said, when it did not
    // answer.
    bool arrancar(QString* p_strMotivo) {
        if (!dir_.isValid()) return false;
        // The scheduler, as root, runs the queues' backends as "lp", which
        // must reach the folder.
        const auto abierta = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                             QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                             QFileDevice::ExeOther;
        QFile(dir_.path()).setPermissions(abierta);
        socket_ = dir_.filePath(QStringLiteral("cups.sock"));
        for (const char* sub : {"spool", "cache", "state", "log", "bin", "bin/backend"})
            if (!QDir(dir_.path()).mkpath(QString::fromLatin1(sub))) return false;
        QFile(dir_.filePath(QStringLiteral("bin"))).setPermissions(abierta);
        QFile(dir_.filePath(QStringLiteral("bin/backend"))).setPermissions(abierta);
        // The system's programs, and backends of the test's own beside them.
        for (const char* sub : {"daemon", "filter", "notifier", "monitor", "cgi-bin", "driver"})
            QFile::link(QStringLiteral("/usr/lib/cups/") + QString::fromLatin1(sub),
                        dir_.filePath(QStringLiteral("bin/") + QString::fromLatin1(sub)));
        if (!backend(QStringLiteral("averiada"), QStringLiteral("echo 'ERROR: device on fire' >&2\nexit 1\n")) ||
            !backend(QStringLiteral("lenta"), QStringLiteral("sleep 30\ncat >/dev/null\nexit 0\n")))
            return false;
        const passwd* usuario = ::getpwuid(::geteuid());
        const QString cuenta =
            ::geteuid() == 0 ? QStringLiteral("lp") : QString::fromLocal8Bit(usuario ? usuario->pw_name : "");
        if (!escribir(dir_.filePath(QStringLiteral("cupsd.conf")),
                      QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                     "<Location />\n  Order allow,deny\n  Allow localhost\n</Location>\n"
                                     "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                     "</Policy>\n")
                          .arg(socket_)) ||
            !escribir(dir_.filePath(QStringLiteral("cups-files.conf")),
                      QStringLiteral("FileDevice Yes\nServerRoot %1\nServerBin %1/bin\nRequestRoot %1/spool\n"
                                     "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                                     "AccessLog %1/log/access_log\nPageLog %1/log/page_log\nUser %2\nGroup %2\n"
                                     "SystemGroup %3\nSandboxing Relaxed\n")
                          .arg(dir_.path(), cuenta, ::geteuid() == 0 ? QStringLiteral("root") : cuenta)))
            return false;
        entorno_ = QProcessEnvironment::systemEnvironment();
        entorno_.insert(QStringLiteral("CUPS_SERVER"), socket_);
        cupsd_.setProcessEnvironment(entorno_);
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.start(QStringLiteral("/usr/sbin/cupsd"),
                     {QStringLiteral("-f"), QStringLiteral("-c"), dir_.filePath(QStringLiteral("cupsd.conf")),
                      QStringLiteral("-s"), dir_.filePath(QStringLiteral("cups-files.conf"))});
        if (!cupsd_.waitForStarted()) return false;
        cupsSetServer(socket_.toLocal8Bit().constData());
        // It is ready once it answers on its socket.
        for (int intento = 0; intento < 200 && cupsd_.state() == QProcess::Running; ++intento) {
            cupsd_.waitForReadyRead(50);
            QProcess estado;
            estado.setProcessEnvironment(entorno_);
            estado.start(QStringLiteral("/usr/bin/lpstat"), {QStringLiteral("-r")});
            if (estado.waitForFinished() && estado.readAll().startsWith("scheduler is running")) return true;
        }
        if (p_strMotivo) *p_strMotivo = QString::fromLocal8Bit(cupsd_.readAll());
        return false;
    }

    // A queue that takes jobs. p_strDispositivo: "archivo" writes each job
    // to a file of the folder, "averiada" fails every job, "lenta" takes
    // half a minute for each. p_strPolitica: what the scheduler does with a
    // job whose device failed (printer-error-policy: "retry-job", the
    // default, holds it for a later try; "stop-printer" stops the queue).
    bool crearCola(const QString& p_strCola, const QString& p_strDispositivo,
                   const QString& p_strPolitica = QStringLiteral("retry-job")) {
        const QString uri = p_strDispositivo == u"archivo"
                                ? QStringLiteral("file://") + dir_.filePath(p_strCola + QStringLiteral(".prn"))
                                : p_strDispositivo + QStringLiteral(":/dev/null");
        return herramienta(
            "/usr/sbin/lpadmin",
            {QStringLiteral("-p"), p_strCola, QStringLiteral("-E"), QStringLiteral("-v"), uri, QStringLiteral("-m"),
             QStringLiteral("raw"), QStringLiteral("-o"), QStringLiteral("printer-error-policy=") + p_strPolitica});
    }

    // One of the system's tools (cupsreject, cupsdisable, cupsenable …)
    // against this scheduler; true when it ended well.
    bool herramienta(const char* p_strPrograma, const QStringList& p_colArgumentos) const {
        QProcess p;
        p.setProcessEnvironment(entorno_);
        p.start(QString::fromLatin1(p_strPrograma), p_colArgumentos);
        return p.waitForFinished() && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    struct Trabajo {
        QString titulo;
        ipp_jstate_t estado;
    };
    // The queue's jobs, as the scheduler keeps them, finished or not.
    std::vector<Trabajo> trabajos(const QString& p_strCola) const {
        cups_job_t* lista = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lista, p_strCola.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
        std::vector<Trabajo> t;
        for (int i = 0; i < n; ++i) t.push_back({QString::fromUtf8(lista[i].title), lista[i].state});
        cupsFreeJobs(n, lista);
        return t;
    }
    QStringList titulos(const QString& p_strCola) const {
        QStringList t;
        for (const Trabajo& j : trabajos(p_strCola)) t << j.titulo;
        return t;
    }

    // The environment of a child process that prints on this scheduler.
    QProcessEnvironment entorno() const { return entorno_; }

private:
    static bool escribir(const QString& p_strRuta, const QString& p_strTexto) {
        QFile f(p_strRuta);
        const QByteArray b = p_strTexto.toUtf8();
        return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
    }
    // A backend script: answers the scheduler's listing, then does `cuerpo`
    // for each job.
    bool backend(const QString& p_strNombre, const QString& p_strCuerpo) {
        const QString ruta = dir_.filePath(QStringLiteral("bin/backend/") + p_strNombre);
        if (!escribir(ruta, QStringLiteral("#!/bin/sh\nif [ $# -eq 0 ]; then echo 'direct %1 \"Unknown\" \"%1\"'; "
                                           "exit 0; fi\n")
                                    .arg(p_strNombre) +
                                p_strCuerpo))
            return false;
        return QFile(ruta).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
    }

    QTemporaryDir dir_{QStringLiteral("/tmp/rd-cups-XXXXXX")};
    QString socket_;
    QProcessEnvironment entorno_;
    QProcess cupsd_;
};

}  // namespace testsupport
