#pragma once
// The failure the writs library's procedures raise inside themselves and
// catch at their own edge, where its text goes into the procedure's box.

#include "common/platform/RuntimeFailure.h"

namespace writsmgr {

using FalloEscritos = platform::RuntimeFailure;

}  // namespace writsmgr
