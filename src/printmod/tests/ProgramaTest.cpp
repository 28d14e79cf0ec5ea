// The real programs as the main program starts them: "printmod PARAMFILE"
// in a fresh copy of the main folder, on the offscreen platform, with its
// exit status, its error file entry by entry, its last-run copies and the
// boxes it could not show (written to its standard error). Beside it the
// same program with recording test stages in place of the real ones, so
// that whole runs can be driven to their ends and their calls read back.
#include "printmod/tests/CarpetaEjecucion.h"

#include "common/platform/TempFileName.h"
#include "extlibs/clsCompresorZip.h"
#include "common/platform/TextFile.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

using namespace printmod;
using namespace printmod::pruebas;

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }

struct Salida {
    int estado = -1;
    bool normal = false;
    QString error;
};

class ProgramaTest : public CarpetaEjecucion {
protected:
    void SetUp() override {
        CarpetaEjecucion::SetUp();
        ASSERT_TRUE(QFile::exists(modulo("printmod"))) << "printmod is not in the main folder";
        ASSERT_TRUE(QFile::copy(QStringLiteral(RD_PRINTMOD_HELPERS_DIR "/printmod_etapas_prueba"),
                                modulo("printmod_etapas_prueba")));
        QFile(modulo("printmod_etapas_prueba"))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    Salida lanzar(const char* programa, const QStringList& argumentos) {
        QProcess p;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(q("QT_QPA_PLATFORM"), q("offscreen"));
        p.setProcessEnvironment(entorno);
        p.setWorkingDirectory(folder_.tempFolder());
        p.start(modulo(programa), argumentos);
        Salida s;
        if (!p.waitForStarted(30000) || !p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            return s;
        }
        s.normal = p.exitStatus() == QProcess::NormalExit;
        s.estado = p.exitCode();
        s.error = QString::fromUtf8(p.readAllStandardError());
        return s;
    }
    QStringList etapas() const { return platform::readTextLines(modulo("ETAPAS_PRUEBA.TXT")).value_or(QStringList()); }
};

}  // namespace

// Three returns through the program this build ships: each is validated,
// computed, given its barcode and printed, one entry each between the
// opening and the closing. The run reached its end: status 0.
TEST_F(ProgramaTest, TheRealPrintModuleProcessesEveryReturn) {
    escribirDatos(declaracion(1) + declaracion(2) + declaracion(3));
    const QString fichero = parametros();
    const Salida s = lanzar("printmod", {fichero});
    ASSERT_TRUE(s.normal) << s.error.toStdString();
    EXPECT_EQ(s.estado, 0) << s.error.toStdString();
    EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"), q("2 098 MEN REF0000002"),
                                      q("3 098 MEN REF0000003"), q("0 209 MEN")}));
    EXPECT_EQ(entradas()[1].descripcion, q("Declaración procesada correctamente"));
    EXPECT_EQ(bytes(modulo("KVOPAR.TXT")), bytes(fichero));
    EXPECT_EQ(bytes(modulo("KVODAT.TXT")), bytes(temporal("datos.txt")));
    EXPECT_EQ(bytes(modulo("KVOERR.TXT")), bytes(temporal("errores.txt")));
    for (const char* c : {"KVOPAR.TXT", "KVODAT.TXT", "KVOERR.TXT"}) EXPECT_EQ(modo(modulo(c)), 0600u) << c;
    EXPECT_FALSE(s.error.contains(q("[printmod]"))) << s.error.toStdString();
}

// The program validates with its own rules: a return with a wrong tax id,
// two name words and a date of signature of 31 February leaves its
// findings (the warning among them) in the error file, and the run stops
// there. The error file, which names the tax id, is the owner's alone
// whatever the user's umask, whether the main program made it beforehand
// (owner-only) or not.
TEST_F(ProgramaTest, ThePrintModuleValidatesEachReturn) {
    escribirDatos(declaracion(1, {{"DECLARANTE", "NIF", q("12345678A")},
                                  {"DECLARANTE", "NOMBRE", q("Etxeberria Miren")},
                                  {"OTROS", "DIA", q("31")},
                                  {"OTROS", "MES", q("Febrero")}}) +
                  declaracion(2));
    const QString fichero = parametros();
    const mode_t mascara = ::umask(022);
    const Salida previa = lanzar("printmod", {fichero});
    EXPECT_EQ(previa.estado, 0) << previa.error.toStdString();
    EXPECT_EQ(modo(temporal("errores.txt")), 0600u) << "made by the print module";
    QFile::remove(temporal("errores.txt"));
    {
        QFile hecho(temporal("errores.txt"));
        ASSERT_TRUE(hecho.open(QIODevice::WriteOnly));
        ASSERT_TRUE(hecho.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    const Salida s = lanzar("printmod", {fichero});
    ::umask(mascara);
    EXPECT_EQ(modo(temporal("errores.txt")), 0600u) << "made by the main program";
    ASSERT_TRUE(s.normal) << s.error.toStdString();
    EXPECT_EQ(s.estado, 0) << s.error.toStdString();
    EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 010 GRV"), q("1 012 GRV"), q("1 028 AVI"),
                                      q("1 099 MEN REF0000001"), q("0 210 MEN")}));
    EXPECT_EQ(entradas()[1].descripcion, q("El NIF del declarante no es válido:\u00A012345678A"));
    EXPECT_FALSE(s.error.contains(q("[printmod]"))) << s.error.toStdString();
}

// The same program with every stage in place: one entry per return
// between the opening and the closing.
TEST_F(ProgramaTest, ThreeReturnsOneEntryEach) {
    escribirDatos(declaracion(1) + declaracion(2, {{"OTROS", "REFERENCIA", q("DEC-0002")}}) + declaracion(3));
    const QString fichero = parametros();
    const Salida s = lanzar("printmod_etapas_prueba", {fichero});
    ASSERT_TRUE(s.normal);
    EXPECT_EQ(s.estado, 0) << s.error.toStdString();
    EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"), q("2 098 MEN DEC-0002"),
                                      q("3 098 MEN REF0000003"), q("0 209 MEN")}));
    EXPECT_EQ(etapas().filter(q("booImprimirDeclaracion")),
              (QStringList{q("booImprimirDeclaracion 1 REF0000001"), q("booImprimirDeclaracion 2 DEC-0002"),
                           q("booImprimirDeclaracion 3 REF0000003")}));
    EXPECT_EQ(bytes(modulo("KVOPAR.TXT")), bytes(fichero));
    EXPECT_EQ(bytes(modulo("KVODAT.TXT")), bytes(temporal("datos.txt")));
    EXPECT_EQ(bytes(modulo("KVOERR.TXT")), bytes(temporal("errores.txt")));
    for (const char* c : {"KVOPAR.TXT", "KVODAT.TXT", "KVOERR.TXT"}) EXPECT_EQ(modo(modulo(c)), 0600u) << c;
}

// Data files that go wrong, each with the exact entries the program leaves
// and the status 0 of a run that reached its end.
TEST_F(ProgramaTest, EmptyUnreadableAndBrokenDataFiles) {
    {
        SCOPED_TRACE("vacio");
        escribirDatos({});
        const Salida s = lanzar("printmod", {parametros()});
        EXPECT_EQ(s.estado, 0) << s.error.toStdString();
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("0 209 MEN")}));
    }
    {
        SCOPED_TRACE("ilegible");
        escribirDatos(declaracion(1));
        // Root reads any file whatever its mode; the memory file of the
        // program itself cannot be read at its start by anyone.
        QString ilegible = temporal("datos.txt");
        if (::geteuid() == 0)
            ilegible = q("/proc/self/mem");
        else
            QFile(ilegible).setPermissions(QFileDevice::Permissions());
        const Salida s = lanzar("printmod", {parametros({{q("FICHERODATOS"), ilegible}})});
        EXPECT_EQ(s.estado, 0) << s.error.toStdString();
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("0 212 GRV ----------"), q("0 210 MEN")}));
        EXPECT_TRUE(s.error.contains(q("[printmod] Leer Fichero de Datos: No se ha podido leer el fichero de datos")))
            << s.error.toStdString();
        QFile(temporal("datos.txt")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    {
        // The second of three returns holds a broken record: the run stops
        // there and the third return is never read.
        SCOPED_TRACE("registro_roto");
        QFile::remove(modulo("ETAPAS_PRUEBA.TXT"));
        QStringList segunda = declaracion(2);
        for (QString& l : segunda)
            if (l.startsWith(q("P00IM012"))) l = l.left(9) + q("000000ABC150000");
        escribirDatos(declaracion(1) + segunda + declaracion(3));
        const Salida s = lanzar("printmod_etapas_prueba", {parametros()});
        EXPECT_EQ(s.estado, 0) << s.error.toStdString();
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"),
                                          q("2 050 GRV REF0000002"), q("2 099 MEN REF0000002"), q("0 210 MEN")}));
        EXPECT_EQ(entradas()[2].descripcion, q("Contenido Alfanumerico en un Campo numérico IMPORTE 10"));
        const QStringList llamadas = etapas();
        EXPECT_EQ(llamadas.size(), 4);
        EXPECT_TRUE(llamadas.filter(q(" 2")).isEmpty() && llamadas.filter(q(" 3")).isEmpty())
            << llamadas.join(u'|').toStdString();
    }
}

// Runs that end before the data file: no error file, and a status that is
// not 0, so the caller never takes them for a run that reached its end.
TEST_F(ProgramaTest, RunsThatEndEarlyLeaveNoErrorFile) {
    {
        SCOPED_TRACE("sin_fichero_de_datos");
        const Salida s = lanzar("printmod", {parametros({{q("FICHERODATOS"), temporal("no_esta.txt")}})});
        EXPECT_TRUE(s.normal);
        EXPECT_EQ(s.estado, 3);
        EXPECT_TRUE(s.error.contains(q("[printmod] Veltranialdea 560, 561 - 2005 (Test V.4.0): No se encuentra el "
                                       "fichero de datos (") +
                                     temporal("no_esta.txt") + u')'))
            << s.error.toStdString();
        EXPECT_FALSE(QFile::exists(temporal("errores.txt")));
        EXPECT_FALSE(hayCopias());
    }
    {
        SCOPED_TRACE("sin_fichero_de_parametros");
        const Salida s = lanzar("printmod", {temporal("no_hay.ini")});
        EXPECT_EQ(s.estado, 1);
        EXPECT_TRUE(s.error.contains(q("[printmod] Inicializar Objetos: Error en la inicialización de objetos")))
            << s.error.toStdString();
        EXPECT_FALSE(QFile::exists(temporal("errores.txt")));
    }
    {
        // An error file that cannot be written: the loop ran, its answer
        // did not reach the caller.
        SCOPED_TRACE("error_no_escribible");
        escribirDatos({});
        const Salida s = lanzar("printmod", {parametros({{q("FICHEROERRORES"), temporal("no/hay/carpeta.txt")}})});
        EXPECT_EQ(s.estado, 4) << s.error.toStdString();
    }
}

// A print run killed at any point of its work leaves work files with
// taxpayers' data in its temporary folder (the barcode sources and
// pictures): only under the work files' names that the main program's next
// start removes once they are abandoned, and no longer locked by anyone.
TEST_F(ProgramaTest, AKilledRunLeavesOnlyWorkFilesThatCanBeTakenAway) {
    QStringList lineas;
    for (int n = 1; n <= 40; ++n) lineas += declaracion(n);
    escribirDatos(lineas);
    const QString fichero = parametros();
    const QString tmp = folder_.root() + q("/tmp-de-la-ejecucion");
    ASSERT_TRUE(QDir().mkpath(tmp));
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(q("QT_QPA_PLATFORM"), q("offscreen"));
    entorno.insert(q("TMPDIR"), tmp);
    // Killed after `ms`, or run to its end when it ends first: whether it
    // was killed.
    const auto ejecutar = [&](qint64 ms) {
        QProcess p;
        p.setProcessEnvironment(entorno);
        p.setWorkingDirectory(tmp);
        p.start(modulo("printmod"), {fichero});
        EXPECT_TRUE(p.waitForStarted(30000));
        const bool muerta = !p.waitForFinished(static_cast<int>(ms));
        if (muerta) p.kill();
        p.waitForFinished();
        return muerta;
    };
    // A whole run, timed, leaves nothing; the killed ones are stopped at
    // points spread over that time.
    QElapsedTimer reloj;
    reloj.start();
    ASSERT_FALSE(ejecutar(120000));
    const qint64 duracion = reloj.elapsed();
    ASSERT_EQ(resumen().last(), q("0 209 MEN")) << resumen().join(u'|').toStdString();
    ASSERT_EQ(QDir(tmp).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    int muertas = 0;
    for (int decimo = 1; decimo <= 8; ++decimo)
        if (ejecutar(duracion * decimo / 10)) ++muertas;
    const QStringList dejados = QDir(tmp).entryList(QDir::Files | QDir::Hidden | QDir::System);
    ASSERT_GT(muertas, 0);
    ASSERT_FALSE(dejados.isEmpty()) << "no run was killed at its work";
    EXPECT_EQ(platform::removeAbandonedFiles(tmp, {q("KVO????.TMP"), q("_$$????.TMP")}, 0), dejados.size())
        << dejados.join(u' ').toStdString();
    EXPECT_EQ(QDir(tmp).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

// Internet runs of the shipped program killed at random moments: the file
// at the run's path is always a whole archive, the last finished run's or
// the killed run's own once it was complete, never half of one and never
// missing.
TEST_F(ProgramaTest, AnInternetRunKilledAnywhereLeavesTheLastFileWhole) {
    escribirDatos(declaracion(1));
    const QString archivo = temporal("QDW56005.560");
    const QString fichero =
        parametros({{q("IMPRESORA"), q("PDF")}, {q("FICHEROINTERNET"), archivo}, {q("COPIASADMINISTRACION"), q("1")}});
    QElapsedTimer reloj;
    reloj.start();
    const Salida primera = lanzar("printmod", {fichero});
    const qint64 duracion = reloj.elapsed();
    ASSERT_EQ(primera.estado, 0) << primera.error.toStdString();
    ASSERT_EQ(resumen().last(), q("0 209 MEN")) << resumen().join(u'|').toStdString();
    const auto entera = [&](const QByteArray& contenido) {
        QTemporaryDir extraccion;
        const QString copia = extraccion.filePath(q("copia.560"));
        QFile f(copia);
        if (!f.open(QIODevice::WriteOnly) || f.write(contenido) != contenido.size()) return false;
        f.close();
        clsCompresorZip zip;
        if (!zip.booDescomprimir(copia, extraccion.filePath(q("dentro"))) || zip.colFiles()->count() != 1) return false;
        return bytes(zip.strArchivo(1)).endsWith("</ENVIO>\r\n");
    };
    QByteArray ultima = bytes(archivo);
    ASSERT_TRUE(entera(ultima));
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(q("QT_QPA_PLATFORM"), q("offscreen"));
    for (int intento = 0; intento < 12; ++intento) {
        const int espera = static_cast<int>(QRandomGenerator::global()->bounded(duracion + 1));
        SCOPED_TRACE(espera);
        QProcess p;
        p.setProcessEnvironment(entorno);
        p.setWorkingDirectory(folder_.tempFolder());
        p.start(modulo("printmod"), {fichero});
        ASSERT_TRUE(p.waitForStarted(30000));
        p.waitForFinished(espera);
        if (p.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
            p.waitForFinished(30000);
        }
        const QByteArray ahora = bytes(archivo);
        if (ahora == ultima) continue;
        EXPECT_TRUE(entera(ahora)) << "after " << espera << " ms: " << ahora.size() << " bytes";
        ultima = ahora;
    }
}
