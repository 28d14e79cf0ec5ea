// Shared and exclusive opening across processes, and shared writers: the
// other process is a real one (tests/helpers/db_holder, db_writer).
#include "common/platform/Database.h"
#include "common/testing/TestDatabase.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using platform::Database;
using platform::DatabaseError;

namespace {

const QString kHelpers = QStringLiteral(RD_COMMON_HELPERS_DIR);

// A child that holds the database open until it is killed.
class Holder {
public:
    Holder(const QString& path, bool exclusive) {
        process_.setProgram(kHelpers + QStringLiteral("/db_holder"));
        process_.setArguments(
            {path, exclusive ? QStringLiteral("exclusive") : QStringLiteral("shared"), QStringLiteral("writable")});
        process_.start();
    }
    ~Holder() { kill(); }
    // The child's first line: "ready" or "refused <number>".
    QString answer() {
        while (!process_.canReadLine() && process_.state() != QProcess::NotRunning)
            if (!process_.waitForReadyRead(10000)) break;
        return QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    void kill() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();  // SIGKILL: nothing of the child's own runs
        process_.waitForFinished(10000);
    }
    QProcess::ExitStatus exitStatus() const { return process_.exitStatus(); }

private:
    QProcess process_;
};

class DatabaseProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("QX56004_RED.MDB"));
        ASSERT_TRUE(testsupport::createDatabase(
            path_, QStringLiteral("CREATE TABLE W (TAG TEXT NOT NULL, N INTEGER NOT NULL, PRIMARY KEY (TAG, N));")));
    }
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(DatabaseProcessTest, OpenAgainstAnotherProcessAndAfterItWasKilled) {
    const struct {
        bool holderExclusive, ourExclusive;
        int refusal;  // kNone: both may have it open at once
    } cases[] = {
        {false, true, DatabaseError::kFileInUse},
        {true, false, DatabaseError::kOpenedExclusively},
        {true, true, DatabaseError::kFileInUse},
        {false, false, DatabaseError::kNone},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "holder exclusive " << c.holderExclusive << ", ours " << c.ourExclusive);
        Holder holder(path_, c.holderExclusive);
        ASSERT_EQ(holder.answer(), QStringLiteral("ready"));
        for (bool readOnly : {false, true}) {
            Database db;
            EXPECT_EQ(db.open(path_, c.ourExclusive, readOnly), c.refusal == DatabaseError::kNone);
            EXPECT_EQ(db.lastError().number(), c.refusal);
        }
        holder.kill();
        ASSERT_EQ(holder.exitStatus(), QProcess::CrashExit);
        Database db;
        EXPECT_TRUE(db.open(path_, c.ourExclusive, false)) << db.lastError().description().toStdString();
        EXPECT_TRUE(db.execute(QStringLiteral("INSERT INTO W VALUES ('after', ?)"), {n++}));
    }
}

TEST_F(DatabaseProcessTest, AnotherProcessIsRefusedWhileWeHoldTheFile) {
    const struct {
        bool ourExclusive, theirExclusive;
        const char* answer;
    } cases[] = {
        {false, true, "refused 3045"},
        {true, false, "refused 3356"},
        {false, false, "ready"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Database db;
        ASSERT_TRUE(db.open(path_, c.ourExclusive, false));
        Holder other(path_, c.theirExclusive);
        EXPECT_EQ(other.answer(), QString::fromLatin1(c.answer));
    }
}

TEST_F(DatabaseProcessTest, TwoSharedWritersInterleaveWithoutLosingARow) {
    // The writers take turns in rounds: in each round both are told at once
    // to write their next rows, so that they contend for the file, and the
    // next round begins once both have answered. Both must answer every
    // round: a writer kept waiting until it gave up would fail an insert
    // and end instead.
    constexpr int kRounds = 15;
    constexpr int kRowsPerRound = 10;
    constexpr int kRows = kRounds * kRowsPerRound;
    const QString tags[] = {QStringLiteral("A"), QStringLiteral("B")};
    // The child's next line; the wait only guards against a hung child.
    auto answer = [](QProcess& process) {
        while (!process.canReadLine() && process.state() != QProcess::NotRunning)
            if (!process.waitForReadyRead(60000)) break;
        return process.readLine().trimmed();
    };
    std::unique_ptr<QProcess> writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = std::make_unique<QProcess>();
        writers[w]->setProgram(kHelpers + QStringLiteral("/db_writer"));
        writers[w]->setArguments({path_, tags[w]});
        writers[w]->start();
        ASSERT_EQ(answer(*writers[w]), QByteArray("ready"));
    }
    for (int round = 1; round <= kRounds; ++round) {
        for (auto& w : writers) w->write("write " + QByteArray::number(kRowsPerRound) + '\n');
        for (int w = 0; w < 2; ++w)
            ASSERT_EQ(answer(*writers[w]), "wrote " + QByteArray::number(round * kRowsPerRound))
                << "writer " << tags[w].toStdString() << ", round " << round << ": "
                << writers[w]->readAllStandardError().toStdString();
    }
    for (auto& w : writers) {
        w->write("end\n");
        ASSERT_TRUE(w->waitForFinished(60000));
        EXPECT_EQ(w->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(w->exitCode(), 0) << w->readAllStandardError().toStdString();
    }

    Database db;
    ASSERT_TRUE(db.open(path_, false, true));
    for (const QString& tag : tags) {
        const platform::Snapshot s = db.openSnapshot(
            QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT N), MIN(N), MAX(N) FROM W WHERE TAG = ?"), {tag});
        EXPECT_EQ(s.value(0), QString::number(kRows));
        EXPECT_EQ(s.value(1), QString::number(kRows));
        EXPECT_EQ(s.value(2), QStringLiteral("0"));
        EXPECT_EQ(s.value(3), QString::number(kRows - 1));
    }
    // A row is stored by the time its writer answers: in the file's order
    // no row of a round comes after a row of a later one.
    int latest = 0;
    for (platform::Snapshot s = db.openSnapshot(QStringLiteral("SELECT TAG, N FROM W ORDER BY rowid")); !s.eof();
         s.moveNext()) {
        const int round = s.value(1).toInt() / kRowsPerRound;
        EXPECT_GE(round, latest) << s.value(0).toStdString() << ' ' << s.value(1).toStdString();
        latest = std::max(latest, round);
    }
    EXPECT_EQ(latest, kRounds - 1);
}

}  // namespace
