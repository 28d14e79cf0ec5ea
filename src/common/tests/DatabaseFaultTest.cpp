// The database layer under faults, with real processes: a writer killed in
// the middle of its write, a file reached through a symbolic link, lock
// files shared by several users of one folder, and a write that meets the
// file-size limit.
#include "common/BFG_FIC.h"
#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::Database;
using platform::DatabaseError;

namespace {

const QString kHelpers = QStringLiteral(RD_COMMON_HELPERS_DIR);

// A user other than the test's own, for the children that run as one.
struct User {
    uid_t uid;
    gid_t gid;
    QString groups;  // supplementary groups for setpriv, "" for none
};
constexpr gid_t kSharedGroup = 23456;  // a group no account of the machine has
const User kUserA{65534, 65534, QString::number(kSharedGroup)};
const User kUserB{65533, 65533, QString::number(kSharedGroup)};

// One child program of tests/helpers, as the test's user or another, with
// or without a file-size limit.
struct ChildOptions {
    const User* user = nullptr;
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

class Child {
public:
    Child(const QString& helper, const QStringList& arguments, const ChildOptions& options = ChildOptions()) {
        QStringList args = arguments;
        QString program = kHelpers + QLatin1Char('/') + helper;
        if (options.user) {
            args.prepend(program);
            args.prepend(options.user->groups.isEmpty() ? QStringLiteral("--clear-groups")
                                                        : QStringLiteral("--groups=") + options.user->groups);
            args.prepend(QStringLiteral("--regid=%1").arg(options.user->gid));
            args.prepend(QStringLiteral("--reuid=%1").arg(options.user->uid));
            program = QStringLiteral("/usr/bin/setpriv");
        }
        const rlim_t limit = options.fileSizeLimit;
        process_.setChildProcessModifier([limit] {
            // The child decides for itself what SIGXFSZ does: an ignored
            // signal would otherwise be inherited from this test program.
            std::signal(SIGXFSZ, SIG_DFL);
            if (limit != RLIM_INFINITY) {
                const struct rlimit r = {limit, limit};
                setrlimit(RLIMIT_FSIZE, &r);
            }
        });
        process_.start(program, args);
    }
    ~Child() { kill(); }

    // The child's first line of output, trimmed.
    QString firstLine() {
        while (!process_.canReadLine() && process_.state() != QProcess::NotRunning)
            if (!process_.waitForReadyRead(20000)) break;
        return QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    // Waits for the end; what it wrote on its standard error.
    QString errorOutput() {
        process_.waitForFinished(20000);
        return QString::fromUtf8(process_.readAllStandardError());
    }
    void kill() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();  // SIGKILL: nothing of the child's own runs
        process_.waitForFinished(20000);
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
};

// The rows of table T as the test made them: A 1..kRows, B a text of A.
constexpr int kRows = 300;
const QString kTable = QStringLiteral(
    "CREATE TABLE T (A INTEGER PRIMARY KEY, B);"
    "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 300) "
    "INSERT INTO T SELECT n, printf('%03000d', n) FROM c;");

// "ok 300 300" when the file holds exactly the rows the test made.
QString contentOf(Database& db) {
    const platform::Snapshot check = db.openSnapshot(QStringLiteral("PRAGMA integrity_check"));
    const platform::Snapshot rows = db.openSnapshot(
        QStringLiteral("SELECT COUNT(*), SUM(B = printf('%03000d', A) AND A BETWEEN 1 AND 300) FROM T"));
    return check.value(0) + QLatin1Char(' ') + rows.value(0) + QLatin1Char(' ') + rows.value(1);
}
const QString kIntact = QStringLiteral("ok 300 300");

class DatabaseFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("TD560W04.mdb"));
    }

    // Makes the database and kills a writer of it in the middle of a write:
    // the file is left half written, its old pages in the journal.
    void interruptAWrite() {
        ASSERT_TRUE(testsupport::createDatabase(path_, kTable));
        const QByteArray before = testsupport::fileBytes(path_);
        Child writer(QStringLiteral("db_crash_writer"), {path_});
        ASSERT_EQ(writer.firstLine(), QStringLiteral("writing")) << writer.errorOutput().toStdString();
        writer.kill();
        ASSERT_EQ(writer.process().exitStatus(), QProcess::CrashExit);
        ASSERT_GT(QFileInfo(journal()).size(), 0) << "the killed writer left its journal";
        ASSERT_NE(testsupport::fileBytes(path_), before) << "the writer had written into the database file";
    }
    QString journal() const { return path_ + QStringLiteral("-journal"); }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(DatabaseFaultTest, InterruptedWriteIsUndoneBeforeAnyOpenReadsTheFile) {
    const struct {
        const char* what;
        bool exclusive, readOnly;
    } cases[] = {
        {"shared, read-only", false, true},
        {"exclusive, read-only", true, true},
        {"shared, writable", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        interruptAWrite();
        Database db;
        ASSERT_TRUE(db.open(path_, c.exclusive, c.readOnly)) << db.lastError().description().toStdString();
        EXPECT_EQ(contentOf(db), kIntact);
        EXPECT_FALSE(QFileInfo::exists(journal()));
    }
}

TEST_F(DatabaseFaultTest, CopyOfAnInterruptedDatabaseIsTheDatabaseBeforeTheWrite) {
    // The start-up copies the working database over the version template.
    interruptAWrite();
    const QString copy = dir_.filePath(QStringLiteral("BDV.mdb"));
    platform::ScopedMessageRecorder boxes;
    ASSERT_TRUE(BFG_FIC::booCopiarFichero(path_, copy));
    EXPECT_TRUE(boxes.requests().empty());
    EXPECT_FALSE(QFileInfo::exists(journal()));
    for (const QString& file : {copy, path_}) {
        SCOPED_TRACE(file.toStdString());
        Database db;
        ASSERT_TRUE(db.open(file, false, true)) << db.lastError().description().toStdString();
        EXPECT_EQ(contentOf(db), kIntact);
    }
}

TEST_F(DatabaseFaultTest, InterruptedWriteThatCannotBeUndoneHereIsSaidSo) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a second user (root starts one)";
    // The folder and the file belong to the test's user; another user may
    // read them but not write, so it cannot roll the journal back.
    interruptAWrite();
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                       QFileDevice::ExeOther));
    ASSERT_TRUE(
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    ASSERT_TRUE(
        QFile::setPermissions(journal(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    Child reader(QStringLiteral("db_holder"), {path_, QStringLiteral("shared"), QStringLiteral("readonly")},
                 ChildOptions{&kUserA});
    EXPECT_EQ(reader.firstLine(), QStringLiteral("refused %1").arg(DatabaseError::kCorrupt));
    const QString text = reader.errorOutput();
    EXPECT_TRUE(text.contains(path_)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("interrumpida"))) << text.toStdString();
    // The file is still as the writer left it, for its owner to recover.
    EXPECT_GT(QFileInfo(journal()).size(), 0);
    Database db;
    ASSERT_TRUE(db.open(path_, false, true)) << db.lastError().description().toStdString();
    EXPECT_EQ(contentOf(db), kIntact);
}

TEST_F(DatabaseFaultTest, OneFileReachedThroughALinkHasOneLock) {
    ASSERT_TRUE(testsupport::createDatabase(path_, kTable));
    const QString fileLink = dir_.filePath(QStringLiteral("ENLACE.mdb"));
    ASSERT_TRUE(QFile::link(path_, fileLink));
    const QString folderLink = dir_.filePath(QStringLiteral("carpeta"));
    ASSERT_TRUE(QFile::link(dir_.path(), folderLink));
    const QString throughFolder = folderLink + QStringLiteral("/TD560W04.mdb");
    EXPECT_EQ(Database::lockFilePath(fileLink), Database::lockFilePath(path_));
    EXPECT_EQ(Database::lockFilePath(throughFolder), Database::lockFilePath(path_));

    const struct {
        QString held, ours;
        bool heldExclusive, oursExclusive;
        int refusal;
    } cases[] = {
        {fileLink, path_, true, true, DatabaseError::kFileInUse},
        {path_, fileLink, true, false, DatabaseError::kOpenedExclusively},
        {path_, throughFolder, false, true, DatabaseError::kFileInUse},
        {throughFolder, fileLink, true, true, DatabaseError::kFileInUse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.held + QStringLiteral(" held, ") + c.ours).toStdString());
        Child holder(QStringLiteral("db_holder"),
                     {c.held, c.heldExclusive ? QStringLiteral("exclusive") : QStringLiteral("shared"),
                      QStringLiteral("writable")});
        ASSERT_EQ(holder.firstLine(), QStringLiteral("ready"));
        Database db;
        EXPECT_FALSE(db.open(c.ours, c.oursExclusive, false));
        EXPECT_EQ(db.lastError().number(), c.refusal);
    }
    EXPECT_FALSE(QFileInfo::exists(fileLink + QStringLiteral(".lock")));
}

// ----------------------------------------------------------- several users

class DatabaseUsersTest : public DatabaseFaultTest {
protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "needs other users (root starts them)";
        DatabaseFaultTest::SetUp();
        ASSERT_TRUE(testsupport::createDatabase(path_, kTable));
    }
    // Sets the mode and group of a file or folder.
    static void own(const QString& path, mode_t mode, gid_t group) {
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chown(name.constData(), 0, group), 0);
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
    }
    // Runs db_holder as `user` with `umask` and returns its first line.
    static QString openAs(const User& user, const QString& path, const char* mode, mode_t mask,
                          QString* errors = nullptr) {
        const mode_t previous = ::umask(mask);
        Child child(QStringLiteral("db_holder"), {path, QString::fromLatin1(mode), QStringLiteral("writable")},
                    ChildOptions{&user});
        ::umask(previous);
        const QString line = child.firstLine();
        child.kill();
        if (errors) *errors = child.errorOutput();
        return line;
    }
};

TEST_F(DatabaseUsersTest, LockFileMadeByOneUserCanBeLockedByTheOthers) {
    const struct {
        const char* what;
        mode_t folderMode, fileMode;
        gid_t group;
        mode_t umask;
    } cases[] = {
        {"folder every user may write, strict umask", 01777, 0666, 0, 077},
        {"folder of a group, usual umask", 0770, 0660, kSharedGroup, 022},
        {"folder of a group passing its group on", 02770, 0660, kSharedGroup, 027},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Database::lockFilePath(path_));
        own(dir_.path(), c.folderMode, c.group);
        own(path_, c.fileMode, c.group);
        ASSERT_EQ(openAs(kUserA, path_, "shared", c.umask), QStringLiteral("ready"));
        const QFileInfo lock(Database::lockFilePath(path_));
        ASSERT_TRUE(lock.exists());
        EXPECT_EQ(lock.ownerId(), kUserA.uid);
        // The other user takes it exclusively, and then the first again.
        EXPECT_EQ(openAs(kUserB, path_, "exclusive", c.umask), QStringLiteral("ready"));
        EXPECT_EQ(openAs(kUserA, path_, "exclusive", c.umask), QStringLiteral("ready"));
    }
}

TEST_F(DatabaseUsersTest, LockFileThatAnotherUserMayNotWriteIsReportedClearly) {
    // A lock file left by someone else, writable by its owner only.
    own(dir_.path(), 01777, 0);
    own(path_, 0666, 0);
    const QString lock = Database::lockFilePath(path_);
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(::chown(QFile::encodeName(lock).constData(), kUserA.uid, kUserA.gid), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), 0644), 0);

    QString errors;
    EXPECT_EQ(openAs(kUserB, path_, "exclusive", 022, &errors),
              QStringLiteral("refused %1").arg(DatabaseError::kCannotOpen));
    EXPECT_TRUE(errors.contains(lock)) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("otro usuario"))) << errors.toStdString();
    // Sharing it needs only reading the lock file.
    EXPECT_EQ(openAs(kUserB, path_, "shared", 022), QStringLiteral("ready"));
}

// ------------------------------------------------------- file-size limit

TEST_F(DatabaseFaultTest, WriteOverTheFileSizeLimitFailsAsAFullDiskAndKeepsTheData) {
    ASSERT_TRUE(testsupport::createDatabase(path_, QStringLiteral("CREATE TABLE F (N INTEGER PRIMARY KEY, B BLOB);"
                                                                  "INSERT INTO F VALUES (-1, randomblob(20000));")));
    ChildOptions limited;
    limited.fileSizeLimit = 512 * 1024;
    Child writer(QStringLiteral("db_fill"), {path_, QStringLiteral("statements")}, limited);
    const QString line = writer.firstLine();
    writer.process().waitForFinished(20000);
    ASSERT_EQ(writer.process().exitStatus(), QProcess::NormalExit) << "killed by the limit's signal";
    EXPECT_EQ(writer.process().exitCode(), 1);
    const QStringList words = line.split(QLatin1Char(' '));
    ASSERT_EQ(words.size(), 4) << line.toStdString();
    EXPECT_EQ(words[1], QString::number(DatabaseError::kDiskFull));
    const int written = words[3].toInt();
    EXPECT_GT(written, 5);

    Database db;
    ASSERT_TRUE(db.open(path_, false, true)) << db.lastError().description().toStdString();
    EXPECT_EQ(db.openSnapshot(QStringLiteral("PRAGMA integrity_check")).value(0), QStringLiteral("ok"));
    const platform::Snapshot s = db.openSnapshot(QStringLiteral("SELECT COUNT(*), MAX(N) FROM F"));
    EXPECT_EQ(s.value(0), QString::number(written + 1));
    EXPECT_EQ(s.value(1), QString::number(written - 1));
}

TEST_F(DatabaseFaultTest, FullDiskInsideATransactionUndoesAllOfItAndRunsNothingAfter) {
    // SQLite ends a transaction by itself when a write of it fails; the
    // statements after must not go on committing one by one.
    ASSERT_TRUE(testsupport::createDatabase(path_, QStringLiteral("CREATE TABLE F (N INTEGER PRIMARY KEY, B BLOB);"
                                                                  "INSERT INTO F VALUES (-1, randomblob(20000));")));
    ChildOptions limited;
    limited.fileSizeLimit = 512 * 1024;
    Child writer(QStringLiteral("db_fill"), {path_, QStringLiteral("transaction")}, limited);
    const QString line = writer.firstLine();
    writer.process().waitForFinished(20000);
    ASSERT_EQ(writer.process().exitStatus(), QProcess::NormalExit);
    const QString full = QString::number(DatabaseError::kDiskFull);
    EXPECT_TRUE(line.startsWith(QStringLiteral("failed %1 after ").arg(full))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(
        QStringLiteral(", later 3 refused %1, commit 0 %2").arg(DatabaseError::kTransactionFailed).arg(full)))
        << line.toStdString();

    Database db;
    ASSERT_TRUE(db.open(path_, false, true)) << db.lastError().description().toStdString();
    EXPECT_EQ(db.openSnapshot(QStringLiteral("PRAGMA integrity_check")).value(0), QStringLiteral("ok"));
    EXPECT_EQ(db.openSnapshot(QStringLiteral("SELECT GROUP_CONCAT(N) FROM F")).value(0), QStringLiteral("-1"));
}

}  // namespace
