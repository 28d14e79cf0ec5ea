// What a start removes of the work files runs left behind: only this
// user's plain files of the given names, old enough, and not locked by
// anyone, each with its lock file.
#include "common/platform/FileLock.h"
#include "common/platform/TempFileName.h"
#include "common/tests/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <ctime>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

QByteArray enc(const QString& path) { return QFile::encodeName(path); }

constexpr qint64 kBound = 3600;

class AbandonedFilesTest : public ::testing::Test, protected ScratchFolder {
protected:
    // A file left `age` seconds ago.
    void leave(const QString& name, qint64 age, const QByteArray& bytes = "datos") {
        put(name, bytes);
        age_(name, age);
    }
    void age_(const QString& name, qint64 age) {
        const struct timeval then[2] = {{std::time(nullptr) - age, 0}, {std::time(nullptr) - age, 0}};
        ASSERT_EQ(::lutimes(enc(path(name)).constData(), then), 0);
    }
    QStringList left() const {
        return QDir(root()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST_F(AbandonedFilesTest, OnlyThisUsersOldUnlockedFilesOfTheNamesGo) {
    const qint64 old = kBound + 60;
    leave("KVO1A2B.TMP", old);           // killed save's body
    leave("KVO1A2B.TMP.lock", old, "");  // and its lock file
    leave("KVO3C4D.TMP.lock", old, "");  // a lock file whose file went
    leave("kvo5e6f.tmp", old);           // names are matched without case
    leave("KVO7777.TMP", 60);            // a run under way
    leave("KVO8888.TMP", old);           // locked by a run holding it open
    leave("KVO9999.TMP", old);           // whose lock file a database connection holds
    leave("KVO9999.TMP.lock", old, "");
    leave("OTRO1234.TMP", old);  // another program's name
    leave("notas.txt", old);
    // A link in a leftover's place: the link is not ours to follow, and what
    // it names stays.
    leave("fuera.bin", old, "de otro");
    ASSERT_EQ(::symlink(enc(path("fuera.bin")).constData(), enc(path("KVOAAAA.TMP")).constData()), 0);
    // A second name of a file: not a work file of ours.
    leave("ajeno.bin", old);
    ASSERT_EQ(::link(enc(path("ajeno.bin")).constData(), enc(path("KVOBBBB.TMP")).constData()), 0);
    const bool privileged = ::geteuid() == 0;
    if (privileged) {
        leave("KVOCCCC.TMP", old);  // another user's
        ASSERT_EQ(::chown(enc(path("KVOCCCC.TMP")).constData(), 4301, 4301), 0);
    }
    platform::FileLock held, heldLock;
    ASSERT_TRUE(held.acquire(path("KVO8888.TMP"), platform::FileLock::Mode::Shared));
    ASSERT_TRUE(heldLock.acquire(path("KVO9999.TMP.lock"), platform::FileLock::Mode::Shared));
    age_("KVO8888.TMP", old);
    age_("KVO9999.TMP.lock", old);

    const int removed = platform::removeAbandonedFiles(root(), {QStringLiteral("KVO????.TMP")}, kBound);
    QStringList expected{"KVO7777.TMP", "KVO8888.TMP",  "KVO9999.TMP", "KVO9999.TMP.lock", "KVOAAAA.TMP",
                         "KVOBBBB.TMP", "OTRO1234.TMP", "ajeno.bin",   "fuera.bin",        "notas.txt"};
    if (privileged) expected << "KVOCCCC.TMP";
    expected.sort();
    EXPECT_EQ(left(), expected);
    EXPECT_EQ(removed, 4);
    EXPECT_EQ(bytes("fuera.bin"), QByteArray("de otro"));

    // Once the runs have let go, the next start takes them.
    held.release();
    heldLock.release();
    EXPECT_EQ(platform::removeAbandonedFiles(root(), {QStringLiteral("KVO????.TMP")}, kBound), 3);
    EXPECT_FALSE(left().contains("KVO8888.TMP"));
    EXPECT_FALSE(left().contains("KVO9999.TMP.lock"));
}

}  // namespace
