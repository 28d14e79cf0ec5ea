// Lock files in a folder others may write into: what is planted in a lock
// file's place (a link, a second name, a pipe) is refused and left as it
// was, and only a file the lock made is given the folder's mode.
#include "common/platform/Database.h"
#include "common/platform/FileLock.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using platform::FileLock;

namespace {

// Something is planted at a lock file's path inside a group-shared folder, then the lock is
// requested and must fail as Unsafe, leaving the planted link's target as it was. The fixture
// provides that folder and a private file outside it, whose mode and bytes are compared
// afterwards. The last two tests reach the lock through a database and a profile file, to show
// that its refusal stops the work that depends on it.
QByteArray enc(const QString& path) { return QFile::encodeName(path); }

// lstat describes the path itself, never what a link points to. The mask drops the file type, so a
// regular file's 0100600 gives 0600. On failure the expectation is recorded and the zeroed struct
// gives 0.
mode_t modeOf(const QString& path) {
    struct stat st = {};
    EXPECT_EQ(::lstat(enc(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

// The marker keeps a file that cannot be opened apart from an empty one.
QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

class FileLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // A folder its group shares, as a network installation's is.
        shared_ = dir_.filePath(QStringLiteral("compartida"));
        ASSERT_TRUE(QDir().mkdir(shared_));
        // Set apart from mkdir, whose mode the umask would cut.
        ASSERT_EQ(::chmod(enc(shared_).constData(), 0770), 0);
        // Another user's private file outside it.
        victim_ = dir_.filePath(QStringLiteral("privado.txt"));
        QFile f(victim_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("datos de otro");
        f.close();
        ASSERT_EQ(::chmod(enc(victim_).constData(), 0600), 0);
    }
    QString in(const char* name) const { return shared_ + QLatin1Char('/') + QLatin1String(name); }

    QTemporaryDir dir_;
    QString shared_;
    // Lies outside shared_ but under the same temporary folder, since a hard link cannot cross
    // file systems.
    QString victim_;
};

struct Planted {
    const char* what;
    // A plain function pointer, which the lambdas fit because they capture nothing. It returns
    // void as ASSERT_EQ requires, and a failed assertion leaves only the lambda, not the test.
    void (*plant)(const QString& lock, const QString& victim);
};

const Planted kPlanted[] = {
    {"symbolic link to a file",
     [](const QString& lock, const QString& victim) {
         ASSERT_EQ(::symlink(enc(victim).constData(), enc(lock).constData()), 0);
     }},
    {"hard link to a file",
     [](const QString& lock, const QString& victim) {
         // The victim gets a second name, and the path then looks like an ordinary file; its link
         // count of 2 is what gives it away.
         ASSERT_EQ(::link(enc(victim).constData(), enc(lock).constData()), 0);
     }},
};

TEST_F(FileLockTest, APlantedLinkIsRefusedInEveryModeAndTheFileItNamesStaysAsItWas) {
    for (const Planted& p : kPlanted) {
        for (const FileLock::Mode mode : {FileLock::Mode::Shared, FileLock::Mode::Exclusive}) {
            SCOPED_TRACE(testing::Message() << p.what << (mode == FileLock::Mode::Shared ? " shared" : " exclusive"));
            const QString lock = in("TD560W04.mdb.lock");
            // Takes away the previous round's link, or planting again would fail because the name
            // exists. Only the name goes; the victim stays.
            QFile::remove(lock);
            p.plant(lock, victim_);
            FileLock l;
            EXPECT_FALSE(l.acquire(lock, mode));
            EXPECT_EQ(l.failure(), FileLock::Failure::Unsafe);
            EXPECT_FALSE(l.isHeld());
            EXPECT_EQ(modeOf(victim_), 0600u);
            EXPECT_EQ(contentOf(victim_), QByteArray("datos de otro"));
        }
    }
}

TEST_F(FileLockTest, ADanglingLinkIsRefusedAndNothingIsMadeWhereItPoints) {
    const QString target = dir_.filePath(QStringLiteral("nuevo.txt"));
    const QString lock = in("Usuario_0001.TXT");
    // The target does not exist, so an open that creates files and follows links would make it
    // there.
    ASSERT_EQ(::symlink(enc(target).constData(), enc(lock).constData()), 0);
    FileLock l;
    EXPECT_FALSE(l.acquire(lock, FileLock::Mode::Exclusive));
    EXPECT_EQ(l.failure(), FileLock::Failure::Unsafe);
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(FileLockTest, APipeInTheLockFilesPlaceIsRefusedWithoutWaiting) {
    const QString lock = in("Usuarios.lock");
    // Opening a pipe normally waits for its other end, which nobody opens here, so a plain open
    // would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(enc(lock).constData(), 0666), 0);
    FileLock l;
    EXPECT_FALSE(l.acquire(lock, FileLock::Mode::Exclusive));
    EXPECT_EQ(l.failure(), FileLock::Failure::Unsafe);
}

TEST_F(FileLockTest, ANewLockFileIsSharedWithTheFolderAndAnExistingOneKeepsItsMode) {
    const QString made = in("nuevo.lock");
    {
        // The lock is released at the end of the block, and the file it made stays for its mode to
        // be read.
        FileLock l;
        ASSERT_TRUE(l.acquire(made, FileLock::Mode::Exclusive));
    }
    // The folder's 0770 without the execute bits is 0660.
    EXPECT_EQ(modeOf(made), 0660u) << "read and write for the folder's group, whatever the umask";

    // A file that was there is not ours to change: its mode stays.
    const QString existing = in("viejo.lock");
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Differs from the 0660 a new lock file gets, so a change of mode would show.
    ASSERT_EQ(::chmod(enc(existing).constData(), 0640), 0);
    FileLock l;
    ASSERT_TRUE(l.acquire(existing, FileLock::Mode::Shared));
    EXPECT_EQ(modeOf(existing), 0640u);
}

TEST_F(FileLockTest, ADatabaseWhoseLockFileIsALinkIsNotOpenedAndTheBoxNamesTheLockFile) {
    const QString db = in("TD560W04.mdb");
    ASSERT_TRUE(testsupport::createDatabase(db, QStringLiteral("CREATE TABLE T (A INTEGER);")));
    const QString lock = platform::Database::lockFilePath(db);
    // Clears a lock file that creating the database may have left, since symlink fails on an
    // existing name.
    QFile::remove(lock);
    ASSERT_EQ(::symlink(enc(victim_).constData(), enc(lock).constData()), 0);
    for (const bool exclusive : {false, true}) {
        platform::Database d;
        EXPECT_FALSE(d.open(db, exclusive, false));
        // The message has to carry the lock file's path, so that the user learns which file is in
        // the way.
        EXPECT_TRUE(d.lastError().description().contains(lock)) << d.lastError().description().toStdString();
    }
    EXPECT_EQ(modeOf(victim_), 0600u);
}

TEST_F(FileLockTest, AProfileFileWhoseLockIsALinkIsNotWrittenAndTheLinkedFileStays) {
    const QString ini = in("retdesk.INI");
    // The profile's lock is its full name plus ".lock", here retdesk.INI.lock.
    ASSERT_EQ(::symlink(enc(victim_).constData(), enc(ini + QStringLiteral(".lock")).constData()), 0);
    EXPECT_FALSE(platform::writeProfileString(ini, QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"),
                                              QStringLiteral("N")));
    // No profile file appears at all: without the lock, nothing is created.
    EXPECT_FALSE(QFileInfo::exists(ini));
    EXPECT_EQ(modeOf(victim_), 0600u);
    EXPECT_EQ(contentOf(victim_), QByteArray("datos de otro"));
}

}  // namespace
