#pragma once
// The failure the print module raises inside a procedure; each procedure
// catches it at its own edge (platform::guardedStep), where its text goes
// into the procedure's box.

#include "common/platform/RuntimeFailure.h"

namespace printmod {

using FalloPRN = platform::RuntimeFailure;

}  // namespace printmod
