#pragma once
// Starting a program with an argument vector (never through a shell) and
// waiting for it while window events keep running.

#include <QString>
#include <QStringList>

#include <QByteArray>

#include <cstdint>
#include <memory>

namespace platform {

struct ProcessResult {
    bool started = false;   // the program could be started at all
    bool finished = false;  // it ended and was waited for (crashed says how)
    bool crashed = false;   // it ended by a signal or crash
    bool timedOut = false;  // it was killed at its time bound (runBounded)
    int signal = 0;         // the signal that ended it, when crashed and known (runBounded)
    int exitCode = -1;      // valid when finished && !crashed
    QString error;          // why it did not start, crashed or could not be waited for

    bool succeeded() const { return started && finished && !crashed && exitCode == 0; }
};

// Runs `program` with `arguments` in `workingFolder` (empty: current) and
// waits without a time limit; pending window events are processed during the
// wait when a QCoreApplication exists and this is its thread. Those events
// may be the user clicking the same command again: guarding the caller's
// operation against re-entry is the caller's business. The child's standard
// output and error go to ours; its standard input is empty.
ProcessResult runAndWait(const QString& program, const QStringList& arguments,
                         const QString& workingFolder = QString());

// Bounds for a program that reads a file from outside, which may make it
// hang, eat memory or crash: none of that may reach the caller.
struct ProcessBounds {
    int milliseconds = 0;            // killed when it runs longer; 0: no bound
    std::uint64_t addressSpace = 0;  // its address-space limit, bytes; 0: none
};

// Runs `program` as runAndWait does, within `bounds`: a program that passes
// its time is killed (finished, crashed and timedOut set); one that passes
// its address space fails its allocation and ends as it then does. It
// leaves no core file. Its standard output is kept in `output` (at most
// 64 KiB of it, the rest dropped), its standard error is thrown away, so
// that nothing it says reaches the user's terminal.
ProcessResult runBounded(const QString& program, const QStringList& arguments, const QString& workingFolder,
                         const ProcessBounds& bounds, QByteArray* output);

// The same in two halves, for a caller with work of its own to do while the
// program runs: start() starts it as runAndWait does and answers at once
// (only `started` and `error` are set), wait() waits for it as runAndWait
// does and answers the whole result. A program started and never waited for
// is killed when this object goes, so nothing is left running that the
// caller believes done.
class StartedProcess {
public:
    StartedProcess();
    ~StartedProcess();
    StartedProcess(const StartedProcess&) = delete;
    StartedProcess& operator=(const StartedProcess&) = delete;

    ProcessResult start(const QString& program, const QStringList& arguments, const QString& workingFolder = QString());
    // After a start that failed, or a second time: the result known so far.
    ProcessResult wait();
    bool running() const;

private:
    class Child;
    std::unique_ptr<Child> child_;
    ProcessResult result_;
};

}  // namespace platform
