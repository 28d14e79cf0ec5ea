// The start-up of the main program run in this process on a fresh copy of
// the built main folder: the start screen's progress texts in order, the
// main window in the program INI's language, the first-run answers and
// import, the version template, and each way a start fails (its
// boxes, no main window, nothing left locked, and a next start that
// succeeds). Every box goes to the recorder; the windows that start-up
// shows are answered by GuionVentanas.
#include "retdesk/testing/ArranqueFixture.h"

#include "common/platform/Snapshot.h"
#include "common/testing/TestDatabase.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using retdesk_tests::Arranque;
using retdesk_tests::esperarHasta;
using retdesk_tests::kFallo;
using retdesk_tests::kProgreso;
using retdesk_tests::ObservadorInicio;
using testsupport::GuionVentanas;

TEST_F(Arranque, TheStartScreenShowsEveryStepAndTheMainWindowOpens) {
    ObservadorInicio inicio;
    GuionVentanas guion;
    aceptarAviso(guion);
    arrancar(guion);

    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(inicio.textos, kProgreso);
    retdesk::Mdi* mdi = retdesk::Mdi::objVentanaPrincipal();
    ASSERT_NE(mdi, nullptr);
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_TRUE(mdi->isMaximized());
    // The start screen is gone.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_INICIO")) {
            EXPECT_FALSE(w->isVisible());
        }
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("Veltranialdea - Modelos 560, 561 - 2005 (v4.0)"));
    EXPECT_EQ(mdi->MnuDeclarante->title(), QStringLiteral("&Declarante"));
    EXPECT_TRUE(mdi->mnuIdCas->isChecked());
    EXPECT_FALSE(mdi->mnuIdEus->isChecked());

    // The companion tool ran on the work folder's database with the keys
    // of "retdesk.INI".
    const QString toolIni = folder_.path("retdesk.INI");
    EXPECT_EQ(leerINI("RZQ", "ArchivoRZQ", toolIni), platform::joinPath(folder_.mainFolder(), "retdesk.RZQ"));
    EXPECT_EQ(leerINI("RZQ_AGREGAR", "Archivo", toolIni), platform::joinPath(folder_.mainFolder(), "TD560W04.mdb"));
    EXPECT_TRUE(QFileInfo::exists(folder_.path("retdesk.RZQ")));
    EXPECT_EQ(platform::readProfileString(folder_.path("retdesk.RZQ"), "RZQ", "Resultado", "?"), QStringLiteral("0"));
    EXPECT_EQ(leerINI("Instalacion", "PrimeraVez"), QStringLiteral("N"));

    // The shared objects live with the main window, one user slot held.
    ASSERT_NE(servicios_.goGestorRed, nullptr);
    EXPECT_EQ(servicios_.goGestorRed->strUsuario(), QStringLiteral("Usuario_0001.TXT"));
    EXPECT_NE(servicios_.goProcesadorFicheros, nullptr);
    ASSERT_NE(servicios_.Listas, nullptr);
    EXPECT_EQ(servicios_.Listas->count(), 14);

    // Closing the main window releases them; the end of the process gives
    // up the slot.
    mdi->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    globalesLiberados();
    retdesk::TerminarProceso(servicios_);
    nadaBloqueado(folder_.mainFolder());
}

TEST_F(Arranque, TheMainWindowOpensInTheLanguageOfTheProgramIni) {
    escribirINI("Opciones", "Idioma", "E");
    GuionVentanas guion;
    aceptarAviso(guion);
    arrancar(guion);
    retdesk::Mdi* mdi = retdesk::Mdi::objVentanaPrincipal();
    ASSERT_NE(mdi, nullptr);
    EXPECT_EQ(mdi->strIdioma(), QStringLiteral("E"));
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("Veltranialdea - 560, 561 ereduak - 2005 (v4.0)"));
    EXPECT_EQ(mdi->MnuDeclarante->title(), QStringLiteral("&Aitortzailea"));
    EXPECT_EQ(mdi->mnuAyCons->text(), QStringLiteral("Kontsulten arreta"));
    EXPECT_FALSE(mdi->mnuIdCas->isChecked());
    EXPECT_TRUE(mdi->mnuIdEus->isChecked());
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

TEST_F(Arranque, ATestBuildSaysSoInTheCaption) {
    QCoreApplication::setApplicationVersion(QStringLiteral("4.0.3"));
    GuionVentanas guion;
    aceptarAviso(guion);
    arrancar(guion);
    ASSERT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    EXPECT_EQ(retdesk::Mdi::objVentanaPrincipal()->windowTitle(),
              QStringLiteral("Veltranialdea - Modelos 560, 561 - 2005 (Test v4.0.3)"));
}

// A start that fails: its boxes in order, the critical box last,
// no main window, every shared object released; once the process has
// ended nothing is held, and with the cause removed the next start opens
// the main window.
struct CasoFallo {
    const char* nombre;
    std::function<void(testsupport::TempMainFolder&)> estropear;
    QStringList titulos;  // every box but the last, critical one
    bool booPantallaInicio;
    std::function<void(platform::MessageRecorder&)> respuestas = {};
};

class ArranqueFallido : public Arranque, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(ArranqueFallido, EndsInTheFailureBoxWithNothingLeftHeld) {
    const CasoFallo& caso = GetParam();
    caso.estropear(folder_);
    if (caso.respuestas) caso.respuestas(cajas_);
    std::unique_ptr<retdesk::clsGestorRed> otraCopia;
    if (QString::fromLatin1(caso.nombre) == QLatin1String("otra_copia_en_exclusiva")) {
        // Another copy holds the network database exclusively, as a backup
        // or a restore does.
        otraCopia = std::make_unique<retdesk::clsGestorRed>();
        QString usuarios = platform::joinPath(folder_.mainFolder(), "_Usuarios");
        ASSERT_TRUE(otraCopia->booInicializar(usuarios));
        otraCopia->strBD_RED = folder_.path("QX56004_RED.MDB");
        ASSERT_TRUE(otraCopia->booConectarAccesoExclusivo());
    }
    ObservadorInicio inicio;
    retdesk::Main(servicios_);

    EXPECT_EQ(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    QStringList esperados = caso.titulos;
    esperados << QStringLiteral("Veltranialdea");
    EXPECT_EQ(cajas_.titles(), esperados) << cajas_.texts().join('\n').toStdString();
    ASSERT_FALSE(cajas_.requests().empty());
    EXPECT_EQ(cajas_.requests().back().kind, platform::MessageKind::Critical);
    EXPECT_EQ(cajas_.requests().back().text, kFallo);
    EXPECT_EQ(inicio.booMostrada, caso.booPantallaInicio);
    EXPECT_EQ(leerINI("Instalacion", "PrimeraVez"), QStringLiteral("N"));
    globalesLiberados();

    retdesk::TerminarProceso(servicios_);
    otraCopia.reset();
    nadaBloqueado(folder_.mainFolder());

    // The cause removed, the next start succeeds.
    for (const char* f : {"RZQ.exe", "TD560R04.MDB", "TD560W04.mdb"}) {
        QFile::remove(folder_.path(f));
        ASSERT_TRUE(QFile::copy(platform::joinPath(testsupport::TempMainFolder::programDir(), f), folder_.path(f)));
    }
    QFile::setPermissions(folder_.path("RZQ.exe"), QFile::permissions(folder_.path("RZQ.exe")) | QFile::ExeOwner);
    cajas_.clear();
    GuionVentanas guion;
    aceptarAviso(guion);
    arrancar(guion);
    EXPECT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

void ejecutar(const QString& p_strBD, const char* p_szSql) {
    platform::Database db;
    ASSERT_TRUE(db.open(p_strBD, true, false)) << db.lastError().description().toStdString();
    ASSERT_TRUE(db.execute(QString::fromUtf8(p_szSql))) << db.lastError().description().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArranqueFallido,
    ::testing::Values(
        CasoFallo{"sin_herramienta",
                  [](testsupport::TempMainFolder& f) { ASSERT_TRUE(QFile::remove(f.path("RZQ.exe"))); },
                  {QStringLiteral("booLanzarProceso")},
                  false},
        CasoFallo{"sin_base_de_referencia",
                  [](testsupport::TempMainFolder& f) { ASSERT_TRUE(QFile::remove(f.path("TD560R04.MDB"))); },
                  {QStringLiteral("Base de Datos")},
                  true,
                  [](platform::MessageRecorder& r) { r.script(platform::MessageAnswer::Cancel); }},
        CasoFallo{"diseño_que_no_pasa",
                  [](testsupport::TempMainFolder& f) {
                      ejecutar(f.path("TD560W04.mdb"), "ALTER TABLE DECLARANTES DROP COLUMN GRAN_EMPRESA");
                  },
                  {QStringLiteral("Comprobación del diseño de la Base de Datos")},
                  true},
        CasoFallo{"sin_lista_de_meses",
                  [](testsupport::TempMainFolder& f) {
                      ejecutar(f.path("TD560R04.MDB"), "ALTER TABLE LISTA_MESES RENAME TO LISTA_MESES_ANTIGUA");
                  },
                  {QStringLiteral("Consulta SQL")},
                  true},
        CasoFallo{
            "otra_copia_en_exclusiva", [](testsupport::TempMainFolder&) {}, {QStringLiteral("Veltranialdea")}, true}),
    [](const ::testing::TestParamInfo<CasoFallo>& i) {
        return std::string(i.param.nombre) == "diseño_que_no_pasa" ? std::string("disenyo_que_no_pasa")
                                                                   : std::string(i.param.nombre);
    });

TEST_F(Arranque, TheSecondCopyIsToldTheProgramIsLockedByAnotherUser) {
    auto otraCopia = std::make_unique<retdesk::clsGestorRed>();
    QString usuarios = platform::joinPath(folder_.mainFolder(), "_Usuarios");
    ASSERT_TRUE(otraCopia->booInicializar(usuarios));
    otraCopia->strBD_RED = folder_.path("QX56004_RED.MDB");
    ASSERT_TRUE(otraCopia->booConectarAccesoExclusivo());
    retdesk::Main(servicios_);
    ASSERT_EQ(cajas_.requests().size(), 2u);
    EXPECT_EQ(cajas_.requests()[0].text, QStringLiteral("El programa está bloqueado por otro usuario."));
    EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Information);
}

// The first start of an installation: the installation dialogue, the
// import of the previous edition's declarants on the first workstation
// only, and "PrimeraVez" set to "N"; a later start asks nothing and
// imports nothing.
TEST_F(Arranque, FirstRunOfALocalInstallationImportsAndMarksTheRun) {
    escribirINI("Instalacion", "PrimeraVez", "S");
    QStringList importados;
    retdesk::EstablecerImportadorPrimeraVez(
        [&](const retdesk::ServiciosPrograma&, const QString& p_strBD) { importados << p_strBD; });
    {
        GuionVentanas guion;
        guion.paso(QStringLiteral("F_RED"),
                   [](QWidget& v) { GuionVentanas::pulsar(v, QStringLiteral("cmdContinuar")); });
        aceptarAviso(guion);
        arrancar(guion);
        ASSERT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    }
    EXPECT_EQ(importados, QStringList{platform::joinPath(folder_.mainFolder(), "TD560W04.mdb")});
    EXPECT_EQ(leerINI("Instalacion", "PrimeraVez"), QStringLiteral("N"));
    EXPECT_EQ(leerINI("Instalacion", "TipoInstalacion"), QStringLiteral("LOCAL"));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();

    // A later start.
    cerrarVentana();
    retdesk::TerminarProceso(servicios_);
    GuionVentanas guion;
    aceptarAviso(guion);
    arrancar(guion);
    EXPECT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    EXPECT_EQ(importados.size(), 1);
    EXPECT_EQ(leerINI("Instalacion", "PrimeraVez"), QStringLiteral("N"));
}

TEST_F(Arranque, FirstRunOnASecondWorkstationImportsNothing) {
    QTemporaryDir red;
    for (const char* f : {"TD560W04.mdb", "QX56004_RED.MDB"})
        ASSERT_TRUE(QFile::copy(folder_.path(f), QDir(red.path()).filePath(f)));
    escribirINI("Instalacion", "PrimeraVez", "S");
    int importaciones = 0;
    retdesk::EstablecerImportadorPrimeraVez(
        [&](const retdesk::ServiciosPrograma&, const QString&) { ++importaciones; });
    GuionVentanas guion;
    guion.paso(QStringLiteral("F_RED"), [](QWidget& v) {
        GuionVentanas::pulsar(v, QStringLiteral("optTipo"), 1);
        GuionVentanas::pulsar(v, QStringLiteral("cmdContinuar"));
    });
    const QString carpeta = red.path();
    guion.paso(QStringLiteral("F_RUTA_BD"), [carpeta](QWidget& v) {
        GuionVentanas::escribir(v, QStringLiteral("txtRuta"), carpeta);
        GuionVentanas::pulsar(v, QStringLiteral("cmdAceptar"));
    });
    aceptarAviso(guion);
    arrancar(guion);
    ASSERT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    EXPECT_EQ(importaciones, 0);
    EXPECT_EQ(leerINI("Instalacion", "PrimeraVez"), QStringLiteral("N"));
    EXPECT_EQ(servicios_.gstrCarpetaTrabajo, carpeta);
    // The slot and the tool's database are those of the shared folder.
    EXPECT_EQ(servicios_.goGestorRed->strCarpetaUsuarios(), platform::joinPath(carpeta, "_Usuarios"));
    EXPECT_EQ(leerINI("RZQ_AGREGAR", "Archivo", folder_.path("retdesk.INI")),
              platform::joinPath(carpeta, "TD560W04.mdb"));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

// The first workstation of a network installation: the shared files are
// copied under the names they are registered with ("QX56004_RED.mdb"),
// and the network manager, which asks for "QX56004_RED.MDB", works on
// that same file: no second, empty network database appears.
TEST_F(Arranque, FirstRunOfANetworkInstallationOnTheFirstWorkstation) {
    QTemporaryDir raiz;
    const QString carpeta = QDir(raiz.path()).filePath("Datos compartidos");
    escribirINI("Instalacion", "PrimeraVez", "S");
    QStringList importados;
    retdesk::EstablecerImportadorPrimeraVez(
        [&](const retdesk::ServiciosPrograma&, const QString& p_strBD) { importados << p_strBD; });
    GuionVentanas guion;
    guion.paso(QStringLiteral("F_RED"), [](QWidget& v) {
        GuionVentanas::pulsar(v, QStringLiteral("optTipo"), 1);
        GuionVentanas::pulsar(v, QStringLiteral("cmdContinuar"));
    });
    guion.paso(QStringLiteral("F_RUTA_BD"), [carpeta](QWidget& v) {
        GuionVentanas::escribir(v, QStringLiteral("txtRuta"), carpeta);
        GuionVentanas::pulsar(v, QStringLiteral("cmdAceptar"));
    });
    aceptarAviso(guion);
    arrancar(guion);
    ASSERT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(importados, QStringList{platform::joinPath(carpeta, "TD560W04.mdb")});
    const QStringList redes =
        QDir(carpeta).entryList({QStringLiteral("QX56004_RED.*")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    EXPECT_EQ(redes, (QStringList{"QX56004_RED.mdb", "QX56004_RED.mdb.lock"}));
    EXPECT_EQ(QDir(carpeta).entryList({QStringLiteral("TD560W04.*")}, QDir::Files),
              (QStringList{"TD560W04.mdb", "TD560W04.mdb.lock"}));
    // This copy's user slot and its lock rows live in the shared folder.
    ASSERT_TRUE(servicios_.goGestorRed->booBloquear("DECLARANTE", "B00000000"));
    platform::Database red;
    ASSERT_TRUE(red.open(QDir(carpeta).filePath("QX56004_RED.mdb"), false, true));
    platform::Snapshot filas = red.openSnapshot("SELECT USUARIO FROM BLOQUEOS");
    ASSERT_TRUE(filas.isOpen() && !filas.eof());
    EXPECT_EQ(filas.value(0), servicios_.goGestorRed->strUsuario());
    EXPECT_EQ(servicios_.goGestorRed->strCarpetaUsuarios(), QDir(carpeta).filePath("_Usuarios"));
}

// The tool is started with an argument vector: a main folder whose path
// holds blanks, quotes and an ampersand reaches it whole.
TEST_F(Arranque, TheCompanionToolGetsItsIniPathWhole) {
    QTemporaryDir raiz;
    const QString principal = QDir(raiz.path()).filePath(QStringLiteral("Asesoría \"Núñez\" & O'Neil/programa 2005"));
    QString error;
    ASSERT_TRUE(testsupport::copyTree(folder_.mainFolder(), principal, &error)) << error.toStdString();
    platform::setMainFolder(principal);
    GuionVentanas guion;
    aceptarAviso(guion);
    arrancar(guion);
    ASSERT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
    const QString resultado = QDir(principal).filePath("retdesk.RZQ");
    EXPECT_EQ(platform::readProfileString(resultado, "RZQ", "Resultado", "?"), QStringLiteral("0"));
    EXPECT_EQ(platform::readProfileString(resultado, "RZQ", "BaseDatos", "?"),
              QDir(principal).filePath("TD560W04.mdb"));
}

// Start-up loads while the companion tool runs, and waits for it before
// anything writes to what the tool reads: while the tool runs on a first
// start, the loading runs to its end, but the first-run import has not, the
// INI still says "PrimeraVez" S and there is no main window. The tool here
// is one that ends only when the test, from inside the start-up, opens its
// pipe; it leaves in the INI what it found there at its own start.
TEST_F(Arranque, TheCompanionToolEndsBeforeTheFirstRunWorkAndTheMainWindow) {
    escribirINI("Instalacion", "PrimeraVez", "S");
    const QString tuberia = folder_.path("rzq.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    QFile herramienta(folder_.path("RZQ.exe"));
    ASSERT_TRUE(herramienta.open(QIODevice::WriteOnly | QIODevice::Truncate));
    herramienta.write(
        "#!/bin/sh\ngrep -c '^PrimeraVez=S' \"$1\" > \"$(dirname \"$1\")/rzq.visto\"\n"
        "cat \"$(dirname \"$1\")/rzq.fifo\" > /dev/null\n");
    herramienta.close();
    herramienta.setPermissions(herramienta.permissions() | QFile::ExeOwner);
    int importaciones = 0;
    retdesk::EstablecerImportadorPrimeraVez(
        [&](const retdesk::ServiciosPrograma&, const QString&) { ++importaciones; });

    // The tool is let go once the loading's last progress text is shown,
    // or after ten seconds when it never comes.
    ObservadorInicio inicio;
    QElapsedTimer reloj;
    reloj.start();
    bool soltada = false;
    bool cargadaDurante = false;
    int importacionesDurante = -1;
    QString primeraVezDurante;
    bool ventanaDurante = true;
    std::function<void()> soltar = [&] {
        cargadaDurante = !inicio.textos.isEmpty() && inicio.textos.last() == kProgreso.last();
        // Until the tool has its end of the pipe open, there is no one to
        // tell: try again at the next turn of the events.
        const int fd = (cargadaDurante || reloj.hasExpired(10000))
                           ? ::open(QFile::encodeName(tuberia).constData(), O_WRONLY | O_NONBLOCK)
                           : -1;
        if (fd < 0) {
            QTimer::singleShot(1, soltar);
            return;
        }
        soltada = true;
        importacionesDurante = importaciones;
        primeraVezDurante = leerINI("Instalacion", "PrimeraVez");
        ventanaDurante = retdesk::Mdi::objVentanaPrincipal() != nullptr;
        ::close(fd);
    };
    QTimer::singleShot(0, soltar);
    GuionVentanas guion;
    guion.paso(QStringLiteral("F_RED"), [](QWidget& v) { GuionVentanas::pulsar(v, QStringLiteral("cmdContinuar")); });
    aceptarAviso(guion);
    arrancar(guion);
    ASSERT_TRUE(soltada);
    EXPECT_TRUE(cargadaDurante);
    EXPECT_EQ(importacionesDurante, 0);
    EXPECT_EQ(primeraVezDurante, QStringLiteral("S"));
    EXPECT_FALSE(ventanaDurante);
    // The tool saw the INI as the start-up had left it before starting it.
    QFile visto(folder_.path("rzq.visto"));
    ASSERT_TRUE(visto.open(QIODevice::ReadOnly));
    EXPECT_EQ(visto.readAll().trimmed(), QByteArray("1"));
    // After the tool, the rest of the start-up ran.
    EXPECT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    EXPECT_EQ(importaciones, 1);
    EXPECT_EQ(leerINI("Instalacion", "PrimeraVez"), QStringLiteral("N"));
    EXPECT_TRUE(QFileInfo::exists(folder_.path("BDV.mdb")));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

// A reference database cut short is met by the code lists read ahead and
// by the start-up in its turn: the user gets the one box of its turn and
// the failure box, and the start ends.
TEST_F(Arranque, AReferenceDatabaseCutShortGivesOneBoxAndNoMainWindow) {
    ASSERT_TRUE(QFile::resize(folder_.path("TD560R04.MDB"), 4096));
    ObservadorInicio inicio;
    retdesk::Main(servicios_);
    EXPECT_EQ(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    EXPECT_EQ(cajas_.titles(), (QStringList{QStringLiteral("Base de Datos"), QStringLiteral("Veltranialdea")}))
        << cajas_.texts().join('\n').toStdString();
    ASSERT_FALSE(cajas_.requests().empty());
    EXPECT_EQ(cajas_.requests().back().text, kFallo);
    EXPECT_TRUE(inicio.booMostrada);
    globalesLiberados();
}

TEST_F(Arranque, AFailedFirstStartIsAFirstStartAgain) {
    escribirINI("Instalacion", "PrimeraVez", "S");
    ASSERT_TRUE(QFile::remove(folder_.path("RZQ.exe")));
    int importaciones = 0;
    retdesk::EstablecerImportadorPrimeraVez(
        [&](const retdesk::ServiciosPrograma&, const QString&) { ++importaciones; });
    GuionVentanas guion;
    guion.paso(QStringLiteral("F_RED"), [](QWidget& v) { GuionVentanas::pulsar(v, QStringLiteral("cmdContinuar")); });
    retdesk::Main(servicios_);
    EXPECT_EQ(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    EXPECT_EQ(importaciones, 0);
    EXPECT_EQ(leerINI("Instalacion", "PrimeraVez"), QStringLiteral("S"));
}

// The version template: made when missing, left when current, replaced
// when it has no "T_VERSION" or an older version.
struct CasoPlantilla {
    const char* nombre;
    const char* guion;  // the template's SQL; nullptr: no template
    bool booSustituida;
};

class Plantilla : public Arranque, public ::testing::WithParamInterface<CasoPlantilla> {};

TEST_P(Plantilla, IsKeptOfTheShippedVersion) {
    const QString plantilla = folder_.path("BDV.mdb");
    const QString entregada = folder_.path("TD560W04.mdb");
    ASSERT_TRUE(QFile::remove(plantilla));
    if (GetParam().guion) {
        ASSERT_TRUE(testsupport::createDatabase(plantilla, QString::fromUtf8(GetParam().guion)));
    }
    const QByteArray antes = GetParam().guion ? testsupport::fileBytes(plantilla) : QByteArray();
    GuionVentanas guion;
    aceptarAviso(guion);
    arrancar(guion);
    ASSERT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    cerrarVentana();
    if (GetParam().booSustituida)
        EXPECT_EQ(testsupport::fileBytes(plantilla), testsupport::fileBytes(entregada));
    else
        EXPECT_EQ(testsupport::fileBytes(plantilla), antes);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Plantilla,
    ::testing::Values(CasoPlantilla{"falta", nullptr, true},
                      CasoPlantilla{"al_dia",
                                    "CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (4), (5);",
                                    false},
                      CasoPlantilla{"sin_tabla_de_versiones", "CREATE TABLE OTRA (A TEXT);", true},
                      CasoPlantilla{"anterior",
                                    "CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (3), (4);",
                                    true}),
    [](const ::testing::TestParamInfo<CasoPlantilla>& i) { return std::string(i.param.nombre); });

}  // namespace
