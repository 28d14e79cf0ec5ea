#pragma once
// The failure edge of every procedure of the system. A procedure raises
// RuntimeFailure (under its body's name) inside itself and catches at its own
// edge with one of the guarded runners below, which catch everything (ours,
// the standard library's, running out of memory, a throw of anything else),
// word it with the one table of the runtime's texts and show it in an
// information box under the procedure's title. A procedure whose caller
// reports the failure runs its step with a Silent runner instead.

#include "common/platform/MessageService.h"

#include <QString>

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace platform {

// The runtime's failures by the numbers the system's boxes and stored error
// fields carry; runtimeErrorText gives their texts.
enum RuntimeErrorNumber : int {
    kErrInvalidCall = 5,
    kErrOverflow = 6,
    kErrOutOfMemory = 7,
    kErrSubscript = 9,
    kErrDivisionByZero = 11,
    kErrTypeMismatch = 13,
    kErrBadFileName = 52,
    kErrFileNotFound = 53,
    kErrPastEndOfFile = 62,
    kErrPathFileAccess = 75,
    kErrObjectNotSet = 91,
    kErrObjectRequired = 424,
    kErrNoSuchMember = 438,
};

// The table of the runtime's texts; "Error <n>" for a number not in it.
QString runtimeErrorText(int number);
// What a failure that is not even a standard exception reads as.
QString unexpectedFailureText();

class RuntimeFailure : public std::runtime_error {
public:
    // A failure with a text of its own; its number is the one of a failure
    // the table has no row for.
    explicit RuntimeFailure(const QString& text, int number = kErrInvalidCall)
        : std::runtime_error(text.toStdString()),
          number_(number) {}
    // One of the runtime's failures, with the table's text.
    explicit RuntimeFailure(RuntimeErrorNumber number) : RuntimeFailure(runtimeErrorText(number), number) {}
    QString text() const { return QString::fromStdString(what()); }
    int number() const { return number_; }

private:
    int number_;
};

// A caught failure as the boxes word it.
struct Failure {
    int number = kErrInvalidCall;
    QString text;
};

// How any caught failure is worded: a RuntimeFailure by its own number and
// text; the standard library's overflow, out-of-memory, out-of-range, domain
// (division by zero) and invalid-argument (type mismatch) failures by the
// table; any other standard failure by its own text under kErrInvalidCall;
// anything else as unexpectedFailureText().
Failure failureOf(const std::exception& e);
// The failure being handled. Call only inside a catch block.
Failure currentFailure();
// Their texts alone.
QString failureText(const std::exception& e);
QString currentFailureText();

// Runs one step. A failure shows its text, followed by `suffix`, in an
// information box titled `title` (an empty title is a box without one) and
// gives `fallback`; otherwise the step's own result.
template <typename R, typename F>
R guardedStep(const QString& title, R fallback, F&& step, const QString& suffix = QString()) noexcept {
    try {
        return std::forward<F>(step)();
    } catch (...) {
        try {
            showInformation(title, currentFailureText() + suffix);
        } catch (...) {
        }
        return fallback;
    }
}

// A step with no result of its own: true when it ran to its end.
template <typename F>
bool guardedRun(const QString& title, F&& step, const QString& suffix = QString()) noexcept {
    static_assert(std::is_void_v<std::invoke_result_t<F&>>, "a step with a result of its own runs in guardedStep");
    return guardedStep(
        title, false,
        [&] {
            std::forward<F>(step)();
            return true;
        },
        suffix);
}

// Runs one step whose failure its caller reports, not in a box: a failure
// gives `fallback`.
template <typename R, typename F>
R guardedStepSilent(R fallback, F&& step) noexcept {
    try {
        return std::forward<F>(step)();
    } catch (...) {
        return fallback;
    }
}

// A silent step with no result of its own: true when it ran to its end.
template <typename F>
bool guardedRunSilent(F&& step) noexcept {
    static_assert(std::is_void_v<std::invoke_result_t<F&>>,
                  "a step with a result of its own runs in guardedStepSilent");
    return guardedStepSilent(false, [&] {
        std::forward<F>(step)();
        return true;
    });
}

// Runs one step whose procedure reports a failure its own way (a box of
// another form, an error number it records): `report` gets the worded
// failure, and the step gives `fallback`. A failure inside `report` is
// passed over. The step comes last, as in the other runners' calls.
template <typename R, typename Report, typename F>
R guardedStepReported(R fallback, Report&& report, F&& step) noexcept {
    try {
        return std::forward<F>(step)();
    } catch (...) {
        try {
            const Failure failure = currentFailure();
            std::forward<Report>(report)(failure);
        } catch (...) {
        }
        return fallback;
    }
}

// The same for a step with no result of its own: true when it ran to its end.
template <typename Report, typename F>
bool guardedRunReported(Report&& report, F&& step) noexcept {
    static_assert(std::is_void_v<std::invoke_result_t<F&>>,
                  "a step with a result of its own runs in guardedStepReported");
    return guardedStepReported(false, std::forward<Report>(report), [&] {
        std::forward<F>(step)();
        return true;
    });
}

}  // namespace platform
