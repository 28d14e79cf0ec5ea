// The one mode rule for files holding taxpayers' data: owner-only in a
// local installation, the work folder's group in a network one, and the
// mode and group of the file a copy replaces; and the folders and files
// the users of a shared folder make there.
#include "common/BFG_FIC.h"
#include "common/platform/DataFileMode.h"
#include "common/platform/FileLock.h"
#include "common/platform/SharedFolder.h"
#include "common/platform/TempFileName.h"
#include "common/platform/MessageService.h"
#include "common/testing/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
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

// A copy over a file keeps that file's mode and group in a network
// installation, so that whoever could open it still can; in a local one it
// is the owner's alone, whatever the old file let others do.
TEST_F(DataFileModeTest, ACopyOverAFileKeepsThatFilesModeAndGroupOnlyInANetworkInstallation) {
    struct Case {
        const char* name;
        bool network;
        mode_t expected;
    } cases[] = {{"network", true, 0640}, {"local", false, 0600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::setNetworkWorkFolder(c.network ? shared_ : QString());
        const QString origin = dir_.filePath(QStringLiteral("nuevo.mdb"));
        QFile::remove(origin);
        ASSERT_TRUE(testsupport::createDatabase(origin, QStringLiteral("CREATE TABLE T (A INTEGER);")));
        const QString target = shared_ + QStringLiteral("/TD560W04.mdb");
        QFile::remove(target);
        ASSERT_TRUE(testsupport::createDatabase(target, QStringLiteral("CREATE TABLE U (B INTEGER);")));
        const bool group = ::chown(enc(target).constData(), static_cast<uid_t>(-1), otherGroup()) == 0;
        ASSERT_EQ(::chmod(enc(target).constData(), 0640), 0);
        ASSERT_TRUE(BFG_FIC::booCopiarFichero(origin, target));
        EXPECT_EQ(statOf(target).st_mode & 07777, c.expected);
        if (group && c.network) {
            EXPECT_EQ(statOf(target).st_gid, otherGroup());
        }
    }
}

// A link in the replaced file's place says nothing of the mode to give:
// the file it names is someone else's. The rule's mode, not that file's.
TEST_F(DataFileModeTest, AReplacedLinkLendsNoModeOfWhatItNames) {
    if (!shareFolderWithOtherGroup()) GTEST_SKIP() << "giving a folder another group needs privileges";
    platform::setNetworkWorkFolder(shared_);
    const QString named = dir_.filePath(QStringLiteral("ajeno"));
    QFile file(named);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(::chmod(enc(named).constData(), 0666), 0);
    const QString link = shared_ + QStringLiteral("/TD560W04.mdb");
    ASSERT_EQ(::symlink(enc(named).constData(), enc(link).constData()), 0);
    QFile fresh(shared_ + QStringLiteral("/nuevo"));
    ASSERT_TRUE(fresh.open(QIODevice::WriteOnly));
    ASSERT_TRUE(platform::keepDataFileMode(fresh, link));
    fresh.close();
    EXPECT_EQ(statOf(fresh.fileName()).st_mode & 07777, 0660u);
    EXPECT_EQ(statOf(fresh.fileName()).st_gid, otherGroup());
    EXPECT_EQ(statOf(named).st_mode & 07777, 0666u);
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

// Folders and the files every user changes in a folder the users of one
// group share: a folder made inside takes the parent's group and rights
// whatever the maker's umask, and so do the lock files made in it.
TEST_F(DataFileModeTest, AFolderMadeInsideTakesItsParentsGroupAndRightsWhateverTheUmask) {
    const bool privileged = ::geteuid() == 0;
    struct Case {
        const char* name;
        mode_t parent;
        bool otherGroupParent;
        mode_t expected;  // with the parent's group, or our own for the last ones
    } cases[] = {
        {"office_folder", 02770, true, 02770},
        {"office_folder_without_setgid", 0770, true, 0770},
        {"group_may_only_read", 0750, true, 0750},
        {"everybody_may_read", 0755, false, 0755},
        {"private", 0700, false, 0700},
        // A folder anybody may write is no model: others never get write.
        {"anybody_may_write", 0777, false, 0775},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherGroupParent && !privileged) continue;
        const QString parent = dir_.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkdir(parent));
        if (c.otherGroupParent) {
            ASSERT_EQ(::chown(enc(parent).constData(), static_cast<uid_t>(-1), otherGroup()), 0);
        }
        ASSERT_EQ(::chmod(enc(parent).constData(), c.parent), 0);
        const QString made = parent + QStringLiteral("/_Usuarios");
        // The road every folder the program makes takes.
        ASSERT_TRUE(BFG_FIC::booCrearCarpeta(made));
        EXPECT_EQ(statOf(made).st_mode & 07777, c.expected);
        EXPECT_EQ(statOf(made).st_gid, statOf(parent).st_gid);
        // A lock file inside serves whoever the new folder lets write.
        platform::FileLock lock;
        ASSERT_TRUE(lock.acquire(made + QStringLiteral("/Usuarios.lock"), platform::FileLock::Mode::Shared));
        const mode_t lockMode = statOf(made + QStringLiteral("/Usuarios.lock")).st_mode & 0777;
        EXPECT_EQ(lockMode & 0060, (c.expected & 0020) ? 0060u : (c.expected & 0040) ? 0040u : 0u);
        EXPECT_EQ(statOf(made + QStringLiteral("/Usuarios.lock")).st_gid, statOf(parent).st_gid);
        // A folder already there, or one whose parent is missing, is not made.
        EXPECT_FALSE(BFG_FIC::booCrearCarpeta(made));
        EXPECT_FALSE(BFG_FIC::booCrearCarpeta(parent + QStringLiteral("/no/hay")));
    }
}

TEST_F(DataFileModeTest, AFileEveryUserChangesTakesTheFoldersGroupAndRights) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a folder another group needs privileges";
    const QString folder = dir_.filePath(QStringLiteral("oficina"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chown(enc(folder).constData(), static_cast<uid_t>(-1), otherGroup()), 0);
    ASSERT_EQ(::chmod(enc(folder).constData(), 0770), 0);
    const QString file = folder + QStringLiteral("/retdesk.RZQ");
    const int fd = ::open(enc(file).constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    ASSERT_GE(fd, 0);
    platform::shareWithFolder(fd, file);
    ::close(fd);
    EXPECT_EQ(statOf(file).st_mode & 07777, 0660u);
    EXPECT_EQ(statOf(file).st_gid, otherGroup());
}

}  // namespace
