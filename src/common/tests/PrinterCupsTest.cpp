// The printer on a real CUPS queue: a scheduler of the test's own
// (cups-daemon), listening only on a socket in the test's folder, with one
// queue that writes to a file. A job counts as sent only when the
// scheduler created it, under the document's name; a queue that refuses
// jobs (cupsreject) is said before printing and fails the job.
#include "common/platform/PrintSystem.h"
#include "common/platform/Printer.h"
#include "common/platform/RuntimeFailure.h"
#include "common/testing/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cups/cups.h>
#include <pwd.h>
#include <unistd.h>

namespace {

using platform::Printer;

QString q(const char* t) { return QString::fromUtf8(t); }

bool escribir(const QString& ruta, const QString& texto) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(texto.toUtf8()) == texto.toUtf8().size();
}

class PrinterCupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* programa : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/sbin/cupsreject"})
            if (!QFileInfo(q(programa)).isExecutable()) GTEST_SKIP() << programa << " is not installed (cups-daemon)";
        ASSERT_TRUE(dir_.isValid());
        // The scheduler, as root, runs the queue's backend as "lp", which
        // must reach the folder.
        QFile(dir_.path())
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                            QFileDevice::ExeOther);
        socket_ = dir_.filePath(q("cups.sock"));
        for (const char* sub : {"spool", "cache", "state", "log"}) ASSERT_TRUE(QDir(dir_.path()).mkdir(q(sub)));
        const passwd* usuario = ::getpwuid(::geteuid());
        const QString cuenta = ::geteuid() == 0 ? q("lp") : QString::fromLocal8Bit(usuario ? usuario->pw_name : "");
        ASSERT_TRUE(escribir(dir_.filePath(q("cupsd.conf")),
                             q("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                               "<Location />\n  Order allow,deny\n  Allow localhost\n</Location>\n"
                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                                 .arg(socket_)));
        ASSERT_TRUE(escribir(dir_.filePath(q("cups-files.conf")),
                             q("FileDevice Yes\nServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                               "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                               "PageLog %1/log/page_log\nUser %2\nGroup %2\nSystemGroup %3\nSandboxing Relaxed\n")
                                 .arg(dir_.path(), cuenta, ::geteuid() == 0 ? q("root") : cuenta)));
        entorno_ = QProcessEnvironment::systemEnvironment();
        entorno_.insert(q("CUPS_SERVER"), socket_);
        cupsd_.setProcessEnvironment(entorno_);
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.start(q("/usr/sbin/cupsd"),
                     {q("-f"), q("-c"), dir_.filePath(q("cupsd.conf")), q("-s"), dir_.filePath(q("cups-files.conf"))});
        ASSERT_TRUE(cupsd_.waitForStarted());
        // This process's CUPS calls go to the test's scheduler.
        cupsSetServer(socket_.toLocal8Bit().constData());
        // The queue is made once the scheduler answers on its socket.
        bool hecha = false;
        for (int intento = 0; intento < 200 && !hecha && cupsd_.state() == QProcess::Running; ++intento) {
            cupsd_.waitForReadyRead(50);
            hecha =
                herramienta("/usr/sbin/lpadmin", {q("-p"), q("Oficina"), q("-E"), q("-v"),
                                                  q("file://") + dir_.filePath(q("salida.prn")), q("-m"), q("raw")});
        }
        ASSERT_TRUE(hecha) << cupsd_.readAll().toStdString();
        Printer& p = Printer::instance();
        ASSERT_TRUE(p.select(q("Oficina")));
        p.setFontName(q("Courier New"));
        p.setFontSize(10);
    }
    void TearDown() override {
        Printer::instance().select(Printer::kPdfPrinterName);
        cupsSetServer(nullptr);
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            cupsd_.waitForFinished();
        }
    }

    bool herramienta(const char* programa, const QStringList& argumentos) {
        QProcess p;
        p.setProcessEnvironment(entorno_);
        p.start(q(programa), argumentos);
        return p.waitForFinished() && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // The titles of the queue's jobs, as the scheduler keeps them.
    QStringList titulos() const {
        cups_job_t* trabajos = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &trabajos, "Oficina", 0, CUPS_WHICHJOBS_ALL);
        QStringList t;
        for (int i = 0; i < n; ++i) t << QString::fromUtf8(trabajos[i].title);
        cupsFreeJobs(n, trabajos);
        return t;
    }

    QTemporaryDir dir_{q("/tmp/rd-cups-XXXXXX")};
    QString socket_;
    QProcessEnvironment entorno_;
    QProcess cupsd_;
};

TEST_F(PrinterCupsTest, AJobCountsAsSentOnlyWhenTheSchedulerCreatedIt) {
    Printer& p = Printer::instance();
    EXPECT_EQ(platform::printSystem().printerNames(), QStringList{q("Oficina")});
    EXPECT_NO_THROW(p.checkCanPrint());
    p.setJobName(q("Mod.560 2005 1T 12345678Z Ejemplar para la Administración"));
    p.print(q("UNO"));
    EXPECT_TRUE(p.endDoc());
    EXPECT_EQ(titulos(), QStringList{q("Mod.560 2005 1T 12345678Z Ejemplar para la Administración")});

    // Refused: said before printing, and the job that is sent all the same
    // is a failure with the scheduler's reason.
    ASSERT_TRUE(herramienta("/usr/sbin/cupsreject", {q("Oficina")}));
    try {
        p.checkCanPrint();
        ADD_FAILURE() << "a queue that refuses jobs passed the check";
    } catch (const platform::RuntimeFailure& f) {
        EXPECT_EQ(f.text(), q("La impresora 'Oficina' no acepta trabajos."));
    }
    p.setJobName(q("Mod.560 2005 1T 12345678Z Ejemplar para el interesado"));
    p.print(q("DOS"));
    try {
        p.endDoc();
        ADD_FAILURE() << "a refused job was taken for sent";
    } catch (const platform::RuntimeFailure& f) {
        EXPECT_TRUE(f.text().startsWith(q("La impresora 'Oficina' no ha aceptado el documento: ")))
            << f.text().toStdString();
    }
    EXPECT_EQ(titulos().size(), 1);
    // The documents made for the jobs are gone.
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({q("retdesk-trabajo-*")}, QDir::AllEntries).isEmpty());
}

}  // namespace
