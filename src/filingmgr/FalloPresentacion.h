#pragma once
// The failure the filing library's procedures raise inside themselves and
// catch at their edge with platform's guarded runners: a procedure runs each
// of its steps in platform::guardedRun, which shows a failing step in the
// procedure's box, and goes on with the next one.

#include "common/platform/RuntimeFailure.h"

#include <QString>

namespace filingmgr {

using FalloPresentacion = platform::RuntimeFailure;

// Several boxes of this library have no title of their own: the message
// service then shows the program's.
inline const QString kSinTitulo;

}  // namespace filingmgr
