// The one mode rule for files holding taxpayers' data: owner-only in a
// local installation, the work folder's group in a network one, and the
// mode and group of the file a copy replaces.
#include "common/BFG_FIC.h"
#include "common/platform/DataFileMode.h"
#include "common/platform/TempFileName.h"
#include "common/platform/MessageService.h"
#include "common/testing/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray enc(const QString& path) { return QFile::encodeName(path); }

struct stat statOf(const QString& path) {
    struct stat st = {};
    EXPECT_EQ(::stat(enc(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// A group that is not the test's own; giving it needs privileges.
gid_t otherGroup() { return ::getegid() == 4242 ? 4243 : 4242; }

class DataFileModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ::umask(previousMask_ = ::umask(0022));
        shared_ = dir_.filePath(QStringLiteral("red"));
        ASSERT_TRUE(QDir().mkdir(shared_));
    }
    void TearDown() override {
        platform::setNetworkWorkFolder(QString());
        ::umask(previousMask_);
    }
    bool shareFolderWithOtherGroup() {
        return ::chown(enc(shared_).constData(), static_cast<uid_t>(-1), otherGroup()) == 0 &&
               ::chmod(enc(shared_).constData(), 02770) == 0;
    }

    QTemporaryDir dir_;
    QString shared_;
    mode_t previousMask_ = 0;
};

TEST_F(DataFileModeTest, LocallyEveryNewFileIsTheOwnersAloneWhateverTheUmask) {
    const QString temp = platform::makeTempFileName(dir_.path(), QStringLiteral("KVO"), 0);
    ASSERT_FALSE(temp.isEmpty());
    EXPECT_EQ(statOf(temp).st_mode & 07777, 0600u);

    const QString origin = dir_.filePath(QStringLiteral("TD560W04.mdb"));
    ASSERT_TRUE(testsupport::createDatabase(origin, QStringLiteral("CREATE TABLE T (A INTEGER);")));
    ASSERT_EQ(::chmod(enc(origin).constData(), 0644), 0);
    const QString copy = dir_.filePath(QStringLiteral("copia.mdb"));
    ASSERT_TRUE(BFG_FIC::booCopiarFichero(origin, copy));
    EXPECT_EQ(statOf(copy).st_mode & 07777, 0600u);
}

TEST_F(DataFileModeTest, InANetworkInstallationANewFileGetsTheWorkFoldersGroup) {
    if (!shareFolderWithOtherGroup()) GTEST_SKIP() << "giving a folder another group needs privileges";
    platform::setNetworkWorkFolder(shared_);
    const QString origin = dir_.filePath(QStringLiteral("TD560W04.mdb"));
    ASSERT_TRUE(testsupport::createDatabase(origin, QStringLiteral("CREATE TABLE T (A INTEGER);")));
    const QString copy = shared_ + QStringLiteral("/TD560W04.mdb");
    ASSERT_TRUE(BFG_FIC::booCopiarFichero(origin, copy));
    EXPECT_EQ(statOf(copy).st_mode & 07777, 0660u);
    EXPECT_EQ(statOf(copy).st_gid, otherGroup());
    // The temporary files too, wherever they are made.
    const QString temp = platform::makeTempFileName(dir_.path(), QStringLiteral("KVO"), 0);
    EXPECT_EQ(statOf(temp).st_mode & 07777, 0660u);
    EXPECT_EQ(statOf(temp).st_gid, otherGroup());
}

TEST_F(DataFileModeTest, ACopyOverAFileKeepsThatFilesModeAndGroup) {
    const QString origin = dir_.filePath(QStringLiteral("nuevo.mdb"));
    ASSERT_TRUE(testsupport::createDatabase(origin, QStringLiteral("CREATE TABLE T (A INTEGER);")));
    const QString target = dir_.filePath(QStringLiteral("TD560W04.mdb"));
    ASSERT_TRUE(testsupport::createDatabase(target, QStringLiteral("CREATE TABLE U (B INTEGER);")));
    const bool group = ::chown(enc(target).constData(), static_cast<uid_t>(-1), otherGroup()) == 0;
    ASSERT_EQ(::chmod(enc(target).constData(), 0640), 0);
    ASSERT_TRUE(BFG_FIC::booCopiarFichero(origin, target));
    EXPECT_EQ(statOf(target).st_mode & 07777, 0640u);
    if (group) {
        EXPECT_EQ(statOf(target).st_gid, otherGroup());
    }
}

TEST_F(DataFileModeTest, ACopyOntoALinkIsRefusedAndNothingIsWrittenWhereItPoints) {
    platform::ScopedMessageRecorder boxes;
    const QString origin = dir_.filePath(QStringLiteral("nuevo.mdb"));
    ASSERT_TRUE(testsupport::createDatabase(origin, QStringLiteral("CREATE TABLE T (A INTEGER);")));
    const QString elsewhere = dir_.filePath(QStringLiteral("ajeno"));
    const QString link = shared_ + QStringLiteral("/TD560W04.mdb");
    ASSERT_EQ(::symlink(enc(elsewhere).constData(), enc(link).constData()), 0);
    EXPECT_FALSE(BFG_FIC::booCopiarFichero(origin, link));
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_TRUE(boxes.requests()[0].text.contains(QStringLiteral("enlace")));
}

}  // namespace
