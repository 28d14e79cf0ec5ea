#pragma once
// The failure the screen manager's procedures raise inside themselves and
// catch at their own edge. A procedure runs each of its steps in
// platform::guardedRun, which shows a failing step in the procedure's box,
// and goes on with the next one, so that one bad row, binding or control
// does not stop the others.

#include "common/platform/RuntimeFailure.h"

namespace screenmgr {

using FalloPantallas = platform::RuntimeFailure;

}  // namespace screenmgr
