/*
 * Runs small helper programs through platform::runAndWait and platform::StartedProcess and checks
 * the ProcessResult each call gives back. The helpers leave their evidence in files inside a
 * temporary folder, so a test can compare what the child saw or did with what the result claims.
 * Most of the cases use the blocking call; the last test splits it into start and wait. The
 * helpers must already be built in the folder that RD_COMMON_HELPERS_DIR names.
 */
#include "common/platform/Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using platform::ProcessResult;
using platform::runAndWait;

namespace {

QString child(const char* name) { return QStringLiteral(RD_COMMON_HELPERS_DIR "/") + QLatin1String(name); }

// The arguments rdchild_echo wrote, each ended by a NUL byte.
QStringList echoed(const QString& file) {
    QFile f(file);
    // The marker item makes a child that wrote no file show up as a readable mismatch; an empty
    // file would give an empty list instead.
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<no file>")};
    QStringList out;
    // Splitting gives one piece more than there are NULs: "a\0\0" gives "a", "" and "", and
    // dropping the last leaves "a" and the empty argument, which must be kept.
    for (const QByteArray& a : f.readAll().split('\0')) out << QString::fromUtf8(a);
    out.removeLast();  // after the last NUL
    return out;
}

TEST(Process, ReportsTheExitCode) {
    // A code other than 0 is still a normal end: finished and not crashed, only not succeeded. 255
    // is the largest value a POSIX exit status carries.
    for (const int code : {0, 1, 7, 255}) {
        const ProcessResult r = runAndWait(child("rdchild_exit"), {QString::number(code)});
        EXPECT_TRUE(r.started) << code;
        EXPECT_TRUE(r.finished) << code;
        EXPECT_FALSE(r.crashed) << code;
        EXPECT_EQ(r.exitCode, code);
        EXPECT_EQ(r.succeeded(), code == 0) << code;
    }
}

TEST(Process, AProgramKilledByASignalCrashed) {
    const ProcessResult r = runAndWait(child("rdchild_kill"), {});
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(r.crashed);
    EXPECT_FALSE(r.succeeded());
    // A normal exit gives 0 to 255 here, so -1 cannot be taken for a code the program chose.
    EXPECT_EQ(r.exitCode, -1);
    EXPECT_FALSE(r.error.isEmpty());
}

TEST(Process, ArgumentsArriveIntactWithoutAShell) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each item is something a shell would split, expand, unquote or drop. The empty string must
    // arrive as an argument of its own, which comparing the whole lists proves.
    const QStringList args = {
        QStringLiteral("with blanks"),
        QString(),
        QStringLiteral("  two  spaces "),
        QStringLiteral("quote'd \"both\""),
        QStringLiteral("$HOME `id` $(id) ; echo x | cat > y && z"),
        QStringLiteral("*"),
        QStringLiteral("ñandú €"),
        QStringLiteral("line\nbreak"),
        QStringLiteral("back\\slash"),
    };
    // The program's own path holds blanks too.
    const QString program = dir.path() + QStringLiteral("/dir with blanks/echo child");
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/dir with blanks")));
    // QFile::copy takes the permissions along, so the copy can be executed.
    ASSERT_TRUE(QFile::copy(child("rdchild_echo"), program));
    const QString out = dir.path() + QStringLiteral("/out file.bin");
    // The output file goes first and is not echoed, which is why the file must hold exactly args.
    const ProcessResult r = runAndWait(program, QStringList{out} + args);
    ASSERT_TRUE(r.succeeded()) << r.error.toStdString();
    EXPECT_EQ(echoed(out), args);
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/y")));
}

TEST(Process, RunsInTheWorkingFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The output name is relative, so the file turns up under dir only if the child really ran
    // there.
    const ProcessResult r =
        runAndWait(child("rdchild_echo"), {QStringLiteral("here.bin"), QStringLiteral("x")}, dir.path());
    ASSERT_TRUE(r.succeeded()) << r.error.toStdString();
    EXPECT_EQ(echoed(dir.path() + QStringLiteral("/here.bin")), QStringList{QStringLiteral("x")});
}

TEST(Process, WhatCannotStartIsNotStarted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile text(dir.path() + QStringLiteral("/not-a-program.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello\n");
    text.close();
    struct Case {
        QString program;
        QString workingFolder;
    };
    const Case cases[] = {
        {QStringLiteral("/nonexistent/rd-no-such-program"), QString()},
        {QStringLiteral("rd-no-such-program-on-the-path"), QString()},
        {text.fileName(), QString()},                                      // not executable
        {child("rdchild_exit"), dir.path() + QStringLiteral("/missing")},  // no such working folder
    };
    for (const Case& c : cases) {
        // With "0" the helper would exit successfully, so if the last case ran in spite of its
        // missing folder, succeeded() would give it away.
        const ProcessResult r = runAndWait(c.program, {QStringLiteral("0")}, c.workingFolder);
        EXPECT_FALSE(r.started) << c.program.toStdString();
        EXPECT_FALSE(r.finished) << c.program.toStdString();
        EXPECT_FALSE(r.succeeded()) << c.program.toStdString();
        EXPECT_FALSE(r.error.isEmpty()) << c.program.toStdString();
    }
}

TEST(Process, TheWaitRunsEventsAndEndsWithTheChild) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString done = dir.filePath(QStringLiteral("done"));
    bool timerFired = false;
    // A zero timer waits for the event loop, so it is only queued here and fires once something
    // processes events.
    QTimer::singleShot(0, [&] { timerFired = true; });
    // The child makes `done` as it ends, after a pause long enough for the
    // timer: a wait that returned before the child ended would find no file.
    const ProcessResult r = runAndWait(child("rdchild_exit"), {QStringLiteral("3"), QStringLiteral("300"), done});
    EXPECT_TRUE(QFileInfo::exists(done));
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_TRUE(timerFired);  // during the wait: nothing runs events after it here
}

// Started now, waited for later: the program runs while the caller works
// (here it cannot end before the caller opens its gate), and the wait gives
// what runAndWait would. A start that fails says so at once, and its wait
// gives the same.
TEST(Process, AStartedProgramRunsWhileTheCallerWorksAndIsWaitedForLater) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString done = dir.filePath(QStringLiteral("done"));
    const QString gate = dir.filePath(QStringLiteral("gate"));
    platform::StartedProcess process;
    const ProcessResult started =
        process.start(child("rdchild_exit"), {QStringLiteral("5"), QStringLiteral("0"), done, gate});
    ASSERT_TRUE(started.started) << started.error.toStdString();
    EXPECT_FALSE(started.finished);
    EXPECT_TRUE(process.running());
    // The child is given no pause, so the gate alone keeps this check and the running() check from
    // racing with its end.
    EXPECT_FALSE(QFileInfo::exists(done));
    {
        // Opening for writing creates the gate file, even though nothing is written to it; the
        // file is closed at the end of the block.
        QFile f(gate);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const ProcessResult r = process.wait();
    EXPECT_TRUE(QFileInfo::exists(done));
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_FALSE(process.running());

    platform::StartedProcess missing;
    const ProcessResult refused = missing.start(QStringLiteral("/nonexistent/rd-no-such-program"), {});
    EXPECT_FALSE(refused.started);
    EXPECT_FALSE(refused.error.isEmpty());
    // Waiting after a refused start must return with the same error rather than block or report an
    // end.
    const ProcessResult after = missing.wait();
    EXPECT_FALSE(after.started);
    EXPECT_FALSE(after.finished);
    EXPECT_EQ(after.error, refused.error);
}

}  // namespace
