// A file replaced whole beside its place, on real files: what a reader
// finds afterwards, the new file's mode, a link in its place, and a failed
// replacement that leaves the old file and nothing beside it.
#include "common/platform/FileReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin fichero>");
}

bool escribir(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size();
}

mode_t modo(const QString& ruta) {
    struct stat st {};
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

class FileReplaceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString en(const char* nombre) const { return dir_.filePath(QString::fromLatin1(nombre)); }
    QStringList ficheros() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    QTemporaryDir dir_;
};

TEST_F(FileReplaceTest, ANewOrOldFileIsReplacedWholeWithTheModeItIsGiven) {
    const struct {
        const char* antes;  // nullptr: no file there yet
        const char* bytes;
    } casos[] = {{nullptr, "nuevo\r\n"}, {"un contenido anterior más largo", "corto"}, {"algo", ""}};
    for (const auto& c : casos) {
        const QString destino = en("KVOERR.TXT");
        QFile::remove(destino);
        if (c.antes) {
            ASSERT_TRUE(escribir(destino, c.antes));
            ASSERT_TRUE(QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ReadOther | QFileDevice::WriteOther));
        }
        int visto = -1;
        EXPECT_TRUE(platform::replaceFileUnsynced(destino, c.bytes, 0600, [&](int fd) {
            visto = fd;
            return ::fchmod(fd, 0640) == 0;
        }));
        EXPECT_GE(visto, 0);
        EXPECT_EQ(leer(destino), QByteArray(c.bytes)) << c.bytes;
        EXPECT_EQ(modo(destino), 0640u) << c.bytes;
        EXPECT_EQ(ficheros(), QStringList{QStringLiteral("KVOERR.TXT")}) << c.bytes;
    }
}

// A link planted in the file's place is replaced by the file; what it
// pointed to stays as it was.
TEST_F(FileReplaceTest, ALinkInItsPlaceIsReplacedNotFollowed) {
    const QString ajeno = en("ajeno.txt");
    ASSERT_TRUE(escribir(ajeno, "de otro"));
    const QString destino = en("KVOPAR.TXT");
    ASSERT_TRUE(QFile::link(ajeno, destino));
    EXPECT_TRUE(platform::replaceFileUnsynced(destino, "copia", 0600));
    EXPECT_FALSE(QFileInfo(destino).isSymLink());
    EXPECT_EQ(leer(destino), QByteArray("copia"));
    EXPECT_EQ(leer(ajeno), QByteArray("de otro"));
}

// A replacement that fails at any step leaves the old file as it was and
// nothing beside it.
TEST_F(FileReplaceTest, AFailedReplacementLeavesTheOldFileAndNothingBesideIt) {
    const QString destino = en("KVODAT.TXT");
    ASSERT_TRUE(escribir(destino, "anterior"));
    EXPECT_FALSE(platform::replaceFileUnsynced(destino, "nuevo", 0600, [](int) { return false; }));
    EXPECT_EQ(leer(destino), QByteArray("anterior"));
    EXPECT_EQ(ficheros(), QStringList{QStringLiteral("KVODAT.TXT")});
    // A folder in the file's place cannot be renamed over.
    const QString carpeta = en("carpeta");
    ASSERT_TRUE(QDir().mkpath(carpeta + QStringLiteral("/dentro")));
    EXPECT_FALSE(platform::replaceFileUnsynced(carpeta, "nuevo", 0600));
    EXPECT_TRUE(QFileInfo(carpeta + QStringLiteral("/dentro")).isDir());
    EXPECT_EQ(ficheros(), QStringList{QStringLiteral("KVODAT.TXT")});
    // Nor can a file be made in a folder that is not there.
    EXPECT_FALSE(platform::replaceFileUnsynced(en("no-existe/KVOERR.TXT"), "nuevo", 0600));
}

}  // namespace
