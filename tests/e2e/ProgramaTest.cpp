// The real main program, started as a child process on a fresh copy of the
// built main folder, unattended: its boxes go to a file and are answered as
// nobody would, and it ends once its main window is on the screen. A start
// that succeeds, and starts that fail: another copy holding the network
// database exclusively (a backup or a restore in progress), and a missing
// companion tool; after a failed start nothing of it is left held and the
// next start succeeds.
#include "retdesk/clsGestorRed.h"

#include "common/platform/Database.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/Snapshot.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/TempMainFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct Ejecucion {
    int salida = -1;
    bool terminado = false;
    QString textoSalida;
    QString textoErrores;
    QStringList cajas;  // "kind|title|text"
};

class Programa : public testsupport::MainFolderTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QFile::exists(folder_.path("retdesk")));
        ASSERT_TRUE(platform::writeProfileString(folder_.path("retdesk.INI"), "Instalacion", "PrimeraVez", "N"));
    }

    // `p_Extra`: settings added to the program's environment.
    Ejecucion ejecutar(const QProcessEnvironment& p_Extra = QProcessEnvironment()) {
        const QString cajas = QDir(folder_.root()).filePath("cajas.txt");
        QFile::remove(cajas);
        QProcess proceso;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("QT_QPA_PLATFORM", "offscreen");
        entorno.insert("RETDESK_WINDOWS_DIR", folder_.windowsFolder());
        entorno.insert("RETDESK_SYSTEM_DIR", folder_.systemFolder());
        entorno.insert("RETDESK_PDF_DIR", folder_.pdfFolder());
        entorno.insert("TMPDIR", folder_.tempFolder());
        entorno.insert("RETDESK_UNATTENDED_BOXES", cajas);
        entorno.insert("RETDESK_QUIT_WHEN_SHOWN", "1");
        entorno.insert(p_Extra);
        proceso.setProcessEnvironment(entorno);
        proceso.setProgram(folder_.path("retdesk"));
        proceso.start();
        Ejecucion e;
        e.terminado = proceso.waitForFinished(60000);
        if (!e.terminado) {
            proceso.kill();
            proceso.waitForFinished();
        }
        e.salida = proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
        e.textoSalida = QString::fromUtf8(proceso.readAllStandardOutput());
        e.textoErrores = QString::fromUtf8(proceso.readAllStandardError());
        QFile f(cajas);
        if (f.open(QIODevice::ReadOnly))
            e.cajas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return e;
    }

    static bool mostroVentana(const Ejecucion& e) {
        return e.textoSalida.contains(QStringLiteral("retdesk: ventana principal"));
    }

    // No user slot of an ended copy is left.
    void ranuras(const QStringList& p_colRanurasVivas) {
        const QDir usuarios(folder_.path("_Usuarios"));
        EXPECT_EQ(usuarios.entryList({QStringLiteral("Usuario_*.TXT")}, QDir::Files), p_colRanurasVivas);
    }
    // Nor a slot, nor a row of the lock table.
    void nadaDeLaCopiaTerminada() {
        ranuras({});
        platform::Database red;
        ASSERT_TRUE(red.open(folder_.path("QX56004_RED.MDB"), false, true))
            << red.lastError().description().toStdString();
        platform::Snapshot filas = red.openSnapshot(QStringLiteral("SELECT COUNT(*) FROM BLOQUEOS"));
        ASSERT_TRUE(filas.isOpen());
        EXPECT_EQ(filas.value(0), QStringLiteral("0"));
    }

    void exclusivaLibre() {
        for (const char* bd : {"TD560R04.MDB", "TD560W04.mdb", "QX56004_RED.MDB"}) {
            platform::Database db;
            EXPECT_TRUE(db.open(folder_.path(bd), true, false)) << bd;
        }
    }

    const QString kBloqueado = QStringLiteral("Information|Veltranialdea|El programa está bloqueado por otro usuario.");
    const QString kFallo = QStringLiteral(
        "Critical|Veltranialdea|No se pudo iniciar correctamente la carga de la aplicación 'Declaración y "
        "Liquidación-2005'.");
};

TEST_F(Programa, StartsOnAFreshMainFolderAndOpensTheMainWindow) {
    const Ejecucion e = ejecutar();
    ASSERT_TRUE(e.terminado);
    EXPECT_EQ(e.salida, 0) << e.textoSalida.toStdString();
    EXPECT_TRUE(mostroVentana(e));
    EXPECT_EQ(e.cajas, QStringList());
    EXPECT_EQ(platform::readProfileString(folder_.path("retdesk.RZQ"), "RZQ", "Resultado", "?"), QStringLiteral("0"));
    // The common INI of the installation file list reached the Windows folder.
    EXPECT_TRUE(QFile::exists(platform::joinPath(folder_.windowsFolder(), "KVO.INI")));
    nadaDeLaCopiaTerminada();
    exclusivaLibre();
}

// Printing to a system queue and zip archives load their libraries when
// first used: a start loads neither (the dynamic loader names every library
// it initialises when asked to).
TEST_F(Programa, AStartLoadsNeitherThePrintingSystemNorTheArchiveLibrary) {
    QProcessEnvironment cargador;
    cargador.insert("LD_DEBUG", "libs");
    const Ejecucion e = ejecutar(cargador);
    ASSERT_TRUE(e.terminado);
    EXPECT_EQ(e.salida, 0) << e.textoSalida.toStdString();
    EXPECT_TRUE(mostroVentana(e));
    EXPECT_TRUE(e.textoErrores.contains(QStringLiteral("calling init: ")) &&
                e.textoErrores.contains(QStringLiteral("libQt6Widgets.so")))
        << "the loader's report was not captured";
    for (const char* biblioteca : {"libcups.so", "libzip.so", "libgnutls.so", "libcrypto.so"})
        EXPECT_FALSE(e.textoErrores.contains(QLatin1String(biblioteca))) << biblioteca;
}

TEST_F(Programa, ASecondCopyIsRefusedWhileAnotherHoldsTheDatabaseExclusively) {
    auto primera = std::make_unique<retdesk::clsGestorRed>();
    QString usuarios = folder_.path("_Usuarios");
    ASSERT_TRUE(primera->booInicializar(usuarios));
    primera->strBD_RED = folder_.path("QX56004_RED.MDB");
    ASSERT_TRUE(primera->booConectarAccesoExclusivo());

    const Ejecucion segunda = ejecutar();
    ASSERT_TRUE(segunda.terminado);
    EXPECT_EQ(segunda.salida, 1);
    EXPECT_FALSE(mostroVentana(segunda));
    EXPECT_EQ(segunda.cajas, (QStringList{kBloqueado, kFallo}));
    // The refused copy took a slot of its own and gave it up again.
    ranuras({primera->strUsuario()});

    primera.reset();
    nadaDeLaCopiaTerminada();
    exclusivaLibre();
    const Ejecucion tercera = ejecutar();
    EXPECT_EQ(tercera.salida, 0);
    EXPECT_TRUE(mostroVentana(tercera));
    EXPECT_EQ(tercera.cajas, QStringList());
}

TEST_F(Programa, AMissingCompanionToolEndsTheStart) {
    ASSERT_TRUE(QFile::rename(folder_.path("RZQ.exe"), folder_.path("RZQ.exe.aparte")));
    const Ejecucion e = ejecutar();
    ASSERT_TRUE(e.terminado);
    EXPECT_EQ(e.salida, 1);
    EXPECT_FALSE(mostroVentana(e));
    ASSERT_EQ(e.cajas.size(), 2);
    EXPECT_TRUE(e.cajas[0].startsWith(QStringLiteral("Information|booLanzarProceso|"))) << e.cajas[0].toStdString();
    EXPECT_EQ(e.cajas[1], kFallo);
    EXPECT_FALSE(QFile::exists(folder_.path("retdesk.RZQ")));
    nadaDeLaCopiaTerminada();
    exclusivaLibre();

    ASSERT_TRUE(QFile::rename(folder_.path("RZQ.exe.aparte"), folder_.path("RZQ.exe")));
    const Ejecucion otra = ejecutar();
    EXPECT_EQ(otra.salida, 0);
    EXPECT_TRUE(mostroVentana(otra));
}

}  // namespace
