#pragma once
// The failure a call raises, worded as the failure edge words it (number
// and text), or nothing when the call runs to its end. Tests look at a
// raised failure through this rather than through a catch of their own.

#include "common/platform/RuntimeFailure.h"

#include <optional>
#include <utility>

namespace testsupport {

template <typename F>
std::optional<platform::Failure> raisedBy(F&& call) {
    std::optional<platform::Failure> raised;
    platform::guardedRunReported([&](const platform::Failure& f) { raised = f; }, std::forward<F>(call));
    return raised;
}

}  // namespace testsupport
