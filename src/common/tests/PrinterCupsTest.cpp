// The printer on real CUPS queues of a scheduler of the test's own
// (PlanificadorCups). A copy counts as printed only when the scheduler
// reports its job completed: a queue that refuses jobs (cupsreject) or is
// stopped (cupsdisable) is said before printing and is sent nothing; a job
// whose device fails, or that is still in its queue at the bound, is a
// failure that names the queue and the job, which stays there.
#include "common/platform/Paths.h"
#include "common/platform/PrintSystem.h"
#include "common/platform/Printer.h"
#include "common/platform/RuntimeFailure.h"
#include "common/testing/PlanificadorCups.h"
#include "common/testing/QStringPrinter.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::Printer;

QString q(const char* t) { return QString::fromUtf8(t); }

class PrinterCupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString ausente = testsupport::PlanificadorCups::programaAusente();
        if (!ausente.isEmpty()) GTEST_SKIP() << ausente.toStdString() << " is not installed (cups-daemon)";
        QString motivo;
        ASSERT_TRUE(cups_.arrancar(&motivo)) << motivo.toStdString();
        // The documents made for the jobs, apart from other tests' own.
        ASSERT_TRUE(temporal_.isValid());
        previas_ = platform::folderOverrides();
        platform::setTempFolder(temporal_.path());
        for (const char* dispositivo : {"archivo", "averiada", "lenta"})
            ASSERT_TRUE(cups_.crearCola(cola(dispositivo), q(dispositivo))) << dispositivo;
        ASSERT_TRUE(cups_.crearCola(cola("parada"), q("averiada"), q("stop-printer")));
        Printer& p = Printer::instance();
        p.setFontName(q("Courier New"));
        p.setFontSize(10);
    }
    void TearDown() override {
        platform::setJobWaitBound(platform::kDefaultJobWaitBoundMs);
        platform::setFolderOverrides(previas_);
        Printer::instance().select(Printer::kPdfPrinterName);
    }
    static QString cola(const char* dispositivo) { return q("Oficina-") + q(dispositivo); }

    // Prints one page on the queue; the failure's text, or empty when the
    // copy counted as printed.
    static QString imprimir(const QString& p_strCola, const QString& p_strTitulo) {
        Printer& p = Printer::instance();
        if (!p.select(p_strCola)) return q("not selected");
        p.setJobName(p_strTitulo);
        p.print(q("UNO"));
        try {
            return p.endDoc() ? QString() : q("nothing sent");
        } catch (const platform::RuntimeFailure& f) {
            return f.text();
        }
    }
    static QString refusal(const QString& p_strCola) {
        Printer& p = Printer::instance();
        if (!p.select(p_strCola)) return q("not selected");
        try {
            p.checkCanPrint();
            return QString();
        } catch (const platform::RuntimeFailure& f) {
            return f.text();
        }
    }

    testsupport::PlanificadorCups cups_;
    QTemporaryDir temporal_;
    platform::FolderOverrides previas_;
};

TEST_F(PrinterCupsTest, ACopyCountsAsPrintedOnlyWhenItsJobCompleted) {
    const QString oficina = cola("archivo");
    EXPECT_EQ(platform::printSystem().printerNames().size(), 4);
    EXPECT_EQ(refusal(oficina), QString());
    EXPECT_EQ(imprimir(oficina, q("Mod.560 2005 1T 12345678Z Ejemplar para la Administración")), QString());
    ASSERT_EQ(cups_.trabajos(oficina).size(), 1u);
    EXPECT_EQ(cups_.trabajos(oficina)[0].titulo, q("Mod.560 2005 1T 12345678Z Ejemplar para la Administración"));
    EXPECT_EQ(cups_.trabajos(oficina)[0].estado, IPP_JSTATE_COMPLETED);

    // Refused or stopped: said before printing, and the copy printed all
    // the same fails and reaches no queue.
    const struct {
        const char* nombre;
        const char* herramienta;
        QString aviso;
        QString fallo;  // how the failure's text begins
    } casos[] = {
        {"rechaza", "/usr/sbin/cupsreject", q("La impresora 'Oficina-archivo' no acepta trabajos."),
         q("La impresora 'Oficina-archivo' no ha aceptado el documento: ")},
        {"detenida", "/usr/sbin/cupsdisable", q("La impresora 'Oficina-archivo' está detenida (Paused)."),
         q("La impresora 'Oficina-archivo' está detenida (Paused). No se le ha enviado el documento.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(cups_.herramienta(c.herramienta, {oficina}));
        EXPECT_EQ(refusal(oficina), c.aviso);
        const QString fallo = imprimir(oficina, q("Mod.560 2005 1T 12345678Z Ejemplar para el interesado"));
        EXPECT_TRUE(fallo.startsWith(c.fallo)) << fallo.toStdString();
        EXPECT_EQ(cups_.trabajos(oficina).size(), 1u);
        ASSERT_TRUE(cups_.herramienta("/usr/sbin/cupsaccept", {oficina}));
        ASSERT_TRUE(cups_.herramienta("/usr/sbin/cupsenable", {oficina}));
    }
    // The documents made for the jobs are gone.
    EXPECT_TRUE(QDir(temporal_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// A job the scheduler took but that does not print: its device fails (the
// scheduler holds the job for a later try, or stops the queue with the job
// in it, as the queue's error policy says), or it is still printing at the
// bound. The failure says which queue holds which job; the job stays there.
TEST_F(PrinterCupsTest, AJobThatDoesNotCompleteIsNotPrintedAndSaysWhereItWaits) {
    platform::setJobWaitBound(2000);
    const struct {
        const char* dispositivo;
        QString fin;    // how the failure's text ends
        bool detenida;  // the queue is stopped afterwards
    } casos[] = {
        {"averiada", q(", retenido (device on fire)."), false},
        {"parada", q(", que está detenida (device on fire)."), true},
        {"lenta", q(" tras 2 segundos."), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dispositivo);
        const QString nombre = cola(c.dispositivo);
        EXPECT_EQ(refusal(nombre), QString());
        const QString fallo = imprimir(nombre, q("Mod.560 2005 1T 12345678Z Ejemplar para la Administración"));
        const auto trabajos = cups_.trabajos(nombre);
        ASSERT_EQ(trabajos.size(), 1u) << fallo.toStdString();
        EXPECT_NE(trabajos[0].estado, IPP_JSTATE_COMPLETED);
        EXPECT_TRUE(fallo.startsWith(q("El documento no se ha impreso: espera en la cola de la impresora '") + nombre +
                                     q("' (trabajo ")))
            << fallo.toStdString();
        EXPECT_TRUE(fallo.endsWith(c.fin)) << fallo.toStdString();
        // A stopped queue is refused before the next copy.
        EXPECT_EQ(refusal(nombre).isEmpty(), !c.detenida) << refusal(nombre).toStdString();
    }
}

}  // namespace
