#pragma once
// The failure the data-access libraries raise inside a procedure and catch
// at its edge with platform's guarded runners, where its text becomes the
// procedure's box.

#include "common/platform/RuntimeFailure.h"

#include <QString>

namespace storemgr {

using FalloAlmacen = platform::RuntimeFailure;

}  // namespace storemgr
