// The installation file list of the program INI, on a copy of the built
// main folder with its own Windows and System folders.
#include "retdesk/clsInstalacion.h"

#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/TempMainFolder.h"
#include "common/testing/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using retdesk::clsInstalacion;

// Each test gets its own copy of the main folder, a work folder and a folder outside both, and
// starts with no INI. The tests write the list key by key, run the checker, then look at the files
// on disk and at the boxes recorded meanwhile.
class Instalacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(principal_.isValid());
        ASSERT_TRUE(trabajo_.isValid());
        ASSERT_TRUE(fuera_.isValid());
        // The copy brings its own INI; without this removal the shipped list would mix with the
        // groups a test writes.
        QFile::remove(ini());
        checker_.strFicheroINI = ini();
        checker_.strCarpetaTrabajo = trabajo_.path();
        escribirFichero(principal_.path("ORIGEN.TXT"), "origen");
    }

    QString ini() const { return principal_.path("retdesk.INI"); }
    // The assertion inside returns from this helper only: when a write fails the test is marked as
    // failed but still runs on to its end.
    void clave(const QString& seccion, const QString& clave, const QString& valor) {
        ASSERT_TRUE(platform::writeProfileString(ini(), seccion, clave, valor));
    }
    // One group: its origin and destinations.
    void grupo(int n, const QString& origen, const std::vector<QString>& destinos) {
        // Sections and destination keys count from 1: grupo(1, o, {a, b}) writes NombreOrigen,
        // NombreDestino1 and NombreDestino2 under ArchivosInstalacion1. The number of groups is a
        // separate key in Configuracion, which the test has to write itself.
        clave(QStringLiteral("ArchivosInstalacion%1").arg(n), "NombreOrigen", origen);
        for (std::size_t j = 0; j < destinos.size(); ++j)
            clave(QStringLiteral("ArchivosInstalacion%1").arg(n), QStringLiteral("NombreDestino%1").arg(j + 1),
                  destinos[j]);
    }
    // Replaces whatever the file held. The folder must already exist, and the file is closed on
    // return, so the checker reads complete contents.
    static void escribirFichero(const QString& ruta, const QByteArray& contenido) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
        f.write(contenido);
    }
    static QByteArray contenido(const QString& ruta) { return testsupport::fileBytes(ruta); }

    testsupport::TempMainFolder principal_;
    QTemporaryDir trabajo_;
    QTemporaryDir fuera_;  // a folder the list has no business in
    // Keeps the message boxes raised while a test runs. Requests add up until clear(), so a count
    // is meaningful only from the last clear.
    platform::ScopedMessageRecorder cajas_;
    clsInstalacion checker_;
};

// A missing count, zero and a negative number all mean there are no groups: the call succeeds and
// shows no box.
TEST_F(Instalacion, WithoutAListNothingHappens) {
    EXPECT_TRUE(checker_.booCompletarInstalacion());
    clave("Configuracion", "ArchivosInstalacion", "0");
    EXPECT_TRUE(checker_.booCompletarInstalacion());
    clave("Configuracion", "ArchivosInstalacion", "-3");
    EXPECT_TRUE(checker_.booCompletarInstalacion());
    EXPECT_TRUE(cajas_.requests().empty());
}

TEST_F(Instalacion, MissingDestinationsAreCopiedAndExistingOnesLeft) {
    // The blanks around the count are deliberate: " 3 " must still be read as three groups.
    clave("Configuracion", "ArchivosInstalacion", " 3 ");
    // The three destinations differ in form: a mark followed by a backslash, a lower case mark
    // with the name directly after it, and a file that already exists.
    grupo(1, "($APPPATH)\\ORIGEN.TXT", {"($SYSPATH)\\COPIA.TXT", "($winpath)copia.txt", "($APPPATH)\\ModImp\\C.TXT"});
    // The second group's list ends at its blank first destination.
    grupo(2, "($APPPATH)\\ORIGEN.TXT", {"  ", "($SYSPATH)\\NUNCA.TXT"});
    // The third reaches the work folder by its full path.
    grupo(3, "($APPPATH)\\origen.txt", {trabajo_.filePath("EnTrabajo.TXT")});
    // Contents unlike the origin's, so that overwriting the file would show.
    escribirFichero(principal_.path("ModImp/C.TXT"), "ya estaba");

    EXPECT_TRUE(checker_.booCompletarInstalacion());
    EXPECT_EQ(contenido(platform::joinPath(principal_.systemFolder(), "COPIA.TXT")), "origen");
    EXPECT_EQ(contenido(platform::joinPath(principal_.windowsFolder(), "copia.txt")), "origen");
    EXPECT_EQ(contenido(principal_.path("ModImp/C.TXT")), "ya estaba");
    // Had the blank destination merely been skipped, the one after it would have been copied here.
    EXPECT_FALSE(QFileInfo::exists(platform::joinPath(principal_.systemFolder(), "NUNCA.TXT")));
    // Also shows that the origin is found although the list writes origen.txt and the file is
    // ORIGEN.TXT.
    EXPECT_EQ(contenido(trabajo_.filePath("EnTrabajo.TXT")), "origen");
    EXPECT_TRUE(cajas_.requests().empty());

    // Next start: everything is there, nothing is written again.
    escribirFichero(platform::joinPath(principal_.systemFolder(), "COPIA.TXT"), "cambiado");
    EXPECT_TRUE(checker_.booCompletarInstalacion());
    EXPECT_EQ(contenido(platform::joinPath(principal_.systemFolder(), "COPIA.TXT")), "cambiado");
}

// A copy that cannot be made neither changes the result nor raises a box. Nothing records the
// failure either, so the next call tries again, and succeeds once the origin is there.
TEST_F(Instalacion, FailedCopiesAreSilentAndTriedAgain) {
    clave("Configuracion", "ArchivosInstalacion", "2");
    grupo(1, "($APPPATH)\\NO_EXISTE.TXT", {"($SYSPATH)\\A.TXT"});
    grupo(2, "($APPPATH)\\ORIGEN.TXT", {"($SYSPATH)\\carpeta_que_falta\\B.TXT"});  // folders are not made
    EXPECT_TRUE(checker_.booCompletarInstalacion());
    EXPECT_FALSE(QFileInfo::exists(platform::joinPath(principal_.systemFolder(), "A.TXT")));
    EXPECT_FALSE(QFileInfo::exists(platform::joinPath(principal_.systemFolder(), "carpeta_que_falta")));
    EXPECT_TRUE(cajas_.requests().empty());
    escribirFichero(principal_.path("NO_EXISTE.TXT"), "llegó");
    EXPECT_TRUE(checker_.booCompletarInstalacion());
    EXPECT_EQ(contenido(platform::joinPath(principal_.systemFolder(), "A.TXT")), "llegó");
}

// The list may not reach outside the main, work, Windows and System
// folders: not with a full path, not by climbing, not through a link.
TEST_F(Instalacion, TheListCannotCopyOutsideItsFolders) {
    const QString secreto = fuera_.filePath("secreto.txt");
    escribirFichero(secreto, "secreto");
    // The link's target does not exist yet. A plain existence test follows the link and reports
    // the destination as missing, while writing through it would create the file in the outside
    // folder.
    ASSERT_TRUE(QFile::link(fuera_.filePath("nuevo_por_enlace.txt"), principal_.path("ENLACE.TXT")));
    ASSERT_TRUE(QFile::link(fuera_.path(), principal_.path("CarpetaEnlazada")));
    const struct {
        const char* caso;
        QString origen;
        QString destino;
        QString noDebeExistir;  // where a copy would have landed
    } casos[] = {
        {"a full path elsewhere", "($APPPATH)\\ORIGEN.TXT", fuera_.filePath("x.txt"), fuera_.filePath("x.txt")},
        {"climbing out of the main folder", "($APPPATH)\\ORIGEN.TXT",
         "($APPPATH)\\..\\..\\" + QDir(fuera_.path()).dirName() + "\\y.txt", fuera_.filePath("y.txt")},
        {"a link in the destination's place", "($APPPATH)\\ORIGEN.TXT", "($APPPATH)\\ENLACE.TXT",
         fuera_.filePath("nuevo_por_enlace.txt")},
        {"a linked folder", "($APPPATH)\\ORIGEN.TXT", "($APPPATH)\\CarpetaEnlazada\\z.txt", fuera_.filePath("z.txt")},
        {"an origin elsewhere", secreto, "($SYSPATH)\\robado.txt",
         platform::joinPath(principal_.systemFolder(), "robado.txt")},
        {"a relative destination", "($APPPATH)\\ORIGEN.TXT", "relativo.txt", QDir::current().filePath("relativo.txt")},
    };
    // The INI is rebuilt for each case, so no key of the previous one remains. A refused entry is
    // silent: the call still returns true, and only the absent file tells that nothing was copied.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        QFile::remove(ini());
        clave("Configuracion", "ArchivosInstalacion", "1");
        grupo(1, caso.origen, {caso.destino});
        EXPECT_TRUE(checker_.booCompletarInstalacion());
        EXPECT_FALSE(QFileInfo::exists(caso.noDebeExistir));
    }
    EXPECT_TRUE(cajas_.requests().empty());
    // Looks at the whole outside folder, which also catches a copy that landed there under a name
    // no case foresaw.
    EXPECT_EQ(QDir(fuera_.path()).entryList(QDir::Files), QStringList{"secreto.txt"});
}

// The count must fit from -32768 to 32767. Text that is no number gives the type message, and
// 32768, one past the top, gives the overflow message. An empty value is an error here, whereas a
// missing key counts as no list.
TEST_F(Instalacion, ACountThatIsNoSixteenBitNumberStopsWithItsBox) {
    const struct {
        const char* cuenta;
        const char* texto;
    } casos[] = {
        {"", "No coinciden los tipos"}, {"dos", "No coinciden los tipos"}, {"1;2", "No coinciden los tipos"},
        {"32768", "Desbordamiento"},    {"-40000", "Desbordamiento"},
    };
    // A group that could be copied, so that A.TXT would appear if a bad count were accepted.
    grupo(1, "($APPPATH)\\ORIGEN.TXT", {"($SYSPATH)\\A.TXT"});
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cuenta);
        cajas_.clear();
        clave("Configuracion", "ArchivosInstalacion", caso.cuenta);
        EXPECT_FALSE(checker_.booCompletarInstalacion());
        ASSERT_EQ(cajas_.requests().size(), 1u);
        EXPECT_EQ(cajas_.requests()[0].title, "Completar Instalación");
        EXPECT_EQ(cajas_.requests()[0].text, caso.texto);
        EXPECT_FALSE(QFileInfo::exists(platform::joinPath(principal_.systemFolder(), "A.TXT")));
    }
    // Halves go to the even number, as the runtime's conversion does.
    cajas_.clear();
    // 0.5 becomes 0, so no group is read; rounding halves upwards would give 1 and copy A.TXT. 1.5
    // becomes 2: the first group is copied and the second, which has no keys, passes without a
    // box.
    clave("Configuracion", "ArchivosInstalacion", "0.5");
    EXPECT_TRUE(checker_.booCompletarInstalacion());
    EXPECT_FALSE(QFileInfo::exists(platform::joinPath(principal_.systemFolder(), "A.TXT")));
    clave("Configuracion", "ArchivosInstalacion", "1.5");
    EXPECT_TRUE(checker_.booCompletarInstalacion());
    EXPECT_TRUE(QFileInfo::exists(platform::joinPath(principal_.systemFolder(), "A.TXT")));
    EXPECT_TRUE(cajas_.requests().empty());
}

TEST_F(Instalacion, ResolvingAValue) {
    const QString principal = principal_.mainFolder();
    const QString sistema = principal_.systemFolder();
    const QString windows = principal_.windowsFolder();
    // A mark counts only at the start of the trimmed value and in either case. It is cut off, and
    // the rest is joined to its folder with a single slash: "($SYSPATH)  F.TXT" leaves "F.TXT" and
    // gives the System folder plus "/F.TXT". A mark further inside is ordinary text.
    const struct {
        QString valor;
        QString ruta;
        QString resto;  // the value as left
    } casos[] = {
        {"  ($APPPATH)\\Datos\\F.TXT ", principal + "/Datos/F.TXT", "\\Datos\\F.TXT"},
        {"($SYSPATH)  F.TXT", sistema + "/F.TXT", "F.TXT"},
        {"($WINPATH)F.TXT", windows + "/F.TXT", "F.TXT"},
        {"($winpath)\\MiFichero.ini", windows + "/MiFichero.ini", "\\MiFichero.ini"},  // case kept
        {"/datos/($APPPATH)/f.txt", "/datos/($APPPATH)/f.txt", "/datos/($APPPATH)/f.txt"},
        {"($APPPATH)($SYSPATH)f", principal + "/($SYSPATH)f", "($SYSPATH)f"},  // one mark at most
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.valor.toStdString());
        // The call changes its argument, so it works on a copy that can then be compared with the
        // expected rest.
        QString valor = caso.valor;
        EXPECT_EQ(checker_.strResolverFichero(valor), caso.ruta);
        EXPECT_EQ(valor, caso.resto);
    }
}

// The list the main folder ships: the common INI placed in the Windows
// folder when it is missing there.
TEST(InstalacionDistribuida, TheShippedListPlacesTheCommonIni) {
    // Does not use the fixture above, which deletes the very INI that this test reads.
    testsupport::TempMainFolder principal;
    ASSERT_TRUE(principal.isValid());
    platform::ScopedMessageRecorder cajas;
    clsInstalacion checker;
    checker.strFicheroINI = principal.path("retdesk.INI");
    const QString destino = platform::joinPath(principal.windowsFolder(), "KVO.INI");
    // If the file were already there, the comparison below would pass without any copy having been
    // made.
    ASSERT_FALSE(QFileInfo::exists(destino));
    EXPECT_TRUE(checker.booCompletarInstalacion());
    EXPECT_EQ(testsupport::fileBytes(destino), testsupport::fileBytes(principal.path("KVO.INI")));
    // Equal bytes alone would also hold for two empty files; the section shows that there is real
    // content.
    EXPECT_TRUE(platform::hasProfileSection(destino, "PROGRAMAS DE AYUDA"));
    EXPECT_TRUE(cajas.requests().empty());
}

}  // namespace
