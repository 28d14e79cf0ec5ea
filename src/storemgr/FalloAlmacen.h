#pragma once
// The failure the data-access libraries raise inside a procedure and catch
// at its edge, where its text becomes the procedure's box.

#include "common/platform/RuntimeFailure.h"

#include <QString>

#include <exception>
#include <stdexcept>

namespace storemgr {

using FalloAlmacen = platform::RuntimeFailure;

inline QString strDescripcionFallo(const std::exception& e) { return platform::failureText(e); }

}  // namespace storemgr
