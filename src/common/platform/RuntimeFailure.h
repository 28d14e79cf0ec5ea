#pragma once
// The run-time failure the system's procedures raise inside themselves and
// catch at their own edge, where its text goes into the procedure's message
// box. Every library body raises this one class (under a name of its own)
// and catches with guardedStep or guardedRun, so that a failure's text and the fallback
// for failures that are not ours are the same everywhere.

#include "common/platform/MessageService.h"

#include <QString>

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace platform {

class RuntimeFailure : public std::runtime_error {
public:
    explicit RuntimeFailure(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The text of a caught failure; running out of memory reads as the runtime
// said it.
QString failureText(const std::exception& e);
// The text of the failure being handled; call only inside a catch block.
QString currentFailureText();

// Runs one step. A failure shows its text (followed by `suffix`) in an
// information box titled `title` (no box with an empty title) and gives
// `fallback`; otherwise the step's own result.
template <typename R, typename F>
R guardedStep(const QString& title, R fallback, F&& step, const QString& suffix = QString()) noexcept {
    try {
        return std::forward<F>(step)();
    } catch (...) {
        try {
            if (!title.isEmpty()) showInformation(title, currentFailureText() + suffix);
        } catch (...) {
        }
        return fallback;
    }
}

// A step with no result of its own: true when it ran to its end.
template <typename F>
bool guardedRun(const QString& title, F&& step, const QString& suffix = QString()) noexcept {
    return guardedStep(title, false, [&] {
        std::forward<F>(step)();
        return true;
    }, suffix);
}

// Runs one step whose failure is reported by its caller, not in a box:
// a failure gives `fallback`.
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
    return guardedStepSilent(false, [&] {
        std::forward<F>(step)();
        return true;
    });
}

}  // namespace platform
