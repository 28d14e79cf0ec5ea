#include "common/platform/Process.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QProcess>
#include <QThread>
#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>
#include <cstdint>

#include <sys/resource.h>

namespace platform {
namespace {

bool canPumpEvents() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && app->thread() == QThread::currentThread();
}

// Waits inside a local event loop so that windows repaint and timers run,
// until the program ends or `deadline` passes; answers whether it ended.
// The loop can be ended from outside (QCoreApplication::exit ends every
// loop of the thread, and refuses to start new ones); then the wait goes on
// without events, since returning early would report a running program as
// done.
bool waitPumpingEvents(QProcess& process, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever)) {
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&process, &loop] {
        if (process.state() == QProcess::NotRunning) loop.quit();
    });
    // A timer may fire a little before its time: it is set again for what
    // is left of the bound at every turn.
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        if (!deadline.isForever()) bound.start(int(std::max<qint64>(1, deadline.remainingTime())));
        if (loop.exec() != 0) break;
    }
    if (process.state() != QProcess::NotRunning)
        process.waitForFinished(deadline.isForever() ? -1 : int(std::max<qint64>(0, deadline.remainingTime())));
    return process.state() == QProcess::NotRunning;
}

// A sanitizer reserves terabytes of address space for its shadow memory:
// under one the bound would stop every child at its start.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceBounds = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSpaceBounds = false;
#else
constexpr bool kAddressSpaceBounds = true;
#endif
#else
constexpr bool kAddressSpaceBounds = true;
#endif

// How a QProcess that has finished (or not) ended.
ProcessResult resultOf(const QProcess& process, ProcessResult result) {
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
    return result;
}

}  // namespace

ProcessResult runBounded(const QString& program, const QStringList& arguments, const QString& workingFolder,
                         const ProcessBounds& bounds, QByteArray* output) {
    constexpr qsizetype kOutputCap = 64 * 1024;
    ProcessResult result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const std::uint64_t addressSpace = kAddressSpaceBounds ? bounds.addressSpace : 0;
    // Between fork and exec only async-signal-safe calls: setrlimit is one.
    process.setChildProcessModifier([addressSpace] {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        if (addressSpace != 0) {
            const rlimit space{rlim_t(addressSpace), rlim_t(addressSpace)};
            setrlimit(RLIMIT_AS, &space);
        }
    });
    QByteArray kept;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [&] {
        const QByteArray part = process.readAllStandardOutput();
        if (kept.size() < kOutputCap) kept.append(part.left(kOutputCap - kept.size()));
    });
    const QDeadlineTimer deadline =
        bounds.milliseconds > 0 ? QDeadlineTimer(bounds.milliseconds) : QDeadlineTimer(QDeadlineTimer::Forever);

    process.start();
    if (!process.waitForStarted(-1)) {
        result.error = process.errorString();
        return result;
    }
    result.started = true;
    const bool ended = canPumpEvents() ? waitPumpingEvents(process, deadline)
                                       : process.waitForFinished(deadline.isForever() ? -1 : bounds.milliseconds);
    const bool timedOut = !ended && process.state() != QProcess::NotRunning;
    if (timedOut) {
        process.kill();
        process.waitForFinished(-1);
    }
    const QByteArray rest = process.readAllStandardOutput();
    if (kept.size() < kOutputCap) kept.append(rest.left(kOutputCap - kept.size()));
    if (output) *output = kept;
    result = resultOf(process, result);
    result.timedOut = timedOut;
    if (timedOut) result.crashed = true;
    // On this platform a crashed program's exit code is the signal that
    // ended it.
    if (result.crashed && process.state() == QProcess::NotRunning) result.signal = process.exitCode();
    return result;
}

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

    const ProcessResult result = resultOf(process, result_);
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
