// Paths joined and split, files found, copied and deleted, folders created
// level by level, on real files.
#include "common/BFG_FIC.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/testing/TempMainFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace BFG_FIC;

namespace {

// False also when fewer bytes were taken than given, so that the ASSERT_TRUE around a call stops a
// test whose starting file is not whole. The file is closed on return, so its bytes are written
// out before the code under test opens it.
bool escribir(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size();
}

// A file that cannot be opened gives a marker text and not an empty array, so that a missing file
// and an empty one compare differently.
QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin fichero>");
}

TEST(Rutas, JoiningPutsOneSeparatorBetween) {
    // An empty folder adds no separator, whereas an empty file name still leaves one behind the
    // folder. Blanks go from both ends of each part, and in "/ b.txt" also the blank behind the
    // separator that was taken off.
    const struct {
        const char* carpeta;
        const char* fichero;
        const char* esperado;
    } casos[] = {
        {"", " a.txt ", "a.txt"},
        {"C:\\A", "\\b.txt", "C:/A/b.txt"},
        {"C:\\A\\", "b.txt", "C:/A/b.txt"},
        {"/srv/a", "b.txt", "/srv/a/b.txt"},
        {" /srv/a/ ", " /b.txt", "/srv/a/b.txt"},
        {"C:\\A", "\\\\b.txt", "C:/A//b.txt"},  // only one leading separator goes
        {"/srv", "/ b.txt", "/srv/b.txt"},
        {"/srv", "", "/srv/"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(strComponerRuta(QString::fromLatin1(c.carpeta), QString::fromLatin1(c.fichero)),
                  QLatin1String(c.esperado))
            << c.carpeta << " + " << c.fichero;
}

TEST(Rutas, FolderAndFileParts) {
    // The cut falls behind the last separator, which stays with the folder: "/srv/datos/" is all
    // folder and "b.txt" all file name. Backslashes come back as slashes, and blanks inside a name
    // are kept.
    const struct {
        const char* ruta;
        const char* carpeta;
        const char* fichero;
    } casos[] = {
        {"C:\\A\\b.txt", "C:/A/", "b.txt"},   {"b.txt", "", "b.txt"}, {" /srv/datos/ ", "/srv/datos/", ""},
        {"/srv/x y.ini", "/srv/", "x y.ini"}, {"", "", ""},           {"/", "/", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(strExtraerRuta(QString::fromLatin1(c.ruta)), QLatin1String(c.carpeta)) << c.ruta;
        EXPECT_EQ(strExtraerNombreFichero(QString::fromLatin1(c.ruta)), QLatin1String(c.fichero)) << c.ruta;
    }
}

// Gives each test an empty temporary folder of its own, deleted with the fixture. en() joins the
// spelling it is given and looks nothing up, so a test can name an existing file in another case
// on purpose.
class Ficheros : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        base = dir.path();
    }
    QString en(const char* relativa) const { return base + QLatin1Char('/') + QLatin1String(relativa); }
    QTemporaryDir dir;
    QString base;
};

TEST_F(Ficheros, ExistenceIsLookedUpWithoutRegardToCase) {
    ASSERT_TRUE(QDir().mkpath(en("Datos")));
    ASSERT_TRUE(escribir(en("Datos/TD560W04.mdb"), "x"));
    EXPECT_TRUE(booExisteFichero(en("Datos/TD560W04.mdb")));
    // The case differs in the folder and in the file name, so every level of the path has to be
    // matched and not just the last one; the blanks in front have to go first.
    EXPECT_TRUE(booExisteFichero(QStringLiteral("  ") + en("datos/td560w04.MDB")));
    EXPECT_FALSE(booExisteFichero(en("Datos")));  // a folder is no file
    EXPECT_FALSE(booExisteFichero(en("Datos/otro.mdb")));
    EXPECT_FALSE(booExisteFichero(QStringLiteral("  ")));
    EXPECT_TRUE(booEsDirectorio(en("DATOS")));
    EXPECT_FALSE(booEsDirectorio(en("Datos/TD560W04.mdb")));
    EXPECT_FALSE(booEsDirectorio(QString()));
}

TEST_F(Ficheros, AReadOnlyFileIsDeleted) {
    ASSERT_TRUE(escribir(en("KVOPAR.TXT"), "x"));
    // Without the write permission the file is read-only, and the deletion has to succeed all the
    // same, finding it by its lower-case spelling.
    ASSERT_TRUE(QFile::setPermissions(en("KVOPAR.TXT"), QFileDevice::ReadOwner));
    EXPECT_TRUE(booBorrarFichero(en("kvopar.txt")));
    EXPECT_FALSE(QFileInfo::exists(en("KVOPAR.TXT")));
    EXPECT_FALSE(booBorrarFichero(en("KVOPAR.TXT")));  // gone already
    ASSERT_TRUE(QDir().mkpath(en("Carpeta")));
    EXPECT_FALSE(booBorrarFichero(en("Carpeta")));  // folders are not deleted here
    EXPECT_TRUE(QFileInfo(en("Carpeta")).isDir());
    EXPECT_FALSE(booQuitarAtributos(en("nada")));
}

TEST_F(Ficheros, CopyReplacesTheDestination) {
    // The content is far longer than the old one, so a copy that stops early shows up in the
    // comparison.
    ASSERT_TRUE(escribir(en("origen.mdb"), QByteArray(200000, 'n')));
    ASSERT_TRUE(escribir(en("Destino.mdb"), "viejo"));
    platform::ScopedMessageRecorder cajas;
    EXPECT_TRUE(booCopiarFichero(en("ORIGEN.mdb"), en("destino.MDB")));  // the existing spelling is used
    EXPECT_EQ(leer(en("Destino.mdb")), QByteArray(200000, 'n'));
    // Where the file system tells case apart, a file of this spelling would mean that the copy had
    // missed Destino.mdb and made a second one beside it.
    EXPECT_FALSE(QFileInfo::exists(en("destino.MDB")));
    EXPECT_TRUE(booCopiarFichero(en("origen.mdb"), en("nuevo.mdb")));
    EXPECT_EQ(leer(en("nuevo.mdb")).size(), 200000);
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(Ficheros, AFailedCopyIsReportedAndLeavesTheDestinationAsItWas) {
    ASSERT_TRUE(escribir(en("Destino.mdb"), "viejo"));
    platform::ScopedMessageRecorder cajas;
    EXPECT_FALSE(booCopiarFichero(en("no_existe.mdb"), en("Destino.mdb")));
    ASSERT_EQ(cajas.requests().size(), 1u);
    // The title names the module and the routine, and the text starts with both paths as the
    // caller gave them. What follows "Error: " is left open, so the comparison stops there.
    EXPECT_EQ(cajas.titles().front(), QStringLiteral("Funciones generales de ficheros:booCopiarFichero"));
    EXPECT_TRUE(cajas.texts().front().startsWith(QStringLiteral("Origen: ") + en("no_existe.mdb") +
                                                 QStringLiteral("\r\nDestino: ") + en("Destino.mdb") +
                                                 QStringLiteral("\r\nError: ")));
    EXPECT_EQ(leer(en("Destino.mdb")), QByteArray("viejo"));
}

TEST_F(Ficheros, ACopyThatCannotBeCompletedLeavesTheOldFileWhole) {
    // A name of 250 characters is a valid file, but the copy's work file
    // beside it ("<name>.XXXXXX") is longer than a name may be: the copy
    // fails after the old file would have been truncated by a plain copy.
    const QString nombre = en("") + QString(250, QLatin1Char('d'));
    // The test rests on this succeeding: 250 characters fit the usual limit of 255 bytes for a
    // name, while the seven more of the work file make 257. The failure therefore comes from the
    // work file and not from the destination's own name.
    ASSERT_TRUE(escribir(nombre, "viejo"));
    ASSERT_TRUE(escribir(en("origen.mdb"), "nuevo"));
    platform::ScopedMessageRecorder cajas;
    EXPECT_FALSE(booCopiarFichero(en("origen.mdb"), nombre));
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Funciones generales de ficheros:booCopiarFichero")});
    EXPECT_EQ(leer(nombre), QByteArray("viejo"));
}

TEST_F(Ficheros, FoldersAreCreatedLevelByLevel) {
    // An empty path has no level to create and counts as done.
    EXPECT_TRUE(booCrearRuta(QString()));
    EXPECT_TRUE(booCrearRuta(en("Red/_Usuarios/Copias")));
    EXPECT_TRUE(QFileInfo(en("Red/_Usuarios/Copias")).isDir());
    EXPECT_TRUE(booCrearRuta(en("Red/_Usuarios/Copias/")));  // all there: nothing to do
    // An existing level in another case is used, not doubled.
    EXPECT_TRUE(booCrearRuta(en("RED/_usuarios/Nuevo")));
    EXPECT_TRUE(QFileInfo(en("Red/_Usuarios/Nuevo")).isDir());
    EXPECT_FALSE(QFileInfo::exists(en("RED")));
    // A level that is a file stops the walk before any deeper level.
    ASSERT_TRUE(escribir(en("Red/fichero"), "x"));
    EXPECT_FALSE(booCrearRuta(en("Red/fichero/debajo/mas")));
    EXPECT_FALSE(QFileInfo::exists(en("Red/fichero/debajo")));
    // Unlike booCrearRuta, this makes a single level: it fails on a folder that exists already and
    // does not create missing parents.
    EXPECT_TRUE(booCrearCarpeta(en("Una")));
    EXPECT_FALSE(booCrearCarpeta(en("Una")));  // exists already
    EXPECT_FALSE(booCrearCarpeta(en("No/Hay/Padre")));
}

class CarpetasSistema : public testsupport::MainFolderTest {};

TEST_F(CarpetasSistema, WindowsAndSystemFoldersKeepTheirCase) {
    EXPECT_EQ(strDirectorioWindows(), platform::windowsFolder());
    EXPECT_EQ(strDirectorioSystem(), platform::systemFolder());
    // A path that had been put in upper case would equal its own toUpper(), so the difference
    // shows that the case was left alone. It needs at least one lower-case letter in the path to
    // prove anything.
    EXPECT_NE(strDirectorioWindows(), strDirectorioWindows().toUpper());  // the temporary path has lower case
    EXPECT_TRUE(booEsDirectorio(strDirectorioWindows()));
}

}  // namespace
