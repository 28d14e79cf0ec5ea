/*
 * Checks the helpers that other tests stand on: the temporary main folder and the wait for a shown
 * widget. A TempMainFolder copies the built program folder and turns the platform's folder
 * overrides towards its own root; when it ends, the earlier overrides come back and its root is
 * deleted. The overrides are shared by the whole process, so the tests read them through
 * platform::mainFolder and its siblings, and nested folders end innermost first.
 */
#include "common/platform/Paths.h"
#include "common/testing/TempMainFolder.h"
#include "common/testing/WidgetTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

using testsupport::TempMainFolder;

namespace {

// Every entry under `root`, relative, sorted.
QStringList tree(const QString& root) {
    QStringList out;
    // Links to folders are listed but not entered, as FollowSymlinks is not given. The iterator
    // promises no order, hence the sort before two trees are compared.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

TEST(TempMainFolder, CopiesTheBuiltMainFolderAndPointsEveryFolderInside) {
    const QString built = QStringLiteral(RD_PROGRAM_DIR);
    ASSERT_EQ(TempMainFolder::programDir(), built);
    TempMainFolder folder;
    ASSERT_TRUE(folder.isValid()) << folder.error().toStdString();
    EXPECT_EQ(platform::mainFolder(), folder.mainFolder());
    EXPECT_EQ(platform::windowsFolder(), folder.windowsFolder());
    EXPECT_EQ(platform::systemFolder(), folder.systemFolder());
    EXPECT_EQ(platform::tempFolder(), folder.tempFolder());
    EXPECT_EQ(platform::pdfOutputFolder(), folder.pdfFolder());
    for (const QString& f : {folder.mainFolder(), folder.windowsFolder(), folder.systemFolder(), folder.tempFolder(),
                             folder.pdfFolder()}) {
        EXPECT_TRUE(f.startsWith(folder.root() + QLatin1Char('/'))) << f.toStdString();
        EXPECT_TRUE(QFileInfo(f).isDir()) << f.toStdString();
    }
    // The trees are compared only where the program folder has been built; without it the folders
    // above must still exist.
    if (QFileInfo(built).isDir()) {
        EXPECT_EQ(tree(folder.mainFolder()), tree(built));
    }
    // path() takes a backslash as a folder separator, so ModImp\_PRN ends in /ModImp/_PRN.
    EXPECT_EQ(folder.path(QStringLiteral("ModImp\\_PRN")), folder.mainFolder() + QStringLiteral("/ModImp/_PRN"));

    // What a test writes stays in its copy.
    const QString written = folder.path(QStringLiteral("written-by-a-test.txt"));
    QFile f(written);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(QFileInfo::exists(built + QStringLiteral("/written-by-a-test.txt")));
}

TEST(TempMainFolder, CopyKeepsSubfoldersPermissionsAndLinks) {
    QTemporaryDir src;
    ASSERT_TRUE(src.isValid());
    ASSERT_TRUE(QDir().mkpath(src.path() + QStringLiteral("/ModImp/_PRN")));
    QFile exe(src.path() + QStringLiteral("/ModImp/printmod"));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.write("#!/bin/sh\n");
    exe.close();
    ASSERT_TRUE(exe.setPermissions(exe.permissions() | QFileDevice::ExeOwner));
    // The target is relative to the link's own folder, so the same link text names printmod in the
    // source and in the copy.
    ASSERT_TRUE(QFile::link(QStringLiteral("ModImp/printmod"), src.path() + QStringLiteral("/link")));
    QTemporaryDir dst;
    ASSERT_TRUE(dst.isValid());
    QString error;
    ASSERT_TRUE(testsupport::copyTree(src.path(), dst.path() + QStringLiteral("/copy"), &error)) << error.toStdString();
    const QString copy = dst.path() + QStringLiteral("/copy");
    // tree() compares names only; the execute permission and the link need the two checks that
    // follow.
    EXPECT_EQ(tree(copy), tree(src.path()));
    EXPECT_TRUE(QFileInfo(copy + QStringLiteral("/ModImp/printmod")).isExecutable());
    EXPECT_TRUE(QFileInfo(copy + QStringLiteral("/link")).isSymLink());
}

TEST(TempMainFolder, PutsBackExactlyWhatItFound) {
    // The overrides outlive this test, so the ones in force are kept here and set again at the
    // end; otherwise later tests would look under /outer.
    const platform::FolderOverrides saved = platform::folderOverrides();
    platform::setFolderOverrides(
        {QStringLiteral("/outer/main"), QString(), QStringLiteral("/outer/system"), QString(), QString()});
    {
        // Held by pointer so that the folder can be ended by reset() while the block goes on to
        // check what it left.
        auto outer = std::make_unique<TempMainFolder>();
        QString outerMain = outer->mainFolder();
        {
            TempMainFolder inner;
            EXPECT_EQ(platform::mainFolder(), inner.mainFolder());
            EXPECT_NE(inner.root(), outer->root());
        }
        EXPECT_EQ(platform::mainFolder(), outerMain);
        // The path is copied first, since the object that knows it is gone after the reset.
        const QString root = outer->root();
        outer.reset();
        EXPECT_FALSE(QFileInfo::exists(root));  // nothing left behind
    }
    const platform::FolderOverrides after = platform::folderOverrides();
    EXPECT_EQ(after.main, QStringLiteral("/outer/main"));
    EXPECT_EQ(after.windows, QString());  // still "the default", not pinned to a path
    EXPECT_EQ(after.system, QStringLiteral("/outer/system"));
    EXPECT_EQ(after.temp, QString());
    EXPECT_EQ(after.pdfOutput, QString());
    platform::setFolderOverrides(saved);
}

class MainFolderFixture : public testsupport::MainFolderTest {};

// GoogleTest builds a new fixture object for each test, so folder_ is set up before this body runs
// and ends after it.
TEST_F(MainFolderFixture, EachTestHasItsOwnFolder) {
    ASSERT_TRUE(folder_.isValid());
    EXPECT_EQ(platform::mainFolder(), folder_.mainFolder());
}

TEST(WidgetTest, ShowAndWaitExposesTheWidget) {
    QLabel label(QStringLiteral("Hola"));
    ASSERT_TRUE(testsupport::showAndWait(&label));
    EXPECT_TRUE(label.isVisible());
    // isVisible is already true once show() was called; isExposed tells that the window system has
    // the window on screen. windowHandle() is null until there is a native window, so it is tested
    // first.
    EXPECT_TRUE(label.windowHandle() && label.windowHandle()->isExposed());
    EXPECT_FALSE(testsupport::showAndWait(nullptr));
}

}  // namespace
