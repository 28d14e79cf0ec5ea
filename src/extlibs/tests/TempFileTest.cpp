// clsFicTemporal: the temporary folder and unique empty "KVO" files in it.

#include "extlibs/clsFicTemporal.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/testing/TempMainFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

class FicTemporal : public testsupport::MainFolderTest {
protected:
    clsFicTemporal fic_;
    platform::ScopedMessageRecorder boxes_;
};

TEST_F(FicTemporal, TempPathIsTheTemporaryFolderWithItsSeparator) {
    const QString carpeta = fic_.strGetTempPath();
    EXPECT_EQ(carpeta, folder_.tempFolder() + "/");
    EXPECT_EQ(carpeta, platform::tempFolder() + "/");
}

// Each call makes a new empty file in the temporary folder, named "KVO",
// four hexadecimal digits and ".TMP", and leaves the earlier ones alone.
TEST_F(FicTemporal, EachCallCreatesAnotherEmptyKvoFile) {
    QSet<QString> vistos;
    for (int i = 0; i < 200; ++i) {
        const QString fichero = fic_.strCrear();
        ASSERT_FALSE(fichero.isEmpty());
        const QFileInfo info(fichero);
        EXPECT_TRUE(info.isFile()) << fichero.toStdString();
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(info.absolutePath(), QDir(folder_.tempFolder()).absolutePath());
        EXPECT_TRUE(info.fileName().contains(QRegularExpression(QStringLiteral("^KVO[0-9A-F]{4}\\.TMP$"))))
            << fichero.toStdString();
        EXPECT_FALSE(vistos.contains(fichero)) << fichero.toStdString();
        vistos.insert(fichero);
    }
    EXPECT_EQ(QDir(folder_.tempFolder()).entryList(QDir::Files).size(), 200);
    EXPECT_TRUE(boxes_.requests().empty());
}

// A name already on disk is never handed out again: an existing file keeps
// its content.
TEST_F(FicTemporal, ExistingFilesAreNeverReused) {
    const QString primero = fic_.strCrear();
    ASSERT_FALSE(primero.isEmpty());
    {
        QFile f(primero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("datos del primero");
    }
    for (int i = 0; i < 50; ++i) ASSERT_NE(fic_.strCrear(), primero);
    QFile f(primero);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArrayLiteral("datos del primero"));
}

// No folder to create in: empty text, and no box.
TEST_F(FicTemporal, NoFileWithoutAWritableFolder) {
    const QString faltante = folder_.tempFolder() + "/no/existe";
    platform::setTempFolder(faltante);
    EXPECT_EQ(fic_.strGetTempPath(), faltante + "/");
    EXPECT_EQ(fic_.strCrear(), QString());
    EXPECT_TRUE(boxes_.requests().empty());
}

}  // namespace
