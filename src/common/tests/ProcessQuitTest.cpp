// A program of its own: asking the application to quit cannot be undone
// within the process, so it must not run beside other tests.
#include "common/platform/Process.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Quitting the application ends every event loop, the wait's own among
// them. The child is still running then: the result must not say finished
// before it is, nor report an exit code it never gave.
TEST(ProcessQuit, QuittingDuringTheWaitStillWaitsForTheChild) {
    bool quitAsked = false;
    QTimer::singleShot(50, [&] {
        quitAsked = true;
        QCoreApplication::exit(0);
    });
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString done = dir.filePath(QStringLiteral("done"));
    const platform::ProcessResult r = platform::runAndWait(QStringLiteral(RD_COMMON_HELPERS_DIR "/rdchild_exit"),
                                                           {QStringLiteral("5"), QStringLiteral("300"), done});
    EXPECT_TRUE(quitAsked);
    EXPECT_TRUE(QFileInfo::exists(done));  // made by the child as it ended
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 5);
}

}  // namespace
