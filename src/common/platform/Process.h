#pragma once
// Starting a program with an argument vector (never through a shell) and
// waiting for it while window events keep running.

#include <QString>
#include <QStringList>

namespace platform {

struct ProcessResult {
    bool started = false;   // the program could be started at all
    bool finished = false;  // it ended and was waited for (crashed says how)
    bool crashed = false;   // it ended by a signal or crash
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

}  // namespace platform
