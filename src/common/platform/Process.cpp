#include "common/platform/Process.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QProcess>
#include <QThread>

namespace platform {
namespace {

bool canPumpEvents() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && app->thread() == QThread::currentThread();
}

// Waits inside a local event loop so that windows repaint and timers run.
// The loop can be ended from outside (QCoreApplication::exit ends every
// loop of the thread, and refuses to start new ones); then the wait goes on
// without events, since returning early would report a running program as
// done.
void waitPumpingEvents(QProcess& process) {
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&process, &loop] {
        if (process.state() == QProcess::NotRunning) loop.quit();
    });
    while (process.state() != QProcess::NotRunning) {
        if (loop.exec() != 0) break;
    }
    if (process.state() != QProcess::NotRunning) process.waitForFinished(-1);
}

}  // namespace

class StartedProcess::Child {
public:
    QProcess process;
};

StartedProcess::StartedProcess() = default;

StartedProcess::~StartedProcess() = default;

bool StartedProcess::running() const { return child_ && child_->process.state() != QProcess::NotRunning; }

ProcessResult StartedProcess::start(const QString& program, const QStringList& arguments,
                                    const QString& workingFolder) {
    child_ = std::make_unique<Child>();
    result_ = ProcessResult();
    QProcess& process = child_->process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    // Nobody reads the child's output here: let it reach our own streams
    // rather than pile up in memory, and give it no input to wait for.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());

    process.start();
    if (!process.waitForStarted(-1)) {
        result_.error = process.errorString();
        child_.reset();
        return result_;
    }
    result_.started = true;
    return result_;
}

ProcessResult StartedProcess::wait() {
    if (!child_) return result_;
    QProcess& process = child_->process;
    if (canPumpEvents())
        waitPumpingEvents(process);
    else
        process.waitForFinished(-1);

    ProcessResult result = result_;
    if (process.state() != QProcess::NotRunning) {
        // Still running after the wait: not finished, whatever else is known.
        // QProcess's destructor kills it, so that nothing is left behind that
        // the caller believes done.
        result.error = process.errorString();
        if (result.error.isEmpty()) result.error = QStringLiteral("The program could not be waited for.");
    } else {
        result.finished = true;
        if (process.exitStatus() == QProcess::CrashExit) {
            result.crashed = true;
            result.error = process.errorString();
        } else {
            result.exitCode = process.exitCode();
        }
    }
    child_.reset();
    result_ = result;
    return result_;
}

ProcessResult runAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    StartedProcess process;
    const ProcessResult started = process.start(program, arguments, workingFolder);
    if (!started.started) return started;
    return process.wait();
}

}  // namespace platform
