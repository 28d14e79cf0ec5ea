// The save road: the dialog, the overwrite question, files that cannot be
// saved, and a chosen file that is replaced only by a verified backup.
#include "backupmgr/clsGestorCopiaSeguridad.h"
#include "backupmgr/tests/PruebasCopia.h"

#include "backupmgr/ListaCarpetas.h"

#include "common/platform/Database.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace backupmgr_tests {
namespace {

// Fixture for the save tests: each one sets up a manager, queues the answer to the save window and
// calls booSalvar, then checks four things: the returned bool, the cancelled flag, the chosen path
// and the files on disk. The bool alone does not tell the outcome: saved is true with the flag
// false, cancelled is true with the flag true, and failed is false with the flag false.
class SalvarTest : public CarpetaCopiaTest {
protected:
    // booSalvar with the dialog answered by `accion`.
    bool salvar(clsGestorCopiaSeguridad& g, QString& fichero, bool& cancelado, Guion::Accion accion) {
        // The answer is queued before booSalvar because that call returns only after its window
        // has been answered; the script object has to live until then, so it is a local of this
        // method.
        Guion guion;
        guion.paso(QStringLiteral("F_GUARDAR"), std::move(accion));
        return g.booSalvar(fichero, cancelado);
    }
    // The path that results when the proposed name is accepted as it stands; the window shows the
    // name without its extension. Tests put an older file here to bring up the overwrite question,
    // or look here to see that no backup was made.
    QString defecto() const { return trabajo_ + QStringLiteral("/Copia Seguridad 560 2005.KVO"); }
    // Saves the working database under the default name; the answer, and
    // every box's text.
    bool salvarBase(QString& textos) {
        clsGestorCopiaSeguridad g;
        preparar(g, trabajo_);
        g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
        QString fichero;
        bool cancelado = true;
        // The cancelled flag is not passed on. A true from this method means saved only because
        // the window is accepted here: booSalvar gives true for a cancelled save as well.
        const bool hecho = salvar(g, fichero, cancelado, aceptarGuardar());
        // Joined into one text so that a caller can search for a message whichever box carried it.
        // Boxes recorded before the save are included unless the caller cleared them.
        textos = mensajes().texts().join(QLatin1Char('\n'));
        return hecho;
    }
};

TEST_F(SalvarTest, TheDialogOpensInTheWorkFolderWithTheDefaultName) {
    clsGestorCopiaSeguridad g;
    preparar(g, trabajo_);
    g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
    QString fichero;
    // Starts at the opposite of the expected value, here and in the tests below that check it, so
    // that the check fails if booSalvar leaves the flag alone.
    bool cancelado = true;
    // The checks run inside the window's answer, while its widgets exist; the last line then
    // accepts it. The typed "copia.bak" has to come out as "copia.KVO": the extension is replaced,
    // not added to.
    EXPECT_TRUE(salvar(g, fichero, cancelado, [this](QWidget& v) {
        EXPECT_EQ(v.findChild<QLineEdit*>(QStringLiteral("txtArchivo"))->text(),
                  QStringLiteral("Copia Seguridad 560 2005"));
        EXPECT_EQ(v.findChild<backupmgr::ListaCarpetas*>(QStringLiteral("Carpeta"))->Path(), trabajo_);
        aceptarGuardar(QStringLiteral("copia.bak"))(v);
    }));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(fichero, trabajo_ + QStringLiteral("/copia.KVO"));
    EXPECT_TRUE(QFileInfo(fichero).isFile());
}

TEST_F(SalvarTest, CancellingTheDialogWritesNothingAndKeepsThePath) {
    clsGestorCopiaSeguridad g;
    preparar(g, trabajo_);
    g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
    // A text that no save could produce, so that any assignment to the path shows.
    QString fichero = QStringLiteral("sin cambiar");
    bool cancelado = false;
    // Cancelling is not a failure: the answer is true, and the flag alone sets it apart from a
    // finished save.
    EXPECT_TRUE(salvar(g, fichero, cancelado, cancelar()));
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(fichero, QStringLiteral("sin cambiar"));
    EXPECT_FALSE(QFileInfo::exists(defecto()));
    EXPECT_TRUE(QDir(folder_.tempFolder()).isEmpty(QDir::Files)) << "the body made before the dialog is removed";
}

TEST_F(SalvarTest, AnExistingFileIsReplacedOnlyAfterYes) {
    ASSERT_TRUE(escribir(defecto(), "copia anterior"));
    // No has to come before Yes: the first round leaves the old file in place, and the second
    // needs it there to be asked again.
    for (const bool si : {false, true}) {
        clsGestorCopiaSeguridad g;
        preparar(g, trabajo_);
        g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
        // Cleared in each round so that the single request counted below belongs to this save.
        mensajes().clear();
        mensajes().script(si ? platform::MessageAnswer::Yes : platform::MessageAnswer::No);
        QString fichero;
        bool cancelado = !si;
        EXPECT_TRUE(salvar(g, fichero, cancelado, aceptarGuardar()));
        // Stops the test when the count is wrong, since the lines below index the first request.
        ASSERT_EQ(mensajes().requests().size(), 1u);
        EXPECT_EQ(mensajes().requests()[0].kind, platform::MessageKind::Question);
        EXPECT_EQ(mensajes().requests()[0].title, QStringLiteral("KVO"));
        EXPECT_EQ(mensajes().requests()[0].text, QStringLiteral("El Fichero ya existe ¿Desea sobreescribirlo?"));
        EXPECT_EQ(cancelado, !si);
        EXPECT_EQ(fichero, defecto()) << "the chosen path either way";
        // After Yes the start of the file is enough to tell the new backup from the old text,
        // which begins with "cop"; after No the whole content has to match.
        if (si)
            EXPECT_EQ(leer(defecto()).left(3), QByteArray("185"));
        else
            EXPECT_EQ(leer(defecto()), QByteArray("copia anterior"));
    }
}

// A file that cannot be saved fails the save after its box, and leaves an
// existing file of the chosen name as it was.
struct CasoFallido {
    const char* nombre;
    // Folder of the extra file, relative to the work folder; empty for the work folder itself.
    const char* subRuta;
    const char* fichero;
    // A fragment of the expected box, searched for within the joined texts, so it need not be the
    // whole message.
    const char* mensaje;
};

// Found by GoogleTest through its name and signature; without it a failing case would be printed
// as the raw bytes of its pointers.
void PrintTo(const CasoFallido& c, std::ostream* os) { *os << c.nombre; }

// WithParamInterface is added on its own because SalvarTest already brings the Test base;
// TestWithParam would bring a second one.
class SalvarFallidoTest : public SalvarTest, public ::testing::WithParamInterface<CasoFallido> {};

// The test creates none of these extra files. The second name has 18 characters against a limit of
// 15, and the third folder has 36 against 30, so both expect the message of the limit although the
// file is absent too.
const CasoFallido kCasosFallidos[] = {
    {"missing_file", "", "NOEXISTE.mdb", "No se ha podido comprimir el fichero"},
    {"name_longer_than_15", "", "TD560W04_largo.mdb", "su nombre 15"},
    {"subfolder_longer_than_30", "una carpeta de más de treinta letras", "TD560W04.mdb", "su carpeta admite 30"},
};

TEST_P(SalvarFallidoTest, FailsAfterItsBoxAndWritesNothing) {
    const CasoFallido& c = GetParam();
    ASSERT_TRUE(escribir(defecto(), "copia anterior"));
    clsGestorCopiaSeguridad g;
    preparar(g, trabajo_);
    // A file that can be saved goes in first: one bad entry after it must still fail the whole
    // backup.
    g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
    g.booAgregarFichero(QString::fromUtf8(c.subRuta), QString::fromUtf8(c.fichero));
    // Answers the overwrite question, which comes up because the old copy already has the chosen
    // name.
    mensajes().script(platform::MessageAnswer::Yes);
    QString fichero;
    bool cancelado = true;
    EXPECT_FALSE(salvar(g, fichero, cancelado, aceptarGuardar()));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(fichero, defecto());
    const QString textos = mensajes().texts().join(QLatin1Char('\n'));
    EXPECT_TRUE(textos.contains(QString::fromUtf8(c.mensaje))) << textos.toStdString();
    EXPECT_EQ(leer(defecto()), QByteArray("copia anterior"));
    EXPECT_TRUE(restos(trabajo_).isEmpty()) << restos(trabajo_).join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QDir(folder_.tempFolder()).isEmpty(QDir::Files));
}

// The last argument gives each case its readable name, as in "missing_file", instead of an index.
// GoogleTest requires these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, SalvarFallidoTest, ::testing::ValuesIn(kCasosFallidos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(SalvarTest, ADatabaseStillOpenIsNotSaved) {
    // Has to stay open until salvarBase has returned, as the open connection is what the save must
    // refuse.
    platform::Database abierta;
    ASSERT_TRUE(abierta.open(base_, false, false));
    QString textos;
    EXPECT_FALSE(salvarBase(textos));
    EXPECT_TRUE(textos.contains(QStringLiteral("está abierto en este programa o en otro"))) << textos.toStdString();
    EXPECT_FALSE(QFileInfo::exists(defecto()));
    abierta.close();
}

// A lock file that is there but cannot be locked (another user's that this
// one may not write; here something that is no file) keeps no one out: the
// backup is refused, never made without its lock.
TEST_F(SalvarTest, ALockFileThatCannotBeLockedRefusesTheBackup) {
    const QString bloqueo = platform::Database::lockFilePath(base_);
    // A lock file may or may not be there, so the result is ignored; one left in place would make
    // mkdir fail. A folder cannot be opened for writing even by root, which a file without
    // permissions would not guarantee.
    QFile::remove(bloqueo);
    ASSERT_TRUE(QDir().mkdir(bloqueo));
    QString textos;
    EXPECT_FALSE(salvarBase(textos));
    EXPECT_TRUE(textos.contains(QStringLiteral("No se puede reservar el fichero"))) << textos.toStdString();
    EXPECT_FALSE(QFileInfo::exists(defecto()));
}

TEST_F(SalvarTest, AHalfWrittenDatabaseIsSavedAsItWasBeforeThatWrite) {
    // A writer that died in the middle of a write: the file holds some of
    // its pages, its journal the old ones. Made by copying both while a
    // transaction has spilled pages into the file.
    const QString origen = folder_.root() + QStringLiteral("/origen.mdb");
    ASSERT_TRUE(crearBaseTrabajo(origen, 40, 5));
    // Read before the transaction starts: these rows are what the restored backup is compared with
    // at the end.
    const QStringList antes = filasDe(origen);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(origen).constData(), &db), SQLITE_OK);
        // With room for two pages in its cache, SQLite must write changed pages into the file
        // before any commit, after saving the old ones in the journal. BEGIN without COMMIT keeps
        // that journal on disk.
        sqlite3_exec(db, "PRAGMA cache_size=2; BEGIN; DELETE FROM DECLARACION560; UPDATE PERSONAS SET NOMBRE = 'X';",
                     nullptr, nullptr, nullptr);
        ASSERT_GT(leer(origen + QStringLiteral("-journal")).size(), 0) << "no page was spilled";
        // QFile::copy does not overwrite, so the fixture's database has to go first.
        QFile::remove(base_);
        ASSERT_TRUE(QFile::copy(origen, base_));
        // SQLite finds a journal by the database's name plus "-journal", so the copy must be
        // renamed along with its database. Both are copied before the ROLLBACK, which undoes the
        // spilled pages in the origin and ends its journal.
        ASSERT_TRUE(QFile::copy(origen + QStringLiteral("-journal"), base_ + QStringLiteral("-journal")));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    clsGestorCopiaSeguridad g;
    preparar(g, trabajo_);
    g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
    QString fichero;
    bool cancelado = true;
    ASSERT_TRUE(salvar(g, fichero, cancelado, aceptarGuardar()))
        << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    // The journal is gone from the work folder, so the interrupted write was undone in the
    // database itself and not just in the backup.
    EXPECT_FALSE(QFileInfo::exists(base_ + QStringLiteral("-journal")));
    // What the backup holds is the database before the interrupted write.
    const QString otra = folder_.root() + QStringLiteral("/otra");
    // Restored into a separate folder, so that the rows compared come from the backup and not from
    // the working database.
    ASSERT_TRUE(QDir().mkpath(otra));
    bool restaurado = false;
    ASSERT_TRUE(restaurar(otra, fichero, restaurado));
    EXPECT_EQ(filasDe(otra + QStringLiteral("/TD560W04.mdb")), antes);
}

TEST_F(SalvarTest, TheCallersSpellingIsKeptAndTheFileFoundWithoutRegardToCase) {
    ASSERT_TRUE(QFile::rename(base_, trabajo_ + QStringLiteral("/td560w04.MDB")));
    clsGestorCopiaSeguridad g;
    preparar(g, trabajo_);
    g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
    QString fichero;
    bool cancelado = true;
    EXPECT_TRUE(salvar(g, fichero, cancelado, aceptarGuardar()))
        << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    // The name stored at byte 150 is the one the caller gave, not "td560w04.MDB" from the disk: 12
    // characters filled up with 3 blanks to 15.
    EXPECT_EQ(leer(fichero).mid(150, 15), QByteArray("TD560W04.mdb   "));
}

TEST_F(SalvarTest, AKeyLongerThan40NeverVerifiesAndReplacesNothing) {
    ASSERT_TRUE(escribir(defecto(), "copia anterior"));
    clsGestorCopiaSeguridad g;
    preparar(g, trabajo_);
    // One character over the limit of 40. Set after preparar, so that nothing done there can
    // replace it.
    g.strClave = QString(41, QLatin1Char('K'));
    g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
    mensajes().script(platform::MessageAnswer::Yes);
    QString fichero;
    bool cancelado = true;
    EXPECT_FALSE(salvar(g, fichero, cancelado, aceptarGuardar()));
    EXPECT_EQ(fichero, defecto());
    // The box carries the restore's title although the user is saving: the key fails when the new
    // backup is read back.
    EXPECT_TRUE(mensajes().titles().contains(QStringLiteral("Restaurar copia de seguridad")));
    EXPECT_EQ(leer(defecto()), QByteArray("copia anterior")) << "a backup that does not verify replaces nothing";
    EXPECT_TRUE(restos(trabajo_).isEmpty());
}

TEST_F(SalvarTest, AFolderThatCannotBeWrittenGivesAnEmptyPath) {
    const QString cerrada = folder_.root() + QStringLiteral("/cerrada");
    ASSERT_TRUE(QDir().mkpath(cerrada));
    // The folder can still be listed and entered, but no file can be created in it. Root is not
    // held by these permissions, hence the skip below.
    ASSERT_TRUE(QFile::setPermissions(cerrada, QFile::ReadOwner | QFile::ExeOwner));
    if (QFileInfo(cerrada).isWritable()) GTEST_SKIP() << "running as a user that writes anywhere";
    clsGestorCopiaSeguridad g;
    preparar(g, trabajo_);
    g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
    QString fichero;
    bool cancelado = true;
    EXPECT_FALSE(salvar(g, fichero, cancelado, [cerrada](QWidget& v) {
        v.findChild<backupmgr::ListaCarpetas*>(QStringLiteral("Carpeta"))->setPath(cerrada);
        aceptarGuardar()(v);
    }));
    // Unlike the failures above, which keep the chosen path, this one gives none back.
    EXPECT_TRUE(fichero.isEmpty());
    QFile::setPermissions(cerrada, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace backupmgr_tests

namespace backupmgr_tests {
namespace {

// A file system of its own, mounted over `carpeta` for the test's life,
// with room for `kib` KiB: a disk that fills up. Root only.
class DiscoPequeno {
public:
    // The mount hides whatever the folder already holds until it is unmounted. The user is checked
    // first, so mount is not even run without root; a mount that fails also leaves montado()
    // false, which the caller has to check before relying on the size.
    DiscoPequeno(const QString& carpeta, int kib) : carpeta_(carpeta) {
        QDir().mkpath(carpeta);
        montado_ =
            ::geteuid() == 0 &&
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=%1k,mode=0700").arg(kib), QStringLiteral("tmpfs"), carpeta}) == 0;
    }
    // Unmounts only what this object mounted, so a folder left unmounted is not touched.
    ~DiscoPequeno() {
        if (montado_) QProcess::execute(QStringLiteral("umount"), {carpeta_});
    }
    // A copy would unmount the same folder a second time.
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;
    bool montado() const { return montado_; }

private:
    QString carpeta_;
    bool montado_ = false;
};

// A save whose temporary folder fills up, and a restore into a folder whose
// disk has no room for the database: each box says the disk is full and
// which folder's, and nothing is written or replaced.
TEST_F(SalvarTest, AFullDiskIsSaidToBeFullWithItsFolder) {
    // Shows that a backup succeeds while there is room, so the failure below can be put down to
    // the small disk. The file is then deleted to keep it out of the next save.
    const QString copia = hacerCopia();
    ASSERT_FALSE(copia.isEmpty());
    QFile::remove(copia);
    {
        // Mounted over the temporary folder with 4 KiB. The block ends the mount before the next
        // hacerCopia, which needs the real folder again.
        DiscoPequeno lleno(folder_.tempFolder(), 4);
        if (!lleno.montado()) GTEST_SKIP() << "mounting a small file system needs root";
        mensajes().clear();
        QString textos;
        EXPECT_FALSE(salvarBase(textos));
        EXPECT_TRUE(textos.contains(
            QStringLiteral("No queda espacio en el disco de la carpeta '%1'").arg(folder_.tempFolder())))
            << textos.toStdString();
        EXPECT_FALSE(QFileInfo::exists(defecto()));
    }
    const QString buena = hacerCopia();
    ASSERT_FALSE(buena.isEmpty());
    const QString destino = folder_.root() + QStringLiteral("/sin sitio");
    // Here the destination is the small disk, with 16 KiB, and the temporary folder has its normal
    // room; the box must therefore name the destination.
    DiscoPequeno lleno(destino, 16);
    ASSERT_TRUE(lleno.montado());
    mensajes().clear();
    bool cancelado = false;
    EXPECT_FALSE(restaurar(destino, buena, cancelado));
    const QString textos = mensajes().texts().join(QLatin1Char('\n'));
    EXPECT_TRUE(textos.contains(QStringLiteral("No queda espacio en el disco de la carpeta '%1'").arg(destino)))
        << textos.toStdString();
    // Hidden entries are counted too, so a partly written file under a dotted name would be
    // noticed.
    EXPECT_TRUE(QDir(destino).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A file to save that is a link (to a file another user chose) or a second
// name of another file is refused with a box naming it; no backup is made
// and the file it names stays as it was.
TEST_F(SalvarTest, AFileToSaveThatIsNoPlainFileWithOneNameIsRefused) {
    const QString ajeno = folder_.root() + QStringLiteral("/privado.mdb");
    // The first round uses a symbolic link and the second a hard link. Both must bring the same
    // box, though a hard link looks like a plain file and shows only in its link count.
    for (const bool duro : {false, true}) {
        SCOPED_TRACE(duro ? "second_name" : "link");
        ASSERT_TRUE(crearBaseTrabajo(ajeno, 1, 1));
        ASSERT_EQ(::chmod(QFile::encodeName(ajeno).constData(), 0600), 0);
        const QByteArray bytes = leer(ajeno);
        // Neither link nor symlink replaces an existing name, so the working database has to be
        // removed first.
        ASSERT_TRUE(QFile::remove(base_));
        const QByteArray de = QFile::encodeName(ajeno), a = QFile::encodeName(base_);
        ASSERT_EQ(duro ? ::link(de.constData(), a.constData()) : ::symlink(de.constData(), a.constData()), 0);
        mensajes().clear();
        QString textos;
        EXPECT_FALSE(salvarBase(textos));
        EXPECT_TRUE(textos.contains(QStringLiteral("El fichero '%1' es un enlace").arg(base_))) << textos.toStdString();
        EXPECT_FALSE(QFileInfo::exists(defecto()));
        EXPECT_TRUE(QDir(folder_.tempFolder()).isEmpty(QDir::Files | QDir::Hidden));
        EXPECT_EQ(leer(ajeno), bytes);
        struct stat st = {};
        ASSERT_EQ(::stat(de.constData(), &st), 0);
        // The mask drops the file type and leaves the permission bits: the refused save must not
        // have changed the mode of the linked file.
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        // Removes the link and not the file it leads to, then puts a plain database back for the
        // next round.
        ASSERT_TRUE(QFile::remove(base_));
        ASSERT_TRUE(crearBaseTrabajo(base_, 3, 2));
    }
}

}  // namespace
}  // namespace backupmgr_tests
