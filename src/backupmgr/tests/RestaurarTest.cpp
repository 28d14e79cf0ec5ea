// The restore road: the choice and its warning, the key, the exercise
// check, the preview's answer, the numbered safety copies, a target still
// open.
#include "backupmgr/clsGestorCopiaSeguridad.h"
#include "backupmgr/tests/PruebasCopia.h"

#include "common/platform/DataFileMode.h"
#include "common/platform/Database.h"
#include "common/testing/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "common/testing/OtrosUsuarios.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace backupmgr_tests {
namespace {

using testsupport::estado;

// Each test starts with a backup that differs from the working database: the backup holds 3
// declarants with 2 returns each, the database 1 declarant with 1 return. Comparing base_ with
// despues_ therefore tells whether the file was replaced: equal means untouched or put back,
// different means restored.
class RestaurarTest : public CarpetaCopiaTest {
protected:
    void SetUp() override {
        CarpetaCopiaTest::SetUp();
        // The backup must be taken before the database is rebuilt, or both would hold the same
        // data and a restore would show no change.
        copia_ = hacerCopia();
        // The working database moves on after the backup.
        ASSERT_TRUE(crearBaseTrabajo(base_, 1, 1));
        // Read after the rebuild, so these are the bytes a restore replaces and a safety copy must
        // hold.
        despues_ = leer(base_);
        // Drops what making the backup recorded, so that tests counting requests start from zero.
        mensajes().clear();
    }
    // Restores the backup through `g`, which keeps what it replaced for an
    // undo.
    void restaurarGuardando(clsGestorCopiaSeguridad& g) {
        preparar(g, trabajo_);
        g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
        Guion guion;
        guion.paso(QStringLiteral("F_ELEGIR"), elegirCopia(copia_));
        bool cancelado = true;
        ASSERT_TRUE(g.booRestaurar(cancelado)) << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    }
    // The number follows the base name directly: bak(1) is "_bak/TD560W041.BAK" in the work
    // folder.
    QString bak(int n) const {
        return trabajo_ + QStringLiteral("/_bak/TD560W04") + QString::number(n) + QStringLiteral(".BAK");
    }

    QString copia_;
    QByteArray despues_;
};

TEST_F(RestaurarTest, RestoresAfterTheWarningAndThePreviewKeepingASafetyCopy) {
    bool cancelado = true;
    ASSERT_TRUE(restaurar(trabajo_, copia_, cancelado)) << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(cancelado);
    // Fatal, because the lines below index the first request.
    ASSERT_EQ(mensajes().requests().size(), 1u) << "the warning of the choice, nothing else";
    EXPECT_EQ(mensajes().requests()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(mensajes().requests()[0].title,
              QStringLiteral("Seleccionar el fichero de copia de seguridad para restaurar"));
    // Persons, declarants and returns of the backup, and the two rows of
    // "T_VERSION".
    EXPECT_EQ(filasDe(base_).size(), 3 + 3 + 6 + 2);
    // Byte for byte the database as it stood just before the restore, not the one the backup was
    // made from.
    EXPECT_EQ(leer(bak(1)), despues_);
}

TEST_F(RestaurarTest, SafetyCopiesTakeTheSmallestFreeNumber) {
    // Each restore finds the earlier copies still there and takes the next number: 1, 2, then 3.
    for (int n = 1; n <= 3; ++n) {
        bool cancelado = true;
        ASSERT_TRUE(restaurar(trabajo_, copia_, cancelado));
        EXPECT_TRUE(QFileInfo::exists(bak(n))) << n;
    }
    // Leaves 1 and 3 taken. The next copy must fill the gap at 2 rather than go on to 4.
    ASSERT_TRUE(QFile::remove(bak(2)));
    bool cancelado = true;
    ASSERT_TRUE(restaurar(trabajo_, copia_, cancelado));
    EXPECT_TRUE(QFileInfo::exists(bak(2)));
    EXPECT_FALSE(QFileInfo::exists(bak(4)));
}

TEST_F(RestaurarTest, AMissingTargetIsExtractedWithoutSafetyCopy) {
    ASSERT_TRUE(QFile::remove(base_));
    bool cancelado = true;
    ASSERT_TRUE(restaurar(trabajo_, copia_, cancelado));
    EXPECT_EQ(filasDe(base_).size(), 3 + 3 + 6 + 2);
    // With nothing to replace, even the copies' folder is not created.
    EXPECT_FALSE(QFileInfo::exists(trabajo_ + QStringLiteral("/_bak")));
}

TEST_F(RestaurarTest, NoToTheWarningOrToThePreviewReplacesNothing) {
    // The first pass answers No to the warning, so no preview step is scripted; the second lets
    // the warning pass and cancels in the preview. Each pass has its own manager, and both start
    // from the same files because neither may change them.
    for (const bool enLaPrevia : {false, true}) {
        clsGestorCopiaSeguridad g;
        preparar(g, trabajo_);
        g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
        g.colConsultas = {QStringLiteral("RESUMEN_DECLARANTES")};
        mensajes().clear();
        Guion guion;
        guion.paso(QStringLiteral("F_ELEGIR"), elegirCopia(copia_));
        if (enLaPrevia)
            guion.paso(QStringLiteral("F_INFORME_CS"), cancelar());
        else
            mensajes().script(platform::MessageAnswer::No);
        // Starts at the opposite of the expected value, so the check below proves that
        // booRestaurar() set it.
        bool cancelado = false;
        // A refusal by the user is not an error: the result is true and the flag alone tells that
        // nothing was restored.
        EXPECT_TRUE(g.booRestaurar(cancelado));
        EXPECT_TRUE(cancelado);
        EXPECT_EQ(leer(base_), despues_);
        EXPECT_FALSE(QFileInfo::exists(trabajo_ + QStringLiteral("/_bak")));
        // The image expanded beside the database while the preview was
        // shown goes with the answer.
        EXPECT_TRUE(restos(trabajo_).isEmpty()) << restos(trabajo_).join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(RestaurarTest, CancellingTheChoiceReturnsCancelled) {
    clsGestorCopiaSeguridad g;
    preparar(g, trabajo_);
    g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
    Guion guion;
    guion.paso(QStringLiteral("F_ELEGIR"), cancelar());
    bool cancelado = false;
    EXPECT_TRUE(g.booRestaurar(cancelado));
    EXPECT_TRUE(cancelado);
    // The warning belongs to accepting a file, so leaving the dialog without one shows no message.
    EXPECT_TRUE(mensajes().requests().empty());
}

TEST_F(RestaurarTest, AKeyDifferingOnlyInCaseIsAccepted) {
    clsGestorCopiaSeguridad g;
    preparar(g, trabajo_);
    // The same key as kClave, which the backup was made with, in lower case.
    g.strClave = QStringLiteral("cop_560/561_2005");
    g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
    Guion guion;
    guion.paso(QStringLiteral("F_ELEGIR"), elegirCopia(copia_));
    bool cancelado = true;
    EXPECT_TRUE(g.booRestaurar(cancelado)) << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(cancelado);
    // A true result alone would not show that the file was replaced; the changed bytes do.
    EXPECT_NE(leer(base_), despues_);
}

TEST_F(RestaurarTest, WithoutQueriesNoPreviewIsShown) {
    // preparar() sets no queries and this test adds none, which is what makes the restore skip the
    // preview.
    clsGestorCopiaSeguridad g;
    preparar(g, trabajo_);
    g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
    Guion guion;  // only the choice: a preview would be an unexpected window
    guion.paso(QStringLiteral("F_ELEGIR"), elegirCopia(copia_));
    bool cancelado = true;
    EXPECT_TRUE(g.booRestaurar(cancelado));
    EXPECT_FALSE(cancelado) << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    // Lists the windows that did appear, so a preview would show up here as a second entry.
    EXPECT_EQ(guion.vistas(), QStringList{QStringLiteral("F_ELEGIR")});
}

TEST_F(RestaurarTest, ABackupOfAnotherExerciseIsACancelAfterItsMessage) {
    // A database without the saved query "RESUMEN_DECLARANTES".
    ASSERT_TRUE(testsupport::createDatabase(base_, QStringLiteral("CREATE TABLE PERSONAS (NIF TEXT);")));
    // Taken while that small database is in place, so this backup carries it. The next line puts a
    // normal database back as the target.
    const QString ajena = hacerCopia();
    ASSERT_TRUE(crearBaseTrabajo(base_, 1, 1));
    const QByteArray antes = leer(base_);
    // Making the second backup may have recorded messages, and the search below should see just
    // those of the restore.
    mensajes().clear();
    bool cancelado = false;
    // No preview step is scripted: the exercise check ends the restore before that window.
    EXPECT_TRUE(restaurar(trabajo_, ajena, cancelado, false));
    EXPECT_TRUE(cancelado);
    EXPECT_TRUE(mensajes().texts().contains(
        QStringLiteral("No se recuperarán los datos por no ser una copia de seguridad de este ejercicio")));
    // The comparison is with this test's own rebuilt database, since the fixture's despues_ was
    // read from an earlier one.
    EXPECT_EQ(leer(base_), antes);
    EXPECT_TRUE(restos(trabajo_).isEmpty()) << restos(trabajo_).join(QLatin1Char(' ')).toStdString();
}

TEST_F(RestaurarTest, ABackupMadeElsewhereIsRestoredBelowTheCurrentFolder) {
    // The backup is moved away from the folder it was made in, and the restore is aimed at a
    // third, empty folder.
    const QString lejos = folder_.root() + QStringLiteral("/lejos/copia.KVO");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(lejos).absolutePath()));
    ASSERT_TRUE(QFile::copy(copia_, lejos));
    const QString otra = folder_.root() + QStringLiteral("/Otro puesto");
    ASSERT_TRUE(QDir().mkpath(otra));
    bool cancelado = true;
    ASSERT_TRUE(restaurar(otra, lejos, cancelado));
    // The target comes from the manager's current folder and the file's name, not from where the
    // backup lies or was made.
    EXPECT_EQ(filasDe(otra + QStringLiteral("/TD560W04.mdb")).size(), 3 + 3 + 6 + 2);
    // The folder the backup came from still has its own database, untouched.
    EXPECT_EQ(leer(base_), despues_);
}

TEST_F(RestaurarTest, ATargetStillOpenIsNotReplaced) {
    platform::Database abierta;
    // Held open through the restore by this same process, which must count as in use just as
    // another program would.
    ASSERT_TRUE(abierta.open(base_, false, false));
    bool cancelado = false;
    // Unlike a refusal by the user, this is a failure, so the result is false.
    EXPECT_FALSE(restaurar(trabajo_, copia_, cancelado));
    EXPECT_TRUE(
        mensajes().texts().join(QLatin1Char('\n')).contains(QStringLiteral("está abierto en este programa o en otro")));
    abierta.close();
    EXPECT_EQ(leer(base_), despues_);
    // The refusal comes without leaving a safety copy behind.
    EXPECT_FALSE(QFileInfo::exists(bak(1)));
}

TEST_F(RestaurarTest, UndoingPutsThePreviousFileBack) {
    clsGestorCopiaSeguridad g;
    ASSERT_NO_FATAL_FAILURE(restaurarGuardando(g));
    ASSERT_EQ(g.colRestaurados().size(), 1u);
    // The record names the safety copy it would be undone from, here the first free number.
    EXPECT_EQ(g.colRestaurados()[0].strCopiaSeguridad, bak(1));
    // Shows that the restore did change the file; otherwise the comparison after the undo would
    // prove nothing.
    EXPECT_NE(leer(base_), despues_);
    EXPECT_TRUE(g.booDeshacerRestauracion());
    EXPECT_EQ(leer(base_), despues_);
    // A completed undo empties the record.
    EXPECT_TRUE(g.colRestaurados().empty());
}

// A group the office shares: any group but the test's own.
gid_t grupoCompartido() { return ::getegid() == 4242 ? 4243 : 4242; }

TEST_F(RestaurarTest, TheRestoredDatabaseAndItsUndoKeepTheModeAndGroupOfTheFileTheyReplace) {
    // As the office left it: read and write for the folder's group.
    if (::chown(QFile::encodeName(base_).constData(), static_cast<uid_t>(-1), grupoCompartido()) != 0)
        GTEST_SKIP() << "giving a file another group needs privileges this run lacks";
    // Read and write for owner and group, nothing for others. A restored file created with
    // owner-only permissions would lock the group out, which is what the checks below look for.
    ASSERT_EQ(::chmod(QFile::encodeName(base_).constData(), 0660), 0);
    // In a network installation: a local one's files are the owner's alone.
    platform::setNetworkWorkFolder(trabajo_);
    // The network folder is a setting of the whole process. The destructor resets it even when an
    // assertion leaves the test early, so later tests run as a local installation again.
    struct Local {
        ~Local() { platform::setNetworkWorkFolder(QString()); }
    } local;
    clsGestorCopiaSeguridad g;
    ASSERT_NO_FATAL_FAILURE(restaurarGuardando(g));
    EXPECT_NE(leer(base_), despues_);
    // st_mode also carries the file type; the mask keeps the permission bits, so a regular file's
    // 0100660 compares as 0660.
    EXPECT_EQ(estado(base_).st_mode & 07777, 0660u);
    EXPECT_EQ(estado(base_).st_gid, grupoCompartido());
    // The undo puts another file in the same place, so mode and group are checked a second time
    // after it.
    ASSERT_TRUE(g.booDeshacerRestauracion());
    EXPECT_EQ(leer(base_), despues_);
    EXPECT_EQ(estado(base_).st_mode & 07777, 0660u);
    EXPECT_EQ(estado(base_).st_gid, grupoCompartido());
}

// A local installation's working database and its safety copy are the
// owner's alone, whatever the file they replace let others read.
TEST_F(RestaurarTest, InALocalInstallationTheRestoredDatabaseAndItsSafetyCopyAreTheOwnersAlone) {
    // Starts readable by everyone. No network folder is set here, so both files must end at 0600
    // instead of keeping 0644.
    ASSERT_EQ(::chmod(QFile::encodeName(base_).constData(), 0644), 0);
    clsGestorCopiaSeguridad g;
    ASSERT_NO_FATAL_FAILURE(restaurarGuardando(g));
    EXPECT_EQ(estado(base_).st_mode & 07777, 0600u);
    EXPECT_EQ(estado(bak(1)).st_mode & 07777, 0600u);
    EXPECT_EQ(leer(bak(1)), despues_);
}

// The safety copy is the old file under a second name: once the restored
// file is in its place, changes to it never reach the copy.
TEST_F(RestaurarTest, TheSafetyCopyKeepsTheOldFileWhateverTheRestoredOneBecomes) {
    clsGestorCopiaSeguridad g;
    ASSERT_NO_FATAL_FAILURE(restaurarGuardando(g));
    EXPECT_EQ(leer(bak(1)), despues_);
    // Different inodes mean two separate files. Had the restore written into the old file in
    // place, both names would show the same inode and the copy would change with it.
    EXPECT_NE(estado(bak(1)).st_ino, estado(base_).st_ino);
    // The work folder's name for the old file is gone once the restored one takes its place, which
    // leaves the copy's name as the single link.
    EXPECT_EQ(estado(bak(1)).st_nlink, 1u) << "no other name holds the old file";
    QFile restaurada(base_);
    // Appending changes the restored file in place, so a copy sharing its data would show the
    // added text.
    ASSERT_TRUE(restaurada.open(QIODevice::Append));
    ASSERT_GT(restaurada.write("escrito después"), 0);
    restaurada.close();
    EXPECT_EQ(leer(bak(1)), despues_);
}

// A restore reads, copies and replaces only plain files with one name: a
// link (another user's plant, to have us copy the file it names into the
// copies' folder or write over it) or a second name in a target's place, or
// a link chosen as the backup, is refused with a box naming it, and neither
// the file it names nor anything of the folder changes.
TEST_F(RestaurarTest, AFileOfTheRestoreThatIsNoPlainFileWithOneNameIsRefused) {
    const QString ajeno = folder_.root() + QStringLiteral("/otra/privado.mdb");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ajeno).absolutePath()));
    // One row per kind of planted file. A symbolic link is tried in both places, a hard link in
    // the target's place.
    struct Caso {
        const char* nombre;
        bool enLaCopia;  // in the backup's place, not the target's
        bool enlaceDuro;
    };
    const Caso casos[] = {
        {"target_link", false, false}, {"target_second_name", false, true}, {"backup_link", true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Rebuilt for each case, so its link count starts at 1. With 1 declarant and 2 returns it
        // also differs from the working database and from the backup.
        ASSERT_TRUE(crearBaseTrabajo(ajeno, 1, 2));
        ASSERT_EQ(::chmod(QFile::encodeName(ajeno).constData(), 0600), 0);
        const QByteArray bytesAjeno = leer(ajeno);
        const QString lugar = c.enLaCopia ? trabajo_ + QStringLiteral("/plantada.KVO") : base_;
        // Lies outside the work folder, so the database set aside does not appear in the listings
        // compared below.
        const QString apartado = folder_.root() + QStringLiteral("/apartado");
        if (!c.enLaCopia) {
            // Frees the name: neither link() nor symlink() replaces an existing entry.
            ASSERT_TRUE(QFile::rename(base_, apartado));
        }
        const QByteArray desde = QFile::encodeName(ajeno);
        ASSERT_EQ(c.enlaceDuro ? ::link(desde.constData(), QFile::encodeName(lugar).constData())
                               : ::symlink(desde.constData(), QFile::encodeName(lugar).constData()),
                  0);
        // Taken after planting, so the link itself is part of the expected listing and any extra
        // file, hidden ones included, or a "_bak" folder would show.
        const QStringList antes = QDir(trabajo_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        mensajes().clear();

        bool cancelado = false;
        // No preview step is scripted, because the refusal comes before that window.
        EXPECT_FALSE(restaurar(trabajo_, c.enLaCopia ? lugar : copia_, cancelado, false));
        const QString textos = mensajes().texts().join(QLatin1Char('\n'));
        EXPECT_TRUE(textos.contains(QStringLiteral("El fichero '%1' es un enlace").arg(lugar))) << textos.toStdString();
        EXPECT_EQ(leer(ajeno), bytesAjeno);
        EXPECT_EQ(estado(ajeno).st_mode & 07777, 0600u);
        // A hard link is a second name and counts, giving 2; a symbolic link is a file of its own
        // and leaves the count at 1.
        EXPECT_EQ(estado(ajeno).st_nlink, c.enlaceDuro ? 2u : 1u);
        EXPECT_EQ(QDir(trabajo_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), antes);
        // What was planted is still there as planted, not replaced by a regular file.
        EXPECT_EQ(QFileInfo(lugar).isSymLink(), !c.enlaceDuro);

        // Removes the planted name, not the file it leads to, and then the database returns to its
        // place for the next case.
        ASSERT_TRUE(QFile::remove(lugar));
        if (!c.enLaCopia) {
            ASSERT_TRUE(QFile::rename(apartado, base_));
        }
    }
}

TEST_F(RestaurarTest, ASafetyCopyIsNeverWrittenThroughALinkInTheCopiesFolder) {
    const QString fuera = folder_.root() + QStringLiteral("/ajena");
    ASSERT_TRUE(QDir().mkpath(fuera));
    // The copies' folder itself is the link here, leading to an empty folder outside the work
    // folder.
    ASSERT_EQ(::symlink(QFile::encodeName(fuera).constData(),
                        QFile::encodeName(trabajo_ + QStringLiteral("/_bak")).constData()),
              0);
    bool cancelado = false;
    EXPECT_FALSE(restaurar(trabajo_, copia_, cancelado));
    // A copy written through the link would land here. The database is unchanged too: without its
    // safety copy the restore does not go on to replace it.
    EXPECT_TRUE(QDir(fuera).isEmpty());
    EXPECT_EQ(leer(base_), despues_);
    EXPECT_TRUE(mensajes().texts().join(QLatin1Char('\n')).contains(QStringLiteral("es un enlace")));
}

TEST_F(RestaurarTest, ASafetyCopyIsNeverWrittenThroughALinkInItsPlace) {
    ASSERT_TRUE(QDir().mkpath(trabajo_ + QStringLiteral("/_bak")));
    const QString fuera = folder_.root() + QStringLiteral("/ajena.txt");
    // The link points at a file that does not exist, so writing through it would create that file,
    // and its absence afterwards is the proof.
    ASSERT_EQ(::symlink(QFile::encodeName(fuera).constData(), QFile::encodeName(bak(1)).constData()), 0);
    bool cancelado = false;
    // The result is left unchecked: this test is about the link and the file it names, not about
    // whether the restore goes on.
    restaurar(trabajo_, copia_, cancelado);
    EXPECT_FALSE(QFileInfo::exists(fuera));
    // QFileInfo::exists() follows links and reports false for this dangling one, so the link has
    // to be looked for with isSymLink().
    EXPECT_TRUE(QFileInfo(bak(1)).isSymLink());
}

TEST_F(RestaurarTest, ALockFileThatIsALinkIsRefusedAndTheFileItNamesStays) {
    const QString ajeno = folder_.root() + QStringLiteral("/privado.txt");
    ASSERT_TRUE(escribir(ajeno, "de otro"));
    ASSERT_EQ(::chmod(QFile::encodeName(ajeno).constData(), 0600), 0);
    // Asked of the database class, so the link is planted at the very path it uses for the lock.
    const QString bloqueo = platform::Database::lockFilePath(base_);
    // An existing lock file would make symlink() fail; there may be none, so the result is
    // ignored.
    QFile::remove(bloqueo);
    ASSERT_EQ(::symlink(QFile::encodeName(ajeno).constData(), QFile::encodeName(bloqueo).constData()), 0);
    bool cancelado = false;
    EXPECT_FALSE(restaurar(trabajo_, copia_, cancelado));
    EXPECT_EQ(leer(base_), despues_);
    // Opening the lock through the link could truncate the file or change its permissions, so both
    // contents and mode are checked.
    EXPECT_EQ(leer(ajeno), QByteArray("de otro"));
    EXPECT_EQ(estado(ajeno).st_mode & 07777, 0600u);
    EXPECT_TRUE(mensajes().texts().join(QLatin1Char('\n')).contains(QStringLiteral("no es un archivo corriente")))
        << mensajes().texts().join(QLatin1Char('\n')).toStdString();
}

// A restore killed half way leaves its extracted image, with taxpayers'
// data, beside the database under a hidden name: the next restore removes
// it, and nothing else of the folder.
TEST_F(RestaurarTest, WhatAKilledRestoreLeftBesideTheDatabaseGoesAtTheNextOne) {
    // Both names begin with the database's name behind a dot. They differ in the ending: six
    // letters and digits here, "notas.txt" in the other. Removing by the beginning alone would
    // take the user's file as well.
    const QString resto = trabajo_ + QStringLiteral("/.TD560W04.mdb.aB3xY9");
    const QString ajeno = trabajo_ + QStringLiteral("/.TD560W04.mdb.notas.txt");
    ASSERT_TRUE(escribir(resto, "imagen a medias"));
    ASSERT_TRUE(escribir(ajeno, "del usuario"));
    bool cancelado = true;
    ASSERT_TRUE(restaurar(trabajo_, copia_, cancelado)) << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(resto));
    EXPECT_TRUE(QFileInfo::exists(ajeno));
}

TEST_F(RestaurarTest, InEuskeraTheMessagesAreEuskera) {
    clsGestorCopiaSeguridad g;
    preparar(g, trabajo_);
    // Must follow preparar(), which sets the language to "C".
    g.strIdioma = QStringLiteral("E");
    g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
    QByteArray hostil = leer(copia_);
    // Cutting the last 100 bytes makes the backup incomplete, which brings up an error message to
    // check besides the warning.
    hostil.chop(100);
    ASSERT_TRUE(escribir(copia_, hostil));
    Guion guion;
    guion.paso(QStringLiteral("F_ELEGIR"), elegirCopia(copia_));
    bool cancelado = false;
    EXPECT_FALSE(g.booRestaurar(cancelado));
    // The warning comes first and the report of the missing data second, so the damage is reported
    // after the user has accepted the warning. Fatal, because both entries are indexed below.
    ASSERT_EQ(mensajes().requests().size(), 2u);
    EXPECT_EQ(mensajes().requests()[0].title,
              QStringLiteral("Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia"));
    EXPECT_TRUE(mensajes().requests()[0].text.startsWith(QStringLiteral("Segurtasun kopia berreskuratzen baduzu")));
    EXPECT_TRUE(mensajes().requests()[1].text.contains(QStringLiteral("amaieran datuak falta zaizkio")))
        << mensajes().requests()[1].text.toStdString();
}

}  // namespace
}  // namespace backupmgr_tests
