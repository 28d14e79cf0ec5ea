// The first-run installation, its windows driven offscreen as a user would
// answer them, on a copy of the built main folder.
#include "retdesk/ClsConfInstalacion.h"
#include "retdesk/F_RUTA_BD.h"
#include "retdesk/F_SELECDIRECT.h"
#include "retdesk/InterfazRecuperador.h"
#include "common/testing/GuionVentanas.h"

#include "common/platform/DataFileMode.h"
#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/TempMainFolder.h"
#include "common/testing/TestDatabase.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>

#include <sys/stat.h>

namespace {

using retdesk::ClsConfInstalacion;
using testsupport::GuionVentanas;

// Both names are given as the start-up registers them. Tests that need the source file of the
// second one read it as "QX56004_RED.MDB", the spelling on disk in the main folder, and look for
// its copy under the spelling here.
const QString kTrabajo = QStringLiteral("TD560W04.mdb");
const QString kRed = QStringLiteral("QX56004_RED.mdb");

// Queues the answer to the installation type window: button 1 of "optTipo" is the network, button
// 0 the local installation. The call comes before booCompletarInstalacion(), which opens the
// window, so the step runs after this function has returned and has to hold its own copy of
// p_booRed.
void tipo(GuionVentanas& g, bool p_booRed) {
    g.paso("F_RED", [p_booRed](QWidget& v) {
        GuionVentanas::pulsar(v, "optTipo", p_booRed ? 1 : 0);
        GuionVentanas::pulsar(v, "cmdContinuar");
    });
}

// Queues one answer to the folder window. p_booMisma tells which window the step expects: false
// for a newly opened one, true for the one already open that stayed after refusing the previous
// answer. The folder is captured by value because the step runs later.
void ruta(GuionVentanas& g, const QString& p_strCarpeta, bool p_booMisma = false) {
    g.paso(
        "F_RUTA_BD",
        [p_strCarpeta](QWidget& v) {
            GuionVentanas::escribir(v, "txtRuta", p_strCarpeta);
            GuionVentanas::pulsar(v, "cmdAceptar");
        },
        p_booMisma);
}

// Queues a cancel in the folder window. The installation then asks for the type again, so a script
// that uses this needs a further tipo() step after it.
void cancelarRuta(GuionVentanas& g, bool p_booMisma = false) {
    g.paso(
        "F_RUTA_BD", [](QWidget& v) { GuionVentanas::pulsar(v, "cmdCancelar"); }, p_booMisma);
}

// Gives each test its own main folder, an empty folder that plays the network one, and an
// installation object with two shared files registered. Message boxes go to the recorder, so a
// test reads them there instead of answering them.
class ConfInstalacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(principal_.isValid());
        ASSERT_TRUE(red_.isValid());
        // The settings file lies inside the copied main folder, so the answers one test stores are
        // not there for the next.
        conf_.StrFicheroINI = ini();
        // The main folder spells the network database ".MDB"; the start-up
        // registers it as ".mdb": the file is found without regard to case.
        conf_.AgregarArchivosRed(principal_.path(kTrabajo));
        // The order of registration is the order the copy is expected to follow; the test of the
        // half-way failure relies on it with a list of its own.
        conf_.AgregarArchivosRed(principal_.path(kRed));
    }

    QString ini() const { return principal_.path("retdesk.INI"); }
    // The default "?" separates a missing key from one stored empty: a test that expects "" also
    // proves that the key was written.
    QString leer(const char* clave, const QString& defecto = "?") {
        return platform::readProfileString(ini(), "Instalacion", clave, defecto);
    }
    QString carpeta(const QString& relativa) const { return red_.filePath(relativa); }
    // findExisting() gives an empty path when nothing matches, so this answers for either spelling
    // of the name, ".mdb" or ".MDB".
    static bool existe(const QString& carpeta, const QString& nombre) {
        return !platform::findExisting(platform::joinPath(carpeta, nombre)).isEmpty();
    }

    // Members are destroyed in reverse order: the installation object goes first, then the
    // recorder, and the two folders last, when nothing uses them any more.
    testsupport::TempMainFolder principal_;
    QTemporaryDir red_;
    platform::ScopedMessageRecorder cajas_;
    ClsConfInstalacion conf_;
};

TEST_F(ConfInstalacion, ALaterStartAsksNothingAndTouchesNothing) {
    // The stored "no" is in lower case between blanks, so the reading has to trim it and ignore
    // case. Taken literally, " n " would not be "N" and the windows would open.
    platform::writeProfileString(ini(), "Instalacion", "PrimeraVez", " n ");
    platform::writeProfileString(ini(), "Instalacion", "TipoInstalacion", "red");
    // The blanks around the folder must go, but its capitals must stay, since folder names can
    // differ by case alone.
    platform::writeProfileString(ini(), "Instalacion", "CarpetaRed", " /srv/Datos/Renta ");
    // Taken after the three writes, so that the comparison at the end catches a write made by
    // booCompletarInstalacion() itself, even one that only tidies the stored values.
    const QByteArray antes = testsupport::fileBytes(ini());
    {
        GuionVentanas guion;  // no window may open
        EXPECT_TRUE(conf_.booCompletarInstalacion());
    }
    EXPECT_FALSE(conf_.booPrimeraVez());
    // Stored as "red", returned in capitals: the type is normalised when read, while the file
    // keeps what was written.
    EXPECT_EQ(conf_.strTipoInstalacion(), "RED");
    EXPECT_EQ(conf_.strCarpetaTrabajo().toString(), "/srv/Datos/Renta");  // spelt as stored
    EXPECT_EQ(testsupport::fileBytes(ini()), antes);
    EXPECT_TRUE(cajas_.requests().empty());
}

TEST_F(ConfInstalacion, WorkFolderFromTheStoredAnswers) {
    // The expected folder for a local installation, and also what a network installation falls
    // back on when it has no folder stored.
    const QString principal = principal_.mainFolder();
    // Each row is one state of the settings file and the folder it must lead to. The first two
    // rows store "/otra" and still expect the main folder: the stored folder counts only when the
    // type is the network.
    const struct {
        const char* caso;
        const char* tipo;     // nullptr: key missing
        const char* carpeta;  // nullptr: key missing
        QString esperada;
    } casos[] = {
        {"local", "LOCAL", "/otra", principal},
        {"no type: local", nullptr, "/otra", principal},
        {"network", " Red ", "/srv/renta", "/srv/renta"},
        {"network, folder missing: the main folder", "RED", nullptr, principal},
        {"network, folder empty: the main folder", "RED", "  ", principal},
        {"backslashes read as separators", "RED", "\\srv\\renta", "/srv/renta"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Without this a row would inherit keys from the one before. The row with the folder
        // missing, for instance, would still find "/srv/renta" from the row above it and pass or
        // fail for the wrong reason.
        platform::deleteProfileSection(ini(), "Instalacion");
        // A null pointer leaves the key out altogether, which is a different case from a key
        // holding only blanks, tested by its own row.
        if (caso.tipo) platform::writeProfileString(ini(), "Instalacion", "TipoInstalacion", caso.tipo);
        if (caso.carpeta) platform::writeProfileString(ini(), "Instalacion", "CarpetaRed", caso.carpeta);
        // For the row " Red " the type is trimmed and compared without case, so the answer is
        // "/srv/renta". With "\\srv\\renta", which is \srv\renta in the file, each backslash
        // becomes a slash and the answer is the same.
        EXPECT_EQ(conf_.strCarpetaTrabajo().toString(), caso.esperada);
        EXPECT_TRUE(conf_.booPrimeraVez());  // "PrimeraVez" missing counts as a first run
    }
}

// The script holds the type window alone: a local installation must finish without asking for a
// folder.
TEST_F(ConfInstalacion, LocalInstallation) {
    {
        GuionVentanas guion;
        tipo(guion, false);
        EXPECT_TRUE(conf_.booCompletarInstalacion());
    }
    EXPECT_EQ(leer("TipoInstalacion"), "LOCAL");
    // The key is written empty, not left out; a missing key would read as "?".
    EXPECT_EQ(leer("CarpetaRed"), "");
    EXPECT_EQ(leer("PrimeraVez"), "S");  // the start-up marks the first run done
    EXPECT_TRUE(conf_.booPrimeraVez());
    // A local installation has no other workstations, and counts as the first one.
    EXPECT_TRUE(conf_.booPrimerPuesto());
    EXPECT_EQ(conf_.strCarpetaTrabajo().toString(), principal_.mainFolder());
    EXPECT_TRUE(cajas_.requests().empty());
}

TEST_F(ConfInstalacion, FirstWorkstationOfANewNetworkFolder) {
    // Typed with a final separator, several levels that do not exist yet.
    const QString carpeta = this->carpeta("Datos Compartidos/Renta/2005");
    {
        GuionVentanas guion;
        tipo(guion, true);
        // The final separator is added here and must be gone from what is stored: ".../2005/" is
        // typed and ".../2005" is expected below.
        ruta(guion, carpeta + "/");
        EXPECT_TRUE(conf_.booCompletarInstalacion());
    }
    EXPECT_EQ(leer("TipoInstalacion"), "RED");
    EXPECT_EQ(leer("CarpetaRed"), carpeta);
    EXPECT_EQ(conf_.strCarpetaTrabajo().toString(), carpeta);
    EXPECT_TRUE(conf_.booPrimerPuesto());
    // Compared byte for byte with the source, as an existing file of the right name could still be
    // empty or cut short.
    EXPECT_EQ(testsupport::fileBytes(platform::joinPath(carpeta, kTrabajo)),
              testsupport::fileBytes(principal_.path(kTrabajo)));
    EXPECT_EQ(testsupport::fileBytes(platform::joinPath(carpeta, kRed)),
              testsupport::fileBytes(principal_.path("QX56004_RED.MDB")));
    // The mark exists only while a copy is under way. Left behind after a complete copy, it would
    // make the next workstation take the folder for an unfinished installation.
    EXPECT_FALSE(existe(carpeta, ClsConfInstalacion::strMarcaInstalacion()));
    EXPECT_TRUE(cajas_.requests().empty());
}

// The working database of the main folder, left half written by a writer
// killed in the middle of its write: the installation copies it as it was
// before that write, never the torn pages.
TEST_F(ConfInstalacion, TheNetworkCopyOfADatabaseAKilledWriterLeftIsTheDatabaseBeforeTheWrite) {
    const QString origen = principal_.path(kTrabajo);
    // The file from the main folder gives way to one with known contents, so that each row can be
    // checked afterwards.
    ASSERT_TRUE(QFile::remove(origen));
    // Three hundred rows of 3000 characters make about 900,000 bytes, far more than one database
    // page. A write stopped in the middle can therefore leave some pages new and others old.
    ASSERT_TRUE(testsupport::createDatabase(
        origen, QStringLiteral("CREATE TABLE T (A INTEGER PRIMARY KEY, B);"
                               "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 300) "
                               "INSERT INTO T SELECT n, printf('%03000d', n) FROM c;")));
    {
        QProcess escritor;
        // The helper opens the source file and reports on its standard output; the test must not
        // go on before that report, or it could kill a process that has written nothing yet.
        escritor.start(QStringLiteral(RD_COMMON_HELPERS_DIR "/db_crash_writer"), {origen});
        ASSERT_TRUE(escritor.waitForStarted(20000));
        while (!escritor.canReadLine() && escritor.state() != QProcess::NotRunning) escritor.waitForReadyRead(20000);
        // The line is the signal that the write is in progress. If the helper ended early, the
        // line is empty and its error output is shown.
        ASSERT_EQ(QString::fromLocal8Bit(escritor.readLine()).trimmed(), QStringLiteral("writing"))
            << escritor.readAllStandardError().toStdString();
        // The process is killed outright and not asked to end, so it can neither commit nor roll
        // back, and its journal stays beside the database.
        escritor.kill();
        escritor.waitForFinished(20000);
    }
    // The premise of the test: without a journal that has content there would be nothing to roll
    // back, and a plain file copy would pass as well.
    ASSERT_GT(QFileInfo(origen + QStringLiteral("-journal")).size(), 0) << "the killed writer left its journal";

    const QString carpeta = this->carpeta("Compartida");
    {
        GuionVentanas guion;
        tipo(guion, true);
        ruta(guion, carpeta);
        EXPECT_TRUE(conf_.booCompletarInstalacion());
    }
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    platform::Database copia;
    ASSERT_TRUE(copia.open(platform::joinPath(carpeta, kTrabajo), false, true));
    EXPECT_EQ(copia.openSnapshot(QStringLiteral("PRAGMA integrity_check")).value(0), QStringLiteral("ok"));
    // The condition gives 1 for a row whose text is its own number padded with zeros to 3000
    // places, such as 2999 zeros and a 7 for row 7. The sum reaches 300 only if no row carries
    // text from the interrupted write, and the count shows that none was added or lost.
    const platform::Snapshot filas = copia.openSnapshot(
        QStringLiteral("SELECT COUNT(*), SUM(B = printf('%03000d', A) AND A BETWEEN 1 AND 300) FROM T"));
    EXPECT_EQ(filas.value(0), QStringLiteral("300"));
    EXPECT_EQ(filas.value(1), QStringLiteral("300"));
    // A journal copied along would belong to the copy by its name, and SQLite could roll it back
    // into a file that is already whole.
    EXPECT_FALSE(QFileInfo::exists(platform::joinPath(carpeta, kTrabajo) + QStringLiteral("-journal")));
}

// The shared files are the office's: readable and writable by the network
// folder's group, by nobody else.
TEST_F(ConfInstalacion, TheNetworkFilesAreTheFoldersGroups) {
    const QString carpeta = this->carpeta("Oficina");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    // 02770 gives owner and group full access and others none. The leading 2 is the set-group-id
    // bit, by which files created in the folder take the folder's group instead of the user's.
    ASSERT_EQ(::chmod(QFile::encodeName(carpeta).constData(), 02770), 0);
    {
        GuionVentanas guion;
        tipo(guion, true);
        ruta(guion, carpeta);
        EXPECT_TRUE(conf_.booCompletarInstalacion());
    }
    for (const QString& nombre : {kTrabajo, kRed}) {
        struct stat st = {};
        // The lookup goes through findExisting() because the copy may be spelt differently from
        // the registered name, and stat() needs the exact one.
        ASSERT_EQ(
            ::stat(QFile::encodeName(platform::findExisting(platform::joinPath(carpeta, nombre))).constData(), &st), 0);
        // The mask drops the file type and keeps the permission bits. 0660 is read and write for
        // owner and group; a file left at 0644 would fail, since colleagues could not write to it
        // and others could read it.
        EXPECT_EQ(st.st_mode & 07777, 0660u) << nombre.toStdString();
    }
    // This setting lives outside the fixture, so it is cleared by hand here; otherwise later tests
    // in the same process could run with this test's folder.
    platform::setNetworkWorkFolder(QString());
}

// Both files are already there under other spellings than the registered ones, and with a table
// "PROPIA" that the main folder's files do not supply, so an overwrite would show.
TEST_F(ConfInstalacion, ASecondWorkstationFindsTheFilesAndCopiesNothing) {
    const QString carpeta = red_.path();
    ASSERT_TRUE(testsupport::createDatabase(platform::joinPath(carpeta, "td560w04.MDB"), "CREATE TABLE PROPIA (X)"));
    ASSERT_TRUE(testsupport::createDatabase(platform::joinPath(carpeta, "QX56004_RED.MDB"), "CREATE TABLE PROPIA (Y)"));
    const QByteArray trabajo = testsupport::fileBytes(platform::joinPath(carpeta, "td560w04.MDB"));
    {
        GuionVentanas guion;
        tipo(guion, true);
        ruta(guion, carpeta);
        EXPECT_TRUE(conf_.booCompletarInstalacion());
    }
    // False tells the caller that the shared data already belonged to the office, as opposed to
    // being copied by this installation.
    EXPECT_FALSE(conf_.booPrimerPuesto());
    EXPECT_EQ(testsupport::fileBytes(platform::joinPath(carpeta, "td560w04.MDB")), trabajo);
    // Exactly two files: neither a second spelling of one of them nor a mark was added.
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(leer("CarpetaRed"), carpeta);
}

// A folder holding some shared files but not all is refused; the folder
// window comes again, and "&Cancelar" goes back to the installation type.
TEST_F(ConfInstalacion, APartlyInstalledFolderIsRefusedAndCancelGoesBack) {
    const QString carpeta = red_.path();
    // Only the first of the two files is put there, and no mark. That mark is the whole difference
    // from ACopyCutShortIsCompletedNextTime, where the same half-filled folder is accepted.
    ASSERT_TRUE(QFile::copy(principal_.path(kTrabajo), platform::joinPath(carpeta, kTrabajo)));
    {
        GuionVentanas guion;
        tipo(guion, true);
        ruta(guion, carpeta);
        cancelarRuta(guion);  // the folder window again, a new one
        tipo(guion, false);
        EXPECT_TRUE(conf_.booCompletarInstalacion());
        // The order of windows seen: type, folder, a second folder window after the refusal, and
        // type again after the cancel.
        EXPECT_EQ(guion.vistas(), (QStringList{"F_RED", "F_RUTA_BD", "F_RUTA_BD", "F_RED"}));
    }
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].title, "KVO");
    EXPECT_EQ(cajas_.requests()[0].text, "La ruta indicada: " + carpeta + " no es válida.");
    EXPECT_EQ(leer("TipoInstalacion"), "LOCAL");
    // The missing file was not supplied: a refused folder is left as it was found.
    EXPECT_FALSE(existe(carpeta, kRed));
}

TEST_F(ConfInstalacion, TheFolderWindowKeepsItsGroundOnBadInput) {
    // An ordinary file takes the place of a parent folder, so nothing can be created below it,
    // whatever rights the user running the test has.
    const QString fichero = carpeta("soy_un_fichero");
    {
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString imposible = fichero + "/debajo";
    const QString buena = carpeta("buena");
    {
        GuionVentanas guion;
        tipo(guion, true);
        // Blanks alone count as no answer. The window shows its message and stays open, which is
        // why the next two steps pass true for the same window.
        ruta(guion, "   ");
        ruta(guion, imposible, true);  // the same window, still open
        // A final backslash is a separator as well: it is dropped, and the stored folder is
        // "buena" without it.
        ruta(guion, buena + "\\", true);
        EXPECT_TRUE(conf_.booCompletarInstalacion());
    }
    ASSERT_EQ(cajas_.requests().size(), 2u);
    // The first box carries no title, unlike the second; both are checked in the order of the
    // wrong answers.
    EXPECT_EQ(cajas_.requests()[0].title, "");
    EXPECT_EQ(cajas_.requests()[0].text, "Debe especificar la ruta.");
    EXPECT_EQ(cajas_.requests()[1].title, "Buscar Base de Datos");
    EXPECT_EQ(cajas_.requests()[1].text, "No se ha podido crear la carpeta " + imposible);
    EXPECT_EQ(leer("CarpetaRed"), buena);
    EXPECT_TRUE(existe(buena, kTrabajo));
}

// A copy that fails half way leaves the folder as it was, so the next
// start can install into it again.
TEST_F(ConfInstalacion, ACopyThatFailsHalfWayIsUndone) {
    const QString carpeta = red_.path();
    // A separate object, since the fixture's one has already registered two files that exist. Here
    // the first can be copied and the second cannot, so the failure comes when the folder already
    // holds something.
    ClsConfInstalacion rota;
    rota.StrFicheroINI = ini();
    rota.AgregarArchivosRed(principal_.path(kTrabajo));
    rota.AgregarArchivosRed(principal_.path("NO_ESTA.MDB"));
    {
        GuionVentanas guion;
        tipo(guion, true);
        ruta(guion, carpeta);
        // The script needs this answer because a failed copy leads back to the type window and not
        // to the folder. Choosing local lets the call end with success.
        tipo(guion, false);  // back to the type after the failed copy
        EXPECT_TRUE(rota.booCompletarInstalacion());
    }
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].title, "Copiar Archivo de Red");
    EXPECT_TRUE(cajas_.requests()[0].text.contains("\r\nOrigen: " + principal_.path("NO_ESTA.MDB") + "\r\nDestino: "));
    // Hidden entries are listed too, so neither the first copied file nor a leftover with a hidden
    // name escapes the check.
    EXPECT_TRUE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The next start: a first run again, and the same folder is accepted.
    platform::deleteProfileSection(ini(), "Instalacion");
    // The box of the failed attempt is still recorded; without clearing it the check below for no
    // messages would fail.
    cajas_.clear();
    {
        GuionVentanas guion;
        tipo(guion, true);
        ruta(guion, carpeta);
        // Uses the fixture's object, whose two files both exist, on the folder where the other
        // object failed. Any file left there would have made it look partly installed.
        EXPECT_TRUE(conf_.booCompletarInstalacion());
    }
    EXPECT_TRUE(cajas_.requests().empty());
    EXPECT_TRUE(conf_.booPrimerPuesto());
    EXPECT_TRUE(existe(carpeta, kTrabajo));
    EXPECT_TRUE(existe(carpeta, kRed));
    EXPECT_EQ(leer("CarpetaRed"), carpeta);
}

// A copy cut short by the end of the process (the mark and the first file
// are there, the second is not) is completed by the next attempt.
TEST_F(ConfInstalacion, ACopyCutShortIsCompletedNextTime) {
    const QString carpeta = red_.path();
    ASSERT_TRUE(QFile::copy(principal_.path(kTrabajo), platform::joinPath(carpeta, kTrabajo)));
    // Builds by hand what an interrupted installation leaves: the mark together with the first
    // file.
    QFile marca(platform::joinPath(carpeta, ClsConfInstalacion::strMarcaInstalacion()));
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The mark lists the files of the installation, one per line. With it the folder is recognised
    // as unfinished and not as a foreign one holding half the files.
    marca.write("TD560W04.mdb\r\nQX56004_RED.mdb\r\n");
    marca.close();
    {
        GuionVentanas guion;
        tipo(guion, true);
        ruta(guion, carpeta);
        EXPECT_TRUE(conf_.booCompletarInstalacion());
    }
    EXPECT_TRUE(cajas_.requests().empty());
    EXPECT_TRUE(conf_.booPrimerPuesto());  // the files were this installation's own
    EXPECT_TRUE(existe(carpeta, kRed));
    // The resumed copy also removes the mark once the second file is in place.
    EXPECT_FALSE(existe(carpeta, ClsConfInstalacion::strMarcaInstalacion()));
    EXPECT_EQ(leer("TipoInstalacion"), "RED");
}

TEST_F(ConfInstalacion, TheChooserFillsTheFolderWindow) {
    const QString elegida = carpeta("Elegida");
    // The chosen folder gets a sub-folder of its own, so the list is not empty there; the answer
    // must be the folder that is open, not the one inside it.
    ASSERT_TRUE(QDir().mkpath(platform::joinPath(elegida, "Dentro")));
    {
        GuionVentanas guion;
        tipo(guion, true);
        // This step only opens the chooser. The folder window stays open beneath it, so the step
        // after the chooser passes true.
        guion.paso("F_RUTA_BD", [](QWidget& v) { GuionVentanas::pulsar(v, "cmdExaminar"); });
        guion.paso("F_SELECDIRECT", [&](QWidget& v) {
            // The cast holds because the script runs this step for the window of that name.
            auto& selector = static_cast<retdesk::F_SELECDIRECT&>(v);
            EXPECT_EQ(selector.windowTitle(), "Seleccionar directorio");  // always Castellano here
            selector.CambiarCarpeta(elegida);
            GuionVentanas::pulsar(v, "cmdSeleccionar");
        });
        guion.paso(
            "F_RUTA_BD",
            [&](QWidget& v) {
                // The chosen path must be in the text box before accepting, which shows that it
                // came from the chooser and was not typed.
                EXPECT_EQ(static_cast<retdesk::F_RUTA_BD&>(v).txtRuta->text(), elegida);
                GuionVentanas::pulsar(v, "cmdAceptar");
            },
            true);
        EXPECT_TRUE(conf_.booCompletarInstalacion());
    }
    EXPECT_EQ(leer("CarpetaRed"), elegida);
    EXPECT_TRUE(existe(elegida, kTrabajo));
}

TEST_F(ConfInstalacion, TheRecoveryObjectGetsTheWorkFolder) {
    // Keeps each folder it receives. Comparing the list with one of a single entry checks both the
    // value and that the call came exactly once.
    struct Recuperador : retdesk::InterfazRecuperador {
        void RecuperarDatos(const QVariant& p_strCarpetaTrabajo) override {
            carpetas << p_strCarpetaTrabajo.toString();
        }
        QStringList carpetas;
    } recuperador;
    conf_.objRecuperador = &recuperador;
    {
        GuionVentanas guion;
        tipo(guion, true);
        ruta(guion, red_.path());
        EXPECT_TRUE(conf_.booCompletarInstalacion());
    }
    EXPECT_EQ(recuperador.carpetas, QStringList{red_.path()});
}

// The chooser on its own: languages, the folder list and the drives.
TEST(F_SELECDIRECT, LanguagesAndFolderList) {
    // The folder holds "alfa" with a child and "Beta" without one, enough to test the order of the
    // list and one step down.
    QTemporaryDir raiz;
    ASSERT_TRUE(QDir().mkpath(raiz.filePath("Beta")));
    ASSERT_TRUE(QDir().mkpath(raiz.filePath("alfa/uno")));
    platform::ScopedMessageRecorder cajas;
    // The language letter is given once in lower case and once in capitals. "c" gives the Spanish
    // texts and "E" the Basque ones.
    for (const auto& [idioma, titulo, seleccionar] : {std::tuple{"c", "Seleccionar directorio", "Seleccionar"},
                                                      std::tuple{"E", "Aukeratu Direktorioa", "Aukeratu"}}) {
        retdesk::F_SELECDIRECT selector;
        selector.strIdioma = idioma;
        // The language and starting folder are set before show(), because the texts and the list
        // are filled in when the window is shown.
        selector.strArchivoDefecto = raiz.path();
        selector.show();
        EXPECT_EQ(selector.windowTitle(), titulo);
        EXPECT_EQ(selector.cmdSeleccionar->text(), seleccionar);
        EXPECT_EQ(selector.lblCarpeta->text(), QDir::cleanPath(raiz.path()));
        // The way down, then the sub-folders in name order without case.
        const int n = selector.Dir1->count();
        // At least one entry for the way down and two sub-folders. How many entries lead down
        // depends on where the temporary folder lies, so the tests below count from the end.
        ASSERT_GE(n, 3);
        // Plain character order would put "Beta" first, as capitals sort before small letters. The
        // text is trimmed since only the name matters here.
        EXPECT_EQ(selector.Dir1->item(n - 2)->text().trimmed(), "alfa");
        EXPECT_EQ(selector.Dir1->item(n - 1)->text().trimmed(), "Beta");
        // A click opens the folder.
        QTest::mouseClick(selector.Dir1->viewport(), Qt::LeftButton, {},
                          selector.Dir1->visualItemRect(selector.Dir1->item(n - 2)).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(selector.strCarpetaActual(), raiz.filePath("alfa"));
        // The list was rebuilt for the opened folder: its last entry is now the child of "alfa".
        EXPECT_EQ(selector.Dir1->item(selector.Dir1->count() - 1)->text().trimmed(), "uno");
        selector.cmdSeleccionar->click();
        EXPECT_TRUE(selector.booAceptado);
        EXPECT_EQ(selector.strPath, raiz.filePath("alfa"));
    }
    // A folder to start in that does not exist: the "Form Load" box, and
    // the chooser is still usable on the home folder.
    retdesk::F_SELECDIRECT selector;
    // Neither "no" nor "existe" was created, so the starting folder cannot be opened.
    selector.strArchivoDefecto = raiz.filePath("no/existe");
    selector.show();
    // One box in total, on a recorder shared with the two choosers above, so those showed none.
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.requests()[0].title, "Form Load");
    EXPECT_EQ(selector.strCarpetaActual(), QDir::cleanPath(QDir::homePath()));
    // The list of places picked one up with the keyboard: the file system's
    // root, shown as the folder.
    ASSERT_EQ(selector.Drive1->currentIndex(), selector.Drive1->count() - 1);
    selector.Drive1->setFocus();
    // The change is made by keyboard, without opening the drop-down list, and must still change
    // the folder and its label.
    QTest::keyClick(selector.Drive1, Qt::Key_Up);
    EXPECT_EQ(selector.strCarpetaActual(), QDir::cleanPath(selector.Drive1->currentText()));
    EXPECT_EQ(selector.lblCarpeta->text(), QDir::cleanPath(selector.Drive1->currentText()));
    selector.cmdCancelar->click();
    // After a cancel the caller must be able to tell that the folder shown was not accepted.
    EXPECT_FALSE(selector.booAceptado);
}

}  // namespace
