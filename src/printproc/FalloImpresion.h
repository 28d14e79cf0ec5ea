#pragma once
// The run-time failures of the page-layout print processor. A step raises
// them inside itself (a missing value, a bad number, a picture that cannot
// be loaded); the operation that owns the step catches them at its edge with
// platform::guardedRun, which shows the text in an information box under
// the operation's title, and goes on with its next step. Nothing leaves the
// library as an exception.

#include "common/platform/RuntimeFailure.h"

namespace printproc {

using FalloImpresion = platform::RuntimeFailure;

}  // namespace printproc
